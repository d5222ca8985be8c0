/*
 * Paints a runtime's scene in a fixed order: background, world, canvases, the cover left by
 * travel, then the advert. Draw makes a plan of the canvases and a signature of what the frame
 * shows; Changed works out the same signature without painting, so a caller can skip a frame that
 * would look alike. Where the canvases have a dim, what lies under it may be painted into a
 * texture and copied until its own signature changes. Fades carry over between frames in the
 * shared UI memory.
 */
#include "app/scene_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "app/advert_overlay.h"
#include "app/ui_geometry.h"
#include "app/world_painter.h"
#include "content/ui_kit.h"

namespace {
constexpr float kSceneFadeSeconds = 0.4f;
constexpr Color kLetterbox{0.12f, 0.12f, 0.14f, 1};

// Stands for the scene's identity: a different first object means a different scene. An empty
// scene gives null.
const GameObject* FirstObject(const Scene& scene) {
  return scene.Objects().empty() ? nullptr : scene.Objects().front().get();
}
}  // namespace

// Members are built in the order the class declares them, so painter_ and pictures_ must stay
// declared ahead of sprites_, which is given both.
SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::shared_ptr<FontBook> fonts)
    : painter_(renderer),
      text_(renderer, std::move(fonts)),
      pictures_(renderer),
      sprites_(painter_, pictures_) {}

SceneRenderer::~SceneRenderer() {
  if (layer_.texture) SDL_DestroyTexture(layer_.texture);
}

// Whatever can alter the picture has to be added here, or Changed will report an unchanged frame
// and the window will keep the old one.
Signature SceneRenderer::FrameSignature(Runtime& runtime, Scene& scene, const UiPlan& plan, float dim) {
  SignatureBuilder b;
  b.World(scene);
  b.Ui(plan.order);
  b.Add(dim), b.Add(runtime.quality.level), b.Add(runtime.screen), b.Add(advertCloseHeld_);
  if (LocalAdService* ads = LocalAds(runtime)) {
    AdOverlay o = ads->overlay();
    b.Add(o.showing), b.Add(o.bannerAlignment);
    if (o.showing) b.Moving();  // its film plays and its countdown runs
  }
  if (memory_.fading || sceneCover_ > 0) b.Moving();
  return b.Result();
}

bool SceneRenderer::Changed(Runtime& runtime) {
  Scene* scene = runtime.activeScene();
  if (!scene) return drawn_.value != 0;
  const GameObject* mark = FirstObject(*scene);
  if (sceneMark_.lock().get() != mark) return true;
  // Must be the same formula as in Draw, since the dim is part of the signature compared below.
  float dim = (1 - SceneBrightness(*scene)) * 0.85f;
  UiPlan plan = PlanUi(*scene, dim);
  Signature now = FrameSignature(runtime, *scene, plan, dim);
  return !now.Same(drawn_);
}

// Sized in output pixels: at scale 1.5 it is one and a half times the canvas each way. A size
// change discards the old texture together with its signature, which makes Draw repaint the new
// one. On null, Draw paints straight to the screen.
SDL_Texture* SceneRenderer::LayerTexture() {
  SDL_Renderer* renderer = painter_.renderer();
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer, &sx, &sy);
  int w = static_cast<int>(std::lround(kReferenceWidth * sx)),
      h = static_cast<int>(std::lround(kReferenceHeight * sy));
  if (layer_.texture && layer_.w == w && layer_.h == h) return layer_.texture;
  if (layer_.texture) SDL_DestroyTexture(layer_.texture);
  layer_ = {};
  // The renderer's own pixel format, so the kept picture is copied back as it was drawn.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  for (Uint32 i = 0; i < info.num_texture_formats; ++i)
    if (info.texture_formats[i] == SDL_PIXELFORMAT_RGB888) format = SDL_PIXELFORMAT_RGB888;
  if (!(info.flags & SDL_RENDERER_TARGETTEXTURE)) return nullptr;
  layer_.texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!layer_.texture) return nullptr;
  SDL_SetTextureBlendMode(layer_.texture, SDL_BLENDMODE_NONE);
  layer_.w = w, layer_.h = h;
  return layer_.texture;
}

