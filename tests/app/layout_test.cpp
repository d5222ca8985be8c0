// The screens' layout measured with the real font, as the window draws it at 1280 × 720.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/font_book.h"
#include "app/game_setup.h"
#include "app/world_painter.h"
#include "game/core/parametrs.h"
#include "game/scenes/interface_helpers.h"
#include "game/street/cam_control.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace {
class LayoutTest : public testing::Test {
 protected:
  void SetUp() override {
    fonts = FontBook::Open();
    ASSERT_NE(fonts, nullptr) << "DejaVu Sans is needed (fonts-dejavu-core)";
    GameSetup setup;
    setup.controllableClock = true;
    runtime = CreateGameRuntime(setup);
    runtime->log.SetEcho(false);
  }
  Scene& Load(int index) {
    runtime->LoadScene(index);
    runtime->Frame(1.0 / 60);
    return *runtime->activeScene();
  }
  std::shared_ptr<FontBook> fonts;
  std::unique_ptr<Runtime> runtime;
};

Rect RectOf(const GameObject* obj) {
  return obj->GetComponent<RectTransform>()->CanvasRect();
}

bool Overlaps(Rect a, Rect b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Where a caption's words land on a world object drawn as a plain box, as the world painter prints them:
// bold, in the face turned to the camera, wrapped at its width; nothing when the face is too small to
// carry words, or when the object wears a picture instead (a pictured object's name is its tag).
std::optional<Rect> BoxCaptionRect(FontBook& fonts, Scene& scene, const GameObject& obj) {
  auto* mesh = obj.GetComponent<MeshRenderer>();
  Camera* camera = Camera::Main(scene);
  if (!mesh || !mesh->enabled || mesh->label.empty() || !camera || !obj.activeInHierarchy())
    return std::nullopt;
  if (auto* look = obj.GetComponent<PictureRenderer>(); look && look->enabled && !look->Current().empty())
    return std::nullopt;
  Vector3 c = obj.transform.position(), s = obj.transform.lossyScale();
  const float z = mesh->shape == MeshShape::Quad ? c.z : c.z - s.z / 2;
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (float dx : {-0.5f, 0.5f})
    for (float dy : {-0.5f, 0.5f}) {
      Vector2 p = camera->WorldToScreenPoint({c.x + dx * s.x, c.y + dy * s.y, z});
      x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
  if (x1 - x0 < 24 || y1 - y0 < 10) return std::nullopt;
  const int size = static_cast<int>(std::clamp((y1 - y0) * 0.4f, 15.0f, 24.0f));
  auto lines = fonts.Lines(mesh->label, size, true, x1 - x0 - 8);
  float width = 0;
  for (const auto& line : lines) width = std::max(width, fonts.Width(line, size, true));
  const float height = static_cast<float>(lines.size()) * fonts.LineHeight(size, true);
  const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  return Rect{cx - width / 2, cy - height / 2, width, height};
}

// Where a shown name tag's pill lies on the canvas (origin bottom left), as the world painter prints it.
std::optional<Rect> TagRect(Runtime& runtime, Scene& scene, const GameObject& obj) {
  auto* tag = obj.GetComponent<NameTag>();
  Camera* camera = Camera::Main(scene);
  if (!tag || !tag->enabled || tag->text.empty() || !camera || !obj.activeInHierarchy()) return std::nullopt;
  std::optional<SDL_FRect> r = NameTagRect(*camera, runtime.textMeasurer(), *tag);
  if (!r || r->x + r->w < 0 || r->x > kReferenceWidth || r->y + r->h < 0 || r->y > kReferenceHeight)
    return std::nullopt;
  return Rect{r->x, kReferenceHeight - r->y - r->h, r->w, r->h};
}

// Every caption the room shows with its «Подписи» switch on, from the viewpoint in use: none runs into
// another; and from the main viewpoint, which shows the room whole, none lies under the controls around it
// (the status bar, the bars of buttons).
void ExpectCaptionsClear(FontBook& fonts, Runtime& runtime, Scene& scene, bool mainView) {
  std::vector<std::pair<std::string, Rect>> captions;
  for (const auto& obj : scene.Objects()) {
    if (auto rect = BoxCaptionRect(fonts, scene, *obj)) captions.push_back({obj->Path(), *rect});
    if (auto rect = TagRect(runtime, scene, *obj)) captions.push_back({obj->Path(), *rect});
  }
  ASSERT_FALSE(captions.empty());
  auto text = [](const std::pair<std::string, Rect>& c) {
    return c.first + " at " + std::to_string(static_cast<int>(c.second.x)) + "," +
           std::to_string(static_cast<int>(c.second.y)) + " " +
           std::to_string(static_cast<int>(c.second.width)) + "x" +
           std::to_string(static_cast<int>(c.second.height));
  };
  for (size_t i = 0; i < captions.size(); ++i)
    for (size_t j = i + 1; j < captions.size(); ++j)
      EXPECT_FALSE(Overlaps(captions[i].second, captions[j].second))
          << text(captions[i]) << " and " << text(captions[j]);
  if (!mainView) return;
  std::vector<std::pair<std::string, Rect>> controls;
  if (GameObject* bar = scene.Find("Canvas/StatusBar")) controls.push_back({bar->Path(), RectOf(bar)});
  for (Selectable* control : scene.FindObjectsOfType<Selectable>())
    if (GameObject& obj = control->gameObject(); obj.Path().rfind("Canvas/", 0) == 0 && IsUiVisible(obj))
      controls.push_back({obj.Path(), RectOf(&obj)});
  for (const auto& caption : captions)
    for (const auto& control : controls)
      EXPECT_FALSE(Overlaps(caption.second, control.second))
          << text(caption) << " lies under " << text(control);
}
}  // namespace

TEST_F(LayoutTest, TheStatusBarHoldsTenDigitAmountsClearOfTheNextIcon) {
  for (int index = 1; index <= 5; ++index) {
    Scene& scene = Load(index);
    SCOPED_TRACE(scene.name());
    auto* param = scene.FindObjectOfType<Parametrs>();
    ASSERT_NE(param, nullptr);
    param->money = param->diamonds = param->lvl_of_skill = 2147483647;
    param->Note();
    GameObject* bar = scene.Find("Canvas/StatusBar");
    // Each amount and the thing after it on the bar.
    const std::pair<const char*, const char*> amounts[] = {
        {"Money", "DiamondIcon"}, {"Diamonds", "EatIcon"}, {"Skill", nullptr}};
    for (auto [number, next] : amounts) {
      const Text* label = bar->transform.Find(number)->gameObject().GetComponent<Text>();
      ASSERT_EQ(label->text, "2.147.483.647");
      Rect r = RectOf(&label->gameObject());
      float width = fonts->Width(label->text, label->fontSize, label->bold);
      EXPECT_LE(width, r.width) << number << " does not fit its label";
      float right = label->alignment == TextAnchor::MiddleLeft ? r.x + width : r.x + (r.width + width) / 2;
      float limit = next ? RectOf(&bar->transform.Find(next)->gameObject()).x - 4 : kReferenceWidth;
      EXPECT_LE(right, limit) << number << " runs into " << (next ? next : "the screen's edge");
    }
  }
}

TEST_F(LayoutTest, NoTextOfAnySceneIsSmallerThanFourteenPixels) {
  for (int index = 0; index <= 5; ++index) {
    Scene& scene = Load(index);
    for (Text* text : scene.FindObjectsOfType<Text>(true))
      EXPECT_GE(text->fontSize, 14) << scene.name() << ": " << text->gameObject().Path();
  }
}

TEST_F(LayoutTest, NoCaptionInTheRoomRunsIntoAnother) {
  runtime->prefs().SetInt("isLearning", 1);
  auto captionsOn = [](Scene& scene) {
    auto* titles = scene.FindObjectOfType<Titles_switsh>(true);
    EXPECT_NE(titles, nullptr);
    if (titles) titles->turn_switch(true);
    return titles;
  };
  {
    SCOPED_TRACE("a new player's room");
    Scene& scene = Load(1);
    captionsOn(scene);
    ExpectCaptionsClear(*fonts, *runtime, scene, true);
  }
  // The room with the first week's fridge, the big purchases, every good, everything placed and the cards'
  // objects, from each of its viewpoints.
  for (const char* key : {"is_week",
                          "TV",
                          "Tele",
                          "Laptop",
                          "Eisbuy",
                          "Kartina_objective",
                          "Kover_objective",
                          "Cvetok_objective",
                          "Collection_guitar",
                          "Collection_coffee",
                          "Collection_cup",
                          "Pelmeni",
                          "Pillow",
                          "Kaktus",
                          "Chainik",
                          "Ganteli",
                          "Gitara",
                          "Kofemashina",
                          "Pristavka",
                          "ZolotayaRybka"})
    runtime->prefs().SetInt(key, 1);
  Scene& scene = Load(1);
  captionsOn(scene);
  auto* views = scene.FindObjectOfType<CamControl>(true);
  ASSERT_NE(views, nullptr);
  for (int view = 0; view < static_cast<int>(views->points.size()); ++view) {
    SCOPED_TRACE("a furnished room, viewpoint " + std::to_string(view));
    runtime->Frame(1.0 / 60);
    ExpectCaptionsClear(*fonts, *runtime, scene, view == 0);
    views->GoLeft();
  }
}
