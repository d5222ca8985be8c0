/*
 * Runs a state machine with its own clock. Setting a parameter may follow a transition at once,
 * while Step moves the clock, fires the timed events it passes and enters the follow-up state at
 * the end. Play, transitions and follow-ups share one entry method, which resets the clock and
 * fires the events at time 0. AnimatorPath has no clock: it places its object from the animator's
 * current state and time.
 */
#include "platform/animator.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/scene.h"

// The returned reference points into a vector, so finish filling in a state before adding another,
// which may move it.
AnimatorState& Animator::AddState(std::string name, double length) {
  states_.push_back({std::move(name), length, false, "", {}});
  if (current_.empty()) current_ = default_ = states_.back().name;
  return states_.back();
}

void Animator::AddTransition(std::string from, std::string to, std::string parameter, int value) {
  transitions_.push_back({std::move(from), std::move(to), std::move(parameter), value});
}

void Animator::SetDefaultState(const std::string& name) {
  // Set directly rather than through Enter, so events at time 0 don't fire here.
  current_ = default_ = name;
  stateTime_ = 0;
}

void Animator::SetBool(const std::string& name, bool value) {
  parameters_[name] = value ? 1 : 0;
  FollowTransitions();
}
bool Animator::GetBool(const std::string& name) const {
  auto it = parameters_.find(name);
  return it != parameters_.end() && it->second != 0;
}
void Animator::SetInteger(const std::string& name, int value) {
  parameters_[name] = value;
  FollowTransitions();
}
int Animator::GetInteger(const std::string& name) const {
  auto it = parameters_.find(name);
  return it == parameters_.end() ? 0 : it->second;
}

bool Animator::IsLeaving() const { return current_.ends_with("Off") || current_.ends_with("Hide"); }

const AnimatorState* Animator::FindState(const std::string& name) const {
  for (const auto& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

void Animator::Play(const std::string& state) {
  if (!FindState(state)) {
    LogWarning("animator " + gameObject().Path() + ": no state \"" + state + "\"");
    return;
  }
  Enter(state);
}

void Animator::Enter(const std::string& state) {
  current_ = state;
  stateTime_ = 0;
  // An event at time 0 fires on entry.
  if (const AnimatorState* s = FindState(state))
    for (const auto& e : s->events)
      if (e.time <= 0) e.action();
}

double Animator::normalizedTime() const {
  const AnimatorState* s = FindState(current_);
  // A state that holds still, or an unknown one, counts as finished.
  if (!s || s->length <= 0) return 1;
  return stateTime_ / s->length;
}

void Animator::FollowTransitions() {
  // The first match in the order of adding wins, and one call follows at most one transition.
  // Transitions into the current state are passed over, so setting the same value again doesn't
  // restart it. A parameter never set reads as 0 and so matches a transition whose value is 0.
  for (const auto& t : transitions_) {
    if ((!t.from.empty() && t.from != current_) || t.to == current_) continue;
    if (GetInteger(t.parameter) == t.value) {
      Enter(t.to);
      return;
    }
  }
}

void Animator::Step(double dt) {
  const AnimatorState* s = FindState(current_);
  if (!s || s->length <= 0) return;
  double before = stateTime_;
  double after = before + dt * speed;
  std::string state = current_;
  if (s->loop) {
    for (const auto& e : s->events)
      if (e.time > before && e.time <= after) e.action();
    stateTime_ = after;
    while (stateTime_ >= s->length) stateTime_ -= s->length;
    return;
  }
  stateTime_ = std::min(after, s->length);
  // Copy: an event may play another state and change the list we walk.
  auto events = s->events;
  std::string next = s->next;
  double length = s->length;
  for (const auto& e : events) {
    // The window leaves out its start and includes its end, so an event on a frame boundary fires
    // once: a step from 0.5 to 1.0 fires the event at 1.0, and the next step doesn't. Events at 0
    // were already fired on entry.
    if (e.time > before && e.time <= after) {
      e.action();
      if (current_ != state) return;  // the event moved the animator on
    }
  }
  // The clock stops at the length, so only the step that reaches the end passes this test. The
  // next state starts from 0, without the time left over.
  if (after >= length && before < length && !next.empty()) Enter(next);
}

Vector3 AnimatorPath::At(const std::vector<Key>& keys, double time) {
  if (keys.empty()) return {};
  if (time <= keys.front().time) return keys.front().position;
  for (size_t i = 1; i < keys.size(); ++i) {
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    if (time >= b.time) continue;
    float t = b.time > a.time ? static_cast<float>((time - a.time) / (b.time - a.time)) : 1;
    // Smoothstep: the speed is zero at both keys. A quarter of the time covers about 0.16 of the
    // way, half the time exactly half.
    t = t * t * (3 - 2 * t);
    return a.position + (b.position - a.position) * t;
  }
  return keys.back().position;
}

void AnimatorPath::LateUpdate() {
  if (!animator || !moved) return;
  auto it = keys.find(animator->currentState());
  if (it == keys.end() || it->second.empty()) return;
  moved->localPosition = At(it->second, animator->stateTime());
}
