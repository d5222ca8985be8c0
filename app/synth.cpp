/*
 * Makes the game's sounds from nothing but a clip's name and a pitch. KindOfClip picks a kind from
 * words in the name; SynthesizeClip then builds an effect in a mono Wave, resamples it to the
 * pitch, limits it and doubles it to stereo. Music goes through MusicStream instead, whose
 * constructor writes a four-bar score from the name's hash and whose Fill plays it sample by
 * sample, starting over at the end of the loop. Both share ToneVoice for their notes and Sample
 * for the final limiting.
 */
#include "app/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

#include "app/ascii_case.h"

namespace {
constexpr float kTau = 2 * std::numbers::pi_v<float>;

// Mono work buffer in -1..1.
struct Wave {
  std::vector<float> s;
  // Starts silent because tones and noise are added on top of each other. Their sum may leave
  // -1..1; Sample bends it back at the end.
  explicit Wave(float seconds) : s(static_cast<size_t>(seconds * kSampleRate), 0.0f) {}
  float seconds() const { return static_cast<float>(s.size()) / kSampleRate; }
};

// Deterministic noise, so a clip sounds the same every time.
struct Noise {
  uint32_t state;
  // The multiplier sets neighbouring seeds far apart, which matters where a sound uses seed and
  // seed + 1 for separate bursts. Unsigned overflow simply wraps.
  explicit Noise(uint32_t seed) : state(seed * 2654435761u + 1) {}
  float Next() {
    state = state * 1664525u + 1013904223u;
    // The top 24 bits give 0 to 16777215, which a float holds exactly; dividing by 8388608 and
    // taking 1 off yields -1 up to just under 1.
    return static_cast<float>(state >> 8) / 8388608.0f - 1;
  }
};

// Rises in a straight line to 1 over the attack, then falls to about 0.37 of its level with each
// decay time. With attack 0.002 and decay 0.03, t = 0.001 gives 0.5 and t = 0.032 gives 0.37.
float Envelope(float t, float attack, float decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

// A tone with a falling amplitude, optionally sliding in pitch, a sample at a time. Its phase turns by a
// step that slides evenly from `freq` to `endFreq`, kept as unit complex numbers, and its decay is a factor
// a sample: a multiply or two a sample instead of a sine and an exponential, cheap enough to make the
// music as it plays.
class ToneVoice {
 public:
  ToneVoice(float length, float freq, float endFreq, float volume, float attack, float decay,
            float brightness)
      : length_(length), volume_(volume), attack_(attack), decay_(decay) {
    const double rate = kSampleRate;
    const double firstStep = kTau * freq / rate;
    // The change of step per sample, spread over the whole length: a slide from 1800 to 1200
    // passes 1500 halfway. Length and decay must both be above zero, as they are divided by.
    slide_ = kTau * (endFreq - freq) / rate / (static_cast<double>(length) * rate);
    turnRe_ = std::cos(firstStep), turnIm_ = std::sin(firstStep);
    changeRe_ = std::cos(slide_), changeIm_ = std::sin(slide_);
    fall_ = std::exp(-1 / (rate * decay));
    bright2_ = brightness * 0.5, bright3_ = brightness * 0.25;
  }

  float Next() {
    float t = static_cast<float>(i_++) / kSampleRate;
    // Turns the phase by one complex multiplication. The new real part waits in a temporary
    // because the imaginary part still needs the old one.
    double re = atRe_ * turnRe_ - atIm_ * turnIm_;
    atIm_ = atRe_ * turnIm_ + atIm_ * turnRe_;
    atRe_ = re;
    // A steady tone, such as every note of the music, skips turning the step.
    if (slide_ != 0) {
      double tr = turnRe_ * changeRe_ - turnIm_ * changeIm_;
      turnIm_ = turnRe_ * changeIm_ + turnIm_ * changeRe_;
      turnRe_ = tr;
    }
    // sin 2p and sin 3p from sin p and cos p.
    double sn = atIm_, cs = atRe_;
    double v = sn + bright2_ * (2 * sn * cs) + bright3_ * (sn * (3 - 4 * sn * sn));
    double envelope;
    if (t < attack_) {
      envelope = t / attack_;
    } else {
      // A negative level_ means the decay has not begun. The attack seldom ends exactly on a
      // sample, so the first value is computed in full and later ones only multiply by fall_.
      level_ = level_ < 0 ? std::exp(-(t - attack_) / decay_) : level_ * fall_;
      envelope = level_;
    }
    // A short release at the end keeps it free of clicks.
    float tail = std::min(1.0f, (length_ - t) / 0.01f);
    // Past length_ the tail would turn negative and grow, so callers must take no more samples
    // than Span allows.
    return static_cast<float>(v * volume_ * envelope * tail);
  }

 private:
  float length_, volume_, attack_, decay_;
  double slide_, turnRe_, turnIm_, changeRe_, changeIm_, fall_, bright2_, bright3_;
  double atRe_ = 1, atIm_ = 0;  // where the phase is
  double level_ = -1;           // the decay, once the attack is over
  size_t i_ = 0;
};

// The samples a tone starting at `start` covers in a buffer of `size`.
std::pair<size_t, size_t> Span(float start, float length, size_t size) {
  // A tone that begins beyond the buffer gives from >= to, which callers must treat as nothing to
  // play; one that runs over the end is cut there.
  size_t from = static_cast<size_t>(std::max(0.0f, start) * kSampleRate);
  size_t to = std::min(size, static_cast<size_t>((start + length) * kSampleRate));
  return {from, to};
}

// Adds a tone at `start`.
void Tone(Wave& w, float start, float length, float freq, float endFreq, float volume, float attack,
          float decay, float brightness = 0) {
  auto [from, to] = Span(start, length, w.s.size());
  ToneVoice voice(length, freq, endFreq, volume, attack, decay, brightness);
  for (size_t i = from; i < to; ++i) w.s[i] += voice.Next();
}

// Adds filtered noise with a fast attack and a release like a tone's. The start must not be
// negative, since it is converted to an unsigned index without a clamp.
void NoiseBurst(Wave& w, float start, float length, float volume, float decay, float smooth, uint32_t seed) {
  Noise noise(seed);
  float low = 0;
  size_t from = static_cast<size_t>(start * kSampleRate);
  size_t to = std::min(w.s.size(), static_cast<size_t>((start + length) * kSampleRate));
  for (size_t i = from; i < to; ++i) {
    float t = static_cast<float>(i - from) / kSampleRate;
    low += (noise.Next() - low) * smooth;  // a one-pole filter: smaller is duller
    float tail = std::min(1.0f, (length - t) / 0.01f);
    w.s[i] += low * volume * Envelope(t, 0.002f, decay) * tail;
  }
}

// Twelve semitones double the frequency: Note(12) is 880 and Note(-9) is about 261.6, which is C4.
float Note(int semitonesFromA4) {
  return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}

// Each case must size its Wave to cover its last part, because whatever runs over is cut. In Cash
// the bell starts at 0.14 and lasts 0.75, ending at 0.89 of 0.9 seconds.
Wave Make(SoundKind kind, uint32_t seed) {
  switch (kind) {
    case SoundKind::Click: {
      Wave w(0.08f);
      Tone(w, 0, 0.06f, 1800, 1200, 0.35f, 0.001f, 0.012f);
      NoiseBurst(w, 0, 0.02f, 0.25f, 0.004f, 0.6f, seed);
      return w;
    }
    case SoundKind::WheelClick: {
      Wave w(0.05f);
      Tone(w, 0, 0.04f, 2600, 2200, 0.3f, 0.0005f, 0.006f);
      NoiseBurst(w, 0, 0.012f, 0.3f, 0.002f, 0.8f, seed);
      return w;
    }
    case SoundKind::Cash: {
      // The drawer's rattle, then the bell.
      Wave w(0.9f);
      NoiseBurst(w, 0, 0.12f, 0.35f, 0.03f, 0.5f, seed);
      NoiseBurst(w, 0.05f, 0.1f, 0.25f, 0.02f, 0.7f, seed + 1);
      Tone(w, 0.14f, 0.75f, Note(19), Note(19), 0.32f, 0.002f, 0.25f, 0.6f);
      Tone(w, 0.14f, 0.75f, Note(26), Note(26), 0.2f, 0.002f, 0.18f);
      return w;
    }
    case SoundKind::Refusal: {
      Wave w(0.45f);
      Tone(w, 0, 0.18f, 220, 200, 0.35f, 0.005f, 0.2f, 1);
      Tone(w, 0.2f, 0.24f, 185, 150, 0.35f, 0.005f, 0.2f, 1);
      return w;
    }
    case SoundKind::Window: {
      // A frame creaks open and air comes in.
      Wave w(0.8f);
      Tone(w, 0, 0.35f, 320, 520, 0.16f, 0.03f, 0.3f, 1);
      NoiseBurst(w, 0.1f, 0.7f, 0.3f, 0.35f, 0.05f, seed);
      return w;
    }
    case SoundKind::Prize: {
      Wave w(1.1f);
      // A rising C major chord, C5, E5, G5 and C6. Each note rings for 0.6 seconds but the next
      // comes after 0.11, so they overlap, and the G6 below ends exactly with the buffer at 1.1.
      const int tune[] = {3, 7, 10, 15};
      for (int i = 0; i < 4; ++i)
        Tone(w, 0.11f * static_cast<float>(i), 0.6f, Note(tune[i]), Note(tune[i]), 0.22f, 0.004f, 0.22f,
             0.5f);
      Tone(w, 0.44f, 0.66f, Note(22), Note(22), 0.18f, 0.004f, 0.3f, 0.3f);
      return w;
    }
    case SoundKind::Eating: {
      // Three crunchy bites.
      Wave w(0.6f);
      for (int i = 0; i < 3; ++i) {
        NoiseBurst(w, 0.18f * static_cast<float>(i), 0.12f, 0.45f, 0.035f, 0.35f,
                   seed + static_cast<uint32_t>(i));
        Tone(w, 0.18f * static_cast<float>(i), 0.08f, 140, 90, 0.2f, 0.002f, 0.03f);
      }
      return w;
    }
    case SoundKind::Whoosh: {
      Wave w(0.5f);
      Noise noise(seed);
      float low = 0;
      for (size_t i = 0; i < w.s.size(); ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        // The filter opens from 0.02 to 0.27 at the middle and closes again, so the noise
        // brightens and dulls. The loudness follows the same half sine, which is zero at both ends
        // and so needs no release.
        float k = 0.02f + 0.25f * std::sin(std::numbers::pi_v<float> * t / 0.5f);
        low += (noise.Next() - low) * k;
        w.s[i] = low * 0.6f * std::sin(std::numbers::pi_v<float> * t / 0.5f);
      }
      return w;
    }
    case SoundKind::Bell: {
      Wave w(0.9f);
      Tone(w, 0, 0.85f, Note(12), Note(12), 0.25f, 0.003f, 0.3f, 0.2f);
      Tone(w, 0.18f, 0.7f, Note(7), Note(7), 0.25f, 0.003f, 0.3f, 0.2f);
      return w;
    }
    case SoundKind::Blip:
    // SynthesizeClip sends music elsewhere before it calls Make, so this label only completes the
    // switch.
    case SoundKind::Music: {
      Wave w(0.16f);
      Tone(w, 0, 0.15f, 880, 990, 0.22f, 0.005f, 0.05f);
      return w;
    }
  }
  return Wave(0.1f);
}

// Resampled to the pitch: lower pitch, slower and longer.
std::vector<float> AtPitch(std::vector<float> s, float pitch) {
  pitch = std::clamp(pitch, 0.25f, 4.0f);
  if (std::abs(pitch - 1) < 1e-3f) return s;
  // At pitch 0.5, 1000 samples become 2000, and output sample 3 reads at 1.5, halfway between s[1]
  // and s[2]. Reads past the end count as silence.
  size_t n = static_cast<size_t>(static_cast<float>(s.size()) / pitch);
  std::vector<float> out(n);
  for (size_t i = 0; i < n; ++i) {
    float at = static_cast<float>(i) * pitch;
    size_t j = static_cast<size_t>(at);
    float f = at - static_cast<float>(j);
    float a = j < s.size() ? s[j] : 0, b = j + 1 < s.size() ? s[j + 1] : 0;
    out[i] = a + (b - a) * f;
  }
  return out;
}

// A sample of the output, softly limited.
int16_t Sample(float v, float gain) {
  // Since tanh stays within -1..1, the result never passes 30000 either way and fits 16 bits
  // however many tones add up.
  return static_cast<int16_t>(std::lrint(std::tanh(v * gain) * 30000));
}

std::vector<int16_t> Stereo(const std::vector<float>& mono, float gain) {
  std::vector<int16_t> out(mono.size() * 2);
  for (size_t i = 0; i < mono.size(); ++i) out[2 * i] = out[2 * i + 1] = Sample(mono[i], gain);
  return out;
}

uint32_t Seed(const std::string& name) {
  return static_cast<uint32_t>(std::hash<std::string>{}(name));
}
}  // namespace

// Words match anywhere in the lowercased name and the first group that matches wins, so the order
// of the tests is part of the rule.
SoundKind KindOfClip(const std::string& clipName) {
  std::string name = LowerAscii(clipName);
  auto has = [&name](std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(),
                       [&name](const char* w) { return name.find(w) != std::string::npos; });
  };
  // Music counts only at the start of the name: "music_shop" is music, but "shop_music" goes on to
  // match "shop" and becomes a bell.
  if (name.rfind("music", 0) == 0) return SoundKind::Music;
  // Must come before the prize words, because "window" contains "win".
  if (has({"window", "okno"})) return SoundKind::Window;
  // The prize comes before the wheel, so "weel_win" is the win and "weel_click" the click.
  if (has({"prize", "priz", "win", "reward", "fanfare", "bonus"})) return SoundKind::Prize;
  if (has({"wheel", "weel", "tick", "spin"})) return SoundKind::WheelClick;
  if (has({"cash", "kassa", "coin", "money", "buy", "pay", "kupi"})) return SoundKind::Cash;
  if (has({"refus", "deny", "denied", "error", "fail", "wrong", "otkaz", "zapret", "nope", "nelzya"}))
    return SoundKind::Refusal;
  if (has({"eat", "food", "shava", "shaverma", "nom", "chew", "eda", "ramen", "bite"}))
    return SoundKind::Eating;
  if (has({"pshh", "phhh", "whoosh", "swipe", "slide", "flip", "fly", "dron", "transfer", "door"}))
    return SoundKind::Whoosh;
  if (has({"bell", "ding", "notify", "info", "message", "shop", "tv"})) return SoundKind::Bell;
  // The general button words come last, so "buy_button" sounds as cash rather than as a click.
  if (has({"click", "klik", "btn", "button", "tap", "press", "enr", "bck", "back", "puk", "ui_"}))
    return SoundKind::Click;
  return SoundKind::Blip;
}

