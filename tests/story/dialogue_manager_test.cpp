/*
 * Drives a DialogueManager through a window built in code and checks what the player would see. A
 * test opens a node list, reads the labels of the pooled entries and taps one by its label; a
 * frame then follows the answer to another node or closes the window. Quest values decide which
 * answers are shown and are changed by the answers chosen. Window::Open skips the disk, while
 * Files supplies real XML for the tests of reading and rereading. DialogueStart is static and
 * finds the scene's manager itself, so the window has to be built first.
 */
#include "game/story/dialogue_manager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "game/shops/shop_transfer.h"
#include "game/story/quests.h"
#include "platform/resources.h"
#include "tests/support/world.h"

namespace {

using Dialogue = DialogueFile::Dialogue;
using Answer = DialogueFile::Answer;

Answer Go(const char* text, int toNode) {
  return {text, std::nullopt, toNode, 0, 0, 0, false};
}
Answer Exit(const char* text) {
  return {text, std::nullopt, 0, 0, 0, 0, true};
}
Answer When(const char* text, std::optional<std::string> quest, int value, int greater) {
  return {text, std::move(quest), 0, value, greater, 0, false};
}
// Value and threshold stay 0, so with a quest name the answer is shown only while that quest
// stands at 0.
Answer Sets(const char* text, std::optional<std::string> quest, int set, int toNode, bool exit = false) {
  return {text, std::move(quest), toNode, 0, 0, set, exit};
}

GameObject* Rect(Scene& scene, const char* name, GameObject* parent, Vector2 size) {
  GameObject* obj = scene.CreateObject(name, parent);
  obj->AddComponent<RectTransform>()->sizeDelta = size;
  return obj;
}

// A list entry as the window expects one: centred on a point at the top of the content, 400 wide,
// its label filling it (24-point text: one line is 30 tall with the fixed metrics of tests).
GameObject* Entry(Scene& scene, GameObject* content) {
  // The height starts at 0 because the manager sets it from the label's text. Window also hands
  // this function over as the template for growing the pool.
  GameObject* obj = Rect(scene, "Entry", content, {400, 0});
  auto* rect = obj->GetComponent<RectTransform>();
  rect->anchorMin = rect->anchorMax = {0.5f, 1};
  auto* entry = obj->AddComponent<ButtonComponent>();
  entry->rect = rect;
  entry->button = obj->AddComponent<Button>();
  GameObject* label = scene.CreateObject("Text", obj);
  auto* labelRect = label->AddComponent<RectTransform>();
  labelRect->anchorMin = {0, 0};
  labelRect->anchorMax = {1, 1};
  labelRect->sizeDelta = {0, 0};
  entry->text = label->AddComponent<Text>();
  return obj;
}

// A window built by hand: a camera object, the panel with the character's line, a list with a pool.
struct Window {
  World world;
  DialogueManager* manager = nullptr;
  GameObject* panel = nullptr;
  GameObject* cam = nullptr;
  RectTransform* content = nullptr;

  // The pool includes the entry for the character's line, so a pool of 3 has room for two answers.
  // Without growable no template is set, and a longer node is cut to what fits.
  explicit Window(int pool = 8, bool growable = false, ShopTransfer* tabs = nullptr) {
    Scene& scene = world.scene();
    GameObject* canvas = Rect(scene, "Canvas", nullptr, {0, 0});
    canvas->AddComponent<Canvas>();
    panel = Rect(scene, "Window", canvas, {800, 600});
    cam = scene.CreateObject("DialogueCamera");
    GameObject* list = Rect(scene, "List", panel, {400, 500});
    GameObject* contentObject = Rect(scene, "Content", list, {0, 0});
    content = contentObject->GetComponent<RectTransform>();
    content->anchoredPosition = {0, -120};  // scrolled down, as a player may leave it

    manager = scene.CreateObject("DialogueManager")->AddComponent<DialogueManager>();
    manager->Window = panel;
    manager->Cam = cam;
    manager->ST = tabs;
    manager->NPCtext = Rect(scene, "NPCtext", panel, {400, 100})->AddComponent<Text>();
    manager->scrollRect = list->AddComponent<ScrollRect>();
    manager->scrollRect->content = content;
    for (int i = 0; i < pool; ++i)
      manager->buttons.push_back(Entry(scene, contentObject)->GetComponent<ButtonComponent>());
    if (growable) manager->entryTemplate = Entry;
    world.Begin();
  }

