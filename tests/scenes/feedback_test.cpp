/*
 * Checks the small reactions a player sees and hears: the click and squeeze of a press, numbers
 * that count to a new amount, amounts that float off and the hero's spoken line. Stage supplies a
 * canvas and presses buttons through the screen hit test, and Wallet adds a status bar and a layer
 * for the floats. The tests change a value or press something, run frames for part or all of the
 * effect's duration, then read texts, positions and sounds.
 */
#include <gtest/gtest.h>

#include "content/ui_kit.h"
#include "game/scenes/gains.h"
#include "game/scenes/hero_line.h"
#include "game/scenes/tap_answer.h"
#include "tests/support/world.h"

namespace {
struct Stage {
  World world;
  GameObject* canvas = nullptr;
  Stage() { canvas = ui::CanvasRoot(world.scene(), "Canvas"); }
  Button* ButtonAt(const std::string& name, Rect rect, std::function<void()> click) {
    return ui::MakeButton(world.scene(), canvas, name, rect, name, std::move(click));
  }
  Vector2 Middle(GameObject* obj) {
    Rect r = obj->GetComponent<RectTransform>()->CanvasRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  // A press where the button is drawn, through the hit test.
  void Press(Button* button) {
    // The tap is queued and handled in the next frame, and a button covered by something that
    // takes taps would not get it.
    world.runtime().QueueScreenTap(Middle(&button->gameObject()));
    world.Frame();
  }
};
}  // namespace

TEST(TapAnswer, APressThatMakesNoSoundOfItsOwnClicksAndOneThatDoesIsLeftAlone) {
  Stage s;
  auto* answer = s.world.Create("TapAnswer")->AddComponent<TapAnswer>();
  answer->source = answer->gameObject().AddComponent<AudioSource>();
  answer->click = MakeClip("tap_click");
  auto* own = s.world.Create("Own")->AddComponent<AudioSource>();
  Button* silent = s.ButtonAt("Silent", {0, 0, 200, 60}, nullptr);
  // The handler plays a sound itself, which is what TapAnswer has to notice.
  Button* loud = s.ButtonAt("Loud", {0, 100, 200, 60}, [own] { own->PlayOneShot(MakeClip("kassa")); });
  s.world.Begin();
  const AudioMixer& audio = s.world.runtime().audio;
  s.Press(silent);
  EXPECT_EQ(audio.CountOf("tap_click"), 1);
  s.Press(loud);
  EXPECT_EQ(audio.CountOf("tap_click"), 1);
  EXPECT_EQ(audio.CountOf("kassa"), 1);
  s.world.Advance(1);  // nothing pressed: nothing more to answer
  EXPECT_EQ(audio.CountOf("tap_click"), 1);
}

TEST(TapAnswer, AWorldObjectPressedGivesAndSpringsBackToItsOwnSize) {
  World world;
  GameObject* camera = world.Create("Camera");
  camera->tag = "MainCamera";
  camera->AddComponent<Camera>();
  camera->transform.localPosition = {0, 0, -10};
  GameObject* box = world.Create("Box");
  // A width of 2 shows that the box returns to its own scale and not to 1.
  box->transform.localScale = {2, 1, 1};
  box->AddComponent<Collider>();
  world.Create("TapAnswer")->AddComponent<TapAnswer>();
  world.Begin();
  world.runtime().QueueScreenTap({640, 360});
  world.Frame();
  world.Advance(TapAnswer::kPressSeconds / 2);
  EXPECT_LT(box->transform.localScale.x, 2);
  // The deepest press leaves 1 - kPressDepth of the width; the small margin allows for float
  // rounding.
  EXPECT_GT(box->transform.localScale.x, 2 * (1 - TapAnswer::kPressDepth) - 1e-4f);
  world.Advance(TapAnswer::kPressSeconds);
  // Compared exactly, since a small remainder left by each press would add up over many.
  EXPECT_EQ(box->transform.localScale, (Vector3{2, 1, 1}));
}

TEST(CountingLabel, CountsToANewAmountAndEndsOnTheStatusBarsOwnText) {
  World world;
  GameObject* canvas = ui::CanvasRoot(world.scene(), "Canvas");
  Text* label = ui::Label(world.scene(), canvas, "Money", {0, 0, 200, 50}, "100");
  auto* counter = label->gameObject().AddComponent<CountingLabel>();
  counter->label = label;
  world.Begin();
  EXPECT_EQ(label->text, "100") << "the first value shows as it is";

  label->text = "1.500";  // what the status bar writes after a gain
  // Nobody calls the counter: in this frame it finds the new text on its label and takes it as the
  // amount to count to.
  world.Frame();
  EXPECT_TRUE(counter->counting());
  world.Advance(CountingLabel::kCountSeconds / 2);
  const std::string halfway = label->text;
  EXPECT_NE(halfway, "100");
  EXPECT_NE(halfway, "1.500");
  EXPECT_NE(halfway.find('.'), std::string::npos) << "grouped as the amount it counts to: " << halfway;
  label->text = "1.500";  // the status bar's refresh in the middle of the count does not start it over
  // Had the rewrite restarted the count, half the time plus 0.05 seconds would not be enough to
  // finish it.
  world.Advance(CountingLabel::kCountSeconds / 2 + 0.05);
  EXPECT_EQ(label->text, "1.500");
  EXPECT_FALSE(counter->counting());
}

TEST(CountingLabel, StepsOfOneAndWordsShowAtOnce) {
  World world;
  GameObject* canvas = ui::CanvasRoot(world.scene(), "Canvas");
  Text* label = ui::Label(world.scene(), canvas, "Life", {0, 0, 200, 50}, "98");
  label->gameObject().AddComponent<CountingLabel>()->label = label;
  world.Begin();
  // 98 to 97 is a step of one, the dash is no number, and 96 follows a text that gives nothing to
  // count from.
  for (const char* shown : {"97", "—", "96"}) {
    label->text = shown;
    world.Frame();
    EXPECT_EQ(label->text, shown);
  }
}

namespace {
struct Wallet {
  Stage s;
  Parametrs* param = nullptr;
  GainDisplay* gains = nullptr;
  Text* moneyLabel = nullptr;
  Text* lifeLabel = nullptr;
  Wallet() {
    GameObject* bar = ui::Box(s.world.scene(), s.canvas, "Bar", {0, 0, 1280, 70});
    param = bar->AddComponent<Parametrs>();
    moneyLabel = ui::Label(s.world.scene(), bar, "Money", {50, 10, 180, 50}, "");
    lifeLabel = ui::Label(s.world.scene(), bar, "Life", {700, 10, 50, 50}, "");
    param->moneyDisplay = moneyLabel;
    param->lifeDisplay = lifeLabel;
    // Floats looks this layer up by its name, so the two must match.
    GameObject* layer = ui::CanvasRoot(s.world.scene(), "Feedback", 60);
    gains = s.world.Create("Gains")->AddComponent<GainDisplay>();
    gains->param = param;
    gains->layer = layer;
    // Each entry ties a wallet field to the label its floats appear at when no press caused the
    // change; food has no label here.
    gains->stats = {{&Parametrs::money, "money", moneyLabel},
                    {&Parametrs::eat, "food", nullptr},
                    {&Parametrs::life, "health", lifeLabel}};
  }
  std::vector<GameObject*> Floats() {
    std::vector<GameObject*> out;
    // Destroyed floats can still hang on the layer, so they are left out.
    for (Transform* t : s.world.scene().Find("Feedback")->transform.children())
      if (!t->gameObject().destroyed()) out.push_back(&t->gameObject());
    return out;
  }
};
}  // namespace

TEST(GainDisplay, AGainFloatsUpFromThePressThatMadeItAndGoes) {
  Wallet w;
  Button* earn = w.s.ButtonAt("Earn", {500, 500, 200, 60}, [p = w.param] { p->AddMoney(50); });
  w.s.world.Begin();
  // This frame lets the display take the starting amounts as its baseline; changes are measured
  // from there.
  w.s.world.Frame();
  EXPECT_TRUE(w.gains->Floating().empty()) << "what the player had on arrival is no gain";
  w.s.Press(earn);
  ASSERT_EQ(w.gains->Floating(), std::vector<std::string>{"+50"});
  w.s.world.Advance(0.5);
  Rect at = w.Floats().front()->GetComponent<RectTransform>()->CanvasRect();
  Vector2 press = w.s.Middle(&earn->gameObject());
  EXPECT_NEAR(at.x + at.width / 2, press.x, 60) << "it rises where the press was";
  // y grows upwards on the canvas, so a larger value is higher.
  EXPECT_GT(at.y, press.y);
  w.s.world.Advance(GainDisplay::kFloatSeconds);
  EXPECT_TRUE(w.gains->Floating().empty());
  EXPECT_TRUE(w.Floats().empty());
}

TEST(GainDisplay, ALossWithNoPressShowsUnderItsOwnNumberAndOnePressesChangesStandApart) {
  Wallet w;
  Button* work = w.s.ButtonAt("Work", {500, 500, 200, 60}, [p = w.param] {
    p->money += 258;
    p->eat -= 10;
    p->life -= 10;
  });
  w.s.world.Begin();
  w.s.world.Frame();
  w.param->life -= 13;  // health running down, no press
  w.s.world.Frame();
  ASSERT_EQ(w.gains->Floating(), std::vector<std::string>{"−13"});
  Rect loss = w.Floats().front()->GetComponent<RectTransform>()->CanvasRect();
  Rect home = w.lifeLabel->gameObject().GetComponent<RectTransform>()->CanvasRect();
  EXPECT_LT(loss.y, home.y) << "just under the health number";
  EXPECT_NEAR(loss.x + loss.width / 2, home.x + home.width / 2, 60);

  // Lets the loss above fade first, so the list that follows holds the three changes of the press
  // alone.
  w.s.world.Advance(GainDisplay::kFloatSeconds + 0.1);
  w.s.Press(work);
  EXPECT_EQ(w.gains->Floating(), (std::vector<std::string>{"+258", "−10", "−10"}));
  auto floats = w.Floats();
  ASSERT_EQ(floats.size(), 3u);
  for (size_t i = 0; i < floats.size(); ++i)
    for (size_t j = i + 1; j < floats.size(); ++j) {
      Rect a = floats[i]->GetComponent<RectTransform>()->CanvasRect();
      Rect b = floats[j]->GetComponent<RectTransform>()->CanvasRect();
      // Every pair is compared: two floats may overlap by at most 8 units of their height.
      EXPECT_GE(std::abs(a.y - b.y), a.height - 8) << "two floats of one press lie on each other";
    }
}

TEST(SignedAmount, SignsWithATrueMinusAndGroups) {
  EXPECT_EQ(SignedAmount(50), "+50");
  // The sign is the typographic minus and not the ASCII hyphen, so expected texts must be typed
  // with it.
  EXPECT_EQ(SignedAmount(-13), "−13");
  EXPECT_EQ(SignedAmount(1500), "+1.500");
  EXPECT_EQ(SignedAmount(-2000000), "−2.000.000");
}

TEST(HeroLine, SaysItsLineAboveThePressFadesAndNeverTakesATap) {
  Stage s;
  GameObject* layer = ui::CanvasRoot(s.world.scene(), "Feedback", 60);
  GameObject* bubble = ui::Panel(s.world.scene(), layer, "HeroLine", {240, 566, 800, 64});
  // The bubble can lie over things to press, so its image and its group are both told to let taps
  // through.
  bubble->GetComponent<Image>()->raycastTarget = false;
  bubble->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  auto* hero = bubble->AddComponent<HeroLine>();
  hero->panel = bubble;
  hero->line = ui::Label(s.world.scene(), bubble, "Line", {16, 4, 768, 56}, "", 22);
  Button* buy = s.ButtonAt("Buy", {100, 300, 200, 60}, [hero] { hero->Say("Не хватает денег."); });
  s.world.Begin();
  EXPECT_FALSE(bubble->activeSelf());
  // The click handler calls Say while this tap is being handled, so the bubble can be placed by
  // the press.
  s.Press(buy);
  ASSERT_TRUE(IsUiVisible(*bubble));
  EXPECT_EQ(hero->line->text, "Не хватает денег.");
  Rect r = bubble->GetComponent<RectTransform>()->CanvasRect();
  Vector2 press = s.Middle(&buy->gameObject());
  EXPECT_GT(r.y, press.y) << "above the press";
  EXPECT_LT(r.x, press.x);
  EXPECT_GT(r.x + r.width, press.x);
  // The panel was made 800 wide, so it must have shrunk to fit its text.
  EXPECT_LT(r.width, 400) << "as wide as its words";
  // The bubble is visible at this point, yet a tap in its middle finds nothing to hit.
  EXPECT_EQ(HitTestUi(s.world.scene(), {r.x + r.width / 2, r.y + r.height / 2}), nullptr);
  s.world.Advance(HeroLine::kShownSeconds + 0.1);
  EXPECT_FALSE(bubble->activeSelf());
}
