/*
 * Raises a maximum once per stored flag; the flag is written last, after the new maximum is saved.
 */
#include "game/core/stat_upgrades.h"

Routine StatUpgrade::Set() {
  co_await Wait(1);
  if (Prefs().GetInt(flagKey_) != 0 && Prefs().HasKey(flagKey_)) co_return;
  // The flag stays unset here, so a later start can try again.
  if (!param) {
    LogError("stat upgrade " + flagKey_ + ": no player statistics");
    co_return;
  }
  param->*maximum_ = AddSaturated(param->*maximum_, 10);
  param->Save();
  Prefs().SetInt(flagKey_, 1);
}
