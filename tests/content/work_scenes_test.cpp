// The work and the task list as the player meets them in the real scenes.
#include <gtest/gtest.h>

#include "game/story/story_tasks.h"
#include "game/work/puzzle.h"
#include "tests/support/world.h"

namespace {

// A new player who has already seen the tutorial (it hides the bottom bar while it runs).
void FreshPlayer(World& world) {
  // Has to run before the first scene load, since the scenes read these values as they start. With
  // _isNull_ at 0 the player is set up from scratch, just as if the key were missing.
  world.prefs().SetString("scene_number", "Simulation");
  world.prefs().SetInt("_isNull_", 0);
  world.prefs().SetInt("isLearning", 1);
}

bool Shown(World& world, const std::string& path) {
  GameObject* obj = world.scene().Find(path);
  return obj && obj->activeInHierarchy();
}

TEST(HomeTasks, ListOpensFromTheBottomBarWithTheFirstOpenTasks) {
  World world;
  FreshPlayer(world);
  world.LoadGameScene("Simulation");
  EXPECT_FALSE(Shown(world, "Overlay/daily"));
  world.Tap("Canvas/NavBar/OpenDaily");
  ASSERT_TRUE(Shown(world, "Overlay/daily"));
  auto* tasks = world.scene().FindObjectOfType<StoryTasks>();
  ASSERT_NE(tasks, nullptr);
  EXPECT_EQ(tasks->Tasks.size(), 9u);
  // The list holds nine tasks but only four rows are checked. Row and task index agree here
  // because no task is done yet; a finished one would move to the top and shift the others down.
  for (int row = 0; row < 4; ++row) {
    const std::string path = "Overlay/daily/Task(" + std::to_string(row) + ")";
    EXPECT_TRUE(Shown(world, path));
    EXPECT_EQ(world.scene().Find(path + "/Title")->GetComponent<Text>()->text, tasks->Tasks[row].title);
  }
  world.Tap("Overlay/daily/Task(1)/MoreInfo(1)");
  EXPECT_EQ(world.scene().Find("Overlay/daily/moreText")->GetComponent<Text>()->text,
            tasks->Tasks[1].seeMore);
  world.Tap("Overlay/daily/CloseDaily");
  EXPECT_FALSE(Shown(world, "Overlay/daily"));
}

TEST(HomeTasks, BoughtLaptopStandsAtHomeAndItsTaskPays) {
  World world;
  FreshPlayer(world);
  world.LoadGameScene("Simulation");
  EXPECT_FALSE(Shown(world, "World/Room/Laptop"));
  EXPECT_NE(world.prefs().GetInt("isDoneTasknotebook"), 1);

  // Writing the key stands for the purchase. The home acts on it when the scene loads, so the
  // second load is what places the laptop and marks its task as done.
  world.prefs().SetInt("Laptop", 1);
  world.LoadGameScene("Simulation");
  EXPECT_TRUE(Shown(world, "World/Room/Laptop"));
  EXPECT_EQ(world.prefs().GetInt("isDoneTasknotebook"), 1);
  world.Tap("Canvas/NavBar/OpenDaily");
  // The done task takes the first row.
  EXPECT_EQ(world.scene().Find("Overlay/daily/Task(0)/Title")->GetComponent<Text>()->text, "Купить ноутбук");
  GameObject* take = world.scene().Find("Overlay/daily/Task(0)/GetReward(0)");
  ASSERT_TRUE(take->GetComponent<Button>()->interactable);
  // Read just before the tap, so the difference is the task's 500 coins alone, whatever was paid
  // earlier.
  const int money = world.prefs().GetInt("mon");
  world.Tap("Overlay/daily/Task(0)/GetReward(0)");
  EXPECT_EQ(world.prefs().GetInt("mon"), money + 500);
  // Being done and being paid are stored under separate keys; this one records the payment.
  EXPECT_EQ(world.prefs().GetInt("isRewardTasknotebook"), 1);
}

TEST(ShopTasks, ShopHoldsTheTaskList) {
  World world;
  FreshPlayer(world);
  world.LoadGameScene("Shop");
  auto* tasks = world.scene().FindObjectOfType<StoryTasks>();
  ASSERT_NE(tasks, nullptr);
  // The method takes the bare task key, and the stored name puts isDoneTask before it: dostavisimo
  // becomes isDoneTaskdostavisimo.
  tasks->taskIsDone("dostavisimo");
  EXPECT_EQ(world.prefs().GetInt("isDoneTaskdostavisimo"), 1);
}

TEST(CityJob, OfficeDayIsKeptByTheCitysStatistics) {
  World world;
  FreshPlayer(world);
  world.LoadGameScene("City");
  const int money = world.prefs().GetInt("mon");
  world.Tap("Canvas/NavBar/Onejob");
  // The pay arrives with the tap itself and may be anything from 150 to 300, so the balance is
  // remembered for the checks after the wait.
  const int paid = world.prefs().GetInt("mon");
  EXPECT_GE(paid - money, 150);
  EXPECT_LE(paid - money, 300);
  EXPECT_NE(world.scene().Find("Canvas/OfficeStory/storyDisplay")->GetComponent<Text>()->text, "");
  // Health decays every 20 seconds, and that step saves the coins along with the rest. Thirty
  // seconds therefore include at least one save, which would put the old balance back if Parametrs
  // still held it.
  world.Advance(30);
  EXPECT_EQ(world.prefs().GetInt("mon"), paid);
  EXPECT_EQ(world.scene().Find("Canvas/StatusBar/Money")->GetComponent<Text>()->text,
            world.scene().FindObjectOfType<Parametrs>()->moneyDisplay->text);
  EXPECT_EQ(world.scene().FindObjectOfType<Parametrs>()->money, paid);
}

TEST(ShopShift, BoardSurvivesLeavingTheShift) {
  World world;
  FreshPlayer(world);
  world.LoadGameScene("ShopJob");
  EXPECT_TRUE(Shown(world, "Overlay/panelStart"));
  world.Tap("Overlay/panelStart/SetGame");
  EXPECT_TRUE(Shown(world, "World/PuzzleCamera"));
  EXPECT_TRUE(Shown(world, "Canvas/panelPause"));
  // The board is compared as text. The same text has to be in the store as soon as the game
  // starts, not only when the player leaves.
  const std::string board = GameControl::BoardText();
  EXPECT_EQ(world.prefs().GetString("Puzzle"), board);

  // Passing through another scene ends the shift, so the second ShopJob load must continue the
  // stored board and not deal a new one.
  world.LoadGameScene("Shop");
  world.LoadGameScene("ShopJob");
  EXPECT_EQ(GameControl::BoardText(), board);
  EXPECT_EQ(world.scene().Find("Canvas/panelPause/Moves")->GetComponent<Text>()->text, "Ходов:\n0");
  // Restoring the board must not log a complaint containing these words.
  EXPECT_FALSE(world.runtime().log.Contains("not 16"));
}

TEST(ShopShift, LeavingTheGameIsAskedFirstAndTheBoardIsKeptEitherWay) {
  World world;
  FreshPlayer(world);
  world.LoadGameScene("ShopJob");
  world.Tap("Overlay/panelStart/SetGame");
  const std::string board = GameControl::BoardText();
  world.Tap("Canvas/panelPause/AskExitGame");
  ASSERT_TRUE(Shown(world, "Overlay/panelExit"));
  EXPECT_EQ(world.scene().Find("Overlay/panelExit/Question/Text")->GetComponent<Text>()->text,
            "Выйти из игры?");
  // The first tap only opens the question; the quit is requested by the confirming button alone.
  EXPECT_FALSE(world.runtime().quitRequested());
  world.Tap("Overlay/panelExit/Question/StayInGame");
  EXPECT_FALSE(Shown(world, "Overlay/panelExit"));
  EXPECT_FALSE(world.runtime().quitRequested());
  // Both copies are checked, the running board and the stored one, because staying must disturb
  // neither.
  EXPECT_EQ(GameControl::BoardText(), board);
  EXPECT_EQ(world.prefs().GetString("Puzzle"), board);

  world.Tap("Canvas/panelPause/AskExitGame");
  world.Tap("Overlay/panelExit/Question/ExitGame");
  EXPECT_TRUE(world.runtime().quitRequested());
  // Confirming the exit must leave the stored board as it was when the game started.
  EXPECT_EQ(world.prefs().GetString("Puzzle"), board);
}

}  // namespace
