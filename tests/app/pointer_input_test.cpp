/*
 * Drives the pointer input with hand-built SDL events and checks what reaches the interface, the
 * world's colliders, the scene's components and the advert overlay. The fixture owns a world and a
 * pointer bound to its runtime; its helpers turn presses, drags, touches and keys into events and
 * run one frame per event, so a test reads the outcome straight after each call. Small probe
 * components record what a scene sees during its own update. Points are in reference pixels with y
 * counted down from the top, while the mouse position given to components counts up from the
 * bottom. Tests build their objects first and call Begin before sending events.
 */
#include "app/pointer_input.h"

#include <gtest/gtest.h>

#include "app/advert_overlay.h"
#include "app/ui_geometry.h"
#include "content/scene_kit.h"
#include "game/street/camera_controller.h"
#include "tests/support/world.h"

namespace {
// Feeds the pointer the events SDL would send, one frame after each, as the window does.
class PointerTest : public testing::Test {
 protected:
  // Mouse events carry whole pixels, so fractions are cut off, while finger events carry fractions
  // of the screen: x 640 of 1280 is sent as 0.5. Any type that is not one of the three mouse types
  // is filled in as a finger event, so pass only those two families. The held flag matters for
  // mouse motion alone.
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
      // Down, motion and up must share one id, or they would not read as the same finger.
      e.tfinger.fingerId = 3;
      e.tfinger.x = p.x / kReferenceWidth, e.tfinger.y = p.y / kReferenceHeight;
    }
    // The order matters: the event updates the input, the frame lets components see it, and
    // AfterFrame comes last so that one-frame states such as down, up or an ended touch have been
    // seen before the next event.
    pointer.Handle(e);
    world.Frame();
    pointer.AfterFrame();
  }
  // Splits the path into equal moves, so 120 pixels in 6 steps go about 20 at a time. Counting
  // from 1 leaves out a motion at the start, and the last one has t exactly 1, so it lands on the
  // end point before the release there.
  void Drag(SDL_FPoint from, SDL_FPoint to, int steps = 6) {
    Send(SDL_MOUSEBUTTONDOWN, from);
    for (int i = 1; i <= steps; ++i) {
      float t = static_cast<float>(i) / static_cast<float>(steps);
      Send(SDL_MOUSEMOTION, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    Send(SDL_MOUSEBUTTONUP, to);
  }
  // Sends the key going down only; no release follows, so what a key does has to happen on the
  // press.
  void Key(SDL_Scancode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = key;
    pointer.Handle(e);
    world.Frame();
    pointer.AfterFrame();
  }
  void Click(SDL_FPoint p) {
    Send(SDL_MOUSEBUTTONDOWN, p);
    Send(SDL_MOUSEBUTTONUP, p);
  }
  void Touch(SDL_FPoint p) {
    Send(SDL_FINGERDOWN, p);
    Send(SDL_FINGERUP, p);
  }
  // The local service's rewarded video, on screen, its events recorded as they arrive.
  LocalAdService& ShowAdvert() {
    LocalAdService& ads = *LocalAds(world.runtime());
    // Events are appended to the fixture's list and not cleared here, so a test that shows the
    // advert more than once has to empty the list itself between showings.
    ads.SetRewardedVideoListener([this](AdEvent event, const AdError&) { advertEvents.push_back(event); });
    ads.Initialize();
    ads.LoadNow();
    ads.ShowRewardedVideo();
    // The pointer gets no event here, yet a full frame with its AfterFrame still runs, because
    // presses held at this moment have to be dropped without waiting for the next event.
    world.Frame();
    pointer.AfterFrame();
    EXPECT_TRUE(ads.overlay().showing);
    return ads;
  }
  static SDL_FPoint CloseButton() {
    SDL_FRect r = AdvertCloseRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  // Made on first use and then shared, so the panels and buttons of one test sit under a single
  // root and cover each other in the order they were added.
  GameObject* Canvas() {
    if (!canvas_) canvas_ = ui::CanvasRoot(world.scene(), "Canvas");
    return canvas_;
  }

  World world;
  // Built from the world's runtime, so it has to stay declared after the world: members are
  // initialised in declaration order.
  PointerInput pointer{world.runtime()};
  std::vector<AdEvent> advertEvents;
  GameObject* canvas_ = nullptr;
};

// The drag starts on the row button, which covers y 110 to 190, so the same press could become a
// tap or a scroll. Travel decides: once the pointer has moved far enough the list takes the
// gesture and the button is let go.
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

  // The content is 600 high in a view of 200, so the furthest offset is 400. From 120 this drag
  // asks for 410 and is held at 400.
  Drag({200, 290}, {200, 0});  // 290 more would pass the end: no further than the content reaches
  EXPECT_FLOAT_EQ(scroll->content->anchoredPosition.y, 400);

  // A short press that does not travel is still a tap on the row, wherever the list now is.
  scroll->content->anchoredPosition.y = 0;
  Send(SDL_MOUSEBUTTONDOWN, {200, 150});
  // Three pixels each way is little enough to stay a tap. The offset was put back to 0 first, so
  // the row is under the pointer again.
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
  // An assertion, since the row tapped next belongs to the open list.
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
  // The earlier choice left 2 here. Resetting to -1, which is no option's index, makes any further
  // callback visible, even one that repeats 2.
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
  // The track ends at x 600, so this point is far outside it. The slider keeps following the held
  // pointer and stops at its maximum.
  Send(SDL_MOUSEMOTION, {1000, 115});
  EXPECT_EQ(slider->value(), 5);
  Send(SDL_MOUSEBUTTONUP, {1000, 115});
  slider->interactable = false;
  // The left end would mean 0, so a value still at 5 shows that the press was ignored.
  Send(SDL_MOUSEBUTTONDOWN, {100, 115});
  Send(SDL_MOUSEBUTTONUP, {100, 115});
  EXPECT_EQ(slider->value(), 5);
}

class TapProbe : public Behaviour {
 public:
  int taps = 0;
  void OnMouseDown() override { ++taps; }
};

// The camera stands at the origin and the box straight ahead of it, so the ray through the
// screen's middle, 640 by 360, hits the box. The panel spans x 540 to 740 and y 260 to 460 over
// that point and starts inactive, so the same press is tried without and with cover.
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

// Copies the input state in each Update, because the live state has moved on by the time the test
// can look. One entry stands for one frame.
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
  // Drops whatever was recorded while the world began, so that index 0 is the frame of the first
  // event below.
  probe->frames.clear();
  Send(SDL_MOUSEBUTTONDOWN, {100, 700});
  Send(SDL_MOUSEMOTION, {300, 700});
  Send(SDL_MOUSEBUTTONUP, {300, 700});
  ASSERT_EQ(probe->frames.size(), 3u);
  EXPECT_TRUE(probe->frames[0].down && probe->frames[0].held);
  // The pointer went to y 700 from the top of a 720-high screen, which is 20 from the bottom.
  EXPECT_EQ(probe->frames[0].mouse, (Vector2{100, 20}));  // y counts up from the bottom
  EXPECT_FALSE(probe->frames[1].down);
  EXPECT_TRUE(probe->frames[1].held);
  EXPECT_EQ(probe->frames[1].mouse, (Vector2{300, 20}));
  EXPECT_TRUE(probe->frames[2].up && !probe->frames[2].held);

  probe->frames.clear();
  Send(SDL_FINGERDOWN, {500, 400});
  Send(SDL_FINGERMOTION, {560, 400});
  // A frame with no event while the finger is still down: this is what makes the touch stationary.
  // The bare frame after the release shows in the same way that an ended touch lasts one frame and
  // is then gone.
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
// A finger also works the mouse, so a camera listening to both could count one movement twice. The
// movement is 128 of 1280 pixels, a tenth of the width, and should shift z by 0.1; counted twice
// it would give 0.2. The limits at -5 and 5 are far enough away not to hide that.
TEST_F(PointerTest, AFingerDrivesTheStreetCameraOnceAndAsFarAsTheMouse) {
  GameObject* obj = world.Create("Main Camera");
  auto* drag = obj->AddComponent<CameraController>();
  drag->camera = obj->AddComponent<Camera>();
  drag->speed = 1000;  // the camera stands at its target every frame
  drag->minZ = world.Create("MinZ");
  drag->minZ->transform.localPosition = {0, 0, -5};
  drag->maxZ = world.Create("MaxZ");
  drag->maxZ->transform.localPosition = {0, 0, 5};
  world.Begin();
  auto z = [drag] { return drag->transform().position().z; };

  Send(SDL_FINGERDOWN, {640, 360});
  for (int i = 0; i < 30; ++i) {
    world.Frame();
    pointer.AfterFrame();
  }
  EXPECT_FLOAT_EQ(z(), 0) << "a finger resting where it came down moves nothing";
  Send(SDL_FINGERMOTION, {768, 360});
  const float byFinger = z();
  Send(SDL_FINGERUP, {768, 360});
  EXPECT_NEAR(byFinger, 0.1f, 1e-4f);

  Send(SDL_MOUSEBUTTONDOWN, {640, 360});
  Send(SDL_MOUSEMOTION, {768, 360});
  // The camera keeps the 0.1 from the finger, so the mouse's own share is the difference, not the
  // whole z.
  EXPECT_NEAR(z() - byFinger, byFinger, 1e-4f) << "the mouse drags as far for the same movement";
  Send(SDL_MOUSEBUTTONUP, {768, 360});
}

class BackProbe : public Behaviour {
 public:
  int backs = 0;
  // Adds the flag as 0 or 1 each frame, so a back press that stayed up for two frames would count
  // twice.
  void Update() override { backs += runtime().input.backPressed; }
};

TEST_F(PointerTest, AdvertTakesEveryPressDragAndBackWhileItShows) {
  int clicks = 0;
  // A button right where the close button will be drawn, and one elsewhere.
  SDL_FRect close = AdvertCloseRect();
  ui::MakeButton(world.scene(), Canvas(), "GoNextDay", {close.x, close.y, close.w, close.h}, "Спать до утра",
                 [&clicks] { ++clicks; });
  ui::MakeButton(world.scene(), Canvas(), "GoSleep", {100, 100, 300, 80}, "Спать", [&clicks] { ++clicks; });
  auto* input = world.Create("Probe")->AddComponent<InputProbe>();
  auto* back = world.Create("Back")->AddComponent<BackProbe>();
  world.Begin();
  LocalAdService& ads = ShowAdvert();
  // Frames from before the advert are dropped, since the checks below demand that each recorded
  // frame is empty of input.
  input->frames.clear();

  Click(CloseButton());  // no close button yet: the press lands on the advert, not the button under it
  Click({250, 140});
  Drag({200, 600}, {900, 300});
  Touch({250, 140});
  Key(SDL_SCANCODE_ESCAPE);  // cannot close yet, and is no back press for the scene
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(back->backs, 0);
  for (const auto& seen : input->frames) {
    EXPECT_FALSE(seen.down || seen.held || seen.up);
    EXPECT_TRUE(seen.phases.empty());
  }
  EXPECT_TRUE(ads.overlay().showing);

  // Once it may be closed, a tap beside the close button still does nothing; one on it closes.
  world.Advance(ads.settings.closeAfterSeconds);
  Click({close.x - 40, close.y + close.h / 2});
  EXPECT_TRUE(ads.overlay().showing);
  Click(CloseButton());
  EXPECT_FALSE(ads.overlay().showing);
  // No reward is listed because the advert was closed after its minimum time but before the video
  // ended.
  EXPECT_EQ(advertEvents, (std::vector<AdEvent>{AdEvent::Opened, AdEvent::Closed}));  // closed early
  EXPECT_EQ(clicks, 0);

  // The scene has its taps back.
  Click(CloseButton());
  // Exactly one: the tap that closed the advert hit the same spot and must not have reached this
  // button as well.
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AdvertWatchedToItsEndClosesByMouseTouchOrBackWithItsReward) {
  world.Begin();
  const char* ways[] = {"mouse", "touch", "back"};
  // Copying each name into a string makes the comparisons below compare text rather than pointers.
  for (const std::string way : ways) {
    advertEvents.clear();
    LocalAdService& ads = ShowAdvert();
    // The whole video has to play before closing, so that the reward arrives between the opened
    // and closed events.
    world.Advance(ads.settings.videoSeconds);
    if (way == "mouse") Click(CloseButton());
    if (way == "touch") Touch(CloseButton());
    if (way == "back") Key(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(ads.overlay().showing) << way;
    EXPECT_EQ(advertEvents, (std::vector<AdEvent>{AdEvent::Opened, AdEvent::RewardEarned, AdEvent::Closed}))
        << way;
  }
}

TEST_F(PointerTest, CloseButtonShowsHeldAndLettingGoBesideItKeepsTheAdvert) {
  world.Begin();
  LocalAdService& ads = ShowAdvert();
  world.Advance(ads.settings.closeAfterSeconds);
  Send(SDL_MOUSEBUTTONDOWN, CloseButton());
  EXPECT_TRUE(pointer.advertCloseHeld());
  // Sliding off while still pressed gives up the hold, so the release that follows is not a tap on
  // the close button.
  Send(SDL_MOUSEMOTION, {CloseButton().x, 200});
  EXPECT_FALSE(pointer.advertCloseHeld());
  Send(SDL_MOUSEBUTTONUP, {CloseButton().x, 200});
  EXPECT_TRUE(ads.overlay().showing);
}

TEST_F(PointerTest, PressHeldWhenTheAdvertOpensIsLetGoWithoutATap) {
  int clicks = 0;
  Button* button = ui::MakeButton(world.scene(), Canvas(), "GoSleep", {100, 100, 300, 80}, "Спать",
                                  [&clicks] { ++clicks; });
  auto* input = world.Create("Probe")->AddComponent<InputProbe>();
  world.Begin();
  Send(SDL_MOUSEBUTTONDOWN, {250, 140});
  // The finger lands clear of the button, so a mouse press and a separate touch are both in
  // progress when the advert opens.
  Send(SDL_FINGERDOWN, {800, 500});
  ASSERT_TRUE(button->pressed);
  LocalAdService& ads = ShowAdvert();
  EXPECT_FALSE(button->pressed);
  // Only the frames of the two releases are checked; the frame that ran while the advert opened is
  // left out.
  input->frames.clear();
  Send(SDL_MOUSEBUTTONUP, {250, 140});
  Send(SDL_FINGERUP, {800, 500});
  EXPECT_EQ(clicks, 0);
  ASSERT_FALSE(input->frames.empty());
  EXPECT_FALSE(input->frames.back().held);
  EXPECT_TRUE(input->frames.back().phases.empty());

  world.Advance(ads.settings.videoSeconds);
  Click(CloseButton());
  // The button works again and counts one tap, so nothing of the interrupted press is left over.
  Click({250, 140});
  EXPECT_EQ(clicks, 1);
}

// The panel is added after the first two buttons and covers the way out, whose middle is at 100 by
// 20. The buy button is not marked as a way back, so it must stay out of the result throughout.
TEST_F(PointerTest, EscapeTapsTheTopmostWayBackATapOnItsMiddleWouldReach) {
  std::string pressed;
  ui::MarkBack(ui::MakeButton(world.scene(), Canvas(), "Leave", {0, 0, 200, 40}, "Домой",
                              [&] { pressed += "leave "; }));
  ui::MakeButton(world.scene(), Canvas(), "Other", {300, 0, 200, 100}, "Купить", [&] { pressed += "buy "; });
  GameObject* panel = ui::Panel(world.scene(), Canvas(), "Panel", {0, 0, 600, 300});
  Button* close = ui::MarkBack(ui::MakeButton(world.scene(), panel, "Close", {20, 200, 200, 60}, "Закрыть",
                                              [&] { pressed += "close "; }));
  // A way back scrolled half out of its list is pressed where it still shows.
  GameObject* view = ui::Panel(world.scene(), Canvas(), "List", {700, 300, 300, 200});
  GameObject* content = ui::Box(world.scene(), view, "Content", {0, 0, 300, 600});
  view->AddComponent<ScrollRect>()->content = content->GetComponent<RectTransform>();
  // On screen the button runs from y 460 to 560, but the view ends at 500. Its own middle, 510, is
  // cut off, while the middle of the visible strip, 480, can be tapped.
  Button* listed = ui::MarkBack(ui::MakeButton(world.scene(), content, "Done", {0, 160, 300, 100}, "Готово",
                                               [&] { pressed += "done "; }));
  listed->gameObject().SetActive(false);
  world.Begin();
  Key(SDL_SCANCODE_ESCAPE);  // the panel's close, drawn over the way out
  close->interactable = false;
  Key(SDL_SCANCODE_ESCAPE);  // the panel still shields the way out: nothing
  close->interactable = true;
  panel->SetActive(false);
  Key(SDL_SCANCODE_AC_BACK);
  EXPECT_EQ(pressed, "close leave ");

  pressed.clear();
  // The way out is uncovered too, but the list was added later and lies above it, so its button
  // wins.
  listed->gameObject().SetActive(true);
  Key(SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(pressed, "done ");

  pressed.clear();
  Dropdown* list = ui::MakeDropdown(world.scene(), Canvas(), "Quality", {600, 0, 300, 50}, {"a", "b"});
  list->expanded = true;
  Key(SDL_SCANCODE_ESCAPE);  // an open list folds first
  EXPECT_FALSE(list->expanded);
  EXPECT_EQ(pressed, "");

  // Under the advert's banner a tap would reach the banner, and so does back.
  LocalAdService& ads = *LocalAds(world.runtime());
  ads.Initialize();
  // The alignment is a sum of two flags. This corner puts the banner over the way out, which
  // becomes the only way back left once the listed button is hidden.
  ads.ShowBanner(kAdAlignTop + kAdAlignLeft);
  listed->gameObject().SetActive(false);
  world.Frame();
  Key(SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(pressed, "");
  ads.ShowBanner(kAdNoBanner);
  world.Frame();
  Key(SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(pressed, "leave ");
}

// The point 640 by 20 is the middle of the first button and also lies under the centred banner, so
// neither mouse nor touch may reach it. The second button is well below and shows that a banner,
// unlike a full advert, leaves the rest of the screen usable.
TEST_F(PointerTest, PressOnTheBannerStaysWithTheBanner) {
  int covered = 0, clear = 0;
  ui::MakeButton(world.scene(), Canvas(), "ShowStats", {500, 0, 280, 40}, "Статистика",
                 [&covered] { ++covered; });
  ui::MakeButton(world.scene(), Canvas(), "GoSleep", {100, 300, 300, 80}, "Спать", [&clear] { ++clear; });
  world.Begin();
  LocalAdService& ads = *LocalAds(world.runtime());
  ads.Initialize();
  ads.ShowBanner(kAdAlignTop + kAdAlignHorizontalCenter);
  world.Frame();
  Click({640, 20});
  Touch({640, 20});
  Click({250, 340});
  EXPECT_EQ(covered, 0);
  EXPECT_EQ(clear, 1);
}
}  // namespace
