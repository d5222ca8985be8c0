// Conversations and the job quest as the player meets them in the real shop and street.
#include <gtest/gtest.h>

#include "game/story/dialogue_manager.h"
#include "game/story/quests.h"
#include "game/story/story_tasks.h"
#include "tests/support/world.h"

namespace {

// Treats a missing object like a hidden one, and an active object under an inactive parent as
// hidden too. A negative check therefore also holds when the path matches nothing.
bool Shown(World& world, const std::string& path) {
  GameObject* obj = world.scene().Find(path);
  return obj && obj->activeInHierarchy();
}

// A tap on a world object, as the window reports one: the pointer goes down over it.
void TapObject(World& world, const std::string& path) {
  GameObject* obj = world.scene().Find(path);
  // ASSERT leaves only this helper; the calling test carries on after the failure is recorded.
  ASSERT_NE(obj, nullptr) << path;
  Camera* camera = Camera::Main(world.scene());
  ASSERT_NE(camera, nullptr);
  // The pointer is placed before the frame runs, so whatever reads the mouse during that frame
  // finds it over the object.
  world.runtime().input.mousePosition = camera->WorldToScreenPoint(obj->transform.position());
  world.runtime().input.mouseDown[0] = true;
  world.runtime().QueueObjectTap(obj);
  world.Frame();
}

// The labels of the dialogue window's list, top down.
std::vector<std::string> Listed(World& world) {
  std::vector<std::string> out;
  // Entries with an empty label are unused slots and are skipped. The speaker's own line takes an
  // entry as well, which is why the expected lists begin with it and not with the first answer.
  for (ButtonComponent* entry : world.scene().FindObjectOfType<DialogueManager>()->buttons)
    if (!entry->text->text.empty()) out.push_back(entry->text->text);
  return out;
}

// Presses the entry whose label matches exactly, then runs a frame so that the conversation has
// moved on before the caller looks. It returns after the first match, because the press may
// relabel the same buttons; falling out of the loop means that no such answer was offered.
void Answer(World& world, const std::string& label) {
  for (ButtonComponent* entry : world.scene().FindObjectOfType<DialogueManager>()->buttons) {
    if (entry->text->text != label) continue;
    ASSERT_TRUE(entry->button->interactable) << label;
    world.runtime().QueueTap(entry->button);
    world.Frame();
    return;
  }
  FAIL() << "no answer \"" << label << "\"";
}

void EnterShop(World& world) {
  // Stored before the load, so the shop meets an existing save and does not set up a new player.
  world.prefs().SetInt("_isNull_", 1);
  world.LoadGameScene("Shop");
}

const char* const kGreeting = "Здравствуйте! Добро пожаловать в наш магазин. Чем могу помочь?";

}  // namespace

TEST(ShopAssistant, OffersTheJobThatOpensTheDoorToTheShopJob) {
  World world;
  EnterShop(world);
  // The door and its button start hidden, which makes their later appearance the effect of the
  // conversation.
  EXPECT_FALSE(Shown(world, "World/JobDoor"));
  EXPECT_FALSE(Shown(world, "Canvas/NavBar/GoJob"));
  EXPECT_FALSE(Shown(world, "Overlay/DialogueWindow"));

  world.Tap("Canvas/Tabs/OnFour");  // the bare shop, the assistant in view
  TapObject(world, "World/ShopHuman");
  ASSERT_TRUE(Shown(world, "Overlay/DialogueWindow"));
  EXPECT_EQ(world.scene().Find("Overlay/DialogueWindow/Panel/NPCtext")->GetComponent<Text>()->text,
            kGreeting);
  EXPECT_EQ(Listed(world), (std::vector<std::string>{kGreeting, "Я ищу работу. У вас есть вакансии?",
                                                     "Что у вас продаётся?", "Ничего, просто смотрю."}));
  // One of four sounds may be played, so the test accepts whichever it was.
  EXPECT_TRUE(world.runtime().audio.Played("hmm_0") || world.runtime().audio.Played("hmm_1") ||
              world.runtime().audio.Played("hmm_2") || world.runtime().audio.Played("hmm_3"));

  Answer(world, "Я ищу работу. У вас есть вакансии?");
  Answer(world, "Да, беру!");
  // Accepting writes both values at once, while the window is still open. The door and the button
  // follow in the same scene, without a reload.
  EXPECT_EQ(world.prefs().GetInt("get_job_value"), 1);
  EXPECT_EQ(world.prefs().GetInt("isDoneTaskjob"), 1);
  EXPECT_TRUE(Shown(world, "World/JobDoor"));
  EXPECT_TRUE(Shown(world, "Canvas/NavBar/GoJob"));

  Answer(world, "Спасибо, до встречи!");
  EXPECT_FALSE(Shown(world, "Overlay/DialogueWindow"));
  EXPECT_FALSE(DialogueManager::isActive());
  EXPECT_TRUE(Shown(world, "Canvas/Cam1"));  // back on the first tab

  // The shop's task list sees the job done once it is opened.
  world.Tap("Canvas/NavBar/OpenDaily");
  // The flag gathers over the whole list, so the job's position among the tasks does not matter.
  bool done = false;
  for (const TaskClass& task : world.scene().FindObjectOfType<StoryTasks>()->Tasks)
    done |= task.key == "job" && task.isDone;
  EXPECT_TRUE(done);
  world.Tap("Overlay/daily/CloseDaily");

  world.Tap("Canvas/NavBar/GoJob");
  // Leaves time for the change of scene that the tap sets off.
  world.Advance(2);
  EXPECT_EQ(world.runtime().ActiveSceneName(), "ShopJob");
}

