#pragma once
// Animation controllers: named states with a length and timed events, bool and int parameters,
// and transitions that follow the parameters. The front end shows what a state means.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/object.h"

struct AnimatorState {
  std::string name;
  double length = 0;  // seconds; 0 means it holds still
  bool loop = false;
  std::string next;  // state entered when a non-looping state ends ("" stays)
  struct TimedEvent {
    double time;
    std::function<void()> action;
  };
  std::vector<TimedEvent> events;
};

struct AnimatorTransition {
  std::string from;  // "" means from any state
  std::string to;
  std::string parameter;
  int value = 1;  // a bool parameter compares as 1 or 0
};

class Animator : public Behaviour {
 public:
  Animator() { executionOrder = 1000; }
  AnimatorState& AddState(std::string name, double length = 0);
  void AddTransition(std::string from, std::string to, std::string parameter, int value);
  void SetDefaultState(const std::string& name);

  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  // Starts a state from its beginning; an unknown name is logged and ignored.
  void Play(const std::string& state);

  const std::string& currentState() const { return current_; }
  // The current state takes its object out of view: its name ends in "Off" or "Hide"
  // (the interface's "CanvasOff", the phone's "Hide"). Such an object is neither drawn nor tapped.
  bool IsLeaving() const;
  // The state it rests in: the first one added, or the one set as default.
  const std::string& defaultState() const { return default_; }
  double stateTime() const { return stateTime_; }
  double normalizedTime() const;
  float speed = 1;

  // Advances the state clock, fires the events it passes and follows transitions.
  void Step(double dt);
  const AnimatorState* FindState(const std::string& name) const;

 private:
  void Enter(const std::string& state);
  void FollowTransitions();
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
  std::map<std::string, int> parameters_;
  std::string current_;
  std::string default_;
  double stateTime_ = 0;
};

// Moves an object through timed positions while an animator plays a state (the drone flying in at the
// window and out again, hovering while it waits there), read off the state's own clock: the object is
// where the state's time says at every frame, however the frames fall. Between two keys it eases in
// and out; before the first key and after the last it rests on them. A state without keys leaves the
// object where it is.
class AnimatorPath : public Behaviour {
 public:
  struct Key {
    double time;
    Vector3 position;  // local position of the moved object
  };
  const Animator* animator = nullptr;
  Transform* moved = nullptr;
  std::map<std::string, std::vector<Key>> keys;  // by state, in time order

  void LateUpdate() override;
  // Where the path puts the object at `time` into a state with these keys.
  static Vector3 At(const std::vector<Key>& keys, double time);
};
