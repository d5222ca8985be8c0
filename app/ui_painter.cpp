/*
 * Paints the canvases in one walk over a planned order. PlanUi fixes that order and finds the last
 * object lying under a dim; DrawUi then runs a fresh UiPass over the plan, for everything or for
 * one side of that split. The pass hands placement, opacity and the disabled state down from
 * parent to child, so parents have to come before their children in the order. Scroll bars and
 * open lists are gathered on the way and drawn last. UiMemory carries overlay fades from frame to
 * frame.
 */
#include "app/ui_painter.h"

#include <algorithm>
#include <cmath>

#include "app/animator_look.h"
#include "app/ui_geometry.h"

namespace {
const Color kInk{0.15f, 0.15f, 0.2f, 1};
const Color kDimColor{0.03f, 0.03f, 0.1f, 1};
const Color kShadowColor{0.05f, 0.05f, 0.12f, 1};
constexpr float kLip = 4;
// Time for a cover of 1 to fall to 0; a weaker cover is gone sooner.
constexpr float kFadeOutSeconds = 0.35f;

// What an object passes on to its children: a label sinks with its pressed button and pales with a
// disabled one because it starts from the button's node.
struct Node {
  Placement place;
  float alpha = 1;
  bool disabled = false;
};

// Sliders are left out, so they neither sink nor turn grey, and DrawImage shapes them as pills.
bool IsControl(const Selectable* s) {
  return s && (dynamic_cast<const Button*>(s) || dynamic_cast<const Toggle*>(s) ||
               dynamic_cast<const Dropdown*>(s));
}

// One full side is enough, so a band across the whole width counts too and gets no rounding or
// shadow.
bool FullScreen(SDL_FRect r) {
  return r.w >= kReferenceWidth - 1 || r.h >= kReferenceHeight - 1;
}

// The order is read from the topmost ancestor; with no canvas there it is 0, which puts the object
// under the lights' dim.
int CanvasOrder(const GameObject& obj) {
  const Transform* t = &obj.transform;
  while (t->parent()) t = t->parent();
  auto* canvas = t->gameObject().GetComponent<Canvas>();
  return canvas ? canvas->sortingOrder : 0;
}

// The fill is known by its name and by having the slider as its direct parent; renaming or nesting
// it would turn it into a plain panel.
const Slider* SliderOfFill(const GameObject& obj) {
  if (obj.name != "Fill" || !obj.transform.parent()) return nullptr;
  return obj.transform.parent()->gameObject().GetComponent<Slider>();
}

class UiPass {
 public:
  UiPass(DrawContext& ctx, UiMemory& memory, double dt)
      : ctx_(ctx), memory_(memory), dt_(static_cast<float>(dt)) {}

  void Run(const UiPlan& plan, UiLayer layer, float dim) {
    // The objects of the other layer are walked without painting: their children need their places.
    const int split = layer == UiLayer::All ? -1 : plan.lastDim;
    // With a split of 4, UnderDim paints 0 to 4 and OverDim the rest from 5; All uses -1, so every
    // index passes.
    auto painted = [&](int index) { return layer == UiLayer::UnderDim ? index <= split : index > split; };
    // The lights' dim drawn just after the last object of the layer belongs to the layer.
    auto dimPainted = [&](int index) { return painted(index - 1); };
    coverOnly_ = layer == UiLayer::OverDim;
    bool dimmed = dim <= 0.004f;
    const int count = static_cast<int>(plan.order.size());
    for (int i = 0; i < count; ++i) {
      GameObject* obj = plan.order[static_cast<size_t>(i)];
      // The dim goes in once, just before the first object on a canvas above order 0.
      if (!dimmed && CanvasOrder(*obj) > 0) {
        if (dimPainted(i)) Dim(dim);
        dimmed = true;
      }
      paint_ = painted(i);
      DrawObject(*obj);
    }
    paint_ = true;
    // The last object's clip and placement would otherwise carry over to the scroll bars and
    // lists.
    Unclip();
    ctx_.painter.SetPlacement({});
    // No canvas stood above order 0, so the dim covers everything drawn so far.
    if (!dimmed && dimPainted(count)) Dim(dim);
    if (layer == UiLayer::UnderDim) return;
    // Both lists were filled from painted and unpainted objects alike, so the OverDim pass also
    // draws the bars and lists of objects under the dim.
    for (const ScrollRect* scroll : scrolls_) ScrollIndicator(*scroll);
    for (const Dropdown* drop : openLists_) OptionList(*drop);
    // Fades are keyed by address, so entries whose object has died are dropped.
    for (auto it = memory_.fades.begin(); it != memory_.fades.end();)
      it = it->second.object.expired() ? memory_.fades.erase(it) : std::next(it);
  }

