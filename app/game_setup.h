#pragma once
// Builds the game's runtime the same way for the window, the headless driver and the tests.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime.h"

struct GameSetup {
  std::optional<std::string> savePath;  // the save file; a throwaway memory store when empty
  uint32_t seed = 0;                    // 0: a seed from the system
  std::optional<LocalDateTime> clock;   // a controllable wall clock starting here
  bool controllableClock = false;       // move the wall clock with frames only (the driver)
  // Opens the store of the save file; the SQLite file itself when unset.
  std::function<std::unique_ptr<PrefBackend>(const std::string& path)> openSave;
  bool logFile = true;  // the diagnostic log also goes to a file beside the save
};

std::unique_ptr<Runtime> CreateGameRuntime(const GameSetup& setup);
