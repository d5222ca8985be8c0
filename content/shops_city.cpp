#include "content/content.h"
#include "game/shops/atm_machine.h"
#include "game/shops/shaverma.h"

using namespace ui;

namespace {
struct Dish {
  const char* name;
  int cost;
};
// The stand's menu; a dish cooks a tenth of its price in seconds and feeds a third of it.
const Dish kMenu[] = {
    {"Шаверма классическая", 90}, {"Шаверма с сыром", 120}, {"Хот-дог", 60}, {"Шаверма XXL", 210}};

// The stand's own view: the menu with its marks, the cooking bar, the status line and the eat button.
void BuildFoodStand(SceneKit& kit, GameObject* group) {
  Scene& scene = kit.scene;
  GameObject* kiosk =
      WorldBox(scene, kit.world, "Shaverma", {-5, 0.5f, -1}, {2, 2, 1.5f}, {0.95f, 0.7f, 0.3f, 1}, "Шаверма");
  auto* stand = kiosk->AddComponent<Shaverma>();
  stand->param = kit.param;
  stand->source = kiosk->AddComponent<AudioSource>();
  stand->buy = MakeClip("shava_buy", 0.6f);
  stand->otkaz = MakeClip("shava_otkaz", 0.5f);
  stand->eating = MakeClip("shava_eating", 1.2f);
  stand->white = palette::kText;
  stand->black = {0.45f, 0.45f, 0.5f, 1};

  GameObject* view = Panel(scene, kit.overlay, "ShavaView", {240, 80, 800, 560});
  Label(scene, view, "Title", {20, 10, 760, 50}, "Шаверма у метро", 32);
  float y = 70;
  for (int i = 0; i < static_cast<int>(std::size(kMenu)); ++i) {
    const std::string n = std::to_string(i);
    Toggle* mark = MakeToggle(scene, view, "Mark(" + n + ")", {20, y, 40, 52}, "", false);
    mark->interactable = false;  // a mark shows the dish being cooked; the player does not set it
    Label(scene, view, "Dish(" + n + ")", {70, y, 380, 30}, kMenu[i].name, 24, TextAnchor::MiddleLeft);
    // What the dish gives and how long it takes, before it is ordered.
    Label(scene, view, "Gives(" + n + ")", {70, y + 30, 380, 22},
          "еда +" + std::to_string(kMenu[i].cost / 3) + " · готовится " + std::to_string(kMenu[i].cost / 10) +
              " с",
          17, TextAnchor::MiddleLeft, {0.35f, 0.35f, 0.42f, 1});
    Icon(scene, view, "MoneyIcon(" + n + ")", {460, y + 10, 32, 32}, "money");
    Label(scene, view, "Cost(" + n + ")", {498, y, 90, 52}, std::to_string(kMenu[i].cost), 24,
          TextAnchor::MiddleLeft);
    HeroLine* hero = kit.hero;
    MakeButton(scene, view, "Buy(" + n + ")", {600, y, 180, 52}, "Заказать", [stand, i, hero] {
      const bool waiting = stand->isCooking != -1;
      stand->Buy(i);
      // A refused order says why, besides its sound.
      if (stand->isCooking == -1 && hero)
        hero->Say("Не хватает денег на это блюдо.");
      else if (waiting && hero)
        hero->Say("Сначала доем то, что уже заказал.");
    });
    stand->produkts.push_back({kMenu[i].cost, mark});
    y += 62;
  }
  stand->txt = Label(scene, view, "txt", {20, y + 10, 760, 44}, "", 26);
  stand->slider = MakeSlider(scene, view, "slider", {60, y + 64, 680, 26}, 0, 10);
  stand->slider->interactable = false;
  Icon(scene, view, "MoneyIcon", {40, y + 110, 36, 36}, "money");
  stand->moneyText = Label(scene, view, "moneyText", {82, y + 104, 160, 48}, "", 26, TextAnchor::MiddleLeft);
  Icon(scene, view, "FoodIcon", {260, y + 110, 36, 36}, "food");
  stand->eatText = Label(scene, view, "eatText", {302, y + 104, 140, 48}, "", 26, TextAnchor::MiddleLeft);
  // Eating at the stand is the task "eat".
  stand->eati = MakeButton(scene, view, "Eat", {460, y + 100, 150, 56}, "Съесть", [stand] {
    stand->Eat();
    stand->SetTask();
  });

  GameObject* open =
      &MakeButton(scene, group, "GoShava(true)", {0, 320, 260, 64}, "Шаверма", nullptr, palette::kButtonAlt)
           ->gameObject();
  // Shown once the player has left the stand.
  stand->bat = &Label(scene, group, "bat", {0, 390, 260, 40}, "Приходи ещё!", 22)->gameObject();

  auto* go = kiosk->AddComponent<GoToShava>();
  go->cam = view;
  go->button = open;
  go->buttons = group;
  open->GetComponent<Button>()->onClick.AddPersistentListener([go] { go->GoShava(true); });
  MarkBack(MakeButton(scene, view, "GoShava(false)", {630, y + 100, 150, 56}, "Закрыть", [go, stand] {
    go->GoShava(false);
    stand->Close();
  }));
  view->SetActive(false);
}

// The cash machine's panel: the wallet, the rate of the moment and the exchange button.
void BuildCashMachine(SceneKit& kit, GameObject* group) {
  Scene& scene = kit.scene;
  GameObject* machine =
      WorldBox(scene, kit.world, "ATMmachine", {3.4f, 0.5f, -2}, {1, 2, 0.8f}, {0.3f, 0.5f, 0.7f, 1}, "Банкомат");
  auto* atm = machine->AddComponent<ATMmachine>();
  atm->param = kit.param;
  atm->source = machine->AddComponent<AudioSource>();
  atm->clip = MakeClip("atm_refuse", 0.5f);
  atm->Buyclip = MakeClip("atm_cash", 0.8f);

  GameObject* panel = Panel(scene, group, "ATM", {0, 0, 260, 300});
  Label(scene, panel, "Title", {10, 8, 240, 40}, "Банкомат", 28);
  Icon(scene, panel, "MoneyIcon", {20, 60, 32, 32}, "money");
  atm->yourmoney = Label(scene, panel, "yourmoney", {60, 54, 180, 44}, "", 24, TextAnchor::MiddleLeft);
  Icon(scene, panel, "DiamondIcon", {20, 106, 32, 32}, "diamond");
  atm->yourdiamonds = Label(scene, panel, "yourdiamonds", {60, 100, 180, 44}, "", 24, TextAnchor::MiddleLeft);
  Label(scene, panel, "RateCaption", {10, 150, 240, 32}, "Курс за 1 алмаз:", 20);
  atm->exchange = Label(scene, panel, "exchange", {10, 182, 240, 40}, "", 28);
  HeroLine* hero = kit.hero;
  MakeButton(scene, panel, "Buy", {20, 230, 220, 56}, "Обменять алмаз", [atm, hero] {
    const int diamonds = atm->param ? atm->param->diamonds : 0;
    atm->Buy();
    if (atm->param && atm->param->diamonds == diamonds && hero) hero->Say("У меня нет ни одного алмаза.");
  });
}
}  // namespace

void AddFoodAndMoney(SceneKit& kit) {
  GameObject* group = Box(kit.scene, kit.canvas, "ShopsCity", {1000, 90, 260, 440});
  BuildCashMachine(kit, group);
  BuildFoodStand(kit, group);
}