 private:
  void Dim(float dim) {
    ctx_.painter.SetPlacement({});
    Unclip();
    ctx_.painter.FillRect({0, 0, kReferenceWidth, kReferenceHeight}, WithAlpha(kDimColor, dim));
  }

  void Unclip() {
    if (!clipped_) return;
    SDL_RenderSetClipRect(ctx_.painter.renderer(), nullptr);
    clipped_ = false;
  }

  void ClipTo(const GameObject& obj) {
    Rect clip;
    if (!UiClipRect(obj, clip)) return Unclip();
    SDL_FRect r = ScreenRect(clip);
    SDL_Rect px{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                static_cast<int>(std::ceil(r.w)), static_cast<int>(std::ceil(r.h))};
    SDL_RenderSetClipRect(ctx_.painter.renderer(), &px);
    clipped_ = true;
  }

  // Starts from the parent's node, adds this object's own fade, slide, press and turn, and stores
  // the result for its children. A parent without a node, such as one with no RectTransform,
  // leaves the defaults.
  Node NodeOf(const GameObject& obj, SDL_FRect rect) {
    Node node;
    if (Transform* parent = obj.transform.parent())
      if (auto it = nodes_.find(&parent->gameObject()); it != nodes_.end()) node = it->second;
    float dy = 0;
    if (auto* group = obj.GetComponent<CanvasGroup>(); group && group->enabled)
      node.alpha *= Clamp(group->alpha, 0, 1);
    // An overlay's animator drives its cover in CoverOf instead, so it must not slide as well.
    if (const Animator* animator = AnimatorOn(obj); animator && !Overlay(obj)) {
      StateLook look = LookOf(*animator);
      if (look.looping) {
        // Pulses between full opacity at the start of the cycle and 0.55 halfway through.
        node.alpha *= 0.55f + 0.45f * (0.5f + 0.5f * std::cos(look.cycle * 6.2832f));
      } else if (look.leaving) {
        // Slides out below the screen's edge as it fades; gone once the state has run.
        dy += EaseIn(look.progress) * (kReferenceHeight - rect.y + 20);
        node.alpha *= 1 - look.progress;
      } else if (!look.atRest && look.progress < 1) {
        // Slides in from below the screen's edge.
        dy += (1 - EaseOut(look.progress)) * (kReferenceHeight - rect.y + 20);
      }
    }
    auto* sel = obj.GetComponent<Selectable>();
    if (IsControl(sel)) {
      // Disabled wins over pressed, so a control switched off while held doesn't stay sunk.
      if (!sel->interactable)
        node.disabled = true;
      else if (sel->pressed)
        dy += kButtonPressDepth;
    }
    node.place = Moved(node.place, 0, dy);
    float angle = obj.transform.localEulerAngles.z;
    if (std::abs(angle) > 0.01f) {
      auto* rt = obj.GetComponent<RectTransform>();
      // The pivot's y counts from the bottom, so (0.5, 0) becomes the middle of the rect's lower
      // edge on screen; the angle changes sign for the same flip of the y axis.
      SDL_FPoint pivot{rect.x + rt->pivot.x * rect.w, rect.y + (1 - rt->pivot.y) * rect.h};
      node.place = node.place.Turned(-angle, pivot);
    }
    nodes_[&obj] = node;
    return node;
  }

  // The step runs through the placement's own axes, so a child of a turned parent moves along the
  // turned direction: with a = 0, b = 1, c = -1, d = 0, a dy of 3 shifts tx by -3 and leaves ty
  // alone.
  static Placement Moved(const Placement& p, float dx, float dy) {
    Placement out = p;
    out.tx += p.a * dx + p.c * dy;
    out.ty += p.b * dx + p.d * dy;
    return out;
  }