TEST(ShopAssistant, GreetsAColleagueAndTheDoorStaysOpenOnReturn) {
  World world;
  // This one value is all that remains of an earlier acceptance. At 1 it opens the door as the
  // scene loads and replaces the question about vacancies with the line about the shift.
  world.prefs().SetInt("get_job_value", 1);
  EnterShop(world);
  EXPECT_TRUE(Shown(world, "World/JobDoor"));
  EXPECT_TRUE(Shown(world, "Canvas/NavBar/GoJob"));
  // The bar's button starts the same conversation as a tap on the assistant.
  world.Tap("Canvas/NavBar/getDialog");
  EXPECT_EQ(Listed(world), (std::vector<std::string>{kGreeting, "Я пришёл на смену.", "Что у вас продаётся?",
                                                     "Ничего, просто смотрю."}));
  Answer(world, "Я пришёл на смену.");
  Answer(world, "Уже иду.");
  EXPECT_FALSE(DialogueManager::isActive());
}

TEST(ShopAssistant, TheWindowsCloseControlEndsTheConversationMidWay) {
  World world;
  EnterShop(world);
  world.Tap("Canvas/Tabs/OnFour");
  world.Tap("Canvas/NavBar/getDialog");
  // The question has been asked but the offer not accepted, so closing here must leave
  // get_job_value at 0.
  Answer(world, "Я ищу работу. У вас есть вакансии?");
  world.Tap("Overlay/DialogueWindow/Panel/CloseWindow");
  EXPECT_FALSE(Shown(world, "Overlay/DialogueWindow"));
  EXPECT_FALSE(DialogueManager::isActive());
  EXPECT_TRUE(Shown(world, "Canvas/Cam1"));  // back on the first tab
  EXPECT_EQ(world.prefs().GetInt("get_job_value"), 0);
  world.Tap("Canvas/NavBar/getDialog");  // and the assistant talks again from the start
  EXPECT_EQ(Listed(world).front(), kGreeting);
}

TEST(Passerby, SaysALineAndTalksAboutTheJob) {
  struct Case {
    int job;
    const char* answer;
  };
  // The stored job value picks the middle answer: 0 gives the job seeker's line, 1 the shop
  // worker's.
  const Case cases[] = {{0, "Ищу работу."}, {1, "Работаю в магазине."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.job);
    // A new world for each case keeps the first case's scene and preferences out of the second.
    World world;
    world.prefs().SetInt("_isNull_", 1);
    world.prefs().SetInt("get_job_value", c.job);
    world.LoadGameScene("Street");
    world.Tap("Canvas/NavBar/Say");
    const std::string line = world.scene().Find("Canvas/PasserbyLine")->GetComponent<Text>()->text;
    EXPECT_FALSE(line.empty());

    TapObject(world, "World/Passerby");
    ASSERT_TRUE(DialogueManager::isActive());
    Answer(world, "Посмотри на часы на улице — они всегда точные.");
    // The street has no job quest of its own: the stored value decides.
    EXPECT_EQ(Listed(world), (std::vector<std::string>{"И правда, спасибо! А ты чем занимаешься?", c.answer,
                                                       "Да так, гуляю."}));
    Answer(world, "Да так, гуляю.");
    Answer(world, "Пока!");
    EXPECT_FALSE(Shown(world, "Overlay/DialogueWindow"));
    // The conversation reads the job value but must not change it, whichever case ran.
    EXPECT_EQ(world.prefs().GetInt("get_job_value"), c.job);
  }
}
