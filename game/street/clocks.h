#pragma once
// The street's analogue clock and the city's digital clock, both showing the local time of day,
// refreshed every physics step.
#include <string>

#include "platform/ui.h"

// Reads hours, minutes and seconds of the local time (a fresh reading for each) as numbers and
// as two-digit texts.
struct ClockReading {
  std::string Hour, Min, Sec;
  int saveNowHours = 0, saveNowMinutes = 0, saveNowSeconds = 0;
  void Read(Runtime& runtime);
};

class TimeToStop : public Behaviour {
 public:
  GameObject* HourSt = nullptr;
  GameObject* SecSt = nullptr;
  GameObject* MinSt = nullptr;

  void FixedUpdate() override;
  const ClockReading& reading() const { return now; }

 private:
  ClockReading now;
  int a = 0;  // half the minutes
};

class TimeToStop1 : public Behaviour {
 public:
  Text* Texts = nullptr;

  void FixedUpdate() override;

 private:
  ClockReading now;
};
