#include "content/content.h"
#include "content/delivery_catalogue.h"
#include "content/shop_wheel.h"
#include "content/shops_goods.h"
#include "game/shops/shop_transfer.h"

using namespace ui;

namespace {
constexpr Rect kView{20, 140, 1240, 440};

struct BigPurchase {
  const char* operation;
  const char* name;
  const char* price;
  const char* gives;  // what it adds, shown before the purchase
  void (Shop2::*buy)();
  Shop2::BuyButton Shop2::*button;
  Color colour;
};

// The first tab: four big purchases with their own short money label.
Shop2* BuildPurchases(SceneKit& kit, GameObject* view, Text* story) {
  Scene& scene = kit.scene;
  GameObject* counter = scene.CreateObject("Shop2", view);
  auto* shop = counter->AddComponent<Shop2>();
  shop->param = kit.param;
  shop->storyDisplay = story;
  shop->Btn = counter->AddComponent<AudioSource>();
  shop->KassaFX = MakeClip("kassa", 1.0f);
  shop->ZapretFX = MakeClip("zapret", 0.5f);

  Label(scene, view, "Title", {20, 10, 800, 50}, "Крупные покупки", 32, TextAnchor::MiddleLeft);
  Icon(scene, view, "MoneyIcon", {1000, 16, 40, 40}, "money");
  shop->moneyDisplay =
      Label(scene, view, "moneyDisplay", {1046, 10, 180, 50}, "0", 28, TextAnchor::MiddleLeft);

  const BigPurchase items[] = {
      {"Buy_TV",
       "Телевизор",
       "2.000",
       "Настроение +50, каналы дома",
       &Shop2::Buy_TV,
       &Shop2::TVButton,
       {0.3f, 0.3f, 0.35f, 1}},
      {"Buy_Tetefon",
       "Смартфон",
       "1.000",
       "Настроение +50, новый телефон",
       &Shop2::Buy_Tetefon,
       &Shop2::TeleButton,
       {0.2f, 0.5f, 0.8f, 1}},
      {"BuyLaptop",
       "Ноутбук",
       "2.500",
       "Настроение +50, ноутбук на столе",
       &Shop2::BuyLaptop,
       &Shop2::LaptopButton,
       {0.55f, 0.55f, 0.6f, 1}},
      {"BuyElka",
       "Новогодняя ёлка",
       "300",
       "Праздничная ёлка в комнате",
       &Shop2::BuyElka,
       &Shop2::ElkaButton,
       {0.2f, 0.6f, 0.3f, 1}},
  };
  float x = 20;
  for (const BigPurchase& item : items) {
    GameObject* card = Panel(scene, view, std::string("Card_") + item.operation, {x, 80, 290, 340},
                             {0.95f, 0.95f, 0.97f, 1});
    Panel(scene, card, "Picture", {80, 14, 130, 96}, item.colour);
    Label(scene, card, "Name", {10, 116, 270, 40}, item.name, 26);
    Label(scene, card, "Gives", {10, 156, 270, 50}, item.gives, 18, TextAnchor::MiddleCenter,
          {0.3f, 0.3f, 0.38f, 1});
    Icon(scene, card, "MoneyIcon", {80, 214, 32, 32}, "money");
    Label(scene, card, "Price", {118, 208, 120, 44}, item.price, 26, TextAnchor::MiddleLeft);
    auto buy = item.buy;
    Button* button = MakeButton(scene, card, item.operation, {20, 260, 250, 64}, "Купить",
                                [shop, buy] { (shop->*buy)(); });
    shop->*item.button = {button,
                          button->gameObject().transform.Find("Text")->gameObject().GetComponent<Text>()};
    x += 305;
  }
  return shop;
}

// The third tab: the card of the current item beside the strip of models that glides to it.
TovarController* BuildCatalogue(SceneKit& kit, GameObject* view, Text* story) {
  Scene& scene = kit.scene;
  auto* goods = view->AddComponent<TovarController>();
  goods->param = kit.param;
  goods->Tovar = GoodsCatalogue();
  // The item's card wears the frame of its rarity, as the collection's cards do.
  goods->rare = CardFrames();
  goods->storyDisplay = story;
  goods->Btn = view->AddComponent<AudioSource>();
  goods->KassaFX = MakeClip("kassa", 1.0f);
  goods->ZapretFX = MakeClip("zapret", 0.5f);
  goods->ScrollFX = MakeClip("scroll", 0.2f);

  // The models stand in the world in front of the camera, on the right of the card; the strip
  // moves left by one gap to bring the next item to the same spot.
  GameObject* strip = scene.CreateObject("Strip", view);
  strip->transform.localPosition = {3, 1.5f, 0};
  goods->Parent = strip;
  goods->gap = 2.5f;
  goods->Pgap = -2.5f;
  goods->TargetPosX = 3;
  goods->speed = 5;

  // Opaque, so the room behind never shows through the rarity colour.
  GameObject* card = Panel(scene, view, "Card", {20, 20, 560, 400}, {1, 1, 1, 1});
  goods->BackGroung = card->GetComponent<Image>();
  goods->NameText = Label(scene, card, "NameText", {20, 16, 520, 50}, "", 30);
  goods->DesText = Label(scene, card, "DesText", {20, 76, 520, 180}, "", 22, TextAnchor::UpperLeft);
  Icon(scene, card, "MoneyIcon", {190, 270, 36, 36}, "money");
  goods->CostText = Label(scene, card, "CostText", {232, 264, 200, 48}, "", 28, TextAnchor::MiddleLeft);
  goods->ByeButton = MakeButton(scene, card, "Buy", {130, 322, 300, 64}, "Купить", [goods] { goods->Buy(); });
  goods->isByedText =
      goods->ByeButton->gameObject().transform.Find("Text")->gameObject().GetComponent<Text>();

  Icon(scene, view, "MoneyIcon", {900, 20, 36, 36}, "money");
  goods->moneyDisplay =
      Label(scene, view, "moneyDisplay", {942, 14, 130, 48}, "0", 26, TextAnchor::MiddleLeft);
  Icon(scene, view, "DiamondIcon", {1080, 20, 36, 36}, "diamond");
  goods->diamondDisplay =
      Label(scene, view, "diamondDisplay", {1122, 14, 110, 48}, "0", 26, TextAnchor::MiddleLeft);
  MakeButton(scene, view, "GoL", {640, 350, 260, 64}, "◀ Предыдущий", [goods] { goods->GoL(); });
  MakeButton(scene, view, "GoR", {940, 350, 260, 64}, "Следующий ▶", [goods] { goods->GoR(); });
  return goods;
}
}  // namespace

