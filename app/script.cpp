#include "app/script.h"

#include <sstream>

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
          word += e == 'n' ? '\n' : e == 't' ? '\t' : e;
        } else {
          word += c;
        }
      }
      if (!closed) return std::nullopt;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
        char c = line[i++];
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

ParsedScript ParseScript(const std::string& source) {
  ParsedScript script;
  std::istringstream in(source);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto words = SplitWords(line);
    if (!words) {
      script.error = "line " + std::to_string(number) + ": a quote is not closed: " + line;
      return script;
    }
    if (words->empty()) continue;
    script.lines.push_back({number, line, std::move(*words)});
  }
  return script;
}
