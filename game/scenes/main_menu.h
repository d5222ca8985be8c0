#pragma once
// The launch scene: the loading screen that resumes the saved scene, and the main menu with
// its new-game reset, settings page, sound and light switches and quit.
#include <string>

#include "platform/runtime.h"

class LoudMenu : public Behaviour {
 public:
  GameObject* LOXtext = nullptr;
  int rrandom = 0;
  std::string scene;

  void Start() override;
  void GoGame();
  Routine launchLevel();
};

class MainMenu : public Behaviour {
 public:
  GameObject* Light = nullptr;
  GameObject* Buttons_menu = nullptr;
  GameObject* Buttons_settings = nullptr;
  GameObject* Text_menu = nullptr;
  GameObject* Text_settings = nullptr;
  GameObject* Autors_panel = nullptr;
  GameObject* Ramen = nullptr;
  GameObject* On_audio = nullptr;
  GameObject* Off_audio = nullptr;
  GameObject* Panel_yesli = nullptr;
  GameObject* Panel_Main_menu = nullptr;
  Text* Chest_display = nullptr;
  LoudMenu* LM = nullptr;

  void Start() override;
  void Rili();
  void Nett();
  void ShowZero();
  void ShowSettings();
  void ShowMenu();
  void ExitGame();
  void onoff_audio();
  void OnOf_liht();

 private:
  int flag_ramen = 0;
  int flag_aubio = 0;
};
