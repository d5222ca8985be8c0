/*
 * Checks the shared behaviour of rewarded-advert controllers through a probe that overrides the
 * reactions and writes down their names in order. ProbeWorld sets up one or two probes on a local
 * ad service with a short load time. A tap on a ready video disables the button, and the service's
 * events then arrive as frames run, each giving log lines and a reaction. Tests that need a video
 * must therefore first let the load time pass, and run a frame before reading the outcome.
 */
#include "game/rewards/rewarded_ad.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/world.h"

namespace {
// A controller that only records which of its reactions ran.
class ProbeAd : public RewardedAdController {
 public:
  Button* button = nullptr;
  std::vector<std::string> calls;

 protected:
  // The base class switches whichever button this returns, so the tests can watch that through the
  // probe.
  Button* AdButton() const override { return button; }
  void Prepare() override { calls.push_back("Prepare"); }
  void NotCached() override { calls.push_back("NotCached"); }
  void Opened() override { calls.push_back("Opened"); }
  void Closed() override { calls.push_back("Closed"); }
  void RewardEarned() override { calls.push_back("RewardEarned"); }
  void Failed() override { calls.push_back("Failed"); }
};

struct ProbeWorld {
  World world;
  LocalAdService& ads = dynamic_cast<LocalAdService&>(world.runtime().ads());
  // Add runs during member initialisation and uses world, so world must stay declared above.
  ProbeAd* first = Add("First");
  ProbeAd* second = nullptr;

  // The second probe is added after the first and so registers after it; the load time has to be
  // set before Begin starts things off.
  explicit ProbeWorld(bool two = false) {
    if (two) second = Add("Second");
    ads.settings.loadSeconds = 1;
    world.Begin();
  }
  ProbeAd* Add(const std::string& name) {
    GameObject* obj = world.Create(name);
    auto* probe = obj->AddComponent<ProbeAd>();
    probe->button = obj->AddComponent<Button>();
    // Starts disabled, so an enabled button proves that the set-up ran.
    probe->button->interactable = false;
    probe->Btn = obj->AddComponent<AudioSource>();
    probe->ZapretFX = MakeClip("ZapretFX");
    return probe;
  }
  bool Logged(const std::string& line) {
    const auto& lines = world.runtime().log.Lines();
    // Matches a whole entry, including the line break inside it, so the wording has to agree to
    // the letter.
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  int Refusals() { return world.runtime().audio.CountOf("ZapretFX"); }
};
}  // namespace

TEST(RewardedAdController, SetUpEnablesTheButtonPassesThePrivacyFlagsAndInitialisesOnce) {
  ProbeWorld w(true);
  EXPECT_TRUE(w.first->button->interactable);
  EXPECT_EQ(w.first->calls, std::vector<std::string>{"Prepare"});
  EXPECT_TRUE(w.ads.privacy().gdprConsent);
  EXPECT_FALSE(w.ads.privacy().coppa);
  EXPECT_FALSE(w.ads.privacy().ccpa);
  EXPECT_TRUE(w.ads.configuration().adaptiveBanner);
  EXPECT_TRUE(w.ads.initialized());
  w.world.Frame();
  const auto& lines = w.world.runtime().log.Lines();
  // Two controllers set themselves up here, yet the service is initialised once, so the line must
  // appear once.
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       "[Zelvo] InitializeDelegate, success:True, error: \ncode: 0, message: "),
            1);
}

TEST(RewardedAdController, TapWithNoVideoReadyRefusesAndKeepsTheButtonUsable) {
  ProbeWorld w;
  w.first->ShowRewardedAdZeLv();  // the first video is still loading
  EXPECT_TRUE(w.Logged("[Zelvo] Reward video ad has not been cached."));
  EXPECT_EQ(w.Refusals(), 1);
  EXPECT_TRUE(w.first->button->interactable);
  EXPECT_FALSE(w.ads.overlay().showing);
  EXPECT_EQ(w.first->calls.back(), "NotCached");
}

TEST(RewardedAdController, TapWithAVideoReadyShowsItWithTheButtonDisabled) {
  ProbeWorld w;
  w.world.Advance(1.1);
  w.first->ShowRewardedAdZeLv();
  // Checked before a frame runs: the tap itself disables the button, not the Opened event that
  // follows.
  EXPECT_FALSE(w.first->button->interactable);
  EXPECT_TRUE(w.ads.overlay().showing);
  w.world.Frame();
  EXPECT_TRUE(w.Logged("[Zelvo] RewardVideoDelegate:AdOpened\ncode: 0, message: "));
  EXPECT_TRUE(w.Logged("[Zelvo] Reward video ad has shown successful."));
  EXPECT_EQ(w.first->calls.back(), "Opened");
  EXPECT_EQ(w.Refusals(), 0);
}

