/*
 * Gives the shop its two ways out, to the street and to the shop job, and an assistant who answers
 * a tap with a sound. Both buttons share one `Shopping` and one fade.
 */
#include "content/content.h"
#include "content/street_doors.h"
#include "game/street/shop_human.h"

void AddShopEntrance(SceneKit& kit) {
  Scene& scene = kit.scene;
  ShopDoors doors = AddShopDoors(kit);
  // Built first, so it takes the earlier bar slot.
  ui::MarkBack(ShopDoorButton(kit, doors, "OutShop", "На улицу"));
  ShopDoorButton(kit, doors, "GoJob", "На подработку");

  // The assistant mumbles when tapped.
  GameObject* assistant = WorldBox(scene, kit.world, "ShopHuman", {-2.8f, 0.95f, -2.6f}, {0.8f, 1.9f, 0.5f},
                                   {0.4f, 0.7f, 0.5f, 1}, "Продавец");
  // `AddStoryShop` looks this object up as "World/ShopHuman", so it must exist by then and keep
  // its name.
  auto* human = assistant->AddComponent<ShopHuman>();
  human->Rot = assistant->AddComponent<AudioSource>();
  human->Hmm = {MakeClip("hmm_0", 1.2f), MakeClip("hmm_1", 1.5f), MakeClip("hmm_2", 0.9f),
                MakeClip("hmm_3", 1.8f)};
  assistant->AddComponent<TapAction>()->onTap.AddPersistentListener([human] { human->Hmmm(); });
}
