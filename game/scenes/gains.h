#pragma once
// What the player's statistics gain and lose shows where it happened. Every change floats up as
// "+50" in green or "−13" in red beside the stat's icon, from the press that caused it or, when
// nothing was pressed (the night, health running down), from the stat's place on the status bar.
// The status bar's numbers count to their new value instead of jumping there.
#include <string>
#include <vector>

#include "game/core/parametrs.h"

class GainDisplay : public Behaviour {
 public:
  GainDisplay() { executionOrder = 980; }  // after the frame's changes

  static constexpr double kFloatSeconds = 1.3;
  static constexpr float kRise = 80;         // canvas pixels over the float's life
  static constexpr double kPressNear = 0.6;  // a change this soon after a press is the press's
  static constexpr float kRowGap = 34;       // between the floats of one moment

  struct Stat {
    int Parametrs::*field;
    std::string sprite;    // the stat's icon, drawn beside the number
    Text* home = nullptr;  // its number on the status bar
  };

  Parametrs* param = nullptr;
  GameObject* layer = nullptr;  // the canvas the floats rise on
  std::vector<Stat> stats;

  void LateUpdate() override;
  // Floats rising now, and their texts, oldest first.
  std::vector<std::string> Floating() const;

 private:
  struct Float {
    Ref<GameObject> object;
    RectTransform* rect = nullptr;
    CanvasGroup* group = nullptr;
    Text* text = nullptr;
    Vector2 from;
    double since = 0;
  };
  void Spawn(const Stat& stat, int delta, Vector2 from);
  void Rise();
  std::vector<int> last_;
  bool seen_ = false;
  std::vector<Float> floats_;
};

class CountingLabel : public Behaviour {
 public:
  CountingLabel() { executionOrder = 985; }  // after the status bar's refresh

  static constexpr double kCountSeconds = 0.5;

  Text* label = nullptr;

  void LateUpdate() override;
  bool counting() const { return since_ >= 0; }

 private:
  std::string written_;  // what this wrote last; anything else was written by the status bar
  std::string target_;   // the status bar's text, shown exactly once the count arrives
  long long shown_ = 0;  // the number on the label now
  bool hasShown_ = false;
  long long from_ = 0, to_ = 0;
  bool grouped_ = false;
  double since_ = -1;
};

// Signed with a true minus and grouped: "+1.500", "−13".
std::string SignedAmount(int delta);
