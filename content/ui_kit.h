#pragma once
// Builders for the scenes' UI: one friendly flat look, every control with a visible Russian label.
// Positions are in the 1280 × 720 reference canvas; `rect` is {x, y, width, height} measured
// from the parent's top-left corner, y downward, as a layout is written.
#include <functional>
#include <string>

#include "game/scenes/pointer.h"
#include "platform/animator.h"
#include "platform/runtime.h"

namespace ui {

namespace palette {
inline constexpr Color kBackground{0.96f, 0.94f, 0.90f, 1};
inline constexpr Color kPanel{1, 1, 1, 1};  // opaque: a panel opened over another hides it whole
inline constexpr Color kDim{0.05f, 0.05f, 0.1f, 0.55f};
inline constexpr Color kButton{0.29f, 0.56f, 0.89f, 1};
inline constexpr Color kButtonAlt{0.95f, 0.55f, 0.25f, 1};
inline constexpr Color kDanger{0.86f, 0.30f, 0.30f, 1};
inline constexpr Color kText{0.15f, 0.15f, 0.2f, 1};
inline constexpr Color kTextLight{1, 1, 1, 1};
inline constexpr Color kBar{0.25f, 0.75f, 0.35f, 1};
inline constexpr Color kHighlight{1, 0.76f, 0.15f, 1};  // what a pointer rings
}  // namespace palette

// A screen-space canvas root.
GameObject* CanvasRoot(Scene& scene, const std::string& name, int sortingOrder = 0);
// A rectangle child positioned from the parent's top-left corner.
GameObject* Box(Scene& scene, GameObject* parent, const std::string& name, Rect rect);
// A coloured panel (an Image).
GameObject* Panel(Scene& scene, GameObject* parent, const std::string& name, Rect rect,
                  Color color = palette::kPanel);
// A whole-parent panel that shields what lies under it.
GameObject* Overlay(Scene& scene, GameObject* parent, const std::string& name, Color color = palette::kDim);
Text* Label(Scene& scene, GameObject* parent, const std::string& name, Rect rect, const std::string& text,
            int fontSize = 24, TextAnchor align = TextAnchor::MiddleCenter, Color color = palette::kText);
// A button named after its operation, with its label as a child "Text".
Button* MakeButton(Scene& scene, GameObject* parent, const std::string& name, Rect rect,
                   const std::string& label, std::function<void()> onClick, Color color = palette::kButton);
// Makes the button a way back (a panel's close, a scene's way out): Escape and the phone's back button press
// it whenever a tap could.
Button* MarkBack(Button* button);
Slider* MakeSlider(Scene& scene, GameObject* parent, const std::string& name, Rect rect, float min, float max,
                   Color fill = palette::kBar);
Image* Icon(Scene& scene, GameObject* parent, const std::string& name, Rect rect, const std::string& sprite,
            Color color = {1, 1, 1, 1});
Toggle* MakeToggle(Scene& scene, GameObject* parent, const std::string& name, Rect rect,
                   const std::string& label, bool isOn);
Dropdown* MakeDropdown(Scene& scene, GameObject* parent, const std::string& name, Rect rect,
                       std::vector<std::string> options);

// A ring and a bobbing arrow around `target` (a control, or a world object with a collider), laid on
// `parent`, a canvas or a panel over the whole screen. Neither takes a tap.
Pointer* MakePointer(Scene& scene, GameObject* parent, const std::string& name, GameObject* target);

// Keeps a switch's label saying where it stands: "Свет: вкл" or "Свет: выкл", read every frame.
void SwitchCaption(Text* label, const std::string& name, std::function<bool()> isOn);

// The fade screen of travel: its animator's states last `length` seconds and call `done` at the end.
Animator* TransitionScreen(Scene& scene, GameObject* canvas, const std::vector<std::string>& states,
                           std::function<void()> done, double length = 1.0);

// A flat sprite the front end paints by name (icons: "money", "diamond", "food", "health", "mood").
SpriteRef NamedSprite(const std::string& name);

}  // namespace ui
