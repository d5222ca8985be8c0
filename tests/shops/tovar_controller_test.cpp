/*
 * A Catalogue fixture places a TovarController in front of a strip of models, with a given amount
 * of money and a chosen store. The tests step through the items, buy them and let time pass, then
 * check the card, the strip, the sounds and the store. NowPointNum selects the item, and each step
 * changes the card at once while the strip glides to TargetPosX over later frames. Ownership is
 * kept in the store, so a second controller built on the same world sees earlier purchases.
 */
#include "game/shops/tovar_controller.h"

#include <gtest/gtest.h>

#include "tests/support/world.h"

namespace {

Tovar Item(const char* word, int cost, Tovar::ComponentType rarity = Tovar::ComponentType::Common) {
  Tovar item;
  item.name = std::string("Товар ") + word;
  item.more = std::string("Описание ") + word;
  item.cost = cost;
  item.Rare = rarity;
  item.SaveWord = word;
  // The lambda keeps the bare pointer, so word must outlive the item. The string literals passed
  // in these tests do.
  item.tovar = [word](Scene& scene, GameObject* parent) { return scene.CreateObject(word, parent); };
  return item;
}

// The names carry their index, so a test can tell which background a rarity picked.
std::vector<SpriteRef> SixBackgrounds() {
  std::vector<SpriteRef> out;
  for (int i = 0; i < 6; ++i) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "rare" + std::to_string(i);
    out.push_back(sprite);
  }
  return out;
}

// A saved player with `money` coins in front of a catalogue of `items`.
struct Catalogue {
  World world;
  Parametrs* param = nullptr;
  TovarController* goods = nullptr;
  GameObject* strip = nullptr;

  Catalogue(std::vector<Tovar> items, int money, const std::function<void(PrefStore&)>& stored = nullptr) {
    world.prefs().SetInt("_isNull_", 1);
    world.prefs().SetInt("mon", money);
    world.prefs().SetInt("dia", 12345);
    if (stored) stored(world.prefs());
    param = world.Create("Parametrs")->AddComponent<Parametrs>();
    strip = world.Create("Strip");
    // The strip starts where TargetPosX points, at x = 3, so nothing slides until a step is taken.
    // Its y of 1 lets a test notice a glide that disturbs the height.
    strip->transform.localPosition = {3, 1, 0};
    goods = Build(std::move(items));
    // The store is filled and the controller fully wired before this call, because the first card
    // and the models are set up at start-up.
    world.Begin();
  }
  // Another visit of the catalogue, reading what the store holds now.
  TovarController* Build(std::vector<Tovar> items) {
    // Each call makes a new view with its own labels but reuses the strip and the Parametrs, so
    // money carries over between visits.
    GameObject* view = world.Create("Catalogue");
    auto* c = view->AddComponent<TovarController>();
    c->param = param;
    c->Tovar = std::move(items);
    c->rare = SixBackgrounds();
    c->BackGroung = world.Create("Background", view)->AddComponent<Image>();
    c->speed = 5;
    c->gap = 2.5f;
    // The step is the exact opposite of the gap, which keeps the chosen model in place: item 2
    // sits at 5 on the strip, the strip moves to 3 - 5 = -2, and the model stands at x = 3 again.
    c->Pgap = -2.5f;
    c->TargetPosX = 3;
    c->Parent = strip;
    c->ByeButton = world.Create("Buy", view)->AddComponent<Button>();
    // The loop walks over the addresses of the label fields, so each field receives a Text of its
    // own.
    for (Text** label : {&c->NameText, &c->DesText, &c->CostText, &c->isByedText, &c->storyDisplay,
                         &c->moneyDisplay, &c->diamondDisplay})
      *label = world.Create("Label", view)->AddComponent<Text>();
    c->Btn = view->AddComponent<AudioSource>();
    c->KassaFX = MakeClip("kassa");
    c->ZapretFX = MakeClip("zapret");
    c->ScrollFX = MakeClip("scroll");
    return c;
  }
  PrefStore& prefs() { return world.prefs(); }
  int Played(const char* clip) { return world.runtime().audio.CountOf(clip); }
};

