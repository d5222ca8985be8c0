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
  money += random.Range(minr_money, maxr_money);
  life -= random.Range(minr_life, maxr_life);
  eat -= random.Range(minr_eat, maxr_eat);
  smile -= random.Range(minr_smile, maxr_smile);
  rrandom = random.Range(1, 11);
  days += 1;
  // The skill gain is the story number plus the lowest pay, whatever the day paid.
  lvl_of_skill += rrandom + minr_money;

  store.SetInt("skill", lvl_of_skill);
  store.SetInt("day", days);
  store.SetInt("mon", money);
  store.SetInt("lif", life);
  store.SetInt("ea", eat);
  store.SetInt("smi", smile);
  store.SetInt("dia", diamond);
  if (param) param->Reload();

  const std::string* stories[] = {&one, &two, &three, &four, &five, &six, &seven, &vosem, &nine, &ten};
  if (storyDisplay) storyDisplay->text = *stories[rrandom - 1];
}

void LaptopTaskOn::Start() {
  Prefs().SetInt("isDoneTasknotebook", 1);
}
