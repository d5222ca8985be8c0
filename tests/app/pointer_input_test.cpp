#include "app/pointer_input.h"

#include <gtest/gtest.h>

#include "app/ui_geometry.h"
#include "content/scene_kit.h"
#include "tests/support/world.h"

namespace {
// Feeds the pointer the events SDL would send, one frame after each, as the window does.
class PointerTest : public testing::Test {
 protected:
  void Send(Uint32 type, SDL_FPoint p, bool held = true) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = static_cast<int>(p.x), e.motion.y = static_cast<int>(p.y);
      e.motion.state = held ? SDL_BUTTON_LMASK : 0;
    } else if (type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP) {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<int>(p.x), e.button.y = static_cast<int>(p.y);
    } else {
      e.tfinger.fingerId = 3;
      e.tfinger.x = p.x / kReferenceWidth, e.tfinger.y = p.y / kReferenceHeight;
    }
    pointer.Handle(e);
    world.Frame();
    pointer.AfterFrame();
  }
  void Drag(SDL_FPoint from, SDL_FPoint to, int steps = 6) {
    Send(SDL_MOUSEBUTTONDOWN, from);
    for (int i = 1; i <= steps; ++i) {
      float t = static_cast<float>(i) / static_cast<float>(steps);
      Send(SDL_MOUSEMOTION, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    Send(SDL_MOUSEBUTTONUP, to);
  }
  GameObject* Canvas() {
    if (!canvas_) canvas_ = ui::CanvasRoot(world.scene(), "Canvas");
    return canvas_;
  }

  World world;
  PointerInput pointer{world.runtime()};
  GameObject* canvas_ = nullptr;
};

TEST_F(PointerTest, DragOverAScrollViewScrollsItAndPressesNothing) {
  GameObject* view = ui::Panel(world.scene(), Canvas(), "List", {100, 100, 300, 200});
  auto* scroll = view->AddComponent<ScrollRect>();
  GameObject* content = ui::Box(world.scene(), view, "Content", {0, 0, 300, 600});
  scroll->content = content->GetComponent<RectTransform>();
  int clicks = 0;
  Button* row =
      ui::MakeButton(world.scene(), content, "Take(1)", {10, 10, 280, 80}, "Взять", [&clicks] { ++clicks; });
  world.Begin();

  Drag({200, 150}, {200, 30});  // up by 120: the list follows the finger
  EXPECT_FLOAT_EQ(scroll->content->anchoredPosition.y, 120);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(row->pressed);

  Drag({200, 290}, {200, 0});  // 290 more would pass the end: no further than the content reaches
  EXPECT_FLOAT_EQ(scroll->content->anchoredPosition.y, 400);

  // A short press that does not travel is still a tap on the row, wherever the list now is.
  scroll->content->anchoredPosition.y = 0;
  Send(SDL_MOUSEBUTTONDOWN, {200, 150});
  Send(SDL_MOUSEMOTION, {203, 153});
  Send(SDL_MOUSEBUTTONUP, {203, 153});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, DropdownOpensOnTapAndTakesTheOptionTappedInItsList) {
  Dropdown* drop = ui::MakeDropdown(world.scene(), Canvas(), "quality", {100, 100, 300, 50},
                                    {"Низкое", "Среднее", "Высокое"});
  int chosen = -1;
  drop->onValueChanged.AddListener([&chosen](int v) { chosen = v; });
  world.Begin();
  Send(SDL_MOUSEBUTTONDOWN, {150, 125});
  Send(SDL_MOUSEBUTTONUP, {150, 125});
  ASSERT_TRUE(drop->expanded);

  SDL_FRect row = DropdownRowRect(*drop, 2);
  Send(SDL_MOUSEBUTTONDOWN, {row.x + 20, row.y + row.h / 2});
  Send(SDL_MOUSEBUTTONUP, {row.x + 20, row.y + row.h / 2});
  EXPECT_EQ(chosen, 2);
  EXPECT_EQ(drop->value(), 2);
  EXPECT_FALSE(drop->expanded);

  // Open again and tap beside the list: it closes and nothing is chosen.
  Send(SDL_MOUSEBUTTONDOWN, {150, 125});
  Send(SDL_MOUSEBUTTONUP, {150, 125});
  chosen = -1;
  Send(SDL_MOUSEBUTTONDOWN, {900, 600});
  Send(SDL_MOUSEBUTTONUP, {900, 600});
  EXPECT_FALSE(drop->expanded);
  EXPECT_EQ(chosen, -1);
}

TEST_F(PointerTest, SliderFollowsThePointerWithinItsRange) {
  Slider* slider = ui::MakeSlider(world.scene(), Canvas(), "quality_menu", {100, 100, 500, 30}, 0, 5);
  slider->wholeNumbers = true;
  world.Begin();
  Send(SDL_MOUSEBUTTONDOWN, {400, 115});  // 60 % along
  EXPECT_EQ(slider->value(), 3);
  Send(SDL_MOUSEMOTION, {1000, 115});
  EXPECT_EQ(slider->value(), 5);
  Send(SDL_MOUSEBUTTONUP, {1000, 115});
  slider->interactable = false;
  Send(SDL_MOUSEBUTTONDOWN, {100, 115});
  Send(SDL_MOUSEBUTTONUP, {100, 115});
  EXPECT_EQ(slider->value(), 5);
}

class TapProbe : public Behaviour {
 public:
  int taps = 0;
  void OnMouseDown() override { ++taps; }
};

TEST_F(PointerTest, PressOnTheWorldTapsTheColliderUnderTheCameraRayUnlessUiCoversIt) {
  GameObject* camera = world.Create("Main Camera");
  camera->tag = "MainCamera";
  camera->AddComponent<Camera>();
  GameObject* bed = WorldBox(world.scene(), nullptr, "Bed", {0, 0, 5}, {2, 2, 2}, {1, 1, 1, 1});
  auto* probe = bed->AddComponent<TapProbe>();
  GameObject* panel = ui::Panel(world.scene(), Canvas(), "Cover", {540, 260, 200, 200});
  panel->SetActive(false);
  world.Begin();
  SDL_FPoint centre{640, 360};
  Send(SDL_MOUSEBUTTONDOWN, centre);
  EXPECT_EQ(probe->taps, 1);  // on the press, before it is let go
  Send(SDL_MOUSEBUTTONUP, centre);
  EXPECT_EQ(probe->taps, 1);

  panel->SetActive(true);
  Send(SDL_MOUSEBUTTONDOWN, centre);
  Send(SDL_MOUSEBUTTONUP, centre);
  EXPECT_EQ(probe->taps, 1);
}

class InputProbe : public Behaviour {
 public:
  struct Seen {
    bool down, held, up;
    Vector2 mouse;
    std::vector<TouchPhase> phases;
  };
  std::vector<Seen> frames;
  void Update() override {
    const Input& in = runtime().input;
    Seen s{in.GetMouseButtonDown(0), in.GetMouseButton(0), in.GetMouseButtonUp(0), in.mousePosition, {}};
    for (const Touch& t : in.touches) s.phases.push_back(t.phase);
    frames.push_back(s);
  }
};

TEST_F(PointerTest, MouseAndTouchStateReachTheComponentsEachFrame) {
  auto* probe = world.Create("Probe")->AddComponent<InputProbe>();
  world.Begin();
  probe->frames.clear();
  Send(SDL_MOUSEBUTTONDOWN, {100, 700});
  Send(SDL_MOUSEMOTION, {300, 700});
  Send(SDL_MOUSEBUTTONUP, {300, 700});
  ASSERT_EQ(probe->frames.size(), 3u);
  EXPECT_TRUE(probe->frames[0].down && probe->frames[0].held);
  EXPECT_EQ(probe->frames[0].mouse, (Vector2{100, 20}));  // y counts up from the bottom
  EXPECT_FALSE(probe->frames[1].down);
  EXPECT_TRUE(probe->frames[1].held);
  EXPECT_EQ(probe->frames[1].mouse, (Vector2{300, 20}));
  EXPECT_TRUE(probe->frames[2].up && !probe->frames[2].held);

  probe->frames.clear();
  Send(SDL_FINGERDOWN, {500, 400});
  Send(SDL_FINGERMOTION, {560, 400});
  world.Frame();
  pointer.AfterFrame();
  Send(SDL_FINGERUP, {560, 400});
  world.Frame();
  using P = TouchPhase;
  ASSERT_EQ(probe->frames.size(), 5u);
  EXPECT_EQ(probe->frames[0].phases, (std::vector<P>{P::Began}));
  EXPECT_EQ(probe->frames[1].phases, (std::vector<P>{P::Moved}));
  EXPECT_EQ(probe->frames[2].phases, (std::vector<P>{P::Stationary}));
  EXPECT_EQ(probe->frames[3].phases, (std::vector<P>{P::Ended}));
  EXPECT_TRUE(probe->frames[4].phases.empty());
  EXPECT_TRUE(probe->frames[0].held);  // the first finger works the mouse too
  EXPECT_TRUE(probe->frames[3].up);
}
}  // namespace
