#include "content/art_kit.h"
#include "content/content.h"

// The shop's hall: shelves along its walls, the counter with the assistant behind it, the stockroom's door,
// the drinks fridge and the fruit stand.
void AddShopArt(SceneKit& kit) {
  Scene& scene = kit.scene;
  SetBackdrop(kit.camera, "shop/hall");
  if (GameObject* assistant = scene.Find("World/ShopHuman")) {
    Wear(assistant, "shop/assistant");
    Vector3 at = assistant->transform.position();
    Scenery(kit.world, "Counter", "shop/counter", {4.4f, 1, 0.6f}, {at.x, 0.5f, at.z - 0.7f});
  }
  if (GameObject* door = scene.Find("World/JobDoor")) {
    Wear(door, "shop/job_door", PictureFit::Fill);
    CaptionOver(door, "Дверь на склад", 1.55f);
  }
  Scenery(kit.world, "Fridge", "shop/fridge", {1.7f, 2.2f, 0.8f}, {-5.95f, 1.1f, 0.15f});
  Scenery(kit.world, "FruitStand", "shop/fruit_stand", {2.2f, 1, 1}, {3.3f, 0.5f, -5.5f});
}
