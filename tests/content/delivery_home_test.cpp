/*
 * Plays the home scene as a player would, from the first drone box to the cards and the phone, by
 * tapping objects by path and moving time on. Most tests start from the Home fixture, which closes
 * the morning panels and leaves the first box waiting at the window. They then tap, advance far
 * enough for the animation to end, and read scene objects or the saved prefs. The order of taps
 * counts: the window opens before the box can be opened, and the phone before one of its apps.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/delivery_catalogue.h"
#include "game/delivery/box.h"
#include "tests/support/world.h"

namespace {
// The home after its tutorial, on a new game's first start.
struct Home {
  World world;
  // The pref must be written before the scene loads, and the wake-up closed before the reward: the
  // reward panel waits its turn behind it.
  Home() {
    world.prefs().SetInt("isLearning", 1);
    world.LoadGameScene("Simulation");
    world.Tap("Overlay/panel_wakeup/WakeUp");
    world.Tap("Overlay/RewardPanel/Click");
  }
  // Searches the current scene on each call and keeps no pointer, so it can still be used after a
  // test loads the scene again.
  GameObject* Find(const std::string& path) { return world.scene().Find(path); }
  CollectionController* Cards() { return world.scene().FindObjectOfType<CollectionController>(); }
  // Takes the app's panel name as it stands in the menu button's path: "CardsApp" taps
  // ChangePanel(CardsApp). The phone is taken out first.
  void OpenPhoneApp(const std::string& app) {
    world.Tap("Canvas/NavBar/GetTele");
    world.Tap("Canvas/Phone/Screen/Menu/ChangePanel(" + app + ")");
  }
};
}  // namespace

TEST(DeliveryCatalogue, BoxesAndCardsCoverWhatTheGameOffers) {
  // An assertion rather than an expectation, because the next line indexes the first element.
  ASSERT_GE(DeliveryBoxes().size(), 4u);
  EXPECT_EQ(DeliveryBoxes()[0].cost, 0);  // the bonus box is a gift
  std::vector<UnoCollecion> cards = CollectionCards();
  ASSERT_GE(cards.size(), 12u);
  std::set<int> rarities;
  // A set drops repeats, so it ends up as large as the catalogue only if no two cards share a
  // word.
  std::set<std::string> words;
  for (const UnoCollecion& card : cards) {
    rarities.insert(static_cast<int>(card.Rare));
    words.insert(card.SaveWord);
    EXPECT_FALSE(card.name.empty());
    EXPECT_FALSE(card.more.empty());
    EXPECT_GT(card.cost, 0) << card.name;
  }
  EXPECT_EQ(rarities.size(), 6u);
  EXPECT_EQ(words.size(), cards.size()) << "two cards would share one saved count";
  // A card item whose word belongs to no card in the catalogue fails here.
  for (const CardItem& item : CardItems()) EXPECT_TRUE(words.count(item.saveWord)) << item.saveWord;
}

TEST(DeliveryHome, EveryCardOfTheCatalogueHasACellInTheList) {
  Home home;
  home.OpenPhoneApp("CardsApp");
  home.world.Frame();
  auto cells = home.world.scene().FindObjectsOfType<ListCard>();
  ASSERT_EQ(cells.size(), CollectionCards().size());
  std::set<int> numbers;
  for (ListCard* cell : cells) numbers.insert(cell->MyNumber);
  EXPECT_EQ(numbers.size(), cells.size());
  // The set is sorted, so its first element is the lowest number.
  EXPECT_EQ(*numbers.begin(), 0);
  EXPECT_EQ(home.Find("Canvas/Phone/Screen/Apps/CardsApp/ListPanel/View/Content/SeeCardMore(0)")
                ->GetComponent<ListCard>()
                ->MyNumber,
            0);
}

TEST(DeliveryHome, FirstBoxFliesInThroughTheWindowAndDealsThreeCards) {
  Home home;
  EXPECT_TRUE(home.Find("Canvas/DronHint")->activeInHierarchy());
  home.world.TapObject("World/Window");
  EXPECT_TRUE(home.Find("Overlay/DronCam")->activeSelf());
  EXPECT_FALSE(home.Find("Canvas/RoomControls")->activeSelf());
  // The drone's flight has ended by 2.2 seconds: its view is gone and the room's controls are
  // back.
  home.world.Advance(2.2);
  EXPECT_FALSE(home.Find("Overlay/DronCam")->activeSelf());
  EXPECT_TRUE(home.Find("Canvas/RoomControls")->activeSelf());
  EXPECT_FALSE(home.Find("Canvas/DronHint")->activeInHierarchy());

  home.world.Tap("BOX(Clone)/Model/BoxCanvas/BoxPanel/SetActive_bool");
  // A new game owns no cards, so this sum is exactly what the box dealt.
  int copies = 0;
  for (const UnoCollecion& card : home.Cards()->uCollection) copies += card.isOwn;
  EXPECT_EQ(copies, kBoxSlots);
  home.world.Advance(3);
  // The light fades rather than switches, hence a wait and a bound instead of an exact value:
  // under 0.2 with the box open, over 2.9 once it has gone.
  EXPECT_LT(home.Find("World/RoomLight")->GetComponent<Light>()->intensity, 0.2f);

  home.world.Tap("BOX(Clone)/Model/BoxCanvas/BoxPanel/Destroy_Myself");
  // Read before time moves on: the order is closed in the save by the tap itself, not at the end
  // of the fade.
  EXPECT_EQ(home.world.prefs().GetInt("isDelivery"), -1);
  home.world.Advance(3.1);
  EXPECT_EQ(home.world.scene().FindObjectOfType<BOX>(true), nullptr);
  EXPECT_GT(home.Find("World/RoomLight")->GetComponent<Light>()->intensity, 2.9f);

  // Opening the window again only opens it: nothing more has arrived.
  home.world.TapObject("World/Window");
  home.world.Advance(2.2);
  EXPECT_EQ(home.world.scene().FindObjectOfType<BOX>(true), nullptr);
}

TEST(DeliveryHome, ReopeningTheWindowBeforeTheBoxIsTakenDropsNoSecondBox) {
  Home home;
  home.world.TapObject("World/Window");
  home.world.Advance(2.2);
  home.world.TapObject("World/Window");
  home.world.Advance(2.2);
  // Exactly one: the first box is still there and the second opening has added none.
  EXPECT_EQ(home.world.scene().FindObjectsOfType<BOX>(true).size(), 1u);
}

TEST(DeliveryHome, AnOpenedBoxLeftInTheRoomDealsNoMoreCardsAfterAReturn) {
  Home home;
  // Counts from the prefs, not from the cards in the scene, so the totals before and after the
  // reload compare what was saved.
  auto copies = [&home] {
    int total = 0;
    for (const UnoCollecion& card : home.Cards()->uCollection) total += home.world.prefs().GetInt(card.Key());
    return total;
  };
  home.world.TapObject("World/Window");
  home.world.Advance(2.2);
  home.world.Tap("BOX(Clone)/Model/BoxCanvas/BoxPanel/SetActive_bool");
  // The cards are already saved when the box is opened, before it is put away.
  ASSERT_EQ(copies(), kBoxSlots);

  // The cards are not taken away; the player comes home again (or starts the game again).
  home.world.LoadGameScene("Simulation");
  EXPECT_FALSE(home.Find("Canvas/DronHint")->activeInHierarchy());
  home.world.TapObject("World/Window");
  home.world.Advance(2.2);
  EXPECT_EQ(home.world.scene().FindObjectOfType<BOX>(true), nullptr);
  EXPECT_EQ(copies(), kBoxSlots);
}

TEST(DeliveryHome, PhoneHoldsTheAppsTheOtherPartsFill) {
  Home home;
  home.OpenPhoneApp("DeliveryApp");
  EXPECT_TRUE(home.Find("Canvas/Phone/Screen/Apps/DeliveryApp/choice")->activeSelf());
  EXPECT_NE(home.Find("Canvas/Phone/Screen/Apps/DeliveryApp/Button_skip/ShowRewardedAdZeLv"), nullptr);
  home.world.Tap("Canvas/Phone/Screen/Menu/ChangePanel(TasksApp)");
  EXPECT_TRUE(home.Find("Canvas/Phone/Screen/Apps/TasksApp")->activeSelf());
  EXPECT_FALSE(home.Find("Canvas/Phone/Screen/Apps/DeliveryApp")->activeSelf());
  home.world.Tap("Canvas/Phone/Screen/PutTele");
  // Putting the phone away takes a moment, so its screen is checked half a second later.
  home.world.Advance(0.5);
  EXPECT_FALSE(home.Find("Canvas/Phone/Screen")->activeSelf());
}

TEST(PhoneScreens, OpenPhoneShieldsTheRoomUntilItsCloseButtonPutsItAway) {
  World world;
  world.prefs().SetInt("isLearning", 1);
  // With this at 0 there is no wake-up panel to close, unlike in Home, and only the reward is
  // left.
  world.prefs().SetInt("isSleep", 0);
  world.LoadGameScene("Simulation");
  world.Tap("Overlay/RewardPanel/Click");  // the day's reward out of the way
  Scene& scene = world.scene();
  auto centre = [&scene](const std::string& path) {
    GameObject* obj = scene.Find(path);
    // EXPECT and not ASSERT, which would need a function returning void. A missing path is
    // reported and then gives the centre of an empty Rect instead of a null dereference.
    EXPECT_NE(obj, nullptr) << path;
    Rect r = obj ? obj->GetComponent<RectTransform>()->CanvasRect() : Rect{};
    return Vector2{r.x + r.width / 2, r.y + r.height / 2};
  };
  // What a press on the middle of a control really hits. Equal to the control's own button,
  // nothing covers it; null means no button answers there.
  auto buttonAt = [&](const std::string& path) { return HitTestUi(scene, centre(path)); };
  auto button = [&scene](const std::string& path) { return scene.Find(path)->GetComponent<Button>(); };
  const std::vector<std::string> room = {"Canvas/NavBar/GoSleep", "Canvas/NavBar/GoCity",
                                         "Canvas/NavBar/GetTele", "Canvas/GoLeft",
                                         "Canvas/RoomControls/Add_Panel"};
  // The baseline: without it, finding no button under the open phone would prove nothing.
  for (const auto& path : room) EXPECT_EQ(buttonAt(path), button(path)) << path;

  world.Tap("Canvas/NavBar/GetTele");
  world.Advance(0.5);
  for (const auto& path : room)
    EXPECT_EQ(buttonAt(path), nullptr) << path << " reachable under the open phone";
  // Nor does a tap on the room between the buttons reach the world behind.
  EXPECT_NE(UiUnderPoint(scene, {1100, 200}), nullptr);
  EXPECT_EQ(buttonAt("Canvas/Phone/Screen/PutTele"), button("Canvas/Phone/Screen/PutTele"));
  EXPECT_EQ(buttonAt("Canvas/Phone/Screen/Menu/ChangePanel(DeliveryApp)"),
            button("Canvas/Phone/Screen/Menu/ChangePanel(DeliveryApp)"));
  // The camera the phone opens lies above it, and its own close button answers.
  world.Tap("Canvas/Phone/Screen/Menu/GoToCam(PhoneCamera)");
  EXPECT_EQ(buttonAt("Overlay/PhoneCamera/GoFromCam(PhoneCamera)"),
            button("Overlay/PhoneCamera/GoFromCam(PhoneCamera)"));
  world.Tap("Overlay/PhoneCamera/GoFromCam(PhoneCamera)");

  world.Tap("Canvas/Phone/Screen/PutTele");
  world.Advance(0.5);
  for (const auto& path : room)
    EXPECT_EQ(buttonAt(path), button(path)) << path << " after the phone is put away";
}
