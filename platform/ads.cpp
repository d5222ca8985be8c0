/*
 * Simulates an advertising service on the game clock: loading and showing a video are flags and
 * timestamps compared with the current time, with no timer running. A load attempt is made only
 * when readiness is asked for, either directly or by a request to show. Outcomes are posted to the
 * runtime, so listeners run later, not inside the call that caused them. Initialize has to come
 * before a video or banner can show.
 */
#include "platform/ads.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/runtime.h"

std::string AdEventName(AdEvent event) {
  switch (event) {
    case AdEvent::Error:
      return "AdError";
    case AdEvent::Opened:
      return "AdOpened";
    case AdEvent::Closed:
      return "AdClosed";
    case AdEvent::RewardEarned:
      return "AdReward";
  }
  return std::to_string(static_cast<int>(event));
}

std::string AdError::ToString() const {
  return "code: " + std::to_string(code) + ", message: " + message;
}

LocalAdService::LocalAdService(Runtime& runtime, uint32_t seed) : runtime_(runtime), random_(seed) {}

double LocalAdService::Now() const {
  return runtime_.time.time;
}

void LocalAdService::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  nextLoadAt_ = Now() + settings.loadSeconds;  // a video made ready beforehand stays ready
  // The listener is looked up when the task runs, so one set right after this call still hears the
  // result.
  runtime_.Post([this] {
    if (initializeListener_) initializeListener_(true, {});
  });
}

void LocalAdService::StartLoading() {
  loaded_ = false;
  nextLoadAt_ = Now() + settings.loadSeconds;
}

// Asking can change the state: a due attempt is made here. After a miss the next one waits a full
// loadSeconds from the moment of asking, not from when the attempt fell due.
bool LocalAdService::IsRewardedVideoLoaded() {
  if (!initialized_ || showing_) return false;
  // A load attempt is due: it finds a video by the fill rate, or tries again later.
  if (!loaded_ && Now() >= nextLoadAt_) {
    // At a fill rate of 1 or more no random number is drawn.
    loaded_ = settings.fillRate >= 1 || random_.Value() < settings.fillRate;
    if (!loaded_) nextLoadAt_ = Now() + settings.loadSeconds;
  }
  return loaded_;
}

void LocalAdService::ShowRewardedVideo() {
  if (showing_) return PostRewarded(AdEvent::Error, {kAlreadyShowing, "an advert is already showing"});
  if (!initialized_) return PostRewarded(AdEvent::Error, {kNotInitialized, "the service is not initialised"});
  if (!IsRewardedVideoLoaded())
    return PostRewarded(AdEvent::Error, {kNotLoaded, "no rewarded video is loaded"});
  // A playback failure uses the video up, so another load must succeed before the next try.
  if (settings.errorRate > 0 && random_.Value() < settings.errorRate) {
    StartLoading();
    return PostRewarded(AdEvent::Error, {kPlaybackFailed, "the video could not be played"});
  }
  showing_ = true;
  shownAt_ = Now();
  PostRewarded(AdEvent::Opened);
}

AdOverlay LocalAdService::overlay() const {
  AdOverlay o;
  o.bannerAlignment = bannerAlignment_;
  if (!showing_) return o;
  double played = Now() - shownAt_;
  o.showing = true;
  o.secondsLeft = static_cast<float>(std::max(0.0, settings.videoSeconds - played));
  // The smaller limit keeps a short video closable: with videoSeconds 3 and closeAfterSeconds 5,
  // the button appears at 3 s.
  o.closeAvailable = played >= std::min(settings.closeAfterSeconds, settings.videoSeconds);
  return o;
}

bool LocalAdService::Close() {
  // Taken before EndShowing, because overlay() reports 0 seconds left once nothing is showing, and
  // then an early close would earn the reward.
  AdOverlay o = overlay();
  if (!o.closeAvailable) return false;
  EndShowing();
  if (o.secondsLeft <= 0) PostRewarded(AdEvent::RewardEarned);
  PostRewarded(AdEvent::Closed);
  return true;
}

bool LocalAdService::Fail(const std::string& message) {
  if (!showing_) return false;
  EndShowing();
  PostRewarded(AdEvent::Error, {kPlaybackFailed, message});
  return true;
}

void LocalAdService::EndShowing() {
  showing_ = false;
  StartLoading();
}

void LocalAdService::LoadNow() {
  // Before Initialize the flag is only stored; the readiness check still answers false until then.
  loaded_ = true;
}

void LocalAdService::DropLoaded() {
  StartLoading();
}

void LocalAdService::ShowBanner(int alignment) {
  if (!initialized_) return PostBanner(AdEvent::Error, {kNotInitialized, "the service is not initialised"});
  bannerAlignment_ = alignment;
  PostBanner(AdEvent::Opened);
}

void LocalAdService::PostRewarded(AdEvent event, AdError error) {
  runtime_.Post([this, event, error = std::move(error)] {
    if (rewardedListener_)
      rewardedListener_(event, error);
    else
      LogWarning("ads: a rewarded-video event with no listener: " + AdEventName(event));
  });
}

void LocalAdService::PostBanner(AdEvent event, AdError error) {
  runtime_.Post([this, event, error = std::move(error)] {
    if (bannerListener_) bannerListener_(event, error);
  });
}
