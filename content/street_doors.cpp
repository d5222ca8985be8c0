/*
 * Wires the moves between street, shop and shop job. `AddShopDoors` must come first: it makes the
 * `Shopping` component and the fade whose end calls `Doni`, and `ShopDoorButton` then passes that
 * same animator to the chosen move.
 */
#include "content/street_doors.h"

ShopDoors AddShopDoors(SceneKit& kit, Rect message) {
  Scene& scene = kit.scene;
  ShopDoors doors;
  GameObject* object = scene.CreateObject("Shopping", kit.world);
  Shopping* shopping = doors.shopping = object->AddComponent<Shopping>();
  shopping->q = kit.music;
  shopping->Source = object->AddComponent<AudioSource>();
  shopping->Zapret = MakeClip("zapret", 0.6f);
  shopping->Goshop = MakeClip("goshop", 0.8f);
  shopping->txt = ui::Label(scene, kit.canvas, "ShopMessage", message, "", 24, TextAnchor::MiddleCenter,
                            ui::palette::kDanger);
  // Sorting order 100 keeps the fade above canvases of lower order, such as the tutorial's 20.
  GameObject* fade = ui::CanvasRoot(scene, "ShopFadeCanvas", 100);
  doors.transition =
      ui::TransitionScreen(scene, fade, {"CS", "Shop_panel_down"}, [shopping] { shopping->Doni(); });
  return doors;
}

Button* ShopDoorButton(SceneKit& kit, const ShopDoors& doors, const std::string& operation,
                       const std::string& label) {
  Shopping* shopping = doors.shopping;
  Animator* anim = doors.transition;
  // The operation name picks the method and also names the button. A name that matches none of the
  // three tests falls through to `GoShop`, so a misspelt one still compiles and runs.
  void (Shopping::*move)(Animator*) = operation == "OutShop"      ? &Shopping::OutShop
                                      : operation == "GoJob"      ? &Shopping::GoJob
                                      : operation == "GoShopBack" ? &Shopping::GoShopBack
                                                                  : &Shopping::GoShop;
  return ui::MakeButton(
      kit.scene, kit.navBar, operation, kit.NextNavSlot(), label,
      [shopping, anim, move] { (shopping->*move)(anim); }, ui::palette::kButtonAlt);
}
