#include "content/content.h"
#include "game/scenes/tutorial.h"

using namespace ui;

namespace {
enum class Hint { None, StatusBar, NavBar };

struct LearnStep {
  const char* name;
  const char* title;
  const char* text;
  Hint hint;            // what the step points at while it shows
  bool showsInterface;  // the bottom bar comes back from this step on
};

// The first day's walk through the home, one short step a panel.
const LearnStep kSteps[] = {
    {"Learn_Welcome", "Добро пожаловать!",
     "Это твоя квартира. Тебе 18 лет, в кармане 500 монет. Давай осмотримся.", Hint::None, false},
    {"Learn_Status", "Показатели",
     "Вверху — деньги, алмазы, еда, здоровье и настроение. Здоровье понемногу убывает: следи за ним.",
     Hint::StatusBar, false},
    {"Learn_Sleep", "Сон",
     "Устал — ложись спать: нажми на кровать или на кнопку «Спать» внизу. Сон возвращает здоровье и начинает "
     "новый день.",
     Hint::NavBar, true},
    {"Learn_Work", "Работа",
     "Деньги зарабатывают в городе: в офисе и на смене в магазине. Чем больше работаешь, тем больше опыта.",
     Hint::None, true},
    {"Learn_Phone", "Телефон",
     "Кнопка «Телефон» внизу открывает доставку, коллекцию карт, задания и настройки.", Hint::None, true},
    {"Learn_Travel", "Поездки", "Кнопки внизу ведут в город и на улицу. С улицы можно зайти в магазин.",
     Hint::NavBar, true},
    {"Learn_Done", "Готово!", "Теперь ты знаешь главное. Удачи в новой жизни!", Hint::None, true},
};
constexpr int kStepCount = static_cast<int>(std::size(kSteps));
// The status bar along the top stays readable above each step's dim: one step points at it.
constexpr float kStatusBarHeight = 70;
}  // namespace

void AddHomeTutorial(SceneKit& kit) {
  Scene& scene = kit.scene;
  auto* tutorial = scene.CreateObject("learn")->AddComponent<learn>();
  tutorial->MainCanvas = kit.navBar;
  tutorial->OB = scene.FindObjectOfType<OnOff_Buttons>(true);

  // Above the home's panels, below the travel fade; the hints draw over the panels.
  GameObject* canvas = CanvasRoot(scene, "LearnCanvas", 20);
  std::vector<GameObject*> panels, cards;
  for (const LearnStep& step : kSteps) {
    GameObject* panel =
        Panel(scene, canvas, step.name,
              {0, kStatusBarHeight, kReferenceWidth, kReferenceHeight - kStatusBarHeight}, palette::kDim);
    GameObject* card = Panel(scene, panel, "Card", {340, 200 - kStatusBarHeight, 600, 320});
    cards.push_back(card);
    Label(scene, card, "Title", {20, 16, 560, 50}, step.title, 34);
    Label(scene, card, "Text", {30, 76, 540, 150}, step.text, 24);
    panel->SetActive(false);  // the tutorial shows them; a second visit leaves them hidden
    panels.push_back(panel);
  }
  tutorial->panels = panels;

  GameObject* hints[] = {
      nullptr,
      &Label(scene, canvas, "Hint_StatusBar", {340, 78, 600, 40}, "▲ Твои показатели ▲", 28,
             TextAnchor::MiddleCenter, palette::kTextLight)
           ->gameObject(),
      &Label(scene, canvas, "Hint_NavBar", {340, 600, 600, 40}, "▼ Кнопки внизу: сон и поездки ▼", 28,
             TextAnchor::MiddleCenter, palette::kTextLight)
           ->gameObject(),
  };
  for (GameObject* hint : hints) Show(hint, false);
  auto hintOf = [&hints](int step) { return hints[static_cast<int>(kSteps[step].hint)]; };

  OnOff_Buttons* group = tutorial->OB;
  for (int i = 0; i < kStepCount; ++i) {
    GameObject* card = cards[i];
    GameObject* shown = hintOf(i);
    if (i + 1 < kStepCount) {
      GameObject* next = hintOf(i + 1);
      bool showsInterface = kSteps[i + 1].showsInterface;
      MakeButton(scene, card, "GoNextPanel", {330, 244, 240, 60}, "Далее",
                 [tutorial, group, shown, next, showsInterface] {
                   tutorial->DectiveObject(shown);
                   tutorial->GoNextPanel();
                   if (showsInterface) tutorial->OnCanvas();
                   if (!next) return;
                   tutorial->ActiveObject(next);
                   // The hint points at the bars on the canvas: keep it in while the room's buttons hide.
                   if (group && group->cc) group->cc->OnCanvas();
                 });
      const std::string skip = "GoToNum(" + std::to_string(kStepCount - 1) + ")";
      MakeButton(
          scene, card, skip, {30, 244, 240, 60}, "Пропустить",
          [tutorial, shown] {
            tutorial->DectiveObject(shown);
            tutorial->OnCanvas();
            tutorial->GoToNum(kStepCount - 1);
          },
          palette::kButtonAlt);
    } else {
      MakeButton(scene, card, "EndLearn", {180, 244, 240, 60}, "Начать!", [tutorial, group] {
        tutorial->OffAll();
        tutorial->EndLearn();
        tutorial->OnCanvas();
        if (group) group->OnBut();
      });
    }
  }
}
