/*
 * Carries one delivery order from purchase to collection and keeps its state in the preference
 * store, so a wait goes on across a restart. isDelivery holds the index of the current order or
 * -1; Placement holds the same index only while the wait runs, so an arrived box has isDelivery
 * set and Placement at -1. Buy_Item sets both, Update polls isReady until GetItem clears Placement
 * and passes the index to the drone, and EndOrder frees the slot for the next order.
 */
#include "game/delivery/delivery.h"

#include "game/delivery/dron.h"

namespace {
// Values up to 9 get a leading zero, so 7 gives 07; longer numbers keep all their digits.
std::string TwoDigits(int value) {
  return (value <= 9 ? "0" : "") + std::to_string(value);
}
}  // namespace

void Delivery::Start() {
  PrefStore& store = Prefs();
  if (store.HasKey("Placement")) {
    Placement = store.GetInt("Placement");
  } else {
    Placement = -1;
    store.SetInt("Placement", -1);
  }

  if (store.HasKey("isDelivery")) {
    isDelivery = store.GetInt("isDelivery");
  } else {
    // A new game: the first bonus box is already waiting at home.
    isDelivery = 0;
    // With isDelivery at 0, GetItem clears Placement and gives the drone the box, as if a wait had
    // just ended.
    GetItem();
    store.SetInt("DronItem", isDelivery);
    store.SetInt("isDelivery", isDelivery);
  }
  if (Placement >= 0 && isDelivery != Placement) {
    // A wait that runs for no order would never end, and no new order could be placed: the order
    // paid for waits on.
    LogWarning("Delivery: the saved order " + std::to_string(isDelivery) + " is not the one waiting (" +
               std::to_string(Placement) + "); order " + std::to_string(Placement) + " waits on");
    isDelivery = Placement;
    store.SetInt("isDelivery", isDelivery);
  }
  if (isDelivery >= static_cast<int>(items.size()))
    LogWarning("Delivery: the saved order " + std::to_string(isDelivery) + " is not in the catalogue of " +
               std::to_string(items.size()) + "; its box still comes, without a countdown line");

  if (Placement == -1) {
    MoreInfo(0);
    if (isDelivery >= 0) SetLine(isDelivery, goHome);
  } else {
    MoreInfo(Placement);
    Show(Button_skip, true);
    Show(Button_buy, false);
  }

  msToWait = store.GetFloat("msToWait");
  // CheckBonus reads isDelivery and Placement, so both must be settled by now.
  CheckBonus();
  // The selection above was made before the bonus was known.
  RefreshBuyButton();
  if (store.HasKey("buy_moment")) buy_moment = ParseTicks(store.GetString("buy_moment"));
  if (isDelivery == -1) nullItems();
}

void Delivery::Update() {
  // An arrived order keeps isDelivery until EndOrder, so the Placement test is what makes GetItem
  // run once. Without it GetItem would reset isHave every frame and the drone could be let in
  // again for the same box.
  if (isDelivery >= 0 && Placement >= 0 && isReady()) GetItem();
}

Uno_card_dron* Delivery::Entry(int n) {
  if (n < 0 || n >= static_cast<int>(items.size())) return nullptr;
  return &items[static_cast<size_t>(n)];
}

void Delivery::SetLine(int n, const std::string& line) {
  if (Uno_card_dron* entry = Entry(n); entry && entry->text) entry->text->text = line;
}

void Delivery::Play(const ClipRef& clip) {
  if (source) source->PlayOneShot(clip);
}

float Delivery::SecondsLeftSince(uint64_t instant, float waitMs) const {
  float elapsed = ElapsedMilliseconds(runtime().clock().Ticks(), instant);
  // Goes negative once the wait has passed: 5000 ms with 2000 ms elapsed gives 3 seconds, with
  // 6000 ms elapsed it gives -1.
  return (waitMs - elapsed) / 1000.0f;
}

bool Delivery::isReady() {
  float left = SecondsLeftSince(buy_moment, msToWait);
  // msToWait / 100000 is the number of seconds in one percent of the wait. For 60000 ms that is
  // 0.6, so 15 seconds left take off 25 and the slider stands at 75.
  if (Uno_card_dron* entry = Entry(isDelivery); entry && entry->slider) {
    // A wait of no length counts as fully passed.
    float passed = msToWait > 0 ? 100.0f - left / (msToWait / 100000.0f) : entry->slider->maxValue;
    entry->slider->SetValue(passed);
  }
  if (left <= 0) {
    SetLine(isDelivery, goHome);
    return true;
  }
  // The fraction is cut off: 125.8 seconds show as 02:05, and the last second shows as 00:00.
  int whole = static_cast<int>(left);
  SetLine(isDelivery, TwoDigits(whole / 60) + ":" + TwoDigits(whole % 60));
  return false;
}

void Delivery::GetItem() {
  PrefStore& store = Prefs();
  SetLine(isDelivery, goHome);
  Show(Button_skip, false);
  Show(Button_buy, true);
  Placement = -1;
  store.SetInt("Placement", Placement);
  store.SetInt("DronItem", isDelivery);
  if (d) {
    // A new arrival: the drone is yet to be let in for it.
    d->DronItem = isDelivery;
    // Clearing isHave lets the next opening of the window bring the drone in.
    d->isHave = false;
  }
  store.SetInt("isDelivery", isDelivery);
}

