#include "game/story/dialogue_file.h"

#include <libxml/xmlreader.h>
#include <libxml/xmlwriter.h>

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>

#include "platform/log.h"
#include "platform/resources.h"

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// Decimal with an optional sign and white space around it; anything else, or out of range, reads as 0.
int ReadInt(const std::optional<std::string>& attribute) {
  if (!attribute) return 0;
  std::string_view text = TrimWhiteSpace(*attribute);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return 0;
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
    if (value > int64_t{std::numeric_limits<int>::max()} + 1) return 0;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int>::max()) return 0;
  return static_cast<int>(value);
}

// "true" in any case with white space around it; anything else reads as false.
bool ReadBool(const std::optional<std::string>& attribute) {
  if (!attribute) return false;
  std::string_view text = TrimWhiteSpace(*attribute);
  return text.size() == 4 && std::equal(text.begin(), text.end(), "true", [](char a, char b) {
           return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b;
         });
}

// Reading

// The text reader parses in blocks of 512 bytes and gives up on a whole block when it holds a fault, nodes
// before the fault included. Handing it the text one tag at a time (up to the next '>', and always less than
// a block) keeps every node whose start tag was read before the fault.
constexpr size_t kPieceMost = 511;

struct Feed {
  std::string_view text;
  size_t pos = 0;
};

int FeedPiece(void* context, char* buffer, int len) {
  auto* feed = static_cast<Feed*>(context);
  std::string_view rest = feed->text.substr(feed->pos);
  rest = rest.substr(0, std::min({rest.size(), static_cast<size_t>(std::max(len, 0)), kPieceMost}));
  size_t end = rest.find('>');
  size_t count = end == std::string_view::npos ? rest.size() : end + 1;
  if (count == 0) return 0;
  std::memcpy(buffer, rest.data(), count);
  feed->pos += count;
  return static_cast<int>(count);
}

// The first fault that stops the reading; namespace slips and warnings do not.
void KeepFirstError(void* context, xmlErrorPtr error) {
  auto* first = static_cast<std::string*>(context);
  if (!first->empty() || error == nullptr || error->level < XML_ERR_FATAL) return;
  std::string message = error->message ? error->message : "malformed XML";
  while (!message.empty() && kWhiteSpace.find(message.back()) != std::string_view::npos) message.pop_back();
  if (error->line > 0)
    message += " (line " + std::to_string(error->line) + ", column " + std::to_string(error->int2) + ")";
  *first = message;
}

// A few faults (encoding, I/O) are reported past the reader's own handler, some as plain formatted text, and
// go to standard error by default. While a conversation is read or written they are kept here instead, so
// they reach the log like the rest.
void KeepFirstText(void* context, const char* format, ...) {
  auto* first = static_cast<std::string*>(context);
  if (!first->empty()) return;
  char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  *first = TrimWhiteSpace(text);
}

class RouteLibraryErrors {
 public:
  explicit RouteLibraryErrors(std::string* first)
      : structured_(xmlStructuredError),
        structuredContext_(xmlStructuredErrorContext),
        generic_(xmlGenericError),
        genericContext_(xmlGenericErrorContext) {
    xmlSetStructuredErrorFunc(first, KeepFirstError);
    xmlSetGenericErrorFunc(first, KeepFirstText);
  }
  ~RouteLibraryErrors() {
    xmlSetStructuredErrorFunc(structuredContext_, structured_);
    xmlSetGenericErrorFunc(genericContext_, generic_);
  }
  RouteLibraryErrors(const RouteLibraryErrors&) = delete;
  RouteLibraryErrors& operator=(const RouteLibraryErrors&) = delete;

 private:
  xmlStructuredErrorFunc structured_;
  void* structuredContext_;
  xmlGenericErrorFunc generic_;
  void* genericContext_;
};

