#include "game/core/sleep.h"

#include "game/core/point.h"

namespace {
void SetInteractable(Button* button, bool value) {
  if (button) button->interactable = value;
}
}  // namespace

void Sleep::Start() {
  isDoubled = Prefs().GetInt("isDoubled") == 1;
  if (!Prefs().HasKey("isSleep")) {
    // A new game begins asleep, on its first day.
    if (wakeUp) wakeUp->SetBool("isSleep", true);
    Show(CamStat, true);
    GoNextDay();
    isSleep = true;
    Save();
    return;
  }
  isSleep = IntToBool(Prefs().GetInt("isSleep"));
  // The day job in town counts days too: a birthday it brought comes as the player gets home.
  if (!isSleep) Happy_Birth_Day();
}

void Sleep::GoSleep() {
  GUARD(param != nullptr, "no player statistics");
  // A day that earned nothing has nothing to double; going to sleep again the same night (after a
  // restart, say) offers no second doubling.
  const bool earned = param->daily_money > 0 || param->daily_diamonds > 0 || param->daily_skill > 0;
  SetInteractable(ads, earned && !isDoubled);
  Show(panel_day, true);
  Show(panel_wakeup, false);
  isSleep = true;
  if (wakeUp) wakeUp->SetBool("isSleep", true);
  SetInfo(param->daily_money, param->daily_skill, param->daily_diamonds);
  Save();
}

void Sleep::GoNextDay() {
  GUARD(param != nullptr, "no player statistics");
  if (wakeUp) wakeUp->Play("WakeUp_black");
  SetInteractable(ads, false);
  Show(panel_day, false);
  Show(panel_wakeup, true);
  param->days = AddSaturated(param->days, 1);
  param->daily_diamonds = 0;
  param->daily_skill = 0;
  param->daily_money = 0;
  param->life = param->max_life;
  param->smile = param->max_smile;
  param->Save();
  isDoubled = false;
  SaveDoubled();
}

void Sleep::WakeUp() {
  Show(panel_day, false);
  Show(panel_wakeup, false);
  isSleep = false;
  if (wakeUp) wakeUp->SetBool("isSleep", false);
  Happy_Birth_Day();
  Save();
}

void Sleep::Happy_Birth_Day() {
  GUARD(param != nullptr, "no player statistics");
  if (param->days < 365) return;
  param->days -= 365;  // days lived past the birthday count toward the next
  param->year = AddSaturated(param->year, 1);
  Show(BirthDay, true);
  int moneyGift = Rand().Range(500, 1000);
  int diamondGift = Rand().Range(1, 10);
  if (BirthMoney) BirthMoney->text = Point::SetPoints(std::to_string(moneyGift));
  if (BirthDiamonds) BirthDiamonds->text = Point::SetPoints(std::to_string(diamondGift));
  param->diamonds = AddSaturated(param->diamonds, diamondGift);
  param->Note();
  param->Save();
  param->money = AddSaturated(param->money, moneyGift);
  param->Note();
  param->Save();
  param->Save();
}

void Sleep::CloseBirthDayPanel() {
  Show(BirthDay, false);
}

void Sleep::SetInfo(int money, int skill, int diamonds) {
  if (!text_day) return;
  text_day->text = "Денег за день: " + std::to_string(money) + "\n" +
                   "Алмазов за день: " + std::to_string(diamonds) + "\n" +
                   "Опыта за день: " + std::to_string(skill) + "\n";
}

void Sleep::DoubleParams() {
  GUARD(param != nullptr, "no player statistics");
  SetInteractable(ads, false);
  GUARD(!isDoubled, "tonight's earnings are already doubled");
  isDoubled = true;
  SaveDoubled();
  param->diamonds = AddSaturated(param->diamonds, param->daily_diamonds);
  param->money = AddSaturated(param->money, param->daily_money);
  param->lvl_of_skill = AddSaturated(param->lvl_of_skill, param->daily_skill);
  param->daily_skill = AddSaturated(param->daily_skill, param->daily_skill);
  param->daily_money = AddSaturated(param->daily_money, param->daily_money);
  param->daily_diamonds = AddSaturated(param->daily_diamonds, param->daily_diamonds);
  SetInfo(param->daily_money, param->daily_skill, param->daily_diamonds);
  // Saved at once: a doubled reward must survive the game closing right after the advert.
  param->Note();
  param->Save();
}

void Sleep::Save() {
  Prefs().SetInt("isSleep", BoolToInt(isSleep));
}
void Sleep::SaveDoubled() {
  Prefs().SetInt("isDoubled", BoolToInt(isDoubled));
}
