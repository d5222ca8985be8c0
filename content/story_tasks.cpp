/*
 * Builds the story task list in two parts: a catalogue of tasks, and a panel whose rows show them.
 * The registry object holds the catalogue, the sounds and the lists of rows, while each row's
 * script holds its index and a pointer back to the registry. Row buttons call their own script;
 * the open button and the close button go through the registry.
 */
#include "content/story_tasks.h"

#include "content/content.h"

using namespace ui;

namespace {
constexpr int kRows = 5;  // the mask's task first, and the four after it
// Rows are 78 apart, the 70 of height plus a gap of 8: row 0 starts at 66, row 4 at 378 and ends
// at 448, and the description line follows at 456. Another row would push that line past the
// panel's height of 560.
constexpr float kRowHeight = 70;
}  // namespace

std::vector<TaskClass> StoryTaskCatalogue() {
  // The arguments go in the order key, title, reward, diamond flag, description. With the flag
  // false the reward is in coins, so "TV" pays 100 coins and "weel" 2 diamonds.
  auto task = [](const char* key, const char* title, int reward, bool isDiamond, const char* seeMore) {
    TaskClass t;
    t.key = key;
    t.title = title;
    t.reward = reward;
    t.isDiamond = isDiamond;
    t.seeMore = seeMore;
    return t;
  };
  return {
      task(kMaskTask, "Найти маску", 50, false,
           "Без маски в магазин не пускают. Она висит дома на крючке у двери: нажми на неё."),
      task("dostavisimo", "Купить смартфон", 300, false,
           "Твой старый телефон еле держит заряд. Купи в магазине новый смартфон: с ним можно работать "
           "курьером."),
      task("TV", "Включить телевизор", 100, false,
           "Включи телевизор дома и посмотри, что показывают. Иногда полезно просто отдохнуть."),
      task("notebook", "Купить ноутбук", 500, false,
           "Купи ноутбук в магазине и поставь его дома. Без него в наше время никуда."),
      task("eat", "Перекусить шавермой", 150, false,
           "Закажи шаверму у ларька в городе и дождись, пока её приготовят."),
      task("weel", "Испытать удачу", 2, true, "Крутани колесо призов в магазине. Вдруг повезёт?"),
      task("job", "Устроиться в магазин", 10, true,
           "Поговори с продавцом в магазине и узнай, не нужен ли им работник."),
      task("fishes", "Завести рыбку", 3, true, "Купи рыбку для аквариума. С ней дома веселее."),
      task("Elka", "Новогоднее настроение", 5, true,
           "Купи новогоднюю ёлку и поставь её дома. Праздник к нам приходит!"),
  };
}

StoryTasks* BuildTaskList(SceneKit& kit, GameObject* parent) {
  Scene& scene = kit.scene;
  // The registry lives on its own object so it starts with the scene, before the panel is opened.
  GameObject* registry = scene.CreateObject("StoryTasks", kit.world);
  auto* tasks = registry->AddComponent<StoryTasks>();
  GameObject* daily = Panel(scene, parent, "daily", {240, 90, 800, 560});
  tasks->param = kit.param;
  tasks->daily = daily;
  tasks->Tasks = StoryTaskCatalogue();
  // The audio source sits on the registry and not on the panel, which this function leaves hidden.
  tasks->source = registry->AddComponent<AudioSource>();
  tasks->clip = MakeClip("task_reward", 1.0f);
  tasks->puk = MakeClip("task_info", 0.3f);

  Label(scene, daily, "Title", {20, 10, 760, 50}, "Задания", 32);
  for (int i = 0; i < kRows; ++i) {
    const std::string n = std::to_string(i);
    GameObject* row = Panel(scene, daily, "Task(" + n + ")", {20, 66 + i * (kRowHeight + 8), 760, kRowHeight},
                            {0.93f, 0.95f, 1, 1});
    auto* script = row->AddComponent<OneStoryTask>();
    // The id is the row's place from 0 to 4, and the same index finds the row in `TaskObject` and
    // `TaskScripts`, because both are filled in loop order below.
    script->id = i;
    script->StoryTasks = tasks;
    script->Title = Label(scene, row, "Title", {16, 0, 324, kRowHeight}, "", 24, TextAnchor::MiddleLeft);
    // Both icons take the same rectangle, so a row has room for just one of them to be visible.
    script->Money = &Icon(scene, row, "Money", {344, 15, 40, 40}, "money")->gameObject();
    script->Diamond = &Icon(scene, row, "Diamond", {344, 15, 40, 40}, "diamond")->gameObject();
    script->TextReward =
        Label(scene, row, "TextReward", {390, 0, 80, kRowHeight}, "", 24, TextAnchor::MiddleLeft);
    // Buttons wide enough for their words at the smaller button font.
    MakeButton(scene, row, "MoreInfo(" + n + ")", {474, 9, 140, 52}, "Подробнее",
               [script] { script->MoreInfo(); });
    // Kept on the script so that it can reach its own claim button. The height of 52 is under the
    // 56 at which `MakeButton` turns to the larger font.
    script->buttonTake = MakeButton(
        scene, row, "GetReward(" + n + ")", {622, 9, 126, 52}, "Забрать", [script] { script->GetReward(); },
        palette::kButtonAlt);
    tasks->TaskObject.push_back(row);
    tasks->TaskScripts.push_back(script);
  }
  tasks->moreText = Label(scene, daily, "moreText", {20, 66 + kRows * (kRowHeight + 8), 600, 100}, "", 18,
                          TextAnchor::UpperLeft);
  MarkBack(MakeButton(
      scene, daily, "CloseDaily", {640, 480, 140, 60}, "Закрыть", [tasks] { tasks->CloseDaily(); },
      palette::kButtonAlt));
  daily->SetActive(false);

  // Opening reads the flags again: the television or the laptop may have marked a task since.
  MakeButton(scene, kit.navBar, "OpenDaily", kit.NextNavSlot(), "Задания", [tasks] {
    // The panel is shown before `CH` runs, so the refresh works on rows that are already active.
    Show(tasks->daily, true);
    tasks->CH();
  });
  return tasks;
}

void AddStoryTasks(SceneKit& kit) {
  BuildTaskList(kit, kit.overlay);
}