void AddShopCounter(SceneKit& kit) {
  Scene& scene = kit.scene;
  GameObject* canvas = kit.canvas;
  Text* story = Label(scene, canvas, "storyDisplay", {20, 588, 1240, 52}, "", 26, TextAnchor::MiddleCenter);

  GameObject* purchases = Panel(scene, canvas, "Cam1", kView);
  // Clear, so the strip of models in the world shows beside the card.
  GameObject* catalogue = Panel(scene, canvas, "Cam3", kView, {1, 1, 1, 0});
  // The wheel's view covers the tabs and the bottom bar, so the only way off it is its own exit,
  // closed during a spin: leaving mid-spin would lose the prize.
  GameObject* wheelView = Panel(scene, kit.overlay, "Cam2", {0, 70, kReferenceWidth, kReferenceHeight - 70},
                                {0.97f, 0.95f, 0.9f, 1});

  GameObject* tabsObject = scene.CreateObject("ShopTransfer", kit.world);
  auto* tabs = tabsObject->AddComponent<ShopTransfer>();
  tabs->Cam1 = purchases;
  tabs->Cam2 = wheelView;
  tabs->Cam3 = catalogue;
  tabs->H = BuildPurchases(kit, purchases, story);
  tabs->T = BuildCatalogue(kit, catalogue, story);
  tabs->R = AddPrizeWheel(kit, wheelView, [tabs] { tabs->OnOne(); });

  GameObject* bar = Box(scene, canvas, "Tabs", {20, 78, 1240, 54});
  struct Tab {
    const char* operation;
    const char* label;
    void (ShopTransfer::*open)();
  };
  const Tab tabButtons[] = {{"OnOne", "Покупки", &ShopTransfer::OnOne},
                            {"OnTwo", "Колесо удачи", &ShopTransfer::OnTwo},
                            {"OnThree", "Каталог", &ShopTransfer::OnThree},
                            {"OnFour", "Зал", &ShopTransfer::OnFour}};
  float x = 0;
  for (const Tab& tab : tabButtons) {
    auto open = tab.open;
    MakeButton(scene, bar, tab.operation, {x, 0, 300, 54}, tab.label, [tabs, open] { (tabs->*open)(); });
    x += 315;
  }
}
