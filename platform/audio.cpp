/*
 * Turns playing into bookkeeping: each sound started adds an entry to the runtime's mixer, which
 * can then be asked what sounded. Whether a source is still playing is worked out from its start
 * time on the game clock.
 */
#include "platform/audio.h"

#include <algorithm>

#include "platform/runtime.h"

ClipRef MakeClip(std::string name, float length) {
  return std::make_shared<const AudioClip>(AudioClip{std::move(name), length});
}

bool AudioMixer::Played(const std::string& clip) const { return CountOf(clip) > 0; }

int AudioMixer::CountOf(const std::string& clip) const {
  return static_cast<int>(std::count_if(played.begin(), played.end(), [&](const PlayedSound& p) { return p.clip == clip; }));
}

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

void AudioSource::Play() {
  if (!clip) return;
  playing_ = true;
  startedAt_ = Time().time;
  Record(clip, false, volume);
}

void AudioSource::PlayOneShot(const ClipRef& oneShot, float volumeScale) {
  if (!oneShot) return;
  // A one-shot leaves the source's own playing state alone, so isPlaying doesn't report it.
  Record(oneShot, true, volume * volumeScale);
}

void AudioSource::Stop() { playing_ = false; }

bool AudioSource::isPlaying() const {
  if (!playing_ || !clip) return false;
  if (loop) return true;
  // The floor avoids dividing by zero or a negative pitch. A 0.5 s clip lasts 0.25 s at pitch 2.
  float p = pitch > 0.01f ? pitch : 0.01f;
  return Time().time - startedAt_ < clip->length / p;
}

void AudioSource::Record(const ClipRef& what, bool oneShot, float vol) {
  runtime().audio.played.push_back({gameObject().Path(), what->name, oneShot, vol, pitch, Time().time});
}
