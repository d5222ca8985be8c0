#include "content/ui_kit.h"

namespace ui {

GameObject* CanvasRoot(Scene& scene, const std::string& name, int sortingOrder) {
  GameObject* root = scene.CreateObject(name);
  root->AddComponent<::Canvas>()->sortingOrder = sortingOrder;
  auto* rt = root->AddComponent<RectTransform>();
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 1};
  rt->sizeDelta = {0, 0};
  return root;
}

GameObject* Box(Scene& scene, GameObject* parent, const std::string& name, Rect rect) {
  GameObject* obj = scene.CreateObject(name, parent);
  auto* rt = obj->AddComponent<RectTransform>();
  // Anchored at the parent's top-left, pivot at the box's own top-left.
  rt->anchorMin = {0, 1};
  rt->anchorMax = {0, 1};
  rt->pivot = {0, 1};
  rt->anchoredPosition = {rect.x, -rect.y};
  rt->sizeDelta = {rect.width, rect.height};
  return obj;
}

GameObject* Panel(Scene& scene, GameObject* parent, const std::string& name, Rect rect, Color color) {
  GameObject* obj = Box(scene, parent, name, rect);
  obj->AddComponent<Image>()->color = color;
  return obj;
}

GameObject* Overlay(Scene& scene, GameObject* parent, const std::string& name, Color color) {
  GameObject* obj = scene.CreateObject(name, parent);
  auto* rt = obj->AddComponent<RectTransform>();
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 1};
  rt->sizeDelta = {0, 0};
  obj->AddComponent<Image>()->color = color;
  return obj;
}

Text* Label(Scene& scene, GameObject* parent, const std::string& name, Rect rect, const std::string& text, int fontSize,
            TextAnchor align, Color color) {
  GameObject* obj = Box(scene, parent, name, rect);
  auto* label = obj->AddComponent<Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->alignment = align;
  label->color = color;
  return label;
}

Button* MakeButton(Scene& scene, GameObject* parent, const std::string& name, Rect rect, const std::string& label,
                   std::function<void()> onClick, Color color) {
  GameObject* obj = Panel(scene, parent, name, rect, color);
  auto* button = obj->AddComponent<Button>();
  if (onClick) button->onClick.AddPersistentListener(std::move(onClick));
  int size = rect.height >= 56 ? 24 : 20;
  Label(scene, obj, "Text", {6, 0, rect.width - 12, rect.height}, label, size, TextAnchor::MiddleCenter,
        palette::kTextLight);
  return button;
}

Button* MarkBack(Button* button) {
  button->gameObject().AddComponent<BackButton>();
  return button;
}

Slider* MakeSlider(Scene& scene, GameObject* parent, const std::string& name, Rect rect, float min, float max,
                   Color fill) {
  GameObject* obj = Panel(scene, parent, name, rect, {0.85f, 0.85f, 0.85f, 1});
  auto* slider = obj->AddComponent<Slider>();
  slider->minValue = min;
  slider->maxValue = max;
  // The fill the front end stretches by the slider's normalized value.
  Panel(scene, obj, "Fill", {0, 0, rect.width, rect.height}, fill);
  return slider;
}

Image* Icon(Scene& scene, GameObject* parent, const std::string& name, Rect rect, const std::string& sprite,
            Color color) {
  GameObject* obj = Box(scene, parent, name, rect);
  auto* image = obj->AddComponent<Image>();
  image->sprite = NamedSprite(sprite);
  image->color = color;
  image->raycastTarget = false;
  return image;
}

Toggle* MakeToggle(Scene& scene, GameObject* parent, const std::string& name, Rect rect, const std::string& label,
                   bool isOn) {
  GameObject* obj = Panel(scene, parent, name, rect, palette::kButton);
  auto* toggle = obj->AddComponent<Toggle>();
  toggle->isOn = isOn;
  Label(scene, obj, "Text", {rect.height + 4, 0, rect.width - rect.height - 8, rect.height}, label, 20,
        TextAnchor::MiddleLeft, palette::kTextLight);
  return toggle;
}

Dropdown* MakeDropdown(Scene& scene, GameObject* parent, const std::string& name, Rect rect,
                       std::vector<std::string> options) {
  GameObject* obj = Panel(scene, parent, name, rect, palette::kButton);
  auto* drop = obj->AddComponent<Dropdown>();
  drop->options = std::move(options);
  return drop;
}

Animator* TransitionScreen(Scene& scene, GameObject* canvas, const std::vector<std::string>& states,
                           std::function<void()> done, double length) {
  GameObject* screen = Overlay(scene, canvas, "Transition", {0, 0, 0, 0});
  screen->GetComponent<Image>()->raycastTarget = false;
  auto* anim = screen->AddComponent<Animator>();
  anim->AddState("Idle");
  for (const auto& name : states) {
    AnimatorState& state = anim->AddState(name, length);
    state.next = "Idle";
    state.events.push_back({length, done});
  }
  return anim;
}

SpriteRef NamedSprite(const std::string& name) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  return sprite;
}

}  // namespace ui
