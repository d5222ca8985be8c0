/*
 * Puts one passer-by on the street who can be approached in two ways: a bottom-bar button runs
 * `Say` on the component that holds the lines and their label, and a conversation goes through the
 * dialogue window.
 */
#include "content/content.h"
#include "content/story_dialogue.h"
#include "game/story/replicks.h"

void AddStoryStreet(SceneKit& kit) {
  Scene& scene = kit.scene;

  // A passer-by on the near pavement: says a line when asked, talks when tapped.
  GameObject* passerby = WorldBox(scene, kit.world, "Passerby", {10, 0.9f, -3}, {0.7f, 1.8f, 0.5f},
                                  {0.75f, 0.45f, 0.6f, 1}, "Прохожий");
  auto* replicks = passerby->AddComponent<Replicks>();
  replicks->Story =
      ui::Label(scene, kit.canvas, "PasserbyLine", {240, 560, 800, 70}, "", 24, TextAnchor::MiddleCenter);
  replicks->Word = {
      "Опять пробки, пешком и то быстрее.",
      "Говорят, в магазине на углу ищут помощника.",
      "Без маски в магазин не пустят, не забудь!",
      "Хорошая сегодня погода, правда?",
      "Колесо призов в магазине — вещь! Я вчера выиграл.",
  };
  // The lambda copies the component pointer, since the local ends with this function while the
  // button lives on.
  ui::MakeButton(scene, kit.navBar, "Say", kit.NextNavSlot(), "Что скажешь?",
                 [replicks] { replicks->Say(); });

  AddConversation(kit, passerby, "Passerby", "Поговорить");
  // No shop tabs here, so the window keeps the null default.
  AddDialogueWindow(kit);
}