TEST(TovarController, LaysTheModelsOutOnTheStripAndShowsTheFirstCard) {
  Catalogue c({Item("a", 1500), Item("b", 20), Item("c", 30)}, 1234567);
  ASSERT_EQ(c.strip->transform.childCount(), 3);
  for (int i = 0; i < 3; ++i) {
    Transform* model = c.strip->transform.GetChild(i);
    // The positions are relative to the strip, so its own offset of (3, 1) doesn't appear in them.
    EXPECT_EQ(model->localPosition, (Vector3{2.5f * static_cast<float>(i), 0, 0}));
    EXPECT_EQ(model->localEulerAngles, (Vector3{0, 0, 0}));
  }
  EXPECT_EQ(c.goods->NameText->text, "Товар a");
  EXPECT_EQ(c.goods->DesText->text, "Описание a");
  EXPECT_EQ(c.goods->CostText->text, "1.500");
  EXPECT_EQ(c.goods->isByedText->text, "Купить");
  EXPECT_TRUE(c.goods->ByeButton->interactable);
  EXPECT_EQ(c.goods->moneyDisplay->text, "1.234.567");
  EXPECT_EQ(c.goods->diamondDisplay->text, "12.345");
}

TEST(TovarController, WithOneItemNeitherStepMovesOrSounds) {
  Catalogue c({Item("a", 10)}, 0);
  c.goods->GoR();
  c.goods->GoL();
  // A single item is both the first and the last, so both directions are refused, and silently.
  EXPECT_EQ(c.goods->NowPointNum, 0);
  EXPECT_EQ(c.goods->TargetPosX, 3);
  EXPECT_EQ(c.Played("scroll"), 0);
}

TEST(TovarController, TwoQuickStepsMoveTheTargetTwiceAndTheStripGlidesThere) {
  Catalogue c({Item("a", 10), Item("b", 20), Item("c", 30)}, 0);
  c.goods->GoR();
  c.goods->GoR();
  c.goods->GoR();  // past the last item: nothing
  EXPECT_EQ(c.goods->NowPointNum, 2);
  // Steps add to the target, not to the strip's current position: 3 - 2.5 - 2.5 = -2, although the
  // strip hasn't moved yet. Basing them on the position would lose distance when the player steps
  // quickly.
  EXPECT_FLOAT_EQ(c.goods->TargetPosX, -2);
  EXPECT_EQ(c.goods->NameText->text, "Товар c");
  EXPECT_EQ(c.Played("scroll"), 2);
  EXPECT_TRUE(c.goods->sliding());

  c.world.Frame(0.02);
  float first = c.strip->transform.position().x;
  // After one short frame the strip must be strictly between start and target, which rules out
  // both a jump and a standstill.
  EXPECT_LT(first, 3);
  EXPECT_GT(first, -2);
  c.world.Advance(5);
  EXPECT_NEAR(c.strip->transform.position().x, -2, 1e-3);
  EXPECT_EQ(c.strip->transform.position().y, 1);

  c.goods->GoL();
  EXPECT_EQ(c.goods->NowPointNum, 1);
  EXPECT_FLOAT_EQ(c.goods->TargetPosX, 0.5f);
}

TEST(TovarController, TheStripStopsSlidingOnceItReachesTheTarget) {
  Catalogue c({Item("a", 10), Item("b", 20)}, 0);
  // In a 0.02 second step, 50 * 0.02 = 1 covers the whole distance, while the fixture's speed of 5
  // would cover a tenth of it. Landing exactly lets the test compare without a tolerance and see
  // sliding end.
  c.goods->speed = 50;  // a whole step per physics step: lands exactly
  c.goods->GoR();
  c.world.Frame(0.02);
  EXPECT_EQ(c.strip->transform.position().x, 0.5f);
  EXPECT_FALSE(c.goods->sliding());
}

