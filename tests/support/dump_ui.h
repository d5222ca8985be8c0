#pragma once
// Reading the driver's dump-ui as random play needs it: what a player could tap on the screen now.
// Header-only, so the fuzz targets (built without the test support library) read it the same way.
#include <sstream>
#include <string>
#include <vector>

// The paths of the controls ready for a tap and of the world objects in view, none of them covered:
// dump-ui's lines "PATH<TAB>LABEL<TAB>interactable|world<TAB>RECT" with no "covered by" after them.
inline std::vector<std::string> TappablePaths(const std::string& dump) {
  std::vector<std::string> paths;
  std::istringstream lines(dump);
  std::string line;
  while (std::getline(lines, line)) {
    std::vector<std::string> fields;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
    if (fields.size() == 4 && (fields[2] == "interactable" || fields[2] == "world"))
      paths.push_back(fields[0]);
  }
  return paths;
}

// A driver line tapping `path`, quoted so any path reads as one word.
inline std::string TapLine(const std::string& path) {
  std::string line = "tap \"";
  for (char c : path) {
    if (c == '"' || c == '\\') line += '\\';
    line += c == '\n' ? ' ' : c;
  }
  return line + '"';
}
