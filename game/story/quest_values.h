#pragma once
// What a quest's value becomes when a conversation changes it: one rule for the quests and the dialogue
// check.
#include <string>

#include "platform/math.h"

// The value the named quest takes when `change` is added to `value`. The sum stays a number (a file's
// changes never overflow it), and the test quest ends at -1 once failed (below 0) or complete (4); a name
// the game does not know simply adds up.
inline int QuestValueAfter(const std::string& questName, int value, int change) {
  int next = AddSaturated(value, change);
  if (questName == "TestQuest" && (next < 0 || next == 4)) return -1;
  return next;
}