  // A mostly transparent image with an animator is a screen that fades in and out.
  static bool Overlay(const GameObject& obj) {
    auto* image = obj.GetComponent<Image>();
    return image && !image->sprite && image->color.a < 0.5f && AnimatorOn(obj);
  }

  // How opaque an overlay is now. It needs an animator on the object, which Overlay has checked
  // before the call.
  float CoverOf(const GameObject& obj, const Image& image) {
    StateLook look = LookOf(*AnimatorOn(obj));
    UiMemory::Fade& fade = memory_.fades[&obj];
    // A new object may reuse a dead one's address; its fade then starts from 0 instead of
    // inheriting the old cover.
    if (fade.object.lock().get() != &obj) fade = {obj.weak_from_this(), 0};
    float cover;
    if (look.atRest) {
      // Falls from the last cover by the time passed, but not below the image's own alpha: with dt
      // 0.035, a cover of 0.8 drops to 0.7.
      cover = std::max(image.color.a, fade.cover - dt_ / kFadeOutSeconds);
      if (cover > image.color.a) memory_.fading = true;
    } else if (look.looping)
      cover = Lerp(image.color.a, image.coverAlpha, 0.5f - 0.5f * std::cos(look.cycle * 6.2832f));
    else
      cover = Lerp(image.color.a, image.coverAlpha, EaseInOut(look.progress));
    // Kept in the running states too, so the fade-out starts from where the animation stopped.
    fade.cover = cover;
    return cover;
  }

  void DrawObject(const GameObject& obj) {
    auto* rt = obj.GetComponent<RectTransform>();
    // Leaves no node behind, so children of such an object start from the defaults.
    if (!rt) return;
    SDL_FRect rect = ScreenRect(rt->CanvasRect());
    Node node = NodeOf(obj, rect);
    // NodeOf has already stored the node, so the children fade out with it. The return also keeps
    // a hidden scroll view or drop-down out of the lists drawn at the end.
    if (node.alpha <= 0.004f) return;
    if (paint_) {
      ctx_.painter.SetPlacement(node.place);
      ClipTo(obj);
      if (auto* image = obj.GetComponent<Image>(); image && image->enabled)
        DrawImage(obj, *image, rect, node);
      if (auto* video = obj.GetComponent<VideoPlayer>(); video && video->enabled && !video->clip.empty()) {
        SDL_FPoint quad[4] = {{rect.x, rect.y},
                              {rect.x + rect.w, rect.y},
                              {rect.x + rect.w, rect.y + rect.h},
                              {rect.x, rect.y + rect.h}};
        DrawMovingPicture(ctx_, quad, video->clip, video->isPlaying);
      }
      if (auto* label = obj.GetComponent<Text>(); label && label->enabled) DrawText(*label, rect, node);
    } else if (auto* image = obj.GetComponent<Image>();
               coverOnly_ && image && image->enabled && Overlay(obj)) {
      // Kept under a dim, so at rest: it covers the screen as much as its own colour says.
      if (FullScreen(rect) && image->color.a > memory_.topCover) {
        memory_.topCover = image->color.a;
        memory_.topColor = WithAlpha(image->color, 1);
      }
    }
    if (auto* scroll = obj.GetComponent<ScrollRect>(); scroll && scroll->content) scrolls_.push_back(scroll);
    if (auto* drop = obj.GetComponent<Dropdown>(); drop && drop->expanded && drop->interactable)
      openLists_.push_back(drop);
  }

  // A panel 60 by 50 gets 11, from 0.22 of its shorter side; from about 82 up the limit of 18
  // applies.
  float Radius(SDL_FRect r, bool control, bool pill) const {
    if (FullScreen(r)) return 0;
    if (pill) return r.h / 2;
    return control ? ButtonRadius(r.h) : std::min(18.0f, std::min(r.w, r.h) * 0.22f);
  }

