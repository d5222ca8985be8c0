/*
 * Reads a test script and checks all of it before anything is run. ReadScriptFile loads the text;
 * ParseScript cuts it into lines, splits each into words and holds them against a table of
 * commands with one check per argument. Checks return the reason for a refusal, or an empty string
 * when the word is fine, and that reason travels up into the script's error. The first bad line
 * ends the parse and discards the lines before it, so a caller gets a whole script or none.
 */
#include "app/script.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "platform/ui.h"

// A # starts a comment only where a word would begin, so a#b is one word. A quote likewise opens
// only at the start of a word; inside one it is an ordinary character. An empty pair of quotes
// yields an empty word, and null means a quote was never closed.
std::optional<std::vector<std::string>> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size() || line[i] == '#') break;
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\' && i < line.size()) {
          char e = line[i++];
          // Inside quotes a backslash makes n a newline and t a tab; any other character stands
          // for itself, which is how a quote or a backslash is written.
          word += e == 'n' ? '\n' : e == 't' ? '\t' : e;
        } else {
          word += c;
        }
      }
      if (!closed) return std::nullopt;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
        char c = line[i++];
        // Outside quotes only \n is special. Other backslashes stay in the word as they are.
        if (c == '\\' && i < line.size() && line[i] == 'n') {
          word += '\n';
          ++i;
        } else {
          word += c;
        }
      }
    }
    words.push_back(std::move(word));
  }
  return words;
}

// The shape is checked by hand because strtod alone would also take leading spaces, hex, inf and
// nan, and would stop quietly at trailing text. "5." and ".5" pass, while "." and "1e" do not.
std::optional<double> ParseNumber(const std::string& text) {
  size_t i = 0, n = text.size();
  auto digits = [&] {
    size_t from = i;
    while (i < n && text[i] >= '0' && text[i] <= '9') ++i;
    return i - from;
  };
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  size_t whole = digits(), fraction = 0;
  if (i < n && text[i] == '.') {
    ++i;
    fraction = digits();
  }
  if (whole + fraction == 0) return std::nullopt;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    if (digits() == 0) return std::nullopt;
  }
  if (i != n) return std::nullopt;
  double value = std::strtod(text.c_str(), nullptr);
  // A well-formed number may still be too large for a double: 1e999 becomes infinity and is
  // refused.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

