#include "content/story_dialogue.h"

using namespace ui;

namespace {
// Entries built with the window: the character's line and seven answers; a longer node builds more.
constexpr int kFirstEntries = 8;
constexpr float kListWidth = 760;
constexpr float kEntryWidth = 720;

// One entry of the answer list: centred on a point at the top of the content, as tall as the
// window sets it; its label fills it.
GameObject* AnswerEntry(Scene& scene, GameObject* content) {
  GameObject* obj = scene.CreateObject("Answer", content);
  auto* rect = obj->AddComponent<RectTransform>();
  rect->anchorMin = rect->anchorMax = {0.5f, 1};
  rect->pivot = {0.5f, 0.5f};
  rect->sizeDelta = {kEntryWidth, 0};
  obj->AddComponent<Image>()->color = palette::kButton;
  auto* entry = obj->AddComponent<ButtonComponent>();
  entry->rect = rect;
  entry->button = obj->AddComponent<Button>();
  GameObject* labelObject = scene.CreateObject("Text", obj);
  auto* labelRect = labelObject->AddComponent<RectTransform>();
  labelRect->anchorMin = {0, 0};
  labelRect->anchorMax = {1, 1};
  labelRect->sizeDelta = {-24, 0};
  entry->text = labelObject->AddComponent<Text>();
  entry->text->fontSize = 22;
  entry->text->color = palette::kTextLight;
  return obj;
}
}  // namespace

DialogueManager* AddDialogueWindow(SceneKit& kit, ShopTransfer* tabs) {
  Scene& scene = kit.scene;
  auto* manager = scene.CreateObject("DialogueManager")->AddComponent<DialogueManager>();
  manager->ST = tabs;

  GameObject* cam = scene.CreateObject("DialogueCamera", kit.world);
  cam->transform.localPosition = kit.camera->transform.localPosition;
  cam->AddComponent<Camera>();
  manager->Cam = cam;

  // The window shields the scene behind it: while it is open, answers are the only way on.
  GameObject* window = Overlay(scene, kit.overlay, "DialogueWindow");
  manager->Window = window;
  GameObject* panel = Panel(scene, window, "Panel", {240, 60, 800, 600});
  manager->NPCtext =
      Label(scene, panel, "NPCtext", {20, 16, kListWidth - 150, 130}, "", 24, TextAnchor::UpperLeft);
  // The way out of any conversation, whatever its answers offer.
  MarkBack(MakeButton(
      scene, panel, "CloseWindow", {640, 16, 140, 52}, "Закрыть", [manager] { manager->CloseWindow(); },
      palette::kButtonAlt));

  GameObject* list = Box(scene, panel, "Answers", {20, 160, kListWidth, 420});
  manager->scrollRect = list->AddComponent<ScrollRect>();
  GameObject* content = scene.CreateObject("Content", list);
  auto* contentRect = content->AddComponent<RectTransform>();
  contentRect->anchorMin = {0, 1};
  contentRect->anchorMax = {1, 1};
  contentRect->pivot = {0.5f, 1};
  contentRect->sizeDelta = {0, 0};
  manager->scrollRect->content = contentRect;

  manager->entryTemplate = AnswerEntry;
  for (int i = 0; i < kFirstEntries; ++i) {
    GameObject* entry = AnswerEntry(scene, content);
    entry->name = "Answer(" + std::to_string(i) + ")";
    manager->buttons.push_back(entry->GetComponent<ButtonComponent>());
  }

  scene.CreateObject("TestScene")->AddComponent<TestScene>();
  return manager;
}

DialogueTrigger* AddConversation(SceneKit& kit, GameObject* character, const std::string& fileName,
                                 const std::string& label) {
  auto* trigger = character->AddComponent<DialogueTrigger>();
  trigger->fileName = fileName;
  Button* talk = MakeButton(kit.scene, kit.navBar, "getDialog", kit.NextNavSlot(), label, nullptr);
  auto* getDialog = talk->gameObject().AddComponent<GetDialog>();
  getDialog->tr = trigger;
  talk->onClick.AddPersistentListener([getDialog] { getDialog->getDialog(); });
  return trigger;
}
