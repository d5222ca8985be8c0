#pragma once
// The goods catalogue: a strip of item models that glides item by item, a card for the current
// item, and buying each item once (remembered under its save word, so the home shows it).
#include <string>
#include <vector>

#include "game/core/parametrs.h"

struct Tovar {
  enum class ComponentType { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Legenfary = 4, Relic = 5 };

  std::string name;
  Prefab tovar;  // the item's model on the strip
  int cost = 0;
  std::string more;
  ComponentType Rare = ComponentType::Common;
  int isByed = 0;
  int smile = 0;  // the item's mood value; the catalogue itself never reads it
  std::string SaveWord;
};

class TovarController : public Behaviour {
 public:
  Parametrs* param = nullptr;
  std::vector<::Tovar> Tovar;
  std::vector<SpriteRef> rare;  // card background per rarity
  Image* BackGroung = nullptr;
  float speed = 5;
  int NowPointNum = 0;
  float TargetPosX = 0;
  float gap = 3;
  float Pgap = -3;
  GameObject* Parent = nullptr;  // the strip
  Button* ByeButton = nullptr;
  Text* NameText = nullptr;
  Text* DesText = nullptr;
  Text* CostText = nullptr;
  Text* isByedText = nullptr;
  Text* storyDisplay = nullptr;
  Text* moneyDisplay = nullptr;
  Text* diamondDisplay = nullptr;
  AudioSource* Btn = nullptr;
  ClipRef KassaFX;
  ClipRef ZapretFX;
  ClipRef ScrollFX;

  void Start() override;
  void FixedUpdate() override;
  void GoR();
  void GoL();
  void Buy();
  void Note();
  void save();

  bool sliding() const { return Go; }
  static std::string BoughtKey(const std::string& saveWord) { return "isByed_tovar_" + saveWord; }

 private:
  void Step(int direction);
  bool Go = false;
};
