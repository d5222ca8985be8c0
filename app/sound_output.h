#pragma once
// Plays the game's sounds on SDL's own audio device, mixing them itself: every play the scene recorded
// since the last update (one shots and plain plays), the looping sources (music) for as long as they play,
// at their volume and pitch under the master volume. With no audio device the game stays silent and says
// so once.
#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/synth.h"
#include "platform/runtime.h"

class SoundOutput {
 public:
  SoundOutput();
  ~SoundOutput();
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  bool open() const { return device_ != 0; }
  void Update(Runtime& runtime);
  // Sounds playing now (for tests and the log).
  int Playing() const;
  // The master volume in force, 0 to 1.
  float masterVolume() const;

  static constexpr int kMaxVoices = 32;

 private:
  using Samples = std::shared_ptr<const std::vector<int16_t>>;  // stereo, at kSampleRate
  // A sound being played; touched by the audio thread, under the device's lock.
  struct Voice {
    int id;
    Samples samples;
    std::unique_ptr<MusicStream> music;  // instead of samples: music made as it plays, round and round
    size_t at = 0;                       // the next sample
    float volume = 1;
    bool loop = false;
    bool done() const { return !music && !loop && at >= samples->size(); }
  };
  struct Loop {
    Ref<AudioSource> source;
    std::string clip;
    float pitch;
    int voice;
  };
  Samples Get(const std::string& clip, float pitch);
  // The new voice's id, or 0 when every voice is busy.
  int Start(Voice voice);
  void KeepLoops(Scene* scene);
  static void Mix(void* self, Uint8* stream, int bytes);

  SDL_AudioDeviceID device_ = 0;
  bool audioInit_ = false;
  size_t cursor_ = 0;
  std::map<std::pair<std::string, int>, Samples> sounds_;
  std::vector<Loop> loops_;
  // Shared with the audio thread.
  std::vector<Voice> voices_;
  std::vector<float> mix_;
  std::vector<int16_t> made_;
  float master_ = 1;
  int nextId_ = 1;
};
