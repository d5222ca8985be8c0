#pragma once
// Checks a conversation for what the dialogue window would trip over: answers leading nowhere, quests the
// game does not know, nodes with more answers than the window's list holds, and nodes no one can reach.
#include <string>
#include <vector>

#include "game/story/dialogue_file.h"

struct DialogueFinding {
  enum class Kind { MissingNode, UnknownQuest, TooManyAnswers, UnreachableNode };
  Kind kind;
  int node = -1;    // index into the file's nodes; -1 for the file as a whole
  int answer = -1;  // index into that node's answers; -1 for the node as a whole
  std::string message;
};

// Entries of the dialogue window's list: the character's line and up to seven answers.
inline constexpr int kDialogueWindowEntries = 8;

struct DialogueCheckOptions {
  std::vector<std::string> quests = {"TestQuest", "get_job"};  // the quests the game keeps
  int pool = kDialogueWindowEntries;  // the character's line takes one entry, answers the rest
};

std::vector<DialogueFinding> CheckDialogue(const std::vector<DialogueFile::Dialogue>& node,
                                           const DialogueCheckOptions& options = {});