std::optional<std::string> Attribute(xmlTextReaderPtr reader, const char* name) {
  xmlChar* value = xmlTextReaderGetAttribute(reader, BAD_CAST name);
  if (value == nullptr) return std::nullopt;
  std::string text(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return text;
}

DialogueFile::Dialogue ReadNode(xmlTextReaderPtr reader) {
  DialogueFile::Dialogue node;
  node.id = ReadInt(Attribute(reader, "id"));
  node.npcText = Attribute(reader, "npc").value_or("");
  return node;
}

DialogueFile::Answer ReadAnswer(xmlTextReaderPtr reader) {
  DialogueFile::Answer answer;
  answer.text = Attribute(reader, "text").value_or("");
  answer.toNode = ReadInt(Attribute(reader, "node"));
  answer.exit = ReadBool(Attribute(reader, "exit"));
  answer.setValue = ReadInt(Attribute(reader, "set"));
  answer.questValue = ReadInt(Attribute(reader, "value"));
  answer.questValueGreater = ReadInt(Attribute(reader, "greater"));
  answer.questName = Attribute(reader, "quest");
  return answer;
}

// Writing

// One code point of UTF-8 at the front of text, or -1 when the bytes are not strict UTF-8.
int32_t TakeCodePoint(std::string_view& text) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(0);
  size_t length = lead < 0x80           ? 1
                  : (lead >> 5) == 0x6  ? 2
                  : (lead >> 4) == 0xE  ? 3
                  : (lead >> 3) == 0x1E ? 4
                                        : 0;
  if (length == 0 || length > text.size()) return -1;
  int32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return -1;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  constexpr int32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kLeast[length]) return -1;
  text.remove_prefix(length);
  return code;
}

// Whether every character of the text may stand in an XML document.
bool IsXmlText(std::string_view text) {
  while (!text.empty()) {
    int32_t c = TakeCodePoint(text);
    bool allowed = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
                   (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
    if (!allowed) return false;
  }
  return true;
}

std::string FirstUnwritableText(const std::vector<DialogueFile::Dialogue>& node) {
  for (size_t i = 0; i < node.size(); ++i) {
    if (!IsXmlText(node[i].npcText)) return "node " + std::to_string(i) + " line";
    for (size_t j = 0; j < node[i].answer.size(); ++j) {
      const auto& answer = node[i].answer[j];
      if (!IsXmlText(answer.text) || !IsXmlText(answer.questName.value_or("")))
        return "node " + std::to_string(i) + " answer " + std::to_string(j);
    }
  }
  return {};
}

class XmlOut {
 public:
  XmlOut() : buffer_(xmlBufferCreate()) {
    if (buffer_) writer_ = xmlNewTextWriterMemory(buffer_, 0);
    ok_ = writer_ != nullptr;
    Check(xmlTextWriterSetIndent(writer_, 1));
    Check(xmlTextWriterSetIndentString(writer_, BAD_CAST "  "));
    Check(xmlTextWriterStartDocument(writer_, nullptr, "UTF-8", nullptr));
  }
  ~XmlOut() {
    if (writer_) xmlFreeTextWriter(writer_);
    if (buffer_) xmlBufferFree(buffer_);
  }
  XmlOut(const XmlOut&) = delete;
  XmlOut& operator=(const XmlOut&) = delete;

  void Start(const char* element) { Check(xmlTextWriterStartElement(writer_, BAD_CAST element)); }
  void End() { Check(xmlTextWriterEndElement(writer_)); }
  void Set(const char* name, const std::string& value) {
    Check(xmlTextWriterWriteAttribute(writer_, BAD_CAST name, BAD_CAST value.c_str()));
  }
  void Set(const char* name, int value) { Set(name, std::to_string(value)); }

  std::optional<std::string> Finish() {
    Check(xmlTextWriterEndDocument(writer_));
    if (!ok_) return std::nullopt;
    xmlFreeTextWriter(writer_);  // flushes into the buffer
    writer_ = nullptr;
    return std::string(reinterpret_cast<const char*>(xmlBufferContent(buffer_)), xmlBufferLength(buffer_));
  }

 private:
  void Check(int result) { ok_ = ok_ && writer_ != nullptr && result >= 0; }
  xmlBufferPtr buffer_ = nullptr;
  xmlTextWriterPtr writer_ = nullptr;
  bool ok_ = false;
};

}  // namespace

