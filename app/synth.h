#pragma once
// The game's sounds, made in code from the clip's name: clicks, the cash register, the refusal, the
// window, the wheel's click, the prize, eating, and a soft blip for anything else; and a music loop
// of its own for each music track ("music_*"). Stereo 16-bit samples at kSampleRate.
#include <cstdint>
#include <string>
#include <vector>

constexpr int kSampleRate = 44100;

enum class SoundKind { Click, Cash, Refusal, Window, WheelClick, Prize, Eating, Whoosh, Bell, Blip, Music };

// What a clip name sounds like (matched on words in its name, any case).
SoundKind KindOfClip(const std::string& name);
// The clip's sound at a pitch (0.8 is lower and longer, 1.2 higher and shorter).
std::vector<int16_t> SynthesizeClip(const std::string& name, float pitch = 1);
// A seamless loop of a few bars for a music track: its key, tempo and tune follow from its name.
std::vector<int16_t> SynthesizeMusic(const std::string& name, float pitch = 1);

// The same loop made as it plays, a block at a time, round and round: no buffer of the whole loop is kept.
class MusicStream {
 public:
  MusicStream(const std::string& name, float pitch = 1);
  ~MusicStream();
  MusicStream(const MusicStream&) = delete;
  MusicStream& operator=(const MusicStream&) = delete;
  // Writes the next `frames` stereo frames (2 · frames samples).
  void Fill(int16_t* out, size_t frames);
  size_t loopFrames() const { return frames_; }

 private:
  struct ScoreNote;
  void Restart();
  float Make();  // the next sample of the loop at its own pitch; silence past its end

  float pitch_;
  size_t size_ = 0;    // samples of the loop at its own pitch
  size_t frames_ = 0;  // frames of the loop as played
  std::vector<ScoreNote> score_;
  std::vector<ScoreNote> playing_;
  size_t next_ = 0;  // the first note of the score not yet begun
  size_t made_ = 0;  // samples made so far
  size_t frame_ = 0;
  float window_[2] = {0, 0};  // the last two samples made
};
