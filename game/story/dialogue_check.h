#pragma once
// Checks a conversation for what the dialogue window would trip over: answers leading nowhere, quests the
// game does not know, nodes with more answers than a list of fixed size holds, nodes no one can reach, nodes
// that show no answer at a quest value the player can meet, and ways in that never lead out again.
#include <string>
#include <vector>

#include "game/story/dialogue_file.h"

struct DialogueFinding {
  enum class Kind { MissingNode, UnknownQuest, TooManyAnswers, UnreachableNode, DeadEnd, NoExit };
  Kind kind;
  int node = -1;    // index into the file's nodes; -1 for the file as a whole
  int answer = -1;  // index into that node's answers; -1 for the node as a whole
  std::string message;
};

struct DialogueCheckOptions {
  std::vector<std::string> quests = {"TestQuest", "get_job"};  // the quests the game keeps
  // Entries of a list of fixed size (the character's line takes one, answers the rest); 0 for the game's
  // window, whose list scrolls and grows to every answer of a node.
  int pool = 0;
};

std::vector<DialogueFinding> CheckDialogue(const std::vector<DialogueFile::Dialogue>& node,
                                           const DialogueCheckOptions& options = {});
