/*
 * Builds the sleep cycle of the home: the bed, the night screen over the room, the panels for the
 * day's end, the morning and the birthday, and beside them the welcome panel and two upgrade
 * goods. One Sleep component on the bed ties the cycle together: it gets pointers to the panels,
 * texts and night animator, and the buttons call back into it. Object names count outside this
 * function: AddHomeRoom finds "Pelmeni" and "Pillow" by name and AddHomeQueue finds three of the
 * panels by path, so both have to run after it.
 */
#include "content/content.h"
#include "game/core/sleep.h"
#include "game/core/stat_upgrades.h"

using namespace ui;

void AddHomeLife(SceneKit& kit) {
  Scene& scene = kit.scene;
  GameObject* overlay = kit.overlay;

  // The bed: tapping it (or the bar's button) goes to sleep.
  GameObject* bed = WorldBox(scene, kit.world, "Bed", {3.3f, 0.4f, 2.3f}, {3, 0.8f, 1.6f},
                             {0.55f, 0.7f, 0.95f, 1}, "Кровать");
  auto* sleep = bed->AddComponent<Sleep>();
  sleep->param = kit.param;

  // The night darkens the room, the hero asleep in the bed still seen through it, and leaves the status bar
  // readable above it. While it shows it takes every tap behind it: the night's panels above it are the only
  // way on.
  GameObject* sleepScreen = Panel(scene, overlay, "SleepScreen",
                                  {0, 70, kReferenceWidth, kReferenceHeight - 70}, {0.11f, 0.13f, 0.25f, 0});
  Image* shade = sleepScreen->GetComponent<Image>();
  // By day the screen is fully clear and ignores taps, so it can stay active over the room without
  // blocking it.
  shade->raycastTarget = false;
  shade->coverAlpha = 0.6f;
  // Makes an event at time 0 of a state, so the tap block changes as soon as the state begins. The
  // flag is captured by value, which lets one helper serve both the blocking and the freeing
  // states.
  auto night = [shade](bool dark) {
    return AnimatorState::TimedEvent{0, [shade, dark] { shade->raycastTarget = dark; }};
  };
  sleep->wakeUp = sleepScreen->AddComponent<Animator>();
  sleep->wakeUp->AddState("Awake").events.push_back(night(false));
  sleep->wakeUp->AddState("Asleep").events.push_back(night(true));
  // A passing state: after its 1.5 it hands over to "Asleep". It blocks taps from its own start
  // too, so none slips through to the room in between.
  AnimatorState& dawn = sleep->wakeUp->AddState("WakeUp_black", 1.5);
  dawn.next = "Asleep";
  dawn.events.push_back(night(true));
  // The isSleep parameter picks the state: 1 leads to "Asleep", 0 to "Awake", whose event gives
  // the room its taps back.
  sleep->wakeUp->AddTransition("", "Asleep", "isSleep", 1);
  sleep->wakeUp->AddTransition("", "Awake", "isSleep", 0);

  GameObject* dayPanel = Panel(scene, overlay, "panel_day", {340, 150, 600, 400});
  sleep->panel_day = dayPanel;
  Label(scene, dayPanel, "Title", {20, 16, 560, 50}, "Итоги дня", 34);
  sleep->text_day = Label(scene, dayPanel, "text_day", {40, 80, 520, 150}, "", 26, TextAnchor::UpperLeft);
  // No click handler is passed here; the button itself is handed to Sleep through its ads field.
  sleep->ads = MakeButton(scene, dayPanel, "ShowRewardedAdZeLv", {40, 240, 520, 60}, "Удвоить за рекламу",
                          nullptr, palette::kButtonAlt);
  MakeButton(scene, dayPanel, "GoNextDay", {40, 316, 520, 64}, "Спать до утра",
             [sleep] { sleep->GoNextDay(); });
  dayPanel->SetActive(false);

  GameObject* wakePanel = Panel(scene, overlay, "panel_wakeup", {340, 180, 600, 320});
  sleep->panel_wakeup = wakePanel;
  Label(scene, wakePanel, "Title", {20, 20, 560, 60}, "Доброе утро!", 36);
  Label(scene, wakePanel, "Text", {20, 90, 560, 80}, "Начался новый день.", 26);
  sleep->CamStat =
      &Label(scene, wakePanel, "CamStat", {20, 160, 560, 50}, "Это первый день твоей новой жизни.", 22)
           ->gameObject();
  // Starts hidden, and the button below hides it again after every waking, so it has to be
  // switched on anew for each morning that should show it.
  sleep->CamStat->SetActive(false);
  // The first-day line belongs to the first morning only.
  MakeButton(scene, wakePanel, "WakeUp", {140, 230, 320, 68}, "Проснуться", [sleep] {
    sleep->WakeUp();
    Show(sleep->CamStat, false);
  });
  wakePanel->SetActive(false);

  GameObject* birthday = Panel(scene, overlay, "BirthDay", {390, 160, 500, 380}, {1, 0.95f, 0.85f, 1});
  sleep->BirthDay = birthday;
  Label(scene, birthday, "Title", {20, 20, 460, 60}, "С днём рождения!", 36);
  Label(scene, birthday, "Gifts", {20, 90, 460, 40}, "Подарки:", 26);
  Icon(scene, birthday, "MoneyIcon", {130, 150, 40, 40}, "money");
  sleep->BirthMoney =
      Label(scene, birthday, "BirthMoney", {180, 145, 200, 50}, "", 28, TextAnchor::MiddleLeft);
  Icon(scene, birthday, "DiamondIcon", {130, 210, 40, 40}, "diamond");
  sleep->BirthDiamonds =
      Label(scene, birthday, "BirthDiamonds", {180, 205, 200, 50}, "", 28, TextAnchor::MiddleLeft);
  // Closing goes through Sleep instead of just hiding the panel, unlike the welcome panel's button
  // below.
  MarkBack(MakeButton(scene, birthday, "CloseBirthDayPanel", {100, 290, 300, 64}, "Спасибо!",
                      [sleep] { sleep->CloseBirthDayPanel(); }));
  birthday->SetActive(false);

  MakeButton(scene, kit.navBar, "GoSleep", kit.NextNavSlot(), "Спать", [sleep] { sleep->GoSleep(); });

  // Shown once after each visit of the main menu.
  GameObject* once = Panel(scene, overlay, "WelcomePanel", {390, 200, 500, 260});
  // The component sits on an object of its own, so hiding the panel does not switch it off as
  // well.
  auto* onlyStart = scene.CreateObject("OnlySrart")->AddComponent<OnlySrart>();
  onlyStart->Panel = once;
  Label(scene, once, "Text", {20, 20, 460, 140},
        "Привет! Загляни в телефон:\nтам доставка, карточки и задания.", 26);
  MarkBack(MakeButton(scene, once, "ClosePanel", {130, 180, 240, 60}, "Хорошо",
                      [once] { once->SetActive(false); }));

  // The dumplings and the pillow carry the stat upgrades; the home room shows them once bought.
  GameObject* dumplings = WorldBox(scene, kit.world, "Pelmeni", {-2.75f, 0.95f, 1.9f}, {0.6f, 0.3f, 0.6f},
                                   {0.98f, 0.95f, 0.85f, 1}, "Пельмени");
  dumplings->AddComponent<AddedMaxEat>()->param = kit.param;
  // Stays hidden until the room shows it: AddHomeRoom lists it under its purchase word, and the
  // pillow likewise.
  dumplings->SetActive(false);
  // Measured from box centres, the bed's top is at 0.4 + 0.4 = 0.8 and the pillow spans 0.71 to
  // 1.01, so it sinks slightly into the bed instead of floating.
  GameObject* pillow =
      WorldBox(scene, kit.world, "Pillow", {4.3f, 0.86f, 1.8f}, {0.8f, 0.3f, 0.5f}, {1, 1, 1, 1}, "Подушка");
  pillow->AddComponent<AddedMaxLife>()->param = kit.param;
  pillow->SetActive(false);
}
