#pragma once
// Names of clips and sprites are matched whatever their case.
#include <algorithm>
#include <cctype>
#include <string>

inline std::string LowerAscii(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
