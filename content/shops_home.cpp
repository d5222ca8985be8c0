#include "content/content.h"
#include "game/shops/shop_fish.h"
#include "platform/render.h"

using namespace ui;

void AddAquarium(SceneKit& kit) {
  Scene& scene = kit.scene;
  GameObject* aquarium = WorldBox(scene, kit.world, "Aquarium", {-1.2f, 1.2f, 4.35f}, {1.6f, 1, 0.7f},
                                  {0.6f, 0.85f, 1, 0.8f}, "Аквариум");
  auto* shop = aquarium->AddComponent<Shop_fish>();
  shop->main = kit.param;
  shop->audioSource = aquarium->AddComponent<AudioSource>();
  shop->zapret = MakeClip("zapret", 0.5f);
  GameObject* fishes = scene.CreateObject("Fishes", aquarium);
  shop->fishes = fishes->AddComponent<ParticleSystem>();
  shop->fishes->color = {1, 0.55f, 0.1f, 1};

  GameObject* panel = Panel(scene, kit.overlay, "FishCanvas", {390, 150, 500, 400});
  shop->FishCanvas = panel;
  Label(scene, panel, "Title", {20, 10, 460, 50}, "Аквариум", 32);
  Label(scene, panel, "CountCaption", {30, 70, 300, 44}, "Рыбок в аквариуме:", 24, TextAnchor::MiddleLeft);
  shop->text_count = Label(scene, panel, "text_count", {340, 70, 130, 44}, "0", 26, TextAnchor::MiddleLeft);
  Label(scene, panel, "CostCaption", {30, 120, 300, 44}, "Цена рыбки:", 24, TextAnchor::MiddleLeft);
  shop->text_cost = Label(scene, panel, "text_cost", {340, 120, 80, 44}, "1", 26, TextAnchor::MiddleLeft);
  Icon(scene, panel, "CostDiamond", {420, 126, 32, 32}, "diamond");
  Label(scene, panel, "DiamondsCaption", {30, 170, 300, 44}, "Твои алмазы:", 24, TextAnchor::MiddleLeft);
  shop->text_diamonds =
      Label(scene, panel, "text_diamonds", {340, 170, 130, 44}, "0", 26, TextAnchor::MiddleLeft);
  Label(scene, panel, "Hint", {30, 214, 440, 50}, "Чем больше рыбок, тем быстрее растёт настроение.", 18);
  MakeButton(scene, panel, "add_fish", {30, 270, 210, 56}, "Купить рыбку", [shop] { shop->add_fish(); });
  MakeButton(
      scene, panel, "nullfish", {260, 270, 210, 56}, "Выпустить всех", [shop] { shop->nullfish(); },
      palette::kDanger);
  MakeButton(scene, panel, "DeactivePanel", {150, 336, 200, 52}, "Закрыть",
             [shop] { shop->DeactivePanel(); });
  panel->SetActive(false);

  // Below the window's button and the drone's hint, in the room's left column.
  MakeButton(scene, kit.canvas, "node_fish", {10, 210, 200, 60}, "Аквариум", [shop] { shop->node_fish(); });
}
