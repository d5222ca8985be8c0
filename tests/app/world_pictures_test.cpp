// Pictured world objects, backdrops, captions and picture sprites, drawn as the window would.
#include <gtest/gtest.h>

#include <fstream>

#include "app/game_setup.h"
#include "content/art_kit.h"
#include "content/scene_kit.h"
#include "tests/app/picture.h"
#include "tests/support/temp_resources.h"

namespace {
const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kGreen{0, 1, 0, 1};

// The box's own red, lit and shaded as boxes are.
bool Reddish(Color c) {
  return c.r > 0.6f && c.g < 0.3f && c.b < 0.3f;
}

std::string Filled(const char* view, const char* colour) {
  return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox=")") + view +
         R"("><rect x="-10" y="-10" width="1000" height="1000" fill=")" + colour + R"("/></svg>)";
}

class WorldPictures : public TempResources {
 protected:
  void SetUp() override {
    TempResources::SetUp();
    std::filesystem::create_directories(root_ / "art" / "test");
    Write("blue", Filled("0 0 10 10", "#0000FF"));
    Write("green", Filled("0 0 10 10", "#00FF00"));
    Write("tall_blue", Filled("0 0 10 40", "#0000FF"));
    runtime_ = CreateGameRuntime({});
    runtime_->log.SetEcho(false);
  }
  void Write(const std::string& name, const std::string& svg) {
    std::ofstream(root_ / "art" / "test" / (name + ".svg")) << svg;
  }
  // A scene of the test's own: a camera and a canvas, filled by `build`; each load a new scene.
  void Load(std::function<void(Scene&, GameObject* camera, GameObject* canvas)> build) {
    const int index = 51 + loads_++;
    runtime_->RegisterScene(index, "Pictures" + std::to_string(index), [build](Scene& scene) {
      GameObject* camera = scene.CreateObject("Main Camera");
      camera->tag = "MainCamera";
      camera->AddComponent<Camera>();
      camera->transform.localPosition = {0, 1.5f, -10};
      build(scene, camera, ui::CanvasRoot(scene, "Canvas"));
    });
    runtime_->LoadScene(index);
    runtime_->Frame(1.0 / 60);
  }
  // Where the camera sees a world point, in canvas pixels with y down.
  SDL_FPoint Seen(Vector3 p) {
    Vector2 s = Camera::Main(*runtime_->activeScene())->WorldToScreenPoint(p);
    return {s.x, kReferenceHeight - s.y};
  }
  std::unique_ptr<Runtime> runtime_;
  int loads_ = 0;
};

TEST_F(WorldPictures, PicturedObjectShowsItsPictureInPlaceOfItsBox) {
  GameObject* crate = nullptr;
  Load([&](Scene& scene, GameObject*, GameObject*) {
    crate = WorldBox(scene, nullptr, "Crate", {0, 1.5f, 0}, {3, 3, 1}, kRed);
  });
  SDL_FPoint centre = Seen({0.5f, 1.5f, -0.5f});
  EXPECT_TRUE(Reddish(Picture(*runtime_).At(centre.x, centre.y)));
  PictureRenderer* look = Wear(crate, "test/blue");
  EXPECT_TRUE(Near(Picture(*runtime_).At(centre.x, centre.y), kBlue));

  // The picture of the moment; none at all shows nothing, not even the box.
  bool other = true;
  look->choose = [&other] { return other ? "test/green" : ""; };
  EXPECT_TRUE(Near(Picture(*runtime_).At(centre.x, centre.y), kGreen));
  other = false;
  Color bare = Picture(*runtime_).At(centre.x, centre.y);
  EXPECT_FALSE(Reddish(bare) || Near(bare, kBlue) || Near(bare, kGreen));

  // A picture that cannot be had leaves the box as it was.
  look->choose = nullptr;
  look->picture = "test/no_such_picture";
  EXPECT_TRUE(Reddish(Picture(*runtime_).At(centre.x, centre.y)));
}

