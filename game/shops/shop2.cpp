#include "game/shops/shop2.h"

#include <algorithm>

#include "game/story/story_tasks.h"

// One big purchase, with everything fixed about it.
struct Shop2::Purchase {
  int price;
  int Shop2::*owned;
  const char* flagKey;
  bool lifts;           // raises the mood and the spent total
  const char* taskKey;  // null: no task
  const char* bought;
  const char* alreadyOwned;
  const char* shortOfMoney;
};

void Shop2::Start() {
  if (!ST) ST = scene().FindObjectOfType<StoryTasks>(true);
  PrefStore& store = Prefs();
  money = store.GetInt("mon");
  ach_money = store.GetInt("ach_money");
  TV = store.GetInt("TV");
  Tele = store.GetInt("Tele");
  Laptop = store.GetInt("Laptop");
  // The age lets the phone's refusal say it has come too late.
  year = store.GetInt("years");
  if (store.HasKey("Eisbuy")) {
    Eisbuy = store.GetInt("Eisbuy");
  } else {
    Eisbuy = 0;
    store.SetInt("Eisbuy", 0);
  }
  ShowOwned();
  ntes();
}

void Shop2::ShowOwned() {
  const std::pair<int Shop2::*, BuyButton Shop2::*> items[] = {{&Shop2::TV, &Shop2::TVButton},
                                                               {&Shop2::Tele, &Shop2::TeleButton},
                                                               {&Shop2::Laptop, &Shop2::LaptopButton},
                                                               {&Shop2::Eisbuy, &Shop2::ElkaButton}};
  for (auto [owned, button] : items) {
    if (this->*owned != 1) continue;
    const BuyButton& b = this->*button;
    if (b.button) b.button->interactable = false;
    SetText(b.label, "Куплено");
  }
}

std::string Shop2::ShortMoney(int m) {
  if (m < 1000) return std::to_string(m);
  int rest = m % 1000;
  return std::to_string(m / 1000) + (rest >= 100 ? "," : ",0") + std::to_string(rest / 10) + "K";
}

void Shop2::ntes() {
  money = Prefs().GetInt("mon");
  SetText(moneyDisplay, ShortMoney(money));
}

void Shop2::Buy_TV() {
  BuyItem({2000, &Shop2::TV, "TV", true, nullptr, "Ура! Теперь у меня есть телевизор!",
           "Зачем? У меня уже есть телик!", "Мне не хватит денег!"});
}

void Shop2::Buy_Tetefon() {
  // The courier line starts with a Latin "C", as it always has.
  BuyItem({1000, &Shop2::Tele, "Tele", true, "dostavisimo", "Ура! Теперь у меня есть телефон!",
           "Зачем? У меня уже есть смартфон!",
           year >= 20 ? "Телефон уже не нужен, раньше нужно было покупать)"
                      : "C ним я смогу работать курьером."});
}

void Shop2::BuyLaptop() {
  BuyItem({2500, &Shop2::Laptop, "Laptop", true, nullptr,
           "Теперь у меня есть ноут! На нем я могу улучшать свои навыки.", "Зачем? У меня уже есть ноут!",
           "Нужно срочно купить ноут"});
}

void Shop2::BuyElka() {
  BuyItem({300, &Shop2::Eisbuy, "Eisbuy", false, "Elka",
           "Ура! теперь осталось её только поставить у себя дома!", "У меня уже есть елка",
           "Кажется мне не хватает денег"});
}

void Shop2::BuyItem(const Purchase& item) {
  GUARD(param != nullptr, "the shop has no wallet");
  int& owned = this->*item.owned;
  // The wallet's money as it is now: a reward taken in this shop since it opened counts.
  if (param->money >= item.price && owned == 0) {
    PlayOnce(Btn, KassaFX);
    owned = 1;
    if (item.lifts) {
      // The wallet's own mood, which it stores: the lift lasts beyond the shop.
      param->smile = std::max(param->smile, std::min(AddSaturated(param->smile, 50), param->max_smile));
      ach_money = AddSaturated(ach_money, item.price);
    } else {
      Prefs().SetInt(item.flagKey, 1);  // the tree's flag is not among those save() writes
    }
    param->AddMoney(-item.price);
    SetText(storyDisplay, item.bought);
    save();
    ShowOwned();
    ntes();
    if (item.taskKey) {
      if (ST)
        ST->taskIsDone(item.taskKey);
      else
        LogWarning(std::string("shop: no task list to mark \"") + item.taskKey + "\" done");
    }
  } else {
    PlayOnce(Btn, ZapretFX);
    SetText(storyDisplay, owned == 1 ? item.alreadyOwned : item.shortOfMoney);
  }
}

void Shop2::save() {
  PrefStore& store = Prefs();
  store.SetInt("TV", TV);
  store.SetInt("Tele", Tele);
  store.SetInt("Laptop", Laptop);
  store.SetInt("ach_money", ach_money);
}
