// The plain loop's items, alone in this file: the loop that calls them cannot see their type.
#include "bench/frame_pair.h"

namespace {
struct PlainTrivial : PlainItem {
  int ticks = 0;
  void Update() override { ++ticks; }
};
}  // namespace

std::vector<std::unique_ptr<PlainItem>> MakePlainItems(int count) {
  std::vector<std::unique_ptr<PlainItem>> items;
  for (int i = 0; i < count; ++i) items.push_back(std::make_unique<PlainTrivial>());
  return items;
}