TEST_F(WorldPictures, StandingPictureKeepsItsProportionsOnTheBoxBottom) {
  GameObject* bench = nullptr;
  Load([&](Scene& scene, GameObject*, GameObject*) {
    bench = WorldBox(scene, nullptr, "Bench", {0, 1, 0}, {6, 2, 0.1f}, kRed);
  });
  Wear(bench, "test/tall_blue");  // four times taller than wide, on a box three times wider than tall
  Picture stand(*runtime_);
  SDL_FPoint middle = Seen({0, 0.5f, -0.05f}), side = Seen({2.5f, 0.5f, -0.05f});
  EXPECT_TRUE(Near(stand.At(middle.x, middle.y), kBlue));
  EXPECT_FALSE(Near(stand.At(side.x, side.y), kBlue));
  Wear(bench, "test/tall_blue", PictureFit::Fill);
  EXPECT_TRUE(Near(Picture(*runtime_).At(side.x, side.y), kBlue));
}

TEST_F(WorldPictures, StandingPictureStandsOnTheSideThatFacesTheCamera) {
  // A box deep along the camera's look, as the room's camera looks along z and the street's along x: the
  // picture's feet are on its near bottom edge, not sunk to its middle.
  struct Case {
    const char* name;
    Vector3 camera, turn, size, nearFoot;
  };
  const Case cases[] = {
      {"along z", {0, 1.5f, -10}, {0, 0, 0}, {1, 2, 4}, {0, 0.1f, -2}},
      {"along x", {10, 1.5f, 0}, {0, -90, 0}, {4, 2, 1}, {2, 0.1f, 0}},
  };
  for (const Case& c : cases) {
    Load([&](Scene& scene, GameObject* camera, GameObject*) {
      camera->transform.localPosition = c.camera;
      camera->transform.localEulerAngles = c.turn;
      Wear(WorldBox(scene, nullptr, "Crate", {0, 1, 0}, c.size, kRed), "test/tall_blue");
    });
    SDL_FPoint foot = Seen(c.nearFoot);
    EXPECT_TRUE(Near(Picture(*runtime_).At(foot.x, foot.y), kBlue)) << c.name;
  }
}

TEST_F(WorldPictures, BackdropCoversTheScreenBehindTheWorld) {
  Load([&](Scene& scene, GameObject* camera, GameObject*) {
    SetBackdrop(camera, "test/green");
    WorldBox(scene, nullptr, "Crate", {0, 1.5f, 0}, {3, 3, 1}, kRed);
  });
  Picture picture(*runtime_);
  for (SDL_FPoint corner : {SDL_FPoint{2, 2}, SDL_FPoint{1277, 2}, SDL_FPoint{2, 717}, SDL_FPoint{1277, 717}})
    EXPECT_TRUE(Near(picture.At(corner.x, corner.y), kGreen));
  SDL_FPoint centre = Seen({0.5f, 1.5f, -0.5f});
  EXPECT_TRUE(Reddish(picture.At(centre.x, centre.y)));
}

TEST_F(WorldPictures, PictureSeenThroughAnOpeningShowsOnlyWithinIt) {
  Load([&](Scene& scene, GameObject*, GameObject*) {
    GameObject* world = scene.CreateObject("World");
    GameObject* opening = scene.CreateObject("Opening", world);
    opening->transform.localPosition = {0, 1.5f, 0};
    opening->transform.localScale = {2, 2, 0.1f};
    GameObject* sky = Scenery(world, "Sky", "test/blue", {12, 8, 0.1f}, {0, 1.5f, 3}, PictureFit::Fill);
    sky->GetComponent<PictureRenderer>()->seenThrough = opening;
  });
  Picture picture(*runtime_);
  SDL_FPoint inside = Seen({0, 1.5f, 0}), outside = Seen({3, 1.5f, 0});
  EXPECT_TRUE(Near(picture.At(inside.x, inside.y), kBlue));
  EXPECT_FALSE(Near(picture.At(outside.x, outside.y), kBlue));
}

