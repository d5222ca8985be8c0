#include "app/sound_output.h"

#include <algorithm>
#include <cmath>

#include "app/synth.h"
#include "platform/log.h"
#include "platform/quiet_stderr.h"

namespace {
constexpr int kChannels = 32;
int MixVolume(float v) {
  return static_cast<int>(std::lround(Clamp(v, 0, 1) * MIX_MAX_VOLUME));
}
// Pitches are kept to steps of 0.05, so a fade of pitch does not make a sound per frame.
int PitchStep(float pitch) {
  return static_cast<int>(std::lround(std::clamp(pitch, 0.25f, 4.0f) * 20));
}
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
      // No format changes allowed: SDL converts, so the made samples play at the rate they were made for.
      if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) failure = Mix_GetError();
    }
  }
  if (!failure.empty()) {
    LogWarning("sound: no audio device (" + failure + "); the game plays silent");
    return;
  }
  Mix_AllocateChannels(kChannels);
  open_ = true;
}

SoundOutput::~SoundOutput() {
  if (open_) {
    Mix_HaltChannel(-1);
    for (auto& [key, sound] : sounds_) Mix_FreeChunk(sound->chunk);
    Mix_CloseAudio();
  }
  if (audioInit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SoundOutput::Playing() const {
  return open_ ? Mix_Playing(-1) : 0;
}

Mix_Chunk* SoundOutput::Get(const std::string& clip, float pitch) {
  auto key = std::make_pair(clip, PitchStep(pitch));
  auto it = sounds_.find(key);
  if (it != sounds_.end()) return it->second->chunk;
  auto sound = std::make_unique<Sound>();
  sound->samples = SynthesizeClip(clip, static_cast<float>(key.second) / 20);
  sound->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound->samples.data()),
                                   static_cast<Uint32>(sound->samples.size() * sizeof(int16_t)));
  Mix_Chunk* chunk = sound->chunk;
  sounds_.emplace(key, std::move(sound));
  return chunk;
}

int SoundOutput::Start(Mix_Chunk* chunk, float volume, bool loop) {
  if (!chunk) return -1;
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
  return channel;
}

void SoundOutput::Update(Runtime& runtime) {
  if (!open_) return;
  Mix_MasterVolume(MixVolume(runtime.audio.masterVolume));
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
    Start(Get(sound.clip, sound.pitch), sound.volume, false);
  }
  KeepLoops(scene);
}

void SoundOutput::KeepLoops(Scene* scene) {
  // Loops whose source stopped, changed its clip or left with its scene fall silent.
  std::erase_if(loops_, [](const Loop& loop) {
    AudioSource* source = loop.source.get();
    bool keep = source && source->ActiveAndEnabled() && source->isPlaying() && source->loop && source->clip &&
                source->clip->name == loop.clip && PitchStep(source->pitch) == PitchStep(loop.pitch);
    if (!keep) Mix_HaltChannel(loop.channel);
    return !keep;
  });
  for (Loop& loop : loops_) Mix_Volume(loop.channel, MixVolume(loop.source->volume));
  if (!scene) return;
  for (AudioSource* source : scene->FindObjectsOfType<AudioSource>()) {
    if (!source->enabled || !source->loop || !source->isPlaying()) continue;
    bool known = std::any_of(loops_.begin(), loops_.end(),
                             [source](const Loop& l) { return l.source.get() == source; });
    if (known) continue;
    int channel = Start(Get(source->clip->name, source->pitch), source->volume, true);
    if (channel >= 0) loops_.push_back({source, source->clip->name, source->pitch, channel});
  }
}
