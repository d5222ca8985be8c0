#pragma once
// The maker's page in the home: the six links and the picture from the maker's server, in the theme.
#include "content/scene_kit.h"
#include "game/scenes/interface_helpers.h"

// Builds the hidden panel; `fx` plays the going-back sound when it closes.
GameObject* AddMakerLinks(SceneKit& kit, BtnFX* fx);
