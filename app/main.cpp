#include <fstream>
#include <iostream>
#include <sstream>

#include "app/driver.h"
#include "app/game_window.h"
#include "app/options.h"

namespace {
int RunHeadless(const CommandLine& cl) {
  std::string source;
  if (cl.script == "-") {
    std::ostringstream text;
    text << std::cin.rdbuf();
    source = text.str();
  } else {
    std::ifstream in(cl.script, std::ios::binary);
    if (!in) {
      std::cerr << "budni: cannot read the script " << cl.script << '\n';
      return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();
    source = text.str();
  }
  auto runtime = CreateGameRuntime(cl.setup);
  HeadlessDriver driver(*runtime, std::cout);
  return driver.Run(ParseScript(source), std::cerr);
}
}  // namespace

int main(int argc, char** argv) {
  CommandLine cl = ParseCommandLine(argc, argv);
  if (cl.help) {
    std::cout << UsageText();
    return 0;
  }
  if (cl.version) {
    std::cout << VersionText();
    return 0;
  }
  if (!cl.error.empty()) {
    std::cerr << "budni: " << cl.error << '\n' << UsageText();
    return 2;
  }
  if (cl.headless) return RunHeadless(cl);
  return RunWindow(cl, std::cerr);
}
