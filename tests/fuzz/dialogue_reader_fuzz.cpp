// libFuzzer target for the conversation reader; built and run by scripts/fuzz.sh, not by the tests.
// Any input must read without a fault, and whatever it yields must come back unchanged through the writer.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/story/dialogue_check.h"
#include "game/story/dialogue_file.h"
#include "platform/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Log log;
  log.SetEcho(false);
  log.Clear();
  Log::Install(&log);

  auto read = DialogueFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  auto text = DialogueFile::Write(read.node);
  if (!text) std::abort();
  auto again = DialogueFile::Parse(*text);
  if (again.Failed() || again.node != read.node) std::abort();
  CheckDialogue(read.node);
  return 0;
}