  void Shadow(SDL_FRect r, float radius, float alpha) {
    // The shadow lies beneath the whole body, so it would show through a translucent panel.
    if (!ctx_.shadows() || FullScreen(r) || alpha < 0.8f || r.w < 12 || r.h < 12) return;
    ctx_.painter.FillRoundRect({r.x - 3, r.y + 3, r.w + 6, r.h + 8}, radius + 4,
                               WithAlpha(kShadowColor, 0.07f * alpha));
    ctx_.painter.FillRoundRect({r.x - 1, r.y + 2, r.w + 2, r.h + 3}, radius + 1,
                               WithAlpha(kShadowColor, 0.12f * alpha));
  }

  void DrawImage(const GameObject& obj, const Image& image, SDL_FRect rect, const Node& node) {
    auto* sel = obj.GetComponent<Selectable>();
    bool control = IsControl(sel);
    const Slider* slider = dynamic_cast<const Slider*>(sel);
    const Slider* fillOf = SliderOfFill(obj);
    float alpha = image.color.a;
    if (Overlay(obj)) {
      alpha = CoverOf(obj, image);
      if (FullScreen(rect) && alpha > memory_.topCover) {
        memory_.topCover = alpha;
        memory_.topColor = WithAlpha(image.color, 1);
      }
    }
    alpha *= node.alpha;
    if (alpha <= 0.004f) return;
    Color color = WithAlpha(image.color, alpha);

    if (image.sprite) {
      // A picture has no lip or grey face, so pressing darkens it and disabling halves its
      // opacity; the return skips the panel's shapes and shadow.
      if (control && sel->pressed) color = Shade(color, 0.85f);
      if (node.disabled) color.a *= 0.5f;
      ctx_.sprites.Draw(image.sprite, rect, color);
      return;
    }

    SDL_FRect body = rect;
    // The slider's value and the image's own fillAmount multiply: 200 wide at value 0.5 and
    // fillAmount 1 gives 100.
    if (fillOf) body.w *= fillOf->normalizedValue();
    body.w *= Clamp(image.fillAmount, 0, 1);
    float radius = Radius(rect, control, slider || fillOf);
    // A short fill can't hold the full rounding: 6 wide in a 20 high slider, the radius drops from
    // 10 to 3.
    if (fillOf && body.w < radius * 2) radius = body.w / 2;
    if (!fillOf && !slider) Shadow(rect, radius, alpha);

    if (control) {
      Color face = node.disabled ? Mix(color, Color{0.72f, 0.72f, 0.75f, alpha}, 0.65f) : color;
      DrawButtonFace(ctx_.painter, body, radius, face, sel->pressed && !node.disabled);
    } else if (body.w > 0.5f) {
      // A card standing on the screen: a slightly darker edge under it.
      if (!slider && !fillOf && !FullScreen(rect) && alpha > 0.9f && rect.w > 60 && rect.h > 60)
        ctx_.painter.FillRoundRect({body.x, body.y + 3, body.w, body.h}, radius, Shade(color, 0.84f));
      ctx_.painter.FillRoundRect(body, radius, color);
    }

    if (auto* toggle = dynamic_cast<const Toggle*>(sel)) CheckBox(*toggle, rect, color, alpha);
    if (auto* drop = dynamic_cast<const Dropdown*>(sel)) DropdownFace(*drop, rect, alpha);
    // Only a slider without a Fill child draws its knob here. With one, the fill draws it at its
    // own end, since the fill comes after the slider and would cover it.
    if (slider && slider->interactable && !obj.transform.Find("Fill"))
      Knob({rect.x + rect.w * slider->normalizedValue(), rect.y + rect.h / 2}, rect.h, color, alpha);
    if (fillOf && fillOf->interactable) Knob({rect.x + body.w, rect.y + rect.h / 2}, rect.h, color, alpha);
  }

  void Knob(SDL_FPoint at, float height, Color color, float alpha) {
    // A slider 12 high would get 9, so the minimum of 10 applies; at 20 high it is 15.
    float r = std::max(10.0f, height * 0.75f);
    ctx_.painter.FillCircle({at.x, at.y + 2}, r, WithAlpha(kShadowColor, 0.18f * alpha));
    ctx_.painter.FillCircle(at, r, WithAlpha({1, 1, 1, 1}, alpha));
    ctx_.painter.FillCircle(at, r * 0.45f, WithAlpha(color, alpha));
  }

