#pragma once
// What the three rewarded-advert buttons share: the privacy flags, the listeners, the advert
// itself and its log lines. Each controller says how its button and its reward answer the
// events of its own video.
#include "platform/ads.h"
#include "platform/audio.h"
#include "platform/ui.h"

class RewardedAdController : public Behaviour {
 public:
  AudioSource* Btn = nullptr;  // plays the refusal
  ClipRef ZapretFX;

  void Start() override;
  // The advertisement button.
  void ShowRewardedAdZeLv();
  void ShowBanner();
  void SetPrivacy(bool gdpr, bool coppa, bool ccpa);
  void InitializeSdk();
  void SetDelegates();

  // The rewarded-video listener: the log lines, then this controller's reaction.
  void RewardVideoDelegate(AdEvent event, const AdError& error);

 protected:
  virtual Button* AdButton() const = 0;
  virtual void Prepare() {}    // first step of the set-up
  virtual void NotCached() {}  // after the refusal, when no video was ready
  virtual void Opened() {}
  virtual void Closed() = 0;
  virtual void RewardEarned() = 0;
  virtual void Failed() = 0;  // after the refusal sound
  void SetButton(bool interactable);
};
