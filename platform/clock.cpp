/*
 * Converts between calendar dates and ticks by way of a day count, and supplies a system clock and
 * a manually driven one. The two day helpers are inverses that work in years starting in March,
 * which puts the leap day last. Both conversions use the same epoch constant, so a date survives
 * the round trip.
 */
#include "platform/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {
// Days from 0001-01-01 to the given civil date (proleptic Gregorian).
int64_t DaysFromCivil(int y, int m, int d) {
  // January and February belong to the previous March-based year.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // The fraction gives the days before each month counted from March: 0 for March, 31 for April,
  // 61 for May.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 306;  // days since 0000-03-01 shifted to 0001-01-01
}
const int64_t kEpochDays = DaysFromCivil(1, 1, 1);

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 306;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // The corrections keep a leap day in its own year: for day 1460, (1460 - 1) / 365 = 3, where a
  // plain division would give 4.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}
}  // namespace

int LocalDateTime::dayOfWeek() const {
  int64_t days = DaysFromCivil(year, month, day) - kEpochDays;  // 0001-01-01 was a Monday
  // Day 0 gives 1, Monday; day 6 gives 0, Sunday.
  return static_cast<int>((days + 1) % 7);
}

uint64_t TicksFromLocal(const LocalDateTime& t) {
  int64_t days = DaysFromCivil(t.year, t.month, t.day) - kEpochDays;
  int64_t seconds = days * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
  return static_cast<uint64_t>(seconds) * kTicksPerSecond + static_cast<uint64_t>(t.millisecond) * kTicksPerMillisecond;
}

LocalDateTime LocalFromTicks(uint64_t ticks) {
  LocalDateTime t;
  uint64_t seconds = ticks / kTicksPerSecond;
  t.millisecond = static_cast<int>((ticks % kTicksPerSecond) / kTicksPerMillisecond);
  int64_t days = static_cast<int64_t>(seconds / 86400);
  uint64_t rest = seconds % 86400;
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest % 3600 / 60);
  t.second = static_cast<int>(rest % 60);
  CivilFromDays(days + kEpochDays, t.year, t.month, t.day);
  return t;
}

std::optional<LocalDateTime> ParseLocalDateTime(const std::string& text) {
  LocalDateTime t;
  char tail = 0;
  // The last field catches trailing text: "2026-06-01T12:00:00Z" fills seven fields instead of six
  // and is refused.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &t.year, &t.month, &t.day, &t.hour, &t.minute,
                  &t.second, &tail) != 6)
    return std::nullopt;
  if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 ||
      t.second > 59)
    return std::nullopt;
  return t;
}

uint64_t SystemWallClock::Ticks() const {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t secs = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&secs, &local);
  LocalDateTime t{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                  local.tm_sec, 0};
  // Taken from the same reading as the calendar fields, so the two can't fall in different
  // seconds. 123,456,789 ns become 1,234,567 ticks.
  auto sub = duration_cast<nanoseconds>(now.time_since_epoch()).count() % 1'000'000'000LL;
  if (sub < 0) sub += 1'000'000'000LL;
  return TicksFromLocal(t) + static_cast<uint64_t>(sub / 100);
}

void ManualWallClock::Advance(double seconds) {
  if (seconds <= 0) return;
  // Four steps of a quarter tick move the clock by nothing three times, then by one tick.
  double ticks = seconds * static_cast<double>(kTicksPerSecond) + fraction_;
  auto whole = static_cast<uint64_t>(ticks);
  fraction_ = ticks - static_cast<double>(whole);
  ticks_ += whole;
}

float ElapsedMilliseconds(uint64_t now, uint64_t then) {
  return static_cast<float>((now - then) / kTicksPerMillisecond);
}

uint64_t ParseTicks(const std::string& text) {
  uint64_t value = 0;
  if (text.empty()) return 0;
  for (char c : text) {
    // One stray character voids the whole text: "12a" gives 0, not 12, and so does a leading sign.
    if (c < '0' || c > '9') return 0;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  return value;
}
