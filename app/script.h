#pragma once
// The headless driver's script language: one command a line, "#" starts a comment, arguments
// with spaces in double quotes, "\n" inside an argument for a line break.
#include <optional>
#include <string>
#include <vector>

struct ScriptLine {
  int number = 0;  // 1-based line in the file
  std::string text;
  std::vector<std::string> words;  // the command first
};

struct ParsedScript {
  std::vector<ScriptLine> lines;
  std::string error;  // set when the script cannot be read
};

ParsedScript ParseScript(const std::string& source);
// Splits one line into words; nothing when a quote is left open.
std::optional<std::vector<std::string>> SplitWords(const std::string& line);
