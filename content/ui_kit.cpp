/*
 * Builds the scenes' UI objects from code, with each builder returning the object or component its
 * caller goes on to wire. `Box` turns a top-left rectangle into anchors and offsets, and panels,
 * labels and icons rest on it; buttons, sliders, toggles and dropdowns start from a `Panel`.
 * Canvas roots and overlays stretch with their parent instead.
 */
#include "content/ui_kit.h"

namespace ui {

namespace {
// Rewrites its label from `isOn` each frame, so a switch changed from elsewhere still reads right
// without telling the caption.
class SwitchLabel : public Behaviour {
 public:
  Text* label = nullptr;
  std::string name;
  std::function<bool()> isOn;
  void LateUpdate() override {
    if (label && isOn) label->text = name + (isOn() ? ": вкл" : ": выкл");
  }
};
}  // namespace

// Attaches the caption to the label's own object, so the two share a lifetime. A null label is
// ignored.
void SwitchCaption(Text* label, const std::string& name, std::function<bool()> isOn) {
  if (!label) return;
  auto* caption = label->gameObject().AddComponent<SwitchLabel>();
  caption->label = label;
  caption->name = name;
  caption->isOn = std::move(isOn);
  // Called once by hand so the label is right before its first frame update.
  caption->LateUpdate();
}

GameObject* CanvasRoot(Scene& scene, const std::string& name, int sortingOrder) {
  GameObject* root = scene.CreateObject(name);
  root->AddComponent<::Canvas>()->sortingOrder = sortingOrder;
  auto* rt = root->AddComponent<RectTransform>();
  // Anchors at opposite corners with a zero size delta make the root fill its whole area at any
  // size.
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
  // The layout counts y downward but the anchored position counts it upward, hence the minus: a
  // rect at {20, 10} becomes {20, -10}.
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
  // Stretched by anchors, not given a fixed rect, so it covers a parent of any size.
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 1};
  rt->sizeDelta = {0, 0};
  obj->AddComponent<Image>()->color = color;
  return obj;
}

Text* Label(Scene& scene, GameObject* parent, const std::string& name, Rect rect, const std::string& text,
            int fontSize, TextAnchor align, Color color) {
  GameObject* obj = Box(scene, parent, name, rect);
  auto* label = obj->AddComponent<Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->alignment = align;
  label->color = color;
  return label;
}

Button* MakeButton(Scene& scene, GameObject* parent, const std::string& name, Rect rect,
                   const std::string& label, std::function<void()> onClick, Color color) {
  GameObject* obj = Panel(scene, parent, name, rect, color);
  auto* button = obj->AddComponent<Button>();
  // An empty callback adds no listener, so a button can be made first and wired later.
  if (onClick) button->onClick.AddPersistentListener(std::move(onClick));
  // The font follows the height: a button 60 high gets size 24, one 52 high gets 20.
  int size = rect.height >= 56 ? 24 : 20;
  Label(scene, obj, "Text", {6, 0, rect.width - 12, rect.height}, label, size, TextAnchor::MiddleCenter,
        palette::kTextLight);
  return button;
}

Button* MarkBack(Button* button) {
  // The marker is a separate component, so the button's own listeners stay as they are and the
  // call can wrap any builder that returns a button.
  button->gameObject().AddComponent<BackButton>();
  return button;
}

Slider* MakeSlider(Scene& scene, GameObject* parent, const std::string& name, Rect rect, float min, float max,
                   Color fill) {
  GameObject* obj = Panel(scene, parent, name, rect, {0.85f, 0.85f, 0.85f, 1});
  auto* slider = obj->AddComponent<Slider>();
  slider->minValue = min;
  // Only the range is set here; the caller gives the value.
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
  // Icons let taps through to whatever they lie on, such as a button.
  image->raycastTarget = false;
  return image;
}

Toggle* MakeToggle(Scene& scene, GameObject* parent, const std::string& name, Rect rect,
                   const std::string& label, bool isOn) {
  GameObject* obj = Panel(scene, parent, name, rect, palette::kButton);
  auto* toggle = obj->AddComponent<Toggle>();
  toggle->isOn = isOn;
  // Leaves a square as wide as the control is high at the left for the mark. For a 300 × 60 toggle
  // the label starts at 64 and is 232 wide, ending 4 short of the right edge.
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

// Builds a zero-size root with the ring and arrow as its children. The builder only stores the
// target; both parts start at placeholder positions and hidden, and the `Pointer` component has
// them to place and show.
Pointer* MakePointer(Scene& scene, GameObject* parent, const std::string& name, GameObject* target) {
  GameObject* root = Box(scene, parent, name, {0, 0, 0, 0});
  auto* pointer = root->AddComponent<Pointer>();
  pointer->target = target;
  GameObject* ring = Box(scene, root, "Ring", {0, 0, 100, 100});
  pointer->ring = ring->GetComponent<RectTransform>();
  constexpr float kThick = 5;
  // The four edges of the ring, each stretched along its side.
  const struct {
    const char* name;
    Vector2 min, max, size;
  } edges[] = {{"Top", {0, 1}, {1, 1}, {0, kThick}},
               {"Bottom", {0, 0}, {1, 0}, {0, kThick}},
               {"Left", {0, 0}, {0, 1}, {kThick, 0}},
               {"Right", {1, 0}, {1, 1}, {kThick, 0}}};
  for (const auto& edge : edges) {
    GameObject* bar = scene.CreateObject(edge.name, ring);
    auto* rt = bar->AddComponent<RectTransform>();
    rt->anchorMin = edge.min;
    rt->anchorMax = edge.max;
    // On the axis where both anchors agree the pivot takes their value, so the bar lies inside the
    // ring. "Top" has x from 0 to 1 and y at 1, giving the pivot {0.5, 1}: it hangs 5 units down
    // from the top edge and spans the full width.
    rt->pivot = {edge.min.x == edge.max.x ? edge.min.x : 0.5f, edge.min.y == edge.max.y ? edge.min.y : 0.5f};
    rt->sizeDelta = edge.size;
    auto* image = bar->AddComponent<Image>();
    image->color = palette::kHighlight;
    image->raycastTarget = false;
  }
  pointer->arrow =
      Label(scene, root, "Arrow", {0, 0, 60, 48}, "▼", 40, TextAnchor::MiddleCenter, palette::kHighlight);
  // Nothing shows until the pointer has found its target.
  ring->SetActive(false);
  // The parts are hidden one by one, leaving the root active so its component can go on looking
  // for the target.
  pointer->arrow->gameObject().SetActive(false);
  return pointer;
}

Animator* TransitionScreen(Scene& scene, GameObject* canvas, const std::vector<std::string>& states,
                           std::function<void()> done, double length) {
  GameObject* screen = Overlay(scene, canvas, "Transition", {0, 0, 0, 0});
  // The screen covers the canvas all the time, so it must not catch taps meant for the controls
  // below.
  screen->GetComponent<Image>()->raycastTarget = false;
  auto* anim = screen->AddComponent<Animator>();
  anim->AddState("Idle");
  for (const auto& name : states) {
    AnimatorState& state = anim->AddState(name, length);
    // Each travel state falls back to "Idle", which has no event, so one play calls `done` once.
    state.next = "Idle";
    // The event stands at the state's full length: with the default of 1.0, `done` runs one second
    // in. It is copied, not moved, because each state needs its own.
    state.events.push_back({length, done});
  }
  return anim;
}

// Makes a new sprite on every call that carries only the name, with no check that such a picture
// exists.
SpriteRef NamedSprite(const std::string& name) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  return sprite;
}

}  // namespace ui