TEST(TovarController, BuysWithExactlyThePriceAndRemembersUnderBothKeys) {
  Catalogue c({Item("Kaktus", 90), Item("Gitara", 1500)}, 90);
  c.goods->Buy();
  EXPECT_EQ(c.param->money, 0);
  EXPECT_EQ(c.prefs().GetInt("mon"), 0);
  EXPECT_EQ(c.prefs().GetInt("Kaktus"), 1);
  EXPECT_EQ(c.prefs().GetInt("isByed_tovar_Kaktus"), 1);
  // The item not bought may have a stored 0 under the prefixed key, which reads the same as no
  // key. Its plain key must not exist at all.
  EXPECT_EQ(c.prefs().GetInt("isByed_tovar_Gitara"), 0);
  EXPECT_FALSE(c.prefs().HasKey("Gitara"));
  EXPECT_EQ(c.goods->storyDisplay->text, "Поздравляю с покупкой!");
  EXPECT_EQ(c.goods->isByedText->text, "Приобретено");
  EXPECT_FALSE(c.goods->ByeButton->interactable);
  EXPECT_EQ(c.goods->moneyDisplay->text, "0");
  EXPECT_EQ(c.Played("kassa"), 1);

  TovarController* again = c.Build({Item("Kaktus", 90), Item("Gitara", 1500)});
  // The new controller starts during this frame and only then reads the store.
  c.world.Frame();
  EXPECT_EQ(again->Tovar[0].isByed, 1);
  EXPECT_EQ(again->isByedText->text, "Приобретено");
}

TEST(TovarController, RefusesShortMoneyOrABoughtItemAndChangesNothing) {
  struct Case {
    const char* name;
    int money;
    std::function<void(PrefStore&)> stored;
  };
  // The price is 90, so 89 is one coin short. The bought item comes with ample money, so only its
  // ownership can cause the refusal, and both cases show the same message.
  const Case cases[] = {
      {"one coin short", 89, nullptr},
      {"already bought", 1000, [](PrefStore& s) { s.SetInt("isByed_tovar_Kaktus", 1); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Catalogue c({Item("Kaktus", 90)}, k.money, k.stored);
    // Taken after start-up, so keys written while the catalogue opens don't count as changes made
    // by the purchase.
    auto before = c.prefs().All();
    c.goods->Buy();
    EXPECT_EQ(c.prefs().All(), before);
    EXPECT_EQ(c.param->money, k.money);
    EXPECT_EQ(c.goods->storyDisplay->text, "У вас недостаточно средств!");
    EXPECT_EQ(c.Played("zapret"), 1);
    EXPECT_EQ(c.Played("kassa"), 0);
  }
}

TEST(TovarController, ShowsTheBackgroundOfTheItemsRarity) {
  // The rarity serves as an index into the six backgrounds: Common takes 0, Legenfary 4 and Relic
  // 5.
  Catalogue c({Item("a", 1), Item("b", 1, Tovar::ComponentType::Legenfary),
               Item("c", 1, Tovar::ComponentType::Relic)},
              0);
  EXPECT_EQ(c.goods->BackGroung->sprite->name, "rare0");
  c.goods->GoR();
  EXPECT_EQ(c.goods->BackGroung->sprite->name, "rare4");
  c.goods->GoR();
  EXPECT_EQ(c.goods->BackGroung->sprite->name, "rare5");
}

TEST(TovarController, AnItemOutsideTheCatalogueOnlyLogs) {
  Catalogue c({Item("a", 10)}, 100);
  // Stepping stops at the ends of the list, so the index is set by hand to get outside it.
  c.goods->NowPointNum = 4;
  auto before = c.prefs().All();
  c.goods->Buy();
  c.goods->Note();
  EXPECT_EQ(c.prefs().All(), before);
  EXPECT_EQ(c.param->money, 100);
  EXPECT_TRUE(c.world.runtime().log.Contains("no catalogue item 4"));

  // With no items even the starting index 0 is out of range, so buying must take no money.
  Catalogue empty({}, 100);
  empty.goods->Buy();
  EXPECT_EQ(empty.param->money, 100);
}

}  // namespace
