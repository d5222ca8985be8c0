/*
 * Buys big items at a counter and checks the money, ownership flags, mood, spent total, messages
 * and sounds that follow. Counter stores the player's values, creates the wallet, task list and
 * shop, and calls Begin once all are wired. A table of four items lets the same purchase, refusal
 * and ownership checks run for each through member pointers. A purchase reaches the wallet, the
 * store, the button and, for the phone and the tree, the task list, so the tests read each of
 * these places.
 */
#include "game/shops/shop2.h"

#include <gtest/gtest.h>

#include "game/story/story_tasks.h"
#include "tests/support/world.h"

namespace {

// Pointers to members, so the same wiring can be applied to each button of any Shop2 through
// shop->*button.
Shop2::BuyButton Shop2::*const kButtons[] = {&Shop2::TVButton, &Shop2::TeleButton, &Shop2::LaptopButton,
                                             &Shop2::ElkaButton};

// A saved player with `money` coins, a counter of big purchases and a task list holding the two
// tasks the counter marks.
struct Counter {
  World world;
  Parametrs* param = nullptr;
  Shop2* shop = nullptr;
  StoryTasks* tasks = nullptr;

  explicit Counter(int money, const std::function<void(PrefStore&)>& stored = nullptr) {
    PrefStore& store = world.prefs();
    store.SetInt("_isNull_", 1);
    store.SetInt("mon", money);
    store.SetInt("years", 18);
    store.SetInt("smi", 0);
    // Comes after the defaults, so a test can replace them, and before the components are created,
    // so they start from the final values.
    if (stored) stored(store);
    param = world.Create("Parametrs")->AddComponent<Parametrs>();
    // The mood limit is set on the wallet itself and is what caps the lift from purchases.
    param->max_smile = 100;
    tasks = world.Create("StoryTasks")->AddComponent<StoryTasks>();
    tasks->param = param;
    // The order matters to the tests: index 0 is the phone's task and index 1 the tree's.
    for (const char* key : {"dostavisimo", "Elka"}) {
      TaskClass task;
      task.key = key;
      tasks->Tasks.push_back(task);
    }
    GameObject* counter = world.Create("Shop2");
    shop = counter->AddComponent<Shop2>();
    shop->param = param;
    shop->storyDisplay = world.Create("storyDisplay")->AddComponent<Text>();
    shop->moneyDisplay = world.Create("moneyDisplay")->AddComponent<Text>();
    shop->Btn = counter->AddComponent<AudioSource>();
    shop->KassaFX = MakeClip("kassa");
    shop->ZapretFX = MakeClip("zapret");
    for (auto button : kButtons) {
      shop->*button = {world.Create("Buy")->AddComponent<Button>(),
                       world.Create("Label")->AddComponent<Text>()};
      (shop->*button).label->text = "Купить";
    }
    world.Begin();
  }
  PrefStore& prefs() { return world.prefs(); }
  // As stored, outside the rules a reader sees it through; 0 for a key never written.
  int Stored(const char* key) {
    auto it = prefs().All().find(key);
    // std::get throws if the key holds another type than int32_t, so a flag written as text or
    // float fails the test and does not pass as 0.
    return it == prefs().All().end() ? 0 : std::get<int32_t>(it->second);
  }
  const std::string& story() const { return shop->storyDisplay->text; }
  int Played(const char* clip) { return world.runtime().audio.CountOf(clip); }
};

// One row of expectations per item. buy is a pointer to a member function, called as
// (shop->*item.buy)().
struct Item {
  const char* name;
  void (Shop2::*buy)();
  int price;
  const char* flag;
  bool lifts;  // mood +50 and the price into "ach_money"
  const char* bought;
  const char* owned;
  const char* shortOfMoney;
};

const Item kItems[] = {
    {"television", &Shop2::Buy_TV, 2000, "TV", true, "Ура! Теперь у меня есть телевизор!",
     "Зачем? У меня уже есть телик!", "Мне не хватит денег!"},
    {"phone", &Shop2::Buy_Tetefon, 1000, "Tele", true, "Ура! Теперь у меня есть телефон!",
     "Зачем? У меня уже есть смартфон!", "C ним я смогу работать курьером."},
    {"laptop", &Shop2::BuyLaptop, 2500, "Laptop", true,
     "Теперь у меня есть ноут! На нем я могу улучшать свои навыки.", "Зачем? У меня уже есть ноут!",
     "Нужно срочно купить ноут"},
    {"tree", &Shop2::BuyElka, 300, "Eisbuy", false, "Ура! теперь осталось её только поставить у себя дома!",
     "У меня уже есть елка", "Кажется мне не хватает денег"},
};

TEST(Shop2, ShowsMoneyInTheShortFormTruncatingEverything) {
  // From 1000 up, the label is whole thousands, a comma and two digits cut off without rounding:
  // 12345 gives 12 and 34, and 1999 stays at 1,99K. The second part keeps its leading zero, as in
  // 1,05K, and smaller or negative sums are shown as they are.
  const std::pair<int, const char*> cases[] = {
      {999, "999"},    {1000, "1,00K"},   {1050, "1,05K"},       {1500, "1,50K"},
      {1999, "1,99K"}, {12345, "12,34K"}, {2000000, "2000,00K"}, {-20, "-20"},
      {0, "0"},        {1099, "1,09K"},   {1100, "1,10K"},       {1009, "1,00K"},
  };
  for (const auto& [money, label] : cases) EXPECT_EQ(Shop2::ShortMoney(money), label) << money;
}

TEST(Shop2, BuysEachItemWithExactlyItsPriceAndLeavesNothing) {
  for (const Item& item : kItems) {
    SCOPED_TRACE(item.name);
    Counter c(item.price);
    (c.shop->*item.buy)();
    EXPECT_EQ(c.param->money, 0);
    EXPECT_EQ(c.Stored("mon"), 0);
    EXPECT_EQ(c.Stored(item.flag), 1);
    // The mood starts at 0, so an item that lifts it ends at exactly 50; the tree leaves both the
    // mood and the spent total alone.
    EXPECT_EQ(c.Stored("smi"), item.lifts ? 50 : 0);
    EXPECT_EQ(c.Stored("ach_money"), item.lifts ? item.price : 0);
    EXPECT_EQ(c.story(), item.bought);
    EXPECT_EQ(c.shop->moneyDisplay->text, "0");
    EXPECT_EQ(c.Played("kassa"), 1);
    EXPECT_EQ(c.Played("zapret"), 0);
  }
}

TEST(Shop2, RefusesOneCoinShortAndChangesNothing) {
  for (const Item& item : kItems) {
    SCOPED_TRACE(item.name);
    Counter c(item.price - 1);
    auto before = c.prefs().All();
    (c.shop->*item.buy)();
    // A refusal may write nothing at all, not even a key with its default value, as the whole
    // store is compared.
    EXPECT_EQ(c.prefs().All(), before);
    EXPECT_EQ(c.param->money, item.price - 1);
    EXPECT_EQ(c.story(), item.shortOfMoney);
    EXPECT_EQ(c.Played("zapret"), 1);
    EXPECT_EQ(c.Played("kassa"), 0);
  }
}

TEST(Shop2, RefusesAnItemAlreadyOwnedWhateverTheMoney) {
  for (const Item& item : kItems) {
    SCOPED_TRACE(item.name);
    // Two prices' worth of money remains after the first purchase, so the second can be refused
    // only because the item is owned.
    Counter c(item.price * 3);
    (c.shop->*item.buy)();
    auto before = c.prefs().All();
    int money = c.param->money;
    (c.shop->*item.buy)();
    EXPECT_EQ(c.prefs().All(), before);
    EXPECT_EQ(c.param->money, money);
    EXPECT_EQ(c.story(), item.owned);
    EXPECT_EQ(c.Played("zapret"), 1);
  }
}

TEST(Shop2, TestsTheWalletsMoneyAsItIsNow) {
  Counter c(500);
  // 500 + 1500 gives exactly the television's 2000. A shop that remembered the 500 it opened with
  // would refuse.
  c.param->AddMoney(1500);  // a task reward taken in the shop since it opened
  c.shop->Buy_TV();
  EXPECT_EQ(c.story(), "Ура! Теперь у меня есть телевизор!");
  EXPECT_EQ(c.Stored("TV"), 1);
  EXPECT_EQ(c.Stored("mon"), 0);

  Counter spent(3000);
  // The opposite case: 3000 at the start would be enough, but the 500 left is not.
  spent.param->AddMoney(-2500);  // spent in another tab
  spent.shop->Buy_TV();
  EXPECT_EQ(spent.story(), "Мне не хватит денег!");
  EXPECT_EQ(spent.Stored("TV"), 0);
  EXPECT_EQ(spent.Stored("mon"), 500);
}

TEST(Shop2, OwnedItemsReadBoughtAndCannotBePressed) {
  Counter c(5000, [](PrefStore& s) { s.SetInt("Laptop", 1); });
  // Joins the label text and the pressable state into one string, so a single comparison covers
  // both.
  auto shows = [&c](Shop2::BuyButton Shop2::*button) {
    const Shop2::BuyButton& b = c.shop->*button;
    return b.label->text + (b.button->interactable ? " on" : " off");
  };
  // The laptop was owned before Begin, so its button is settled at the start; the television's
  // changes only with the purchase below.
  EXPECT_EQ(shows(&Shop2::LaptopButton), "Куплено off");
  EXPECT_EQ(shows(&Shop2::TVButton), "Купить on");
  c.shop->Buy_TV();
  EXPECT_EQ(shows(&Shop2::TVButton), "Куплено off");
  EXPECT_EQ(shows(&Shop2::TeleButton), "Купить on");
  c.shop->BuyElka();
  EXPECT_EQ(shows(&Shop2::ElkaButton), "Куплено off");
}

TEST(Shop2, LiftsTheWalletsMoodUpToItsMaximumAndKeepsTheSpentTotal) {
  Counter c(10000, [](PrefStore& s) {
    s.SetInt("smi", 7);
    s.SetInt("ach_money", 100);
  });
  c.shop->Buy_TV();
  EXPECT_EQ(c.param->smile, 57);
  c.shop->BuyElka();
  c.shop->Buy_Tetefon();
  // 57 + 50 would be 107, so the phone's lift is cut at 100. The tree bought in between adds no
  // mood.
  EXPECT_EQ(c.param->smile, 100);
  EXPECT_EQ(c.Stored("smi"), 100);
  // The wallet's next save keeps the lift: it is the wallet's own mood.
  c.world.Advance(21);
  EXPECT_EQ(c.Stored("smi"), 100);
  // 100 from before plus 2000 and 1000; the tree's 300 is not counted. The money does pay for it,
  // hence 10000 - 3300 = 6700.
  EXPECT_EQ(c.Stored("ach_money"), 3100);
  EXPECT_EQ(c.Stored("mon"), 10000 - 3300);
  EXPECT_EQ(c.shop->moneyDisplay->text, "6,70K");
}

TEST(Shop2, MarksThePhoneAndTreeTasksDone) {
  // Exactly enough for the phone at 1000 and then the tree at 300.
  Counter c(1300);
  c.shop->Buy_Tetefon();
  EXPECT_EQ(c.Stored("isDoneTaskdostavisimo"), 1);
  EXPECT_EQ(c.Stored("isDoneTaskElka"), 0);
  c.shop->BuyElka();
  EXPECT_EQ(c.Stored("isDoneTaskElka"), 1);
  // The tasks in memory are checked as well as the stored flags, so the open list agrees with what
  // the next start will read.
  EXPECT_TRUE(c.tasks->Tasks[0].isDone);
  EXPECT_TRUE(c.tasks->Tasks[1].isDone);
}

TEST(Shop2, TheCourierLineStartsWithALatinCAndGivesWayAtTwenty) {
  Counter young(10);
  young.shop->Buy_Tetefon();
  ASSERT_FALSE(young.story().empty());
  // Compares one byte. The look-alike Cyrillic letter takes two bytes in UTF-8, so it would not
  // match; the assertion above keeps the index valid on an empty message.
  EXPECT_EQ(young.story()[0], 'C');

  // Ten coins are short of the price in both cases, so only the age decides which refusal is
  // shown: 18 by default, 20 here.
  Counter older(10, [](PrefStore& s) { s.SetInt("years", 20); });
  older.shop->Buy_Tetefon();
  EXPECT_EQ(older.story(), "Телефон уже не нужен, раньше нужно было покупать)");
}

TEST(Shop2, WritesAMissingTreeFlagAsNotOwnedButKeepsAStoredOne) {
  Counter fresh(0);
  // Stored gives 0 for a missing key too, so the key's presence has to be checked on its own.
  ASSERT_TRUE(fresh.prefs().HasKey("Eisbuy"));
  EXPECT_EQ(fresh.Stored("Eisbuy"), 0);

  Counter owner(5000, [](PrefStore& s) { s.SetInt("Eisbuy", 1); });
  owner.shop->BuyElka();
  EXPECT_EQ(owner.story(), "У меня уже есть елка");
  EXPECT_EQ(owner.Stored("mon"), 5000);
}

TEST(Shop2, BuysWithoutATaskListAndSaysSoInTheLog) {
  Counter c(1000);
  // Cleared after Begin, so the shop meets the missing list only at the purchase. The phone is
  // still bought, and the log names the task that could not be marked.
  c.shop->ST = nullptr;
  c.shop->Buy_Tetefon();
  EXPECT_EQ(c.Stored("Tele"), 1);
  EXPECT_TRUE(c.world.runtime().log.Contains("dostavisimo"));
}

}  // namespace
