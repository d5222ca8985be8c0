#pragma once
// Click and change actions of UI elements. Actions wired by the scene stay for the scene's life;
// actions added at run time can be removed again.
#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class Event {
 public:
  using Action = std::function<void(Args...)>;
  // Wired by the scene builder; RemoveAllListeners leaves it in place.
  void AddPersistentListener(Action action) { persistent_.push_back(std::move(action)); }
  int AddListener(Action action) {
    runtime_.push_back({++nextId_, std::move(action)});
    return nextId_;
  }
  void RemoveListener(int id) {
    std::erase_if(runtime_, [id](const auto& entry) { return entry.first == id; });
  }
  void RemoveAllListeners() { runtime_.clear(); }
  int ListenerCount() const { return static_cast<int>(persistent_.size() + runtime_.size()); }

  // Scene actions first, then run-time ones in the order they were added.
  void Invoke(Args... args) const {
    auto persistent = persistent_;
    auto added = runtime_;
    for (const auto& action : persistent) action(args...);
    for (const auto& entry : added) entry.second(args...);
  }

 private:
  std::vector<Action> persistent_;
  std::vector<std::pair<int, Action>> runtime_;
  int nextId_ = 0;
};
