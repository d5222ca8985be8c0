/*
 * Switches shop tabs by comparing each of the three views with the chosen one, then refreshes what
 * the tab displays.
 */
#include "game/shops/shop_transfer.h"

void ShopTransfer::ShowOnly(GameObject* view) {
  for (GameObject* cam : {Cam1, Cam2, Cam3}) Show(cam, cam == view);
}

void ShopTransfer::NoteCatalogue() {
  if (T)
    T->Note();
  else
    LogError("shop tabs: no catalogue to refresh");
}

void ShopTransfer::OnOne() {
  ShowOnly(Cam1);
  GUARD(H != nullptr, "no purchase counter");
  H->ntes();
}

void ShopTransfer::OnTwo() {
  ShowOnly(Cam2);
  GUARD(R != nullptr, "no prize wheel");
  R->Note3();
}

void ShopTransfer::OnThree() {
  NoteCatalogue();
  ShowOnly(Cam3);
}

void ShopTransfer::OnFour() {
  NoteCatalogue();
  // Null matches no assigned view, so all three are hidden.
  ShowOnly(nullptr);
}
