/*
 * The tests build small conversations in memory, run CheckDialogue over them and compare the
 * findings as whole lists, so a surplus finding fails as surely as a missing one. A finding names
 * a node by its position in the list, not by its id, and uses -1 where no node or answer applies.
 * The check follows answers from node 0 together with the quest values that decide which answers
 * show. The last test runs the same check on the conversation files shipped with the game.
 */
#include "game/story/dialogue_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using Kind = DialogueFinding::Kind;
using Answer = DialogueFile::Answer;
using Dialogue = DialogueFile::Dialogue;

// No quest name means the answer shows at every quest value.
Answer Next(int toNode) {
  return {"дальше", std::nullopt, toNode, 0, 0, 0, false};
}
Answer Close() {
  return {"пока", std::nullopt, 0, 0, 0, 0, true};
}
// With greater at 0 the answer shows only when the quest equals value. Otherwise it shows from
// greater upwards: greater = 2 shows at 2, 3 and so on. By default the answer closes the
// conversation, so tests that follow it to a node pass exit as false.
Answer OnQuest(const char* quest, int value, int greater, int toNode = 0, bool exit = true) {
  return {"если", quest, toNode, value, greater, 0, exit};
}

// The findings as (kind, node, answer), to compare whole lists.
std::vector<std::tuple<Kind, int, int>> Found(const std::vector<Dialogue>& node,
                                              const DialogueCheckOptions& options = {}) {
  std::vector<std::tuple<Kind, int, int>> found;
  for (const auto& finding : CheckDialogue(node, options)) {
    // The comparison drops the message, so each one is at least checked for text here.
    EXPECT_FALSE(finding.message.empty());
    found.emplace_back(finding.kind, finding.node, finding.answer);
  }
  return found;
}

using Findings = std::vector<std::tuple<Kind, int, int>>;

}  // namespace

TEST(DialogueCheck, CleanConversationHasNoFindings) {
  // The ids 0, 5 and 7 differ from the positions 0, 1 and 2, so a check that mixed them up would
  // report missing nodes. Node 7 keeps a plain closing answer for the values at which its quest
  // answer is hidden.
  std::vector<Dialogue> node = {
      {0, "Привет", {Next(5), OnQuest("get_job", 0, 0, 7, false), Close()}},
      {5, "Пять", {Next(0)}},
      {7, "Семь", {OnQuest("TestQuest", 0, 2), Close()}},
  };
  EXPECT_TRUE(CheckDialogue(node).empty());
}

TEST(DialogueCheck, ReportsAnswersLeadingToMissingNodes) {
  // Only the first answer is at fault: the second closes, and the third returns to a node that
  // exists.
  EXPECT_EQ(Found({{0, "", {Next(3), Close(), Next(0)}}}), (Findings{{Kind::MissingNode, 0, 0}}));
  // A closing answer leads nowhere, whatever its target says.
  EXPECT_TRUE(Found({{0, "", {{"x", std::nullopt, 9, 0, 0, 0, true}}}}).empty());
  // Without node 0 there is no start: every node is then out of reach too.
  EXPECT_EQ(Found({{1, "", {Close()}}}),
            (Findings{{Kind::MissingNode, -1, -1}, {Kind::UnreachableNode, 0, -1}}));
  EXPECT_EQ(Found({}), (Findings{{Kind::MissingNode, -1, -1}}));
}

TEST(DialogueCheck, ReportsQuestsTheGameDoesNotKnow) {
  // Quest names must match exactly. A capital letter, an extra letter, an empty name and a leading
  // space each make an unknown quest, while answers 0 and 5 are known.
  std::vector<Dialogue> node = {
      {0,
       "",
       {OnQuest("get_job", 0, 0), OnQuest("Get_job", 0, 0), OnQuest("get_jobs", 0, 0), OnQuest("", 0, 0),
        OnQuest(" get_job", 0, 0), OnQuest("TestQuest", 0, 0)}}};
  EXPECT_EQ(Found(node), (Findings{{Kind::UnknownQuest, 0, 1},
                                   {Kind::UnknownQuest, 0, 2},
                                   {Kind::UnknownQuest, 0, 3},
                                   {Kind::UnknownQuest, 0, 4}}));
  DialogueCheckOptions options;
  // The given names replace the built-in ones instead of adding to them, so get_job becomes
  // unknown here.
  options.quests = {"Get_job"};
  EXPECT_EQ(Found({{0, "", {OnQuest("Get_job", 0, 0), OnQuest("get_job", 0, 0)}}}, options),
            (Findings{{Kind::UnknownQuest, 0, 1}}));
}

