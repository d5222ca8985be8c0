#pragma once
// What every game scene is built on, handed to each subsystem's content so it can wire its
// components to the scene's player statistics, canvas and travel.
#include <string>
#include <vector>

#include "content/ui_kit.h"
#include "game/core/parametrs.h"
#include "game/scenes/hero_line.h"
#include "game/scenes/travel.h"

// The mood bar's maximum.
constexpr int kFullMood = 100;

struct SceneKit {
  Scene& scene;
  GameObject* canvas = nullptr;   // the scene's main UI
  GameObject* overlay = nullptr;  // a canvas above it for panels and windows
  GameObject* world = nullptr;    // root of the scene's world objects
  GameObject* camera = nullptr;   // the main camera
  Parametrs* param = nullptr;     // null in scenes without player statistics
  GoOnCity* travel = nullptr;
  Animator* transition = nullptr;
  AudioSource* music = nullptr;
  GameObject* navBar = nullptr;    // the bottom bar where subsystems add their buttons
  GameObject* feedback = nullptr;  // a canvas above every panel: rising gains, the hero's lines
  HeroLine* hero = nullptr;        // says why an action was refused, or what a thing is doing
  // Next free slot of the bottom bar, left to right.
  Rect NextNavSlot();
  int navCount = 0;
};

struct GameSceneOptions {
  bool statusBar = true;   // a `Parametrs` with the status display
  bool savesScene = true;  // holds a `SavingScene`
  std::string musicTrack = "music_home";
};

// The frame of a game scene: camera, canvases, music, the status bar with `Parametrs`,
// `SavingScene`, the transition screen and `GoOnCity`.
SceneKit BuildGameFrame(Scene& scene, const GameSceneOptions& options);
// Every press of the scene answers at once: a click where it makes no sound of its own, a give under
// the finger for a world object.
void AddTapAnswer(Scene& scene, GameObject* world);
// A travel button of the bottom bar that plays the transition through `GoOnCity`.
Button* TravelButton(SceneKit& kit, const std::string& operation, const std::string& label);
// A world object: a coloured box of the given scale, with a collider so it can be tapped.
GameObject* WorldBox(Scene& scene, GameObject* parent, const std::string& name, Vector3 position,
                     Vector3 scale, Color color, const std::string& caption = "");
