#pragma once
// Authoring of conversation files: the nodes entered for a conversation are written as its file.
#include <string>
#include <vector>

#include "game/story/dialogue_file.h"

class DialogueGenerator {
 public:
  struct PlayerAnswer {
    std::string text;
    bool exit = false;
    int toNode = 0;
    int questValue = 0;
    int questValueGreater = 0;
    std::string questName;
    int setValue = 0;
  };

  struct DialogueNode {
    std::string npcText;
    std::vector<PlayerAnswer> playerAnswer;
  };

  std::string fileName = "Example";
  std::string folder = "Russian";
  std::vector<DialogueNode> node;
  std::string name = "DialogueGenerator";  // the object it sits on, for the log line

  // Writes <packaged resources>/<folder>/<fileName>.xml from node; nothing when node is empty.
  void Generate();

  // The records a reader gets back from the file written for these entries: each node's id is its
  // position, and an answer keeps only what the authoring rules write for it.
  static std::vector<DialogueFile::Dialogue> ToRecords(const std::vector<DialogueNode>& node);
};
