/*
 * Builds the phone of the home scene, a sliding shell with a menu, a battery and app panels, and
 * wires its buttons to the game's components. BuildPhone makes the shell, has the delivery and
 * card apps filled in, then adds the menu, the camera view and the button that brings the phone
 * out. The components running those two apps sit on scene objects of their own, outside the
 * panels, so hiding a panel does not switch them off. BuildPhone returns both, because the window
 * needs them.
 */
#include "content/delivery_phone.h"

#include "content/delivery_catalogue.h"
#include "game/core/point.h"
#include "game/delivery/phone.h"

using namespace ui;

namespace {
constexpr Color kScreenColor{0.12f, 0.12f, 0.16f, 1};
constexpr Color kAppColor{0.97f, 0.97f, 1, 1};
// Sets the cell's own height, the room for its description and the step between rows, so all three
// change together.
constexpr float kCellHeight = 230;  // a card of the grid

// Fills the whole 600 by 496 area of the apps panel and starts hidden, so an open app covers the
// home text beneath it.
GameObject* AppScreen(Scene& scene, GameObject* apps, const std::string& name, const std::string& title) {
  GameObject* app = Panel(scene, apps, name, {0, 0, 600, 496}, kAppColor);
  Label(scene, app, "Title", {10, 6, 300, 40}, title, 28, TextAnchor::MiddleLeft);
  app->SetActive(false);
  return app;
}

// The phone slides in and out; its screen and the shield around it show while it is in view.
Animator* PhoneAnimator(GameObject* phone, GameObject* shield, GameObject* screen) {
  auto* anim = phone->AddComponent<Animator>();
  anim->AddState("Hidden");
  // The event sits at time 0, so the screen is already visible while the phone slides in.
  anim->AddState("Show", 0.25).events.push_back({0, [shield, screen] {
                                                   shield->SetActive(true);
                                                   screen->SetActive(true);
                                                 }});
  AnimatorState& hide = anim->AddState("Hide", 0.25);
  // Fires at 0.25, the full length of the state: the screen and the shield stay visible until the
  // slide out has ended. At 0 the phone would vanish before it moved.
  hide.events.push_back({0.25, [shield, screen] {
                           shield->SetActive(false);
                           screen->SetActive(false);
                         }});
  hide.next = "Hidden";
  anim->AddTransition("", "Show", "go", 1);
  anim->AddTransition("", "Hide", "go", 0);
  return anim;
}

void BuildBattery(SceneKit& kit, GameObject* screen) {
  Scene& scene = kit.scene;
  GameObject* holder = Box(scene, screen, "Battery", {560, 14, 110, 30});
  auto* bat = holder->AddComponent<battery>();
  bat->param = kit.param;
  bat->Bat = MakeSlider(scene, holder, "Bat", {0, 4, 90, 22}, 0, 6);
  // The slider only displays the charge; the player must not be able to drag it.
  bat->Bat->interactable = false;
  // The coloured part of the slider, found by the child's name. The result of Find is used
  // directly, so MakeSlider has to create a child called "Fill".
  bat->Bar = bat->Bat->gameObject().transform.Find("Fill")->gameObject().GetComponent<Image>();
  bat->Battery_anim = holder->AddComponent<Animator>();
  bat->Battery_anim->AddState("Normal");
  // Repeats every 0.8 seconds until "low" goes back to 0.
  bat->Battery_anim->AddState("Low", 0.8).loop = true;
  bat->Battery_anim->AddTransition("", "Low", "low", 1);
  bat->Battery_anim->AddTransition("", "Normal", "low", 0);
  Panel(scene, holder, "Tip", {92, 10, 6, 10}, {0.8f, 0.8f, 0.8f, 1});
}

Delivery* BuildDeliveryApp(SceneKit& kit, GameObject* app) {
  Scene& scene = kit.scene;
  // A scene object of its own rather than a child of the app panel, so orders do not depend on the
  // panel being open. Both components must share it: BuildPhone later gets Deliveri from
  // Delivery's object.
  GameObject* service = scene.CreateObject("Delivery");
  auto* delivery = service->AddComponent<Delivery>();
  auto* looks = service->AddComponent<Deliveri>();
  delivery->param = kit.param;
  delivery->source = service->AddComponent<AudioSource>();
  delivery->buy = MakeClip("delivery_buy");
  delivery->otkaz = MakeClip("refusal");
  delivery->puk = MakeClip("select");
  delivery->BonusmsToWait = kBonusBoxPeriodMs;
  // The phone lives at home: an arrived order is already at the window, not somewhere to go back to.
  delivery->goHome = kArrivedLine;

  // The two looks of the service: a yellow and a green header over the same catalogue.
  looks->Ya = Panel(scene, app, "Ya", {0, 0, 600, 50}, {1, 0.85f, 0.2f, 1});
  Label(scene, looks->Ya, "Text", {10, 0, 580, 50}, "Я.Доставка — привезём прямо к окну", 24,
        TextAnchor::MiddleLeft);
  looks->Del = Panel(scene, app, "Del", {0, 0, 600, 50}, {0.3f, 0.75f, 0.45f, 1});
  Label(scene, looks->Del, "Text", {10, 0, 580, 50}, "Деливери — быстрее ветра", 24, TextAnchor::MiddleLeft,
        palette::kTextLight);

  const auto& boxes = DeliveryBoxes();
  // Buttons and items are made in the same pass, so the number a button passes to MoreInfo is the
  // index of its entry in items and in DeliveryBoxes().
  for (size_t i = 0; i < boxes.size(); ++i) {
    // Rows are 56 apart: the five boxes start at 58, 114, 170, 226 and 282, and the last ends at
    // 330, just above the description at 338. A sixth row would start at 338 and run into it.
    const float y = 58 + static_cast<float>(i) * 56;
    const int n = static_cast<int>(i);
    Uno_card_dron entry;
    entry.cost = boxes[i].cost;
    entry.more = boxes[i].more;
    entry.delay = boxes[i].delayMs;
    MakeButton(scene, app, "MoreInfo(" + std::to_string(n) + ")", {10, y, 210, 48}, boxes[i].title,
               [delivery, n] { delivery->MoreInfo(n); });
    entry.text = Label(scene, app, "Line" + std::to_string(n), {228, y, 104, 48}, "", 20);
    // Centred on the 48-high button of its row: 16 above, 16 for the bar, 16 below.
    entry.slider = MakeSlider(scene, app, "Bar" + std::to_string(n), {338, y + 16, 252, 16}, 0, 100);
    entry.slider->interactable = false;
    // The entry is copied into the list, so its text and slider have to be set before this.
    delivery->items.push_back(entry);
  }
  delivery->More = Label(scene, app, "More", {10, 338, 580, 62}, "", 19, TextAnchor::UpperLeft);
  delivery->Price = Label(scene, app, "Price", {10, 404, 280, 40}, "", 24, TextAnchor::MiddleLeft);

  // Takes the same rectangle as Button_skip below, which starts hidden; the two are meant to take
  // turns.
  delivery->Button_buy = Box(scene, app, "Button_buy", {300, 400, 290, 48});
  delivery->buyButton = MakeButton(
      scene, delivery->Button_buy, "Buy_Item", {0, 0, 290, 48}, "Заказать",
      [delivery, hero = kit.hero] {
        // Buy_Item reports nothing back, so its outcome is read from buy_moment changing. The
        // moment and the money are noted before the call, as the order itself may alter them.
        const uint64_t ordered = delivery->buy_moment;
        const int money = delivery->param ? delivery->param->money : 0;
        // num can lie outside the list, for instance below 0; the cost is then taken as 0 and
        // items is not read.
        const int cost = delivery->num >= 0 && delivery->num < static_cast<int>(delivery->items.size())
                             ? delivery->items[static_cast<size_t>(delivery->num)].cost
                             : 0;
        delivery->Buy_Item();
        // A changed moment means the order went through and needs no words. Otherwise the first
        // reason that fits is spoken: a drone under way, then a parcel at the window, then money,
        // and the bonus box as what remains. With 200 coins, a cost of 300 and no order pending,
        // the hero speaks of money; with a drone under way he speaks of the drone, however little
        // he has.
        if (delivery->buy_moment != ordered || !hero) return;
        // A refused order says why, besides its sound.
        if (delivery->Placement >= 0)
          hero->Say("Дрон уже везёт мой заказ.");
        else if (delivery->isDelivery >= 0)
          hero->Say("Посылка ждёт у окна: сначала заберу её.");
        else if (money < cost)
          hero->Say("Не хватает денег на эту доставку.");
        else
          hero->Say("Бонусная коробка ещё не готова.");
      },
      palette::kButtonAlt);
  delivery->Button_skip = Box(scene, app, "Button_skip", {300, 400, 290, 48});
  // The advert that ends the wait; the rewarded-ad controller wires it to SkipDelay.
  MakeButton(scene, delivery->Button_skip, "ShowRewardedAdZeLv", {0, 0, 290, 48}, "Ускорить за рекламу",
             nullptr, palette::kButtonAlt);
  delivery->Button_skip->SetActive(false);
  MarkBack(MakeButton(scene, app, "off_panel(DeliveryApp)", {10, 450, 150, 40}, "Назад",
                      [delivery, app] { delivery->off_panel(app); }));

  // Created after the header and the rows so that it lies over them while the player chooses a
  // service.
  looks->choice = Panel(scene, app, "choice", {60, 90, 480, 250});
  Label(scene, looks->choice, "Text", {20, 16, 440, 80}, "Какой службой доставки будешь пользоваться?", 24);
  MakeButton(scene, looks->choice, "Y", {20, 130, 210, 64}, "Я.Доставка", [looks] { looks->Y(); });
  MakeButton(scene, looks->choice, "D", {250, 130, 210, 64}, "Деливери", [looks] { looks->D(); });
  looks->choice->SetActive(false);

  // Belongs to the overlay, not to the app, so the notice can appear while the phone is put away.
  delivery->panel_uved = Panel(scene, kit.overlay, "panel_uved", {440, 76, 400, 120}, {1, 0.95f, 0.8f, 1});
  Label(scene, delivery->panel_uved, "Text", {10, 6, 380, 60},
        "Бонусная коробка снова доступна! Закажи её в телефоне.", 20);
  MarkBack(MakeButton(scene, delivery->panel_uved, "_off_", {120, 70, 160, 42}, "Хорошо",
                      [delivery] { delivery->_off_(); }));
  delivery->panel_uved->SetActive(false);
  return delivery;
}

// A cell of the card grid; its number comes when it starts.
GameObject* ListCell(Scene& scene, GameObject* parent) {
  GameObject* root = Panel(scene, parent, "ListCard", {0, 0, 110, kCellHeight}, {1, 1, 1, 1});
  auto* cell = root->AddComponent<ListCard>();
  cell->border = root->GetComponent<Image>();
  // The button sits on the cell's root, so a tap anywhere on the cell opens the card. The listener
  // holds this very cell, and every cell built by ListCell gets its own.
  cell->card = root->AddComponent<Button>();
  cell->card->onClick.AddPersistentListener([cell] { cell->SeeCard(); });
  cell->img = Icon(scene, root, "img", {25, 6, 60, 52}, "");
  // Room for a two-line name above a six-line description, all inside the cell and none of it too
  // small to read.
  cell->name = Label(scene, root, "name", {2, 60, 106, 38}, "", 15);
  // Starts at 99 and is 230 - 101 = 129 high, so it ends at 228, two units inside the cell.
  cell->more = Label(scene, root, "more", {2, 99, 106, kCellHeight - 101}, "", 14, TextAnchor::UpperCenter);
  root->transform.localScale = {2, 2, 2};
  cell->Active(0);
  return root;
}

// The card the single view shows, or null when it shows none.
UnoCollecion* ShownCard(CollectionController* cc) {
  // NowNumber is a place among the owned cards, not a card's index; it can be out of range when
  // nothing is shown.
  if (cc->NowNumber < 0 || cc->NowNumber >= static_cast<int>(cc->myCol.size())) return nullptr;
  // Two steps lead to the card: with myCol = {2, 7} and NowNumber = 1 the index is 7, and
  // uCollection[7] is the guitar.
  int index = cc->myCol[static_cast<size_t>(cc->NowNumber)];
  // The pointer leads into uCollection itself, so callers use it at once and do not keep it across
  // changes to that vector.
  return cc->IsCard(index) ? &cc->uCollection[static_cast<size_t>(index)] : nullptr;
}

// How many copies of the card in view the player holds, one or many.
class CopiesLine : public Behaviour {
 public:
  CollectionController* cc = nullptr;
  Text* label = nullptr;
  // Reads the count afresh on every call, so selling a copy or turning to another card needs no
  // signal to this line. With no card in view the text is emptied.
  void LateUpdate() override {
    const UnoCollecion* card = cc && label ? ShownCard(cc) : nullptr;
    if (label) label->text = card ? "У тебя: " + std::to_string(card->isOwn) + " шт." : "";
  }
};

// Selling asks first when the copy is the last one: the card would leave the collection.
void SellButton(Scene& scene, GameObject* single, CollectionController* cc) {
  // As large as the card view, so it shades the whole of it while the question is open.
  GameObject* ask = Panel(scene, single, "LastCopy", {0, 0, 600, 496}, {0.1f, 0.1f, 0.15f, 0.45f});
  GameObject* box = Panel(scene, ask, "Box", {80, 120, 440, 240});
  Text* question = Label(scene, box, "Question", {20, 16, 400, 120}, "", 22);
  MakeButton(
      scene, box, "SellLast", {20, 160, 190, 56}, "Продать",
      [cc, ask] {
        // The question is closed before the sale, so it is not left standing over whatever
        // SellCard shows next.
        Show(ask, false);
        cc->SellCard();
      },
      palette::kDanger);
  MarkBack(MakeButton(scene, box, "KeepLast", {230, 160, 190, 56}, "Оставить", [ask] { Show(ask, false); }));
  ask->SetActive(false);
  MakeButton(
      scene, single, "SellCard", {400, 396, 190, 48}, "Продать",
      [cc, ask, question] {
        const UnoCollecion* card = ShownCard(cc);
        // Exactly one copy brings up the question. Two or more go straight to SellCard, and so
        // does a null card, which has nothing to ask about.
        if (card && card->isOwn == 1) {
          // The currency follows the card: the golden key is priced in diamonds and ends in
          // "алм.?", the kettle in coins and ends in "монет?".
          question->text = "Это последняя карточка «" + card->name + "». Продать её за " +
                           Point::SetPoints(std::to_string(card->cost)) +
                           (card->TypeOfCost == UnoCollecion::Component::Diamonds ? " алм.?" : " монет?");
          // Over the card view it was asked from.
          ask->transform.SetAsLastSibling();
          Show(ask, true);
          return;
        }
        cc->SellCard();
      },
      palette::kButtonAlt);
}

// The flip of the single card: the page turns halfway through, then the flag drops.
void FlipAnimation(Animator* anim, Card* card) {
  anim->AddState("Idle");
  AnimatorState& flip = anim->AddState("Flip", 0.3);
  // At 0.15 of 0.3 seconds, halfway through, so the new card's contents come in mid-turn rather
  // than before or after it.
  flip.events.push_back({0.15, [card] { card->CHange(); }});
  // Without this CHcard would still be 1 on the return to "Idle", and the flip would start over.
  flip.events.push_back({0.3, [card] { card->SetFalse(); }});
  flip.next = "Idle";
  // Leads from "Idle" alone, so a flip already running is not restarted by a second press.
  anim->AddTransition("Idle", "Flip", "CHcard", 1);
  anim->AddTransition("Flip", "Idle", "CHcard", 0);
}

CollectionController* BuildCardsApp(SceneKit& kit, GameObject* app, ChromeTransfer* chrome) {
  Scene& scene = kit.scene;
  GameObject* holder = scene.CreateObject("CollectionController");
  holder->tag = "CollectionController";
  auto* cc = holder->AddComponent<CollectionController>();
  cc->param = kit.param;
  cc->source = holder->AddComponent<AudioSource>();
  cc->clip = MakeClip("card_flip");
  cc->buy = MakeClip("card_sell");
  // The controller gets its own copy of the catalogue; the links to room objects are written into
  // that copy at the end.
  cc->uCollection = CollectionCards();
  cc->Q = CardFrames();
  cc->mon = NamedSprite("money");
  cc->dia = NamedSprite("diamond");

  // The list of owned cards
  GameObject* list = Box(scene, app, "ListPanel", {0, 0, 600, 496});
  cc->ListPanel = list;
  Label(scene, list, "Title", {10, 6, 300, 40}, "Моя коллекция", 28, TextAnchor::MiddleLeft);
  Label(scene, list, "Caption", {330, 6, 120, 40}, "Собрано:", 22, TextAnchor::MiddleRight);
  cc->all_count = Label(scene, list, "all_count", {456, 6, 134, 40}, "", 24, TextAnchor::MiddleLeft);
  GameObject* view = Panel(scene, list, "View", {10, 50, 580, 390}, {0.9f, 0.9f, 0.95f, 1});
  auto* scroll = view->AddComponent<ScrollRect>();
  GameObject* content = Box(scene, view, "Content", {0, 0, 580, 300});
  scroll->content = content->GetComponent<RectTransform>();
  cc->content = scroll->content;
  cc->lParent = content;
  // A builder function rather than a finished object: each further cell is built by a new call,
  // with its own labels and tap listener.
  cc->lCard = ListCell;
  // The steps come from the cell's size: 110 wide plus 8 makes 118, and 230 high plus 10, negated,
  // makes -240.
  cc->Xgap = 118;
  cc->Ygap = -static_cast<int>(kCellHeight + 10);
  // The grid's first place is this cell; the controller clones the others.
  ListCell(scene, content)->name = "SeeCardMore(0)";
  MarkBack(MakeButton(scene, list, "Inactive(CardsApp)", {10, 448, 150, 40}, "Назад",
                      [chrome, app] { chrome->Inactive(app); }));

  // The single card
  GameObject* single = Box(scene, app, "UnoPanel", {0, 0, 600, 496});
  cc->UnoPanel = single;
  GameObject* cardObject = Panel(scene, single, "Card", {20, 10, 250, 340}, {1, 1, 1, 1});
  cc->Card = cardObject;
  cc->Border = cardObject->GetComponent<Image>();
  // The frame is only a picture and must not catch taps.
  cc->Border->raycastTarget = false;
  cc->img = Icon(scene, cardObject, "img", {25, 70, 200, 200}, "");
  auto* card = cardObject->AddComponent<Card>();
  card->CC = cc;
  card->animator = cardObject->AddComponent<Animator>();
  // The controller and the card share one animator, the one FlipAnimation sets up on the next
  // line, so the flag either of them sets drives the same flip.
  cc->CardAnimator = card->animator;
  FlipAnimation(card->animator, card);
  cc->name_info = Label(scene, single, "name_info", {290, 10, 300, 44}, "", 28, TextAnchor::MiddleLeft);
  cc->more_info = Label(scene, single, "more_info", {290, 60, 300, 150}, "", 19, TextAnchor::UpperLeft);
  // The copies: "x3" as a badge in the card's corner, and the whole count beside it.
  cc->x_count = Label(scene, cardObject, "x_count", {176, 8, 66, 36}, "", 24, TextAnchor::MiddleRight);
  cc->x_count->bold = true;
  // On the controller's object, which is always there, so the count is right the frame the card opens.
  auto* copies = holder->AddComponent<CopiesLine>();
  copies->cc = cc;
  copies->label = Label(scene, single, "Copies", {290, 214, 300, 36}, "", 22, TextAnchor::MiddleLeft);
  Label(scene, single, "CostCaption", {290, 256, 80, 36}, "Цена:", 22, TextAnchor::MiddleLeft);
  cc->cost = Label(scene, single, "cost", {370, 256, 116, 36}, "", 24, TextAnchor::MiddleRight);
  cc->Coin = Icon(scene, single, "Coin", {492, 259, 30, 30}, "money");
  cc->uno_count = Label(scene, single, "uno_count", {20, 356, 250, 32}, "", 22);
  MakeButton(scene, single, "ButtonLR(0)", {20, 396, 180, 48}, "Предыдущая", [cc] { cc->ButtonLR(0); });
  MakeButton(scene, single, "ButtonLR(1)", {210, 396, 180, 48}, "Следующая", [cc] { cc->ButtonLR(1); });
  // The question panel is created before the list button below, which would therefore lie above
  // it; that is why it is raised to the top each time it is shown.
  SellButton(scene, single, cc);
  MakeButton(scene, single, "GoToTheList", {20, 448, 180, 40}, "К списку", [cc] { cc->GoToTheList(); });
  // The app opens on the list, so the single view starts hidden.
  single->SetActive(false);

  // The world objects of the cards that put something into the room
  for (const CardItem& item : CardItems()) {
    GameObject* obj =
        WorldBox(scene, kit.world, item.objectName, item.position, item.scale, item.color, item.caption);
    obj->SetActive(false);
    // Taken by reference, since the link has to land in the controller's own cards and not in a
    // copy. The entry with "guitar" ends up as the item of uCollection[7].
    for (UnoCollecion& c : cc->uCollection)
      if (c.SaveWord == item.saveWord) c.item = obj;
  }
  return cc;
}
}  // namespace

