#pragma once
// The card collection: the catalogue of cards, the draw weighted by rarity, the saved number of
// copies per card, the grid of owned cards, the single-card view with browsing and selling, and
// the world objects that owned cards show.
#include <string>
#include <vector>

#include "game/core/parametrs.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/scene.h"

// One card of the catalogue.
struct UnoCollecion {
  enum class Component { Money = 0, Diamonds = 1 };
  enum class ComponentType { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Legendary = 4, Relic = 5 };

  std::string name;
  SpriteRef img;
  GameObject* item = nullptr;  // shown in the world while the card is owned
  Component TypeOfCost = Component::Money;
  int cost = 0;
  std::string more;
  ComponentType Rare = ComponentType::Common;  // also the index of the card's frame
  int isOwn = 0;
  std::string SaveWord;  // saved under "Collection_" + SaveWord

  std::string Key() const { return "Collection_" + SaveWord; }
};

enum class LR { Left = 0, Right = 1 };

class ListCard;

class CollectionController : public Behaviour {
 public:
  GameObject* ListPanel = nullptr;
  GameObject* UnoPanel = nullptr;
  AudioSource* source = nullptr;
  ClipRef clip;                      // page turn
  ClipRef buy;                       // sale
  Animator* CardAnimator = nullptr;  // "DIR", "CHcard"
  std::vector<UnoCollecion> uCollection;
  Image* Border = nullptr;
  Image* img = nullptr;
  std::vector<SpriteRef> Q;  // frame per rarity
  Text* name_info = nullptr;
  Text* more_info = nullptr;
  Text* uno_count = nullptr;
  Text* all_count = nullptr;
  Text* x_count = nullptr;
  Text* cost = nullptr;
  int NowNumber = 0;
  GameObject* Card = nullptr;
  std::vector<int> myCol;  // catalogue indices of the owned cards, in catalogue order
  std::vector<ListCard*> Cards;
  Prefab lCard;  // a list cell
  GameObject* lParent = nullptr;
  int Xgap = 0;
  int Ygap = 0;
  RectTransform* content = nullptr;
  int NumOfListCards = 0;
  Parametrs* param = nullptr;
  Image* Coin = nullptr;
  SpriteRef mon;
  SpriteRef dia;

  void Awake() override;
  void Start() override;

  // A catalogue index drawn by rarity weight, or -1 when there is nothing to draw.
  int RandomCard();
  void SetCardToCollection(int index);
  void SeeCardMore(int n);
  void SellCard();
  void GoToTheList();
  void ButtonLR(int dir);
  void ChangeCard();
  void UpdateCollection();
  void UpdateList();
  void ActiveItems();

  int owned() const { return owned_; }
  const std::vector<int>& allCollection() const { return allCollection_; }
  // The frame sprite of a rarity; empty when the scene gave fewer frames.
  SpriteRef Frame(UnoCollecion::ComponentType rare) const;
  bool IsCard(int index) const { return index >= 0 && index < static_cast<int>(uCollection.size()); }

 private:
  void PlayClip(const ClipRef& sound);
  std::vector<int> allCollection_;
  int owned_ = 0;
};

// What a card slot of a box and a cell of the list share: the face that shows one card.
class CardFace : public Behaviour {
 public:
  int MyNumber = 0;
  Image* img = nullptr;
  Image* border = nullptr;
  Text* name = nullptr;
  Text* more = nullptr;
  Button* card = nullptr;
  CollectionController* controller = nullptr;

  // TF 0 hides the card and disables its button; any other value shows it fully.
  void Active(float TF);

 protected:
  void ShowCard(int index);
};

// A card slot inside a delivery box.
class Chest_card : public CardFace {
 public:
  void SetCard(int num);
};

// A cell of the collection's grid; the cell numbered k shows the k-th owned card.
class ListCard : public CardFace {
 public:
  void Start() override;
  void Update() override;
  void SeeCard();
};

// Receives the flip animation's events.
class Card : public Behaviour {
 public:
  CollectionController* CC = nullptr;
  Animator* animator = nullptr;
  void CHange();
  void SetFalse();
};

// Holds the list's cells for the scene; the grid refreshes itself every frame.
class ListCradController : public Behaviour {
 public:
  CollectionController* uController = nullptr;
  std::vector<ListCard*> Cards;
  void UpdateList() {}
};