void Delivery::SkipDelay() {
  GUARD(isDelivery >= 0 && Placement >= 0, "no order is waiting (isDelivery " + std::to_string(isDelivery) +
                                               ", Placement " + std::to_string(Placement) + ")");
  SetLine(isDelivery, goHome);
  // GetItem ends the polling by isReady, so the slider has to be filled here.
  if (Uno_card_dron* entry = Entry(isDelivery); entry && entry->slider)
    entry->slider->SetValue(entry->slider->maxValue);
  GetItem();
}

void Delivery::MoreInfo(int n) {
  Uno_card_dron* entry = Entry(n);
  GUARD(entry != nullptr, "no catalogue entry " + std::to_string(n));
  Play(puk);
  num = n;
  if (More) More->text = entry->more;
  if (Price) Price->text = "Стоимость: " + std::to_string(entry->cost);
  RefreshBuyButton();
}

void Delivery::RefreshBuyButton() {
  if (buyButton) buyButton->interactable = num != 0 || isBonus;
}

void Delivery::Buy_Item() {
  GUARD(param != nullptr, "no player statistics");
  Uno_card_dron* entry = Entry(num);
  GUARD(entry != nullptr, "no catalogue entry " + std::to_string(num));
  // An arrived box that is not yet collected still holds isDelivery and blocks a new purchase.
  bool allowed = (num != 0 || isBonus) && param->money >= entry->cost && isDelivery == -1 && Placement == -1;
  if (!allowed) {
    Play(otkaz);
    return;
  }
  PrefStore& store = Prefs();
  uint64_t now = runtime().clock().Ticks();
  if (num == 0) {
    isBonus = false;
    // The bonus period starts at the purchase and is started again by EndOrder when the box is
    // collected.
    lastOpen = now;
    store.SetString("Dron_bonus", std::to_string(lastOpen));
  }
  nullItems();
  Show(Button_skip, true);
  Show(Button_buy, false);

  // The cost is widened before the minus sign, because the negative of the smallest int does not
  // fit an int.
  param->money = AddSaturated(param->money, -int64_t{entry->cost});
  param->Note();
  param->Save();

  isDelivery = num;
  store.SetInt("isDelivery", isDelivery);
  Placement = isDelivery;
  store.SetInt("Placement", Placement);

  buy_moment = now;
  msToWait = entry->delay;
  // isReady writes the progress as a percentage, so the slider must end at 100.
  if (entry->slider) entry->slider->maxValue = 100;
  store.SetString("buy_moment", std::to_string(buy_moment));
  store.SetFloat("msToWait", msToWait);
  Play(buy);
}

bool Delivery::isGetBonus() {
  secle = SecondsLeftSince(lastOpen, BonusmsToWait);
  return secle <= 0;
}

void Delivery::CheckBonus() {
  PrefStore& store = Prefs();
  if (store.HasKey("Dron_bonus")) {
    lastOpen = ParseTicks(store.GetString("Dron_bonus"));
  } else {
    // Counted back in ticks, so a new game first offers the bonus a full period later.
    lastOpen = runtime().clock().Ticks() - static_cast<uint64_t>(BonusmsToWait);
    store.SetString("Dron_bonus", std::to_string(lastOpen));
  }
  isGetBonus();
  isBonus = secle < 0 && isDelivery == -1 && Placement == -1;
  Show(panel_uved, isBonus);
}

bool Delivery::EndOrder(int n) {
  // A negative n is refused first, since -1 would otherwise match the idle state of isDelivery.
  if (n < 0 || isDelivery != n || Placement != -1) return false;
  if (n == 0) SetOpenBonus();
  isDelivery = -1;
  if (d) d->DronItem = -1;
  nullItems();
  Prefs().SetInt("isDelivery", -1);
  Prefs().SetInt("DronItem", -1);
  return true;
}

void Delivery::SetOpenBonus() {
  lastOpen = runtime().clock().Ticks();
  Prefs().SetString("Dron_bonus", std::to_string(lastOpen));
}

void Delivery::nullItems() {
  for (Uno_card_dron& entry : items) {
    if (entry.text) entry.text->text = "";
    if (entry.slider) entry.slider->SetValue(0);
  }
}

void Deliveri::Start() {
  Show(Ya, false);
  Show(Del, false);
  SetUp = Prefs().GetInt("SetUp");
  Show(choice, false);
  if (SetUp == 2) Show(Del, true);
  if (SetUp == 1) Show(Ya, true);
}

void Deliveri::DorY() {
  // Once Y or D has stored a choice, SetUp is no longer 0 and the question stays closed; Start
  // then shows the chosen look.
  if (SetUp == 0) Show(choice, true);
}

void Deliveri::Y() {
  Show(Ya, true);
  SetUp = 1;
  Show(choice, false);
  Prefs().SetInt("SetUp", 1);
}

void Deliveri::D() {
  Show(Del, true);
  SetUp = 2;
  Show(choice, false);
  Prefs().SetInt("SetUp", 2);
}
