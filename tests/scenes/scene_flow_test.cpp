/*
 * Follows the player through the game's scenes: from the menu into the saved or the home scene, on
 * to the city, and back. The tests load scenes by name and tap objects by path, then read the
 * prefs through which scenes pass on state, such as scene_number, isStartIs and flag_audio. A tap
 * that starts a load needs a further Frame before the active scene changes.
 */
#include <gtest/gtest.h>

#include "game/scenes/main_menu.h"
#include "game/scenes/travel.h"
#include "tests/support/world.h"

TEST(MainMenu, NewGameKeepsOnlyTheStartAndThePhonesSettingsAndPlayLoadsTheHome) {
  World world;
  world.prefs().SetString("scene_number", "City");
  // mon and the City entry are progress that a new game must drop, while qua_number and flag_audio
  // are settings that must come through unchanged.
  world.prefs().SetInt("mon", 9000);
  world.prefs().SetInt("_isNull_", 1);
  world.prefs().SetInt("qua_number", 5);
  world.prefs().SetInt("flag_audio", 1);
  world.LoadGameScene("Menu");
  // This button only opens the confirming panel. The reset itself comes with ShowZero.
  world.Tap("Canvas/Menu/Buttons/Rili");
  EXPECT_TRUE(world.scene().Find("Canvas/Panel_yesli")->activeSelf());
  world.Tap("Canvas/Panel_yesli/ShowZero");
  const auto& all = world.prefs().All();
  // Counting the keys catches any leftover, not just mon: scene_number, _isNull_, qua_number and
  // flag_audio are all that may remain.
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(world.prefs().GetString("scene_number"), "Simulation");
  EXPECT_EQ(world.prefs().GetInt("_isNull_"), 0);
  EXPECT_EQ(world.prefs().GetInt("qua_number"), 5);
  EXPECT_EQ(world.prefs().GetInt("flag_audio"), 1);
  world.Tap("Canvas/Menu/Buttons/GoGame");
  world.Frame();
  EXPECT_EQ(world.runtime().ActiveSceneName(), "Simulation");
  EXPECT_EQ(world.prefs().GetInt("mon"), 550);  // a fresh player, paid the calendar's first day
  EXPECT_EQ(world.runtime().audio.masterVolume, 0) << "still muted";
}

TEST(MainMenu, NewGameOnAFreshPhoneAddsNoSoundSetting) {
  World world;
  world.LoadGameScene("Menu");
  world.Tap("Canvas/Menu/Buttons/Rili");
  world.Tap("Canvas/Panel_yesli/ShowZero");
  // A setting that was never stored must stay missing and not turn up as 0.
  EXPECT_FALSE(world.prefs().HasKey("flag_audio"));
  EXPECT_EQ(world.prefs().GetInt("qua_number"), 2) << "the level the menu started with";
}

TEST(LoudMenu, ResumesTheRecordedSceneOrTheHome) {
  // A name that is no game scene (unknown, empty, the launch scene itself) resumes at home.
  const std::pair<const char*, const char*> cases[] = {{nullptr, "Simulation"},
                                                       {"Street", "Street"},
                                                       {"Atlantis", "Simulation"},
                                                       {"", "Simulation"},
                                                       {"Menu", "Simulation"}};
  for (auto [stored, expected] : cases) {
    SCOPED_TRACE(stored ? stored : "(missing)");
    World world;
    // A null pointer leaves the key out, while the empty string is really stored. Both resume at
    // home, but only the stored one is logged.
    if (stored) world.prefs().SetString("scene_number", stored);
    world.LoadGameScene("Menu");
    world.Tap("Canvas/Menu/Buttons/GoGame");
    // The text is already up after the tap, one frame before the new scene becomes active.
    EXPECT_TRUE(world.scene().Find("Canvas/LOXtext")->activeSelf());
    world.Frame();
    EXPECT_EQ(world.runtime().ActiveSceneName(), expected);
    // The log line is expected only where a stored name had to be replaced: for Atlantis, the
    // empty name and Menu, but not for Street or a missing key.
    EXPECT_EQ(world.runtime().log.Contains("to resume, starting at home"),
              stored && std::string(stored) != expected);
  }
}

