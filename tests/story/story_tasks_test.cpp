/*
 * Exercises a task list whose flags live in the preference store under isDoneTask and isRewardTask
 * followed by the task's key. TaskList seeds the store, wires the registry to its rows and wallet,
 * and only then starts the world, since the flags are read at start. The tests mark tasks done,
 * take rewards or open the list, then compare the tasks in memory, the rows and the stored
 * integers. A done task can be taken and a rewarded one leaves the list. Marking a task done saves
 * it but leaves the rows alone until the list is opened.
 */
#include "game/story/story_tasks.h"

#include <gtest/gtest.h>

#include "tests/support/world.h"

namespace {

// Title and description both carry the key, so a test can tell from a label's text which task a
// row shows.
TaskClass Task(const std::string& key, int reward = 100, bool isDiamond = false) {
  TaskClass t;
  t.key = key;
  t.reward = reward;
  t.isDiamond = isDiamond;
  t.title = "Задание " + key;
  t.seeMore = "Описание " + key;
  return t;
}

// A registry with `rows` list rows, a live Parametrs and the given tasks; `stored` runs on the
// store before anything starts.
struct TaskList {
  World world;
  Parametrs* param = nullptr;
  StoryTasks* tasks = nullptr;
  std::vector<OneStoryTask*> rows;

