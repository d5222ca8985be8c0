/*
 * Supplies two loads to compare: a bare loop of virtual calls, and a runtime whose scene holds
 * `count` objects with one counting behaviour each.
 */
#include "bench/frame_pair.h"

namespace {
class Trivial : public Behaviour {
 public:
  int ticks = 0;
  void Update() override { ++ticks; }
};
}  // namespace

void PlainLoop(const std::vector<std::unique_ptr<PlainItem>>& items) {
  for (const auto& item : items) item->Update();
}

std::unique_ptr<Runtime> TrivialComponentsRuntime(int count) {
  auto runtime = std::make_unique<Runtime>();
  runtime->log.SetEcho(false);
  runtime->RegisterScene(0, "Bench", [count](Scene& scene) {
    for (int i = 0; i < count; ++i) scene.CreateObject("c")->AddComponent<Trivial>();
  });
  runtime->LoadScene(0);
  // Plays the first frame here, before the caller starts measuring.
  runtime->Frame(1.0 / 60);
  return runtime;
}
