#include "game/core/point.h"

#include <set>

std::string Point::SetPoints(std::string str) {
  if (!str.empty() && str.front() == '-') return "-" + SetPoints(str.substr(1));
  const int n = static_cast<int>(str.size());
  const int first = n % 3 == 0 ? 3 : n % 3;
  const int limit = 4 * (n / 3 - (n % 3 == 0 ? 1 : 0));
  // Positions in the grouped text where a "." goes; each insertion shifts the rest by one.
  std::set<int> dots;
  for (int position = first; position < limit; position += 4) dots.insert(position);
  std::string out;
  out.reserve(str.size() + dots.size());
  for (char c : str) {
    if (dots.count(static_cast<int>(out.size()))) out += '.';
    out += c;
  }
  return out;
}
