// The shops' pictures of what they sell: the big purchases, the food stand's dishes, the fish. A thing the
// home also shows wears the same picture here as there.
#include "content/art_kit.h"
#include "content/content.h"

using namespace ui;

namespace {
struct Shown {
  const char* path;
  const char* picture;
};

// The image at `path` shows the picture in its own colours.
void ShowPicture(Scene& scene, const Shown& shown) {
  GameObject* obj = scene.Find(shown.path);
  auto* image = obj ? obj->GetComponent<Image>() : nullptr;
  if (!image) {
    LogWarning(std::string("shop art: no image ") + shown.path);
    return;
  }
  image->sprite = PictureSprite(shown.picture);
  image->color = {1, 1, 1, 1};
}

const char* const kDishes[] = {"food/shawarma", "food/shawarma_cheese", "food/hotdog", "food/shawarma_xxl"};
}  // namespace

void DressPurchases(SceneKit& kit) {
  const Shown purchases[] = {
      {"Canvas/Cam1/Card_Buy_TV/Picture", "home/tv"},
      {"Canvas/Cam1/Card_Buy_Tetefon/Picture", "phone/smartphone"},
      {"Canvas/Cam1/Card_BuyLaptop/Picture", "home/laptop"},
      {"Canvas/Cam1/Card_BuyElka/Picture", "home/tree"},
  };
  for (const Shown& shown : purchases) ShowPicture(kit.scene, shown);
}

void DressFoodStand(SceneKit& kit) {
  Scene& scene = kit.scene;
  GameObject* view = scene.Find("Overlay/ShavaView");
  GUARD(view != nullptr, "the food stand's menu is missing");
  // Each dish's picture at the end of its line, before its price.
  for (size_t i = 0; i < std::size(kDishes); ++i) {
    GameObject* dish = scene.Find("Overlay/ShavaView/Dish(" + std::to_string(i) + ")");
    if (!dish) continue;
    float top = -dish->GetComponent<RectTransform>()->anchoredPosition.y;
    Icon(scene, view, "Picture(" + std::to_string(i) + ")", {386, top, 64, 52}, "")->sprite =
        PictureSprite(kDishes[i]);
  }
}

void DressFishShop(SceneKit& kit) {
  Scene& scene = kit.scene;
  GameObject* panel = scene.Find("Overlay/FishCanvas");
  GUARD(panel != nullptr, "the aquarium's shop is missing");
  // A fish to take home in its bag, and one already swimming, either side of the title.
  Icon(scene, panel, "FishBag", {30, 4, 52, 62}, "")->sprite = PictureSprite("fish/fish_bag");
  Icon(scene, panel, "Fish", {414, 18, 56, 34}, "", {1, 0.6f, 0.25f, 1})->sprite = PictureSprite("home/fish");
}
