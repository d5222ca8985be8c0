#include "game/story/dialogue_check.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace {

using Answer = DialogueFile::Answer;
using Dialogue = DialogueFile::Dialogue;

bool IsKnown(const DialogueCheckOptions& options, const std::optional<std::string>& quest) {
  return quest && std::find(options.quests.begin(), options.quests.end(), *quest) != options.quests.end();
}

// Whether some quest value shows the answer; a quest the game does not know always reads 0.
bool CanBeShown(const DialogueCheckOptions& options, const Answer& answer) {
  return !answer.questName || IsKnown(options, answer.questName) || answer.IsShown(0);
}

// The most answers of the node shown at one time. Quests take their values independently, so the most is the
// always-shown answers plus, for each known quest, the most of its answers shown at one of its values.
int MostShown(const DialogueCheckOptions& options, const Dialogue& entry) {
  int fixed = 0;
  std::map<std::string, std::vector<const Answer*>> byQuest;
  for (const auto& answer : entry.answer) {
    if (IsKnown(options, answer.questName))
      byQuest[*answer.questName].push_back(&answer);
    else if (CanBeShown(options, answer))
      ++fixed;
  }
  int most = fixed;
  for (const auto& [quest, answers] : byQuest) {
    // The count only changes at a value or a threshold some answer names.
    int best = 0;
    for (const Answer* at : answers) {
      int v = at->questValueGreater != 0 ? at->questValueGreater : at->questValue;
      int shown = static_cast<int>(
          std::count_if(answers.begin(), answers.end(), [v](const Answer* a) { return a->IsShown(v); }));
      best = std::max(best, shown);
    }
    most += best;
  }
  return most;
}

std::string NodeName(const std::vector<Dialogue>& node, int i) {
  return "node " + std::to_string(i) + " (id " + std::to_string(node[i].id) + ")";
}

std::string AnswerName(const std::vector<Dialogue>& node, int i, int j) {
  return NodeName(node, i) + " answer " + std::to_string(j) + " \"" + node[i].answer[j].text + "\"";
}

std::string Join(const std::vector<std::string>& names) {
  std::string text;
  for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
  return text.empty() ? "none" : text;
}

}  // namespace

std::vector<DialogueFinding> CheckDialogue(const std::vector<Dialogue>& node,
                                           const DialogueCheckOptions& options) {
  using Kind = DialogueFinding::Kind;
  std::vector<DialogueFinding> findings;
  const int count = static_cast<int>(node.size());
  const int start = DialogueFile::FindNodeByID(node, 0);
  if (start < 0)
    findings.push_back({Kind::MissingNode, -1, -1, "no node with id 0 to start the conversation at"});

  for (int i = 0; i < count; ++i) {
    for (int j = 0; j < static_cast<int>(node[i].answer.size()); ++j) {
      const Answer& answer = node[i].answer[j];
      if (!answer.exit && DialogueFile::FindNodeByID(node, answer.toNode) < 0)
        findings.push_back({Kind::MissingNode, i, j,
                            AnswerName(node, i, j) + " leads to id " + std::to_string(answer.toNode) +
                                ", which no node has"});
      if (answer.questName && !IsKnown(options, answer.questName))
        findings.push_back({Kind::UnknownQuest, i, j,
                            AnswerName(node, i, j) + " names the quest \"" + *answer.questName +
                                "\", which the game does not know (known: " + Join(options.quests) + ")"});
    }
    int shown = MostShown(options, node[i]);
    if (shown > options.pool - 1)
      findings.push_back({Kind::TooManyAnswers, i, -1,
                          NodeName(node, i) + " shows up to " + std::to_string(shown) +
                              " answers at once; the window's list holds " +
                              std::to_string(options.pool - 1)});
  }

  // Reachability: from the start along every answer that can be shown.
  std::vector<bool> reached(count, false);
  std::vector<int> open;
  if (start >= 0) {
    reached[start] = true;
    open.push_back(start);
  }
  while (!open.empty()) {
    int i = open.back();
    open.pop_back();
    for (const auto& answer : node[i].answer) {
      if (answer.exit || !CanBeShown(options, answer)) continue;
      int next = DialogueFile::FindNodeByID(node, answer.toNode);
      if (next >= 0 && !reached[next]) {
        reached[next] = true;
        open.push_back(next);
      }
    }
  }
  for (int i = 0; i < count; ++i) {
    if (reached[i]) continue;
    int first = DialogueFile::FindNodeByID(node, node[i].id);
    std::string why =
        first != i ? ": node " + std::to_string(first) + " has the same id first, so this one never opens"
                   : ": no answer leads to it from node 0";
    findings.push_back({Kind::UnreachableNode, i, -1, NodeName(node, i) + why});
  }
  return findings;
}
