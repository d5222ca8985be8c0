/*
 * Gates a shift on the stored needs, switches between the shop and puzzle views, and settles a
 * shift's costs and pay. The check reads the preference store, while the settlement changes the
 * fields of `parametrs` and saves them. View changes go through one method that sets both cameras
 * and the panels together, so no panel of an earlier view stays behind.
 */
#include "game/work/shop_job.h"

namespace {
// A missing stored need counts as full, and is written so.
int StoredNeed(PrefStore& store, const char* key) {
  if (store.HasKey(key)) return store.GetInt(key);
  store.SetInt(key, 100);
  return 100;
}
}  // namespace

void ShopJob::Start() {
  if (!CheckParam()) return;
  ShowViews(true, true, false, false);
}

bool ShopJob::CheckParam() {
  PrefStore& store = Prefs();
  const int life = StoredNeed(store, "lif");
  const bool fed = StoredNeed(store, "ea") >= kMinEat;
  const bool healthy = life >= kMinLife;
  if (fed && healthy) {
    Show(panelGoAway, false);
    return true;
  }
  Show(panelGoAway, true);
  Show(LowLife, !healthy);
  Show(LowEat, !fed);
  return false;
}

void ShopJob::SetGame() {
  ShowViews(false, false, true, false);
  PlayButton();
}

void ShopJob::SetPause() {
  ShowViews(true, false, true, false);
  PlayButton();
}

void ShopJob::SetEnd(int click) {
  GUARD(parametrs, "no Parametrs to pay the shift");
  parametrs->eat = AddSaturated(parametrs->eat, -kEatCost);
  parametrs->life = AddSaturated(parametrs->life, -kLifeCost);
  // With the default basis of 200, 120 moves pay 200 + 380 = 580, and 500 moves or more pay just
  // the 200.
  const int pay = Pay(click);
  parametrs->AddSkill(pay);
  parametrs->daily_money = AddSaturated(parametrs->daily_money, pay);
  parametrs->Save();
  parametrs->AddMoney(pay);
  if (textmoney) textmoney->text = std::to_string(pay) + " монет";
  ShowViews(true, false, false, true);
}

void ShopJob::ShowViews(bool shop, bool start, bool pause, bool end) {
  Show(cam1, shop);
  Show(cam2, !shop);
  Show(panelStart, start);
  Show(panelPause, pause);
  Show(panelEnd, end);
  Show(panelGoAway, false);
}

void ShopJob::PlayButton() {
  if (audioSource && audioClip) audioSource->PlayOneShot(audioClip);
}
