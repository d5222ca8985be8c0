#include "app/sound_output.h"

#include <algorithm>
#include <cmath>

#include "app/synth.h"
#include "platform/log.h"
#include "platform/quiet_stderr.h"

namespace {
// Pitches are kept to steps of 0.05, so a fade of pitch does not make a sound per frame.
int PitchStep(float pitch) {
  return static_cast<int>(std::lround(std::clamp(pitch, 0.25f, 4.0f) * 20));
}

// Holds the audio thread off the shared voices for as long as it lives.
class Locked {
 public:
  explicit Locked(SDL_AudioDeviceID device) : device_(device) {
    if (device_) SDL_LockAudioDevice(device_);
  }
  ~Locked() {
    if (device_) SDL_UnlockAudioDevice(device_);
  }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;

 private:
  SDL_AudioDeviceID device_;
};
}  // namespace

SoundOutput::SoundOutput() {
  std::string failure;
  {
    // Without a sound card ALSA prints its search to the terminal; the one line below says it all.
    QuietStderr quiet("sound");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      failure = SDL_GetError();
    } else {
      audioInit_ = true;
      SDL_AudioSpec want{};
      want.freq = kSampleRate;
      want.format = AUDIO_S16SYS;
      want.channels = 2;
      want.samples = 1024;
      want.callback = &SoundOutput::Mix;
      want.userdata = this;
      // No format changes allowed: SDL converts, so the made samples play at the rate they were made for.
      device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
      if (!device_) failure = SDL_GetError();
    }
  }
  if (!failure.empty()) {
    LogWarning("sound: no audio device (" + failure + "); the game plays silent");
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

SoundOutput::~SoundOutput() {
  if (device_) SDL_CloseAudioDevice(device_);
  if (audioInit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundOutput::Mix(void* self, Uint8* stream, int bytes) {
  auto& out = *static_cast<SoundOutput*>(self);
  auto* dst = reinterpret_cast<int16_t*>(stream);
  const size_t count = static_cast<size_t>(bytes) / sizeof(int16_t);
  std::vector<float>& sum = out.mix_;
  sum.assign(count, 0.0f);  // allocates on the first call only: the device asks for the same size each time
  for (Voice& voice : out.voices_) {
    const float gain = voice.volume * out.master_;
    if (voice.music) {
      out.made_.resize(count);
      voice.music->Fill(out.made_.data(), count / 2);
      for (size_t i = 0; i < count; ++i) sum[i] += static_cast<float>(out.made_[i]) * gain;
      continue;
    }
    const std::vector<int16_t>& s = *voice.samples;
    for (size_t i = 0; i < count && (voice.at < s.size() || voice.loop);) {
      if (voice.at >= s.size()) voice.at = 0;
      size_t n = std::min(count - i, s.size() - voice.at);
      for (size_t k = 0; k < n; ++k) sum[i + k] += static_cast<float>(s[voice.at + k]) * gain;
      i += n;
      voice.at += n;
    }
  }
  std::erase_if(out.voices_, [](const Voice& v) { return v.done(); });
  for (size_t i = 0; i < count; ++i) dst[i] = static_cast<int16_t>(std::clamp(sum[i], -32768.0f, 32767.0f));
}

int SoundOutput::Playing() const {
  Locked lock(device_);
  return static_cast<int>(voices_.size());
}

float SoundOutput::masterVolume() const {
  Locked lock(device_);
  return master_;
}

SoundOutput::Samples SoundOutput::Get(const std::string& clip, float pitch) {
  auto key = std::make_pair(clip, PitchStep(pitch));
  auto it = sounds_.find(key);
  if (it != sounds_.end()) return it->second;
  auto samples =
      std::make_shared<const std::vector<int16_t>>(SynthesizeClip(clip, static_cast<float>(key.second) / 20));
  sounds_.emplace(key, samples);
  return samples;
}

int SoundOutput::Start(Voice voice) {
  if (!voice.music && (!voice.samples || voice.samples->empty())) return 0;
  voice.volume = Clamp(voice.volume, 0, 1);
  Locked lock(device_);
  if (static_cast<int>(voices_.size()) >= kMaxVoices) return 0;
  voice.id = nextId_++;
  voices_.push_back(std::move(voice));
  return voices_.back().id;
}

void SoundOutput::Update(Runtime& runtime) {
  if (!open()) return;
  {
    Locked lock(device_);
    master_ = Clamp(runtime.audio.masterVolume, 0, 1);
  }
  Scene* scene = runtime.activeScene();

  // New plays since the last update
  const auto& played = runtime.audio.played;
  cursor_ = std::min(cursor_, played.size());
  for (; cursor_ < played.size(); ++cursor_) {
    const PlayedSound& sound = played[cursor_];
    if (!sound.oneShot && scene) {
      // A looping source is kept going below for as long as it plays.
      GameObject* obj = scene->Find(sound.source);
      auto* source = obj ? obj->GetComponent<AudioSource>() : nullptr;
      if (source && source->loop) continue;
    }
    Start({0, Get(sound.clip, sound.pitch), nullptr, 0, sound.volume, false});
  }
  KeepLoops(scene);
}

void SoundOutput::KeepLoops(Scene* scene) {
  // Loops whose source stopped, changed its clip or left with its scene fall silent.
  {
    Locked lock(device_);
    std::erase_if(loops_, [this](const Loop& loop) {
      AudioSource* source = loop.source.get();
      bool keep = source && source->ActiveAndEnabled() && source->isPlaying() && source->loop &&
                  source->clip && source->clip->name == loop.clip &&
                  PitchStep(source->pitch) == PitchStep(loop.pitch);
      if (!keep) std::erase_if(voices_, [&loop](const Voice& v) { return v.id == loop.voice; });
      return !keep;
    });
    for (const Loop& loop : loops_)
      for (Voice& v : voices_)
        if (v.id == loop.voice) v.volume = Clamp(loop.source->volume, 0, 1);
  }
  if (!scene) return;
  for (AudioSource* source : scene->FindObjectsOfType<AudioSource>()) {
    if (!source->enabled || !source->loop || !source->isPlaying()) continue;
    bool known = std::any_of(loops_.begin(), loops_.end(),
                             [source](const Loop& l) { return l.source.get() == source; });
    if (known) continue;
    const std::string& clip = source->clip->name;
    Voice loop{0, nullptr, nullptr, 0, source->volume, true};
    // Music is made as it plays; a shorter loop is made once and kept.
    if (KindOfClip(clip) == SoundKind::Music)
      loop.music = std::make_unique<MusicStream>(clip, static_cast<float>(PitchStep(source->pitch)) / 20);
    else
      loop.samples = Get(clip, source->pitch);
    int voice = Start(std::move(loop));
    if (voice) loops_.push_back({source, source->clip->name, source->pitch, voice});
  }
}
