/*
 * Decides which scene the launch leads to and drives the menu's pages. LoudMenu reads the saved
 * scene name in Start, and GoGame loads whatever its field holds by then. MainMenu applies the
 * stored flags at Start and swaps pages by showing one group and hiding the other. A new game
 * resets the stored values and also changes LoudMenu's field, so the two stay in step.
 */
#include "game/scenes/main_menu.h"

#include <utility>
#include <variant>
#include <vector>

#include "game/scenes/sound_switch.h"

void LoudMenu::Start() {
  Show(LOXtext, false);
  scene = Prefs().HasKey("scene_number") ? Prefs().GetString("scene_number") : "Simulation";
  // A name that is no game scene would leave the loading label up for good: go home instead.
  if (runtime().SceneIndexOf(scene) <= 0) {
    LogWarning("LoudMenu: no game scene \"" + scene + "\" to resume, starting at home");
    scene = "Simulation";
  }
}

void LoudMenu::GoGame() {
  Show(LOXtext, true);
  StartRoutine(launchLevel());
}

Routine LoudMenu::launchLevel() {
  auto load = runtime().LoadSceneAsync(scene);
  if (!load->isDone) co_await NextFrame();
}

void MainMenu::Start() {
  Prefs().SetInt("isStartIs", 1);
  flag_ramen = Prefs().GetInt("flag_ramen");
  flag_aubio = Prefs().GetInt("flag_audio");
  Show(Ramen, false);
  ApplySound(runtime(), flag_aubio, On_audio, Off_audio);
  if (flag_ramen == 1) Show(Ramen, true);
  Show(Autors_panel, false);
  if (Chest_display) Chest_display->text = "";
}

void MainMenu::Rili() {
  Show(Panel_yesli, true);
  Show(Panel_Main_menu, false);
}

void MainMenu::Nett() {
  Show(Panel_yesli, false);
  Show(Panel_Main_menu, true);
}

void MainMenu::ShowZero() {
  // A new game starts the player's life afresh; the quality and sound chosen for this phone stay.
  std::vector<std::pair<const char*, int32_t>> settings;
  // A key that is absent or holds no integer is not carried over, so a quality never chosen stays
  // unset and the quality menu can still fill in its default.
  for (const char* key : {"qua_number", "flag_audio"}) {
    auto stored = Prefs().All().find(key);
    if (stored != Prefs().All().end() && std::holds_alternative<int32_t>(stored->second))
      settings.emplace_back(key, std::get<int32_t>(stored->second));
  }
  Prefs().DeleteAll();
  for (auto [key, value] : settings) Prefs().SetInt(key, value);
  Show(Panel_yesli, false);
  Show(Panel_Main_menu, true);
  Prefs().SetString("scene_number", "Simulation");
  Prefs().SetInt("_isNull_", 0);
  // LM took its name from the store in its own Start, so without this GoGame would still load the
  // old game's scene.
  if (LM) LM->scene = "Simulation";
}

void MainMenu::ShowSettings() {
  Show(Text_menu, false);
  Show(Text_settings, true);
  Show(Buttons_menu, false);
  Show(Buttons_settings, true);
}

void MainMenu::ShowMenu() {
  Show(Text_menu, true);
  Show(Text_settings, false);
  Show(Buttons_menu, true);
  Show(Buttons_settings, false);
}

void MainMenu::ExitGame() { runtime().Quit(); }

void MainMenu::onoff_audio() { flag_aubio = SwitchSound(runtime(), On_audio, Off_audio); }

void MainMenu::OnOf_liht() {
  if (Light) Light->SetActive(!Light->activeSelf());
}
