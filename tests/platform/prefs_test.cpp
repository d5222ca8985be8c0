#include "platform/prefs.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(backend->stored.at("Puzzle"), PrefValue(std::string("1|2|null")));
}

TEST_F(MemoryStore, FrameWithoutWritesCommitsNothing) {
  PrefStore store = Open();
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
