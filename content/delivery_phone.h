#pragma once
// The phone of the home scene with its apps, and the window with the drone and its box.
#include "content/scene_kit.h"
#include "game/delivery/collection.h"
#include "game/delivery/delivery.h"

struct DeliveryParts {
  Delivery* delivery = nullptr;
  CollectionController* collection = nullptr;
};

// The phone: delivery, cards, tasks and settings apps, the battery and the camera view.
DeliveryParts BuildPhone(SceneKit& kit);
// The window with the drone, the fly-in and the template of the box it drops.
void BuildWindow(SceneKit& kit, const DeliveryParts& parts);
