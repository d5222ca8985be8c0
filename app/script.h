#pragma once
// The headless driver's script language: one command a line, "#" starts a comment, arguments
// with spaces in double quotes, "\n" inside an argument for a line break. Reading a script checks every
// line against the language (its command, its number of arguments and every number it gives) before any
// of it is played, so a script the driver cannot honour fails whole.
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
  std::string error;  // "line N: why", set when the script cannot be read
};

ParsedScript ParseScript(const std::string& source);
// Splits one line into words; nothing when a quote is left open.
std::optional<std::vector<std::string>> SplitWords(const std::string& line);

// A plain decimal number as scripts write it ("12", "-0.5", "1e3"), finite; no "inf", "nan" or hex.
std::optional<double> ParseNumber(const std::string& text);

// The longest stretch one `wait` or `frames` plays: a week of game time.
constexpr double kLongestWaitSeconds = 7 * 24 * 3600;
// The furthest one `clock` moves the wall clock either way: a hundred years.
constexpr double kLongestClockSeconds = 100 * 365.25 * 24 * 3600;
// The longest one `drag` holds the pointer down.
constexpr double kLongestDragSeconds = 60;

// Reads a script file whole; false, with the reason, when it is not a readable file.
bool ReadScriptFile(const std::string& path, std::string& source, std::string& error);
