#pragma once
// Wall clock in ticks (100 ns since 00:00 on 1 January of year 1, local time) and its calendar form.
#include <cstdint>
#include <optional>
#include <string>

constexpr uint64_t kTicksPerSecond = 10'000'000ULL;
constexpr uint64_t kTicksPerMillisecond = 10'000ULL;
// The last tick of the year 9999, the latest instant the calendar holds.
constexpr uint64_t kLatestTicks = 3'155'378'975'999'999'999ULL;

struct LocalDateTime {
  int year = 1, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
  int dayOfWeek() const;  // 0 Sunday … 6 Saturday
};

uint64_t TicksFromLocal(const LocalDateTime& t);
LocalDateTime LocalFromTicks(uint64_t ticks);
// "YYYY-MM-DDTHH:MM:SS"; nothing when the text is not such a date.
std::optional<LocalDateTime> ParseLocalDateTime(const std::string& text);

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual uint64_t Ticks() const = 0;
  // Frames move a controllable clock along with game time; the system clock moves by itself.
  virtual void Advance(double /*seconds*/) {}
  LocalDateTime Now() const { return LocalFromTicks(Ticks()); }
};

class SystemWallClock : public WallClock {
 public:
  uint64_t Ticks() const override;
};

class ManualWallClock : public WallClock {
 public:
  explicit ManualWallClock(uint64_t ticks = TicksFromLocal({2026, 6, 1, 12, 0, 0, 0})) : ticks_(ticks) {}
  uint64_t Ticks() const override { return ticks_; }
  void Advance(double seconds) override;
  void Set(uint64_t ticks) { ticks_ = ticks; }

 private:
  uint64_t ticks_;
  double fraction_ = 0;  // sub-tick remainder, so many small frames add up exactly
};

// Elapsed milliseconds between two instants as the game's waits count them: the unsigned
// difference (huge when the clock was set back), truncated to whole milliseconds, as a float.
float ElapsedMilliseconds(uint64_t now, uint64_t then);
// Parses a stored instant; 0 when the text is not a decimal number.
uint64_t ParseTicks(const std::string& text);
