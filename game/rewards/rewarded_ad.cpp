/*
 * Runs the rewarded video for the controllers derived from it, which supply the button and react
 * through hooks. Start prepares the subclass, sets privacy, registers the listeners and
 * initializes the ad service. ShowRewardedAdZeLv disables the button and starts a loaded video,
 * whose events come back through RewardVideoDelegate to Opened, Closed, RewardEarned or Failed.
 * Banner and interstitial events are only logged.
 */
#include "game/rewards/rewarded_ad.h"

#include <string>

#include "platform/runtime.h"

namespace {
void InitializeDelegate(bool success, const AdError& error) {
  LogInfo(std::string("[Zelvo] InitializeDelegate, success:") + (success ? "True" : "False") + ", error: \n" +
          error.ToString());
}

// Banners and interstitials only report to the log, in one shape.
void LogOtherAd(const std::string& delegate, const std::string& kind, AdEvent event, const AdError& error) {
  LogInfo(delegate + AdEventName(event) + "\n" + error.ToString());
  switch (event) {
    case AdEvent::Error:
      LogWarning(kind + " ad error, " + error.ToString());
      break;
    case AdEvent::Opened:
      LogInfo(kind + " ad has been shown.");
      break;
    case AdEvent::Closed:
      LogInfo(kind + " ad has been closed.");
      break;
    default:
      break;
  }
}

void BannerdDelegate(AdEvent event, const AdError& error) {
  LogOtherAd("[Zelvo] BannerdDelegate:", "[Zelvo] Banner", event, error);
}

void InterstitialAdDelegate(AdEvent event, const AdError& error) {
  LogOtherAd("[Zelvo] InterstitialAdDelegate:", "[Zelvo] Interstital", event, error);
}
}  // namespace

void RewardedAdController::Start() {
  SetButton(true);
  // Prepare runs before the listeners are registered, so a subclass has looked up its objects
  // before an event can reach its hooks.
  Prepare();
  SetPrivacy(true, false, false);
  // The listeners go in before InitializeSdk, so the result of the initialization has somewhere to
  // be reported.
  SetDelegates();
  InitializeSdk();
}

void RewardedAdController::SetPrivacy(bool gdpr, bool coppa, bool ccpa) {
  AdService& ads = runtime().ads();
  ads.SetGDPR(gdpr);
  ads.SetCOPPA(coppa);
  ads.SetCCPA(ccpa);
}

void RewardedAdController::InitializeSdk() {
  AdConfiguration configuration;
  configuration.adaptiveBanner = true;
  AdService& ads = runtime().ads();
  ads.SetConfiguration(configuration);
  ads.Initialize();
}

void RewardedAdController::SetDelegates() {
  AdService& ads = runtime().ads();
  ads.SetInitializeListener(InitializeDelegate);
  ads.SetBannerListener(BannerdDelegate);
  ads.SetInterstitialListener(InterstitialAdDelegate);
  // The service outlives the scene: an event that comes after this controller is gone is dropped.
  Ref<RewardedAdController> self(this);
  // The lambda holds a Ref and tests it on each call, because a plain this could point to a
  // destroyed controller.
  ads.SetRewardedVideoListener([self](AdEvent event, const AdError& error) {
    if (self) self->RewardVideoDelegate(event, error);
  });
}

void RewardedAdController::ShowBanner() {
  runtime().ads().ShowBanner(kAdAlignTop + kAdAlignHorizontalCenter);
}

void RewardedAdController::ShowRewardedAdZeLv() {
  AdService& ads = runtime().ads();
  if (ads.IsRewardedVideoLoaded()) {
    // Registered again so this video's events reach this controller, whoever registered last.
    SetDelegates();
    // Disabled before the video starts, so a second press cannot ask for another one. From here on
    // the subclass hooks decide whether the button comes back.
    SetButton(false);
    ads.ShowRewardedVideo();
    return;
  }
  LogInfo("[Zelvo] Reward video ad has not been cached.");
  PlayOnce(Btn, ZapretFX);
  // No video was started, so no event will follow to enable the button; it stays usable for
  // another try.
  SetButton(true);
  NotCached();
}

void RewardedAdController::RewardVideoDelegate(AdEvent event, const AdError& error) {
  LogInfo("[Zelvo] RewardVideoDelegate:" + AdEventName(event) + "\n" + error.ToString());
  switch (event) {
    case AdEvent::Opened:
      LogInfo("[Zelvo] Reward video ad has shown successful.");
      Opened();
      break;
    case AdEvent::Closed:
      LogInfo("[Zelvo] Reward video ad has been closed.");
      Closed();
      break;
    // The reward hangs on this event alone: a video that is closed without it runs Closed and pays
    // nothing here.
    case AdEvent::RewardEarned:
      LogInfo("[Zelvo] Reward video ad reward, give rewards to the player.");
      RewardEarned();
      break;
    case AdEvent::Error:
      LogWarning("[Zelvo] Reward video ad error, " + error.ToString());
      PlayOnce(Btn, ZapretFX);
      Failed();
      break;
    default:
      break;
  }
}

void RewardedAdController::SetButton(bool interactable) {
  // A subclass may have no button assigned, and the call then does nothing.
  if (Button* button = AdButton()) button->interactable = interactable;
}
