#pragma once
// The shop's four tabs: big purchases, the prize wheel, the goods catalogue, and the bare shop.
#include "game/rewards/priz_weel.h"
#include "game/shops/shop2.h"
#include "game/shops/tovar_controller.h"

class ShopTransfer : public Behaviour {
 public:
  // Starts after the views it switches, so each has loaded before the first tab hides it.
  ShopTransfer() { executionOrder = 10; }

  GameObject* Cam1 = nullptr;  // big purchases
  GameObject* Cam2 = nullptr;  // the wheel
  GameObject* Cam3 = nullptr;  // the catalogue
  Shop2* H = nullptr;
  PrizWeel* R = nullptr;
  TovarController* T = nullptr;

  void Start() override { OnOne(); }
  void OnOne();
  void OnTwo();
  void OnThree();
  void OnFour();

 private:
  void ShowOnly(GameObject* view);
  void NoteCatalogue();
};
