/*
 * Turns a configured text into a number and logs number lists of growing length; each component
 * does its work in Start.
 */
#include "game/scenes/diagnostics.h"

#include <algorithm>
#include <charconv>

#include "platform/log.h"

void strToInt::Start() {
  // Whole text only, as the number parser the game relies on reads it; anything else is 0.
  int value = 0;
  const char* first = a.data();
  const char* last = a.data() + a.size();
  while (first < last && (*first == ' ' || *first == '\t')) ++first;
  while (last > first && (last[-1] == ' ' || last[-1] == '\t')) --last;
  // from_chars takes a minus but no plus, so one plus is skipped: "+7" gives 7, while "+-7" keeps
  // its plus and ends as 0.
  if (last - first > 1 && first[0] == '+' && first[1] != '-') ++first;
  auto [end, ec] = std::from_chars(first, last, value);
  b = ec == std::errc() && end == last && first < last ? value : 0;
}

void test::Start() {
  LogInfo(ArrStr(5));
  LogInfo(ArrStr(20));
  LogInfo(ArrStr(100));
}

std::string test::ArrStr(int N) {
  A.assign(static_cast<size_t>(std::max(N, 0)), 0);
  std::string text;
  for (int i = 0; i < N; ++i) {
    A[static_cast<size_t>(i)] = i;
    text += std::to_string(i) + " ";
  }
  return text;
}
