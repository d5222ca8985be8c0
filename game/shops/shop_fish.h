#pragma once
// The aquarium's fish shop: fish for diamonds, up to 15; while any swim, the mood rises by one
// at an interval that shortens with their number.
#include "game/core/parametrs.h"

class StoryTasks;

class Shop_fish : public Behaviour {
 public:
  GameObject* FishCanvas = nullptr;
  StoryTasks* ST = nullptr;  // the scene's task registry, taken at start when not given
  AudioSource* audioSource = nullptr;
  ClipRef zapret;
  ParticleSystem* fishes = nullptr;  // one particle per fish
  int count_of_fish = 0;
  static constexpr int kAquariumSize = 15;
  int max_lvl_fish = kAquariumSize;
  Parametrs* main = nullptr;
  Text* text_count = nullptr;
  Text* text_cost = nullptr;
  Text* text_diamonds = nullptr;
  int cost = 1;      // diamonds for the next fish
  float period = 1;  // seconds between two mood steps

  void Start() override;
  void Update() override;
  void add_fish();
  void nullfish();
  void node_fish();
  void DeactivePanel();
  void Buff();

 private:
  void ShowFish();  // the particle count and the swimming interval follow the count
  void NoteLabels();
  void RestartMoodTimer();
  float nextActionTime = 0;  // game time of the next mood step
};
