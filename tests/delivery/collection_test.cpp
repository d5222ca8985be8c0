/*
 * Tests the card collection: the weighted draw, the grid of owned cards, the single-card view with
 * its flip animation, and selling. Saved copy counts are seeded through Own before Begin, where
 * the controller reads them into a list of owned cards. Positions in that list and indexes in the
 * catalogue are different numbers: SeeCardMore and NowNumber use positions, SetCardToCollection
 * and Own use catalogue indexes. Selling or adding a card changes the copies in the store and,
 * with them, the list, the labels and the card's object in the world.
 */
#include "game/delivery/collection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/support/world.h"

namespace {
using Type = UnoCollecion::ComponentType;
using Cost = UnoCollecion::Component;

// Builds both the grid's first cell and, as lCard, the clones, so they have the same parts. The
// number and the controller are not filled in here.
GameObject* Cell(Scene& scene, GameObject* parent) {
  GameObject* root = scene.CreateObject("ListCard", parent);
  root->AddComponent<RectTransform>();
  auto* cell = root->AddComponent<ListCard>();
  cell->border = root->AddComponent<Image>();
  cell->card = root->AddComponent<Button>();
  cell->img = scene.CreateObject("img", root)->AddComponent<Image>();
  cell->name = scene.CreateObject("name", root)->AddComponent<Text>();
  cell->more = scene.CreateObject("more", root)->AddComponent<Text>();
  return root;
}

// A collection of cards named "c0", "c1", … with the given rarities, the grid's own first cell,
// both panels and the flip animation.
struct Collection {
  World world;
  Parametrs* param = nullptr;
  CollectionController* cc = nullptr;
  GameObject* sceneCell = nullptr;
  GameObject* grid = nullptr;

  explicit Collection(std::vector<Type> rarities) {
    param = world.Create("Stats")->AddComponent<Parametrs>();
    // The grid's cell from the scene comes before the controller, as a scene may order them.
    grid = world.Create("Grid");
    grid->AddComponent<RectTransform>();
    sceneCell = Cell(world.scene(), grid);
    GameObject* holder = world.Create("Collection");
    holder->tag = "CollectionController";
    cc = holder->AddComponent<CollectionController>();
    cc->param = param;
    cc->source = holder->AddComponent<AudioSource>();
    cc->clip = MakeClip("flip");
    cc->buy = MakeClip("sell");
    for (size_t i = 0; i < rarities.size(); ++i) {
      UnoCollecion card;
      card.name = "c" + std::to_string(i);
      card.more = "about c" + std::to_string(i);
      card.SaveWord = "w" + std::to_string(i);
      card.Rare = rarities[i];
      // Prices rise by position, so card 0 sells for 100 and card 1 for 200 and a sale shows which
      // card was priced.
      card.cost = 100 * static_cast<int>(i + 1);
      card.item = world.Create("item" + std::to_string(i));
      cc->uCollection.push_back(card);
    }
    // Border sprites are picked by rarity; the single-view test expects Q[3] for an Epic card.
    for (int r = 0; r < 6; ++r) cc->Q.push_back(std::make_shared<Sprite>());
    cc->mon = std::make_shared<Sprite>();
    cc->dia = std::make_shared<Sprite>();
    cc->ListPanel = world.Create("ListPanel");
    cc->UnoPanel = world.Create("UnoPanel");
    // The list is the starting view, so an active single panel later means that a card was opened.
    cc->UnoPanel->SetActive(false);
    for (Text** label :
         {&cc->name_info, &cc->more_info, &cc->uno_count, &cc->all_count, &cc->x_count, &cc->cost})
      *label = world.Create("label")->AddComponent<Text>();
    cc->Border = world.Create("Border")->AddComponent<Image>();
    cc->img = world.Create("Picture")->AddComponent<Image>();
    cc->Coin = world.Create("Coin")->AddComponent<Image>();
    cc->lCard = Cell;
    cc->lParent = grid;
    cc->content = grid->GetComponent<RectTransform>();
    cc->Xgap = 100;
    // Negative, so each further row is placed lower: row 1 sits at -150.
    cc->Ygap = -150;

    GameObject* cardObject = world.Create("Card", cc->UnoPanel);
    auto* card = cardObject->AddComponent<Card>();
    card->CC = cc;
    card->animator = cardObject->AddComponent<Animator>();
    cc->CardAnimator = card->animator;
    card->animator->AddState("Idle");
    // Lasts 0.3 seconds. CHange fires half way and puts the next card in view; SetFalse fires at
    // the end and lowers CHcard, without which the transition back to Idle would not be taken.
    AnimatorState& flip = card->animator->AddState("Flip", 0.3);
    flip.events.push_back({0.15, [card] { card->CHange(); }});
    flip.events.push_back({0.3, [card] { card->SetFalse(); }});
    // ButtonLR can start a flip only through this flag, and the card is ready for another flip
    // once it is back at 0.
    card->animator->AddTransition("Idle", "Flip", "CHcard", 1);
    card->animator->AddTransition("Flip", "Idle", "CHcard", 0);
  }
  // Takes a catalogue index and writes only to the store, so it has to run before Begin to be
  // noticed.
  void Own(int card, int copies) { world.prefs().SetInt(cc->uCollection[card].Key(), copies); }
  void Begin() {
    world.Begin();
    world.Frame();  // the clones start
  }
  std::vector<ListCard*> Cells() { return world.scene().FindObjectsOfType<ListCard>(true); }
  // NowNumber is a position among owned cards and myCol turns it into a catalogue index: with
  // cards 1 and 2 owned, position 1 is card 2.
  const UnoCollecion& Shown() { return cc->uCollection[cc->myCol[cc->NowNumber]]; }
  // Half a second outlasts the 0.3-second flip, so both of its events have fired before the caller
  // checks anything.
  void Flip(int dir) {
    cc->ButtonLR(dir);
    world.Advance(0.5);
  }
};
}  // namespace

