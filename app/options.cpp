/*
 * Turns the program's arguments into a CommandLine and holds the texts for the help and version
 * options. Parsing prints nothing itself: a problem ends up in the error field, so a caller has to
 * look there before using the other settings.
 */
#include "app/options.h"

#include <cstdlib>

#include "platform/prefs_sqlite.h"

std::string VersionText() {
  return std::string("budni ") + BUDNI_VERSION + "\n";
}

const char* UsageText() {
  return "usage: budni [options]\n"
         "  (no options)          open the game's window on the main menu with the default save\n"
         "  --fullscreen          open the window fullscreen (F11 switches at any time)\n"
         "  --headless            play without a window, driven by a script\n"
         "  --script FILE|-       the driver's script (default: standard input)\n"
         "  --save PATH           the save file (default: the user's data folder; headless: a fresh "
         "temporary store)\n"
         "  --seed N              seed of the game's chance\n"
         "  --clock YYYY-MM-DDTHH:MM:SS  start the wall clock here and move it only with the game\n"
         "  --version             the program's version\n"
         "  --help                this text\n"
         "in the window: mouse or touch to tap and drag, Escape for back, F11 for fullscreen\n";
}

CommandLine ParseCommandLine(int argc, char** argv) {
  CommandLine cl;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Moves i past the value, so the loop does not read it again as an option. The next argument
    // is taken whatever it looks like: "--save --headless" names a save file "--headless".
    auto value = [&](const char* option) -> std::optional<std::string> {
      if (i + 1 >= argc) {
        cl.error = std::string(option) + " needs a value";
        return std::nullopt;
      }
      return std::string(argv[++i]);
    };
    if (arg == "--headless") {
      cl.headless = true;
    } else if (arg == "--fullscreen") {
      cl.fullscreen = true;
    } else if (arg == "--version") {
      cl.version = true;
    } else if (arg == "--help" || arg == "-h") {
      cl.help = true;
    } else if (arg == "--script") {
      if (auto v = value("--script")) cl.script = *v;
    } else if (arg == "--save") {
      if (auto v = value("--save")) cl.setup.savePath = *v;
    } else if (arg == "--seed") {
      if (auto v = value("--seed")) {
        char* end = nullptr;
        unsigned long seed = std::strtoul(v->c_str(), &end, 10);
        // "12x" leaves end on the x and is refused. An empty value leaves end on the terminator,
        // so it needs its own test.
        if (v->empty() || *end) cl.error = "--seed needs a number, not " + *v;
        cl.setup.seed = static_cast<uint32_t>(seed);
      }
    } else if (arg == "--clock") {
      if (auto v = value("--clock")) {
        cl.setup.clock = ParseLocalDateTime(*v);
        if (!cl.setup.clock) cl.error = "--clock needs YYYY-MM-DDTHH:MM:SS, not " + *v;
      }
    } else {
      cl.error = "unknown option " + arg;
    }
    // Stops here so that a later argument cannot replace the first message.
    if (!cl.error.empty()) break;
  }
  // Settled after the loop, so --headless and --save work in either order. A headless run without
  // --save keeps savePath unset.
  if (cl.headless)
    cl.setup.controllableClock = true;
  else if (!cl.setup.savePath)
    cl.setup.savePath = DefaultSavePath();
  return cl;
}