TEST(MainMenu, StoredSilenceStartsMutedWithTheOffFace) {
  World world;
  world.prefs().SetInt("flag_audio", 1);
  world.LoadGameScene("Menu");
  EXPECT_EQ(world.runtime().audio.masterVolume, 0);
  EXPECT_FALSE(world.scene().Find("On_audio")->activeSelf());
  EXPECT_TRUE(world.scene().Find("Off_audio")->activeSelf());
  EXPECT_EQ(world.prefs().GetInt("isStartIs"), 1);
  world.Tap("Canvas/Menu/Buttons/ShowSettings");
  // The stored 1 started the game muted, so the first press turns the sound on and stores 0.
  world.Tap("Canvas/Menu/Settings/onoff_audio");
  EXPECT_EQ(world.runtime().audio.masterVolume, 1);
  EXPECT_EQ(world.prefs().GetInt("flag_audio"), 0);
}

TEST(OnlySrart, ShowsItsPanelOnceAfterEachVisitOfTheMenu) {
  World world;
  // The menu sets isStartIs to 1, and the home scene shows its panel and puts it back to 0. The
  // second visit comes from City without passing the menu, so it finds 0 and shows no panel.
  world.LoadGameScene("Menu");
  world.LoadGameScene("Simulation");
  EXPECT_TRUE(world.scene().Find("Overlay/WelcomePanel")->activeSelf());
  EXPECT_EQ(world.prefs().GetInt("isStartIs"), 0);
  world.LoadGameScene("City");
  world.LoadGameScene("Simulation");
  EXPECT_FALSE(world.scene().Find("Overlay/WelcomePanel")->activeSelf());
}

TEST(GoOnCity, LoadsOnlyAfterTheTransitionAndFadesTheSoundtrack) {
  World world;
  world.prefs().SetInt("isLearning", 1);  // the tutorial has been seen; the bottom bar shows
  world.LoadGameScene("Simulation");
  auto* travel = world.scene().FindObjectOfType<GoOnCity>();
  // These pointers belong to the loaded home scene, so the volume has to be read before the change
  // to City.
  auto* music = world.scene().Find("World/Music")->GetComponent<AudioSource>();
  auto* anim = world.scene().Find("FadeCanvas/Transition")->GetComponent<Animator>();
  // A transition that never reports its end: the soundtrack fades but no load begins.
  anim->Play("Idle");
  travel->isD = false;
  world.runtime().QueueTap(world.scene().Find("Canvas/NavBar/GoCity")->GetComponent<Button>());
  world.Frame();
  anim->Play("Idle");  // cut the transition short so Done never comes
  world.Advance(3);
  EXPECT_EQ(world.runtime().ActiveSceneName(), "Simulation");
  EXPECT_EQ(music->volume, 0);
  // Called by hand in place of the animation's end. The load follows within 0.2 seconds, which
  // shows that it was waiting for this call alone.
  travel->Done();
  world.Advance(0.2);
  EXPECT_EQ(world.runtime().ActiveSceneName(), "City");
  EXPECT_EQ(world.prefs().GetString("scene_number"), "City");
}

TEST(GoOnCity, ShopJobDoesNotRecordItselfAsThePlaceToResume) {
  World world;
  world.LoadGameScene("Street");
  EXPECT_EQ(world.prefs().GetString("scene_number"), "Street");
  // ShopJob leaves scene_number at Street, so a game resumed from the menu opens Street and not
  // the job.
  world.LoadGameScene("ShopJob");
  EXPECT_EQ(world.prefs().GetString("scene_number"), "Street");
}

TEST(FadeOut, SilentSoundtrackIsLeftAsItIs) {
  World world;
  auto* source = world.Create("Music")->AddComponent<AudioSource>();
  source->volume = 0;
  // Serves here only as a component that can run the routine.
  auto* holder = world.Create("Holder")->AddComponent<SavingScene>();
  world.Begin();
  holder->StartRoutine(FadeOut(source));
  // No frame has passed since StartRoutine, so a count of 0 means that the fade ended at once on
  // finding a volume of 0.
  EXPECT_EQ(holder->RunningRoutines(), 0);
  EXPECT_EQ(source->volume, 0);
}
