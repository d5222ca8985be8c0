#pragma once
#include <string>

// Digit grouping of a number's decimal text with "." (1234567 becomes 1.234.567).
// A leading minus sign stands outside the groups: -1234 becomes -1.234, -100 stays -100.
class Point {
 public:
  static std::string SetPoints(std::string str);
};