std::string_view TrimWhiteSpace(std::string_view text) {
  size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

bool DialogueFile::Answer::IsShown(int v) const {
  if (!questName) return true;
  return questValueGreater != 0 ? v >= questValueGreater : v == questValue;
}

DialogueFile::ReadResult DialogueFile::Parse(std::string_view xml) {
  ReadResult result;
  std::string firstError;
  RouteLibraryErrors route(&firstError);
  Feed feed{xml};
  // No entity substitution, no DTD loading or default attributes, no network: a conversation is plain data.
  std::unique_ptr<xmlTextReader, decltype(&xmlFreeTextReader)> reader(
      xmlReaderForIO(FeedPiece, nullptr, &feed, nullptr, nullptr, XML_PARSE_NONET), &xmlFreeTextReader);
  if (!reader) {
    result.status = Status::Malformed;
    result.error = "the XML reader could not start";
    return result;
  }
  xmlTextReaderSetStructuredErrorHandler(reader.get(), KeepFirstError, &firstError);

  int nodeDepth = -1;  // depth of the node element being read, -1 outside any
  int step;
  while ((step = xmlTextReaderRead(reader.get())) == 1) {
    int type = xmlTextReaderNodeType(reader.get());
    if (type == XML_READER_TYPE_DOCUMENT_TYPE) {
      // A document type can only bring entities and attribute defaults, which a conversation never needs.
      firstError = "a conversation file may not declare a document type";
      step = -1;
      break;
    }
    int depth = xmlTextReaderDepth(reader.get());
    if (type == XML_READER_TYPE_END_ELEMENT && depth == nodeDepth) nodeDepth = -1;
    if (type != XML_READER_TYPE_ELEMENT) continue;
    auto name = reinterpret_cast<const char*>(xmlTextReaderConstName(reader.get()));
    if (name == nullptr) continue;
    // A node inside a node is no node of its own: its answers belong to the outer one.
    if (std::strcmp(name, "node") == 0 && nodeDepth < 0) {
      result.node.push_back(ReadNode(reader.get()));
      if (!xmlTextReaderIsEmptyElement(reader.get())) nodeDepth = depth;
    } else if (std::strcmp(name, "answer") == 0 && nodeDepth >= 0) {
      result.node.back().answer.push_back(ReadAnswer(reader.get()));
    }
  }
  if (step != 0) {
    result.status = Status::Malformed;
    result.error = firstError.empty() ? "malformed XML" : firstError;
  }
  return result;
}

DialogueFile::ReadResult DialogueFile::Load(const std::string& folder, const std::string& fileName,
                                            std::string_view owner) {
  std::string path = folder + "/" + fileName + ".xml";
  ReadResult result;
  if (auto text = Resources::LoadText(path)) {
    result = Parse(*text);
  } else {
    result.status = Status::Missing;
    result.error = "no such file: " + Resources::PathOf(path);
  }
  if (result.Failed())
    LogError(std::string(owner) + " ошибка чтения файла диалога: " + fileName +
             ".xml | Error: " + result.error);
  return result;
}

std::optional<std::string> DialogueFile::Write(const std::vector<Dialogue>& node) {
  if (std::string where = FirstUnwritableText(node); !where.empty()) {
    LogError("conversation file not written: the text of " + where + " is not valid UTF-8 or holds a " +
             "character XML cannot carry");
    return std::nullopt;
  }
  std::string writerError;
  RouteLibraryErrors route(&writerError);
  XmlOut out;
  out.Start("dialogue");
  for (const auto& entry : node) {
    out.Start("node");
    out.Set("id", entry.id);
    out.Set("npc", entry.npcText);
    for (const auto& answer : entry.answer) {
      // Only what differs from what a missing attribute reads as, in the order the authoring rules write.
      out.Start("answer");
      out.Set("text", answer.text);
      if (answer.exit) out.Set("exit", "True");
      if (!answer.exit || answer.toNode != 0) out.Set("node", answer.toNode);
      if (answer.setValue != 0) out.Set("set", answer.setValue);
      if (answer.questValueGreater != 0) out.Set("greater", answer.questValueGreater);
      bool valueIsTheCondition = answer.questName && !answer.exit && answer.questValueGreater == 0;
      if (answer.questValue != 0 || valueIsTheCondition) out.Set("value", answer.questValue);
      if (answer.questName) out.Set("quest", *answer.questName);
      out.End();
    }
    out.End();
  }
  out.End();
  auto text = out.Finish();
  if (!text) LogError("conversation file not written: the XML writer failed: " + writerError);
  return text;
}

bool DialogueFile::Save(const std::string& path, const std::vector<Dialogue>& node) {
  auto text = Write(node);
  if (!text) return false;
  std::error_code ignored;
  auto folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << *text;
  out.close();
  if (!out) {
    LogError("conversation file not written: cannot write " + path);
    return false;
  }
  return true;
}

int DialogueFile::FindNodeByID(const std::vector<Dialogue>& node, int id) {
  auto found = std::find_if(node.begin(), node.end(), [id](const Dialogue& entry) { return entry.id == id; });
  return found == node.end() ? -1 : static_cast<int>(found - node.begin());
}
