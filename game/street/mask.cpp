/*
 * Restores the room from the stored isMask flag, which TakeMask sets to 1 and nul clears to 0.
 */
#include "game/street/mask.h"

#include "platform/runtime.h"

void Mask::Start() {
  Show(mPanel, false);
  isMask = Prefs().GetInt("isMask");
  if (isMask == 1) Show(aMask, false);
}

void Mask::TakeMask() {
  if (au) au->PlayOneShot(bu);
  Show(aMask, false);
  Show(mPanel, true);
  isMask = 1;
  Prefs().SetInt("isMask", 1);
}

void Mask::nul() {
  isMask = 0;
  Prefs().SetInt("isMask", 0);
}