TEST(DialogueCheck, CountsTheAnswersShownAtOnceAgainstThePool) {
  DialogueCheckOptions options;
  options.pool = 4;  // the line and three answers
  struct Case {
    const char* name;
    std::vector<Answer> answers;
    bool tooMany;
  };
  // What counts is the largest number of answers shown at one moment, not the length of the list.
  // In the threshold case a value of 3 satisfies both thresholds and the exact match, which makes
  // four with the closing answer. With different values of one quest, at most one joins the two
  // plain answers, which makes three.
  const Case cases[] = {
      {"three plain answers fit", {Close(), Close(), Close()}, false},
      {"four plain answers do not", {Close(), Close(), Close(), Close()}, true},
      {"answers for different values of one quest never show together",
       {Close(), Close(), OnQuest("get_job", 0, 0), OnQuest("get_job", 1, 0), OnQuest("get_job", 2, 0)},
       false},
      {"thresholds add up as the value grows",
       {Close(), OnQuest("get_job", 0, 1), OnQuest("get_job", 0, 2), OnQuest("get_job", 3, 0)},
       true},
      {"a threshold and a value below it never meet",
       {Close(), Close(), OnQuest("get_job", 0, 5), OnQuest("get_job", 4, 0)},
       false},
      {"two quests take their values independently",
       {Close(), Close(), OnQuest("get_job", 1, 0), OnQuest("TestQuest", 3, 0)},
       true},
      {"an unknown quest reads 0, so its other values never show",
       {Close(), Close(), Close(), OnQuest("nobody", 1, 0), OnQuest("", 0, 2)},
       false},
      {"an unknown quest shows at 0", {Close(), Close(), Close(), OnQuest("nobody", 0, 0)}, true},
  };
  for (const auto& c : cases) {
    bool tooMany = false;
    // Some cases also name unknown quests and so yield other findings, which is why only this kind
    // is looked for.
    for (const auto& finding : CheckDialogue({{0, "", c.answers}}, options))
      tooMany = tooMany || finding.kind == Kind::TooManyAnswers;
    EXPECT_EQ(tooMany, c.tooMany) << c.name;
  }
  // The game's window scrolls and grows its list to every answer, so by default no count is too many.
  EXPECT_TRUE(Found({{0, "", std::vector<Answer>(40, Close())}}).empty());
}

TEST(DialogueCheck, ReportsNodesNoAnswerReachesFromTheStart) {
  // Positions 1 and 5 share the id 1. An answer leading to 1 always finds the first of them, so
  // the second can't be reached. Node 4 waits for an unknown quest to be 5, which never happens
  // because such a quest reads 0.
  std::vector<Dialogue> node = {
      {0, "start", {Next(1), OnQuest("nobody", 5, 0, 4, false)}},
      {1, "reached", {Next(2)}},
      {2, "reached through a chain", {Close()}},
      {3, "orphan", {Next(0)}},
      {4, "only behind an answer that never shows", {Close()}},
      {1, "shadowed by the first id 1", {Close()}},
      {6, "only from an orphan", {Close()}},
  };
  // Node 3 leads to node 6, but nothing leads to node 3, so being the target of an answer isn't
  // enough to count as reached.
  node[3].answer.push_back(Next(6));
  auto found = Found(node);
  Findings unreachable;
  // The unknown quest in node 0 is reported as well, so the list is narrowed to the kind under
  // test.
  for (const auto& f : found)
    if (std::get<0>(f) == Kind::UnreachableNode) unreachable.push_back(f);
  EXPECT_EQ(unreachable, (Findings{{Kind::UnreachableNode, 3, -1},
                                   {Kind::UnreachableNode, 4, -1},
                                   {Kind::UnreachableNode, 5, -1},
                                   {Kind::UnreachableNode, 6, -1}}));
  auto findings = CheckDialogue(node);
  auto shadowed =
      std::find_if(findings.begin(), findings.end(), [](const DialogueFinding& f) { return f.node == 5; });
  ASSERT_NE(shadowed, findings.end());
  // The message must explain the shared id, since an author would otherwise see answers leading to
  // 1 and not understand the finding.
  EXPECT_NE(shadowed->message.find("same id"), std::string::npos) << shadowed->message;
}

TEST(DialogueCheck, ReachesNodesBehindQuestConditionsOfKnownQuests) {
  std::vector<Dialogue> node = {
      {0, "", {OnQuest("get_job", 3, 0, 1, false), OnQuest("TestQuest", 0, 2, 2, false), Close()}},
      {1, "", {Close()}},
      {2, "", {Close()}},
  };
  EXPECT_TRUE(CheckDialogue(node).empty());
}

