#include "game/shops/shop_fish.h"

#include "game/story/story_tasks.h"
#include "platform/render.h"

void Shop_fish::Start() {
  if (!ST) ST = scene().FindObjectOfType<StoryTasks>(true);
  max_lvl_fish = kAquariumSize;
  PrefStore& store = Prefs();
  if (store.HasKey("count_of_fish")) {
    count_of_fish = store.GetInt("count_of_fish");
  } else {
    count_of_fish = 0;
    store.SetInt("count_of_fish", 0);
  }
  cost = count_of_fish + 1;
  ShowFish();
  RestartMoodTimer();
  NoteLabels();
}

void Shop_fish::RestartMoodTimer() {
  // The mood steps count from now, not from the game's launch: a late visit takes no steps at once.
  nextActionTime = static_cast<float>(Time().time) + period;
}

void Shop_fish::ShowFish() {
  if (fishes) fishes->maxParticles = count_of_fish;
  if (count_of_fish > 0) period = 5.0f / static_cast<float>(count_of_fish);
}

void Shop_fish::NoteLabels() {
  SetText(text_count, std::to_string(count_of_fish));
  SetText(text_cost, std::to_string(cost));
  if (main) SetText(text_diamonds, std::to_string(main->diamonds));
}

void Shop_fish::Update() {
  if (count_of_fish <= 0) return;
  if (Time().time > nextActionTime) {
    nextActionTime += period;
    Buff();
  }
}

void Shop_fish::add_fish() {
  GUARD(main != nullptr, "the aquarium has no wallet");
  if (main->diamonds < cost || count_of_fish >= max_lvl_fish) {
    PlayOnce(audioSource, zapret);
    return;
  }
  main->diamonds = AddSaturated(main->diamonds, -int64_t{cost});
  count_of_fish += 1;
  cost = count_of_fish + 1;
  ShowFish();
  if (count_of_fish == 1) RestartMoodTimer();  // the first fish of an empty tank
  Prefs().SetInt("count_of_fish", count_of_fish);
  NoteLabels();
  main->Save();
  main->Note();
  if (ST)
    ST->taskIsDone("fishes");
  else
    LogWarning("aquarium: no task list to mark \"fishes\" done");
}

void Shop_fish::nullfish() {
  // The price stays what the next fish would have cost, until the next purchase or start.
  count_of_fish = 0;
  if (fishes) {
    fishes->maxParticles = 0;
    fishes->Play();
  }
  SetText(text_count, "0");
  Prefs().SetInt("count_of_fish", 0);
}

void Shop_fish::node_fish() {
  Show(FishCanvas, true);
  NoteLabels();
}

void Shop_fish::DeactivePanel() {
  Show(FishCanvas, false);
}

void Shop_fish::Buff() {
  GUARD(main != nullptr, "the aquarium has no wallet");
  if (main->smile >= main->max_smile) return;
  main->smile += 1;
  main->Save();
  SetText(main->smileDisplay, std::to_string(main->smile));
  // The need icons' rule: a maximum below 100 gives a percentage of 0 rather than a division by zero.
  int divisor = main->max_smile / 100;
  float x = divisor == 0 ? 0 : static_cast<float>(main->smile) / static_cast<float>(divisor);
  if (main->Ismile) main->Ismile->color = Parametrs::TintOf(x);
  if (main->smileSlider) {
    main->smileSlider->maxValue = static_cast<float>(main->max_smile);
    main->smileSlider->SetValue(static_cast<float>(main->smile));
  }
}