TEST(RewardedAdController, EachEventWritesItsLinesThenItsReaction) {
  struct Case {
    AdEvent event;
    AdError error;
    const char* first;
    const char* second;  // null: the event has no line of its own
    const char* reaction;
    int refusals;
  };
  // A known event writes a general line with its name and then a line of its own. The unknown 3000
  // is written as a number, gets no second line and calls no reaction. Of these rows, the error
  // alone plays the refusal sound.
  const Case cases[] = {
      {AdEvent::Opened,
       {},
       "[Zelvo] RewardVideoDelegate:AdOpened\ncode: 0, message: ",
       "[Zelvo] Reward video ad has shown successful.",
       "Opened",
       0},
      {AdEvent::Closed,
       {},
       "[Zelvo] RewardVideoDelegate:AdClosed\ncode: 0, message: ",
       "[Zelvo] Reward video ad has been closed.",
       "Closed",
       0},
      {AdEvent::RewardEarned,
       {},
       "[Zelvo] RewardVideoDelegate:AdReward\ncode: 0, message: ",
       "[Zelvo] Reward video ad reward, give rewards to the player.",
       "RewardEarned",
       0},
      {AdEvent::Error,
       {4, "broke off"},
       "[Zelvo] RewardVideoDelegate:AdError\ncode: 4, message: broke off",
       "[Zelvo] Reward video ad error, code: 4, message: broke off",
       "Failed",
       1},
      {static_cast<AdEvent>(3000),
       {},
       "[Zelvo] RewardVideoDelegate:3000\ncode: 0, message: ",
       nullptr,
       nullptr,
       0},
  };
  for (const Case& c : cases) {
    ProbeWorld w;
    // Set-up has already logged, so the log is emptied to make entry 0 the event's first line.
    w.world.runtime().log.Clear();
    w.first->RewardVideoDelegate(c.event, c.error);
    const auto& lines = w.world.runtime().log.Lines();
    ASSERT_GE(lines.size(), 1u);
    EXPECT_EQ(lines[0], c.first);
    if (c.second) {
      ASSERT_EQ(lines.size(), 2u) << c.first;
      EXPECT_EQ(lines[1], c.second);
    } else {
      EXPECT_EQ(lines.size(), 1u) << c.first;
    }
    // The probe's record is not emptied with the log, so it still begins with the Prepare from
    // set-up.
    std::vector<std::string> calls{"Prepare"};
    if (c.reaction) calls.push_back(c.reaction);
    EXPECT_EQ(w.first->calls, calls) << c.first;
    EXPECT_EQ(w.Refusals(), c.refusals) << c.first;
    EXPECT_TRUE(w.first->button->interactable) << c.first;  // the probe leaves its button alone
  }
}

TEST(RewardedAdController, TheControllerTappedLastHearsItsVideo) {
  ProbeWorld w(true);  // the second registered its listeners last
  w.world.Advance(1.1);
  w.first->ShowRewardedAdZeLv();
  w.world.Advance(w.ads.settings.videoSeconds + 0.1);
  ASSERT_TRUE(w.ads.Close());
  w.world.Frame();
  // The reward comes before the close, and nothing reaches the second probe although it registered
  // later: the tap decides who listens.
  EXPECT_EQ(w.first->calls, (std::vector<std::string>{"Prepare", "Opened", "RewardEarned", "Closed"}));
  EXPECT_EQ(w.second->calls, std::vector<std::string>{"Prepare"});
  // Now the second one's turn.
  w.world.Advance(w.ads.settings.loadSeconds + 0.1);
  // The first video has been watched, so a new one had to load before this tap could show
  // anything.
  w.second->ShowRewardedAdZeLv();
  w.world.Frame();
  EXPECT_EQ(w.second->calls.back(), "Opened");
  EXPECT_EQ(w.first->calls.back(), "Closed");
}

TEST(RewardedAdController, BannerAtTheTopCentreReportsToTheLog) {
  ProbeWorld w;
  w.first->ShowBanner();
  w.world.Frame();
  EXPECT_EQ(w.ads.overlay().bannerAlignment, 10);
  EXPECT_TRUE(w.Logged("[Zelvo] BannerdDelegate:AdOpened\ncode: 0, message: "));
  EXPECT_TRUE(w.Logged("[Zelvo] Banner ad has been shown."));
}

TEST(RewardedAdController, AnEventAfterItsSceneIsGoneIsDropped) {
  ProbeWorld w;
  w.world.Advance(1.1);
  w.first->ShowRewardedAdZeLv();
  w.world.Frame();
  w.world.runtime().RegisterScene(7, "Elsewhere", [](Scene&) {});
  w.world.runtime().LoadScene(7);
  // The video plays on without its scene, as the ad service belongs to the runtime. The probe went
  // with its scene, so first must not be used from here on.
  w.world.Advance(w.ads.settings.videoSeconds + 0.1);
  ASSERT_TRUE(w.ads.Close());
  // Emptied after Close and before the frame that delivers its events, so the earlier Opened lines
  // cannot be mistaken for late ones.
  w.world.runtime().log.Clear();
  w.world.Frame();
  EXPECT_FALSE(w.world.runtime().log.Contains("RewardVideoDelegate"));
}
