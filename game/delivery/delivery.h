#pragma once
// The delivery app of the phone: a catalogue of boxes, one order at a time, a real-time wait on
// the wall clock, and the bonus box that comes back after a fixed period. An arrived order is
// handed to the drone at the home window through "DronItem".
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/parametrs.h"
#include "platform/audio.h"

class Dron;

// One box of the catalogue.
struct Uno_card_dron {
  int cost = 0;
  std::string more;
  float delay = 0;  // waiting time in milliseconds
  Text* text = nullptr;
  Slider* slider = nullptr;
};

class Delivery : public Behaviour {
 public:
  Parametrs* param = nullptr;
  std::vector<Uno_card_dron> items;  // entry 0 is the bonus box
  int isDelivery = -1;
  uint64_t buy_moment = 0;
  float msToWait = 5000;
  Dron* d = nullptr;
  int num = 0;
  Text* More = nullptr;
  Text* Price = nullptr;
  int Placement = -1;
  bool isBonus = false;
  GameObject* Button_buy = nullptr;
  GameObject* Button_skip = nullptr;
  std::string goHome = "Вернитесь домой!";
  float BonusmsToWait = 5000;
  uint64_t lastOpen = 0;
  Button* buyButton = nullptr;
  GameObject* panel_uved = nullptr;
  float secle = 0;
  AudioSource* source = nullptr;
  ClipRef buy;
  ClipRef otkaz;
  ClipRef puk;

  void Start() override;
  void Update() override;

  void MoreInfo(int n);
  void Buy_Item();
  // Ends the running wait at once (the reward of the skip advert).
  void SkipDelay();
  void GetItem();
  bool isReady();
  bool isGetBonus();
  void CheckBonus();
  // Ends the arrived order n, whose box has come (the bonus period restarts after the bonus box);
  // false, changing nothing, when n is not the order that has arrived.
  bool EndOrder(int n);
  void SetOpenBonus();
  void nullItems();
  void off_panel(GameObject* panel) { Show(panel, false); }
  void _off_() { Show(panel_uved, false); }

 private:
  // The catalogue entry n, or null when the index lies outside the catalogue.
  Uno_card_dron* Entry(int n);
  void SetLine(int n, const std::string& line);
  // The buy button takes the bonus box only while the bonus is due.
  void RefreshBuyButton();
  void Play(const ClipRef& clip);
  float SecondsLeftSince(uint64_t instant, float waitMs) const;
};

// The one-time choice between the two looks of the delivery app.
class Deliveri : public Behaviour {
 public:
  GameObject* Ya = nullptr;
  GameObject* Del = nullptr;
  GameObject* choice = nullptr;
  int SetUp = 0;  // 0 not chosen, 1 Ya, 2 Del

  void Start() override;
  void DorY();
  void Y();
  void D();
};
