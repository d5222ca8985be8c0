#include "content/saved_keys.h"

#include <limits>

#include "content/scene_kit.h"
#include "content/shops_goods.h"
#include "game/rewards/reward_q.h"
#include "game/scenes/quality.h"
#include "game/shops/shop_fish.h"

namespace {
// Far beyond any honest game, and far enough below the 32-bit limit that what one day adds cannot
// carry a count over it.
constexpr int64_t kMost = 1'000'000'000;
// The longest wait a delivery may hold: far beyond any box's, far short of never arriving.
constexpr int64_t kLongestWaitMs = 7 * 24 * 60 * 60 * 1000LL;

PrefRule Int(int64_t min, int64_t max, int32_t fallback = 0) {
  return {PrefRule::Kind::Int, min, max, true, fallback};
}
// 1 for yes; anything but 0 or 1 is no value of a flag and reads as not set.
PrefRule Flag() {
  return {PrefRule::Kind::Int, 0, 1, false, int32_t{0}};
}
// A count or an amount that never falls below 0.
PrefRule Count() {
  return Int(0, kMost);
}
// An index into a list the component knows, −1 for none.
PrefRule Index() {
  return Int(-1, kMost);
}
// An instant in ticks; one that cannot be read, or lies off the calendar, reads as the earliest, so
// whatever waits on it is over. Held at the calendar's end instead, a last reward would read as still
// to come and no daily reward would ever pay again.
PrefRule Instant() {
  return {PrefRule::Kind::Number, 0, static_cast<int64_t>(kLatestTicks), false, std::string("0")};
}
}  // namespace

void AddSavedKeys(PrefRules& rules) {
  // The player
  rules.Add("_isNull_", Flag());
  rules.Add("mon", Int(-kMost, kMost));
  rules.Add("dia", Count());
  rules.Add("lif", Int(-1, kMost));  // −1 is kept while the player is at 0 health
  rules.Add("ea", Count());
  rules.Add("smi", Int(0, kFullMood, kFullMood));  // a save from before the mood was kept: full
  for (const char* key :
       {"day", "years", "skill", "max_life", "max_eat", "daily_money", "daily_diamonds", "daily_skill"})
    rules.Add(key, Count());

  // Day cycle and upgrades
  for (const char* key : {"isSleep", "isDoubled", "Pelmeshki", "Podushka"}) rules.Add(key, Flag());

  // Scenes, settings and the home
  rules.Add("scene_number", {PrefRule::Kind::Text, 0, 0, false, std::string("Simulation")});
  for (const char* key : {"isStartIs", "flag_audio", "flag_ramen", "isLearning"}) rules.Add(key, Flag());
  // The home's list starts at level 0, «Минимальное», below the menu's six.
  rules.Add("qua_number", Int(0, quality_menu::kLevelCount, quality_menu::kDefaultLevel));
  rules.Add("flagTV", Index());
  rules.AddSuffix("_objective", Flag());

  // Work
  rules.Add("Puzzle", {PrefRule::Kind::Text, 0, 0, false, std::string()});
  // A count that is not a number restores as −1.
  rules.Add("PuzzleInfo", {PrefRule::Kind::Number, -1, kMost, true, std::string("-1")});

  // Shops; the catalogue's own words are its purchase flags, as are the big purchases
  for (const char* key : {"TV", "Tele", "Laptop", "Eisbuy"}) rules.Add(key, Flag());
  for (const Tovar& item : GoodsCatalogue()) rules.Add(item.SaveWord, Flag());
  rules.AddPrefix("isByed_tovar_", Flag());
  rules.Add("ach_money", Count());
  rules.Add("SavermaCooking", Index());
  rules.Add("Shava_Begin", Instant());
  rules.Add("count_of_fish", Int(0, Shop_fish::kAquariumSize));

  // Rewards; a day outside the week would never come round again, so it starts the week over
  rules.Add("lastOpen", Instant());
  rules.Add("dayOfReward", {PrefRule::Kind::Int, 0, RewardQ::kDays - 1, false, int32_t{0}});
  rules.Add("is_week", Flag());
  rules.Add("presents", Count());

  // Delivery and cards; a wait that is no time in range is over
  for (const char* key : {"isDelivery", "Placement", "DronItem"}) rules.Add(key, Index());
  rules.Add("buy_moment", Instant());
  rules.Add("Dron_bonus", Instant());
  rules.Add("msToWait", {PrefRule::Kind::Float, 0, kLongestWaitMs, false, 0.0f});
  rules.Add("SetUp", {PrefRule::Kind::Int, 0, 2, false, int32_t{0}});  // no service chosen yet
  rules.AddPrefix("Collection_", Count());

  // Street and cameras
  rules.Add("isMask", Flag());
  rules.Add("NowPointNum", Count());

  // Tasks and quests
  rules.AddPrefix("isDoneTask", Flag());
  rules.AddPrefix("isRewardTask", Flag());
  // Steps add up, bounded by the quest itself.
  rules.Add("get_job_value", Int(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
