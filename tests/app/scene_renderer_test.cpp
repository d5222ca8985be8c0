/*
 * Renders scenes through the real renderer and judges the pictures by their pixels: colours at
 * chosen points, counts of pixels near a colour, mean brightness and differences between two
 * pictures. Tests use either the game's own scenes or a small probe scene, change one thing, draw
 * again and compare. A new Picture shows the runtime as it stands at that moment, so a state must
 * be set before its picture is made. Picture points count y down from the top, while canvas
 * rectangles and camera points count it up from the bottom and have to be flipped.
 */
#include "app/scene_renderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/driver.h"
#include "app/game_setup.h"
#include "content/scene_kit.h"
#include "game/scenes/interface_switches.h"
#include "game/scenes/room_light.h"
#include "tests/app/picture.h"

namespace {
// Each call gives a separate runtime, so switches and preferences set by one test do not reach
// another.
std::unique_ptr<Runtime> GameRuntime() {
  auto runtime = CreateGameRuntime({});
  runtime->log.SetEcho(false);
  return runtime;
}

// A scene built by the test: a camera and a canvas, filled by `build`.
void LoadProbe(Runtime& runtime, std::function<void(Scene&, GameObject* canvas)> build) {
  // The builder is captured by value because the runtime keeps the scene function after this
  // helper returns.
  runtime.RegisterScene(50, "Probe", [build](Scene& scene) {
    GameObject* camera = scene.CreateObject("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<Camera>();
    camera->transform.localPosition = {0, 1.5f, -10};
    build(scene, ui::CanvasRoot(scene, "Canvas"));
  });
  runtime.LoadScene(50);
  // Callers use the pointers their builder fills in as soon as this returns, so the load and a
  // first frame have to be done here.
  runtime.Frame(1.0 / 60);
}

SDL_FRect DrawnRect(Scene& scene, const std::string& path) {
  GameObject* obj = scene.Find(path);
  EXPECT_NE(obj, nullptr) << path;
  Rect r = obj->GetComponent<RectTransform>()->CanvasRect();
  // Flips a rectangle from bottom-up to top-down: one at y 100 that is 30 high has its top edge at
  // 720 - 100 - 30 = 590.
  return {r.x, kReferenceHeight - r.y - r.height, r.width, r.height};
}

TEST(SceneRenderer, DrawsEverySceneIntoAPictureThatIsNotBlank) {
  for (const char* name : {"Menu", "Simulation", "City", "Street", "Shop", "ShopJob"}) {
    auto runtime = GameRuntime();
    runtime->LoadScene(runtime->SceneIndexOf(name));
    runtime->Advance(0.5);
    std::string path =
        (std::filesystem::path(testing::TempDir()) / (std::string("scene_") + name + ".png")).string();
    // SaveScreenshot hands back the error text, so an empty string means the file was written.
    ASSERT_EQ(SaveScreenshot(*runtime, path), "") << name;
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr) << name << ": " << IMG_GetError();
    EXPECT_EQ(png->w, 1280);
    EXPECT_EQ(png->h, 720);
    SDL_FreeSurface(png);
    // The file check proves only the size; this picture from memory is the one judged for colours
    // and detail, so that a single flat fill cannot pass.
    Picture picture(*runtime);
    EXPECT_GT(picture.DistinctColours(), 32) << name;
    EXPECT_GT(picture.Busy(), 0.03) << name;
  }
}

TEST(SceneRenderer, ButtonShowsPressedAndDisabledLooks) {
  auto runtime = GameRuntime();
  runtime->LoadScene(0);
  runtime->Frame(1.0 / 60);
  auto* button = runtime->activeScene()->Find("Canvas/Menu/Buttons/GoGame")->GetComponent<Button>();
  SDL_FRect r = DrawnRect(*runtime->activeScene(), "Canvas/Menu/Buttons/GoGame");
  // Just inside the top edge, clear of the label and the round corner: the face when up, the background
  // once the face has sunk.
  float x = r.x + 30, top = r.y + 1;
  Color face = button->gameObject().GetComponent<Image>()->color;
  Color normal = Picture(*runtime).At(x, r.y + r.h / 2);
  EXPECT_TRUE(Near(normal, face)) << normal.r << " " << normal.g << " " << normal.b;
  // Sampled while the button is up, as the reference: the same point must stop matching once the
  // button is pressed.
  EXPECT_TRUE(Near(Picture(*runtime).At(x, top), face));

  button->pressed = true;
  Color pressedTop = Picture(*runtime).At(x, top);
  EXPECT_FALSE(Near(pressedTop, face, 0.03f));
  Color pressedFace = Picture(*runtime).At(x, r.y + r.h / 2);
  EXPECT_LT(pressedFace.r + pressedFace.g + pressedFace.b, normal.r + normal.g + normal.b);

  button->pressed = false;
  button->interactable = false;
  Color disabled = Picture(*runtime).At(x, r.y + r.h / 2);
  // The disabled face has to lose at least 40 percent of its saturation, which separates greying
  // out from merely getting darker.
  EXPECT_LT(Saturation(disabled), Saturation(normal) * 0.6f);
}

TEST(SceneRenderer, SliderFillFollowsItsValue) {
  auto runtime = GameRuntime();
  Slider* slider = nullptr;
  const Color fill{0.9f, 0.2f, 0.2f, 1};
  LoadProbe(*runtime, [&](Scene& scene, GameObject* canvas) {
    slider = ui::MakeSlider(scene, canvas, "Bar", {100, 100, 400, 30}, 0, 100, fill);
    // Switching off interaction stops the pointer, not SetValue, so the fill still has to follow
    // the values set below.
    slider->interactable = false;
  });
  slider->SetValue(25);
  Picture quarter(*runtime);
  // The bar runs from x 100 to 500, so a quarter ends at 200: 150 lies inside the fill and 400
  // outside. At the full value 400 is inside as well.
  EXPECT_TRUE(Near(quarter.At(150, 115), fill));
  EXPECT_FALSE(Near(quarter.At(400, 115), fill));
  slider->SetValue(100);
  EXPECT_TRUE(Near(Picture(*runtime).At(400, 115), fill));
}

TEST(SceneRenderer, ScrollViewShowsOnlyWhatIsInsideItsViewport) {
  auto runtime = GameRuntime();
  ScrollRect* scroll = nullptr;
  const Color marker{0.1f, 0.8f, 0.2f, 1};
  LoadProbe(*runtime, [&](Scene& scene, GameObject* canvas) {
    GameObject* view = ui::Panel(scene, canvas, "List", {100, 100, 300, 200}, {1, 1, 1, 1});
    scroll = view->AddComponent<ScrollRect>();
    GameObject* content = ui::Box(scene, view, "Content", {0, 0, 300, 800});
    scroll->content = content->GetComponent<RectTransform>();
    ui::Panel(scene, content, "Far", {50, 400, 200, 60}, marker);
  });
  // The marker sits 400 below the list's top, past its 200-pixel viewport.
  Picture before(*runtime);
  EXPECT_EQ(before.CountNear(marker, 0.05f, {0, 0, 1280, 720}), 0);
  // Moves the content up by 300, within the 600 it can travel, so the marker goes from y 500 to y
  // 200 and lands just inside the view, which ends at 300.
  scroll->ScrollBy({0, 300});
  Picture after(*runtime);
  // The marker covers 200 by 60, or 12000 pixels, so the limit leaves room for edges and blending.
  EXPECT_GT(after.CountNear(marker, 0.05f, {150, 200, 200, 60}), 5000);
  EXPECT_EQ(after.CountNear(marker, 0.05f, {0, 300, 1280, 420}), 0);
}

// A panel with an animator, as the interface canvas and the phone have: a timed state that brings it
// into view and one that takes it out of view.
TEST(SceneRenderer, PanelSlidesInOnItsShowStateAndOutOnItsOffState) {
  const Color face{0.1f, 0.7f, 0.3f, 1};
  // Lies 20 pixels inside the panel on each side, so edges and corners stay out of the count and
  // the resting panel fills it completely, 9600 pixels.
  const SDL_Rect placeArea{220, 220, 160, 60};
  struct Case {
    const char* state;
    bool inViewAtEnd;
  };
  for (const Case& c :
       {Case{"Show", true}, Case{"CanvasOn", true}, Case{"CanvasOff", false}, Case{"Hide", false}}) {
    // A new runtime for each state keeps a panel that slid away from affecting the next case.
    auto runtime = GameRuntime();
    Animator* anim = nullptr;
    LoadProbe(*runtime, [&](Scene& scene, GameObject* canvas) {
      GameObject* panel = ui::Panel(scene, canvas, "Panel", {200, 200, 200, 100}, face);
      anim = panel->AddComponent<Animator>();
      anim->AddState("Rest");
      anim->AddState(c.state, 0.3);
    });
    const int whole = Picture(*runtime).CountNear(face, 0.05f, placeArea);
    ASSERT_EQ(whole, placeArea.w * placeArea.h) << c.state;
    anim->Play(c.state);
    anim->Step(0.15);
    // Half-way it is off its place either way: on its way up into view, or down and out of it.
    EXPECT_LT(Picture(*runtime).CountNear(face, 0.05f, placeArea), whole / 2) << c.state;
    // Brings the total to 0.45 of a 0.3 second state, so the picture is taken after the state has
    // ended. A panel that left must stay away then, not jump back to its place.
    anim->Step(0.3);
    Picture end(*runtime);
    if (c.inViewAtEnd)
      EXPECT_EQ(end.CountNear(face, 0.05f, placeArea), whole) << c.state;
    else
      EXPECT_EQ(end.CountNear(face, 0.05f, {0, 0, 1280, 720}), 0) << c.state;
  }
}

TEST(SceneRenderer, InterfaceLeavesTheScreenWhenSwitchedOffAndComesBack) {
  GameSetup midday;
  // A fixed noon keeps the picture from depending on the time at which the test runs.
  midday.clock = LocalDateTime{.year = 2024, .month = 3, .day = 4, .hour = 12};
  midday.controllableClock = true;
  auto runtime = CreateGameRuntime(midday);
  runtime->log.SetEcho(false);
  runtime->prefs().SetInt("isLearning", 0);  // the tutorial has run
  runtime->prefs().SetInt("isSleep", 0);     // and the player is up
  runtime->LoadScene(runtime->SceneIndexOf("Simulation"));
  runtime->Advance(0.5);
  auto* buttons = runtime->activeScene()->FindObjectOfType<OnOff_Buttons>(true);
  ASSERT_NE(buttons, nullptr);
  const SDL_FRect bar = DrawnRect(*runtime->activeScene(), "Canvas/NavBar");
  // Leaves out two pixel rows at the top and two at the bottom, where the bar's edge may blend
  // with what lies behind it.
  const SDL_Rect barArea{0, static_cast<int>(bar.y) + 2, 1280, static_cast<int>(bar.h) - 4};
  Picture on(*runtime);
  buttons->OffBut();
  // Long enough for the leaving to have begun and too short for it to finish; the further half
  // second below covers the rest.
  runtime->Advance(0.15);
  Picture leaving(*runtime);
  runtime->Advance(0.5);
  Picture off(*runtime);
  // The bottom bar's colour where it stood: all there, then fading and sliding away, then gone.
  Color barColour = on.At(bar.x + bar.w - 20, bar.y + bar.h / 2);
  const int full = on.CountNear(barColour, 0.02f, barArea);
  EXPECT_GT(full, 20000);
  EXPECT_LT(leaving.CountNear(barColour, 0.02f, barArea), full / 2);
  EXPECT_LT(off.CountNear(barColour, 0.02f, barArea), full / 50);
  // The screen has 921600 pixels, so more than a tenth of it must change: more than the bar alone
  // is meant to go.
  EXPECT_GT(off.CountDifferent(on), 100000);
  buttons->OnBut();
  runtime->Advance(0.5);
  // An exact match, so the bar must return to the same place and colour with nothing left faded.
  EXPECT_EQ(Picture(*runtime).CountNear(barColour, 0.02f, barArea), full);
}

TEST(SceneRenderer, TravelScreenFadesInOverItsStateAndIsClearAtRest) {
  auto runtime = GameRuntime();
  runtime->LoadScene(runtime->SceneIndexOf("City"));
  runtime->Frame(1.0 / 60);
  double atRest = Picture(*runtime).MeanBrightness();
  auto* fade = runtime->activeScene()->Find("FadeCanvas/Transition")->GetComponent<Animator>();
  fade->Play("Canvass1");
  fade->Step(0.2);
  double early = Picture(*runtime).MeanBrightness();
  // Adds to the earlier step, so this picture is 0.8 seconds into the state. Brightness has to
  // drop at both samples, which a screen that went dark in one jump would fail.
  fade->Step(0.6);
  double late = Picture(*runtime).MeanBrightness();
  EXPECT_LT(early, atRest);
  EXPECT_LT(late, early);
  EXPECT_LT(late, 0.2);
}

TEST(SceneRenderer, TravelScreenStaysDarkIntoTheNextSceneAndThenLifts) {
  auto runtime = GameRuntime();
  runtime->LoadScene(runtime->SceneIndexOf("City"));
  runtime->Frame(1.0 / 60);
  // One picture is redrawn throughout, since the darkness has to carry over from frame to frame
  // and from one scene to the next. A new Picture has no such past.
  Picture screen(*runtime);
  double atRest = screen.MeanBrightness();
  auto* fade = runtime->activeScene()->Find("FadeCanvas/Transition")->GetComponent<Animator>();
  fade->Play("Canvass1");
  // 62 frames of a sixtieth make a little over one second. The animator and the picture advance by
  // the same time in each pass.
  for (int i = 0; i < 62; ++i) {  // the state plays out and the animator rests again
    fade->Step(1.0 / 60);
    screen.Redraw(*runtime, 1.0 / 60);
  }
  // The animator is back in its resting state here, so darkness found below no longer comes from
  // the state being played.
  ASSERT_EQ(fade->currentState(), fade->defaultState());
  EXPECT_LT(screen.MeanBrightness(), atRest * 0.3);  // no flash of the old scene before the load

  runtime->LoadScene(runtime->SceneIndexOf("Street"));
  runtime->Frame(1.0 / 60);
  screen.Redraw(*runtime, 1.0 / 60);
  EXPECT_LT(screen.MeanBrightness(), atRest * 0.5);  // the new scene does not pop in
  for (int i = 0; i < 40; ++i) screen.Redraw(*runtime, 1.0 / 60);
  // After 40 more frames, about two thirds of a second, the carried picture must match a newly
  // made one of the same scene, which was never darkened.
  EXPECT_NEAR(screen.MeanBrightness(), Picture(*runtime).MeanBrightness(), 0.01);
}

TEST(SceneRenderer, LightsOutDarkensTheScene) {
  auto runtime = GameRuntime();
  runtime->LoadScene(0);
  runtime->Frame(1.0 / 60);
  double lit = Picture(*runtime).MeanBrightness();
  runtime->activeScene()->Find("World/MenuLight")->SetActive(false);
  // The light has to account for at least a fifth of the brightness, so a change too faint to
  // notice does not pass.
  EXPECT_LT(Picture(*runtime).MeanBrightness(), lit * 0.8);
}

TEST(SceneRenderer, EachRoomLightAndTheBoxsDimmingShowAtHome) {
  auto runtime = GameRuntime();
  // Both preferences are set before the load, so the scene starts with them already in place.
  runtime->prefs().SetInt("isLearning", 0);  // the tutorial has run
  runtime->prefs().SetInt("isSleep", 0);     // and the player is up
  runtime->LoadScene(runtime->SceneIndexOf("Simulation"));
  runtime->Advance(3);
  Scene& home = *runtime->activeScene();
  auto* ceiling = home.FindObjectOfType<Light_script>();
  auto* lamp = home.FindObjectOfType<OnOffLight>();
  ASSERT_TRUE(ceiling && lamp);
  auto seen = [&] {
    runtime->Advance(3);  // the ceiling light eases to its target
    return Picture(*runtime).MeanBrightness();
  };
  // The order walks through the four combinations with one switch at a time: both on, ceiling
  // only, none, lamp only. Each call flips a light, so moving or adding one changes what the later
  // values mean.
  const double both = seen();
  lamp->OnOf_liht();
  const double ceilingOnly = seen();
  ceiling->OnOffLight();
  const double none = seen();
  lamp->OnOf_liht();
  const double lampOnly = seen();
  EXPECT_GT(both, ceilingOnly * 1.05) << "«Торшер» shows";
  EXPECT_GT(ceilingOnly, lampOnly * 1.05) << "«Свет» shows";
  EXPECT_GT(lampOnly, none * 1.05);

  // The delivery box dims the ceiling light as it opens and gives it back when it goes.
  ceiling->OnOffLight();
  // The ceiling is on again and the lamp was left on, so this must equal the first measurement;
  // the next step starts from there.
  EXPECT_NEAR(seen(), both, 0.005);
  ceiling->UpDownLight(Light_script::kOffIntensity, 255);
  // Dimmed to its off intensity the ceiling light adds nothing, so the room must look as it did
  // with the lamp alone.
  EXPECT_NEAR(seen(), lampOnly, 0.005);
}

TEST(SceneRenderer, WorldBoxIsDrawnWhereTheCameraSeesIt) {
  auto runtime = GameRuntime();
  const Color red{0.9f, 0.15f, 0.15f, 1};
  LoadProbe(*runtime, [&](Scene& scene, GameObject*) {
    WorldBox(scene, nullptr, "Crate", {2, 1, 4}, {2, 2, 2}, red, "Ящик");
  });
  Camera* camera = Camera::Main(*runtime->activeScene());
  // The box is 2 wide around z 4, so its near face is at z 3 and spans x 1 to 3 and y 0 to 2.
  Vector2 centre = camera->WorldToScreenPoint({2.6f, 1.3f, 3});  // on the front face, beside the caption
  Picture picture(*runtime);
  Color seen = picture.At(centre.x, kReferenceHeight - centre.y);
  EXPECT_GT(seen.r, 0.6f);
  EXPECT_LT(seen.g, 0.3f);
  Vector2 away = camera->WorldToScreenPoint({-4, 1, 4});
  // Compares red with blue rather than testing red alone, because a pale background is also high
  // in red.
  EXPECT_LT(picture.At(away.x, kReferenceHeight - away.y).r - picture.At(away.x, kReferenceHeight - away.y).b,
            0.2f);
}

TEST(SceneRenderer, TelevisionChannelMovesWhilePlaying) {
  auto runtime = GameRuntime();
  VideoPlayer* video = nullptr;
  LoadProbe(*runtime, [&](Scene& scene, GameObject*) {
    GameObject* tv = WorldBox(scene, nullptr, "Screen", {0, 1.5f, 0}, {6, 4, 0.2f}, {0.1f, 0.1f, 0.1f, 1});
    video = tv->AddComponent<VideoPlayer>();
    video->clip = "channel_2";
  });
  Picture still(*runtime);
  runtime->Advance(0.5);
  // Time passes but the video is not playing, so not a single pixel may change. The second half
  // then needs a new first picture, since starting the video changes the screen by itself.
  EXPECT_EQ(Picture(*runtime).CountDifferent(still), 0);
  video->Play();
  Picture first(*runtime);
  runtime->Advance(0.5);
  EXPECT_GT(Picture(*runtime).CountDifferent(first), 2000);
}

TEST(SceneRenderer, TelevisionChannelsShowTheirOwnPicturesMovingOnGameTime) {
  for (const char* clip :
       {"channel_news", "channel_cartoons", "channel_music", "channel_sport", "channel_cooking"}) {
    auto runtime = GameRuntime();
    VideoPlayer* video = nullptr;
    LoadProbe(*runtime, [&](Scene& scene, GameObject*) {
      GameObject* tv = WorldBox(scene, nullptr, "Screen", {0, 1.5f, 0}, {6, 4, 0.2f}, {0.1f, 0.1f, 0.1f, 1});
      video = tv->AddComponent<VideoPlayer>();
      video->clip = clip;
    });
    video->Play();
    Picture first(*runtime);
    EXPECT_GT(first.DistinctColours(), 60) << clip;  // the channel's picture, not a plain screen
    // The only step between the two pictures that lets time pass, so the difference comes from the
    // clip moving.
    runtime->Advance(0.7);
    Picture later(*runtime);
    EXPECT_GT(later.CountDifferent(first), 300) << clip;
    // The same moment drawn again is the same picture: motion follows game time alone.
    EXPECT_EQ(Picture(*runtime).CountDifferent(later), 0) << clip;
  }
}

TEST(SceneRenderer, QualityLevelsChangeShadowsAndParticleCounts) {
  auto runtime = GameRuntime();
  ParticleSystem* fish = nullptr;
  LoadProbe(*runtime, [&](Scene& scene, GameObject*) {
    WorldBox(scene, nullptr, "Table", {-3, 0.5f, 2}, {2, 1, 2}, {0.6f, 0.5f, 0.4f, 1});
    GameObject* tank = scene.CreateObject("Aquarium");
    tank->transform.localPosition = {3, 1.5f, 0};
    tank->transform.localScale = {4, 3, 1};
    fish = tank->AddComponent<ParticleSystem>();
    fish->maxParticles = 20;
  });
  // Counts the pixels the particles add: the level is set before both pictures, so its other
  // effects cancel out and only the fish differ.
  auto specks = [&](int level) {
    runtime->quality.SetQualityLevel(level);
    fish->Stop();
    Picture without(*runtime);
    fish->Play();
    return Picture(*runtime).CountDifferent(without);
  };
  EXPECT_LT(specks(1), specks(5));
  // With the particles gone, the change from level 2 to level 4 can be put down to the shadow.
  fish->Stop();
  runtime->quality.SetQualityLevel(2);
  Picture plain(*runtime);
  runtime->quality.SetQualityLevel(4);
  EXPECT_GT(Picture(*runtime).CountDifferent(plain), 500);  // the table casts a shadow
}

TEST(SceneRenderer, ScreenshotCommandWritesWhatTheWindowWouldShow) {
  auto runtime = GameRuntime();
  std::string path = (std::filesystem::path(testing::TempDir()) / "driver_menu.png").string();
  std::ostringstream out, err;
  HeadlessDriver driver(*runtime, out);
  // A script holds one command per line, and Run gives 0 when it succeeds. The menu must be
  // started first for the screenshot to have something to show.
  EXPECT_EQ(driver.Run(ParseScript("start\nscreenshot " + path + "\n"), err), 0) << err.str();
  SDL_Surface* png = IMG_Load(path.c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 1280);
  SDL_FreeSurface(png);

  // A separate stream, so the message looked for can only come from the failing command. The
  // folder does not exist, so the write fails, and Run has to report it as 1.
  std::ostringstream err2;
  EXPECT_EQ(driver.Run(ParseScript("screenshot /no/such/folder/x.png\n"), err2), 1);
  EXPECT_NE(err2.str().find("cannot write"), std::string::npos) << err2.str();
}
}  // namespace
