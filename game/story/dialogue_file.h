#pragma once
// Conversation files: one XML file of numbered nodes, each with the character's line and the player's
// answers. The reader turns a file into the records the dialogue window shows; the writer does the reverse.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DialogueFile {
 public:
  // The window knows these as DialogueManager::Answer and DialogueManager::Dialogue.
  struct Answer {
    std::string text;
    std::optional<std::string> questName;  // absent: the answer is always shown
    int toNode = 0;
    int questValue = 0;
    int questValueGreater = 0;
    int setValue = 0;
    bool exit = false;

    // Whether the answer is shown while its quest has the value v (0 for a quest the game does not know).
    bool IsShown(int v) const;
    bool operator==(const Answer&) const = default;
  };

  struct Dialogue {
    int id = 0;
    std::string npcText;
    std::vector<Answer> answer;
    bool operator==(const Dialogue&) const = default;
  };

  enum class Status {
    Read,       // the whole file was read
    Missing,    // no such file
    Malformed,  // not well-formed XML (or it declares a document type): reading stopped at the fault
  };

  struct ReadResult {
    std::vector<Dialogue> node;  // the nodes read, in file order; after a failure, those read before it
    Status status = Status::Read;
    std::string error;  // the failure's message, empty when the file was read whole
    // A failed read closes the dialogue window and must not be remembered as the last file read.
    bool Failed() const { return status != Status::Read; }
  };

  // Reads a conversation from text in memory.
  static ReadResult Parse(std::string_view xml);
  // Reads the packaged file folder/fileName.xml; on failure logs
  // "<owner> ошибка чтения файла диалога: <fileName>.xml | Error: <message>".
  static ReadResult Load(const std::string& folder, const std::string& fileName, std::string_view owner);

  // The text of a conversation file holding these nodes; absent (and logged) when a text holds characters
  // an XML file cannot carry.
  static std::optional<std::string> Write(const std::vector<Dialogue>& node);
  // Writes the file at path, creating its folder and replacing an old file; false (and logged) on failure.
  static bool Save(const std::string& path, const std::vector<Dialogue>& node);

  // Index of the first node with this id, or -1: a conversation opens the first of several equal ids.
  static int FindNodeByID(const std::vector<Dialogue>& node, int id);
};

// The text without the white space around it.
std::string_view TrimWhiteSpace(std::string_view text);
