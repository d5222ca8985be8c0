#pragma once
// The two sides of the frame-overhead figure: a runtime frame over 1000 components whose Update only
// counts, and a plain loop of 1000 virtual calls doing the same. Both call through a pointer to a base
// whose derived type the calling code cannot see, so each call is a real indirect call.
#include <memory>
#include <vector>

#include "platform/runtime.h"

struct PlainItem {
  virtual ~PlainItem() = default;
  virtual void Update() = 0;
};
// The items are made in a file of their own, so neither this loop nor the compiler's guess at it can turn
// the calls into direct ones and inline them.
std::vector<std::unique_ptr<PlainItem>> MakePlainItems(int count);
void PlainLoop(const std::vector<std::unique_ptr<PlainItem>>& items);

// A runtime whose only scene holds `count` objects with one counting component each, started.
std::unique_ptr<Runtime> TrivialComponentsRuntime(int count);
