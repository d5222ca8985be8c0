/*
 * Keeps the player's numbers in memory, with Save copying them to the preference store and Note
 * drawing them on the status bar. Start loads or creates them, draws them once and then starts two
 * endless routines, one that redraws and one that wears health down. The Add methods call Note
 * before Save, so a need that Note has raised to zero is stored as zero. max_smile is neither
 * loaded nor saved here, so it must be set before Start runs.
 */
#include "game/core/parametrs.h"

#include <algorithm>

#include "game/core/point.h"

void Parametrs::Start() {
  PrefStore& store = Prefs();
  isNull = store.GetInt("_isNull_");
  if (isNull == 1) {
    LoadSaved();
  } else {
    // A fresh player; coins or diamonds stored before the first start survive above the floors.
    days = 0;
    eat = 100;
    life = 100;
    year = 18;
    // A stored 200 is raised to 500, while a stored 1200 stays 1200.
    money = std::max(store.GetInt("mon"), 500);
    diamonds = std::max(store.GetInt("dia"), 0);
    lvl_of_skill = daily_skill = daily_money = daily_diamonds = 0;
    smile = max_smile;
    max_life = 100;
    max_eat = 100;
    store.SetInt("_isNull_", 1);
    Save();
  }
  Note();
  StartRoutine(N());
  StartRoutine(tired());
}

void Parametrs::LoadSaved() {
  const PrefStore& store = Prefs();
  life = store.GetInt("lif");
  eat = store.GetInt("ea");
  money = store.GetInt("mon");
  diamonds = store.GetInt("dia");
  days = store.GetInt("day");
  year = store.GetInt("years");
  lvl_of_skill = store.GetInt("skill");
  max_life = store.GetInt("max_life");
  max_eat = store.GetInt("max_eat");
  daily_money = store.GetInt("daily_money");
  daily_skill = store.GetInt("daily_skill");
  daily_diamonds = store.GetInt("daily_diamonds");
  // A save from before the mood was kept starts in good spirits.
  smile = store.GetInt("smi", max_smile);
}

// Overwrites the values in memory, so a change that has not been saved yet is lost.
void Parametrs::Reload() {
  LoadSaved();
  Note();
}

// Scales the value by whole hundredths of the maximum: 100 of 200 gives 100 / 2 = 50. A maximum
// below 100 makes the divisor zero, and the check then uses p = 0 instead of dividing.
Color Parametrs::NeedColor(int value, int maximum) {
  int divisor = maximum / 100;
  int p = divisor == 0 ? 0 : value / divisor;
  return TintOf(static_cast<float>(p));
}

// Green reaches its cap of 130 at p = 65, after which only red keeps falling: p = 50 gives (130,
// 100, 0) and p = 100 gives (80, 130, 0).
Color Parametrs::TintOf(float p) {
  return {(180 - p) / 255.0f, std::min(2 * p, 130.0f) / 255.0f, 0, 1};
}

// With isNote off this returns before the clamping too, not just before the drawing.
void Parametrs::Note() {
  if (!isNote) return;
  if (life < 0) life = 0;
  if (eat < 0) eat = 0;
  if (lifeSlider) lifeSlider->maxValue = static_cast<float>(max_life);
  if (smileSlider) smileSlider->maxValue = static_cast<float>(max_smile);
  if (eatSlider) eatSlider->maxValue = static_cast<float>(max_eat);
  if (lifeSlider) lifeSlider->SetValue(static_cast<float>(life));
  if (smileSlider) smileSlider->SetValue(static_cast<float>(smile));
  if (eatSlider) eatSlider->SetValue(static_cast<float>(eat));
  if (Ilife) Ilife->color = NeedColor(life, max_life);
  if (Ieat) Ieat->color = NeedColor(eat, max_eat);
  SetText(daysDisplay, std::to_string(days));
  SetText(year_Display, std::to_string(year));
  SetText(skill_Display, Point::SetPoints(std::to_string(lvl_of_skill)));
  SetText(lifeDisplay, std::to_string(life));
  SetText(eatDisplay, std::to_string(eat));
  SetText(smileDisplay, std::to_string(smile));
  SetText(diamondsDisplay, Point::SetPoints(std::to_string(diamonds)));
  SetText(moneyDisplay, Point::SetPoints(std::to_string(money)));
}

void Parametrs::Save() {
  PrefStore& store = Prefs();
  store.SetInt("years", year);
  store.SetInt("lif", life);
  store.SetInt("ea", eat);
  store.SetInt("day", days);
  store.SetInt("mon", money);
  store.SetInt("skill", lvl_of_skill);
  store.SetInt("dia", diamonds);
  store.SetInt("max_life", max_life);
  store.SetInt("max_eat", max_eat);
  store.SetInt("daily_skill", daily_skill);
  store.SetInt("daily_money", daily_money);
  store.SetInt("daily_diamonds", daily_diamonds);
  store.SetInt("smi", smile);
}

// Leaves daily_money alone, unlike AddSkill, which also raises its daily count; a caller that
// wants the sum in the day's summary must add it there itself.
void Parametrs::AddMoney(int plus) {
  money = AddSaturated(money, plus);
  Note();
  Save();
}

void Parametrs::AddDiamonds(int plus) {
  diamonds = AddSaturated(diamonds, plus);
  Note();
  Save();
}

void Parametrs::AddSkill(int plus) {
  lvl_of_skill = AddSaturated(lvl_of_skill, plus);
  daily_skill = AddSaturated(daily_skill, plus);
  Note();
  Save();
}

// Brings the three needs into 0..maximum in memory only; the caller has to redraw and save.
void Parametrs::life_style() {
  for (int* need : {&eat, &life, &smile})
    if (*need <= 0) *need = 0;
  if (eat >= max_eat) eat = max_eat;
  if (life >= max_life) life = max_life;
  if (smile >= max_smile) smile = max_smile;
  if (smile >= 1 && life >= 1 && eat >= 1 && deadDisplay) deadDisplay->text = "";
}

Routine Parametrs::N() {
  for (;;) {
    Note();
    co_await Wait(1);
  }
}

Routine Parametrs::tired() {
  for (;;) {
    // Waiting comes first, so entering a scene does not cost health at once.
    co_await Wait(20);
    life = AddSaturated(life, -1);
    Save();
  }
}
