/*
 * Drives the local advertising service through a test world and checks what its listeners hear and
 * what its overlay shows. Loading and playing run on the world's time, so the tests shorten the
 * delays and step to just before and just after them. The overlay and the ready flag answer at
 * once, but events reach a listener only when a frame runs, so each test steps the world before
 * reading them. AdWorld holds the setup for rewarded videos; tests of initialisation and banners
 * start from a plain World, where the service is not yet initialised.
 */
#include "platform/ads.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/world.h"

namespace {
struct Heard {
  AdEvent event;
  AdError error;
};

// A world whose advertising service is initialised and records the rewarded-video events.
struct AdWorld {
  World world;
  // Bound from world, so it must stay declared after it. The cast throws if the runtime holds any
  // other kind of advertising service.
  LocalAdService& ads = dynamic_cast<LocalAdService&>(world.runtime().ads());
  std::vector<Heard> heard;

  AdWorld() {
    world.scene();
    ads.settings.loadSeconds = 2;
    // The listener captures this, so an AdWorld must stay where it was built: a copy's events
    // would still land in the first one's list.
    ads.SetRewardedVideoListener([this](AdEvent e, const AdError& error) { heard.push_back({e, error}); });
    ads.Initialize();
  }
  // Until a video is ready, then shows it.
  void ShowLoaded() {
    world.Advance(ads.settings.loadSeconds + 0.1);
    // A failed ASSERT leaves only this function, not the test that called it, so the test goes on
    // with no video shown.
    ASSERT_TRUE(ads.IsRewardedVideoLoaded());
    ads.ShowRewardedVideo();
    world.Frame();
  }
  // Drops the error details so that a test can compare the whole sequence at once, order included.
  std::vector<AdEvent> events() const {
    std::vector<AdEvent> out;
    for (const Heard& h : heard) out.push_back(h.event);
    return out;
  }
};
}  // namespace

TEST(LocalAdService, InitialisesOnceAndReportsBetweenFrames) {
  World world;
  world.scene();
  auto& ads = dynamic_cast<LocalAdService&>(world.runtime().ads());
  int reports = 0;
  ads.SetInitializeListener([&](bool success, const AdError& error) {
    EXPECT_TRUE(success);
    EXPECT_EQ(error.code, 0);
    ++reports;
  });
  EXPECT_FALSE(ads.initialized());
  ads.Initialize();
  // Asked again while the first report is still pending: both requests together must give one
  // report.
  ads.Initialize();
  EXPECT_TRUE(ads.initialized());
  EXPECT_EQ(reports, 0);  // not from inside the request
  world.Frame();
  // Asked again after the report has gone out, which must not send a second one.
  ads.Initialize();
  world.Frame();
  EXPECT_EQ(reports, 1);
}

TEST(LocalAdService, VideoIsReadyOnlyAfterInitialisationAndTheLoadingDelay) {
  World world;
  world.scene();
  auto& ads = dynamic_cast<LocalAdService&>(world.runtime().ads());
  ads.settings.loadSeconds = 2;
  world.Advance(5);
  EXPECT_FALSE(ads.IsRewardedVideoLoaded());  // nothing loads before initialisation
  ads.Initialize();
  // The 5 seconds before initialisation do not count: 1.9 of the 2 seconds are up here, 2.1 after
  // the next step.
  world.Advance(1.9);
  EXPECT_FALSE(ads.IsRewardedVideoLoaded());
  world.Advance(0.2);
  EXPECT_TRUE(ads.IsRewardedVideoLoaded());
}

TEST(LocalAdService, NoFillLoadsNothingUntilAVideoIsMadeReady) {
  AdWorld w;
  // AdWorld has already called Initialize, so this relies on the fill rate still governing the
  // load under way.
  w.ads.settings.fillRate = 0;
  w.world.Advance(30);
  EXPECT_FALSE(w.ads.IsRewardedVideoLoaded());
  w.ads.ShowRewardedVideo();
  w.world.Frame();
  ASSERT_EQ(w.heard.size(), 1u);
  EXPECT_EQ(w.heard[0].event, AdEvent::Error);
  EXPECT_EQ(w.heard[0].error.code, LocalAdService::kNotLoaded);
  EXPECT_FALSE(w.ads.overlay().showing);
  // Takes effect within the call, with no frame run and the fill rate still 0; DropLoaded is as
  // immediate.
  w.ads.LoadNow();
  EXPECT_TRUE(w.ads.IsRewardedVideoLoaded());
  w.ads.DropLoaded();
  EXPECT_FALSE(w.ads.IsRewardedVideoLoaded());
}

