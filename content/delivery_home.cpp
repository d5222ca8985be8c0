/*
 * Builds the phone first, since the window is wired to its parts.
 */
#include "content/content.h"
#include "content/delivery_phone.h"

void AddDelivery(SceneKit& kit) {
  DeliveryParts parts = BuildPhone(kit);
  DressPhone(kit);
  BuildWindow(kit, parts);
}
