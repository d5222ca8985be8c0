#pragma once
// The headless driver: plays a script of player actions on the real scenes. Every press goes through the
// window's own pointer path at the point where its target is drawn, so a script reaches only what a
// player could: a press that something else would take goes to that, and the script fails naming it.
#include <SDL.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/pointer_input.h"
#include "app/script.h"
#include "platform/runtime.h"

class HeadlessDriver {
 public:
  // A command's work; returns an error message, empty when it held.
  using Handler = std::function<std::string(const std::vector<std::string>& args)>;

  HeadlessDriver(Runtime& runtime, std::ostream& out);
  // 0 when every line held, 1 at the first that did not (named on `err`), 2 for a script it cannot read
  // or a number it cannot honour.
  int Run(const ParsedScript& script, std::ostream& err);

  static constexpr double kFrameRate = 60;

 private:
  void AddCommand(const std::string& name, Handler handler);
  // The one thing a script names to press (a control's label, a world object's caption, a path or a
  // name) that is in view, or why there is none.
  std::string FindTarget(const std::string& target, GameObject*& found);
  // The control (or world object) pressed and let go where it is drawn.
  std::string Tap(const std::string& target);
  std::string Slide(const std::string& target, double value);
  std::string Choose(const std::string& target, int index);
  std::string Scroll(const std::string& target, double pixels);
  std::string Drag(SDL_FPoint from, SDL_FPoint to, double seconds);
  std::string MoveClock(const std::string& amount);
  std::string LoadAsTravel(const std::string& nameOrIndex);
  std::string Expect(const std::string& key, const std::string& value);
  // A numeric key within [min, max], for results drawn by chance.
  std::string ExpectRange(const std::string& key, double min, double max);
  std::string ExpectText(const std::string& path, const std::string& text);
  std::string ExpectActive(const std::string& path, const std::string& state);
  std::string ExpectShown(const std::string& text);
  // The int keys starting with `prefix` add up to `value` (copies of every card: "Collection_").
  std::string ExpectSum(const std::string& prefix, const std::string& value);
  std::string Set(const std::string& key, const std::string& type, const std::string& value);
  std::string Advert(const std::string& answer);
  void Dump();
  void DumpUi();

  // A press at a point where `thing` should take it; when something else does, the press goes there all
  // the same and the failure names it.
  std::string PressWhereDrawn(const GameObject& thing, const std::string& name);
  // The left button pressed at a point and let go there, a frame each, as a click in the window.
  void Click(SDL_FPoint p);
  void Frame();
  void Play(double seconds);
  // A failure that is the script's, not the game's (exit 2).
  std::string Unhonourable(const std::string& why);
  Scene* scene() const { return runtime_.activeScene(); }

  Runtime& runtime_;
  std::ostream& out_;
  PointerInput pointer_;
  std::map<std::string, Handler> commands_;
  bool unhonourable_ = false;
};

// Escapes line breaks and tabs so a text fits on one output line.
std::string OneLine(const std::string& text);