TEST(CollectionController, DrawListEntersEachCardByItsRarity) {
  Collection c({Type::Common, Type::Rare, Type::Relic});
  c.Begin();
  // A card's weight is how often its index appears: 6 for Common, 4 for Rare, 1 for Relic. A
  // uniform pick from the list then gives the weighted draw.
  EXPECT_EQ(c.cc->allCollection(), (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2}));
}

TEST(CollectionController, DrawsComeWithTheirWeightsAndTheLastCardToo) {
  Collection c({Type::Common, Type::Rare, Type::Relic});
  c.Begin();
  // With weights summing to 11 this expects about 12000, 8000 and 2000 draws, enough to keep the
  // tolerances below narrow.
  const int draws = 22000;
  int counts[3] = {0, 0, 0};
  for (int i = 0; i < draws; ++i) {
    int index = c.cc->RandomCard();
    // Asserted before the index is used on counts, which has just three places.
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 3);
    ++counts[index];
  }
  // About five standard deviations of the count around each weight over the sum of 11.
  EXPECT_NEAR(counts[0] / static_cast<double>(draws), 6.0 / 11, 0.017);
  EXPECT_NEAR(counts[1] / static_cast<double>(draws), 4.0 / 11, 0.017);
  EXPECT_NEAR(counts[2] / static_cast<double>(draws), 1.0 / 11, 0.01);
}

TEST(CollectionController, SingleViewShowsPositionCopiesAndPrice) {
  Collection c({Type::Common, Type::Epic});
  c.cc->uCollection[1].cost = 1500;
  c.cc->uCollection[1].TypeOfCost = Cost::Diamonds;
  c.Own(1, 3);
  c.Begin();
  // Counts different cards owned out of the catalogue, so three copies of one card still read 1 of
  // 2.
  EXPECT_EQ(c.cc->all_count->text, "1/2");
  // Card 1 is the only one owned and therefore at position 0, which is why 0 opens "c1".
  c.cc->SeeCardMore(0);
  EXPECT_TRUE(c.cc->UnoPanel->activeSelf());
  EXPECT_FALSE(c.cc->ListPanel->activeSelf());
  EXPECT_EQ(c.cc->uno_count->text, "1/1");
  EXPECT_EQ(c.cc->x_count->text, "x3");
  EXPECT_EQ(c.cc->name_info->text, "c1");
  // Thousands are set off with a point, so 1500 reads 1.500.
  EXPECT_EQ(c.cc->cost->text, "1.500");
  EXPECT_EQ(c.cc->Coin->sprite, c.cc->dia);
  EXPECT_EQ(c.cc->Border->sprite, c.cc->Q[3]);
}

TEST(CollectionController, SellingTheLastCopyReturnsToTheList) {
  Collection c({Type::Common, Type::Rare});
  c.Own(0, 1);
  c.Begin();
  EXPECT_TRUE(c.cc->uCollection[0].item->activeSelf());
  int money = c.param->money;
  c.cc->SeeCardMore(0);
  c.cc->SellCard();
  // The default of -1 tells a stored 0 from a missing key: the last sale must write the zero.
  EXPECT_EQ(c.world.prefs().GetInt("Collection_w0", -1), 0);
  EXPECT_EQ(c.param->money, money + 100);
  EXPECT_EQ(c.world.prefs().GetInt("mon"), money + 100);
  // With nothing left to show, the single view has to give way to the list.
  EXPECT_TRUE(c.cc->ListPanel->activeSelf());
  EXPECT_FALSE(c.cc->UnoPanel->activeSelf());
  EXPECT_FALSE(c.cc->uCollection[0].item->activeSelf());
  EXPECT_TRUE(c.world.runtime().audio.Played("sell"));
}