TEST_F(WorldPictures, PictureSeenThroughAnOpeningIsWholeOnceInFrontOfIt) {
  GameObject* drone = nullptr;
  Load([&](Scene& scene, GameObject*, GameObject*) {
    GameObject* world = scene.CreateObject("World");
    GameObject* opening = scene.CreateObject("Opening", world);
    opening->transform.localPosition = {0, 1.5f, 0};
    opening->transform.localScale = {2, 2, 0.1f};
    drone = Scenery(world, "Drone", "test/blue", {5, 1, 0.1f}, {0, 1.5f, 2}, PictureFit::Fill);
    drone->GetComponent<PictureRenderer>()->seenThrough = opening;
  });
  SDL_FPoint through = Seen({0, 1.5f, 0});
  auto wingAt = [&] {  // where the picture's far end is, beside the opening
    Picture picture(*runtime_);
    SDL_FPoint wing = Seen(drone->transform.position() + Vector3{2.2f, 0, 0});
    return std::pair{Near(picture.At(wing.x, wing.y), kBlue), Near(picture.At(through.x, through.y), kBlue)};
  };
  auto [wingBeyond, middleBeyond] = wingAt();
  EXPECT_FALSE(wingBeyond);
  EXPECT_TRUE(middleBeyond);
  drone->transform.localPosition.z = -1;  // come in through it
  auto [wingInside, middleInside] = wingAt();
  EXPECT_TRUE(wingInside);
  EXPECT_TRUE(middleInside);
}

TEST_F(WorldPictures, UiPictureKeepsItsProportionsAndAFrameItsEdges) {
  // A frame: red corners, green edges and a blue middle, each edge 10 of its 100 units.
  Write("frame", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
    <rect x="0" y="0" width="100" height="100" fill="#00FF00"/><rect x="10" y="10" width="80" height="80" fill="#0000FF"/>
    <rect x="0" y="0" width="10" height="10" fill="#FF0000"/><rect x="90" y="0" width="10" height="10" fill="#FF0000"/>
    <rect x="0" y="90" width="10" height="10" fill="#FF0000"/><rect x="90" y="90" width="10" height="10" fill="#FF0000"/></svg>)");
  Load([&](Scene& scene, GameObject*, GameObject* canvas) {
    ui::Icon(scene, canvas, "Picture", {100, 100, 100, 300}, "")->sprite = PictureSprite("test/frame");
    ui::Icon(scene, canvas, "Frame", {400, 100, 100, 300}, "")->sprite =
        PictureSprite("test/frame", {10, 10, 10, 10});
  });
  Picture picture(*runtime_);
  // Whole and square in the middle of its tall rectangle.
  EXPECT_TRUE(Near(picture.At(105, 205), kRed));
  EXPECT_TRUE(Near(picture.At(150, 250), kBlue));
  EXPECT_FALSE(Near(picture.At(105, 105), kRed) || Near(picture.At(150, 120), kBlue));
  // The frame over all of it: corners of their own size at every corner, edges along every side.
  for (SDL_FPoint corner :
       {SDL_FPoint{404, 104}, SDL_FPoint{495, 104}, SDL_FPoint{404, 395}, SDL_FPoint{495, 395}})
    EXPECT_TRUE(Near(picture.At(corner.x, corner.y), kRed)) << corner.x << ", " << corner.y;
  for (SDL_FPoint edge : {SDL_FPoint{404, 250}, SDL_FPoint{450, 104}, SDL_FPoint{495, 150},
                          SDL_FPoint{450, 395}, SDL_FPoint{404, 116}})
    EXPECT_TRUE(Near(picture.At(edge.x, edge.y), kGreen)) << edge.x << ", " << edge.y;
  EXPECT_TRUE(Near(picture.At(450, 250), kBlue));
  EXPECT_TRUE(Near(picture.At(450, 116), kBlue));
}

