#pragma once
// The advertising service: privacy flags, one listener of each kind, initialisation, rewarded
// videos and banners. Outcomes arrive later as events, on the main thread between frames.
//
// LocalAdService is the service the game ships with. It needs no network and collects and sends
// nothing: a rewarded video "loads" after a short delay, then shows as a full-screen advert that
// the front end draws from overlay() (reach it as dynamic_cast<LocalAdService*>(&runtime.ads())):
//   - while `showing`, draw a screen-filling panel above every canvas (caption "Реклама") with
//     the countdown `secondsLeft` ("Награда через 12 с", rounded up; "Награда получена" at 0);
//   - while `closeAvailable`, draw a close button on it ("Закрыть") whose tap calls Close();
//   - while `showing`, taps reach only the advert, never the scene beneath;
//   - while `bannerAlignment` is not kAdNoBanner, draw a thin strip "Реклама" at that edge.
// Closing after the countdown ran out earns the reward; closing earlier earns nothing.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/random.h"

class Runtime;

// Event codes of the service, as the listeners receive them; other codes may arrive and mean nothing.
enum class AdEvent : int { Error = -1, Opened = 1001, Closed = 1002, RewardEarned = 2001 };
// The event's name as the service spells it in its reports ("AdOpened"; the code for others).
std::string AdEventName(AdEvent event);

// What went wrong with an event (code 0 and no message when nothing did).
struct AdError {
  int code = 0;
  std::string message;
  std::string ToString() const;  // "code: 2, message: the advert broke off"
};

// Banner alignment: one horizontal and one vertical value added together.
constexpr int kAdAlignLeft = 1;
constexpr int kAdAlignHorizontalCenter = 2;
constexpr int kAdAlignRight = 4;
constexpr int kAdAlignTop = 8;
constexpr int kAdAlignVerticalCenter = 16;
constexpr int kAdAlignBottom = 32;
constexpr int kAdNoBanner = 0;

struct AdConfiguration {
  bool adaptiveBanner = false;  // banners take the screen's width
};

using AdInitializeListener = std::function<void(bool success, const AdError& error)>;
using AdListener = std::function<void(AdEvent event, const AdError& error)>;

class AdService {
 public:
  virtual ~AdService() = default;

  virtual void SetGDPR(bool consent) = 0;
  virtual void SetCOPPA(bool underAgeOfConsent) = 0;
  virtual void SetCCPA(bool doNotSell) = 0;

  // One listener of each kind; setting one replaces the one before, and events reach the one
  // set last by the time they are delivered.
  virtual void SetInitializeListener(AdInitializeListener listener) = 0;
  virtual void SetBannerListener(AdListener listener) = 0;
  virtual void SetInterstitialListener(AdListener listener) = 0;
  virtual void SetRewardedVideoListener(AdListener listener) = 0;

  virtual void SetConfiguration(const AdConfiguration& configuration) = 0;
  // Initialises on the first request; later requests change nothing.
  virtual void Initialize() = 0;
  virtual bool IsRewardedVideoLoaded() = 0;
  // The outcome comes to the rewarded-video listener as events.
  virtual void ShowRewardedVideo() = 0;
  virtual void ShowBanner(int alignment) = 0;
};

// How the local service answers; change them at any time (tests script every outcome with them).
struct LocalAdSettings {
  double loadSeconds = 3;        // from initialisation, or the end of an advert, until a video is ready
  float fillRate = 1;            // chance that a load finds a video; a miss tries again loadSeconds later
  double videoSeconds = 15;      // countdown of a rewarded video
  double closeAfterSeconds = 5;  // the close button appears this long after the start
  float errorRate = 0;           // chance that showing a loaded video fails with an error event
};

// What the front end draws (see the top of this file).
struct AdOverlay {
  bool showing = false;
  float secondsLeft = 0;
  bool closeAvailable = false;
  int bannerAlignment = kAdNoBanner;
};

struct AdPrivacy {
  bool gdprConsent = false;
  bool coppa = false;
  bool ccpa = false;
};

class LocalAdService : public AdService {
 public:
  // Error codes of its events.
  static constexpr int kNotInitialized = 1;
  static constexpr int kNotLoaded = 2;
  static constexpr int kAlreadyShowing = 3;
  static constexpr int kPlaybackFailed = 4;

  explicit LocalAdService(Runtime& runtime, uint32_t seed = 1);

  void SetGDPR(bool consent) override { privacy_.gdprConsent = consent; }
  void SetCOPPA(bool underAgeOfConsent) override { privacy_.coppa = underAgeOfConsent; }
  void SetCCPA(bool doNotSell) override { privacy_.ccpa = doNotSell; }
  void SetInitializeListener(AdInitializeListener listener) override {
    initializeListener_ = std::move(listener);
  }
  void SetBannerListener(AdListener listener) override { bannerListener_ = std::move(listener); }
  void SetInterstitialListener(AdListener listener) override { interstitialListener_ = std::move(listener); }
  void SetRewardedVideoListener(AdListener listener) override { rewardedListener_ = std::move(listener); }
  void SetConfiguration(const AdConfiguration& configuration) override { configuration_ = configuration; }
  void Initialize() override;
  bool IsRewardedVideoLoaded() override;
  void ShowRewardedVideo() override;
  void ShowBanner(int alignment) override;

  LocalAdSettings settings;

  AdOverlay overlay() const;
  // The player's tap on the close button; false when there is none to tap.
  bool Close();
  // The advert on screen breaks off with an error event; false when none is showing.
  bool Fail(const std::string& message);
  // A video is ready at once, whatever the fill rate.
  void LoadNow();
  // The ready video is gone; the next load follows the settings.
  void DropLoaded();

  bool initialized() const { return initialized_; }
  const AdPrivacy& privacy() const { return privacy_; }
  const AdConfiguration& configuration() const { return configuration_; }

 private:
  double Now() const;
  void StartLoading();
  void EndShowing();
  // Delivers the event to the rewarded-video listener set last, between frames.
  void PostRewarded(AdEvent event, AdError error = {});
  void PostBanner(AdEvent event, AdError error = {});

  Runtime& runtime_;
  Random random_;
  AdPrivacy privacy_;
  AdConfiguration configuration_;
  AdInitializeListener initializeListener_;
  AdListener bannerListener_;
  AdListener interstitialListener_;
  AdListener rewardedListener_;
  bool initialized_ = false;
  bool loaded_ = false;
  double nextLoadAt_ = 0;  // game time of the next load attempt
  bool showing_ = false;
  double shownAt_ = 0;
  int bannerAlignment_ = kAdNoBanner;
};