TEST(LocalAdService, AVideoWatchedToItsEndEarnsTheRewardThenCloses) {
  AdWorld w;
  w.ShowLoaded();
  EXPECT_EQ(w.events(), std::vector<AdEvent>{AdEvent::Opened});
  AdOverlay o = w.ads.overlay();
  EXPECT_TRUE(o.showing);
  EXPECT_FALSE(o.closeAvailable);
  // A refused Close must also leave no event behind, which the full sequence checked below would
  // show.
  EXPECT_FALSE(w.ads.Close());
  EXPECT_FALSE(w.ads.IsRewardedVideoLoaded());  // the shown video is used up
  w.world.Advance(w.ads.settings.videoSeconds + 0.1);
  o = w.ads.overlay();
  EXPECT_EQ(o.secondsLeft, 0);
  EXPECT_TRUE(o.closeAvailable);
  EXPECT_TRUE(w.ads.Close());
  EXPECT_FALSE(w.ads.overlay().showing);
  EXPECT_EQ(w.heard.size(), 1u);  // the outcome waits for the frame's end
  w.world.Frame();
  EXPECT_EQ(w.events(), (std::vector<AdEvent>{AdEvent::Opened, AdEvent::RewardEarned, AdEvent::Closed}));
  // The next video loads after the delay.
  EXPECT_FALSE(w.ads.IsRewardedVideoLoaded());
  w.world.Advance(w.ads.settings.loadSeconds + 0.1);
  EXPECT_TRUE(w.ads.IsRewardedVideoLoaded());
}

TEST(LocalAdService, ClosingBeforeTheEndEarnsNothing) {
  AdWorld w;
  w.ads.settings.videoSeconds = 15;
  w.ads.settings.closeAfterSeconds = 5;
  w.ShowLoaded();
  w.world.Advance(4.9);
  EXPECT_FALSE(w.ads.overlay().closeAvailable);
  w.world.Advance(0.2);
  AdOverlay o = w.ads.overlay();
  EXPECT_TRUE(o.closeAvailable);
  // About 5.1 of the 15 seconds have played, so about 9.9 are left; 9.5 leaves room for the frame
  // spent on opening.
  EXPECT_GT(o.secondsLeft, 9.5f);
  EXPECT_TRUE(w.ads.Close());
  w.world.Frame();
  EXPECT_EQ(w.events(), (std::vector<AdEvent>{AdEvent::Opened, AdEvent::Closed}));
}

TEST(LocalAdService, FailuresArriveAsErrorEvents) {
  AdWorld w;
  // A video that cannot be played: an error in place of the opening, and no advert on screen.
  w.ads.settings.errorRate = 1;
  w.world.Advance(w.ads.settings.loadSeconds + 0.1);
  // The error rate does not touch loading: the video counts as ready and fails only when it is
  // shown.
  ASSERT_TRUE(w.ads.IsRewardedVideoLoaded());
  w.ads.ShowRewardedVideo();
  w.world.Frame();
  ASSERT_EQ(w.events(), std::vector<AdEvent>{AdEvent::Error});
  EXPECT_EQ(w.heard[0].error.code, LocalAdService::kPlaybackFailed);
  EXPECT_FALSE(w.ads.overlay().showing);
  // An advert that breaks off while it plays.
  w.ads.settings.errorRate = 0;
  // Emptied so that the next opening is entry 0 and the break-off is entry 1.
  w.heard.clear();
  w.ShowLoaded();
  EXPECT_TRUE(w.ads.Fail("the network went away"));
  EXPECT_FALSE(w.ads.overlay().showing);
  // Nothing is playing any more, so the second failure is refused and adds no event.
  EXPECT_FALSE(w.ads.Fail("twice"));
  w.world.Frame();
  ASSERT_EQ(w.events(), (std::vector<AdEvent>{AdEvent::Opened, AdEvent::Error}));
  EXPECT_EQ(w.heard[1].error.ToString(), "code: 4, message: the network went away");
}

TEST(LocalAdService, EventsReachTheListenerSetLastWhenTheyAreDelivered) {
  AdWorld w;
  std::vector<AdEvent> second;
  w.ShowLoaded();
  w.world.Advance(w.ads.settings.videoSeconds + 0.1);
  w.ads.Close();
  // Swapped between Close and the frame that delivers its outcome: the waiting events go to the
  // new listener, and the old one keeps only the opening.
  w.ads.SetRewardedVideoListener([&](AdEvent e, const AdError&) { second.push_back(e); });
  w.world.Frame();
  EXPECT_EQ(w.events(), std::vector<AdEvent>{AdEvent::Opened});
  EXPECT_EQ(second, (std::vector<AdEvent>{AdEvent::RewardEarned, AdEvent::Closed}));
}

TEST(LocalAdService, ABannerShowsAtItsAlignmentOnceInitialised) {
  World world;
  world.scene();
  auto& ads = dynamic_cast<LocalAdService&>(world.runtime().ads());
  std::vector<AdEvent> heard;
  ads.SetBannerListener([&](AdEvent e, const AdError&) { heard.push_back(e); });
  ads.ShowBanner(kAdAlignTop + kAdAlignHorizontalCenter);
  world.Frame();
  EXPECT_EQ(heard, std::vector<AdEvent>{AdEvent::Error});
  // A refused banner reports an error and leaves the overlay without an alignment.
  EXPECT_EQ(ads.overlay().bannerAlignment, kAdNoBanner);
  ads.Initialize();
  ads.ShowBanner(kAdAlignTop + kAdAlignHorizontalCenter);
  world.Frame();
  EXPECT_EQ(heard, (std::vector<AdEvent>{AdEvent::Error, AdEvent::Opened}));
  // The literal pins the sum of the two alignment constants, so a change to that sum fails here.
  EXPECT_EQ(ads.overlay().bannerAlignment, 10);
}