TEST_F(WorldPictures, CaptionShowsOverItsObjectOnlyWhileActive) {
  GameObject* caption = nullptr;
  Load([&](Scene& scene, GameObject*, GameObject*) {
    GameObject* crate = WorldBox(scene, nullptr, "Crate", {0, 1.5f, 0}, {3, 3, 1}, kRed);
    Wear(crate, "test/blue");
    caption = CaptionOver(crate, "Ящик", 2);
  });
  SDL_FPoint at = Seen({0, 3.5f, 0});
  const SDL_Rect area{static_cast<int>(at.x) - 40, static_cast<int>(at.y) - 14, 80, 28};
  Picture shown(*runtime_);
  caption->SetActive(false);
  Picture hidden(*runtime_);
  EXPECT_GT(shown.CountNear({1, 0.98f, 0.94f, 1}, 0.06f, area), 300);
  EXPECT_EQ(hidden.CountNear({1, 0.98f, 0.94f, 1}, 0.06f, area), 0);
}

TEST_F(WorldPictures, UiImageShowsItsPictureSprite) {
  Load([&](Scene& scene, GameObject*, GameObject* canvas) {
    ui::Icon(scene, canvas, "Card", {100, 100, 120, 160}, "")->sprite = PictureSprite("test/blue");
  });
  Picture picture(*runtime_);
  EXPECT_TRUE(Near(picture.At(160, 180), kBlue));
  EXPECT_FALSE(Near(picture.At(90, 180), kBlue));
}
TEST_F(WorldPictures, MirroredPictureTurnsLeftToRightAndLabelPrintsOnIt) {
  GameObject* car = nullptr;
  Load([&](Scene& scene, GameObject*, GameObject*) {
    car = WorldBox(scene, nullptr, "Car", {0, 1.5f, 0}, {4, 2, 0.1f}, kRed);
  });
  // Blue on its left half, green on its right.
  Write(
      "half",
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10">)"
      R"(<rect width="10" height="10" fill="#0000FF"/><rect x="10" width="10" height="10" fill="#00FF00"/></svg>)");
  PictureRenderer* look = Wear(car, "test/half", PictureFit::Fill);
  SDL_FPoint left = Seen({-1.2f, 1.5f, -0.05f}), right = Seen({1.2f, 1.5f, -0.05f});
  Picture ahead(*runtime_);
  EXPECT_TRUE(Near(ahead.At(left.x, left.y), kBlue));
  EXPECT_TRUE(Near(ahead.At(right.x, right.y), kGreen));
  look->mirrored = true;
  Picture back(*runtime_);
  EXPECT_TRUE(Near(back.At(left.x, left.y), kGreen));
  EXPECT_TRUE(Near(back.At(right.x, right.y), kBlue));

  // The label's ink shows in the middle of the picture, and only there.
  look->picture = "test/green";
  look->label = "15";
  look->labelColor = {1, 1, 1, 1};
  Picture labelled(*runtime_);
  SDL_FPoint middle = Seen({0, 1.5f, -0.05f});
  const SDL_Rect centre{static_cast<int>(middle.x) - 30, static_cast<int>(middle.y) - 20, 60, 40};
  const SDL_Rect beside{static_cast<int>(left.x) - 30, static_cast<int>(left.y) - 20, 60, 40};
  EXPECT_GT(labelled.CountNear({1, 1, 1, 1}, 0.1f, centre), 40);
  EXPECT_EQ(labelled.CountNear({1, 1, 1, 1}, 0.1f, beside), 0);
}

TEST_F(WorldPictures, FlatPictureOnTheGroundLiesUnderWhatStandsOnIt) {
  Load([&](Scene& scene, GameObject*, GameObject*) {
    GameObject* world = scene.CreateObject("World");
    // A rug reaching nearer than the cupboard standing on its far end: still under it.
    Scenery(world, "Rug", "test/green", {6, 0.01f, 8}, {0, 0, 3}, PictureFit::Fill);
    Scenery(world, "Cupboard", "test/blue", {2, 2, 0.1f}, {0, 1, 3.5f}, PictureFit::Fill);
  });
  Picture picture(*runtime_);
  SDL_FPoint foot = Seen({0, 0.2f, 3.45f}), rug = Seen({2.5f, 0, 0});
  EXPECT_TRUE(Near(picture.At(foot.x, foot.y), kBlue));
  EXPECT_TRUE(Near(picture.At(rug.x, rug.y), kGreen));
}
}  // namespace
