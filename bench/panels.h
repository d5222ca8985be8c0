#pragma once
// The scenes and panels a player sees, each reached from a new game by the driver's taps, the way a
// player would get there; the drawing and logic figures are taken on each of them.
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime.h"

struct Panel {
  std::string name;
  std::string script;  // driver commands after the new game's start
};

const std::vector<Panel>& Panels();
// The game's runtime after the panel's script (seeded, on a fixed clock); null, with the failing line in
// `error`, when the script no longer reaches the panel.
std::unique_ptr<Runtime> RuntimeAt(const Panel& panel, std::string& error);