  // Opens node 0 of these nodes, as if they had just been read from `file`.
  void Open(std::vector<Dialogue> node, const std::string& file = "Test") {
    // A lastName equal to the name passed on makes DialogueStart use the nodes already held;
    // otherwise it would look for that file. The fields must therefore be set before the call.
    manager->node = std::move(node);
    manager->fileName = manager->lastName = file;
    DialogueManager::DialogueStart(file);
  }
  // The labels of the entries in use, top down, and whether each can be chosen.
  std::vector<std::string> Shown() const {
    // An empty label marks an entry as unused. Enabled() filters the same way, so positions in the
    // two lists match.
    std::vector<std::string> out;
    for (ButtonComponent* e : manager->buttons)
      if (!e->text->text.empty()) out.push_back(e->text->text);
    return out;
  }
  std::vector<bool> Enabled() const {
    std::vector<bool> out;
    for (ButtonComponent* e : manager->buttons)
      if (!e->text->text.empty()) out.push_back(e->button->interactable);
    return out;
  }
  // Taps the first entry with this label and lets one frame handle it. It returns at once because
  // the frame may have given the entries new labels. A failed check here ends only this helper,
  // and the test goes on.
  void Choose(const std::string& label) {
    for (ButtonComponent* e : manager->buttons) {
      if (e->text->text != label) continue;
      ASSERT_TRUE(e->button->interactable) << label;
      world.runtime().QueueTap(e->button);
      world.Frame();
      return;
    }
    FAIL() << "no entry \"" << label << "\"";
  }
  // open() and closed() each ask for panel, camera and isActive() together, so a half-closed
  // window is neither.
  bool open() const { return panel->activeSelf() && cam->activeSelf() && DialogueManager::isActive(); }
  bool closed() const { return !panel->activeSelf() && !cam->activeSelf() && !DialogueManager::isActive(); }
};

// Conversation files in a folder of their own for the case.
struct Files {
  // Process id and test name keep parallel runs apart. Within one test a second Files gets the
  // same path, so the first must be destroyed before it is made.
  std::filesystem::path root = std::filesystem::temp_directory_path() /
                               ("budni_window_" + std::to_string(getpid()) + "_" +
                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  Files() {
    std::filesystem::create_directories(root / "Russian");
    Resources::SetRoot(root.string());
  }
  ~Files() {
    Resources::SetRoot("");
    std::filesystem::remove_all(root);
  }
  void Put(const std::string& name, const std::string& text) const {
    std::ofstream(root / "Russian" / (name + ".xml"), std::ios::binary) << text;
  }
};

}  // namespace

TEST(DialogueManager, StartsClosed) {
  Window w;
  EXPECT_TRUE(w.closed());
  EXPECT_EQ(DialogueManager::Internal(), w.manager);
}

// An entry is its text height plus half the offset, and the offset also goes above, between and
// below. With 10: the first is 30 + 5 = 35 tall, its middle at -(10 + 17.5) = -27.5; the second
// starts at 10 + 35 + 10 = 55, is 20 + 5 = 25 tall and centred at -67.5; the content is 55 + 25 +
// 10 = 90.
TEST(DialogueManager, StacksEntriesByTheirTextHeightsAndOffset) {
  struct Case {
    int offset;
    float firstHeight, firstY, secondHeight, secondY, content;
  };
  // Half the offset is a whole-number division: 7 adds 3, not 3.5.
  const Case cases[] = {{10, 35, -27.5f, 25, -67.5f, 90}, {7, 33, -23.5f, 23, -58.5f, 77}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    Window w;
    w.manager->offset = c.offset;
    w.manager->buttons[1]->text->fontSize = 16;  // one line 20 tall, the line above 30
    w.Open({{0, "Привет", {Exit("Пока")}}});
    const RectTransform* first = w.manager->buttons[0]->rect;
    const RectTransform* second = w.manager->buttons[1]->rect;
    EXPECT_FLOAT_EQ(first->sizeDelta.y, c.firstHeight);
    EXPECT_FLOAT_EQ(first->anchoredPosition.y, c.firstY);
    EXPECT_FLOAT_EQ(second->sizeDelta.y, c.secondHeight);
    EXPECT_FLOAT_EQ(second->anchoredPosition.y, c.secondY);
    EXPECT_FLOAT_EQ(w.content->sizeDelta.y, c.content);
    // Widths and the horizontal place stay; the list is back at its top.
    EXPECT_FLOAT_EQ(first->sizeDelta.x, 400);
    EXPECT_FLOAT_EQ(first->anchoredPosition.x, 0);
    EXPECT_FLOAT_EQ(w.content->anchoredPosition.y, 0);
  }
}

TEST(DialogueManager, ShowsTheLineDisabledAndTheAnswersWhoseQuestHolds) {
  Window w;
  // With both quests at 0, "с работой" fails its threshold of 1 and "тест на 2" its value of 2. A
  // quest name that is unknown or empty reads as 0, so those two answers are shown in both rounds.
  const std::vector<Dialogue> node = {
      {0,
       "Здравствуй",
       {When("всегда", std::nullopt, 5, 0), When("без работы", "get_job", 0, 0),
        When("с работой", "get_job", 0, 1), When("тест на 2", "TestQuest", 2, 0),
        When("неизвестный", "Nope", 0, 0), When("пустой", "", 0, 0)}}};
  w.Open(node);
  EXPECT_TRUE(w.open());
  EXPECT_EQ(w.manager->NPCtext->text, "Здравствуй");
  EXPECT_EQ(w.Shown(),
            (std::vector<std::string>{"Здравствуй", "всегда", "без работы", "неизвестный", "пустой"}));
  // The leading false is the character's line, which takes the first entry and cannot be chosen.
  EXPECT_EQ(w.Enabled(), (std::vector<bool>{false, true, true, true, true}));
  EXPECT_EQ(w.world.runtime().ui.selected, &w.manager->scrollRect->gameObject());

  QuestManager::SetQuestStatus("get_job", 1);
  QuestManager::SetQuestStatus("TestQuest", 2);
  w.Open(node);
  EXPECT_EQ(w.Shown(), (std::vector<std::string>{"Здравствуй", "всегда", "с работой", "тест на 2",
                                                 "неизвестный", "пустой"}));
}

TEST(DialogueManager, ChangesTheQuestOnlyAfterTheNextNodeIsBuilt) {
  Window w;
  w.Open({{0, "Возьмёшься?", {Sets("Беру", "get_job", 1, 1)}},
          {1, "Принят", {When("уже работаю", "get_job", 1, 0), Go("ещё раз", 1), Exit("пока")}}});
  w.Choose("Беру");
  // Node 1 was chosen with the job still at 0; the change came after.
  EXPECT_EQ(w.Shown(), (std::vector<std::string>{"Принят", "ещё раз", "пока"}));
  EXPECT_EQ(QuestManager::GetCurrentValue("get_job"), 1);
  // The value is stored in the preferences too, under the quest name with _value added.
  EXPECT_EQ(w.world.prefs().GetInt("get_job_value"), 1);
  // This answer leads to the node it stands in, and building that node again now finds the job at
  // 1.
  w.Choose("ещё раз");
  EXPECT_EQ(w.Shown(), (std::vector<std::string>{"Принят", "уже работаю", "ещё раз", "пока"}));
}

TEST(DialogueManager, ClosingAnswerClosesThenChangesTheQuest) {
  Window w;
  w.Open({{0,
           "Ну что?",
           {Sets("до свидания", "TestQuest", 3, 0, true), Sets("без квеста", std::nullopt, 7, 0, true)}}});
  w.Choose("до свидания");
  EXPECT_TRUE(w.closed());
  EXPECT_EQ(TestQuest::questValue(), 3);
  // A change without a quest name changes nothing.
  w.Open(w.manager->node);
  // TestQuest is now 3, so the first answer no longer matches its value of 0; this one has no
  // quest and is still shown.
  w.Choose("без квеста");
  EXPECT_TRUE(w.closed());
  EXPECT_EQ(TestQuest::questValue(), 3);
  EXPECT_EQ(QuestManager::GetCurrentValue("get_job"), 0);
}

TEST(DialogueManager, ClosingReturnsTheShopToItsFirstTab) {
  Window w;
  Scene& scene = w.world.scene();
  auto* tabs = scene.CreateObject("ShopTransfer")->AddComponent<ShopTransfer>();
  tabs->Cam1 = scene.CreateObject("Cam1");
  tabs->Cam2 = scene.CreateObject("Cam2");
  tabs->Cam3 = scene.CreateObject("Cam3");
  tabs->H = scene.CreateObject("Shop2")->AddComponent<Shop2>();
  w.manager->ST = tabs;
  w.world.Frame();  // the tabs start on the first one
  w.Open({{0, "Привет", {Exit("Пока")}}});
  tabs->Cam1->SetActive(false);  // the player was on the catalogue
  w.Choose("Пока");
  EXPECT_TRUE(tabs->Cam1->activeSelf());
  EXPECT_FALSE(tabs->Cam3->activeSelf());
}

TEST(DialogueManager, MissingNodeIsLoggedAndClosesTheWindow) {
  Window w;
  w.Open({{0, "Куда?", {Go("в никуда", 9)}}, {1, "Ещё раз", {Exit("Пока")}}});
  // No node has id 9. The failed lookup must not be used as an index, and the window closes
  // instead of staying on a node whose answer leads nowhere.
  w.Choose("в никуда");
  EXPECT_TRUE(w.world.runtime().log.Contains(
      "DialogueManager в диалоге [ Test.xml ] отсутствует или указан неверно идентификатор узла."));
  EXPECT_TRUE(w.closed());
  // The conversation can be started again.
  w.Open({{0, "Куда?", {Go("в никуда", 9)}}});
  EXPECT_TRUE(w.open());
}

TEST(DialogueManager, OpensTheFirstOfTwoNodesWithOneId) {
  Window w;
  w.Open({{0, "Старт", {Go("к тройке", 3)}}, {3, "первая", {}}, {3, "вторая", {}}});
  w.Choose("к тройке");
  EXPECT_EQ(w.Shown(), (std::vector<std::string>{"первая"}));
}

TEST(DialogueManager, GrowsThePoolForANodeWithMoreAnswersThanItHolds) {
  Window w(3, true);
  w.Open({{0, "Выбирай", {Go("один", 0), Go("два", 0), Go("три", 0), Exit("четыре")}}});
  EXPECT_EQ(w.Shown(), (std::vector<std::string>{"Выбирай", "один", "два", "три", "четыре"}));
  EXPECT_EQ(w.manager->buttons.size(), 5u);
  EXPECT_TRUE(w.world.runtime().log.Contains("it now has 5 entries"));
  // The grown entries take their place in the list like the others.
  EXPECT_FLOAT_EQ(w.manager->buttons[4]->rect->anchoredPosition.y, -(10 + 4 * (35 + 10)) - 17.5f);
  // Choosing a grown entry shows that it answers taps like the original ones.
  w.Choose("четыре");
  EXPECT_TRUE(w.closed());
}

TEST(DialogueManager, WithoutATemplateShowsWhatFitsAndLogs) {
  Window w(3, false);
  w.Open({{0, "Выбирай", {Go("один", 0), Go("два", 0), Go("три", 0)}}});
  EXPECT_EQ(w.Shown(), (std::vector<std::string>{"Выбирай", "один", "два"}));
  EXPECT_EQ(w.manager->buttons.size(), 3u);
  EXPECT_TRUE(w.world.runtime().log.Contains("the rest are left out"));
  EXPECT_TRUE(w.open());
}

TEST(DialogueManager, ReadsAFileOnceUntilAnotherIsStarted) {
  Files files;
  Window w;
  files.Put("A", R"(<dialogue><node id="0" npc="первая версия"/></dialogue>)");
  files.Put("B", R"(<dialogue><node id="0" npc="другой"/></dialogue>)");
  DialogueManager::DialogueStart("A");
  EXPECT_EQ(w.manager->NPCtext->text, "первая версия");
  files.Put("A", R"(<dialogue><node id="0" npc="вторая версия"/></dialogue>)");
  // A is still the last file read, so its nodes are used again and the changed file is not seen.
  // One file is held at a time: starting B replaces it, and the next A is read anew.
  DialogueManager::DialogueStart("A");
  EXPECT_EQ(w.manager->NPCtext->text, "первая версия");
  DialogueManager::DialogueStart("B");
  DialogueManager::DialogueStart("A");
  EXPECT_EQ(w.manager->NPCtext->text, "вторая версия");
  EXPECT_EQ(w.manager->lastName, "A");
}

TEST(DialogueManager, AFileThatFailsToReadClosesTheWindowAndIsReadAgainNextTime) {
  struct Case {
    const char* name;
    const char* text;  // null: no such file
    bool opensNodeZero;
  };
  // In the first case node 1 is kept but the start tag of node 0 is cut, so there is nothing to
  // open. In the second, node 0 is whole and the fault lies in node 1.
  const Case cases[] = {
      {"cut_before_start", R"(<dialogue><node id="1" npc="один"/><node id="0" npc="ноль)", false},
      {"cut_after_start",
       R"(<dialogue><node id="0" npc="ноль"><answer text="пока" exit="True"/></node><node id="1)", true},
      {"missing", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Files files;
    Window w;
    // An open conversation comes first, so the failed read has something to close and labels to
    // clear.
    w.Open({{0, "Прежний разговор", {Exit("Пока")}}});
    ASSERT_TRUE(w.open());
    if (c.text) files.Put(c.name, c.text);
    DialogueManager::DialogueStart(c.name);
    EXPECT_TRUE(w.world.runtime().log.Contains(std::string("DialogueManager ошибка чтения файла диалога: ") +
                                               c.name + ".xml | Error: "));
    // An empty lastName after a failure makes the next start read the file again, even when the
    // nodes before the fault were shown.
    EXPECT_EQ(w.manager->lastName, "");
    if (c.opensNodeZero) {
      // The nodes read before the fault still make a conversation.
      EXPECT_TRUE(w.open());
      EXPECT_EQ(w.Shown(), (std::vector<std::string>{"ноль", "пока"}));
    } else {
      EXPECT_TRUE(w.closed());
      EXPECT_TRUE(w.Shown().empty());
      EXPECT_TRUE(w.world.runtime().log.Contains("отсутствует или указан неверно идентификатор узла."));
    }
    // Mended, the file is read the next time.
    files.Put(c.name, R"(<dialogue><node id="0" npc="исправлено"/></dialogue>)");
    DialogueManager::DialogueStart(c.name);
    EXPECT_EQ(w.manager->NPCtext->text, "исправлено");
    EXPECT_EQ(w.manager->lastName, c.name);
  }
}

TEST(DialogueManager, StartsNothingForAnEmptyNameOrWithoutAWindow) {
  World bare;
  DialogueManager::DialogueStart("");
  DialogueManager::DialogueStart("ShopHuman");
  EXPECT_TRUE(bare.runtime().log.Contains("no dialogue window in this scene for the conversation ShopHuman"));
  // isActive() can be asked with no manager in the scene.
  EXPECT_FALSE(DialogueManager::isActive());
}

TEST(DialogueManager, AWindowLeftOpenIsNoLongerOpenOnceItsSceneIsGone) {
  Window w;
  w.Open({{0, "Привет", {Exit("Пока")}}});
  ASSERT_TRUE(DialogueManager::isActive());
  w.world.runtime().RegisterScene(7, "Elsewhere", [](Scene&) {});
  w.world.runtime().LoadScene(7);
  // From here the pointers in w belong to the scene that was left, so only the static functions
  // are asked. Neither may go on answering for the old manager.
  EXPECT_EQ(DialogueManager::Internal(), nullptr);
  EXPECT_FALSE(DialogueManager::isActive());
}
