// libFuzzer target for the driver's script reader; built and run by scripts/fuzz.sh, not by the tests.
// Any text must read without a fault; every line it yields has a command and its number in the text,
// and its words, written back quoted, read as the same words again.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/script.h"

namespace {
std::string Quoted(const std::string& word) {
  std::string quoted = "\"";
  for (char c : word) {
    if (c == '\n')
      quoted += "\\n";
    else if (c == '\t')
      quoted += "\\t";
    else if (c == '"' || c == '\\')
      quoted += std::string("\\") + c;
    else
      quoted += c;
  }
  return quoted + "\"";
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string source(reinterpret_cast<const char*>(data), size);
  const ParsedScript script = ParseScript(source);
  const int lines = static_cast<int>(std::count(source.begin(), source.end(), '\n')) + 1;
  int last = 0;
  for (const ScriptLine& line : script.lines) {
    if (line.words.empty() || line.number <= last || line.number > lines) std::abort();
    last = line.number;
    std::string again;
    for (const std::string& word : line.words) again += Quoted(word) + " ";
    const auto words = SplitWords(again);
    if (!words || *words != line.words) std::abort();
  }
  return 0;
}
