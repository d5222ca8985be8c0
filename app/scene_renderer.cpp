#include "app/scene_renderer.h"

#include <SDL_image.h>

#include "app/advert_overlay.h"
#include "app/ui_geometry.h"
#include "app/world_painter.h"
#include "content/ui_kit.h"

namespace {
constexpr float kSceneFadeSeconds = 0.4f;
constexpr Color kLetterbox{0.12f, 0.12f, 0.14f, 1};

const GameObject* FirstObject(const Scene& scene) {
  return scene.Objects().empty() ? nullptr : scene.Objects().front().get();
}
}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::shared_ptr<FontBook> fonts)
    : painter_(renderer),
      text_(renderer, std::move(fonts)),
      pictures_(renderer),
      sprites_(painter_, pictures_) {}

void SceneRenderer::Draw(Runtime& runtime, double dt) {
  painter_.SetPlacement({});
  // Bars where the window's shape differs from the canvas, then the canvas itself: the world's backdrop
  // covers all of it where there is a camera.
  painter_.Clear(kLetterbox);
  Scene* scene = runtime.activeScene();
  if (!scene || !Camera::Main(*scene))
    painter_.FillRect({0, 0, kReferenceWidth, kReferenceHeight}, ui::palette::kBackground);
  if (!scene) return;

  // A new scene after travel that ended on a covered screen lifts the cover instead of popping in.
  const GameObject* mark = FirstObject(*scene);
  if (sceneMark_.lock().get() != mark) {
    sceneCover_ = memory_.topCover > 0.3f ? memory_.topCover : 0;
    sceneCoverColor_ = memory_.topColor;
    memory_.fades.clear();
    sceneMark_ = mark ? mark->weak_from_this() : std::weak_ptr<const GameObject>();
  }

  DrawContext ctx{painter_, text_,  sprites_,          pictures_,
                  runtime,  *scene, runtime.time.time, runtime.quality.level};
  painter_.SetSoftEdges(ctx.quality >= 1);
  DrawWorld(ctx);
  float dim = (1 - SceneBrightness(*scene)) * 0.85f;
  DrawUi(ctx, memory_, dim, dt);

  if (sceneCover_ > 0) {
    painter_.SetPlacement({});
    painter_.FillRect({0, 0, kReferenceWidth, kReferenceHeight}, WithAlpha(sceneCoverColor_, sceneCover_));
    sceneCover_ = std::max(0.0f, sceneCover_ - static_cast<float>(dt) / kSceneFadeSeconds);
  }
  if (LocalAdService* ads = LocalAds(runtime)) DrawAdvert(ctx, *ads, advertCloseHeld_);
  text_.EndFrame();
  sprites_.EndFrame();
  pictures_.EndFrame();
  painter_.EndFrame();
}

std::string SaveScreenshot(Runtime& runtime, const std::string& path) {
  const int w = static_cast<int>(kReferenceWidth), h = static_cast<int>(kReferenceHeight);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
  if (!surface) return std::string("cannot make a picture: ") + SDL_GetError();
  std::string error;
  if (SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface)) {
    {
      SceneRenderer scene(renderer, FontsFor(runtime));
      scene.Draw(runtime);
    }
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    if (IMG_SavePNG(surface, path.c_str()) != 0) error = "cannot write " + path + ": " + IMG_GetError();
  } else {
    error = std::string("no software renderer: ") + SDL_GetError();
  }
  SDL_FreeSurface(surface);
  return error;
}
