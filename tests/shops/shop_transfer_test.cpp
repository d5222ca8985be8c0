/*
 * The tests load the whole Shop scene for a saved player and tap its tabs by path, then check
 * which of the three views is active and what its labels say. One test instead runs a bare
 * ShopTransfer with nothing wired to it. The views share the player's money, so a purchase in one
 * must show in the counters of the others when they open.
 */
#include "game/shops/shop_transfer.h"

#include <gtest/gtest.h>

#include "tests/support/world.h"

namespace {

// The real shop scene, entered by a saved player.
struct ShopScene {
  World world;
  // The store must be complete before the scene loads, since the views read it as they start. The
  // extra frame lets the opening tab settle before a test looks at it.
  explicit ShopScene(int money, const std::function<void(PrefStore&)>& stored = nullptr) {
    world.prefs().SetInt("_isNull_", 1);
    world.prefs().SetInt("mon", money);
    if (stored) stored(world.prefs());
    world.LoadGameScene("Shop");
    world.Frame();
  }
  // This counts a view as hidden when any of its parents is inactive too. The path must exist, as
  // the result of Find is used unchecked.
  bool Active(const char* path) { return world.scene().Find(path)->activeInHierarchy(); }
  const std::string& TextOf(const char* path) { return world.scene().Find(path)->GetComponent<Text>()->text; }
};

TEST(ShopTransfer, OpensOnTheBigPurchasesAndShowsOneViewPerTab) {
  ShopScene shop(500);
  struct Case {
    const char* tab;
    bool purchases, wheel, catalogue;
  };
  // The order matters: the third tab sits inside the wheel's own view, so it can be tapped only
  // while the wheel is open. The fourth tab hides all three views, and the last row shows that the
  // first tab brings its view back from there.
  const Case cases[] = {{"Canvas/Tabs/OnThree", false, false, true},
                        {"Canvas/Tabs/OnTwo", false, true, false},
                        {"Overlay/Cam2/OnOne", true, false, false},
                        {"Canvas/Tabs/OnFour", false, false, false},
                        {"Canvas/Tabs/OnOne", true, false, false}};
  EXPECT_TRUE(shop.Active("Canvas/Cam1"));
  EXPECT_FALSE(shop.Active("Overlay/Cam2"));
  EXPECT_FALSE(shop.Active("Canvas/Cam3"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    shop.world.Tap(c.tab);
    EXPECT_EQ(shop.Active("Canvas/Cam1"), c.purchases);
    EXPECT_EQ(shop.Active("Overlay/Cam2"), c.wheel);
    EXPECT_EQ(shop.Active("Canvas/Cam3"), c.catalogue);
  }
}

TEST(ShopTransfer, TheFirstTabShowsMoneySpentInTheCatalogue) {
  ShopScene shop(1500);
  // The same money has two formats: shortened with a K here, and with full digits on the wheel.
  // The purchase takes 150, so 1500 becomes 1350, shown as 1,35K and 1.350.
  EXPECT_EQ(shop.TextOf("Canvas/Cam1/moneyDisplay"), "1,50K");
  shop.world.Tap("Canvas/Tabs/OnThree");
  shop.world.Tap("Canvas/Cam3/Card/Buy");  // the first item, the dumplings
  shop.world.Tap("Canvas/Tabs/OnOne");
  EXPECT_EQ(shop.TextOf("Canvas/Cam1/moneyDisplay"), "1,35K");
  shop.world.Tap("Canvas/Tabs/OnTwo");
  EXPECT_EQ(shop.TextOf("Overlay/Cam2/moneyDisplay"), "1.350");
}

TEST(ShopTransfer, TheCatalogueShowsWhatWasBoughtTheMomentItOpens) {
  // The views load before the first tab hides them, so the first card is right from the start.
  ShopScene shop(0, [](PrefStore& s) { s.SetInt("isByed_tovar_Pelmeni", 1); });
  // The tab is called directly and no frame follows, so a card that waited for the next update
  // would still show its old text.
  shop.world.scene().FindObjectOfType<ShopTransfer>()->OnThree();
  EXPECT_EQ(shop.TextOf("Canvas/Cam3/Card/Buy/Text"), "Приобретено");
  EXPECT_FALSE(shop.world.scene().Find("Canvas/Cam3/Card/Buy")->GetComponent<Button>()->interactable);
}

TEST(ShopTransfer, MissingViewsAndCountersOnlyLog) {
  World world;
  auto* tabs = world.Create("ShopTransfer")->AddComponent<ShopTransfer>();
  world.Begin();
  tabs->OnTwo();
  tabs->OnThree();
  tabs->OnFour();
  // The test never calls the first tab, yet expects its message, in line with the shop opening on
  // that tab by itself.
  EXPECT_TRUE(world.runtime().log.Contains("no purchase counter"));
  EXPECT_TRUE(world.runtime().log.Contains("no prize wheel"));
  EXPECT_TRUE(world.runtime().log.Contains("no catalogue"));
}

}  // namespace
