/*
 * Runs FXManeger in a simulated world and checks its two jobs, moving the music on to the next
 * track and switching the whole sound off and on. A test builds a Home, starts the scene with
 * Begin, calls a method and, for the music, advances the world's clock, because the fades run as
 * routines over many frames. The outcome is read from the music source, the runtime's audio
 * record, its log and the stored prefs.
 */
#include "game/scenes/fx_maneger.h"

#include <gtest/gtest.h>

#include "tests/support/world.h"

namespace {
struct Home {
  World world;
  FXManeger* fx = nullptr;
  AudioSource* music = nullptr;
  GameObject* on = nullptr;
  GameObject* off = nullptr;

  // playing is the index of the current track and must be below clips, since audios[playing] is
  // read directly. With clips at 0 the source gets no clip at all, which gives the empty list
  // case.
  explicit Home(int clips = 3, int playing = 0) {
    GameObject* obj = world.Create("FXManeger");
    fx = obj->AddComponent<FXManeger>();
    music = world.Create("Music")->AddComponent<AudioSource>();
    for (int i = 0; i < clips; ++i) fx->audios.push_back(MakeClip("track" + std::to_string(i), 60));
    fx->NofMusic = playing;
    if (clips > 0) music->clip = fx->audios[playing];
    fx->MusicSourse = music;
    fx->PhhhSourse = obj->AddComponent<AudioSource>();
    fx->pshh = MakeClip("pshh");
    on = world.Create("On_audio");
    off = world.Create("Off_audio");
    fx->On_audio = on;
    fx->Off_audio = off;
  }
  // Returns a reference, so a test can set the app's volume before Begin as well as read it
  // afterwards.
  float& master() { return world.runtime().audio.masterVolume; }
};
}  // namespace

TEST(FXManeger, MusicChangeFromTheLastClipWrapsToTheFirst) {
  Home home(3, 2);
  home.world.Begin();
  home.fx->ChangeMusic();
  home.world.Advance(3);
  EXPECT_EQ(home.fx->NofMusic, 0);
  EXPECT_EQ(home.music->clip->name, "track0");
  EXPECT_TRUE(home.world.runtime().audio.Played("track0"));
  EXPECT_FLOAT_EQ(home.music->volume, 1);
  EXPECT_EQ(home.world.runtime().audio.CountOf("pshh"), 1);
}

TEST(FXManeger, TrackChangesOnlyOnceFadedOutThenFadesBackIn) {
  Home home;
  home.world.Begin();
  home.fx->ChangeMusic();
  // After 0.55 of a fade that lasts about a second the volume is near 0.45. The wide bounds leave
  // room for the size of the frames.
  home.world.Advance(0.55);
  EXPECT_EQ(home.music->clip->name, "track0") << "still fading out";
  EXPECT_GT(home.music->volume, 0.3f);
  EXPECT_LT(home.music->volume, 0.7f);
  home.world.Advance(0.75);  // silent after about a second, then the next track starts
  EXPECT_EQ(home.music->clip->name, "track1");
  EXPECT_LT(home.music->volume, 0.5f);
  home.world.Advance(1.5);
  EXPECT_FLOAT_EQ(home.music->volume, 1);
  EXPECT_EQ(home.fx->RunningRoutines(), 0);
}

TEST(FXManeger, PressDuringFadeInTakesOverAndEndsAtFullVolume) {
  Home home;
  home.world.Begin();
  home.fx->ChangeMusic();
  home.world.Advance(1.6);  // on track1, fading in
  ASSERT_EQ(home.music->clip->name, "track1");
  ASSERT_LT(home.music->volume, 1);
  // The second press comes while the first routine is still raising the volume. It counts on from
  // track1, so the music must end on track2.
  home.fx->ChangeMusic();
  home.world.Advance(4);
  EXPECT_EQ(home.music->clip->name, "track2");
  EXPECT_FLOAT_EQ(home.music->volume, 1);
  EXPECT_EQ(home.fx->RunningRoutines(), 0) << "no fade left fighting another";
}

TEST(FXManeger, NoClipsLeavesTheSourceAloneAndLogs) {
  Home home(0);
  home.world.Begin();
  home.fx->ChangeMusic();
  home.world.Advance(3);
  EXPECT_EQ(home.fx->NofMusic, 0);
  EXPECT_TRUE(home.world.runtime().log.Contains("no music clips"));
  EXPECT_FLOAT_EQ(home.music->volume, 1);
}

TEST(FXManeger, SoundSwitchMutesStoresAndShowsTheOffFaceThenBack) {
  Home home;
  home.world.Begin();
  home.fx->onoff_audio();
  EXPECT_FLOAT_EQ(home.master(), 0);
  // The flag is inverted: 1 means muted and 0 means sound on. The default of -1 keeps a missing
  // key from passing for either.
  EXPECT_EQ(home.world.prefs().GetInt("flag_audio", -1), 1);
  EXPECT_FALSE(home.on->activeSelf());
  EXPECT_TRUE(home.off->activeSelf());
  home.fx->onoff_audio();
  EXPECT_FLOAT_EQ(home.master(), 1);
  EXPECT_EQ(home.world.prefs().GetInt("flag_audio", -1), 0);
  EXPECT_TRUE(home.on->activeSelf());
  EXPECT_FALSE(home.off->activeSelf());
}

TEST(FXManeger, FaceFollowsTheAppSoundWhenTheSceneStarts) {
  for (float volume : {0.0f, 1.0f}) {
    Home home;
    // Set before Begin, because the faces are chosen from the volume when the scene starts.
    home.master() = volume;
    home.world.Begin();
    EXPECT_EQ(home.off->activeSelf(), volume == 0) << volume;
    EXPECT_EQ(home.on->activeSelf(), volume != 0) << volume;
    EXPECT_FLOAT_EQ(home.master(), volume) << "starting never changes the sound";
    EXPECT_FALSE(home.world.prefs().HasKey("flag_audio"));
  }
}
