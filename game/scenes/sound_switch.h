#pragma once
// The sound switch of the main menu and the game scenes: mutes or unmutes the whole app
// and stores the state under "flag_audio" (1 when off).
#include "platform/runtime.h"

// Flips the master volume, shows the matching face and returns the stored flag.
int SwitchSound(Runtime& runtime, GameObject* onFace, GameObject* offFace);
// Shows the face for a stored flag and sets the master volume to match.
void ApplySound(Runtime& runtime, int flag, GameObject* onFace, GameObject* offFace);
