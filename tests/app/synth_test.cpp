/*
 * Judges synthesized sound by measuring it instead of comparing it with stored samples, so a
 * waveform may be retuned within the limits. A clip name picks a SoundKind, and the 16-bit samples
 * made for it are checked for loudness, length and pitch. Samples are interleaved stereo: size / 2
 * is the number of frames, and that over kSampleRate is the length in seconds.
 */
#include "app/synth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Root mean square over both channels: samples of 1500 and -1500 give 1500. An empty buffer counts
// as silence.
double Loudness(const std::vector<int16_t>& s) {
  double sum = 0;
  for (int16_t v : s) sum += static_cast<double>(v) * v;
  return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
}

// Sign changes per second of the left channel: higher for higher sounds.
double Crossings(const std::vector<int16_t>& s) {
  // Steps of two stay on the left channel, and zero counts as positive. A plain tone changes sign
  // twice a cycle, so 440 Hz gives about 880.
  int n = 0;
  for (size_t i = 2; i < s.size(); i += 2) n += (s[i - 2] < 0) != (s[i] < 0);
  return n / (static_cast<double>(s.size()) / 2 / kSampleRate);
}

TEST(Synth, ClipNamesPickTheirSound) {
  // "weel_click" also contains "click" yet must not become Click, so the wheel's name has to win
  // over the general one.
  struct Case {
    const char* clip;
    SoundKind kind;
  } cases[] = {
      {"click", SoundKind::Click},
      {"BtnEnr", SoundKind::Click},
      {"cash_register", SoundKind::Cash},
      {"Kassa", SoundKind::Cash},
      {"refusal", SoundKind::Refusal},
      {"otkaz", SoundKind::Refusal},
      {"window_open", SoundKind::Window},
      {"weel_click", SoundKind::WheelClick},
      {"weel_win", SoundKind::Prize},
      {"prize", SoundKind::Prize},
      {"task_reward", SoundKind::Prize},
      {"eat_shava", SoundKind::Eating},
      {"pshh", SoundKind::Whoosh},
      {"Goshop", SoundKind::Bell},
      {"music_home", SoundKind::Music},
      {"something_else", SoundKind::Blip},
      {"", SoundKind::Blip},
  };
  for (const Case& c : cases) EXPECT_EQ(KindOfClip(c.clip), c.kind) << c.clip;
}

TEST(Synth, EverySoundIsAudibleAndShort) {
  for (const char* clip :
       {"click", "cash", "refusal", "window", "weel", "prize", "eat", "pshh", "bell", "unknown"}) {
    auto samples = SynthesizeClip(clip);
    EXPECT_GT(Loudness(samples), 1500) << clip;
    EXPECT_LT(samples.size() / 2, static_cast<size_t>(kSampleRate * 1.5)) << clip;
    EXPECT_EQ(samples.size() % 2, 0u);
  }
}

TEST(Synth, LowerPitchSoundsLowerAndLasts) {
  auto normal = SynthesizeClip("refusal", 1), low = SynthesizeClip("refusal", 0.8f);
  // Length goes as 1 / pitch: 1 / 0.8 = 1.25. Crossings should fall to about 0.8 of normal, and
  // the 0.9 below leaves some margin.
  EXPECT_NEAR(static_cast<double>(low.size()) / normal.size(), 1.25, 0.01);
  EXPECT_LT(Crossings(low), Crossings(normal) * 0.9);
}

TEST(Synth, EachMusicTrackLoopsATuneOfItsOwn) {
  auto home = SynthesizeMusic("music_home"), city = SynthesizeMusic("music_city");
  EXPECT_GT(home.size() / 2, static_cast<size_t>(kSampleRate * 5));  // some bars, not a blip
  EXPECT_GT(Loudness(home), 1000);
  EXPECT_NE(home, city);
  // The loop ends where it began: no click at the seam.
  EXPECT_LT(std::abs(home[home.size() - 2] - home[0]), 2500);
  // A music name given to the general function must yield the very same samples, so synthesis has
  // to be repeatable from call to call.
  EXPECT_EQ(SynthesizeClip("music_home"), home);
}
}  // namespace
