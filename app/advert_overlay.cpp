/*
 * Draws the advertising service's banner strip and full-screen advert, and supplies the rectangles
 * and countdown text they use. DrawAdvert takes one snapshot of the overlay state, resets the
 * painter's placement, then draws the banner first and the card second, so an advert lies over the
 * banner. The banner is drawn in the very rectangle AdvertBannerRect returns, and the close button
 * starts from the one AdvertCloseRect returns, which keeps drawing and pointer geometry in step.
 * Nothing is stored here between frames.
 */
#include "app/advert_overlay.h"

#include <algorithm>
#include <cmath>

#include "app/ui_painter.h"
#include "content/ui_kit.h"

namespace {
constexpr Color kCard{0.09f, 0.09f, 0.14f, 1};
constexpr Color kTag{1, 0.8f, 0.3f, 1};
constexpr Color kSoftText{0.78f, 0.8f, 0.88f, 1};
constexpr Color kTrack{1, 1, 1, 0.16f};
constexpr SDL_FRect kFilm{320, 92, 640, 360};
constexpr SDL_FRect kClose{540, 616, 200, 64};
constexpr float kBannerWidth = 640;
constexpr float kBannerHeight = 44;

TextPainter::Style Style(int size, bool bold, TextAnchor alignment, Color color) {
  TextPainter::Style style;
  style.size = size;
  style.bold = bold;
  style.alignment = alignment;
  style.color = color;
  return style;
}

// The little yellow "Реклама" pill that marks both the advert and the banner.
void Tag(DrawContext& ctx, SDL_FPoint at, float height) {
  // The width follows the height: a pill 40 high is 128 wide.
  SDL_FRect pill{at.x, at.y, height * 3.2f, height};
  ctx.painter.FillRoundRect(pill, height / 2, kTag);
  ctx.text.Draw("Реклама", pill,
                Style(static_cast<int>(height * 0.5f), true, TextAnchor::MiddleCenter, ui::palette::kText));
}

void Banner(DrawContext& ctx, SDL_FRect strip) {
  ctx.painter.FillRect(strip, kCard);
  float tag = strip.h - 16;
  Tag(ctx, {strip.x + 10, strip.y + 8}, tag);
  // The text starts 10 pixels after the pill: a strip 44 high has a pill 28 high and 89.6 wide, so
  // the text begins 109.6 from the strip's left edge.
  float text = strip.x + 20 + tag * 3.2f;
  ctx.text.Draw("Будни: загляни домой, там тебя ждёт подарок дня!",
                {text, strip.y, strip.x + strip.w - text - 10, strip.h},
                Style(18, false, TextAnchor::MiddleLeft, ui::palette::kTextLight));
}

void Card(DrawContext& ctx, const LocalAdService& ads, const AdOverlay& o, bool closeHeld) {
  Painter& painter = ctx.painter;
  painter.FillRect({0, 0, kReferenceWidth, kReferenceHeight}, kCard);
  Tag(ctx, {40, 30}, 40);
  ctx.text.Draw(AdvertCountdown(o.secondsLeft), {760, 30, 480, 40},
                Style(24, true, TextAnchor::MiddleRight, ui::palette::kTextLight));

  // The film: the game's own short trailer, drawn on the spot.
  painter.FillRoundRect({kFilm.x - 8, kFilm.y - 8, kFilm.w + 16, kFilm.h + 16}, 18, {0, 0, 0, 0.5f});
  // The corners run clockwise from the top left, the order DrawMovingPicture expects.
  const SDL_FPoint quad[4] = {{kFilm.x, kFilm.y},
                              {kFilm.x + kFilm.w, kFilm.y},
                              {kFilm.x + kFilm.w, kFilm.y + kFilm.h},
                              {kFilm.x, kFilm.y + kFilm.h}};
  // This clip name is not one of the television channels, so the abstract moving picture is drawn.
  DrawMovingPicture(ctx, quad, "Будни", true);
  float below = kFilm.y + kFilm.h;
  ctx.text.Draw("Будни: твоя новая жизнь начинается сегодня!", {160, below + 16, 960, 44},
                Style(30, true, TextAnchor::MiddleCenter, ui::palette::kTextLight));
  ctx.text.Draw("Работай, копи, обставляй квартиру и радуйся мелочам.", {160, below + 60, 960, 32},
                Style(22, false, TextAnchor::MiddleCenter, kSoftText));

  // How much of the film has run.
  double length = std::max(ads.settings.videoSeconds, 0.001);
  // With 30 seconds in all and 12 left, 0.6 of the film has run and the bar is 384 of 640 pixels
  // wide. The floor on the length above keeps a zero setting from dividing by zero.
  float played = Clamp(1 - static_cast<float>(o.secondsLeft / length), 0, 1);
  SDL_FRect track{kFilm.x, below + 112, kFilm.w, 8};
  painter.FillRoundRect(track, track.h / 2, kTrack);
  // The bar starts at 8 pixels, the track's height, so that its round ends keep their shape.
  if (played > 0)
    painter.FillRoundRect({track.x, track.y, std::max(track.h, track.w * played), track.h}, track.h / 2,
                          ui::palette::kBar);

  if (!o.closeAvailable) return;
  SDL_FRect face = kClose;
  // Just the drawn face sinks while held; the rectangle given to the pointer stays where it is.
  if (closeHeld) face.y += kButtonPressDepth;
  DrawButtonFace(painter, face, ButtonRadius(face.h), ui::palette::kButton, closeHeld);
  ctx.text.Draw("Закрыть", {face.x + 6, face.y, face.w - 12, face.h},
                Style(24, false, TextAnchor::MiddleCenter, ui::palette::kTextLight));
}
}  // namespace

LocalAdService* LocalAds(Runtime& runtime) {
  return dynamic_cast<LocalAdService*>(&runtime.ads());
}

SDL_FRect AdvertCloseRect() {
  return kClose;
}

SDL_FRect AdvertBannerRect(const LocalAdService& ads) {
  int align = ads.overlay().bannerAlignment;
  // No banner is ruled out before the value is read as alignment bits.
  if (align == kAdNoBanner) return {0, 0, 0, 0};
  float w = ads.configuration().adaptiveBanner ? kReferenceWidth : kBannerWidth, h = kBannerHeight;
  // Left wins over right if both bits are set, and neither means centred; top and bottom work the
  // same way below.
  float x = (align & kAdAlignLeft)    ? 0
            : (align & kAdAlignRight) ? kReferenceWidth - w
                                      : (kReferenceWidth - w) / 2;
  float y = (align & kAdAlignTop)      ? 0
            : (align & kAdAlignBottom) ? kReferenceHeight - h
                                       : (kReferenceHeight - h) / 2;
  return {x, y, w, h};
}

std::string AdvertCountdown(float secondsLeft) {
  if (secondsLeft <= 0) return "Награда получена";
  // Rounding up keeps a running countdown from showing zero: 11.2 reads as 12 and 0.3 as 1.
  return "Награда через " + std::to_string(static_cast<int>(std::ceil(secondsLeft))) + " с";
}

void DrawAdvert(DrawContext& ctx, const LocalAdService& ads, bool closeHeld) {
  AdOverlay o = ads.overlay();
  if (o.bannerAlignment == kAdNoBanner && !o.showing) return;
  ctx.painter.SetPlacement({});
  if (o.bannerAlignment != kAdNoBanner) Banner(ctx, AdvertBannerRect(ads));
  if (o.showing) Card(ctx, ads, o, closeHeld);
}
