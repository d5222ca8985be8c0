// A soak: at least an in-game year of random taps over everything the driver's dump-ui offers, in
// every scene, with adverts answered at random and the clock jumping. Run under the sanitizers by
// the test command, it finds memory faults and undefined behaviour that only long play reaches.
#include <gtest/gtest.h>

#include <iostream>
#include <random>
#include <set>
#include <sstream>

#include "app/driver.h"
#include "app/game_setup.h"
#include "tests/reliability/game_process.h"
#include "tests/support/dump_ui.h"

namespace fs = std::filesystem;

namespace {

// The player's age in days: a birthday moves days into a year, a day lived adds one.
long AgeInDays(const PrefStore& store) {
  const auto& all = store.All();
  const auto number = [&](const char* key) {
    auto it = all.find(key);
    const int32_t* value = it == all.end() ? nullptr : std::get_if<int32_t>(&it->second);
    return value ? static_cast<long>(*value) : 0L;
  };
  return number("years") * 365 + number("day");
}

class Player {
 public:
  Player(const fs::path& save, uint32_t seed) : save_(save), seed_(seed) { Launch(); }

  // Plays one line of script; a line that does not hold (a covered or hidden control) is part of
  // random play, a line the driver cannot read is not.
  void Play(const std::string& line) {
    out_.str("");
    std::ostringstream err;
    ASSERT_NE(driver_->Run(ParseScript(line), err), 2) << line << ": " << err.str();
    if (runtime_->quitRequested()) {
      ++launches_;
      Launch();  // the player starts the game again
    }
  }
  std::string Output() const { return out_.str(); }
  Runtime& runtime() { return *runtime_; }
  int launches() const { return launches_; }

 private:
  void Launch() {
    driver_.reset();
    runtime_.reset();
    GameSetup setup;
    setup.savePath = save_.string();
    setup.seed = seed_ + static_cast<uint32_t>(launches_);
    setup.clock = LocalDateTime{2024, 3, 4, 9, 0, 0, 0};
    setup.controllableClock = true;
    runtime_ = CreateGameRuntime(setup);
    runtime_->log.SetEcho(false);
    driver_ = std::make_unique<HeadlessDriver>(*runtime_, out_);
    std::ostringstream err;
    driver_->Run(ParseScript("start"), err);
  }

  fs::path save_;
  uint32_t seed_;
  int launches_ = 0;
  std::ostringstream out_;
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<HeadlessDriver> driver_;
};

TEST(Soak, AYearOfRandomTapsOverEverythingOnScreenInEveryScene) {
  const long years = EnvNumber("BUDNI_SOAK_YEARS", 1);
  const auto seed = static_cast<uint32_t>(EnvNumber("BUDNI_SOAK_SEED", std::random_device{}()));
  std::cout << "soak: " << years << " in-game year(s), seed " << seed
            << " (replay with BUDNI_SOAK_SEED=" << seed << ")\n";
  std::mt19937 random(seed);
  TempFolder work("soak");
  Player player(work.path() / "budni" / "save.db", seed);

  const char* scenes[] = {"Menu", "Simulation", "City", "Street", "Shop", "ShopJob"};
  std::set<std::string> visited;
  long lived = 0, age = AgeInDays(player.runtime().prefs()), steps = 0, taps = 0;
  const long maxSteps = 400'000 * years;
  for (; lived < 365 * years && steps < maxSteps && !HasFatalFailure(); ++steps) {
    const unsigned roll = random() % 100;
    if (roll < 86) {
      player.Play("dump-ui");
      const auto paths = TappablePaths(player.Output());
      if (paths.empty()) {
        player.Play("frames 1");
      } else {
        player.Play(TapLine(paths[random() % paths.size()]));
        ++taps;
      }
    } else if (roll < 90) {
      player.Play("wait " + std::to_string(random() % 300 / 10.0));
    } else if (roll < 94) {
      const char* answers[] = {"reward", "close", "error", "ready", "unavailable"};
      player.Play(std::string("ad ") + answers[random() % 5]);
    } else if (roll < 96) {
      player.Play("clock +" + std::to_string(random() % 86400));
    } else if (roll < 98) {
      // Now and then straight to a scene the taps have not reached for a while.
      player.Play(std::string("scene ") + scenes[random() % 6]);
    } else {
      player.Play("frames " + std::to_string(1 + random() % 60));
    }
    visited.insert(player.runtime().ActiveSceneName());
    const long now = AgeInDays(player.runtime().prefs());
    // A step lives a day at most (a night, a day at work); a new game starts the age over.
    if (now > age && now - age <= 2) lived += now - age;
    age = now;
  }
  std::cout << "soak: " << steps << " steps, " << taps << " taps, " << lived << " days lived, "
            << player.launches() << " restarts after quitting\n";
  EXPECT_GE(lived, 365 * years) << "seed " << seed;
  for (const char* scene : scenes) EXPECT_EQ(visited.count(scene), 1u) << scene << ", seed " << seed;
}

}  // namespace