  void CheckBox(const Toggle& toggle, SDL_FRect rect, Color color, float alpha) {
    // A 60 high toggle gets the largest box, 40, set in 12 from the left; a 40 high one gets 24,
    // set in 10. Under 24 high there is no room and no box is drawn.
    float side = std::min(rect.h - 16, 40.0f);
    if (side < 8) return;
    SDL_FRect box{rect.x + 10 + (rect.h - 16 - side) / 2, rect.y + (rect.h - side) / 2, side, side};
    ctx_.painter.FillRoundRect(box, side * 0.22f, WithAlpha({1, 1, 1, 1}, alpha));
    if (!toggle.isOn) return;
    Color mark = WithAlpha(Shade(color, 0.85f), alpha);
    float w = side * 0.16f;
    SDL_FPoint a{box.x + side * 0.22f, box.y + side * 0.52f}, b{box.x + side * 0.42f, box.y + side * 0.72f},
        c{box.x + side * 0.8f, box.y + side * 0.28f};
    ctx_.painter.Line(a, b, w, mark);
    ctx_.painter.Line(b, c, w, mark);
    // Rounds the corner where the two strokes of the tick meet.
    ctx_.painter.FillCircle(b, w / 2, mark);
  }

  void DropdownFace(const Dropdown& drop, SDL_FRect rect, float alpha) {
    Color light = WithAlpha({1, 1, 1, 1}, alpha);
    // A value outside the options leaves the face without a label, just the arrow.
    if (drop.value() >= 0 && drop.value() < static_cast<int>(drop.options.size())) {
      TextPainter::Style style;
      style.size = rect.h >= 56 ? 22 : 20;
      style.wrap = false;
      style.alignment = TextAnchor::MiddleLeft;
      style.color = light;
      // The text starts 16 in and ends 40 before the right edge, clear of the arrow.
      ctx_.text.Draw(drop.options[static_cast<size_t>(drop.value())],
                     {rect.x + 16, rect.y, rect.w - 56, rect.h}, style, ctx_.painter.placement());
    }
    float cx = rect.x + rect.w - 26, cy = rect.y + rect.h / 2, s = 7;
    // Open, the arrow's tip moves above its ends, so it points up.
    float flip = drop.expanded ? -1.0f : 1.0f;
    ctx_.painter.Line({cx - s, cy - s * 0.45f * flip}, {cx, cy + s * 0.55f * flip}, 3, light);
    ctx_.painter.Line({cx, cy + s * 0.55f * flip}, {cx + s, cy - s * 0.45f * flip}, 3, light);
  }

  // Run calls this after clearing clip and placement, so a list opened inside a scroll view isn't
  // cut off at the viewport.
  void OptionList(const Dropdown& drop) {
    SDL_FRect list = DropdownListRect(drop);
    ctx_.painter.FillRoundRect({list.x - 2, list.y + 3, list.w + 4, list.h + 6}, 14,
                               WithAlpha(kShadowColor, 0.16f));
    ctx_.painter.FillRoundRect(list, 12, {1, 1, 1, 1});
    for (int i = 0; i < static_cast<int>(drop.options.size()); ++i) {
      SDL_FRect row = DropdownRowRect(drop, i);
      if (i == drop.value())
        ctx_.painter.FillRoundRect({row.x + 4, row.y + 3, row.w - 8, row.h - 6}, 9, {0.86f, 0.92f, 1, 1});
      TextPainter::Style style;
      style.size = 20;
      style.wrap = false;
      style.alignment = TextAnchor::MiddleLeft;
      style.color = kInk;
      ctx_.text.Draw(drop.options[static_cast<size_t>(i)], {row.x + 16, row.y, row.w - 24, row.h}, style);
    }
  }