namespace {
// Checks one argument; returns why it cannot be honoured, empty when it can.
using ArgCheck = std::function<std::string(const std::string&)>;

// Builds a check for a range that includes both ends. The captures are copies, so the check can
// outlive this call; `what` is copied as a pointer only and must be a string that lasts, such as a
// literal.
ArgCheck Within(const char* what, double low, double high, bool whole = false) {
  return [=](const std::string& word) -> std::string {
    std::optional<double> v = ParseNumber(word);
    if (!v) return "not a number of " + std::string(what) + ": " + word;
    if (whole && *v != std::floor(*v)) return "not a whole number of " + std::string(what) + ": " + word;
    if (*v < low || *v > high) {
      std::ostringstream range;
      // The default six digits would show 2147483647 as 2.14748e+09.
      range.precision(15);
      range << what << " must lie within " << low << " to " << high << ", not " << word;
      return range.str();
    }
    return "";
  };
}

ArgCheck OneOf(std::vector<std::string> words) {
  return [words](const std::string& word) -> std::string {
    for (const std::string& w : words)
      if (w == word) return "";
    std::string all;
    for (const std::string& w : words) all += (all.empty() ? "" : "|") + w;
    return "takes " + all + ", not " + word;
  };
}

const ArgCheck kAny = [](const std::string&) { return std::string(); };
const ArgCheck kNumber = [](const std::string& word) {
  return ParseNumber(word) ? std::string() : "not a number: " + word;
};

ArgCheck ClockMove() {
  // The range applies to the amount without its sign, so the clock may move equally far either
  // way.
  ArgCheck seconds = Within("seconds", 0, kLongestClockSeconds);
  return [seconds](const std::string& word) -> std::string {
    // One sign, then the seconds: "+3600" or "-86400".
    if (word.size() < 2 || (word[0] != '+' && word[0] != '-') || word[1] == '+' || word[1] == '-')
      return "clock takes +SECONDS or -SECONDS, not " + word;
    return seconds(word.substr(1));
  };
}

struct Shape {
  size_t minArgs;
  std::vector<ArgCheck> args;  // one check per argument, in order
};

// Built on the first call and kept. Each entry gives the least number of arguments and their
// checks, and the number of checks is also the most allowed. The two agree for every command here,
// so no argument is optional.
const std::vector<std::pair<std::string, Shape>>& Language() {
  static const std::vector<std::pair<std::string, Shape>> language = {
      {"start", {0, {}}},
      {"scene", {1, {kAny}}},
      {"tap", {1, {kAny}}},
      {"back", {0, {}}},
      {"slide", {2, {kAny, kNumber}}},
      {"choose", {2, {kAny, Within("entries", 0, 1e6, true)}}},
      {"scroll", {2, {kAny, Within("pixels", -1e5, 1e5)}}},
      {"drag",
       {5,
        {Within("pixels", 0, kReferenceWidth), Within("pixels", 0, kReferenceHeight),
         Within("pixels", 0, kReferenceWidth), Within("pixels", 0, kReferenceHeight),
         Within("seconds", 0, kLongestDragSeconds)}}},
      {"wait", {1, {Within("seconds", 0, kLongestWaitSeconds)}}},
      {"frames", {1, {Within("frames", 0, kLongestWaitSeconds * 60, true)}}},
      {"clock", {1, {ClockMove()}}},
      {"set", {3, {kAny, OneOf({"int", "float", "text"}), kAny}}},
      {"expect", {2, {kAny, kAny}}},
      {"expect-sum", {2, {kAny, Within("coins or copies", -1e18, 1e18, true)}}},
      {"expect-range", {3, {kAny, kNumber, kNumber}}},
      {"expect-text", {2, {kAny, kAny}}},
      {"expect-active", {2, {kAny, OneOf({"true", "false"})}}},
      {"expect-shown", {1, {kAny}}},
      {"dump", {0, {}}},
      {"dump-ui", {0, {}}},
      {"screenshot", {1, {kAny}}},
      {"ad", {1, {OneOf({"ready", "unavailable", "reward", "close", "error"})}}},
      {"quit", {0, {}}},
  };
  return language;
}

// The value `set` stores must fit the type it names.
std::string CheckSetValue(const std::string& type, const std::string& value) {
  // The check is built and applied at once. For a float, 1e39 is a fine double but lies beyond
  // FLT_MAX, so it is refused.
  if (type == "int") return Within("an int", INT32_MIN, INT32_MAX, true)(value);
  if (type == "float") return Within("a float", -FLT_MAX, FLT_MAX)(value);
  return "";
}

// Needs at least one word; ParseScript skips empty lines before calling.
std::string CheckLine(const std::vector<std::string>& words) {
  const auto& language = Language();
  auto it =
      std::find_if(language.begin(), language.end(), [&](const auto& c) { return c.first == words[0]; });
  if (it == language.end()) return "unknown command \"" + words[0] + "\"";
  const Shape& shape = it->second;
  size_t args = words.size() - 1;
  if (args < shape.minArgs || args > shape.args.size()) return "wrong number of arguments for " + words[0];
  for (size_t i = 0; i < args; ++i)
    if (std::string why = shape.args[i](words[i + 1]); !why.empty()) return words[0] + ": " + why;
  // By now the count and the type word have passed their checks, so both words exist and the type
  // is int, float or text.
  if (words[0] == "set") return CheckSetValue(words[2], words[3]);
  return "";
}
}  // namespace

ParsedScript ParseScript(const std::string& source) {
  ParsedScript script;
  std::istringstream in(source);
  std::string line;
  int number = 0;
  // Reads the line counter by reference, so the message names the line being parsed. Blank and
  // comment lines count too.
  auto fail = [&](const std::string& why) {
    script.lines.clear();
    script.error = "line " + std::to_string(number) + ": " + why;
    return script;
  };
  while (std::getline(in, line)) {
    ++number;
    // Files with Windows line ends leave a carriage return that would otherwise stick to the last
    // word.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A NUL would end the word early wherever the text is read as a C string.
    if (line.find('\0') != std::string::npos) return fail("a NUL byte in the line");
    auto words = SplitWords(line);
    if (!words) return fail("a quote is not closed: " + line);
    if (words->empty()) continue;
    if (std::string why = CheckLine(*words); !why.empty()) return fail(why + ": " + line);
    script.lines.push_back({number, line, std::move(*words)});
  }
  return script;
}

bool ReadScriptFile(const std::string& path, std::string& source, std::string& error) {
  std::error_code code;
  // Opening a folder as a file can succeed on some systems, so it is ruled out first. With the
  // error code this call does not throw, and a path that does not exist falls through to the open
  // below.
  if (std::filesystem::is_directory(path, code)) {
    error = path + " is a folder, not a script";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read the script " + path;
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // Only a read error counts as failure. An empty file sets the fail flag on `text`, which is not
  // looked at, and gives an empty source.
  if (in.bad()) {
    error = "cannot read the script " + path;
    return false;
  }
  source = text.str();
  return true;
}
