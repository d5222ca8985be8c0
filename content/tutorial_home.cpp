#include "content/content.h"
#include "game/core/point.h"
#include "game/scenes/tutorial.h"

using namespace ui;

namespace {
struct LearnStep {
  const char* name;
  const char* title;
  const char* text;
  const char* target;   // path of what the step points at, or null
  float cardY;          // top of the card, so it never lies over what the step points at
  bool showsInterface;  // the bottom bar comes back from this step on
};

// The first day's walk through the home, one short step a panel, each pointing at the thing it names.
const LearnStep kSteps[] = {
    {"Learn_Welcome", "Добро пожаловать!",
     "Это твоя квартира. Тебе 18 лет, в кармане %money% монет. Давай осмотримся.", nullptr, 200, false},
    {"Learn_Status", "Показатели",
     "Вверху — деньги, алмазы, еда, здоровье и настроение. Здоровье понемногу убывает: следи за ним.",
     "Canvas/StatusBar", 190, false},
    {"Learn_Sleep", "Сон",
     "Устал — нажми «Спать» внизу или на саму кровать. Сон возвращает здоровье и начинает новый день.",
     "Canvas/NavBar/GoSleep", 150, true},
    {"Learn_Work", "Работа",
     "Деньги зарабатывают в городе: в офисе и на смене в магазине. Чем больше работаешь, тем больше опыта.",
     "Canvas/NavBar/GoCity", 150, true},
    {"Learn_Phone", "Телефон", "Кнопка «Телефон» открывает доставку, коллекцию карт, задания и настройки.",
     "Canvas/NavBar/GetTele", 150, true},
    {"Learn_Mask", "Маска",
     "В магазин на улице пускают только в маске. Она висит здесь, у двери: нажми на неё, когда закончим.",
     "World/TakeMask", 366, true},
    {"Learn_Travel", "Поездки", "«На улицу» — к магазину, «В город» — на работу и к ларьку с едой.",
     "Canvas/NavBar/GoStreet", 150, true},
    {"Learn_Done", "Готово!", "Теперь ты знаешь главное. Удачи в новой жизни!", nullptr, 200, true},
};
constexpr int kStepCount = static_cast<int>(std::size(kSteps));
constexpr float kCardHeight = 280;
constexpr float kButtonsY = 200;

// A line that names the player's money as the status bar shows it, whatever the morning has paid.
class WalletLine : public Behaviour {
 public:
  Text* label = nullptr;
  Parametrs* param = nullptr;
  std::string text;  // with "%money%" where the amount goes

  void LateUpdate() override {
    if (!label || !param) return;
    std::string line = text;
    if (size_t at = line.find("%money%"); at != std::string::npos)
      line.replace(at, 7, Point::SetPoints(std::to_string(param->money)));
    label->text = line;
  }
};
}  // namespace

void AddHomeTutorial(SceneKit& kit) {
  Scene& scene = kit.scene;
  auto* tutorial = scene.CreateObject("learn")->AddComponent<learn>();
  tutorial->MainCanvas = kit.navBar;
  tutorial->OB = scene.FindObjectOfType<OnOff_Buttons>(true);

  // Above the home's panels, below the travel fade. Each step is a clear pane over the whole screen that
  // keeps taps from the room while the room stays in view, with its card and its pointer on it.
  GameObject* canvas = CanvasRoot(scene, "LearnCanvas", 20);
  std::vector<GameObject*> panels, cards;
  for (const LearnStep& step : kSteps) {
    GameObject* panel =
        Panel(scene, canvas, step.name, {0, 0, kReferenceWidth, kReferenceHeight}, {0, 0, 0, 0});
    GameObject* card = Panel(scene, panel, "Card", {340, step.cardY, 600, kCardHeight});
    cards.push_back(card);
    Label(scene, card, "Title", {20, 12, 560, 50}, step.title, 34);
    Text* text = Label(scene, card, "Text", {30, 66, 540, 124}, step.text, 24);
    if (std::string(step.text).find("%money%") != std::string::npos) {
      auto* line = text->gameObject().AddComponent<WalletLine>();
      line->label = text;
      line->param = kit.param;
      line->text = step.text;
    }
    if (step.target) {
      GameObject* target = scene.Find(step.target);
      if (target)
        MakePointer(scene, panel, "Pointer", target);
      else
        LogError(std::string("tutorial: nothing to point at named ") + step.target);
    }
    panel->SetActive(false);  // the tutorial shows them; a second visit leaves them hidden
    panels.push_back(panel);
  }
  tutorial->panels = panels;

  OnOff_Buttons* group = tutorial->OB;
  for (int i = 0; i < kStepCount; ++i) {
    GameObject* card = cards[i];
    if (i + 1 < kStepCount) {
      bool showsInterface = kSteps[i + 1].showsInterface;
      MakeButton(scene, card, "GoNextPanel", {330, kButtonsY, 240, 60}, "Далее", [tutorial, showsInterface] {
        tutorial->GoNextPanel();
        if (showsInterface) tutorial->OnCanvas();
      });
      // Skipping is one tap: the tutorial ends there and the room is the player's.
      MakeButton(
          scene, card, "Skip", {30, kButtonsY, 240, 60}, "Пропустить",
          [tutorial, group] {
            tutorial->OffAll();
            tutorial->EndLearn();
            tutorial->OnCanvas();
            if (group) group->OnBut();
          },
          palette::kButtonAlt);
    } else {
      MakeButton(scene, card, "EndLearn", {180, kButtonsY, 240, 60}, "Начать!", [tutorial, group] {
        tutorial->OffAll();
        tutorial->EndLearn();
        tutorial->OnCanvas();
        if (group) group->OnBut();
      });
    }
  }
}
