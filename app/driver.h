#pragma once
// The headless driver: plays a script of player actions on the real scenes.
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/script.h"
#include "platform/runtime.h"

class HeadlessDriver {
 public:
  // A command's work; returns an error message, empty when it held.
  using Handler = std::function<std::string(const std::vector<std::string>& args)>;

  HeadlessDriver(Runtime& runtime, std::ostream& out);
  // 0 when every line held, 1 at the first that did not (named on `err`), 2 for an unreadable script.
  int Run(const ParsedScript& script, std::ostream& err);
  void AddCommand(const std::string& name, int minArgs, int maxArgs, Handler handler);

  static constexpr double kFrameRate = 60;

 private:
  struct Command {
    int minArgs, maxArgs;
    Handler handler;
  };
  // The one visible control a script names (label text, path or name), or why there is none.
  std::string FindControl(const std::string& target, GameObject*& found);
  std::string Tap(const std::string& target);
  std::string Slide(const std::string& target, const std::string& value);   // a slider moved to a value
  std::string Choose(const std::string& target, const std::string& index);  // a drop-down entry picked
  std::string LoadAsTravel(const std::string& nameOrIndex);
  std::string Expect(const std::string& key, const std::string& value);
  // A numeric key within [min, max], for results drawn by chance.
  std::string ExpectRange(const std::string& key, const std::string& min, const std::string& max);
  std::string ExpectText(const std::string& path, const std::string& text);
  std::string ExpectActive(const std::string& path, const std::string& state);
  std::string ExpectShown(const std::string& text);
  // The int keys starting with `prefix` add up to `value` (copies of every card: "Collection_").
  std::string ExpectSum(const std::string& prefix, const std::string& value);
  std::string Set(const std::string& key, const std::string& type, const std::string& value);
  void Dump();
  void DumpUi();
  void Frame() { runtime_.Frame(1.0 / kFrameRate); }
  Scene* scene() const { return runtime_.activeScene(); }

  Runtime& runtime_;
  std::ostream& out_;
  std::map<std::string, Command> commands_;
};

// Escapes line breaks and tabs so a text fits on one output line.
std::string OneLine(const std::string& text);
