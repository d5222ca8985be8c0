#pragma once
// The day job: one tap spends a day at work for random pay, costs health, food and mood, adds
// skill and a day, and tells one of ten short stories. It works on the stored values.
#include <string>

#include "game/core/parametrs.h"

class JOB : public Behaviour {
 public:
  // Working copies of the stored values, filled at every job.
  int money = 0;
  int diamond = 0;
  int life = 0;
  int eat = 0;
  int smile = 0;
  int rrandom = 0;  // the story of the last job, 1 to 10
  int days = 0;
  int lvl_of_skill = 0;
  Text* storyDisplay = nullptr;
  // Ranges: lower bound included, upper bound excluded.
  int minr_money = 0, maxr_money = 0;
  int minr_smile = 0, maxr_smile = 0;
  int minr_eat = 0, maxr_eat = 0;
  int minr_life = 0, maxr_life = 0;
  std::string one, two, three, four, five, six, seven, vosem, nine, ten;
  // The scene's live statistics: they hand over their latest values before the job and take the
  // job's results afterwards, so their periodic save does not undo the day's work.
  Parametrs* param = nullptr;

  void Onejob();
};

// Marks the laptop task done whenever the object carrying it starts (the laptop at home).
class LaptopTaskOn : public Behaviour {
 public:
  void Start() override;
};
