/*
 * On each physics step both clocks take a new ClockReading and show it, one as hand angles about
 * the x axis, the other as text.
 */
#include "game/street/clocks.h"

#include "platform/runtime.h"

namespace {
std::string TwoDigits(int value) {
  return value <= 9 ? "0" + std::to_string(value) : std::to_string(value);
}

void Turn(GameObject* hand, float degrees) {
  if (hand) hand->transform.SetEulerAngles({degrees, 0, 0});
}
}  // namespace

void ClockReading::Read(Runtime& runtime) {
  saveNowHours = runtime.clock().Now().hour;
  saveNowMinutes = runtime.clock().Now().minute;
  saveNowSeconds = runtime.clock().Now().second;
  Hour = TwoDigits(saveNowHours);
  Min = TwoDigits(saveNowMinutes);
  Sec = TwoDigits(saveNowSeconds);
}

void TimeToStop::FixedUpdate() {
  now.Read(runtime());
  // Integer half of the minutes, as the hour hand turns 30 degrees in 60 minutes: 3:45 gives 22,
  // so 112 degrees.
  a = now.saveNowMinutes / 2;
  Turn(SecSt, static_cast<float>(now.saveNowSeconds * 6));
  Turn(MinSt, static_cast<float>(now.saveNowMinutes * 6));
  Turn(HourSt, static_cast<float>(now.saveNowHours * 30 + a));
}

void TimeToStop1::FixedUpdate() {
  now.Read(runtime());
  if (Texts) Texts->text = now.Hour + ":" + now.Min + ":" + now.Sec;
}