  explicit TaskList(std::vector<TaskClass> list, int rowCount = 4,
                    const std::function<void(PrefStore&)>& stored = nullptr) {
    // Runs before Parametrs and StoryTasks exist, so both start from the seeded values.
    if (stored) stored(world.prefs());
    param = world.Create("Parametrs")->AddComponent<Parametrs>();
    GameObject* registry = world.Create("StoryTasks");
    tasks = registry->AddComponent<StoryTasks>();
    tasks->param = param;
    tasks->Tasks = std::move(list);
    tasks->source = registry->AddComponent<AudioSource>();
    tasks->clip = MakeClip("reward");
    tasks->puk = MakeClip("puk");
    tasks->moreText = world.Create("moreText")->AddComponent<Text>();
    for (int i = 0; i < rowCount; ++i) {
      GameObject* row = world.Create("Row" + std::to_string(i));
      auto* script = row->AddComponent<OneStoryTask>();
      script->id = i;
      script->StoryTasks = tasks;
      script->Title = world.Create("Title", row)->AddComponent<Text>();
      script->TextReward = world.Create("Reward", row)->AddComponent<Text>();
      script->Money = world.Create("Money", row);
      script->Diamond = world.Create("Diamond", row);
      script->buttonTake = world.Create("Take", row)->AddComponent<Button>();
      // TaskObject and TaskScripts are parallel: index i must mean the same row in both, and it
      // equals that row's id.
      tasks->TaskObject.push_back(row);
      tasks->TaskScripts.push_back(script);
      rows.push_back(script);
    }
    world.Begin();
  }
  PrefStore& prefs() { return world.prefs(); }
  int Shown() const {
    int n = 0;
    for (auto* row : rows) n += row->gameObject().activeSelf() ? 1 : 0;
    return n;
  }
};

std::vector<TaskClass> SixTasks() {
  return {Task("a"), Task("b"), Task("c"), Task("d"), Task("e"), Task("f")};
}

TEST(StoryTasks, ReadsAFlagAsSetOnlyWhenItHoldsExactlyOne) {
  struct Case {
    const char* name;
    std::function<void(PrefStore&)> store;
    bool done;
  };
  // Only the integer 1 counts. A 2 is not read as true, and the text "1" has the wrong type.
  const Case cases[] = {
      {"missing", [](PrefStore&) {}, false},
      {"one", [](PrefStore& s) { s.SetInt("isDoneTaskTV", 1); }, true},
      {"two", [](PrefStore& s) { s.SetInt("isDoneTaskTV", 2); }, false},
      {"zero", [](PrefStore& s) { s.SetInt("isDoneTaskTV", 0); }, false},
      {"text one", [](PrefStore& s) { s.SetString("isDoneTaskTV", "1"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TaskList list({Task("TV")}, 4, c.store);
    EXPECT_EQ(list.tasks->Tasks[0].isDone, c.done);
    EXPECT_EQ(list.rows[0]->buttonTake->interactable, c.done);
    // Start saves the flags it read: a stray value becomes a clean 0 or 1.
    EXPECT_EQ(list.prefs().GetInt("isDoneTaskTV", -1), c.done ? 1 : 0);
    // The default of -1 tells a flag saved as 0 from one that was never written.
    EXPECT_EQ(list.prefs().GetInt("isRewardTaskTV", -1), 0);
  }
}

TEST(StoryTasks, StartShowsTheHintLine) {
  TaskList list({Task("TV")});
  EXPECT_EQ(
      list.tasks->moreText->text,
      "Нажми на задание чтобы увидеть подробное описание. Если заданий нет, значит разработчик уже пилит "
      "обновление, чтобы порадовать тебя новым контентом :)");
}

TEST(StoryTasks, DoneTasksTakeTheRowsFirstThenTheOtherOpenOnesInListOrder) {
  struct Case {
    const char* name;
    std::vector<const char*> done;
    std::vector<int> rows;  // the task each row shows
  };
  const Case cases[] = {
      {"nothing done", {}, {0, 2, 3, 4}},           // a, c, d, e; f gets no row
      {"d done", {"d"}, {3, 0, 2, 4}},              // d, then a, c, e
      {"past the rows", {"e", "f"}, {4, 5, 0, 2}},  // the two the rows would not reach come up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Trace for "past the rows": e and f (4, 5) are done and take the first two rows, a and c (0,
    // 2) fill the rest, b is skipped as rewarded and d (3) gets no row.
    TaskList list(SixTasks(), 4, [&c](PrefStore& s) {
      s.SetInt("isRewardTaskb", 1);  // b has left the list
      for (const char* key : c.done) s.SetInt(std::string("isDoneTask") + key, 1);
    });
    EXPECT_EQ(list.Shown(), 4);
    // Counts the open tasks, not the rows: six less b is five, though only four fit.
    EXPECT_EQ(list.tasks->countTasks, 5);
    for (int row = 0; row < 4; ++row) {
      EXPECT_EQ(list.rows[row]->idTakedTask, c.rows[row]) << "row " << row;
      EXPECT_EQ(list.rows[row]->Title->text, list.tasks->Tasks[c.rows[row]].title);
      // Done tasks fill the rows from the top, so exactly the first done.size() buttons can be
      // pressed.
      EXPECT_EQ(list.rows[row]->buttonTake->interactable, row < static_cast<int>(c.done.size()));
    }
  }
}

TEST(StoryTasks, EveryDoneTaskCanBeTakenWhateverItsPlaceInTheList) {
  TaskList list(SixTasks(), 4, [](PrefStore& s) {
    for (const char* key : {"a", "c", "d", "e", "f"}) s.SetInt(std::string("isDoneTask") + key, 1);
  });
  const int money = list.param->money;
  // Always takes from the top row, which relies on each reward refilling the list. At first a, c,
  // d and e hold the four rows; f comes in only once one of them has been taken.
  for (int taken = 0; taken < 5; ++taken) {
    ASSERT_TRUE(list.rows[0]->buttonTake->interactable) << taken;
    list.rows[0]->GetReward();
  }
  // Five rewards at the default of 100 each.
  EXPECT_EQ(list.param->money, money + 500);
  for (const char* key : {"a", "c", "d", "e", "f"})
    EXPECT_EQ(list.prefs().GetInt(std::string("isRewardTask") + key), 1) << key;
  EXPECT_EQ(list.Shown(), 1);
  EXPECT_EQ(list.rows[0]->Title->text, "Задание b");
}

TEST(StoryTasks, ShowsOnlyAsManyRowsAsThereAreOpenTasks) {
  TaskList list({Task("a"), Task("b"), Task("c")}, 4, [](PrefStore& s) { s.SetInt("isRewardTaska", 1); });
  EXPECT_EQ(list.Shown(), 2);
  list.tasks->taskIsDone("b");
  list.tasks->taskIsDone("c");
  // Refills the rows, which taskIsDone leaves as they were, so that b and c can be taken from
  // them.
  list.tasks->OpenDaily();
  list.rows[0]->GetReward();
  list.rows[0]->GetReward();  // the row now shows c
  EXPECT_EQ(list.Shown(), 0);
  EXPECT_EQ(list.tasks->countTasks, 0);
}

TEST(StoryTasks, RowShowsTheRewardAndItsIcon) {
  TaskList list({Task("money", 300), Task("gems", 5, true)});
  EXPECT_EQ(list.rows[0]->TextReward->text, "300");
  // Just one of the two icons is active in a row, chosen by isDiamond.
  EXPECT_TRUE(list.rows[0]->Money->activeSelf());
  EXPECT_FALSE(list.rows[0]->Diamond->activeSelf());
  EXPECT_EQ(list.rows[1]->TextReward->text, "5");
  EXPECT_TRUE(list.rows[1]->Diamond->activeSelf());
  EXPECT_FALSE(list.rows[1]->Money->activeSelf());
}

TEST(StoryTasks, RewardPaysIntoTheWalletAndTheDaysEarningsOnce) {
  TaskList list({Task("money", 300), Task("gems", 5, true)}, 4, [](PrefStore& s) {
    s.SetInt("isDoneTaskmoney", 1);
    s.SetInt("isDoneTaskgems", 1);
  });
  const int money = list.param->money, diamonds = list.param->diamonds;
  // The argument is the task's index in Tasks, not a row number. The repeated call must pay
  // nothing: money rises by 300 and not 600, and the sound plays once.
  list.tasks->taskIsRewarded(0);
  list.tasks->taskIsRewarded(0);
  EXPECT_EQ(list.param->money, money + 300);
  EXPECT_EQ(list.param->daily_money, 300);
  EXPECT_EQ(list.prefs().GetInt("mon"), money + 300);
  EXPECT_EQ(list.prefs().GetInt("daily_money"), 300);
  EXPECT_EQ(list.prefs().GetInt("isRewardTaskmoney"), 1);
  EXPECT_EQ(list.world.runtime().audio.CountOf("reward"), 1);

  list.tasks->taskIsRewarded(1);
  EXPECT_EQ(list.param->diamonds, diamonds + 5);
  EXPECT_EQ(list.param->daily_diamonds, 5);
  EXPECT_EQ(list.prefs().GetInt("daily_diamonds"), 5);
  EXPECT_EQ(list.param->money, money + 300);  // a diamond reward leaves money alone
}

TEST(StoryTasks, TakenRewardMovesTheNextOpenTaskUp) {
  TaskList list({Task("a"), Task("b")}, 4, [](PrefStore& s) { s.SetInt("isDoneTaska", 1); });
  list.rows[0]->GetReward();
  // Task 0 has left the list, so row 0 now points at index 1. Its button is off because b is not
  // done.
  EXPECT_EQ(list.rows[0]->idTakedTask, 1);
  EXPECT_EQ(list.rows[0]->Title->text, "Задание b");
  EXPECT_FALSE(list.rows[0]->buttonTake->interactable);
  EXPECT_EQ(list.Shown(), 1);
}

TEST(StoryTasks, TaskIsDoneMarksTheExactKeyAndSaves) {
  // The keys differ only in case or by a suffix, so a match that ignores case or compares prefixes
  // would mark the wrong task.
  TaskList list({Task("tv"), Task("TV"), Task("TVs")});
  list.tasks->taskIsDone("TV");
  EXPECT_FALSE(list.tasks->Tasks[0].isDone);
  EXPECT_TRUE(list.tasks->Tasks[1].isDone);
  EXPECT_FALSE(list.tasks->Tasks[2].isDone);
  EXPECT_EQ(list.prefs().GetInt("isDoneTaskTV"), 1);
  EXPECT_EQ(list.prefs().GetInt("isDoneTasktv"), 0);
  // The rows are filled again only when the list is opened.
  EXPECT_FALSE(list.rows[1]->buttonTake->interactable);
  // Before this call TV sits in row 1 by list order; opening the list moves it to row 0.
  list.tasks->OpenDaily();
  EXPECT_EQ(list.rows[0]->idTakedTask, 1);  // done, so on top
  EXPECT_TRUE(list.rows[0]->buttonTake->interactable);
}

TEST(StoryTasks, UnknownKeySavesNothing) {
  TaskList list({Task("TV")});
  // Planted after start, which would have turned it into 0. If the 2 survives, the unknown key led
  // to no save.
  list.prefs().SetInt("isDoneTaskTV", 2);
  list.tasks->taskIsDone("Tv");
  EXPECT_EQ(list.prefs().All().at("isDoneTaskTV"), PrefValue(2));
}

TEST(StoryTasks, SaveKeepsFlagsOtherComponentsSetInTheStore) {
  TaskList list({Task("dostavisimo"), Task("TV"), Task("weel"), Task("job")});
  // The television and the wheel write their flags directly while the list is live.
  list.prefs().SetInt("isDoneTaskTV", 1);
  // In memory these tasks are still not done, so a save that wrote only the registry's own copy
  // would put 0 over both flags.
  list.prefs().SetInt("isDoneTaskweel", 1);
  list.tasks->taskIsDone("dostavisimo");
  EXPECT_EQ(list.prefs().GetInt("isDoneTaskTV"), 1);
  EXPECT_EQ(list.prefs().GetInt("isDoneTaskweel"), 1);

  list.prefs().SetInt("isDoneTaskjob", 1);
  // Taking a reward saves as well, so this path must keep a flag set from outside just as
  // taskIsDone does.
  list.tasks->taskIsRewarded(0);
  EXPECT_EQ(list.prefs().GetInt("isDoneTaskjob"), 1);
  EXPECT_EQ(list.prefs().GetInt("isDoneTaskTV"), 1);
  // The list now knows them: their take buttons are enabled.
  for (OneStoryTask* row : list.rows) {
    // Three open tasks are left for four rows; the hidden row shows no task, so its button says
    // nothing.
    if (!row->gameObject().activeSelf()) continue;
    EXPECT_TRUE(row->buttonTake->interactable) << row->idTakedTask;
  }
}

TEST(StoryTasks, NullTasksClearsEveryFlag) {
  TaskList list({Task("a"), Task("b")}, 4, [](PrefStore& s) {
    s.SetInt("isDoneTaska", 1);
    s.SetInt("isRewardTaska", 1);
    s.SetInt("isDoneTaskb", 1);
  });
  list.tasks->nullTasks();
  for (const char* key : {"isDoneTaska", "isRewardTaska", "isDoneTaskb", "isRewardTaskb"})
    EXPECT_EQ(list.prefs().GetInt(key, -1), 0) << key;
  // Task a had left the list as rewarded. Clearing that flag brings it back, so both tasks have a
  // row again.
  EXPECT_EQ(list.Shown(), 2);
  EXPECT_FALSE(list.rows[0]->buttonTake->interactable);
}

TEST(StoryTasks, ChReadsFlagsWrittenSinceStart) {
  TaskList list({Task("a")});
  list.prefs().SetInt("isDoneTaska", 1);
  // Reads the store again and refills the rows in one call, with no need for OpenDaily.
  list.tasks->CH();
  EXPECT_TRUE(list.rows[0]->buttonTake->interactable);
}

TEST(StoryTasks, MoreInfoShowsTheDescriptionOfTheRowsTask) {
  TaskList list({Task("a"), Task("b")}, 4, [](PrefStore& s) { s.SetInt("isRewardTaska", 1); });
  // Row 0 shows task 1 here, since a is already rewarded. The lookup must go through the task the
  // row holds and not through the row's own id.
  list.rows[0]->MoreInfo();
  EXPECT_EQ(list.tasks->moreText->text, "Описание b");
  EXPECT_TRUE(list.world.runtime().audio.Played("puk"));
}

TEST(StoryTasks, IndicesOutOfRangeDoNothingAndLog) {
  // One task and two rows: 0 is the only valid index, and row 1 stays without a task.
  TaskList list({Task("a")}, 2, [](PrefStore& s) { s.SetInt("isDoneTaska", 1); });
  const int money = list.param->money;
  const std::string hint = list.tasks->moreText->text;
  list.tasks->taskIsRewarded(-1);
  // Equal to the number of tasks, so the first index past the end.
  list.tasks->taskIsRewarded(1);
  list.tasks->showMoreInfo(7);
  list.rows[1]->GetReward();  // a row that was never filled
  list.rows[1]->MoreInfo();
  EXPECT_EQ(list.param->money, money);
  EXPECT_EQ(list.tasks->moreText->text, hint);
  EXPECT_TRUE(list.world.runtime().log.Contains("no task 1"));
  EXPECT_TRUE(list.world.runtime().log.Contains("no task -1"));
  EXPECT_TRUE(list.world.runtime().log.Contains("no task 7"));
  // Neither the reward sound nor the description sound may play for a refused index.
  EXPECT_TRUE(list.world.runtime().audio.played.empty());
}

TEST(StoryTasks, RowWithoutRegistryLogsInsteadOfCrashing) {
  World world;
  // Its StoryTasks pointer is left unset, so both calls have to notice that before using it.
  auto* row = world.Create("Row")->AddComponent<OneStoryTask>();
  world.Begin();
  row->GetReward();
  row->MoreInfo();
  EXPECT_TRUE(world.runtime().log.Contains("has no task list"));
}

TEST(StoryTasks, CloseDailyHidesThePanel) {
  TaskList list({Task("a")});
  // The fixture sets no panel, so this test supplies its own.
  list.tasks->daily = list.world.Create("daily");
  list.tasks->CloseDaily();
  EXPECT_FALSE(list.tasks->daily->activeSelf());
}

}  // namespace