std::vector<int16_t> SynthesizeClip(const std::string& name, float pitch) {
  SoundKind kind = KindOfClip(name);
  if (kind == SoundKind::Music) return SynthesizeMusic(name, pitch);
  return Stereo(AtPitch(Make(kind, Seed(name)).s, pitch), 1.2f);
}

// A note's range in samples at pitch 1, with its voice. A voice changes as it plays, so those in
// score_ stay untouched and Make plays copies, which lets each round of the loop begin afresh.
struct MusicStream::ScoreNote {
  size_t from, to;
  ToneVoice voice;
};

MusicStream::MusicStream(const std::string& name, float pitch) : pitch_(std::clamp(pitch, 0.25f, 4.0f)) {
  uint32_t seed = Seed(name);
  // Key, tempo and progression from the track's name.
  int root = -9 + static_cast<int>(seed % 7);  // around C4
  // Gives 84 to 116 in steps of 8. A remainder of 2 makes 100, so a beat is 0.6 seconds, a bar 2.4
  // and the loop 9.6.
  float bpm = 84 + static_cast<float>((seed >> 4) % 5) * 8;
  static const std::array<std::array<int, 4>, 4> kProgressions{
      {{0, 7, 9, 5}, {0, 5, 7, 5}, {9, 5, 0, 7}, {0, 9, 5, 7}}};
  const auto& chords = kProgressions[(seed >> 9) % kProgressions.size()];
  float beat = 60 / bpm;
  float bar = beat * 4;
  size_ = static_cast<size_t>(bar * 4 * kSampleRate);
  auto add = [this](float start, float length, float freq, float volume, float attack, float decay,
                    float brightness) {
    auto [from, to] = Span(start, length, size_);
    // An empty note must be kept out, because Make takes a sample from a note before it checks
    // whether the note has ended.
    if (from < to)
      score_.push_back({from, to, ToneVoice(length, freq, freq, volume, attack, decay, brightness)});
  };
  Noise melodyChoice(seed);
  for (int b = 0; b < 4; ++b) {
    int chordRoot = root + chords[static_cast<size_t>(b)];
    // The offset 9 is the sixth step of the major key, whose chord is minor and takes a third of 3
    // semitones; the other offsets, 0, 5 and 7, take 4.
    bool minor = chords[static_cast<size_t>(b)] == 9;
    int third = minor ? 3 : 4;
    float start = bar * static_cast<float>(b);
    // A soft pad, a bass on the beats, and a plucked arpeggio.
    for (int note : {0, third, 7}) add(start, bar, Note(chordRoot + note), 0.05f, 0.25f, 2.5f, 0.2f);
    for (int k = 0; k < 4; ++k)
      add(start + beat * static_cast<float>(k), beat * 0.9f, Note(chordRoot - 24), 0.16f, 0.01f, 0.25f, 0.4f);
    const int arp[] = {0, third, 7, 12, 7, third, 12, 7};
    for (int k = 0; k < 8; ++k) {
      // The noise runs evenly from -1 to 1, so about one note in five is left out, and the same
      // seed leaves out the same ones.
      if (melodyChoice.Next() < -0.6f) continue;  // a rest now and then keeps it from droning
      add(start + beat / 2 * static_cast<float>(k), beat * 0.5f, Note(chordRoot + 12 + arp[k]), 0.07f, 0.004f,
          0.12f, 0.3f);
    }
  }
  // Make walks the score forward only and stops at the first note not yet due, so the notes must
  // be in order of their start.
  std::stable_sort(score_.begin(), score_.end(),
                   [](const ScoreNote& a, const ScoreNote& b) { return a.from < b.from; });
  // Lower pitch, slower and longer, as a clip resampled to it.
  frames_ = std::abs(pitch_ - 1) < 1e-3f ? size_ : static_cast<size_t>(static_cast<float>(size_) / pitch_);
  Restart();
}

