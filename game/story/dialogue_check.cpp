#include "game/story/dialogue_check.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>

#include "game/story/quest_values.h"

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

// The conversation played through as the window plays it, one state per node shown with the quest values it
// was built at and the values now (an answer's change comes after the next node is built). Every known quest
// the file names starts at 0 or at any value an answer of the file waits for, and a conversation closed at
// any point (an exit or the window's close control) starts again with the values it left.
class Playthrough {
 public:
  Playthrough(const std::vector<Dialogue>& node, const DialogueCheckOptions& options, int start)
      : node_(node), start_(start) {
    for (const auto& entry : node)
      for (const auto& answer : entry.answer)
        if (IsKnown(options, answer.questName) &&
            std::find(quests_.begin(), quests_.end(), *answer.questName) == quests_.end())
          quests_.push_back(*answer.questName);
    std::vector<std::vector<int>> seeds(quests_.size(), std::vector<int>{0});
    std::vector<long long> lo(quests_.size(), 0), hi(quests_.size(), 0), step(quests_.size(), 1);
    for (const auto& entry : node)
      for (const auto& answer : entry.answer) {
        int q = QuestIndex(answer.questName);
        if (q < 0) continue;
        int waitsFor = answer.questValueGreater != 0 ? answer.questValueGreater : answer.questValue;
        seeds[q].push_back(waitsFor);
        lo[q] = std::min<long long>(lo[q], waitsFor);
        hi[q] = std::max<long long>(hi[q], waitsFor);
        step[q] = std::max<long long>(step[q], std::llabs(static_cast<long long>(answer.setValue)));
      }
    // Past the numbers the file names every value shows the same answers: a quest is followed for two of its
    // largest steps beyond them and held there, so a quest that grows without end still ends the search.
    for (size_t q = 0; q < quests_.size(); ++q) {
      low_.push_back(lo[q] - 2 * step[q]);
      high_.push_back(hi[q] + 2 * step[q]);
      std::sort(seeds[q].begin(), seeds[q].end());
      seeds[q].erase(std::unique(seeds[q].begin(), seeds[q].end()), seeds[q].end());
    }
    std::vector<int> values(quests_.size());
    Seed(seeds, 0, values);
    for (size_t i = 0; i < states_.size(); ++i) Expand(i);
  }

  // The first state of each node that shows no answer, in the order they were met.
  std::vector<size_t> DeadEnds() const {
    std::vector<size_t> found;
    std::set<int> nodes;
    for (size_t i = 0; i < states_.size(); ++i)
      if (states_[i].deadEnd && nodes.insert(states_[i].node).second) found.push_back(i);
    return found;
  }

  // The first state met that can neither reach a way out nor a node that shows no answer: a loop that keeps
  // the player talking until the close control.
  std::optional<size_t> FirstTrap() const {
    std::vector<bool> out = Reaching([](const State& s) { return s.leaves; });
    std::vector<bool> stuck = Reaching([](const State& s) { return s.deadEnd; });
    for (size_t i = 0; i < states_.size(); ++i)
      if (!out[i] && !stuck[i]) return i;
    return std::nullopt;
  }

  int NodeOf(size_t state) const { return states_[state].node; }

  // The quest values the state's node was built at, as "get_job = 1, TestQuest = 0".
  std::string ValuesOf(size_t state) const {
    std::string text;
    for (size_t q = 0; q < quests_.size(); ++q)
      text += (text.empty() ? "" : ", ") + quests_[q] + " = " + std::to_string(states_[state].shown[q]);
    return text;
  }

 private:
  // Enough for every conversation worth writing; a file past it is checked as far as it got.
  static constexpr size_t kMostStates = 20000;

  struct State {
    int node;
    std::vector<int> shown, now;
    std::vector<size_t> next;  // the states its answers open
    bool leaves = false;       // an answer closes the window
    bool deadEnd = false;      // no answer is shown
  };

  int QuestIndex(const std::optional<std::string>& quest) const {
    if (!quest) return -1;
    auto at = std::find(quests_.begin(), quests_.end(), *quest);
    return at == quests_.end() ? -1 : static_cast<int>(at - quests_.begin());
  }

