#include "content/shop_wheel.h"

#include "content/art_kit.h"

using namespace ui;

PrizWeel* AddPrizeWheel(SceneKit& kit, GameObject* view, std::function<void()> exit) {
  Scene& scene = kit.scene;
  Label(scene, view, "Title", {20, 10, 1240, 50}, "Колесо удачи", 34);

  // The wheel's face: eight sectors of 45 degrees going clockwise from the top, red, white, green, blue
  // twice over, so the sector that a turn of a degrees brings under the top pointer is the one the prize
  // table names for a. It stands on its post, and the light on it stays put while it turns.
  constexpr Rect kWheel{120, 90, 400, 400};
  Icon(scene, view, "Stand", {200, 300, 240, 300}, "")->sprite = PictureSprite("wheel/stand");
  GameObject* wheelObject = Box(scene, view, "Weel", kWheel);
  // Turns about its own centre.
  wheelObject->GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
  wheelObject->GetComponent<RectTransform>()->anchoredPosition = {kWheel.x + kWheel.width / 2,
                                                                  -(kWheel.y + kWheel.height / 2)};
  auto* face = wheelObject->AddComponent<Image>();
  face->sprite = PictureSprite("wheel/wheel");
  face->raycastTarget = false;
  Icon(scene, view, "Shine", kWheel, "")->sprite = PictureSprite("wheel/shine");
  auto* wheel = wheelObject->AddComponent<PrizWeel>();
  wheel->param = kit.param;
  wheel->Source = wheelObject->AddComponent<AudioSource>();
  wheel->Cl = MakeClip("wheel_click", 0.05f);
  wheel->Win = MakeClip("wheel_win", 1.0f);
  Icon(scene, view, "Pointer", {292, 58, 56, 74}, "")->sprite = PictureSprite("wheel/pointer");

  Label(scene, view, "WonCaption", {620, 90, 300, 40}, "Выпало:", 26, TextAnchor::MiddleLeft);
  wheel->text = Label(scene, view, "text", {780, 90, 220, 40}, "", 28, TextAnchor::MiddleLeft);
  // The wallet sits apart at the right, so its amount never reads as the prize.
  Icon(scene, view, "MoneyIcon", {1020, 90, 40, 40}, "money");
  wheel->moneyDisplay =
      Label(scene, view, "moneyDisplay", {1070, 85, 190, 50}, "0", 28, TextAnchor::MiddleLeft);
  Label(scene, view, "Prizes", {620, 170, 560, 150},
        "Красный — 500 монет\nБелый — 150 монет\nЗеленый — 75 монет\nСиний — 50 монет", 24,
        TextAnchor::UpperLeft);

  // The rewarded advert spins the wheel; its controller wires this button.
  MakeButton(scene, view, "ShowRewardedAdZeLv", {620, 380, 400, 68}, "Крутить за рекламу", nullptr,
             palette::kButtonAlt);
  wheel->Exit = MarkBack(MakeButton(scene, view, "OnOne", {1040, 380, 200, 68}, "Назад", std::move(exit)));
  return wheel;
}
