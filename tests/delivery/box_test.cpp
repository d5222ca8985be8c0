/*
 * Follows a delivered box from the drop to its removal: CamTransfer2 creates it, opening it deals
 * cards into the collection, ends the order and dims the light, and taking it away brings the
 * light back and destroys it. Home wires these pieces together, and Arrived seeds an order that
 * must be in the store before the world begins. The order's state is spread over Delivery, Dron
 * and the store, so the tests check that all three are cleared together and that a leftover box
 * cannot clear a newer order.
 */
#include "game/delivery/box.h"

#include <gtest/gtest.h>

#include "tests/support/world.h"

namespace {
constexpr int kSlots = 3;

// The home's delivery pieces: the room light, a collection of four cards, a delivery service with
// two entries, the window with the drone, and a fly-in whose box has three card slots.
struct Home {
  World world;
  Light* light = nullptr;
  Light_script* dimmer = nullptr;
  CollectionController* cc = nullptr;
  Delivery* delivery = nullptr;
  Dron* dron = nullptr;
  CamTransfer2* fall = nullptr;
  OnOff_Buttons* buttons = nullptr;

  Home() {
    GameObject* lamp = world.Create("RoomLight");
    light = lamp->AddComponent<Light>();
    light->intensity = 3;
    dimmer = lamp->AddComponent<Light_script>();
    dimmer->L = light;

    GameObject* holder = world.Create("Collection");
    cc = holder->AddComponent<CollectionController>();
    for (int i = 0; i < 4; ++i) {
      UnoCollecion card;
      card.name = "c" + std::to_string(i);
      card.SaveWord = "w" + std::to_string(i);
      cc->uCollection.push_back(card);
    }

    delivery = world.Create("Delivery")->AddComponent<Delivery>();
    for (int i = 0; i < 2; ++i) {
      Uno_card_dron entry;
      entry.text = world.Create("Line")->AddComponent<Text>();
      entry.slider = world.Create("Bar")->AddComponent<Slider>();
      entry.slider->maxValue = 100;
      delivery->items.push_back(entry);
    }
    GameObject* window = world.Create("Window");
    dron = window->AddComponent<Dron>();
    dron->anim = window->AddComponent<Animator>();
    delivery->d = dron;

    GameObject* drone = world.Create("Drone");
    // The first test expects the dropped box at this same position, so the box must take its place
    // from the drone.
    drone->transform.localPosition = {4, 0.5f, 3.5f};
    fall = drone->AddComponent<CamTransfer2>();
    fall->dron = drone->AddComponent<Animator>();
    dron->dron = fall->dron;
    fall->window = dron->anim;
    fall->Dron = &drone->transform;
    fall->cam = world.Create("Cam");
    fall->cam->SetActive(false);
    buttons = world.Create("Buttons")->AddComponent<OnOff_Buttons>();
    buttons->buttons = {world.Create("RoomControls")};
    fall->B = buttons;
    // Stands in for a prefab: each drop calls it for a new box. It captures this, so the Home has
    // to outlive the drops and stay at its address.
    fall->box = [this](Scene& scene, GameObject* parent) {
      GameObject* root = scene.CreateObject("BOX(Clone)", parent);
      auto* box = root->AddComponent<BOX>();
      box->CC = cc;
      box->d = dron;
      box->dd = delivery;
      box->Light_script = dimmer;
      box->a = root->AddComponent<Animator>();
      // The slots hang under the model, apart from the effect, so hiding the model on removal
      // takes them along while the effect plays.
      box->box = scene.CreateObject("Model", root);
      box->FX = scene.CreateObject("FX", root);
      box->FX->SetActive(false);
      for (int i = 0; i < kSlots; ++i) {
        auto* slot = scene.CreateObject("Slot", box->box)->AddComponent<Chest_card>();
        slot->controller = cc;
        slot->name = slot->gameObject().AddComponent<Text>();
        box->CH.push_back(slot);
      }
      return root;
    };
  }
  // An order of `entry` that has arrived and waits at the window.
  void Arrived(int entry) {
    world.prefs().SetInt("isDelivery", entry);
    // Nothing is counting down any more; the drone carrying the entry is what marks the order as
    // arrived.
    world.prefs().SetInt("Placement", -1);
    world.prefs().SetInt("DronItem", entry);
    // An easily recognised old moment: a bonus box replaces it with the current ticks, an ordered
    // box must leave it as it is.
    world.prefs().SetString("Dron_bonus", "1");
  }
  // The frame lets the new box start before it is used. With several boxes in the scene this
  // returns just one, so the two-box test drops them by hand.
  BOX* Drop() {
    fall->DropBox();
    world.Frame();
    return world.scene().FindObjectOfType<BOX>();
  }
  // Adds up copies instead of counting different cards, because two slots may draw the same card;
  // three slots then still give 3.
  int SavedCopies() {
    int total = 0;
    for (const UnoCollecion& card : cc->uCollection) total += world.prefs().GetInt(card.Key());
    return total;
  }
};
}  // namespace

