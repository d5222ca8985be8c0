#pragma once
#include <string>

// Digit grouping of a number's decimal text with "." (1234567 becomes 1.234.567).
// It counts characters, so a minus sign counts as a digit: -100 becomes -.100.
class Point {
 public:
  static std::string SetPoints(std::string str);
};