TEST(CollectionController, SellingForDiamondsPaysDiamonds) {
  Collection c({Type::Legendary});
  c.cc->uCollection[0].TypeOfCost = Cost::Diamonds;
  c.cc->uCollection[0].cost = 8;
  c.Own(0, 2);
  c.Begin();
  int money = c.param->money;
  c.cc->SeeCardMore(0);
  c.cc->SellCard();
  EXPECT_EQ(c.param->diamonds, 8);
  EXPECT_EQ(c.param->money, money);
  EXPECT_EQ(c.world.prefs().GetInt("Collection_w0"), 1);
  EXPECT_TRUE(c.cc->UnoPanel->activeSelf());
  // The multiplier is shown only for more than one copy, so going from 2 to 1 blanks it.
  EXPECT_EQ(c.cc->x_count->text, "");
}

TEST(CollectionController, SellingASingleCopyShowsTheCardThatTakesItsPlace) {
  struct Case {
    int position;
    const char* next;
    int nextPosition;
  };
  // Selling the middle or first card keeps the position, and the following card slides into it.
  // Selling the last one, position 2, steps back to 1, as position 2 no longer exists.
  for (const Case& k : {Case{1, "c2", 1}, Case{2, "c1", 1}, Case{0, "c1", 0}}) {
    SCOPED_TRACE(k.position);
    Collection c({Type::Common, Type::Common, Type::Common});
    for (int i = 0; i < 3; ++i) c.Own(i, 1);
    c.Begin();
    c.cc->SeeCardMore(k.position);
    c.cc->SellCard();
    EXPECT_EQ(c.cc->NowNumber, k.nextPosition);
    EXPECT_EQ(c.cc->name_info->text, k.next);
    EXPECT_EQ(c.cc->uno_count->text, std::to_string(k.nextPosition + 1) + "/2");
  }
}

TEST(CollectionController, BrowsingWrapsAroundTheOwnedCards) {
  Collection c({Type::Common, Type::Rare, Type::Epic, Type::Relic});
  c.Own(0, 1);
  c.Own(2, 1);
  c.Own(3, 1);
  c.Begin();
  c.cc->SeeCardMore(2);
  // Owned cards 0, 2 and 3 hold positions 0, 1 and 2, so a step right from the last position wraps
  // to card 0.
  c.Flip(static_cast<int>(LR::Right));
  EXPECT_EQ(c.cc->NowNumber, 0);
  EXPECT_EQ(c.cc->name_info->text, "c0");
  // If the flag stayed up after the first flip, the next ButtonLR could not start a clean one.
  EXPECT_FALSE(c.cc->CardAnimator->GetBool("CHcard"));
  c.Flip(static_cast<int>(LR::Left));
  EXPECT_EQ(c.cc->NowNumber, 2);
  EXPECT_EQ(c.cc->name_info->text, "c3");
  c.Flip(static_cast<int>(LR::Left));
  EXPECT_EQ(c.cc->name_info->text, "c2");
  // One sound per flip, including the ones that wrap.
  EXPECT_EQ(c.world.runtime().audio.CountOf("flip"), 3);
}

TEST(CollectionController, WithNoCardOwnedBrowsingAndSellingDoNothing) {
  Collection c({Type::Common, Type::Rare});
  c.Begin();
  int money = c.param->money;
  // Every entry point is called with an empty owned list, where wrapping or indexing by position
  // has nothing to work on.
  c.cc->ButtonLR(1);
  c.cc->ChangeCard();
  c.cc->SellCard();
  c.cc->SeeCardMore(0);
  c.world.Advance(0.5);
  EXPECT_EQ(c.param->money, money);
  EXPECT_FALSE(c.cc->UnoPanel->activeSelf());
  EXPECT_FALSE(c.world.runtime().audio.Played("flip"));
  EXPECT_TRUE(c.world.runtime().log.Contains("no card owned"));
  EXPECT_TRUE(c.world.runtime().log.Contains("no owned card"));
}

