// The phone's tasks and settings apps open the home's task list, settings and maker panels.
#include "content/content.h"
#include "game/scenes/interface_switches.h"
#include "game/story/story_tasks.h"

using namespace ui;

void AddPhoneApps(SceneKit& kit) {
  Scene& scene = kit.scene;
  GameObject* tasksApp = scene.Find("Canvas/Phone/Screen/Apps/TasksApp");
  GameObject* settingsApp = scene.Find("Canvas/Phone/Screen/Apps/SettingsApp");
  auto* tasks = scene.FindObjectOfType<StoryTasks>(true);
  auto* settings = scene.FindObjectOfType<HidePanel>(true);
  GameObject* maker = scene.Find("Overlay/MakerPanel");
  GUARD(tasksApp && settingsApp && tasks && settings && maker, "the phone's apps or the panels they open are missing");
  // The phone, once out, lies over everything else on the room's canvas.
  scene.Find("Canvas/Phone")->transform.SetAsLastSibling();

  Label(scene, tasksApp, "Hint", {20, 70, 500, 80}, "Что нужно сделать и какие награды ждут.", 22);
  MakeButton(scene, tasksApp, "OpenTaskList", {20, 160, 360, 60}, "Открыть список заданий", [tasks] {
    Show(tasks->daily, true);
    tasks->CH();
  });
  MakeButton(scene, settingsApp, "Add_Panel", {20, 80, 360, 60}, "Качество графики",
             [settings] { settings->Add_Panel(); });
  MakeButton(scene, settingsApp, "OpenMakerPanel", {20, 160, 360, 60}, "Тема и автор игры",
             [maker] { maker->SetActive(true); });
}