// Defined after ScoreNote, since destroying the notes needs its full definition.
MusicStream::~MusicStream() = default;

// The counters must be reset before the calls to Make, which leave samples 0 and 1 in the window
// and made_ at 2. From then on the window holds the last two samples made.
void MusicStream::Restart() {
  playing_.clear();
  next_ = 0;
  made_ = 0;
  frame_ = 0;
  window_[0] = Make();
  window_[1] = Make();
}

float MusicStream::Make() {
  size_t i = made_++;
  // Past the end it gives silence but still counts the sample, so Fill can look one sample beyond
  // the loop and its catch-up loop still finishes.
  if (i >= size_) return 0;
  while (next_ < score_.size() && score_[next_].from <= i) playing_.push_back(score_[next_++]);
  float v = 0;
  for (size_t k = 0; k < playing_.size();) {
    v += playing_[k].voice.Next();
    if (playing_[k].to > i + 1) {
      ++k;
    } else {  // its last sample
      // The last note takes the ended one's place, and k stays put because that note has not yet
      // been heard in this sample.
      playing_[k] = playing_.back();
      playing_.pop_back();
    }
  }
  return v;
}

// Writes two values a frame, so out must hold 2 * frames. The loop may start over in the middle of
// a buffer.
void MusicStream::Fill(int16_t* out, size_t frames) {
  for (size_t k = 0; k < frames; ++k) {
    if (frame_ >= frames_) Restart();
    float v;
    // At pitch 1 no blending is needed: the older sample goes out and the window moves on by one.
    if (frames_ == size_) {
      v = window_[0];
      window_[0] = window_[1];
      window_[1] = Make();
    } else {
      // Between the two made samples around this frame's place in the loop.
      float at = static_cast<float>(frame_) * pitch_;
      size_t j = static_cast<size_t>(at);
      // At pitch 1.5, frame 3 reads at 4.5, so samples are made until the window holds 4 and 5,
      // and the output is halfway between them. At a low pitch several frames may share one pair
      // and nothing new is made.
      while (made_ < j + 2) {
        window_[0] = window_[1];
        window_[1] = Make();
      }
      float f = at - static_cast<float>(j);
      v = window_[0] + (window_[1] - window_[0]) * f;
    }
    ++frame_;
    out[2 * k] = out[2 * k + 1] = Sample(v, 1.0f);
  }
}

// Plays a fresh stream for exactly one round, so the buffer matches what streaming the same name
// and pitch gives.
std::vector<int16_t> SynthesizeMusic(const std::string& name, float pitch) {
  MusicStream stream(name, pitch);
  std::vector<int16_t> out(stream.loopFrames() * 2);
  stream.Fill(out.data(), stream.loopFrames());
  return out;
}
