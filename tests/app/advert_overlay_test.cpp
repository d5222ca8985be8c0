#include "app/advert_overlay.h"

#include <gtest/gtest.h>

#include "app/ui_geometry.h"
#include "content/ui_kit.h"
#include "tests/app/picture.h"
#include "tests/support/world.h"

namespace {
// A still scene (nothing in it moves) with a panel and a button, and the runtime's local service.
class AdvertPicture : public testing::Test {
 protected:
  void SetUp() override {
    GameObject* canvas = ui::CanvasRoot(world.scene(), "Canvas");
    ui::Panel(world.scene(), canvas, "Card", {200, 150, 880, 420});
    ui::MakeButton(world.scene(), canvas, "GoNextDay", {440, 460, 400, 64}, "Спать до утра", nullptr);
    world.Begin();
    ads.Initialize();
  }
  void ShowAdvert() {
    ads.LoadNow();
    ads.ShowRewardedVideo();
    world.Frame();
  }
  // Pixels that differ from `other` inside and outside a screen rectangle.
  static std::pair<int, int> DifferInAndOut(const Picture& a, const Picture& b, SDL_FRect r) {
    int in = 0, out = 0;
    for (int y = 0; y < static_cast<int>(kReferenceHeight); y += 2)
      for (int x = 0; x < static_cast<int>(kReferenceWidth); x += 2) {
        SDL_FPoint p{static_cast<float>(x), static_cast<float>(y)};
        if (Near(a.At(p.x, p.y), b.At(p.x, p.y), 0.001f)) continue;
        ++(Inside(r, p) ? in : out);
      }
    return {in, out};
  }

  World world;
  LocalAdService& ads = *LocalAds(world.runtime());
};

TEST(AdvertOverlay, CountdownCountsWholeSecondsUpAndReadsReceivedAtTheEnd) {
  const std::pair<float, const char*> cases[] = {{15, "Награда через 15 с"},
                                                 {11.2f, "Награда через 12 с"},
                                                 {0.01f, "Награда через 1 с"},
                                                 {0, "Награда получена"}};
  for (const auto& [left, text] : cases) EXPECT_EQ(AdvertCountdown(left), text) << left;
}

TEST_F(AdvertPicture, BannerStripSitsAtTheEdgeItIsAlignedTo) {
  EXPECT_EQ(AdvertBannerRect(ads).w, 0);  // none shown yet
  struct Case {
    int alignment;
    bool adaptive;
    SDL_FRect strip;
  };
  const Case cases[] = {
      {kAdAlignTop + kAdAlignHorizontalCenter, false, {320, 0, 640, 44}},
      {kAdAlignBottom + kAdAlignLeft, false, {0, 676, 640, 44}},
      {kAdAlignVerticalCenter + kAdAlignRight, false, {640, 338, 640, 44}},
      {kAdAlignTop + kAdAlignHorizontalCenter, true, {0, 0, 1280, 44}},
  };
  for (const Case& c : cases) {
    ads.SetConfiguration({c.adaptive});
    ads.ShowBanner(c.alignment);
    SDL_FRect r = AdvertBannerRect(ads);
    EXPECT_EQ(r.x, c.strip.x) << c.alignment;
    EXPECT_EQ(r.y, c.strip.y) << c.alignment;
    EXPECT_EQ(r.w, c.strip.w) << c.alignment;
    EXPECT_EQ(r.h, c.strip.h) << c.alignment;
  }
}

TEST_F(AdvertPicture, AdvertCoversTheWholeSceneAndLeavesNoTraceOnceClosed) {
  Picture scene(world.runtime());
  ShowAdvert();
  Picture advert(world.runtime());
  // The scene's card and button are gone under the dark card, the yellow tag is at the top left.
  EXPECT_GT(advert.CountDifferent(scene), 1280 * 720 / 2);
  EXPECT_LT(advert.MeanBrightness(), 0.35);
  EXPECT_GT(advert.CountNear({1, 0.8f, 0.3f, 1}, 0.05f, {40, 30, 128, 40}), 2000);
  // No close button before the advert may be closed; then the game's blue button.
  SDL_FRect close = AdvertCloseRect();
  SDL_FPoint face{close.x + 20, close.y + close.h / 2};
  EXPECT_FALSE(Near(advert.At(face.x, face.y), ui::palette::kButton));
  world.Advance(ads.settings.closeAfterSeconds);
  Picture closable(world.runtime());
  EXPECT_TRUE(Near(closable.At(face.x, face.y), ui::palette::kButton));

  ASSERT_TRUE(ads.Close());
  world.Frame();
  EXPECT_EQ(Picture(world.runtime()).CountDifferent(scene), 0);
}

TEST_F(AdvertPicture, HeldCloseButtonSinks) {
  ShowAdvert();
  world.Advance(ads.settings.closeAfterSeconds);
  SDL_FRect close = AdvertCloseRect();
  SDL_FPoint top{close.x + 30, close.y + 1};  // just inside the top edge, clear of the corner
  Picture picture(world.runtime());
  EXPECT_TRUE(Near(picture.At(top.x, top.y), ui::palette::kButton));
  picture.renderer().SetAdvertCloseHeld(true);
  picture.Redraw(world.runtime(), 0);
  EXPECT_FALSE(Near(picture.At(top.x, top.y), ui::palette::kButton, 0.2f));
}

TEST_F(AdvertPicture, BannerIsAThinStripAndNothingMore) {
  Picture scene(world.runtime());
  ads.ShowBanner(kAdAlignTop + kAdAlignHorizontalCenter);
  world.Frame();
  Picture banner(world.runtime());
  SDL_FRect strip = AdvertBannerRect(ads);
  auto [in, out] = DifferInAndOut(banner, scene, strip);
  EXPECT_GT(in, static_cast<int>(strip.w * strip.h / 4 * 0.5f));
  EXPECT_EQ(out, 0);
  // Its yellow tag at the strip's left end; the full-screen advert covers the banner, tag and all.
  const Color tag{1, 0.8f, 0.3f, 1};
  SDL_Rect tagArea{static_cast<int>(strip.x), 0, 120, static_cast<int>(strip.h)};
  EXPECT_GT(banner.CountNear(tag, 0.05f, tagArea), 500);
  ShowAdvert();
  EXPECT_EQ(Picture(world.runtime()).CountNear(tag, 0.05f, tagArea), 0);
}
}  // namespace
