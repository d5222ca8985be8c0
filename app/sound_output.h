#pragma once
// Plays the game's sounds on SDL2_mixer: every play the scene recorded since the last update (one
// shots and plain plays), the looping sources (music) for as long as they play, at their volume and
// pitch under the master volume. With no audio device the game stays silent and says so once.
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime.h"

class SoundOutput {
 public:
  SoundOutput();
  ~SoundOutput();
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  bool open() const { return open_; }
  void Update(Runtime& runtime);
  // Channels sounding now (for tests and the log).
  int Playing() const;

 private:
  struct Sound {
    std::vector<int16_t> samples;  // the chunk plays straight from these, so they live as long as it
    Mix_Chunk* chunk = nullptr;
  };
  struct Loop {
    Ref<AudioSource> source;
    std::string clip;
    float pitch;
    int channel;
  };
  Mix_Chunk* Get(const std::string& clip, float pitch);
  int Start(Mix_Chunk* chunk, float volume, bool loop);
  void KeepLoops(Scene* scene);

  bool open_ = false;
  bool audioInit_ = false;
  size_t cursor_ = 0;
  std::map<std::pair<std::string, int>, std::unique_ptr<Sound>> sounds_;
  std::vector<Loop> loops_;
};