void SceneRenderer::Draw(Runtime& runtime, double dt) {
  painter_.SetPlacement({});
  // Bars where the window's shape differs from the canvas, then the canvas itself: the world's backdrop
  // covers all of it where there is a camera.
  painter_.Clear(kLetterbox);
  const SDL_FRect canvas{0, 0, kReferenceWidth, kReferenceHeight};
  Scene* scene = runtime.activeScene();
  if (!scene) {
    painter_.FillRect(canvas, ui::palette::kBackground);
    drawn_ = {};
    return;
  }

  // A new scene after travel that ended on a covered screen lifts the cover instead of popping in.
  const GameObject* mark = FirstObject(*scene);
  if (sceneMark_.lock().get() != mark) {
    // A cover of 0.3 or less is dropped at once. A heavier one is taken over at its own strength
    // and colour.
    sceneCover_ = memory_.topCover > 0.3f ? memory_.topCover : 0;
    sceneCoverColor_ = memory_.topColor;
    memory_.fades.clear();
    // A weak pointer keeps no object alive, and once the object is gone it locks to null, so a new
    // object at the same address is not taken for the old one.
    sceneMark_ = mark ? mark->weak_from_this() : std::weak_ptr<const GameObject>();
    layer_.signature = {};
  }

  DrawContext ctx{painter_, text_,  sprites_,          pictures_,
                  runtime,  *scene, runtime.time.time, runtime.quality.level};
  painter_.SetSoftEdges(ctx.quality >= 1);
  float dim = (1 - SceneBrightness(*scene)) * 0.85f;
  UiPlan plan = PlanUi(*scene, dim);
  drawn_ = FrameSignature(runtime, *scene, plan, dim);
  // An overlay fading out in the last frame fades on in this one, wherever it lies: no kept layer.
  const bool fading = memory_.fading;
  // Cleared before painting, so that what the memory holds afterwards belongs to this frame. The
  // signature and the copy above have already read the old value.
  memory_.topCover = 0, memory_.fading = false;

  // Under a dim: the world and the canvases below it are drawn once into the layer and copied, opaque,
  // while they stay the same; a translucent full-screen fill is the slowest thing a software renderer does.
  bool layered = false;
  if (keepLayers_ && plan.lastDim >= 0 && !fading) {
    SignatureBuilder under;
    under.World(*scene);
    // lastDim is an index, so the dim itself is included: 2 takes the first three entries.
    under.Ui(std::span(plan.order).first(static_cast<size_t>(plan.lastDim) + 1));
    under.Add(dim), under.Add(ctx.quality), under.Add(runtime.screen);
    Signature signature = under.Result();
    // A moving picture would be repainted every frame, so keeping it gains nothing.
    SDL_Texture* texture = signature.moving ? nullptr : LayerTexture();
    if (texture) {
      SDL_Renderer* renderer = painter_.renderer();
      if (!signature.Same(layer_.signature)) {
        float sx = 1, sy = 1;
        SDL_RenderGetScale(renderer, &sx, &sy);
        SDL_SetRenderTarget(renderer, texture);
        // SDL starts a texture target at scale 1, so the window's scale, read before the switch,
        // is set again to make canvas coordinates fill the texture.
        SDL_RenderSetScale(renderer, sx, sy);
        painter_.FillRect(canvas, ui::palette::kBackground);
        DrawWorld(ctx);
        DrawUi(ctx, memory_, plan, UiLayer::UnderDim, dim, dt);
        SDL_SetRenderTarget(renderer, nullptr);
        layer_.signature = signature;
      }
      SDL_RenderCopyF(renderer, texture, nullptr, &canvas);
      DrawUi(ctx, memory_, plan, UiLayer::OverDim, dim, dt);
      layered = true;
    }
  }
  if (!layered) {
    // The kept layer was not refreshed in this frame, so it is marked stale for the next one that
    // wants it.
    layer_.signature = {};
    painter_.FillRect(canvas, ui::palette::kBackground);
    DrawWorld(ctx);
    DrawUi(ctx, memory_, plan, UiLayer::All, dim, dt);
  }

  if (sceneCover_ > 0) {
    painter_.SetPlacement({});
    painter_.FillRect(canvas, WithAlpha(sceneCoverColor_, sceneCover_));
    // Falls by dt over kSceneFadeSeconds: a full cover is gone after 0.4 seconds, one of 0.5 after
    // 0.2. With dt 0 it stays.
    sceneCover_ = std::max(0.0f, sceneCover_ - static_cast<float>(dt) / kSceneFadeSeconds);
  }
  if (LocalAdService* ads = LocalAds(runtime)) DrawAdvert(ctx, *ads, advertCloseHeld_);
  text_.EndFrame();
  sprites_.EndFrame();
  pictures_.EndFrame();
  painter_.EndFrame();
}

float SceneBrightness(Scene& scene) {
  auto lights = scene.FindObjectsOfType<Light>(true);
  // No lights at all means full brightness, whereas lights that are all off give the darkest
  // value, 0.35.
  if (lights.empty()) return 1;
  float total = 0;
  for (Light* light : lights)
    if (light->gameObject().activeInHierarchy() && light->enabled) total += std::max(0.0f, light->intensity);
  // A single light of intensity 3 gives 3 / 4.5 = 0.67, so the brightness is about 0.78. Draw
  // turns that into a dim of about 0.18.
  return 0.35f + 0.65f * std::clamp(total / kFullLight, 0.0f, 1.0f);
}

std::string SaveScreenshot(Runtime& runtime, const std::string& path) {
  const int w = static_cast<int>(kReferenceWidth), h = static_cast<int>(kReferenceHeight);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
  if (!surface) return std::string("cannot make a picture: ") + SDL_GetError();
  std::string error;
  if (SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface)) {
    {
      // The inner block destroys the scene renderer, and with it its textures, before the SDL
      // renderer they belong to.
      SceneRenderer scene(renderer, FontsFor(runtime));
      scene.Draw(runtime);
    }
    // SDL may hold drawing commands back, so they are presented to the surface before it is saved.
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    if (IMG_SavePNG(surface, path.c_str()) != 0) error = "cannot write " + path + ": " + IMG_GetError();
  } else {
    error = std::string("no software renderer: ") + SDL_GetError();
  }
  SDL_FreeSurface(surface);
  return error;
}
