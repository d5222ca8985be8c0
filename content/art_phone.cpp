// The phone's look: a graphite slab round its screen, a wallpaper behind the apps, each app's icon on its
// button, and the camera's viewfinder.
#include "content/art_kit.h"
#include "content/content.h"

using namespace ui;

namespace {
// Room beside a button's words for its icon.
constexpr float kIconSide = 36;
constexpr int kWordsSize = 19;

struct App {
  const char* button;
  const char* icon;
};
const App kApps[] = {
    {"ChangePanel(DeliveryApp)", "phone/app_delivery"}, {"ChangePanel(CardsApp)", "phone/app_cards"},
    {"ChangePanel(TasksApp)", "phone/app_tasks"},       {"ChangePanel(SettingsApp)", "phone/app_settings"},
    {"GoToCam(PhoneCamera)", "phone/app_camera"},
};

// The button keeps its words, moved right of the icon.
void AppIcon(Scene& scene, GameObject* button, const char* icon) {
  auto* rt = button->GetComponent<RectTransform>();
  const float h = rt->sizeDelta.y, gap = (h - kIconSide) / 2;
  Icon(scene, button, "Icon", {gap, gap, kIconSide, kIconSide}, "")->sprite = PictureSprite(icon);
  if (Transform* words = button->transform.Find("Text")) {
    auto* label = words->gameObject().GetComponent<RectTransform>();
    label->anchoredPosition.x = kIconSide + 2 * gap - 2;
    label->sizeDelta.x = rt->sizeDelta.x - label->anchoredPosition.x - 4;
    auto* text = words->gameObject().GetComponent<Text>();
    text->alignment = TextAnchor::MiddleLeft;
    text->fontSize = kWordsSize;
  }
}
}  // namespace

void DressPhone(SceneKit& kit) {
  Scene& scene = kit.scene;
  GameObject* screen = scene.Find("Canvas/Phone/Screen");
  GameObject* camera = scene.Find("Overlay/PhoneCamera");
  GUARD(screen && camera, "the phone's screen or camera is missing");
  auto* glass = screen->GetComponent<Image>();
  glass->sprite = PictureSprite("phone/wallpaper");
  glass->color = {1, 1, 1, 1};
  // The slab lies over the wallpaper's edge, under everything the screen shows.
  Vector2 size = screen->GetComponent<RectTransform>()->sizeDelta;
  Image* body = Icon(scene, screen, "Body", {-30, -18, size.x + 60, size.y + 36}, "");
  body->sprite = PictureSprite("phone/body");
  body->gameObject().transform.SetAsFirstSibling();
  for (const App& app : kApps)
    if (GameObject* button = scene.Find(std::string("Canvas/Phone/Screen/Menu/") + app.button))
      AppIcon(scene, button, app.icon);
  // The camera's frame over the room it films, under its words and its way out.
  Image* finder = Icon(scene, camera, "Viewfinder", {0, 0, kReferenceWidth, kReferenceHeight}, "");
  finder->sprite = PictureSprite("phone/viewfinder");
  finder->gameObject().transform.SetAsFirstSibling();
}
