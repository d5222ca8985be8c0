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
