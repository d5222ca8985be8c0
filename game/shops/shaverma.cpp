/*
 * Runs one food order from purchase to eating. The dish number and order instant are stored, so
 * start can restore them, and each update works out the remaining time from the clock rather than
 * counting frames. That result drives the status text, the progress bar and the eat button; eating
 * clears the order and frees the stand.
 */
#include "game/shops/shaverma.h"

#include "game/core/point.h"

void Shaverma::Start() {
  PrefStore& store = Prefs();
  if (store.HasKey("Shava_Begin")) ShavaBegin = ParseTicks(store.GetString("Shava_Begin"));
  if (store.HasKey("SavermaCooking")) {
    isCooking = store.GetInt("SavermaCooking");
  } else {
    isCooking = -1;
    store.SetInt("SavermaCooking", -1);
  }
  if (isCooking != -1 && !OnMenu(isCooking)) {
    // A dish the menu no longer has cannot be cooked or eaten; free the stand for a new order.
    LogWarning("food stand: the saved order " + std::to_string(isCooking) + " is not on the menu");
    isCooking = -1;
    store.SetInt("SavermaCooking", -1);
  }
  Show(bat, false);
  if (slider) {
    slider->maxValue = 10;
    slider->SetValue(0);
  }
  if (isCooking == -1) {
    SetStatus("Закажите блюда!", black);
    MarkOnly(-1);
  } else {
    // A restored order keeps its own cooking time: ready once that time has passed since the order.
    CookFor(produkts[static_cast<size_t>(isCooking)]);
    SetStatus("Готовица...", white);
    MarkOnly(isCooking);
  }
  // Locked even for a restored dish that is already done; the next update unlocks it.
  if (eati) eati->interactable = false;
  Note();
}

void Shaverma::Update() {
  if (isCooking == -1) return;
  // This call also refreshes `secle`, which the slider line below relies on.
  if (isGetShava()) {
    SetText(txt, "можна кушат");
    if (eati) eati->interactable = true;
  } else {
    SetText(txt, "готовица...");
  }
  if (slider) slider->SetValue(slider->maxValue - secle);
}

bool Shaverma::isGetShava() {
  if (isCooking == -1) return false;
  // A clock set back before the order gives a huge difference: the dish counts as ready.
  float elapsed = ElapsedMilliseconds(runtime().clock().Ticks(), ShavaBegin);
  // For a wait of 15000 ms with 6000 ms elapsed, 9 seconds remain, and a bar of 15 stands at 6.
  secle = (ShavaToWait - elapsed) / 1000.0f;
  return secle <= 0;
}

void Shaverma::Buy(int num) {
  GUARD(OnMenu(num), "no dish " + std::to_string(num) + " on the menu");
  GUARD(param != nullptr, "the food stand has no wallet");
  Note();
  const OneShava& dish = produkts[static_cast<size_t>(num)];
  // An order in progress refuses another even when the money suffices, so the stored instant
  // belongs to a single dish.
  if (param->money < dish.cost || isCooking != -1) {
    PlayOnce(source, otkaz);
    return;
  }
  MarkOnly(num);
  if (txt) txt->color = white;
  PlayOnce(source, buy);

  param->AddMoney(-dish.cost);
  ShavaBegin = runtime().clock().Ticks();
  // The 64-bit instant is stored as decimal text, which start parses back.
  Prefs().SetString("Shava_Begin", std::to_string(ShavaBegin));
  isCooking = num;
  CookFor(dish);
  Prefs().SetInt("SavermaCooking", num);
  Note();
}

// A price of 150 gives 15000 ms and a bar of 15. Start calls this too, since the wait itself is
// not stored but derived from the dish.
void Shaverma::CookFor(const OneShava& dish) {
  ShavaToWait = static_cast<float>(dish.cost) * 100;  // a tenth of the price in seconds
  if (slider) {
    slider->maxValue = static_cast<float>(dish.cost / 10);
    slider->SetValue(0);
  }
}

void Shaverma::Eat() {
  GUARD(OnMenu(isCooking), "no dish is ordered");
  GUARD(param != nullptr, "the food stand has no wallet");
  // This method checks only that a dish is ordered; readiness is expressed through the button,
  // which the update enables.
  if (eati) eati->interactable = false;
  param->eat =
      AddSaturated(param->eat, produkts[static_cast<size_t>(isCooking)].cost / 3);  // may pass the maximum
  // Cleared only after the price lookup above, which uses it as an index. A dish costing 150 adds
  // 50 to `eat`.
  isCooking = -1;
  PlayOnce(source, eating);
  param->Save();
  param->Note();
  SetStatus("Закажите блюда!", black);
  if (slider) slider->SetValue(0);
  MarkOnly(-1);
  Note();
  Prefs().SetInt("SavermaCooking", -1);
}

void Shaverma::SetTask() {
  Prefs().SetInt("isDoneTaskeat", 1);
}

void Shaverma::Close() {
  Show(bat, true);
}

void Shaverma::Note() {
  if (!param) return;
  SetText(moneyText, Point::SetPoints(std::to_string(param->money)));
  SetText(eatText, std::to_string(param->eat) + "%");
}

void Shaverma::MarkOnly(int num) {
  // Clearing all marks first leaves at most one on; -1 fails the menu check and leaves none.
  for (const OneShava& dish : produkts)
    if (dish.toggle) dish.toggle->SetIsOn(false);
  if (OnMenu(num) && produkts[static_cast<size_t>(num)].toggle)
    produkts[static_cast<size_t>(num)].toggle->SetIsOn(true);
}

void Shaverma::SetStatus(const std::string& text, Color color) {
  if (!txt) return;
  txt->text = text;
  txt->color = color;
}

// True shows `cam` and hides both button objects; false reverses all three.
void GoToShava::GoShava(bool TF) {
  Show(cam, TF);
  Show(button, !TF);
  Show(buttons, !TF);
}