TEST(BOX, EverySlotDealsOneSavedCardAndTheRoomDims) {
  Home home;
  home.Arrived(1);
  home.world.Begin();
  BOX* box = home.Drop();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->transform().position(), (Vector3{4, 0.5f, 3.5f}));
  box->SetActive_bool();
  EXPECT_EQ(home.SavedCopies(), kSlots);
  EXPECT_TRUE(box->a->GetBool("IsOpen"));
  for (Chest_card* slot : box->CH) {
    // Card names and save words share their number, so a slot showing "c2" must have raised
    // "Collection_w2".
    EXPECT_EQ(slot->name->text.substr(0, 1), "c");
    EXPECT_GT(home.world.prefs().GetInt("Collection_w" + slot->name->text.substr(1)), 0);
  }
  // Gives the light time to fade before its end value is checked.
  home.world.Advance(4);
  EXPECT_NEAR(home.light->intensity, Light_script::kOffIntensity, 1e-3f);
}

TEST(BOX, OpeningDealsTheCardsOnceAndEndsTheOrderInTheSameSave) {
  Home home;
  home.Arrived(1);
  home.world.Begin();
  home.dron->ChangeWnidow();
  BOX* box = home.Drop();
  // The cast holds because the test world keeps its preferences in memory; the backend then
  // exposes what was committed and how often.
  auto& disk = static_cast<MemoryPrefBackend&>(home.world.prefs().Backend());
  const int commits = disk.commits;
  box->SetActive_bool();
  home.world.Frame();
  // Cards and the end of the order share one commit, so closing the game cannot leave the cards
  // saved with the box still waiting to be opened again.
  EXPECT_EQ(disk.commits, commits + 1);
  EXPECT_EQ(std::get<int32_t>(disk.stored.at("isDelivery")), -1);
  EXPECT_EQ(std::get<int32_t>(disk.stored.at("DronItem")), -1);
  int saved = 0;
  // Cards that were not drawn may have no key on disk, hence the lookup before reading.
  for (const UnoCollecion& card : home.cc->uCollection)
    if (auto it = disk.stored.find(card.Key()); it != disk.stored.end())
      saved += std::get<int32_t>(it->second);
  EXPECT_EQ(saved, kSlots);
  EXPECT_EQ(home.delivery->isDelivery, -1);
  EXPECT_EQ(home.dron->DronItem, -1);
  EXPECT_FALSE(home.dron->isHave);

  // The box is still in the scene after opening, so a repeated call has to be refused by the box
  // itself.
  box->SetActive_bool();
  EXPECT_EQ(home.SavedCopies(), kSlots) << "a second opening deals nothing";
  EXPECT_TRUE(home.world.runtime().log.Contains("dealt its cards already"));
}

TEST(BOX, OpeningTheBonusBoxRestartsTheBonusAndTakingItAwayClearsTheRoom) {
  Home home;
  home.Arrived(0);
  home.world.Begin();
  home.dron->ChangeWnidow();
  BOX* box = home.Drop();
  // Moves the clock away from the start, so the new bonus moment can only be the time of opening.
  home.world.Advance(2);
  uint64_t opened = home.world.clock().Ticks();
  box->SetActive_bool();
  EXPECT_EQ(home.world.prefs().GetString("Dron_bonus"), std::to_string(opened));
  EXPECT_EQ(home.world.prefs().GetInt("isDelivery"), -1);
  EXPECT_EQ(home.delivery->items[0].text->text, "");
  home.world.Advance(2);
  // Turns false once the object is destroyed, which the plain BOX pointer could not report.
  Ref<GameObject> boxObject(&box->gameObject());
  box->Destroy_Myself();
  EXPECT_TRUE(box->FX->activeSelf());
  EXPECT_FALSE(box->box->activeSelf());

  // Removal takes three seconds: still there at 2.9, gone at 3.1, with the light back up by then.
  home.world.Advance(2.9);
  EXPECT_TRUE(boxObject);
  home.world.Advance(0.2);
  EXPECT_FALSE(boxObject);
  EXPECT_NEAR(home.light->intensity, Light_script::kOnIntensity, 1e-2f);
}

