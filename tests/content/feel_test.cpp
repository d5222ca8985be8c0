// What the player sees and hears of the rules in the real scenes: costs before an action, refusals in
// words, switches that say where they stand, the state of things at home.
#include <gtest/gtest.h>

#include "game/core/parametrs.h"
#include "game/delivery/collection.h"
#include "game/scenes/hero_line.h"
#include "game/scenes/pointer.h"
#include "game/shops/shop_fish.h"
#include "game/work/job.h"
#include "tests/support/world.h"

namespace {
// A player past the first morning: awake, the tutorial seen, the day's reward taken today.
void Settled(World& world) {
  PrefStore& s = world.prefs();
  s.SetString("scene_number", "Simulation");
  s.SetInt("isLearning", 1);
  s.SetInt("isSleep", 0);
  // The last reward is stamped with the present moment, so loading the home scene gives none.
  // Tests that want one overwrite it with "1", a moment long past.
  s.SetString("lastOpen", std::to_string(world.clock().Ticks()));
  s.SetInt("dayOfReward", 1);
}

// One scene loaded over a settled save, with short readers for what the player sees and hears.
struct Scene_ {
  World world;
  // The order matters: the settled values go in first so that the test's own can replace them, and
  // both are in the save before the scene loads from it.
  explicit Scene_(const std::string& name, std::function<void(PrefStore&)> before = nullptr) {
    Settled(world);
    // The default is an empty function, and calling that would throw.
    if (before) before(world.prefs());
    world.LoadGameScene(name);
  }
  GameObject* Find(const std::string& path) { return world.scene().Find(path); }
  // Returns a reference into the live component, so it follows later changes. Copy it to keep a
  // text, as the job's terms are copied further down.
  const std::string& Text_(const std::string& path) { return Find(path)->GetComponent<Text>()->text; }
  std::string Said() { return world.scene().FindObjectOfType<HeroLine>(true)->said(); }
  Parametrs* Param() { return world.scene().FindObjectOfType<Parametrs>(); }
  bool Played(const std::string& clip) { return world.runtime().audio.Played(clip); }
};
}  // namespace

