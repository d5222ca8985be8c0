/*
 * Checks that the renderer's ways of saving work do not alter the picture. Two tests replay a
 * scripted playthrough on a seeded runtime and compare software-drawn pixels: kept layers against
 * a fresh drawing, and a frame reported as unchanged against the one before it. The third builds a
 * small scene by hand, changes one property at a time and expects a different signature after
 * each.
 */
#include "app/frame_signature.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <vector>

#include "app/driver.h"
#include "app/game_setup.h"
#include "app/scene_renderer.h"

namespace {
// A software-drawn window picture and the renderer that keeps drawing into it.
struct Window {
  // Members are initialised in the order they are declared: the renderer needs the surface it
  // draws into, and the scene renderer is constructed with the renderer.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  std::unique_ptr<SceneRenderer> scene;
  Window(Runtime& runtime, bool keepLayers)
      : scene(std::make_unique<SceneRenderer>(renderer, FontsFor(runtime))) {
    scene->KeepLayers(keepLayers);
  }
  ~Window() {
    // Released by hand because a member would otherwise outlive this body, and the scene renderer
    // was given the SDL renderer destroyed next. The surface goes last, as the renderer draws into
    // it.
    scene.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  void Draw(Runtime& runtime) {
    scene->Draw(runtime, 1.0 / 60);
    // SDL may queue drawing commands until the present, so the surface holds the finished frame
    // only after this call.
    SDL_RenderPresent(renderer);
  }
  std::vector<uint8_t> Pixels() const {
    const auto* p = static_cast<const uint8_t*>(surface->pixels);
    // The pitch is a row's length in bytes, so pitch times height covers the whole picture: at 4
    // bytes a pixel a row takes 5120 bytes, and 720 such rows take 3,686,400.
    return {p, p + static_cast<size_t>(surface->pitch) * static_cast<size_t>(surface->h)};
  }
};

// A player's way through the game: each step, then some frames of what it shows.
const char* kTour[] = {
    "start",
    "tap Играть",
    "tap Проснуться",
    "tap Забрать",
    "tap Хорошо",
    "tap Пропустить",
    "tap GetTele",
    "tap Карточки",
    "tap \"ChangePanel(TasksApp)\"",
    "tap PutTele",
    "tap OnOffLight",
    "tap OnOf_liht",
    "tap OnOffLight",
    "tap OnOf_liht",
    "tap Window",
    "wait 2.5",
    "tap \"Открыть коробку\"",
    "tap \"Забрать карточки\"",
    "wait 3.5",
    "tap \"На улицу\"",
    "set isMask int 1",
    "scene Shop",
    "tap OnTwo",
    "ad ready",
    "tap \"Крутить за рекламу\"",
    "ad reward",
    "wait 20",
    "tap Назад",
    "tap OnThree",
    "tap Поговорить",
};

class FrameSignatureTour : public testing::Test {
 protected:
  void SetUp() override {
    GameSetup setup;
    setup.seed = 1;
    // A fixed seed and a fixed starting time make the tour repeatable from run to run.
    setup.clock = LocalDateTime{2024, 3, 4, 9, 0, 0};
    setup.controllableClock = true;
    runtime = CreateGameRuntime(setup);
    runtime->log.SetEcho(false);
  }
  // Runs a step of the tour, as the driver would.
  void Step(const char* line) {
    std::ostringstream out, err;
    // A new driver for each step is enough because the game's state stays in the runtime.
    HeadlessDriver driver(*runtime, out);
    // A fatal assertion returns only from Step, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well.
    ASSERT_EQ(driver.Run(ParseScript(line), err), 0) << err.str();
  }
  std::unique_ptr<Runtime> runtime;
};

TEST_F(FrameSignatureTour, KeptLayersDrawWhatDrawingAfreshDraws) {
  Window kept(*runtime, true), fresh(*runtime, false);
  int compared = 0;
  for (const char* line : kTour) {
    ASSERT_NO_FATAL_FAILURE(Step(line));
    // Forty frames of 1/60 s show two thirds of a second after each step, so animations it sets
    // off are compared in motion too.
    for (int frame = 0; frame < 40; ++frame) {
      // The game advances once for both windows, so they draw the same state and differ only in
      // whether layers are kept.
      runtime->Frame(1.0 / 60);
      kept.Draw(*runtime);
      fresh.Draw(*runtime);
      ASSERT_EQ(kept.Pixels(), fresh.Pixels()) << "after " << line << ", frame " << frame;
      ++compared;
    }
  }
  EXPECT_GT(compared, 0);
}

TEST_F(FrameSignatureTour, AFrameCalledUnchangedLooksLikeTheLastOneDrawn) {
  Window canvas(*runtime, true);
  int unchanged = 0, changed = 0;
  std::vector<uint8_t> last;
  for (const char* line : kTour) {
    ASSERT_NO_FATAL_FAILURE(Step(line));
    for (int frame = 0; frame < 40; ++frame) {
      runtime->Frame(1.0 / 60);
      // Asked before Draw, while the last picture drawn is still the previous frame's.
      bool differs = canvas.scene->Changed(*runtime);
      canvas.Draw(*runtime);
      std::vector<uint8_t> now = canvas.Pixels();
      if (!differs) {
        // Before the first frame `last` is empty, so calling that frame unchanged would fail here.
        ASSERT_EQ(now, last) << "after " << line << ", frame " << frame;
        ++unchanged;
      } else {
        ++changed;
      }
      last = std::move(now);
    }
  }
  // Whole stretches of the tour stand still, and it still moves.
  EXPECT_GT(unchanged, 40);
  // With both bounds the test cannot pass if Changed gives one answer throughout: the 30 steps
  // make 1200 frames, and each answer must turn up among them.
  EXPECT_GT(changed, 20);
}

TEST(FrameSignature, EachThingTheWindowDrawsChangesIt) {
  Runtime runtime;
  runtime.log.SetEcho(false);
  Scene* scene = nullptr;
  GameObject *label = nullptr, *box = nullptr;
  runtime.RegisterScene(0, "Probe", [&](Scene& s) {
    scene = &s;
    GameObject* canvas = s.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>();
    label = s.CreateObject("Label", canvas);
    label->AddComponent<RectTransform>();
    label->AddComponent<Text>()->text = "Привет";
    label->AddComponent<Image>();
    label->AddComponent<Button>();
    box = s.CreateObject("Box");
    box->AddComponent<MeshRenderer>();
    box->AddComponent<Light>();
  });
  // Loading runs the builder registered above, which fills in scene, label and box; the signature
  // and the changes below need them set.
  runtime.LoadScene(0);
  auto signature = [&] {
    SignatureBuilder b;
    b.World(*scene);
    std::vector<GameObject*> ui{
        label->transform.parent() ? &label->transform.parent()->gameObject() : nullptr, label};
    b.Ui(ui);
    return b.Result();
  };
  // The changes are applied in order and never undone, so each is judged on top of the earlier
  // ones. Hiding the box comes last, after its place, mesh and light have had their turn.
  struct Change {
    const char* what;
    std::function<void()> apply;
  } changes[] = {
      {"a label's text", [&] { label->GetComponent<Text>()->text = "Пока"; }},
      {"a label's colour", [&] { label->GetComponent<Text>()->color.r = 0.5f; }},
      {"an image's colour", [&] { label->GetComponent<Image>()->color.a = 0.5f; }},
      {"an image's fill", [&] { label->GetComponent<Image>()->fillAmount = 0.5f; }},
      {"a button held down", [&] { label->GetComponent<Button>()->pressed = true; }},
      {"a button disabled", [&] { label->GetComponent<Button>()->interactable = false; }},
      {"a size", [&] { label->GetComponent<RectTransform>()->sizeDelta.x = 40; }},
      {"a place", [&] { label->GetComponent<RectTransform>()->anchoredPosition.y = 12; }},
      {"a turn", [&] { label->transform.localEulerAngles.z = 10; }},
      {"a world move", [&] { box->transform.localPosition.x = 2; }},
      {"a mesh colour", [&] { box->GetComponent<MeshRenderer>()->materials[0].color.g = 0.2f; }},
      {"a light", [&] { box->GetComponent<Light>()->intensity = 0.3f; }},
      {"a hidden object", [&] { box->SetActive(false); }},
  };
  for (const Change& c : changes) {
    Signature before = signature();
    c.apply();
    Signature after = signature();
    EXPECT_FALSE(after.Same(before)) << c.what;
    // Nothing changed since `after`, so a second signature must match it; otherwise a still scene
    // would count as changed.
    EXPECT_TRUE(signature().Same(after)) << c.what << " twice";
  }
  // The last change left the box hidden, so it is shown again before its particle system is
  // tested.
  box->SetActive(true);
  box->AddComponent<ParticleSystem>();
  EXPECT_TRUE(signature().moving) << "fish swimming move by themselves";
}
}  // namespace
