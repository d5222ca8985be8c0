/*
 * Checks PrefStore and its rules without any file, over a MemoryPrefBackend whose stored values,
 * commit count and failure switch the tests can reach. A test fills disk, calls Open, works on the
 * store and then compares what the store answers with what the backend holds. The first group
 * covers types, pending changes and the reset; the second adds rules, which change what a read
 * returns but not what is stored. Log lines are counted throughout, because a problem may be
 * reported once but not per frame.
 */
#include "platform/prefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "platform/log.h"

namespace {

// A store over a memory backend the test can still reach, with a quiet log of its own.
class MemoryStore : public ::testing::Test {
 protected:
  MemoryStore() {
    log.SetEcho(false);
    Log::Install(&log);
  }
  ~MemoryStore() override { Log::Install(nullptr); }

  // Set disk before calling this: it is copied into the backend, and commits change
  // backend->stored, not disk. The raw pointer is taken before ownership moves into the store, so
  // backend is valid only while the returned store lives, and a second Open points it at the newer
  // one.
  PrefStore Open() {
    auto owned = std::make_unique<MemoryPrefBackend>();
    owned->stored = disk;
    backend = owned.get();
    return PrefStore(std::move(owned));
  }

  Log log;
  std::map<std::string, PrefValue> disk;
  MemoryPrefBackend* backend = nullptr;
};

TEST_F(MemoryStore, ReadsTheDefaultForMissingAndOtherTypedKeys) {
  disk = {{"mon", int32_t{500}}, {"msToWait", 1500.5f}, {"scene_number", std::string("City")}};
  PrefStore store = Open();

  EXPECT_EQ(store.GetInt("mon"), 500);
  EXPECT_FLOAT_EQ(store.GetFloat("msToWait"), 1500.5f);
  EXPECT_EQ(store.GetString("scene_number"), "City");
  // A key answers only to the type it was written with.
  EXPECT_EQ(store.GetInt("msToWait", -1), -1);
  EXPECT_EQ(store.GetInt("scene_number", -1), -1);
  // The defaults differ from the stored values on purpose. An int of 500 read as a float gives
  // 2.0, not 500.0, so no conversion took place.
  EXPECT_FLOAT_EQ(store.GetFloat("mon", 2.0f), 2.0f);
  EXPECT_EQ(store.GetString("mon", "Simulation"), "Simulation");
  // Missing keys read the game's defaults.
  EXPECT_EQ(store.GetInt("dia"), 0);
  EXPECT_FLOAT_EQ(store.GetFloat("dia"), 0.0f);
  EXPECT_EQ(store.GetString("dia"), "");
  EXPECT_FALSE(store.HasKey("dia"));
  EXPECT_TRUE(store.HasKey("msToWait"));
}

TEST_F(MemoryStore, WriteReplacesTheTypeOfAKey) {
  PrefStore store = Open();
  store.SetInt("Puzzle", 3);
  store.SetString("Puzzle", "1|2|null");
  EXPECT_EQ(store.GetInt("Puzzle", -1), -1);
  EXPECT_EQ(store.GetString("Puzzle"), "1|2|null");
  ASSERT_TRUE(store.Commit());
  // The backend must hold the text alone; the earlier int for the same key may not reach it.
  EXPECT_EQ(backend->stored.at("Puzzle"), PrefValue(std::string("1|2|null")));
}

TEST_F(MemoryStore, FrameWithoutWritesCommitsNothing) {
  PrefStore store = Open();
  // With nothing pending, Commit reports success without calling the backend. The count stays 0
  // here and ends at 1 after the three commits, since only the second had something to write.
  EXPECT_TRUE(store.Commit());
  EXPECT_EQ(backend->commits, 0);
  store.SetInt("day", 1);
  EXPECT_TRUE(store.Commit());
  EXPECT_TRUE(store.Commit());
  EXPECT_EQ(backend->commits, 1);
}

TEST_F(MemoryStore, PendingChangesSurviveFailedCommits) {
  disk = {{"mon", int32_t{500}}, {"years", int32_t{18}}};
  PrefStore store = Open();
  backend->failCommits = true;

  store.SetInt("mon", 400);
  EXPECT_FALSE(store.Commit());
  store.SetInt("dia", 5);
  store.SetString("scene_number", "Street");
  EXPECT_FALSE(store.Commit());
  EXPECT_FALSE(store.Commit());
  EXPECT_TRUE(store.HasPendingChanges());
  // While commits fail the backend keeps 500 and the store answers 400, so the two differ until a
  // commit gets through.
  EXPECT_EQ(backend->stored.at("mon"), PrefValue(int32_t{500}));
  EXPECT_EQ(store.GetInt("mon"), 400) << "the game plays on from memory";

  backend->failCommits = false;
  EXPECT_TRUE(store.Commit());
  EXPECT_FALSE(store.HasPendingChanges());
  const std::map<std::string, PrefValue> expected = {{"dia", int32_t{5}},
                                                     {"mon", int32_t{400}},
                                                     {"scene_number", std::string("Street")},
                                                     {"years", int32_t{18}}};
  EXPECT_EQ(backend->stored, expected);
  // The three failures are not counted. One successful commit carries the changes of both frames,
  // and years, which was never touched, is still there.
  EXPECT_EQ(backend->commits, 1);
  // One line when saving stops working, one when it works again: never a line per frame.
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_TRUE(log.Contains("could not be written"));
  EXPECT_TRUE(log.Contains("written to disk again"));
}

TEST_F(MemoryStore, DeleteAllDiscardsEverythingWrittenBeforeIt) {
  disk = {{"mon", int32_t{9000}}, {"isLearning", int32_t{1}}};
  PrefStore store = Open();
  backend->failCommits = true;
  store.SetInt("skill", 7);
  EXPECT_FALSE(store.Commit());

  // The new-game reset, committed in a later frame than the write it discards.
  store.DeleteAll();
  store.SetString("scene_number", "Simulation");
  store.SetInt("_isNull_", 0);
  EXPECT_FALSE(store.HasKey("mon"));
  EXPECT_FALSE(store.HasKey("skill"));
  EXPECT_FALSE(store.Commit());

  backend->failCommits = false;
  ASSERT_TRUE(store.Commit());
  const std::map<std::string, PrefValue> expected = {{"_isNull_", int32_t{0}},
                                                     {"scene_number", std::string("Simulation")}};
  EXPECT_EQ(backend->stored, expected);
  EXPECT_EQ(store.All(), expected);
}

}  // namespace

