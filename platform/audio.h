#pragma once
// Sound: clips by name, sources that play them, the master volume and a record of what sounded.
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"

struct AudioClip {
  std::string name;
  float length = 0.5f;  // seconds
};
using ClipRef = std::shared_ptr<const AudioClip>;
ClipRef MakeClip(std::string name, float length = 0.5f);

struct PlayedSound {
  std::string source;  // path of the source's object
  std::string clip;
  bool oneShot = false;
  float volume = 1;
  float pitch = 1;
  double time = 0;
};

struct AudioMixer {
  float masterVolume = 1;
  std::vector<PlayedSound> played;
  bool Played(const std::string& clip) const;
  int CountOf(const std::string& clip) const;
};

class AudioSource : public Behaviour {
 public:
  ClipRef clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnAwake = false;

  void Awake() override;
  void Play();
  void PlayOneShot(const ClipRef& oneShot, float volumeScale = 1);
  void Stop();
  bool isPlaying() const;

 private:
  void Record(const ClipRef& what, bool oneShot, float vol);
  double startedAt_ = -1;
  bool playing_ = false;
};

// Plays a clip once on a source a component may not have been given; nothing happens for null.
inline void PlayOnce(AudioSource* source, const ClipRef& clip) {
  if (source) source->PlayOneShot(clip);
}

// A video screen (the television): which clip shows and whether it plays.
class VideoPlayer : public Behaviour {
 public:
  std::string clip;  // name of the video clip
  bool isPlaying = false;
  void Play() { isPlaying = true; }
  void Stop() { isPlaying = false; }
};
