#pragma once
// The shop shift: a fitness check on entering, the shop view and the puzzle view with their
// panels, and the pay for a solved puzzle, higher for fewer moves.
#include <algorithm>

#include "game/core/parametrs.h"

class ShopJob : public Behaviour {
 public:
  GameObject* cam1 = nullptr;  // the shop view
  GameObject* cam2 = nullptr;  // the puzzle view
  GameObject* panelStart = nullptr;
  GameObject* panelPause = nullptr;
  GameObject* panelEnd = nullptr;
  GameObject* panelGoAway = nullptr;
  Text* textmoney = nullptr;
  int basis = 200;
  Parametrs* parametrs = nullptr;
  AudioSource* audioSource = nullptr;
  ClipRef audioClip;
  GameObject* LowEat = nullptr;
  GameObject* LowLife = nullptr;

  static constexpr int kMinEat = 50;
  static constexpr int kMinLife = 75;
  static constexpr int kEatCost = 50;
  static constexpr int kLifeCost = 75;
  static constexpr int kMoveAllowance = 500;

  void Start() override;
  // Whether the stored health and food allow a shift; shows the refusal and its warnings if not.
  bool CheckParam();
  void SetGame();
  void SetPause();
  // Pays a solved puzzle of `click` moves.
  void SetEnd(int click);
  // basis + the moves left of the allowance; a move count below 0 (a damaged save) counts as none.
  int Pay(int click) const {
    return AddSaturated(basis, kMoveAllowance - std::clamp(click, 0, kMoveAllowance));
  }

 private:
  void ShowViews(bool shop, bool start, bool pause, bool end);
  void PlayButton();
};