namespace {

// Rules of the shapes the game uses: a bounded int, a flag, a wait, an instant, a count in a text.
PrefRules SampleRules() {
  PrefRules rules;
  // The fields are the type, the lowest and highest value, whether a value outside goes to the
  // nearest bound, and the default. With the flag true, 7 reads as 6; with false, as for
  // isDoneTask, 2 reads as the default 0. A value of another type gets the default either way.
  rules.Add("qua_number", {PrefRule::Kind::Int, 1, 6, true, int32_t{2}});
  rules.AddPrefix("isDoneTask", {PrefRule::Kind::Int, 0, 1, false, int32_t{0}});
  rules.AddSuffix("_objective", {PrefRule::Kind::Int, 0, 1, false, int32_t{0}});
  rules.Add("msToWait", {PrefRule::Kind::Float, 0, 1000, false, 0.0f});
  rules.Add("tilt", {PrefRule::Kind::Float, -90, 90, true, 0.0f});
  rules.Add("lastOpen", {PrefRule::Kind::Number, 0, 3155378975999999999, true, std::string("0")});
  rules.Add("PuzzleInfo", {PrefRule::Kind::Number, -1, 2147483647, true, std::string("-1")});
  // Text has no range, so both bounds are 0 and have no effect: any string reads back as stored,
  // and only another type gives the default.
  rules.Add("scene_number", {PrefRule::Kind::Text, 0, 0, false, std::string("Simulation")});
  return rules;
}

TEST_F(MemoryStore, ValuesOutsideTheirRuleReadAsTheNearestBoundOrTheDefault) {
  struct Case {
    const char* key;
    PrefValue stored;
    PrefValue read;  // what a reader of the rule's type sees
  };
  const float nan = std::nanf("");
  const float infinity = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {"qua_number", int32_t{4}, int32_t{4}},
      {"qua_number", int32_t{0}, int32_t{1}},
      {"qua_number", std::numeric_limits<int32_t>::min(), int32_t{1}},
      {"qua_number", int32_t{7}, int32_t{6}},
      {"qua_number", std::string("Высокое"), int32_t{2}},  // another type: the default
      {"isDoneTaskTV", int32_t{1}, int32_t{1}},
      {"isDoneTaskTV", int32_t{2}, int32_t{0}},  // a flag has no nearest bound
      {"Kartina_objective", int32_t{-1}, int32_t{0}},
      {"msToWait", 250.5f, 250.5f},
      {"msToWait", nan, 0.0f},
      {"msToWait", 1e30f, 0.0f},  // a wait of no sane length is over
      {"msToWait", -5.0f, 0.0f},
      {"tilt", 1e30f, 90.0f},
      {"tilt", -infinity, -90.0f},
      {"tilt", nan, 0.0f},
      {"lastOpen", std::string("638412345678901234"), std::string("638412345678901234")},
      {"lastOpen", std::string("99999999999999999999999"), std::string("3155378975999999999")},
      {"lastOpen", std::string("-5"), std::string("0")},
      {"lastOpen", std::string("12:30"), std::string("0")},
      {"lastOpen", std::string(""), std::string("0")},
      {"lastOpen", int32_t{5}, std::string("0")},
      {"PuzzleInfo", std::string("-2147483648"), std::string("-1")},
      {"PuzzleInfo", std::string("abc"), std::string("-1")},
      {"PuzzleInfo", std::string("+7"), std::string("-1")},
      {"PuzzleInfo", std::string("42"), std::string("42")},
      {"scene_number", std::string("anything"), std::string("anything")},
      {"scene_number", 1.5f, std::string("Simulation")},
      {"unruled", int32_t{-99}, int32_t{-99}},  // a key without rules reads as stored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + PrefValueText(c.stored));
    disk = {{c.key, c.stored}};
    log.Clear();
    PrefStore store = Open();
    // Each case opens a new store with new rules, so the once-per-key logging starts afresh and
    // one case cannot silence the next.
    store.Rules() = SampleRules();
    PrefValue read;
    // The getter is chosen by the type of the expected value, not of the stored one, so a stored
    // text under an int rule is read as the game would read it.
    if (std::holds_alternative<int32_t>(c.read))
      read = store.GetInt(c.key);
    else if (std::holds_alternative<float>(c.read))
      read = store.GetFloat(c.key);
    else
      read = store.GetString(c.key);
    EXPECT_EQ(read, c.read);
    // A value outside its rule is logged once however often it is read; a sane one is not.
    store.GetInt(c.key);
    store.GetFloat(c.key);
    store.GetString(c.key);
    // A value read back unchanged must leave no line even though two of the getters ask for the
    // wrong type. NaN reads as 0, which is unequal, so it expects one line.
    EXPECT_EQ(log.Lines().size(), read == c.stored ? 0u : 1u);
    // Compared as text because a stored NaN would not equal itself.
    EXPECT_EQ(PrefValueText(store.All().at(c.key)), PrefValueText(c.stored))
        << "the store keeps what it holds";
  }
}

