/*
 * Puts the aquarium into the home room and wires its shop panel. The Shop_fish component on the
 * tank holds the fish count, the price and the limit; the panel's buttons call it, and a tap on
 * the tank goes to it as well. FishRate reads the same count and turns it into the line about
 * mood.
 */
#include <cstdio>

#include "content/content.h"
#include "game/shops/shop_fish.h"
#include "platform/render.h"

using namespace ui;

namespace {
// Keeps two significant digits and writes a decimal comma: 5/3 gives "1,7", 5/6 gives "0,83" and 5
// stays "5". From about 100 up, %.2g would switch to exponent form, but the callers here pass 5 at
// most.
std::string Seconds(float s) {
  char text[16];
  std::snprintf(text, sizeof text, "%.2g", static_cast<double>(s));
  std::string out = text;
  for (char& c : out)
    if (c == '.') c = ',';
  return out;
}

// Polls the count instead of being told of changes, so buying and releasing fish need no call to
// refresh the text.
class FishRate : public Behaviour {
 public:
  Shop_fish* shop = nullptr;
  Text* label = nullptr;
  void LateUpdate() override {
    if (!shop || !label) return;
    const int n = shop->count_of_fish;
    // The interval is 5 seconds divided by the number of fish: with two it is "2,5", and a third
    // would make it "1,7". The 5 is written here, not read from the shop, so the text won't follow
    // a rate changed elsewhere.
    std::string next = n < shop->max_lvl_fish ? " Со следующей рыбкой — каждые " +
                                                    Seconds(5.0f / static_cast<float>(n + 1)) + " с."
                                              : " Больше рыбок не поместится.";
    // Testing n first also keeps the division away from zero.
    label->text = n > 0 ? "Настроение +1 каждые " + Seconds(5.0f / static_cast<float>(n)) + " с." + next
                        : "Пока рыбок нет, настроение само не растёт." + next;
  }
};
}  // namespace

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
  // What the fish do for the mood now, and what the next one would add.
  // On the tank, which is always there, so the line is ready the moment the panel opens.
  auto* rate = aquarium->AddComponent<FishRate>();
  rate->shop = shop;
  rate->label = Label(scene, panel, "Hint", {30, 214, 440, 50}, "", 18);
  HeroLine* hero = kit.hero;
  MakeButton(scene, panel, "add_fish", {30, 270, 210, 56}, "Купить рыбку", [shop, hero] {
    // The outcome is read from the count, so it must be taken before add_fish; an unchanged count
    // means a refusal, and a full tank is checked before blaming the diamonds.
    const int before = shop->count_of_fish;
    shop->add_fish();
    if (shop->count_of_fish != before || !hero) return;
    // A refusal says why, besides its sound.
    if (before >= shop->max_lvl_fish)
      hero->Say("Аквариум полон: больше " + std::to_string(shop->max_lvl_fish) + " рыбок не поместится.");
    else
      hero->Say("Не хватает алмазов: рыбка стоит " + std::to_string(shop->cost) + ".");
  });
  MakeButton(
      scene, panel, "nullfish", {260, 270, 210, 56}, "Выпустить всех", [shop] { shop->nullfish(); },
      palette::kDanger);
  MarkBack(MakeButton(scene, panel, "DeactivePanel", {150, 336, 200, 52}, "Закрыть",
                      [shop] { shop->DeactivePanel(); }));
  panel->SetActive(false);

  // The tank itself opens its shop.
  aquarium->AddComponent<TapAction>()->onTap.AddPersistentListener([shop] { shop->node_fish(); });
}