TEST(Refusals, SayWhyBesidesTheirSound) {
  // One refusal: the scene to load, optional changes to its save, the taps that provoke it, and
  // the words and sound expected. The changes may be null, but the taps may not, since they are
  // called unchecked.
  struct Case {
    const char* name;
    const char* scene;
    std::function<void(PrefStore&)> before;
    std::function<void(Scene_&)> act;
    const char* line;
    const char* clip;
  };
  const Case cases[] = {
      {"a fish with no diamonds", "Simulation", nullptr,
       [](Scene_& h) {
         // The settled save holds no diamonds, so the first fish, at a price of 1, is already too
         // dear.
         h.world.TapObject("World/Aquarium");
         h.world.Tap("Overlay/FishCanvas/add_fish");
       },
       "Не хватает алмазов: рыбка стоит 1.", "zapret"},
      {"a fish for a full tank", "Simulation",
       [](PrefStore& s) {
         // Fifteen fish is the limit itself, and the 100 diamonds below rule out the price as the
         // reason for the refusal.
         s.SetInt("count_of_fish", 15);
         s.SetInt("_isNull_", 1);
         s.SetInt("dia", 100);
       },
       [](Scene_& h) {
         h.world.TapObject("World/Aquarium");
         h.world.Tap("Overlay/FishCanvas/add_fish");
       },
       "Аквариум полон: больше 15 рыбок не поместится.", "zapret"},
      {"an order while the last box waits at the window", "Simulation", nullptr,
       [](Scene_& h) {
         // Walks the whole way to an order, since the refusal comes only at the buy button. The
         // new game's first box is still at the window because nobody has opened it.
         h.world.Tap("Canvas/NavBar/GetTele");
         h.world.Advance(0.3);
         h.world.Tap("Canvas/Phone/Screen/Menu/ChangePanel(DeliveryApp)");
         h.world.Tap("Canvas/Phone/Screen/Apps/DeliveryApp/choice/Y");
         h.world.Tap("Canvas/Phone/Screen/Apps/DeliveryApp/MoreInfo(1)");
         h.world.Tap("Canvas/Phone/Screen/Apps/DeliveryApp/Button_buy/Buy_Item");
       },
       "Посылка ждёт у окна: сначала заберу её.", "refusal"},
      {"a dish too dear", "City", [](PrefStore& s) { s.SetInt("mon", 0); },
       [](Scene_& c) {
         // Set on the live object, as the scene has already loaded its save. Ten coins fall short
         // of the first dish's 90.
         c.Param()->money = 10;
         c.world.Tap("Canvas/ShopsCity/GoShava(true)");
         c.world.Tap("Overlay/ShavaView/Buy(0)");
       },
       "Не хватает денег на это блюдо.", "shava_otkaz"},
      {"an exchange with no diamonds", "City", nullptr,
       [](Scene_& c) { c.world.Tap("Canvas/ShopsCity/ATM/Buy"); }, "У меня нет ни одного алмаза.",
       "atm_refuse"},
      {"the shop's door without the mask", "Street", nullptr,
       [](Scene_& s) { s.world.TapObject("World/GoShop"); }, "Маска висит дома, на крючке у двери.",
       "zapret"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world for each case, so a line spoken or a sound played in one cannot satisfy the
    // next.
    Scene_ s(c.scene, c.before);
    c.act(s);
    EXPECT_EQ(s.Said(), c.line);
    EXPECT_TRUE(s.Played(c.clip));
  }
}

TEST(HomeSwitches, SayWhereTheyStand) {
  Scene_ home("Simulation");
  const std::string light = "Canvas/RoomControls/OnOffLight/Text",
                    lamp = "Canvas/RoomControls/OnOf_liht/Text";
  // The starting state is checked first, so that the label after the tap is known to have changed.
  EXPECT_EQ(home.Text_(light), "Свет: вкл");
  home.world.Tap("Canvas/RoomControls/OnOffLight");
  EXPECT_EQ(home.Text_(light), "Свет: выкл");
  EXPECT_EQ(home.Text_(lamp), "Торшер: вкл");
  home.world.TapObject("World/Torsher");  // the lamp itself switches too
  // The label in the controls follows the lamp although its own button was not pressed.
  EXPECT_EQ(home.Text_(lamp), "Торшер: выкл");
  home.world.Tap("Canvas/NavBar/OpenRoomPanel");
  EXPECT_EQ(home.Text_("Overlay/RoomPanel/turn_switch/Text"), "Подписи: выкл");
  // Pressed by screen position rather than by path, so the tap has to find the switch where it is
  // drawn. The lambda runs at once and passes on only the centre point.
  home.world.runtime().QueueScreenTap([&] {
    Rect r = home.Find("Overlay/RoomPanel/turn_switch")->GetComponent<RectTransform>()->CanvasRect();
    return Vector2{r.x + r.width / 2, r.y + r.height / 2};
  }());
  // The queued tap is delivered during this frame, and the label is read after it.
  home.world.Frame();
  EXPECT_EQ(home.Text_("Overlay/RoomPanel/turn_switch/Text"), "Подписи: вкл");
}

TEST(HomeState, TheWaitingDroneRingsTheWindowAndTheBonusBoxCountsDown) {
  Scene_ home("Simulation");  // a new game's first box waits at the window
  home.world.Frame();
  auto* ring = home.Find("Canvas/DronHint/Pointer")->GetComponent<Pointer>();
  // The ring has to point at the window itself, besides being visible.
  EXPECT_EQ(ring->target, home.Find("World/Window"));
  EXPECT_TRUE(IsUiVisible(ring->ring->gameObject()));
  EXPECT_FALSE(home.Find("Canvas/BonusClock")->activeSelf()) << "an order is under way";

  home.world.TapObject("World/Window");
  home.world.Advance(2.2);
  home.world.Tap("BOX(Clone)/Model/BoxCanvas/BoxPanel/SetActive_bool");
  home.world.Tap("BOX(Clone)/Model/BoxCanvas/BoxPanel/Destroy_Myself");
  home.world.Advance(3.5);
  EXPECT_FALSE(home.Find("Canvas/DronHint")->activeInHierarchy());
  ASSERT_TRUE(home.Find("Canvas/BonusClock")->activeSelf());
  // rfind from position 0 is a test for a prefix. The seconds are left open because the few spent
  // on the box have already gone from the four hours.
  EXPECT_EQ(home.Text_("Canvas/BonusClock/Text").rfind("Бонусная коробка через 3:59:", 0), 0u)
      << home.Text_("Canvas/BonusClock/Text");
  // Moves the clock 14400 seconds, the full four hours, and one frame then refreshes the text.
  home.world.clock().Advance(4 * 3600);
  home.world.Frame();
  EXPECT_EQ(home.Text_("Canvas/BonusClock/Text"),
            "Бонусная коробка будет в телефоне, когда снова придёшь домой");
  // The box becomes ready on coming home, not when the time runs out, so the scene has to load
  // again before the text changes.
  home.world.LoadGameScene("Simulation");
  EXPECT_EQ(home.Text_("Canvas/BonusClock/Text"), "Бонусная коробка готова: закажи её в телефоне");
}

TEST(HomeState, ThePhoneAtHomeSaysAnArrivedOrderIsAtTheWindow) {
  Scene_ home("Simulation");  // a new game's first box waits at the window
  // Read without taking the phone out: the line is filled in as the scene loads.
  EXPECT_EQ(home.Text_("Canvas/Phone/Screen/Apps/DeliveryApp/Line0"), "У окна!");
}

TEST(HomeCards, TheCardShowsItsCopiesAndAsksBeforeTheLastOneGoes) {
  // One cat and three trams, so that a single run meets both the sale that asks and the sale that
  // does not.
  Scene_ home("Simulation", [](PrefStore& s) {
    s.SetInt("Collection_cat", 1);
    s.SetInt("Collection_tram", 3);
  });
  const std::string app = "Canvas/Phone/Screen/Apps/CardsApp/";
  home.world.Tap("Canvas/NavBar/GetTele");
  home.world.Advance(0.3);
  home.world.Tap("Canvas/Phone/Screen/Menu/ChangePanel(CardsApp)");
  home.world.Frame();
  home.world.Tap(app + "ListPanel/View/Content/SeeCardMore(0)");
  home.world.Frame();
  EXPECT_EQ(home.Text_(app + "UnoPanel/Copies"), "У тебя: 1 шт.");
  home.world.Tap(app + "UnoPanel/SellCard");
  EXPECT_TRUE(IsUiVisible(*home.Find(app + "UnoPanel/LastCopy")));
  EXPECT_EQ(home.Text_(app + "UnoPanel/LastCopy/Box/Question"),
            "Это последняя карточка «Кот Васька». Продать её за 50 монет?");
  EXPECT_EQ(home.world.prefs().GetInt("Collection_cat"), 1) << "nothing is sold before the answer";
  home.world.Tap(app + "UnoPanel/LastCopy/Box/KeepLast");
  // Refusing the sale leaves the count alone, and the next tap on the sell button asks again.
  EXPECT_EQ(home.world.prefs().GetInt("Collection_cat"), 1);
  home.world.Tap(app + "UnoPanel/SellCard");
  home.world.Tap(app + "UnoPanel/LastCopy/Box/SellLast");
  EXPECT_EQ(home.world.prefs().GetInt("Collection_cat"), 0);

  // The tram, with three copies, goes one at a time without a question.
  home.world.Frame();
  // With the cat gone, the open panel has moved on to the tram by itself: no card was picked in
  // between.
  EXPECT_EQ(home.Text_(app + "UnoPanel/Copies"), "У тебя: 3 шт.");
  EXPECT_EQ(home.Text_(app + "UnoPanel/Card/x_count"), "x3");
  home.world.Tap(app + "UnoPanel/SellCard");
  EXPECT_FALSE(home.Find(app + "UnoPanel/LastCopy")->activeSelf());
  EXPECT_EQ(home.world.prefs().GetInt("Collection_tram"), 2);
}

TEST(HomeMask, IsTheFirstTaskAndTakingItDoesIt) {
  Scene_ home("Simulation");
  home.world.Tap("Canvas/NavBar/OpenDaily");
  EXPECT_EQ(home.Text_("Overlay/daily/Task(0)/Title"), "Найти маску");
  home.world.Tap("Overlay/daily/CloseDaily");
  home.world.TapObject("World/TakeMask");
  EXPECT_EQ(home.world.prefs().GetInt("isMask"), 1);
  // The tap that takes the mask also completes the task, with no visit to the task list.
  EXPECT_EQ(home.world.prefs().GetInt("isDoneTaskmask"), 1);
  home.world.Tap("Overlay/MaskPanel/nul");
  EXPECT_EQ(home.world.prefs().GetInt("isMask"), 0);
  EXPECT_TRUE(home.Find("World/TakeMask")->activeInHierarchy()) << "given back, it lies on its shelf again";
}

TEST(HomeCalendar, TheDaysRewardNamesWhatItGaveAndTheFirstWeeksSurpriseShowsItsFridge) {
  {
    // Replaces the settled stamp with a long past one, so a reward is due on loading. With one day
    // already taken, the next gift is 100 coins.
    Scene_ home("Simulation", [](PrefStore& s) { s.SetString("lastOpen", "1"); });
    EXPECT_EQ(home.Text_("Overlay/RewardPanel/Today"), "Сегодня: 100 монет.");
  }
  Scene_ home("Simulation", [](PrefStore& s) {
    s.SetString("lastOpen", "1");
    // Six days are behind the player, so this load gives the seventh, the surprise.
    s.SetInt("dayOfReward", 6);
    s.SetInt("is_week", 0);
  });
  EXPECT_EQ(home.Text_("Overlay/RewardPanel/Today"),
            "Сегодня сюрприз: большой холодильник! Запас еды +20, теперь до 120.");
  // Six earlier marks and today's make seven.
  for (int day = 1; day <= 7; ++day)
    EXPECT_TRUE(home.Find("Overlay/RewardPanel/Day" + std::to_string(day) + "/Mark")->activeSelf()) << day;
  EXPECT_TRUE(home.Find("World/sicret")->activeInHierarchy());
  home.world.Tap("Overlay/RewardPanel/Click");
  home.world.Frame();
  auto* pointer = home.Find("Canvas/FridgeHint/Pointer")->GetComponent<Pointer>();
  // The hint appears only after the reward panel is closed and a frame has passed, and it points
  // at the fridge that the same reward brought in.
  EXPECT_EQ(pointer->target, home.Find("World/sicret"));
  EXPECT_TRUE(IsUiVisible(pointer->ring->gameObject())) << "the fridge is shown where it stands";
  // The hint puts itself away with time; no tap is needed.
  home.world.Advance(7);
  EXPECT_FALSE(home.Find("Canvas/FridgeHint")->activeSelf());
}

TEST(HomeCalendar, TappedItTellsWhatComesNextAndWhen) {
  Scene_ home("Simulation");
  home.world.TapObject("World/Calendar");
  // The last gift was stamped at the present moment, so a whole day remains, shown as hours and
  // minutes.
  EXPECT_EQ(home.Said(), "Следующий подарок — 100 монет — через 24:00.");
  // One hour past the day: the gift is due, yet it still waits for the next homecoming.
  home.world.clock().Advance(25 * 3600);
  home.world.TapObject("World/Calendar");
  EXPECT_EQ(home.Said(), "Следующий подарок — 100 монет — ждёт: он придёт, когда снова зайду домой.");
}

TEST(HomeCalendar, AClockSetBackBeforeTheLastGiftCountsToItAndTheDayAfter) {
  Scene_ home("Simulation");
  const uint64_t given = home.world.clock().Ticks();
  // One hour before the last gift, so the wait is that hour and the day after it: 1 + 24 = 25:00.
  home.world.clock().Set(given - 3600 * kTicksPerSecond);
  home.world.TapObject("World/Calendar");
  EXPECT_EQ(home.Said(), "Следующий подарок — 100 монет — через 25:00.");
  // The braces make the whole product 64-bit. 200,000 minutes are 3333 hours 20 minutes, and the
  // day after brings that to 3357:20: hours are not folded into days.
  home.world.clock().Set(given - uint64_t{200'000} * 60 * kTicksPerSecond);  // about five months
  home.world.TapObject("World/Calendar");
  EXPECT_EQ(home.Said(), "Следующий подарок — 100 монет — через 3357:20.");
}

TEST(CostsBefore, TheDayJobTheDishesTheFishTheShiftAndThePurchasesNameTheirTerms) {
  {
    Scene_ city("City");
    auto* job = city.world.scene().FindObjectOfType<JOB>();
    const std::string terms = city.Text_("Canvas/OfficeStory/Terms");
    // The expected parts are built from the job's own fields, so the label must follow them when
    // they are tuned. The upper bounds are exclusive, hence the minus one: a range set as 10 and
    // 21 has to read 10–20.
    for (const std::string& part :
         {std::string("один день"),
          "+" + std::to_string(job->minr_money) + "–" + std::to_string(job->maxr_money - 1) + " монет",
          "еда −" + std::to_string(job->minr_eat) + "–" + std::to_string(job->maxr_eat - 1),
          "здоровье −" + std::to_string(job->minr_life) + "–" + std::to_string(job->maxr_life - 1),
          "настроение −" + std::to_string(job->minr_smile) + "–" + std::to_string(job->maxr_smile - 1)})
      EXPECT_NE(terms.find(part), std::string::npos) << part << " in " << terms;
    EXPECT_EQ(city.Text_("Overlay/ShavaView/Gives(0)"), "еда +30 · готовится 9 с");  // the 90-coin shawarma
  }
  {
    Scene_ home("Simulation", [](PrefStore& s) { s.SetInt("count_of_fish", 2); });
    home.world.TapObject("World/Aquarium");
    // The figures fit five seconds shared among the fish: 5 / 2 = 2,5 and 5 / 3 rounds to 1,7.
    EXPECT_EQ(home.Text_("Overlay/FishCanvas/Hint"),
              "Настроение +1 каждые 2,5 с. Со следующей рыбкой — каждые 1,7 с.");
    // The price climbs with the tank: the first fish costs 1, this third one 3.
    EXPECT_EQ(home.Text_("Overlay/FishCanvas/text_cost"), "3");
  }
  {
    Scene_ job("ShopJob");
    // Fewer moves pay more: a shift done in 40 would bring 200 + 460 = 660 coins, and as much
    // experience.
    EXPECT_EQ(job.Text_("Overlay/panelStart/Terms"),
              "Смена стоит: еда −50, здоровье −75.\nПлата: 200 + (500 − ходы) монет и столько же опыта.");
  }
  Scene_ shop("Shop");
  // Only asks that each purchase names a price and a benefit; the wording is left free.
  for (const char* card : {"Card_Buy_TV", "Card_Buy_Tetefon", "Card_BuyLaptop", "Card_BuyElka"}) {
    SCOPED_TRACE(card);
    EXPECT_FALSE(shop.Text_(std::string("Canvas/Cam1/") + card + "/Price").empty());
    EXPECT_FALSE(shop.Text_(std::string("Canvas/Cam1/") + card + "/Gives").empty());
  }
}
