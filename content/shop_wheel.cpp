#include "content/shop_wheel.h"

#include <cmath>

using namespace ui;

namespace {
constexpr int kWheelSize = 160;

// The wheel's face: eight sectors of 45 degrees going clockwise from the top, red, white, green,
// blue twice over, so the sector that a turn of a degrees brings under the top pointer is the
// one the prize table names for a.
SpriteRef WheelFace() {
  const Color colours[] = {
      {0.9f, 0.2f, 0.2f, 1}, {1, 1, 1, 1}, {0.25f, 0.75f, 0.3f, 1}, {0.25f, 0.45f, 0.9f, 1}};
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "prize_wheel";
  sprite->width = sprite->height = kWheelSize;
  const float c = kWheelSize / 2.0f;
  for (int row = 0; row < kWheelSize; ++row) {
    for (int col = 0; col < kWheelSize; ++col) {
      float dx = static_cast<float>(col) + 0.5f - c, dy = c - (static_cast<float>(row) + 0.5f);
      float clockwise = std::atan2(dx, dy) * 180.0f / 3.14159265f;  // 0 at the top
      if (clockwise < 0) clockwise += 360;
      int sector = static_cast<int>((clockwise + 22.5f) / 45.0f) % 8;
      Color colour = colours[sector % 4];
      bool inside = dx * dx + dy * dy <= c * c;
      for (float channel : {colour.r, colour.g, colour.b})
        sprite->rgba.push_back(static_cast<uint8_t>(channel * 255.0f));
      sprite->rgba.push_back(inside ? 255 : 0);
    }
  }
  return sprite;
}
}  // namespace

PrizWeel* AddPrizeWheel(SceneKit& kit, GameObject* view, std::function<void()> exit) {
  Scene& scene = kit.scene;
  Label(scene, view, "Title", {20, 10, 1240, 50}, "Колесо удачи", 34);

  GameObject* wheelObject = Box(scene, view, "Weel", {120, 90, 400, 400});
  // Turns about its own centre.
  wheelObject->GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
  wheelObject->GetComponent<RectTransform>()->anchoredPosition = {320, -290};
  auto* face = wheelObject->AddComponent<Image>();
  face->sprite = WheelFace();
  face->raycastTarget = false;
  auto* wheel = wheelObject->AddComponent<PrizWeel>();
  wheel->param = kit.param;
  wheel->Source = wheelObject->AddComponent<AudioSource>();
  wheel->Cl = MakeClip("wheel_click", 0.05f);
  wheel->Win = MakeClip("wheel_win", 1.0f);
  Label(scene, view, "Pointer", {300, 62, 40, 36}, "▼", 32, TextAnchor::MiddleCenter, palette::kDanger);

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
