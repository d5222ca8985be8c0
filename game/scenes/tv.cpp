#include "game/scenes/tv.h"

#include "platform/runtime.h"

void TV::Tune() {
  if (!vPlayer) return;
  vPlayer->clip = Clip[static_cast<size_t>(flagTV)];
  vPlayer->Play();
}

void TV::Start() {
  if (!Prefs().HasKey("flagTV")) {
    flagTV = -1;
    Prefs().SetInt("flagTV", -1);
    return;
  }
  flagTV = Prefs().GetInt("flagTV");
  if (flagTV >= static_cast<int>(Clip.size())) {
    // A channel the set no longer has: it shows as off until switched on again.
    LogWarning("TV: stored channel " + std::to_string(flagTV) + " is not among " +
               std::to_string(Clip.size()));
    flagTV = -1;
  }
  if (flagTV < 0) {
    Show(screen, false);
  } else {
    Show(screen, true);
    Tune();
  }
}

void TV::OnTV() {
  if (flagTV < 0) {
    // A set with no channels has nothing to show and stays off.
    GUARD(!Clip.empty(), "the television has no channels");
    Show(screen, true);
    if (Btn) Btn->PlayOneShot(TVonFX);
    flagTV = Rand().Range(0, static_cast<int>(Clip.size()));
    Tune();
    Prefs().SetInt("flagTV", flagTV);
    Prefs().SetInt("isDoneTaskTV", 1);
  } else {
    Show(screen, false);
    flagTV = -1;
    Prefs().SetInt("flagTV", -1);
    if (Btn) Btn->PlayOneShot(TVoffFX);
  }
}