TEST(CollectionController, CardsPastTheCatalogueAreNeitherSavedNorShown) {
  Collection c({Type::Common});
  c.Begin();
  // The catalogue holds one card, so 1 is the first index past its end and -1 the first before it.
  c.cc->SetCardToCollection(1);
  c.cc->SetCardToCollection(-1);
  EXPECT_EQ(c.cc->owned(), 0);
  // Looks for the key prefix at position 0, so a count saved under any card name would be caught.
  for (const auto& [key, value] : c.world.prefs().All()) EXPECT_NE(key.rfind("Collection_", 0), 0u) << key;

  auto* slot = c.world.Create("Slot")->AddComponent<Chest_card>();
  slot->controller = c.cc;
  slot->card = slot->gameObject().AddComponent<Button>();
  slot->name = c.world.Create("name")->AddComponent<Text>();
  slot->SetCard(0);
  EXPECT_TRUE(slot->card->interactable);
  EXPECT_FLOAT_EQ(slot->name->color.a, 1);
  EXPECT_EQ(slot->name->text, "c0");
  slot->SetCard(1);
  EXPECT_FALSE(slot->card->interactable);
  // An unknown card is hidden by making its text transparent, not by disabling the object.
  EXPECT_FLOAT_EQ(slot->name->color.a, 0);
}

TEST(CollectionController, GridGivesEveryCardACellAndGrowsTheContent) {
  struct Case {
    int cards;
    std::vector<std::pair<int, int>> places;  // column, row of each clone
  };
  // Five columns to a row, with the scene's own cell at column 0, row 0. Card 7 lands at column 7
  // % 5 = 2, row 7 / 5 = 1.
  const Case cases[] = {
      {5, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}},
      {9, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.cards);
    Collection c(std::vector<Type>(static_cast<size_t>(k.cards), Type::Common));
    // Owning just the first and last card shows that cells are filled from the owned list without
    // gaps.
    c.Own(0, 1);
    c.Own(k.cards - 1, 1);
    c.Begin();
    std::vector<ListCard*> cells = c.Cells();
    ASSERT_EQ(cells.size(), static_cast<size_t>(k.cards));
    // The scene's cell is reused as the first one, so a catalogue of five needs four clones.
    EXPECT_EQ(&cells[0]->gameObject(), c.sceneCell);
    for (size_t i = 1; i < cells.size(); ++i) {
      auto [column, row] = k.places[i - 1];
      const Transform& t = cells[i]->gameObject().transform;
      EXPECT_EQ(t.localPosition, (Vector3{100.0f * column, -150.0f * row, 0}));
      EXPECT_EQ(t.localScale, (Vector3{2, 2, 2}));
      EXPECT_EQ(cells[i]->gameObject().GetComponent<RectTransform>()->anchoredPosition,
                (Vector2{100.0f * column, -150.0f * row}));
    }
    // Both cases come to 600, so the height does not tell five cards from nine here.
    EXPECT_FLOAT_EQ(c.cc->content->sizeDelta.y, 300 + 2 * 150);

    std::set<int> numbers;
    for (ListCard* cell : cells) numbers.insert(cell->MyNumber);
    // As many different numbers as cells, with the highest being cards - 1, means that no number
    // is shared.
    EXPECT_EQ(numbers.size(), cells.size());
    EXPECT_EQ(*numbers.rbegin(), k.cards - 1);
    // Cells 0 and 1 show the two owned cards; the rest stay blank and cannot be pressed.
    auto cellNumbered = [&cells](int n) {
      return *std::find_if(cells.begin(), cells.end(), [n](ListCard* cell) { return cell->MyNumber == n; });
    };
    EXPECT_EQ(cellNumbered(0)->name->text, "c0");
    EXPECT_EQ(cellNumbered(1)->name->text, "c" + std::to_string(k.cards - 1));
    EXPECT_TRUE(cellNumbered(1)->card->interactable);
    EXPECT_FALSE(cellNumbered(2)->card->interactable);
    EXPECT_FLOAT_EQ(cellNumbered(2)->name->color.a, 0);
  }
}

TEST(CollectionController, TappingACellOpensItsCard) {
  Collection c({Type::Common, Type::Rare, Type::Epic});
  c.Own(1, 1);
  c.Own(2, 2);
  c.Begin();
  for (ListCard* cell : c.Cells())
    if (cell->MyNumber == 1) cell->SeeCard();
  EXPECT_EQ(c.cc->name_info->text, "c2");
  EXPECT_EQ(c.cc->uno_count->text, "2/2");
  EXPECT_EQ(c.Shown().name, "c2");
}

TEST(CollectionController, AddingACopySavesItAndShowsTheCardsWorldObject) {
  Collection c({Type::Common, Type::Rare});
  c.Begin();
  EXPECT_FALSE(c.cc->uCollection[1].item->activeSelf());
  c.cc->SetCardToCollection(1);
  // The second copy raises the saved count to 2 but adds no new entry to the owned list.
  c.cc->SetCardToCollection(1);
  EXPECT_EQ(c.world.prefs().GetInt("Collection_w1"), 2);
  EXPECT_EQ(c.cc->owned(), 1);
  EXPECT_EQ(c.cc->all_count->text, "1/2");
  EXPECT_TRUE(c.cc->uCollection[1].item->activeSelf());
  EXPECT_FALSE(c.cc->uCollection[0].item->activeSelf());
}
