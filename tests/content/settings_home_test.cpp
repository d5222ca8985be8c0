/*
 * Drives the home scene's room controls with simulated taps and checks the light, lamp, music,
 * sound and quality level that result. Each test builds a Home, which stores its preferences,
 * loads Menu and then Simulation, so the menu's start-up work is already done when the controls
 * are used. The tests tap by scene path, let simulated time pass where a change needs it, then
 * read components, the runtime or the preferences.
 */
#include <gtest/gtest.h>

#include "tests/support/world.h"

namespace {
// The home after its tutorial, so the controls are on screen.
struct Home {
  World world;
  explicit Home(bool muted = false) {
    // Both keys have to be stored before the scenes load, because later writes would miss the
    // start-up that reads them.
    world.prefs().SetInt("isLearning", 1);
    // The flag counts mutes: 1 is silent and 0 is audible.
    if (muted) world.prefs().SetInt("flag_audio", 1);
    world.LoadGameScene("Menu");  // applies the stored sound, as every launch does
    world.LoadGameScene("Simulation");
  }
  GameObject* Find(const std::string& path) { return world.scene().Find(path); }
};
}  // namespace

TEST(HomeSettings, LightButtonDimsTheRoomAndBringsItBack) {
  Home home;
  Light* light = home.Find("World/RoomLight")->GetComponent<Light>();
  home.world.Tap("Canvas/RoomControls/OnOffLight");
  // Intensity is read only after 4 simulated seconds, so the change has finished; 3 is full and
  // 0.1 dimmed.
  home.world.Advance(4);
  EXPECT_NEAR(light->intensity, 0.1f, 1e-3f);
  home.world.Tap("Canvas/RoomControls/OnOffLight");
  home.world.Advance(4);
  EXPECT_NEAR(light->intensity, 3, 1e-3f);
}

TEST(HomeSettings, LampButtonSwitchesTheFloorLampWhole) {
  Home home;
  GameObject* lamp = home.Find("World/Torsher/TorsherLight");
  home.world.Tap("Canvas/RoomControls/OnOf_liht");
  EXPECT_FALSE(lamp->activeSelf());
  home.world.Tap("Canvas/RoomControls/OnOf_liht");
  EXPECT_TRUE(lamp->activeSelf());
}

TEST(HomeSettings, MusicButtonMovesToTheNextHomeTrack) {
  Home home;
  home.world.Tap("Canvas/RoomControls/ChangeMusic");
  home.world.Advance(3);
  AudioSource* music = home.Find("World/Music")->GetComponent<AudioSource>();
  EXPECT_EQ(music->clip->name, "music_home_evening");
  EXPECT_FLOAT_EQ(music->volume, 1);
  EXPECT_TRUE(home.world.runtime().audio.Played("pshh"));
}

TEST(HomeSettings, SoundSwitchShowsTheStoredStateAndSwitchesForEveryScene) {
  Home home(true);
  EXPECT_TRUE(home.Find("Canvas/RoomControls/onoff_audio/Off_audio")->activeSelf());
  EXPECT_FALSE(home.Find("Canvas/RoomControls/onoff_audio/On_audio")->activeSelf());
  home.world.Tap("Canvas/RoomControls/onoff_audio");
  EXPECT_FLOAT_EQ(home.world.runtime().audio.masterVolume, 1);
  EXPECT_EQ(home.world.prefs().GetInt("flag_audio"), 0);
  EXPECT_TRUE(home.Find("Canvas/RoomControls/onoff_audio/On_audio")->activeSelf());
}

TEST(HomeSettings, SettingsPanelOpensWithTheCurrentLevelAndAppliesTheChosenOne) {
  Home home;
  home.world.Tap("Canvas/RoomControls/Add_Panel");
  GameObject* panel = home.Find("Overlay/SettingsPanel");
  ASSERT_TRUE(panel->activeSelf());
  auto* list = home.Find("Overlay/SettingsPanel/checkdropdown")->GetComponent<Dropdown>();
  // The list's index is the quality level itself, so entry 2 is level 2.
  EXPECT_EQ(list->value(), 2) << "the menu applied the default level";
  EXPECT_EQ(list->options[2], "Низкое");
  list->SetValue(6);
  // The choice reaches the platform and the store at once, before the panel is closed.
  EXPECT_EQ(home.world.runtime().quality.GetQualityLevel(), 6);
  EXPECT_EQ(home.world.prefs().GetInt("qua_number"), 6);
  home.world.Tap("Overlay/SettingsPanel/Hide_Panel");
  EXPECT_FALSE(panel->activeSelf());
}
