#pragma once
// The command line of the budni program.
#include <optional>
#include <string>

#include "app/game_setup.h"

struct CommandLine {
  bool headless = false;
  bool help = false;
  bool version = false;     // print the version and stop
  bool fullscreen = false;  // the window starts fullscreen
  GameSetup setup;
  std::string script = "-";  // the driver's script file, "-" for standard input
  std::string error;         // set when the command line cannot be used
};

CommandLine ParseCommandLine(int argc, char** argv);
const char* UsageText();
// "budni" and the version the program was built as.
std::string VersionText();
