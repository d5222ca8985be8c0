#pragma once
// The prize wheel's view in the shop.
#include <functional>

#include "content/scene_kit.h"
#include "game/rewards/priz_weel.h"

// Builds the wheel under `view` with its money label, its advert button "ShowRewardedAdZeLv" (wired
// by the wheel's advert controller) and its exit, which calls `exit`; returns the wheel.
PrizWeel* AddPrizeWheel(SceneKit& kit, GameObject* view, std::function<void()> exit);
