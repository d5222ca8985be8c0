#pragma once
// The delivery app's boxes and the collection's cards.
#include <string>
#include <vector>

#include "game/delivery/collection.h"
#include "platform/math.h"

struct BoxOffer {
  std::string title;  // the catalogue button's label
  int cost;
  float delayMs;
  std::string more;
};

// Entry 0 is the bonus box.
const std::vector<BoxOffer>& DeliveryBoxes();
// Time between two bonus boxes.
// An arrived order's line in the phone, which is always at home.
inline constexpr const char* kArrivedLine = "У окна!";
constexpr float kBonusBoxPeriodMs = 4 * 60 * 60 * 1000.0f;
// Cards one box deals.
constexpr int kBoxSlots = 3;

// The catalogue in its fixed order; the index is a card's identity, so new cards go at the end.
std::vector<UnoCollecion> CollectionCards();
// The cards' frames by rarity, Common to Relic: the frame's colour and ornament say how rare it is.
std::vector<SpriteRef> CardFrames();

// A world object an owned card puts into the room.
struct CardItem {
  std::string saveWord;
  std::string objectName;
  std::string caption;
  Vector3 position;
  Vector3 scale;
  Color color;
};
const std::vector<CardItem>& CardItems();
