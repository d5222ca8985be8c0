#pragma once
// The counter of big purchases: television, phone, laptop and New Year tree, each bought once,
// with its own short money label.
#include <string>

#include "game/core/parametrs.h"

class StoryTasks;

class Shop2 : public Behaviour {
 public:
  StoryTasks* ST = nullptr;    // the scene's task registry, taken at start when not given
  Parametrs* param = nullptr;  // the wallet that pays
  Text* storyDisplay = nullptr;
  Text* moneyDisplay = nullptr;
  AudioSource* Btn = nullptr;
  ClipRef KassaFX;
  ClipRef ZapretFX;
  // A purchase button and its label: once the item is owned it reads «Куплено» and cannot be pressed.
  struct BuyButton {
    Button* button = nullptr;
    Text* label = nullptr;
  };
  BuyButton TVButton, TeleButton, LaptopButton, ElkaButton;

  void Start() override;
  // Re-reads the stored money into the shop's short money label.
  void ntes();
  void Buy_TV();
  void Buy_Tetefon();
  void BuyLaptop();
  void BuyElka();
  void save();

  // "1,05K" for 1050; plain digits below 1000.
  static std::string ShortMoney(int money);

 private:
  struct Purchase;
  void BuyItem(const Purchase& item);
  void ShowOwned();

  int money = 0;
  int ach_money = 0;
  int Laptop = 0;
  int Tele = 0;
  int year = 0;
  int TV = 0;
  int Eisbuy = 0;
};
