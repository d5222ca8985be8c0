/*
 * Checks the goods catalogue as data and then through real purchases in the shop scene. The two
 * are tied by the save word, the preference key that a purchase sets to 1, so it has to be unique
 * and must not collide with a key that has another meaning.
 */
#include "content/shops_goods.h"

#include <gtest/gtest.h>

#include <set>

#include "content/delivery_catalogue.h"
#include "tests/support/world.h"

namespace {

TEST(GoodsCatalogue, HoldsEightGoodsOrMoreEachWithItsOwnSaveWord) {
  std::vector<Tovar> goods = GoodsCatalogue();
  ASSERT_GE(goods.size(), 8u);
  std::set<std::string> words;
  for (const Tovar& item : goods) {
    SCOPED_TRACE(item.SaveWord);
    EXPECT_FALSE(item.name.empty());
    EXPECT_FALSE(item.more.empty());
    EXPECT_GT(item.cost, 0);
    EXPECT_TRUE(static_cast<bool>(item.tovar));
    EXPECT_FALSE(item.SaveWord.empty());
    // The second member of insert's result is false when the word is already in the set, which
    // exposes a duplicate.
    EXPECT_TRUE(words.insert(item.SaveWord).second) << "two goods share a save word";
  }
  EXPECT_TRUE(words.count(kDumplingsWord));
  EXPECT_TRUE(words.count(kPillowWord));
}

TEST(GoodsCatalogue, NoSaveWordIsAStatUpgradeFlag) {
  // Buying under an upgrade's flag would mark that upgrade as already granted.
  for (const Tovar& item : GoodsCatalogue()) {
    EXPECT_NE(item.SaveWord, "Pelmeshki");
    EXPECT_NE(item.SaveWord, "Podushka");
  }
}

TEST(GoodsCatalogue, EveryRarityUsedHasAFrame) {
  size_t pictures = CardFrames().size();
  // The rarity must stay below the number of frames. A negative one becomes a huge size_t in the
  // cast and fails as well.
  for (const Tovar& item : GoodsCatalogue()) EXPECT_LT(static_cast<size_t>(item.Rare), pictures) << item.name;
}

TEST(GoodsCatalogue, BuyingTheDumplingsInTheShopLeavesTheirUpgradeToCome) {
  World world;
  world.prefs().SetInt("_isNull_", 1);
  world.prefs().SetInt("mon", 5000);
  world.LoadGameScene("Shop");
  world.Tap("Canvas/Tabs/OnThree");
  world.Tap("Canvas/Cam3/Card/Buy");
  // This moves on to the next card, so the same Buy path purchases a different item the second
  // time.
  world.Tap("Canvas/Cam3/GoR");
  world.Tap("Canvas/Cam3/Card/Buy");
  EXPECT_EQ(world.prefs().GetInt(kDumplingsWord), 1);
  EXPECT_EQ(world.prefs().GetInt(kPillowWord), 1);
  EXPECT_FALSE(world.prefs().HasKey("Pelmeshki"));
  EXPECT_FALSE(world.prefs().HasKey("Podushka"));
}

}  // namespace
