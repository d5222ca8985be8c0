/*
 * Keeps a current item index and a strip target that move together: a step changes both,
 * FixedUpdate glides the strip after the target, and Note redraws the card from the index.
 * Purchases are loaded from preferences at start and written back after each sale.
 */
#include "game/shops/tovar_controller.h"

#include "game/core/point.h"

void TovarController::Start() {
  NowPointNum = 0;
  for (size_t i = 0; i < Tovar.size(); ++i) {
    ::Tovar& item = Tovar[i];
    item.isByed = Prefs().GetInt(BoughtKey(item.SaveWord));
    GameObject* model = item.tovar ? scene().Instantiate(item.tovar, Parent) : nullptr;
    if (!model) {
      LogWarning("catalogue: no model for \"" + item.name + "\"");
      // The slot stays empty, since positions come from the index; later models still line up with
      // the steps.
      continue;
    }
    model->transform.localPosition = {gap * static_cast<float>(i), 0, 0};
    model->transform.localEulerAngles = {0, 0, 0};
  }
  Note();
}

void TovarController::FixedUpdate() {
  if (!Parent) return;
  Transform& strip = Parent->transform;
  if (Go) {
    Vector3 at = strip.position();
    // At speed 5 and a 0.02 s step, t is 0.1, so each step covers a tenth of the remaining
    // distance. The upper limit of 1 prevents overshoot.
    float t = Clamp(speed * static_cast<float>(Time().fixedDeltaTime), 0, 1);
    strip.SetPosition({at.x + (TargetPosX - at.x) * t, at.y, at.z});
  }
  if (strip.position().x == TargetPosX) Go = false;
}

void TovarController::GoR() {
  if (NowPointNum + 1 >= static_cast<int>(Tovar.size())) return;
  Step(1);
}

void TovarController::GoL() {
  if (NowPointNum - 1 < 0) return;
  Step(-1);
}

void TovarController::Step(int direction) {
  PlayOnce(Btn, ScrollFX);
  NowPointNum += direction;
  // Added to the target, not to the current position, so quick presses during a glide still add up
  // to whole items: two steps right from 0 give -6 with the default Pgap.
  TargetPosX += Pgap * static_cast<float>(direction);
  Go = true;
  Note();
}

void TovarController::Buy() {
  GUARD(NowPointNum >= 0 && NowPointNum < static_cast<int>(Tovar.size()),
        "no catalogue item " + std::to_string(NowPointNum));
  GUARD(param != nullptr, "the catalogue has no wallet");
  ::Tovar& item = Tovar[static_cast<size_t>(NowPointNum)];
  if (item.isByed == 0 && param->money >= item.cost) {
    item.isByed = 1;
    param->AddMoney(-item.cost);
    // This key is the bare save word; save() writes the prefixed one that Start reads.
    Prefs().SetInt(item.SaveWord, 1);
    PlayOnce(Btn, KassaFX);
    SetText(storyDisplay, "Поздравляю с покупкой!");
    save();
  } else {
    PlayOnce(Btn, ZapretFX);
    SetText(storyDisplay, "У вас недостаточно средств!");
  }
  Note();
}

void TovarController::Note() {
  GUARD(NowPointNum >= 0 && NowPointNum < static_cast<int>(Tovar.size()),
        "no catalogue item " + std::to_string(NowPointNum));
  const ::Tovar& item = Tovar[static_cast<size_t>(NowPointNum)];
  SetText(NameText, item.name);
  SetText(DesText, item.more);
  SetText(CostText, Point::SetPoints(std::to_string(item.cost)));
  auto rarity = static_cast<size_t>(item.Rare);
  // A negative rarity turns into a huge size_t, so this one comparison covers both ends.
  if (rarity >= rare.size())
    LogWarning("catalogue: no background for rarity " + std::to_string(rarity));
  else if (BackGroung)
    BackGroung->sprite = rare[rarity];
  bool bought = item.isByed == 1;
  if (ByeButton) ByeButton->interactable = !bought;
  SetText(isByedText, bought ? "Приобретено" : "Купить");
  if (param) {
    SetText(moneyDisplay, Point::SetPoints(std::to_string(param->money)));
    SetText(diamondDisplay, Point::SetPoints(std::to_string(param->diamonds)));
  }
}

void TovarController::save() {
  for (const ::Tovar& item : Tovar) Prefs().SetInt(BoughtKey(item.SaveWord), item.isByed);
}
