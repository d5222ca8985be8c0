#include "game/work/job.h"

void JOB::Onejob() {
  PrefStore& store = Prefs();
  if (param) param->Save();
  life = store.GetInt("lif");
  eat = store.GetInt("ea");
  smile = store.GetInt("smi");
  days = store.GetInt("day");
  money = store.GetInt("mon");
  lvl_of_skill = store.GetInt("skill");
  diamond = store.GetInt("dia");

  Random& random = Rand();
  const int pay = random.Range(minr_money, maxr_money);
  money = AddSaturated(money, pay);
  life = AddSaturated(life, -int64_t{random.Range(minr_life, maxr_life)});
  eat = AddSaturated(eat, -int64_t{random.Range(minr_eat, maxr_eat)});
  smile = AddSaturated(smile, -int64_t{random.Range(minr_smile, maxr_smile)});
  rrandom = random.Range(1, 11);
  days = AddSaturated(days, 1);
  // The skill gain is the story number plus the lowest pay, whatever the day paid.
  const int skill = AddSaturated(rrandom, minr_money);
  lvl_of_skill = AddSaturated(lvl_of_skill, skill);

  store.SetInt("skill", lvl_of_skill);
  store.SetInt("day", days);
  store.SetInt("mon", money);
  store.SetInt("lif", life);
  store.SetInt("ea", eat);
  store.SetInt("smi", smile);
  store.SetInt("dia", diamond);
  // The day's work counts in the night's summary like every other earning of the day.
  store.SetInt("daily_money", AddSaturated(store.GetInt("daily_money"), pay));
  store.SetInt("daily_skill", AddSaturated(store.GetInt("daily_skill"), skill));
  if (param) param->Reload();

  const std::string* stories[] = {&one, &two, &three, &four, &five, &six, &seven, &vosem, &nine, &ten};
  if (storyDisplay) storyDisplay->text = *stories[rrandom - 1];
}

void LaptopTaskOn::Start() {
  Prefs().SetInt("isDoneTasknotebook", 1);
}
