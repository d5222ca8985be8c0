/*
 * Runs frames of a small scene to check when a press opens a conversation. Tests build a fresh
 * Corner, plant a single line of dialogue with Preload, then call Tap, which projects an object to
 * the screen, sets the pointer there and runs one frame. Talking reduces the outcome to one
 * string, so a closed window and an open conversation are compared the same way. Preload has to
 * run before the tap, because the planted node supplies the line that buttons[0] then shows. The
 * last test skips the pointer and starts the conversation through GetDialog.
 */
#include "game/story/dialogue_triggers.h"

#include <gtest/gtest.h>

#include "content/ui_kit.h"
#include "game/story/dialogue_manager.h"
#include "tests/support/world.h"

namespace {

// A street corner: the main camera looks down +z at two characters, a shelf and empty space; a small
// window holds the conversations "Shop" and "Other" as if already read.
struct Corner {
  // Owns the scene; the pointers below are borrowed from it and are not deleted here.
  World world;
  Camera* camera = nullptr;
  DialogueManager* manager = nullptr;
  GameObject* assistant = nullptr;
  GameObject* other = nullptr;
  GameObject* shelf = nullptr;
  GameObject* mute = nullptr;

  Corner() {
    GameObject* cam = world.Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform.localPosition = {0, 0, -10};
    camera = cam->AddComponent<Camera>();
    // The four targets sit two units off the camera's axis in four directions, so each projects to
    // its own screen point.
    assistant = Character("Assistant", {2, 0, 0}, "Shop");
    other = Character("Other", {-2, 0, 0}, "Other");
    mute = Character("Mute", {0, 2, 0}, "");
    shelf = world.Create("Shelf");
    shelf->transform.localPosition = {0, -2, 0};
    // A collider without a DialogueTrigger, so a press here tests a missing trigger rather than
    // empty space.
    shelf->AddComponent<Collider>();

    manager = world.Create("DialogueManager")->AddComponent<DialogueManager>();
    manager->Window = world.Create("Window");
    GameObject* list = world.Create("List");
    manager->scrollRect = list->AddComponent<ScrollRect>();
    manager->scrollRect->content = world.Create("Content", list)->AddComponent<RectTransform>();
    for (int i = 0; i < 3; ++i) {
      GameObject* entry = world.Create("Entry", list);
      auto* e = entry->AddComponent<ButtonComponent>();
      e->rect = entry->AddComponent<RectTransform>();
      e->button = entry->AddComponent<Button>();
      e->text = entry->AddComponent<Text>();
      manager->buttons.push_back(e);
    }
    world.Create("TestScene")->AddComponent<TestScene>();
    // Comes last, so nothing starts before the manager has its window, scroll area and buttons.
    world.Begin();
  }
  GameObject* Character(const char* name, Vector3 at, const char* file) {
    GameObject* obj = world.Create(name);
    obj->transform.localPosition = at;
    obj->AddComponent<Collider>();
    obj->AddComponent<DialogueTrigger>()->fileName = file;
    return obj;
  }
  // The conversation that is open, "" when none.
  std::string Talking() { return DialogueManager::isActive() ? manager->fileName : ""; }
  // Holds one conversation at a time: a second call replaces the first. lastName takes the file
  // name the trigger carries, so the node passes for that file's content.
  void Preload(const std::string& file, const std::string& line) {
    manager->node = {{0, line, {{"пока", std::nullopt, 0, 0, 0, 0, true}}}};
    manager->lastName = file;
  }
  // A frame in which the pointer rests at this screen point, pressed in it or not.
  void Point(Vector2 screen, bool down) {
    // Position and button are both written on each call, so an earlier press cannot leak into a
    // call with down false.
    world.runtime().input.mousePosition = screen;
    world.runtime().input.mouseDown[0] = down;
    world.Frame();
  }
  void Tap(GameObject* obj, bool down = true) {
    Point(camera->WorldToScreenPoint(obj->transform.position()), down);
  }
};

}  // namespace

TEST(TestScene, ATapOnACharacterWithAConversationStartsIt) {
  struct Case {
    const char* target;
    bool down;
    const char* talking;
  };
  const Case cases[] = {
      {"Assistant", true, "Shop"},
      {"Assistant", false, ""},  // the pointer only rests on it
      {"Shelf", true, ""},       // no trigger
      {"Mute", true, ""},        // a trigger without a file
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    Corner corner;
    // Loaded even where no conversation is expected, so an empty result comes from the target or
    // the pointer and not from missing content.
    corner.Preload("Shop", "Чем помочь?");
    corner.Tap(corner.world.scene().Find(c.target), c.down);
    EXPECT_EQ(corner.Talking(), c.talking);
  }
  Corner corner;
  corner.Point({5, 5}, true);  // nothing under the pointer
  EXPECT_EQ(corner.Talking(), "");
}

TEST(TestScene, APanelInFrontOfTheCharacterTakesThePress) {
  Corner corner;
  corner.Preload("Shop", "Чем помочь?");
  GameObject* canvas = ui::CanvasRoot(corner.world.scene(), "Canvas");
  GameObject* card = ui::Panel(corner.world.scene(), canvas, "LaptopCard", {0, 0, 1280, 720});
  corner.world.Frame();
  corner.Tap(corner.assistant);
  EXPECT_EQ(corner.Talking(), "");
  // The same tap with only the card hidden now succeeds, which pins the earlier refusal on the
  // card.
  card->SetActive(false);
  corner.Tap(corner.assistant);
  EXPECT_EQ(corner.Talking(), "Shop");
}

TEST(TestScene, WhileTheWindowIsOpenATapDoesNotStartAnotherConversation) {
  Corner corner;
  corner.Preload("Shop", "Чем помочь?");
  corner.Tap(corner.assistant);
  ASSERT_EQ(corner.Talking(), "Shop");
  corner.Tap(corner.other);
  EXPECT_EQ(corner.Talking(), "Shop");
  // The name alone could stay "Shop" while the text changed, so the shown line is checked too.
  EXPECT_EQ(corner.manager->buttons[0]->text->text, "Чем помочь?");
}

TEST(GetDialog, StartsTheConversationOfItsTrigger) {
  Corner corner;
  corner.Preload("Other", "Привет!");
  auto* getDialog = corner.world.Create("getDialog")->AddComponent<GetDialog>();
  getDialog->getDialog();  // no trigger yet
  getDialog->tr = corner.mute->GetComponent<DialogueTrigger>();
  // Neither a null trigger nor one with an empty file name may open the window; the one check
  // below covers both calls.
  getDialog->getDialog();
  EXPECT_EQ(corner.Talking(), "");
  getDialog->tr = corner.other->GetComponent<DialogueTrigger>();
  getDialog->getDialog();
  EXPECT_EQ(corner.Talking(), "Other");
  EXPECT_EQ(corner.manager->buttons[0]->text->text, "Привет!");
}
