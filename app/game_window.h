#pragma once
// The player's window: 1280 × 720 landscape, resizable with the picture letterboxed, fullscreen on F11
// (or from the start), mouse and touch as taps, Escape as back, sound, about sixty frames a second.
#include <SDL.h>

#include <iosfwd>
#include <memory>
#include <string>

#include "app/options.h"
#include "app/pointer_input.h"
#include "app/scene_renderer.h"
#include "app/sound_output.h"

class GameWindow {
 public:
  explicit GameWindow(Runtime& runtime);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Opens the window (video must be up); false, with the reason, when it cannot.
  bool Open(bool fullscreen, std::string& error);
  // One pass: the events, a frame of `dt` seconds, the sounds and the drawing; false once the game ends.
  bool Step(double dt);
  // Steps at about 60 frames a second until the player quits.
  void Run();
  void ToggleFullscreen();

  SDL_Window* window() const { return window_; }
  // The last step drew a frame: something on screen changed.
  bool drew() const { return drew_; }
  // Sound starts once the first frame is on screen.
  void EnableSound() { wantSound_ = true; }

  static constexpr double kFrameSeconds = 1.0 / 60;
  // While nothing on screen moves, the longest sleep between two looks at the game.
  static constexpr double kIdleLookSeconds = 0.1;

 private:
  Runtime& runtime_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<SoundOutput> sound_;
  bool wantSound_ = false;
  bool redraw_ = true;  // the window needs its picture whatever the scene shows
  bool drew_ = false;   // the last step drew a frame
  PointerInput pointer_;
};

// The game in its window on the launch scene; 2 (with a message naming --headless on `err`) when there
// is no display to open it on.
int RunWindow(const CommandLine& cl, std::ostream& err);