DeliveryParts BuildPhone(SceneKit& kit) {
  Scene& scene = kit.scene;
  // The shield is placed at the negative of this position: 240 - 240 and 76 - 76 bring it to the
  // canvas's corner, so it covers the whole screen even if the phone is moved here.
  constexpr Rect kPhoneRect{240, 76, 800, 566};
  GameObject* phone = Box(scene, kit.canvas, "Phone", kPhoneRect);
  // While the phone is out it is the only thing on the room's canvas to tap: the bars and the room's
  // buttons wait under a light shade until its own "Закрыть" puts it away. What its apps open lies on
  // the overlay above.
  GameObject* shield =
      Panel(scene, phone, "Shield", {-kPhoneRect.x, -kPhoneRect.y, kReferenceWidth, kReferenceHeight},
            {0, 0, 0, 0.25f});
  shield->SetActive(false);
  GameObject* screen = Panel(scene, phone, "Screen", {0, 0, 800, 566}, kScreenColor);
  // The screen and the shield start off, matching the "Hidden" state. The phone object stays
  // active because it carries the animator that has to bring them back.
  screen->SetActive(false);

  auto* transfer = phone->AddComponent<BattatyTransfer>();
  transfer->Batt = screen;
  transfer->Tele = PhoneAnimator(phone, shield, screen);
  auto* chrome = phone->AddComponent<ChromeTransfer>();
  chrome->source = phone->AddComponent<AudioSource>();
  chrome->clip = MakeClip("phone_click");
  auto* cams = phone->AddComponent<CamTransfer>();

  Label(scene, screen, "Title", {16, 8, 300, 44}, "Телефон", 28, TextAnchor::MiddleLeft, palette::kTextLight);
  BuildBattery(kit, screen);
  MarkBack(MakeButton(
      scene, screen, "PutTele", {686, 8, 104, 44}, "Закрыть", [transfer] { transfer->PutTele(); },
      palette::kDanger));

  GameObject* apps = Panel(scene, screen, "Apps", {190, 60, 600, 496}, kAppColor);
  Label(scene, apps, "Home", {20, 180, 560, 80}, "Выбери приложение слева.", 26);
  GameObject* deliveryApp = AppScreen(scene, apps, "DeliveryApp", "Доставка");
  // Made without AppScreen's title, because the card list and the single card each fill the panel
  // with their own contents.
  GameObject* cardsApp = Panel(scene, apps, "CardsApp", {0, 0, 600, 496}, kAppColor);
  cardsApp->SetActive(false);
  // Its button to the task list comes with the phone apps (content/phone_apps.cpp).
  GameObject* tasksApp = AppScreen(scene, apps, "TasksApp", "Задания");
  // Its buttons to the settings and maker panels come with the phone apps (content/phone_apps.cpp).
  GameObject* settingsApp = AppScreen(scene, apps, "SettingsApp", "Настройки");
  // All four panels start inactive, so the phone first shows the home text. A panel for a new app
  // belongs in this list too.
  chrome->panels = {deliveryApp, cardsApp, tasksApp, settingsApp};
  // Only these two get their back button here; the delivery and card apps make theirs in their own
  // builders.
  for (GameObject* app : {tasksApp, settingsApp})
    MarkBack(MakeButton(scene, app, "Inactive(" + app->name + ")", {10, 448, 150, 40}, "Назад",
                        [chrome, app] { chrome->Inactive(app); }));

  DeliveryParts parts;
  parts.delivery = BuildDeliveryApp(kit, deliveryApp);
  parts.collection = BuildCardsApp(kit, cardsApp, chrome);

  GameObject* menu = Box(scene, screen, "Menu", {10, 60, 170, 496});
  // Works only after BuildDeliveryApp, which puts Deliveri on the same object as Delivery.
  Deliveri* looks = parts.delivery->gameObject().GetComponent<Deliveri>();
  MakeButton(scene, menu, "ChangePanel(DeliveryApp)", {0, 0, 170, 54}, "Доставка",
             [chrome, deliveryApp, looks] {
               chrome->ChangePanel(deliveryApp);
               // Comes after ChangePanel, so the app's panel is dealt with first, and runs at
               // every press of this menu button.
               looks->DorY();
             });
  MakeButton(scene, menu, "ChangePanel(CardsApp)", {0, 62, 170, 54}, "Карточки",
             [chrome, cardsApp] { chrome->ChangePanel(cardsApp); });
  MakeButton(scene, menu, "ChangePanel(TasksApp)", {0, 124, 170, 54}, "Задания",
             [chrome, tasksApp] { chrome->ChangePanel(tasksApp); });
  MakeButton(scene, menu, "ChangePanel(SettingsApp)", {0, 186, 170, 54}, "Настройки",
             [chrome, settingsApp] { chrome->ChangePanel(settingsApp); });

  // The phone's camera: a view of the room through the lens.
  GameObject* camera = Overlay(scene, kit.overlay, "PhoneCamera", {0.05f, 0.05f, 0.08f, 0.85f});
  Label(scene, camera, "Text", {340, 260, 600, 80}, "Камера телефона: в кадре твоя комната. Улыбнись!", 28,
        TextAnchor::MiddleCenter, palette::kTextLight);
  MakeButton(scene, camera, "GoFromCam(PhoneCamera)", {500, 380, 280, 60}, "Закрыть камеру",
             [cams, camera] { cams->GoFromCam(camera); });
  // The view lies on the overlay above the phone and waits hidden until the menu's camera button
  // calls GoToCam.
  camera->SetActive(false);
  MakeButton(scene, menu, "GoToCam(PhoneCamera)", {0, 248, 170, 54}, "Камера",
             [cams, camera] { cams->GoToCam(camera); });

  // Sits on the navigation bar, outside the phone, since the phone's own buttons cannot be reached
  // while its screen is hidden.
  MakeButton(scene, kit.navBar, "GetTele", kit.NextNavSlot(), "Телефон", [transfer] { transfer->GetTele(); });
  return parts;
}
