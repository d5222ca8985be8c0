/*
 * Parses the command line and runs the game from a script or in its window, exiting with 2 on bad
 * arguments or an unreadable script.
 */
#include <iostream>
#include <sstream>

#include "app/driver.h"
#include "app/game_window.h"
#include "app/options.h"

namespace {
int RunHeadless(const CommandLine& cl) {
  std::string source, error;
  // A script named "-" is read from standard input to its end before anything runs.
  if (cl.script == "-") {
    std::ostringstream text;
    text << std::cin.rdbuf();
    source = text.str();
  } else if (!ReadScriptFile(cl.script, source, error)) {
    std::cerr << "budni: " << error << '\n';
    return 2;
  }
  auto runtime = CreateGameRuntime(cl.setup);
  HeadlessDriver driver(*runtime, std::cout);
  return driver.Run(ParseScript(source), std::cerr);
}
}  // namespace

int main(int argc, char** argv) {
  CommandLine cl = ParseCommandLine(argc, argv);
  // Help and version come before the error check, so they are answered even if parsing also set an
  // error.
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