  void ScrollIndicator(const ScrollRect& scroll) {
    if (!scroll.gameObject().activeInHierarchy() || !scroll.vertical) return;
    RectTransform* view =
        scroll.viewport ? scroll.viewport : scroll.gameObject().GetComponent<RectTransform>();
    if (!view) return;
    float viewH = view->size().y, contentH = scroll.content->size().y;
    // Content that fits needs no bar; the return also keeps the divisor below above zero.
    if (contentH <= viewH + 1) return;
    SDL_FRect r = ScreenRect(view->CanvasRect());
    // With a view 400 high and content of 1000, the bar is 160 high; scrolled by 300 of the
    // possible 600, it sits halfway down its track.
    float barH = std::max(24.0f, r.h * viewH / contentH);
    float t = Clamp(scroll.content->anchoredPosition.y / (contentH - viewH), 0, 1);
    ctx_.painter.FillRoundRect({r.x + r.w - 8, r.y + 4 + (r.h - 8 - barH) * t, 4, barH}, 2,
                               {0.2f, 0.2f, 0.3f, 0.35f});
  }

  void DrawText(const Text& label, SDL_FRect rect, const Node& node) {
    TextPainter::Style style;
    style.size = label.fontSize;
    style.bold = label.bold;
    style.wrap = label.wrap;
    style.alignment = label.alignment;
    // The disabled flag may come from a parent, which is how a disabled button's label pales.
    style.color = WithAlpha(label.color, label.color.a * node.alpha * (node.disabled ? 0.6f : 1));
    ctx_.text.Draw(label.text, rect, style, node.place);
  }

  DrawContext& ctx_;
  UiMemory& memory_;
  float dt_;
  bool paint_ = true;
  bool coverOnly_ = false;  // the objects not painted still count toward the top cover
  bool clipped_ = false;
  // Filled during the walk and gone with the pass, so a one-layer pass still has to visit the
  // other layer's objects.
  std::unordered_map<const GameObject*, Node> nodes_;
  std::vector<const ScrollRect*> scrolls_;
  std::vector<const Dropdown*> openLists_;
};
}  // namespace

float ButtonRadius(float height) {
  // 40 high gives 12; from about 47 up it stays at 14.
  return std::min(14.0f, height * 0.3f);
}

void DrawButtonFace(Painter& painter, SDL_FRect body, float radius, Color face, bool pressed) {
  if (pressed) face = Shade(face, 0.9f);
  // Held, the lip shrinks from 4 to 1 while the caller draws the body 3 lower, so the button's
  // bottom edge stays where it was.
  float lip = pressed ? kLip - kButtonPressDepth : kLip;
  painter.FillRoundRect({body.x, body.y + lip, body.w, body.h}, radius, Shade(face, 0.72f));
  painter.FillRoundRect(body, radius, face);
}

UiPlan PlanUi(Scene& scene, float dim) {
  UiPlan plan{UiDrawOrder(scene), -1};
  int count = static_cast<int>(plan.order.size());
  for (int i = 0; i < count; ++i) {
    const GameObject& obj = *plan.order[static_cast<size_t>(i)];
    // The lights' dim goes over the canvases of order 0 and below: everything before it lies under it.
    if (dim > 0.004f && CanvasOrder(obj) > 0) {
      // Everything before this object lies under the dim; zeroing dim makes this happen once and
      // tells the check after the loop that it is settled.
      plan.lastDim = std::max(plan.lastDim, i - 1);
      dim = 0;
    }
    auto* image = obj.GetComponent<Image>();
    auto* rt = obj.GetComponent<RectTransform>();
    // Only a plain, translucent image that isn't a control can be a dim; an opaque or nearly
    // invisible one is passed over.
    if (!image || !image->enabled || image->sprite || image->color.a > 0.99f || image->color.a < 0.01f ||
        !rt || IsControl(obj.GetComponent<Selectable>()))
      continue;
    // The last match wins, and the dim image itself belongs to the layer under the split.
    if (ScreenRect(rt->CanvasRect()).w >= kReferenceWidth - 1) plan.lastDim = i;
  }
  // No canvas above order 0 was met, so the dim lies over all the objects.
  if (dim > 0.004f) plan.lastDim = count - 1;
  return plan;
}

void DrawUi(DrawContext& ctx, UiMemory& memory, const UiPlan& plan, UiLayer layer, float dim, double dt) {
  UiPass(ctx, memory, dt).Run(plan, layer, dim);
}
