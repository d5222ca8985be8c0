#include "game/story/quests.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/support/world.h"

namespace {

// The quest wakes once its door and button are set, as when its scene is built.
get_job* AddJobQuest(World& world, GameObject* door, GameObject* button) {
  GameObject* holder = world.Create("get_job");
  holder->SetActive(false);
  auto* quest = holder->AddComponent<get_job>();
  quest->Door = door;
  quest->But = button;
  holder->SetActive(true);
  return quest;
}

// A shop with the job quest: its door and button as the scene leaves them, and the stored value.
struct JobScene {
  World world;
  get_job* quest = nullptr;
  GameObject* door = nullptr;
  GameObject* button = nullptr;

  explicit JobScene(std::optional<int> stored, bool sceneShows = false) {
    if (stored) world.prefs().SetInt("get_job_value", *stored);
    door = world.Create("JobDoor");
    button = world.Create("GoJob");
    door->SetActive(sceneShows);
    button->SetActive(sceneShows);
    quest = AddJobQuest(world, door, button);
    world.Begin();
  }
  bool shown() const {
    EXPECT_EQ(door->activeSelf(), button->activeSelf());
    return door->activeSelf();
  }
  std::string task() {
    return world.runtime().prefs().HasKey("isDoneTaskjob")
               ? std::to_string(world.runtime().prefs().GetInt("isDoneTaskjob"))
               : "(missing)";
  }
};

}  // namespace

TEST(get_job, OnCreationShowsTheDoorOnlyForACompleteJob) {
  struct Case {
    std::optional<int> stored;
    bool sceneShows;
    bool shown;
    const char* task;
  };
  const Case cases[] = {
      {std::nullopt, true, false, "(missing)"},  // a fresh game: the quest is active
      {0, true, false, "(missing)"},
      {1, false, true, "1"},
      {2, true, true, "(missing)"},  // beyond complete and failed leave the scene's state
      {2, false, false, "(missing)"},
      {-1, true, true, "(missing)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.value_or(-99));
    JobScene scene(c.stored, c.sceneShows);
    EXPECT_EQ(scene.shown(), c.shown);
    EXPECT_EQ(scene.task(), c.task);
    EXPECT_EQ(scene.quest->v, c.stored.value_or(0));
    EXPECT_EQ(get_job::Internal(), scene.quest);
  }
}

TEST(get_job, ValuesAddUpAndReactAtZeroAndOne) {
  struct Case {
    int start;
    std::vector<int> changes;
    int value;
    bool shown;  // the door and button after the changes; they start as the start value leaves them
    const char* task;
  };
  const Case cases[] = {
      {0, {1}, 1, true, "1"},
      {1, {1}, 2, true, "1"},  // a second acceptance changes nothing more
      {0, {-1}, -1, false, "(missing)"},
      {2, {-2}, 0, false, "(missing)"},
      {0, {1, -1}, 0, false, "1"},  // back to active hides them; the task stays done
      {0, {INT_MAX, INT_MAX}, INT_MAX, false, "(missing)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    JobScene scene(c.start, c.start == 2);
    for (int change : c.changes) QuestManager::SetQuestStatus("get_job", change);
    EXPECT_EQ(QuestManager::GetCurrentValue("get_job"), c.value);
    EXPECT_EQ(scene.world.prefs().GetInt("get_job_value"), c.value);
    EXPECT_EQ(scene.quest->v, c.value);
    EXPECT_EQ(scene.shown(), c.shown);
    EXPECT_EQ(scene.task(), c.task);
  }
}

TEST(get_job, FailingDoesNotHideWhatIsShown) {
  JobScene scene(0);
  scene.door->SetActive(true);
  scene.button->SetActive(true);
  QuestManager::SetQuestStatus("get_job", -1);
  EXPECT_TRUE(scene.shown());
}

TEST(get_job, AChangeWithoutTheQuestInTheSceneWaitsForIt) {
  World world;
  world.Begin();
  QuestManager::SetQuestStatus("get_job", 1);
  EXPECT_EQ(QuestManager::GetCurrentValue("get_job"), 1);
  EXPECT_EQ(world.prefs().GetInt("get_job_value"), 1);
  EXPECT_TRUE(world.runtime().log.Contains("get_job: no quest component in this scene"));
  // The shop's quest, created later in the run, opens the door and marks the task.
  GameObject* door = world.Create("JobDoor");
  door->SetActive(false);
  AddJobQuest(world, door, nullptr);
  EXPECT_TRUE(door->activeSelf());
  EXPECT_EQ(world.prefs().GetInt("isDoneTaskjob"), 1);
}

TEST(get_job, ReadsTheStoredValueBeforeItsComponentIsCreated) {
  World world;
  world.prefs().SetInt("get_job_value", 1);
  EXPECT_EQ(QuestManager::GetCurrentValue("get_job"), 1);
}

TEST(TestQuest, EndsAtMinusOneWhenCompleteOrFailed) {
  struct Case {
    std::vector<int> changes;
    int value;
  };
  const Case cases[] = {
      {{1, 1, 1, 1}, -1}, {{2, 2}, -1}, {{-1}, -1},
      {{3}, 3},           {{5}, 5},     {{4, 1}, 0},
      {{1, 2}, 3},        {{}, 0},      {{INT_MAX, 9}, INT_MAX},
  };
  for (const Case& c : cases) {
    World world;
    world.Create("TestQuest")->AddComponent<TestQuest>();
    world.Begin();
    for (int change : c.changes) QuestManager::SetQuestStatus("TestQuest", change);
    EXPECT_EQ(QuestManager::GetCurrentValue("TestQuest"), c.value) << testing::PrintToString(c.changes);
    EXPECT_NE(TestQuest::Internal(), nullptr);
  }
}

TEST(TestQuest, ChangesWithoutItsComponentAndStartsAtZeroEachRun) {
  {
    World world;
    QuestManager::SetQuestStatus("TestQuest", 3);
    EXPECT_EQ(TestQuest::questValue(), 3);
    EXPECT_EQ(TestQuest::Internal(), nullptr);
  }
  World next;
  EXPECT_EQ(TestQuest::questValue(), 0);
}

TEST(QuestManager, RoutesByTheExactName) {
  World world;
  world.prefs().SetInt("get_job_value", 1);
  QuestManager::SetQuestStatus("TestQuest", 2);
  const std::pair<const char*, int> cases[] = {{"get_job", 1},  {"TestQuest", 2}, {"Get_job", 0},
                                               {"get_jobs", 0}, {"testquest", 0}, {"TestQuest ", 0},
                                               {"", 0},         {"job", 0}};
  for (auto [name, value] : cases) EXPECT_EQ(QuestManager::GetCurrentValue(name), value) << name;
  // A change to a name the game does not know changes no quest.
  QuestManager::SetQuestStatus("Get_job", 5);
  QuestManager::SetQuestStatus("testQuest", 5);
  EXPECT_EQ(QuestManager::GetCurrentValue("get_job"), 1);
  EXPECT_EQ(QuestManager::GetCurrentValue("TestQuest"), 2);
}
