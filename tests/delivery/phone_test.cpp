/*
 * Checks the phone's battery display and the components that switch its screens and views. The
 * battery tests change the needs after Begin has run and play one frame, so the slider, colour and
 * warning come from the per-frame update. The transfer tests call the button handlers directly and
 * look at active flags, an animator flag or played sounds.
 */
#include "game/delivery/phone.h"

#include <gtest/gtest.h>

#include "tests/support/world.h"

namespace {
struct Phone {
  World world;
  Parametrs* param = nullptr;
  battery* bat = nullptr;
  Phone() {
    param = world.Create("Stats")->AddComponent<Parametrs>();
    GameObject* obj = world.Create("Battery");
    bat = obj->AddComponent<battery>();
    bat->param = param;
    bat->Bat = obj->AddComponent<Slider>();
    bat->Bat->maxValue = 6;
    bat->Bar = obj->AddComponent<Image>();
    bat->Battery_anim = obj->AddComponent<Animator>();
    world.Begin();
  }
};
}  // namespace

TEST(battery, ChargeIsTheLowerNeedWithItsColourAndWarning) {
  struct Case {
    int life, eat;
    float slider;
    int red, green;
    bool low;
  };
  // With m as the lower need, the slider expects m / 16.5 held between 1 and 6, red 180 - m, and
  // green 2 * m capped at 130. For 40/70, m is 40: slider 2.42, red 140, green 80. For 16/90 the
  // quotient 0.97 becomes 1 and the warning is on; at 17 it is off.
  const Case cases[] = {
      {100, 100, 6, 80, 130, false},        {100, 99, 6.0f, 81, 130, false},
      {40, 70, 40 / 16.5f, 140, 80, false}, {16, 90, 1, 164, 32, true},
      {17, 90, 17 / 16.5f, 163, 34, false}, {120, 100, 6, 80, 130, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.life) + "/" + std::to_string(c.eat));
    // A fresh phone per case, because full needs keep the earlier charge and would carry one case
    // into the next.
    Phone phone;
    phone.param->life = c.life;
    phone.param->eat = c.eat;
    phone.world.Frame();
    EXPECT_NEAR(phone.bat->Bat->value(), c.slider, 1e-4f);
    EXPECT_EQ(phone.bat->Bar->color, (Color{c.red / 255.0f, c.green / 255.0f, 0, 1}));
    EXPECT_EQ(phone.bat->Battery_anim->GetBool("low"), c.low);
  }
}

TEST(battery, FullNeedsKeepTheLastCharge) {
  Phone phone;
  phone.param->life = 30;
  phone.param->eat = 50;
  phone.world.Frame();
  phone.param->life = 100;
  phone.param->eat = 100;
  phone.world.Frame();
  // The lower need is now 100, yet min stays at the 30 of the earlier frame.
  EXPECT_EQ(phone.bat->min, 30);
  EXPECT_FALSE(phone.bat->Battery_anim->GetBool("low"));
}

TEST(ChromeTransfer, ShowsOnlyTheChosenScreenWithAClick) {
  World world;
  auto* chrome = world.Create("Phone")->AddComponent<ChromeTransfer>();
  chrome->source = chrome->gameObject().AddComponent<AudioSource>();
  chrome->clip = MakeClip("click");
  for (const char* name : {"A", "B", "C"}) chrome->panels.push_back(world.Create(name));
  world.Begin();
  // The second choice must also hide the screen shown by the first, and one click is expected per
  // choice.
  for (GameObject* chosen : {chrome->panels[2], chrome->panels[0]}) {
    chrome->ChangePanel(chosen);
    for (GameObject* panel : chrome->panels) EXPECT_EQ(panel->activeSelf(), panel == chosen) << panel->name;
  }
  EXPECT_EQ(world.runtime().audio.CountOf("click"), 2);
  chrome->Inactive(chrome->panels[0]);
  EXPECT_FALSE(chrome->panels[0]->activeSelf());

  // A screen that is not among the apps only shows when there are apps to switch between.
  GameObject* stray = world.Create("Stray");
  stray->SetActive(false);
  chrome->panels.clear();
  chrome->ChangePanel(stray);
  EXPECT_FALSE(stray->activeSelf());
}

TEST(BattatyTransfer, PhoneComesIntoViewAndGoesAway) {
  World world;
  auto* phone = world.Create("Phone")->AddComponent<BattatyTransfer>();
  phone->Tele = phone->gameObject().AddComponent<Animator>();
  world.Begin();
  phone->GetTele();
  EXPECT_TRUE(phone->Tele->GetBool("go"));
  phone->PutTele();
  EXPECT_FALSE(phone->Tele->GetBool("go"));
}

TEST(CamTransfer, SwitchesAViewOnAndOff) {
  World world;
  auto* cams = world.Create("Phone")->AddComponent<CamTransfer>();
  GameObject* view = world.Create("View");
  // Hidden first, so that the check after GoToCam proves a change.
  view->SetActive(false);
  world.Begin();
  cams->GoToCam(view);
  EXPECT_TRUE(view->activeSelf());
  cams->GoFromCam(view);
  EXPECT_FALSE(view->activeSelf());
  cams->GoToCam(nullptr);  // a button without its view does nothing
}
