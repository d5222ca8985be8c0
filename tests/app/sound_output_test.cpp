/*
 * Drives a SoundOutput from a running world: sources are told to play or stop, Update carries the
 * runtime's state over, and Playing or masterVolume is read back. The counts are read after an
 * Update, not straight after Play or Stop. The last two tests make open fail by naming another
 * driver in the environment, then look at the runtime's log, or at standard error, for what was
 * said about it.
 */
#include "app/sound_output.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/world.h"

namespace {
// The sound output on SDL's dummy audio driver (set for the tests), or with none at all.
class SoundTest : public testing::Test {
 protected:
  // Only sets a source up; nothing sounds until the test calls Play or PlayOneShot on it.
  AudioSource* Source(const std::string& name, const std::string& clip, bool loop) {
    auto* source = world.Create(name)->AddComponent<AudioSource>();
    source->clip = MakeClip(clip, loop ? 60 : 0.3f);
    source->loop = loop;
    return source;
  }
  World world;
};

TEST_F(SoundTest, PlaysWhatTheSceneSoundedAndKeepsLoopsGoingWhileTheyPlay) {
  SoundOutput sound;
  ASSERT_TRUE(sound.open());
  AudioSource* music = Source("Music", "music_home", true);
  AudioSource* button = Source("Button", "click", false);
  world.Begin();
  sound.Update(world.runtime());
  EXPECT_EQ(sound.Playing(), 0);

  // The one-shot brings its own clip, not the button's "click", and counts beside the loop: 1 + 1
  // = 2.
  music->Play();
  button->PlayOneShot(MakeClip("cash"));
  sound.Update(world.runtime());
  EXPECT_EQ(sound.Playing(), 2);
  sound.Update(world.runtime());
  EXPECT_EQ(sound.Playing(), 2);  // nothing is played twice

  // The sound left is the one-shot, so the 1 relies on it not having run out between these
  // updates.
  music->Stop();
  sound.Update(world.runtime());
  EXPECT_EQ(sound.Playing(), 1);
}

TEST_F(SoundTest, MasterVolumeFollowsTheSoundSwitch) {
  SoundOutput sound;
  ASSERT_TRUE(sound.open());
  world.Begin();
  // Set to 0 before the first Update and to 1 before the second, so the volume has to be carried
  // over on each of them, not just once.
  world.runtime().audio.masterVolume = 0;
  sound.Update(world.runtime());
  EXPECT_EQ(sound.masterVolume(), 0);
  world.runtime().audio.masterVolume = 1;
  sound.Update(world.runtime());
  EXPECT_EQ(sound.masterVolume(), 1);
}

TEST_F(SoundTest, LoopEndsWithItsScene) {
  SoundOutput sound;
  ASSERT_TRUE(sound.open());
  Source("Music", "music_home", true)->Play();
  world.Begin();
  sound.Update(world.runtime());
  // Without a loop really playing here, the 0 at the end would prove nothing.
  ASSERT_EQ(sound.Playing(), 1);
  // The next scene is built empty and nobody calls Stop, so the loop can end only because its
  // scene has gone.
  world.runtime().RegisterScene(2, "Next", [](Scene&) {});
  world.runtime().LoadScene(2);
  sound.Update(world.runtime());
  EXPECT_EQ(sound.Playing(), 0);
}

TEST_F(SoundTest, WithoutAnAudioDeviceTheGameIsSilentAndSaysSoOnce) {
  const char* driver = SDL_getenv("SDL_AUDIODRIVER");
  // Copied into a string because setenv may invalidate the pointer that getenv returned.
  std::string saved = driver ? driver : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    SoundOutput sound;
    EXPECT_FALSE(sound.open());
    Source("Music", "music_home", true)->Play();
    world.Begin();
    sound.Update(world.runtime());
    EXPECT_EQ(sound.Playing(), 0);
  }
  setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  const auto& lines = world.runtime().log.Lines();
  // Both the failed open and the Update after it have run by now, so a warning repeated by Update
  // would make this 2.
  EXPECT_EQ(
      std::count_if(lines.begin(), lines.end(),
                    [](const std::string& l) { return l.find("no audio device") != std::string::npos; }),
      1);
}

// ALSA asked for a card no machine has prints its search to standard error; the player's terminal shows
// only the game's own line, and the log keeps ALSA's for the developer.
TEST_F(SoundTest, WithoutASoundCardOnlyTheGamesOwnLineReachesTheTerminal) {
  const char* driver = SDL_getenv("SDL_AUDIODRIVER");
  std::string saved = driver ? driver : "";
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  setenv("AUDIODEV", "hw:99", 1);
  // With echo on, the log's lines go to standard error, where the capture can see them.
  world.runtime().log.SetEcho(true);  // as the game's own log is
  testing::internal::CaptureStderr();
  {
    SoundOutput sound;
    EXPECT_FALSE(sound.open());
  }
  std::string terminal = testing::internal::GetCapturedStderr();
  setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  unsetenv("AUDIODEV");
  EXPECT_EQ(std::count(terminal.begin(), terminal.end(), '\n'), 1) << terminal;
  EXPECT_NE(terminal.find("[warning] sound: no audio device"), std::string::npos) << terminal;
  // Together with the next check: ALSA's text has to be diverted into the log, not merely
  // silenced.
  EXPECT_EQ(terminal.find("ALSA lib"), std::string::npos) << terminal;
  EXPECT_TRUE(world.runtime().log.Contains("sound: ALSA lib")) << "ALSA said nothing to keep";
}
}  // namespace