TEST_F(MemoryStore, RuleDefaultsServeMissingKeysAndAGivenDefaultWins) {
  PrefStore store = Open();
  store.Rules() = SampleRules();
  EXPECT_EQ(store.GetInt("qua_number"), 2);
  EXPECT_EQ(store.GetString("scene_number"), "Simulation");
  EXPECT_EQ(store.GetInt("qua_number", 5), 5);
  EXPECT_TRUE(log.Lines().empty()) << "nothing is wrong with a missing key";
  store.SetInt("qua_number", 9);
  // The caller's 5 stands in only for a missing key. Here the key holds 9, so the upper bound 6 is
  // returned.
  EXPECT_EQ(store.GetInt("qua_number", 5), 6) << "a value outside is still clamped";
}

TEST_F(MemoryStore, AKeyOutsideItsRuleIsLoggedOnceARun) {
  PrefStore store = Open();
  store.Rules() = SampleRules();
  // A component that keeps writing a value outside, frame after frame, leaves one line.
  for (int frame = 0; frame < 100; ++frame) {
    // Runs from 0 down to -99, all below the lower bound of 1. The values differ from frame to
    // frame, so logging must be limited by key and not by value; the single line names the first
    // one, 0.
    store.SetInt("qua_number", -frame);
    EXPECT_EQ(store.GetInt("qua_number"), 1);
    store.SetFloat("msToWait", static_cast<float>(frame));  // within its rule
    store.GetFloat("msToWait");
  }
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("qua_number holds 0, outside 1 to 6; read as 1"));
}

}  // namespace