TEST(DialogueCheck, ReportsNodesThatShowNoAnswerAtAQuestValueThePlayerMeets) {
  // This answer shows only while get_job is 0, leads to node 1 and raises the quest by 1, so it
  // hides itself once taken.
  Answer takeJob = OnQuest("get_job", 0, 0, 1, false);
  takeJob.setValue = 1;
  struct Case {
    const char* name;
    std::vector<Dialogue> node;
    Findings found;
  };
  // A dead end needs just one quest value at which a reached node shows nothing. In the second
  // case node 1 is entered through a plain answer while get_job may still be 0, and its only
  // answer waits for 1. In the third, one answer covers 0 and the other everything from 1 up, so
  // no gap remains.
  const Case cases[] = {
      {"a node with no answers", {{0, "", {Next(1)}}, {1, "", {}}}, {{Kind::DeadEnd, 1, -1}}},
      {"the one answer waits for a value the file also waits for elsewhere",
       {{0, "", {Next(1), OnQuest("get_job", 1, 0)}}, {1, "", {OnQuest("get_job", 1, 0)}}},
       {{Kind::DeadEnd, 1, -1}}},
      {"every value the file waits for shows an answer",
       {{0, "", {OnQuest("get_job", 0, 0), OnQuest("get_job", 0, 1)}}},
       {}},
      // The next node is built before the answer's change, so it still sees get_job at 0.
      {"a node built before the change it waits for",
       {{0, "", {takeJob, Close()}}, {1, "", {OnQuest("get_job", 1, 0)}}},
       {{Kind::DeadEnd, 1, -1}}},
      {"after the change, the next conversation starts at the new value",
       {{0, "", {takeJob}}, {1, "", {Close()}}},
       {{Kind::DeadEnd, 0, -1}}},
      {"an unknown quest always reads 0",
       {{0, "", {OnQuest("nobody", 1, 0), Next(1)}}, {1, "", {OnQuest("nobody", 1, 0)}}},
       {{Kind::UnknownQuest, 0, 0}, {Kind::UnknownQuest, 1, 0}, {Kind::DeadEnd, 1, -1}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Found(c.node), c.found) << c.name;

  auto findings =
      CheckDialogue({{0, "", {Next(1), OnQuest("get_job", 1, 0)}}, {1, "", {OnQuest("get_job", 1, 0)}}});
  ASSERT_EQ(findings.size(), 1u);
  // The message has to name the quest value that leaves the node empty, because the node looks
  // fine at other values.
  EXPECT_NE(findings[0].message.find("while get_job = 0"), std::string::npos) << findings[0].message;
}

TEST(DialogueCheck, ReportsAConversationThePlayerCanNeverLeave) {
  struct Case {
    const char* name;
    std::vector<Dialogue> node;
    Findings found;
  };
  // A loop gives one finding, at the first of its nodes, and not one for each node in it. In the
  // second case node 0 can be closed, but once get_job is 1 the player can enter nodes 1 and 2 and
  // never return, so the finding is at 1.
  const Case cases[] = {
      {"two nodes that lead to each other",
       {{0, "", {Next(1)}}, {1, "", {Next(0)}}},
       {{Kind::NoExit, 0, -1}}},
      {"a loop behind a quest value",
       {{0, "", {Close(), OnQuest("get_job", 1, 0, 1, false)}}, {1, "", {Next(2)}}, {2, "", {Next(1)}}},
       {{Kind::NoExit, 1, -1}}},
      {"a loop with a way out", {{0, "", {Next(1)}}, {1, "", {Next(0), Close()}}}, {}},
      // Reported as the missing node it is; the window closes there.
      {"a missing node", {{0, "", {Next(4)}}}, {{Kind::MissingNode, 0, 0}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Found(c.node), c.found) << c.name;
}

TEST(DialogueCheck, FollowsAQuestThatGrowsWithoutEnd) {
  // Every round raises the quest; the check stops following it past the numbers the file names.
  Answer again = Next(0);
  again.questName = "get_job";
  // From 1 upwards this answer always shows and raises the quest again, so each round has a new
  // value. Without a limit the search would never run out of states to visit.
  again.questValueGreater = 1;
  again.setValue = 1;
  Answer first = OnQuest("get_job", 0, 0, 0, false);
  first.setValue = 1;
  EXPECT_EQ(Found({{0, "", {first, again, Close()}}}), (Findings{}));
  // Without the closing answer some answer still shows at every value, so this is a conversation
  // with no exit and not a dead end.
  EXPECT_EQ(Found({{0, "", {first, again}}}), (Findings{{Kind::NoExit, 0, -1}}));
}

TEST(DialogueCheck, PackagedConversationsPassTheCheck) {
  std::filesystem::path folder = std::filesystem::path(BUDNI_SOURCE_DIR) / "Resources" / "Russian";
  int files = 0;
  // Iterating over a missing folder would throw. With this test the count stays at 0 and the final
  // expectation fails with a readable message instead.
  if (std::filesystem::is_directory(folder)) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().extension() != ".xml") continue;
      ++files;
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      auto read = DialogueFile::Parse(text.str());
      EXPECT_EQ(read.status, DialogueFile::Status::Read) << entry.path() << ": " << read.error;
      // The failures are not fatal, so one run lists every finding in every file.
      for (const auto& finding : CheckDialogue(read.node))
        ADD_FAILURE() << entry.path() << ": " << finding.message;
    }
  }
  EXPECT_GE(files, 2) << "the shop assistant's and the passer-by's conversations";
}