// Only entry 0 restarts the bonus period; entry 1 still ends its order.
TEST(BOX, AnOrderedBoxLeavesTheBonusPeriodAlone) {
  Home home;
  home.Arrived(1);
  home.world.Begin();
  BOX* box = home.Drop();
  box->SetActive_bool();
  box->Destroy_Myself();
  EXPECT_EQ(home.world.prefs().GetString("Dron_bonus"), "1");
  EXPECT_EQ(home.world.prefs().GetInt("isDelivery"), -1);
}

TEST(BOX, ABoxEndsOnlyTheOrderItBrought) {
  Home home;
  home.delivery->param = home.world.Create("Stats")->AddComponent<Parametrs>();
  // A one-minute wait keeps the new order counting down while the old box is handled.
  home.delivery->items[1].delay = 60000;
  home.Arrived(1);
  home.world.Begin();
  // Two drops without a frame between them give two boxes for one order, the state in which a
  // stale box could do harm.
  home.fall->DropBox();
  home.fall->DropBox();
  home.world.Frame();
  std::vector<BOX*> boxes = home.world.scene().FindObjectsOfType<BOX>();
  ASSERT_EQ(boxes.size(), 2u);
  boxes[0]->SetActive_bool();
  ASSERT_EQ(home.delivery->isDelivery, -1);

  // A new order is paid for; the other box of the order before is opened and taken, and the new
  // order waits on.
  home.delivery->MoreInfo(1);
  home.delivery->Buy_Item();
  ASSERT_EQ(home.delivery->Placement, 1);
  // This box belongs to the finished order, so neither opening nor removing it may reset
  // isDelivery or Placement, which now describe the paid order.
  boxes[1]->SetActive_bool();
  boxes[1]->Destroy_Myself();
  boxes[0]->Destroy_Myself();
  EXPECT_EQ(home.delivery->isDelivery, 1);
  EXPECT_EQ(home.delivery->Placement, 1);
  EXPECT_EQ(home.world.prefs().GetInt("isDelivery"), 1);
  EXPECT_EQ(home.world.prefs().GetInt("Placement"), 1);
  home.world.Advance(1);
  EXPECT_NE(home.delivery->items[1].text->text, "") << "the countdown runs";
  // Ends the wait early to prove the new order can still complete after the old boxes are gone.
  home.delivery->SkipDelay();
  EXPECT_EQ(home.dron->DronItem, 1) << "and the order arrives";
  EXPECT_FALSE(home.dron->isHave);
}

TEST(CamTransfer2, LookIndexPastTheMaterialsShowsTheFirst) {
  Home home;
  auto* carried = home.world.Create("Carried")->AddComponent<MeshRenderer>();
  auto* dropped = home.world.Create("Dropped")->AddComponent<MeshRenderer>();
  home.fall->Dron_chest_box = {carried};
  home.fall->Chest_box = {dropped};
  const Color looks[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  for (const Color& look : looks) home.fall->mat.push_back(Material{look});
  home.world.Begin();
  // Three looks exist, so 0 and 2 show themselves while 3, 7 and -1 fall back to the first; the
  // carried and the dropped box must match.
  const std::pair<int, int> cases[] = {{0, 0}, {2, 2}, {3, 0}, {7, 0}, {-1, 0}};
  for (auto [x, shown] : cases) {
    SCOPED_TRACE(x);
    home.fall->x = x;
    home.world.Frame();
    EXPECT_EQ(carried->materials[0].color, looks[shown]);
    EXPECT_EQ(dropped->materials[0].color, looks[shown]);
  }
}

TEST(CamTransfer2, EndOfTheFlyInClosesTheWindowAndBringsTheViewBack) {
  Home home;
  home.Arrived(1);
  home.world.Begin();
  home.dron->ChangeWnidow();
  // Recreates the middle of a fly-in, with the room controls hidden and the fly-in camera on.
  home.buttons->OffBut();
  home.fall->cam->SetActive(true);

  home.fall->CloseWindow();
  EXPECT_FALSE(home.dron->anim->GetBool("isOpen"));
  // CloseWindow lowers the animator's flag while Dron's own window flag stays raised, so the two
  // must not be taken for one state.
  EXPECT_TRUE(home.dron->window);
  home.fall->End();
  EXPECT_FALSE(home.fall->dron->GetBool("Go"));
  EXPECT_FALSE(home.fall->dron->GetBool("On"));
  home.fall->GoFromCam();
  EXPECT_FALSE(home.fall->cam->activeSelf());
  EXPECT_TRUE(home.buttons->buttons[0]->activeSelf());
}
