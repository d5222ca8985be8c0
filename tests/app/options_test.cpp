/*
 * Feeds made-up command lines to ParseCommandLine and checks the options it returns, its error
 * text and the help text.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Taken by value, so argv points at writable strings that last through the parsing; the first
// entry fills the program name's place.
CommandLine Parse(std::vector<std::string> args) {
  std::vector<char*> argv{const_cast<char*>("budni")};
  for (auto& a : args) argv.push_back(a.data());
  return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(Options, WindowOpensFullscreenOnlyWhenAsked) {
  EXPECT_FALSE(Parse({}).fullscreen);
  EXPECT_FALSE(Parse({}).headless);
  EXPECT_TRUE(Parse({"--fullscreen"}).fullscreen);
  EXPECT_TRUE(Parse({"--fullscreen"}).setup.savePath.has_value());  // the window plays the default save
}

TEST(Options, HelpListsEveryOptionTheProgramTakes) {
  // args[0] is the option and what follows is its value, so only args[0] is looked up in the help.
  struct Case {
    std::vector<std::string> args;
  } cases[] = {{{"--fullscreen"}},        {{"--headless"}},  {{"--script", "-"}},
               {{"--save", "/tmp/x.db"}}, {{"--seed", "7"}}, {{"--clock", "2024-01-01T08:00:00"}},
               {{"--version"}},           {{"--help"}}};
  std::string help = UsageText();
  for (const Case& c : cases) {
    EXPECT_TRUE(Parse(c.args).error.empty()) << c.args[0];
    EXPECT_NE(help.find(c.args[0]), std::string::npos) << c.args[0] << " is missing from --help";
  }
  EXPECT_NE(help.find("F11"), std::string::npos);
  // An option the parser does not know must give an error.
  EXPECT_FALSE(Parse({"--windowed"}).error.empty());
  EXPECT_TRUE(Parse({"--version"}).version);
}
}  // namespace