  void Seed(const std::vector<std::vector<int>>& seeds, size_t q, std::vector<int>& values) {
    if (states_.size() >= kMostStates) return;
    if (q == seeds.size()) {
      Add(start_, values, values);
      return;
    }
    for (int v : seeds[q]) {
      values[q] = v;
      Seed(seeds, q + 1, values);
    }
  }

  // The state's index; none when too many states were met.
  std::optional<size_t> Add(int at, const std::vector<int>& shown, std::vector<int> now) {
    for (size_t q = 0; q < quests_.size(); ++q)
      now[q] = static_cast<int>(std::clamp<long long>(now[q], low_[q], high_[q]));
    std::vector<int> key{at};
    key.insert(key.end(), shown.begin(), shown.end());
    key.insert(key.end(), now.begin(), now.end());
    if (auto known = index_.find(key); known != index_.end()) return known->second;
    if (states_.size() >= kMostStates) return std::nullopt;
    index_.emplace(key, states_.size());
    states_.push_back({at, shown, now, {}, false, false});
    return states_.size() - 1;
  }

  void Expand(size_t i) {
    const int at = states_[i].node;
    const std::vector<int> shown = states_[i].shown, now = states_[i].now;
    Add(start_, now, now);  // the close control, then a new conversation
    bool any = false;
    for (const auto& answer : node_[at].answer) {
      int q = QuestIndex(answer.questName);
      if (!answer.IsShown(q < 0 ? 0 : shown[q])) continue;
      any = true;
      std::vector<int> after = now;
      if (q >= 0 && answer.setValue != 0)
        after[q] = QuestValueAfter(*answer.questName, now[q], answer.setValue);
      int next = answer.exit ? -1 : DialogueFile::FindNodeByID(node_, answer.toNode);
      if (next < 0) {
        // An exit, or a missing node (reported on its own), closes the window.
        states_[i].leaves = true;
        Add(start_, after, after);
      } else if (auto opened = Add(next, now, after)) {
        states_[i].next.push_back(*opened);
      } else {
        states_[i].leaves = true;  // past the most states: taken as a way on rather than a trap
      }
    }
    states_[i].deadEnd = !any;
  }

  // Which states can reach, along answers, one the test holds for.
  template <class Test>
  std::vector<bool> Reaching(Test test) const {
    std::vector<std::vector<size_t>> from(states_.size());
    for (size_t i = 0; i < states_.size(); ++i)
      for (size_t next : states_[i].next) from[next].push_back(i);
    std::vector<bool> reaches(states_.size(), false);
    std::vector<size_t> open;
    for (size_t i = 0; i < states_.size(); ++i)
      if (test(states_[i])) {
        reaches[i] = true;
        open.push_back(i);
      }
    while (!open.empty()) {
      size_t i = open.back();
      open.pop_back();
      for (size_t before : from[i])
        if (!reaches[before]) {
          reaches[before] = true;
          open.push_back(before);
        }
    }
    return reaches;
  }

  const std::vector<Dialogue>& node_;
  const int start_;
  std::vector<std::string> quests_;
  std::vector<long long> low_, high_;
  std::vector<State> states_;
  std::map<std::vector<int>, size_t> index_;
};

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
    if (options.pool > 0) {
      int shown = MostShown(options, node[i]);
      if (shown > options.pool - 1)
        findings.push_back({Kind::TooManyAnswers, i, -1,
                            NodeName(node, i) + " shows up to " + std::to_string(shown) +
                                " answers at once; a list of " + std::to_string(options.pool) +
                                " entries holds " + std::to_string(options.pool - 1)});
    }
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

  // Soft locks: the window showing the character's line and nothing to answer, or a round of answers
  // with no way out.
  if (start >= 0) {
    Playthrough play(node, options, start);
    for (size_t state : play.DeadEnds()) {
      std::string values = play.ValuesOf(state);
      findings.push_back({Kind::DeadEnd, play.NodeOf(state), -1,
                          NodeName(node, play.NodeOf(state)) + " shows no answer to choose" +
                              (values.empty() ? "" : " while " + values)});
    }
    if (auto trap = play.FirstTrap()) {
      std::string values = play.ValuesOf(*trap);
      findings.push_back({Kind::NoExit, play.NodeOf(*trap), -1,
                          "from " + NodeName(node, play.NodeOf(*trap)) +
                              (values.empty() ? "" : " while " + values) +
                              " no answers ever lead out of the conversation"});
    }
  }
  return findings;
}
