#pragma once
// The moves between street, shop and shop job, shared by the three scenes' content.
#include "content/scene_kit.h"
#include "game/street/shopping.h"

struct ShopDoors {
  Shopping* shopping = nullptr;
  Animator* transition = nullptr;  // plays "CS" and "Shop_panel_down", then calls `Doni`
};

// A `Shopping` with its sounds, message line (where the scene has room for it) and transition screen.
ShopDoors AddShopDoors(SceneKit& kit, Rect message = {240, 90, 800, 90});
// A bottom-bar button for one of the moves.
Button* ShopDoorButton(SceneKit& kit, const ShopDoors& doors, const std::string& operation,
                       const std::string& label);
