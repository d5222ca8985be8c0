/*
 * Gives the shop job its way back to the shop, also reached by the back button.
 */
#include "content/content.h"
#include "content/street_doors.h"

void AddShopJobExit(SceneKit& kit) {
  ShopDoors doors = AddShopDoors(kit);
  ui::MarkBack(ShopDoorButton(kit, doors, "GoShopBack", "В магазин"));
}
