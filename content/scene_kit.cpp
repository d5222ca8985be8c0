/*
 * Builds the common frame of a game scene and returns it as a kit of pointers that the subsystems
 * hang their content on. BuildGameFrame goes from the world, camera and music to the canvases, the
 * optional status bar, the bottom bar and the travel transition. It ends with Feedback, which
 * reads the world and statistics already stored in the kit. StatusBar fills the display pointers
 * of Parametrs, and Feedback then puts counting labels on six of them. Later, TravelButton takes
 * places on the bottom bar in the order of the calls.
 */
#include "content/scene_kit.h"

#include "game/scenes/gains.h"
#include "game/scenes/tap_answer.h"
#include "platform/render.h"

namespace {
constexpr float kNavHeight = 72;
constexpr float kNavButtonWidth = 170;

Parametrs* StatusBar(Scene& scene, GameObject* canvas) {
  GameObject* bar = ui::Panel(scene, canvas, "StatusBar", {0, 0, kReferenceWidth, 70}, {1, 1, 1, 0.92f});
  auto* param = bar->AddComponent<Parametrs>();
  // The saved mood is clamped to the same constant, so a full bar and the largest stored value
  // agree.
  param->max_smile = kFullMood;
  param->max_years = 80;

  const Color textColor = ui::palette::kText;
  // Wide enough for ten-digit amounts (2.147.483.647) short of the next icon.
  ui::Icon(scene, bar, "MoneyIcon", {10, 17, 36, 36}, "money");
  param->moneyDisplay =
      ui::Label(scene, bar, "Money", {50, 10, 182, 50}, "0", 24, TextAnchor::MiddleLeft, textColor);
  ui::Icon(scene, bar, "DiamondIcon", {238, 17, 36, 36}, "diamond");
  param->diamondsDisplay =
      ui::Label(scene, bar, "Diamonds", {278, 10, 168, 50}, "0", 22, TextAnchor::MiddleLeft, textColor);

  // One row per need. The double pointers are addresses of Parametrs fields, so the loop below
  // both creates the widgets and stores them where the statistics look for them.
  struct Need {
    const char* name;
    const char* sprite;
    Image** icon;
    Slider** slider;
    Text** label;
    Color fill;
  };
  const Need needs[] = {
      {"Eat", "food", &param->Ieat, &param->eatSlider, &param->eatDisplay, {0.95f, 0.65f, 0.2f, 1}},
      {"Life", "health", &param->Ilife, &param->lifeSlider, &param->lifeDisplay, {0.9f, 0.3f, 0.35f, 1}},
      {"Smile", "mood", &param->Ismile, &param->smileSlider, &param->smileDisplay, {0.35f, 0.65f, 0.95f, 1}},
  };
  // Each need takes 176 units: icon, slider at +40, number at +124. The three start at 452, 628
  // and 804, and the last number ends at 804 + 124 + 48 = 976, just short of the days column at
  // 982. A fourth row or a wider step would run into it.
  float x = 452;
  for (const Need& need : needs) {
    *need.icon = ui::Icon(scene, bar, std::string(need.name) + "Icon", {x, 17, 36, 36}, need.sprite);
    *need.slider = ui::MakeSlider(scene, bar, std::string(need.name) + "Slider", {x + 40, 24, 80, 22}, 0, 100,
                                  need.fill);
    (*need.slider)->interactable = false;
    *need.label = ui::Label(scene, bar, std::string(need.name) + "Value", {x + 124, 10, 48, 50}, "0", 20,
                            TextAnchor::MiddleLeft, textColor);
    x += 176;
  }
  ui::Label(scene, bar, "DaysCaption", {982, 6, 54, 28}, "День", 16, TextAnchor::MiddleCenter, textColor);
  param->daysDisplay =
      ui::Label(scene, bar, "Days", {982, 32, 54, 32}, "0", 22, TextAnchor::MiddleCenter, textColor);
  ui::Label(scene, bar, "YearCaption", {1038, 6, 72, 28}, "Возраст", 16, TextAnchor::MiddleCenter, textColor);
  param->year_Display =
      ui::Label(scene, bar, "Year", {1038, 32, 72, 32}, "0", 22, TextAnchor::MiddleCenter, textColor);
  ui::Label(scene, bar, "SkillCaption", {1112, 6, 164, 28}, "Опыт", 16, TextAnchor::MiddleCenter, textColor);
  param->skill_Display =
      ui::Label(scene, bar, "Skill", {1112, 32, 164, 32}, "0", 20, TextAnchor::MiddleCenter, textColor);
  // Placed on the canvas and not in the bar: the bar is 70 high, and this line starts at 74, right
  // under it.
  param->deadDisplay = ui::Label(scene, canvas, "DeadDisplay", {340, 74, 600, 30}, "", 22,
                                 TextAnchor::MiddleCenter, ui::palette::kDanger);
  return param;
}
}  // namespace

// Taking a slot also uses it up, so the order of calls is the order on screen. With a step of 170
// + 10, the first three slots start at 10, 190 and 370. Slots do not wrap to a second row.
Rect SceneKit::NextNavSlot() {
  Rect slot{10 + static_cast<float>(navCount) * (kNavButtonWidth + 10), 8, kNavButtonWidth, kNavHeight - 16};
  ++navCount;
  return slot;
}

void AddTapAnswer(Scene& scene, GameObject* world) {
  auto* answer = scene.CreateObject("TapAnswer", world)->AddComponent<TapAnswer>();
  answer->source = answer->gameObject().AddComponent<AudioSource>();
  answer->click = MakeClip("tap_click", 0.08f);
}

// Every press answers, every gain shows where it came from, and the hero can say what went wrong.
void Feedback(SceneKit& kit) {
  Scene& scene = kit.scene;
  kit.feedback = ui::CanvasRoot(scene, "FeedbackCanvas", 60);
  AddTapAnswer(scene, kit.world);

  GameObject* said = ui::Panel(scene, kit.feedback, "HeroLine", {240, 566, 800, 64}, {1, 1, 1, 0.95f});
  // The line lies on a canvas above the panels, so neither its image nor its group may catch taps;
  // otherwise it would block the buttons beneath it.
  said->GetComponent<Image>()->raycastTarget = false;
  said->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  kit.hero = said->AddComponent<HeroLine>();
  kit.hero->panel = said;
  kit.hero->line = ui::Label(scene, said, "Line", {16, 4, 768, 56}, "", 22);

  // The hero's line is ready by now and works without statistics; only the gains and counting
  // numbers below need them.
  if (!kit.param) return;
  Parametrs* p = kit.param;
  auto* gains = scene.CreateObject("GainDisplay", kit.world)->AddComponent<GainDisplay>();
  gains->param = p;
  gains->layer = kit.feedback;
  // Each entry ties a Parametrs field to its icon and to the number on the status bar that shows
  // it. These are the same six numbers that get a CountingLabel below, so a new statistic belongs
  // in both lists.
  gains->stats = {
      {&Parametrs::money, "money", p->moneyDisplay}, {&Parametrs::diamonds, "diamond", p->diamondsDisplay},
      {&Parametrs::eat, "food", p->eatDisplay},      {&Parametrs::life, "health", p->lifeDisplay},
      {&Parametrs::smile, "mood", p->smileDisplay},  {&Parametrs::lvl_of_skill, "star", p->skill_Display}};
  for (Text* number : {p->moneyDisplay, p->diamondsDisplay, p->eatDisplay, p->lifeDisplay, p->smileDisplay,
                       p->skill_Display})
    number->gameObject().AddComponent<CountingLabel>()->label = number;
}

SceneKit BuildGameFrame(Scene& scene, const GameSceneOptions& options) {
  SceneKit kit{scene};
  kit.world = scene.CreateObject("World");
  kit.camera = scene.CreateObject("Main Camera", kit.world);
  kit.camera->tag = "MainCamera";
  kit.camera->AddComponent<Camera>();
  kit.camera->transform.localPosition = {0, 1.5f, -10};

  GameObject* audio = scene.CreateObject("Music", kit.world);
  kit.music = audio->AddComponent<AudioSource>();
  kit.music->clip = MakeClip(options.musicTrack, 60);
  kit.music->loop = true;
  kit.music->playOnAwake = true;

  // The last argument sets the stacking: main canvas 0, overlay 10, feedback 60, fade 100. The
  // fade has to stay the highest to cover everything else during travel.
  kit.canvas = ui::CanvasRoot(scene, "Canvas", 0);
  kit.overlay = ui::CanvasRoot(scene, "Overlay", 10);
  // Without a status bar kit.param stays null, and content that uses the statistics has to allow
  // for that.
  if (options.statusBar) kit.param = StatusBar(scene, kit.canvas);
  if (options.savesScene) scene.CreateObject("SavingScene")->AddComponent<SavingScene>();

  kit.navBar = ui::Panel(scene, kit.canvas, "NavBar",
                         {0, kReferenceHeight - kNavHeight, kReferenceWidth, kNavHeight}, {1, 1, 1, 0.85f});
  GameObject* travelObject = scene.CreateObject("GoOnCity");
  kit.travel = travelObject->AddComponent<GoOnCity>();
  kit.travel->q = kit.music;
  GameObject* fadeCanvas = ui::CanvasRoot(scene, "FadeCanvas", 100);
  // The callback captures the component pointer, not the kit: the kit is a local returned by
  // value, while the component belongs to the scene.
  GoOnCity* travel = kit.travel;
  kit.transition =
      ui::TransitionScreen(scene, fadeCanvas, {"Canvass", "Canvass1", "СQ"}, [travel] { travel->Done(); });
  Feedback(kit);
  return kit;
}

// The operation serves twice, as the button's object name and as the choice of the GoOnCity
// method. Needs the kit's bar, travel and transition to be set, so call it after BuildGameFrame.
Button* TravelButton(SceneKit& kit, const std::string& operation, const std::string& label) {
  GoOnCity* travel = kit.travel;
  Animator* anim = kit.transition;
  // Any name other than the first three falls through to GoStreet, so a misspelt operation leads
  // to the street without an error.
  void (GoOnCity::*go)(Animator*) = operation == "GoHome"   ? &GoOnCity::GoHome
                                    : operation == "GoCity" ? &GoOnCity::GoCity
                                    : operation == "GoPod"  ? &GoOnCity::GoPod
                                                            : &GoOnCity::GoStreet;
  return ui::MakeButton(
      kit.scene, kit.navBar, operation, kit.NextNavSlot(), label, [travel, anim, go] { (travel->*go)(anim); },
      ui::palette::kButtonAlt);
}

// Position and scale are local to the parent. The caption goes into the renderer's label, and left
// empty it leaves the box unnamed.
GameObject* WorldBox(Scene& scene, GameObject* parent, const std::string& name, Vector3 position,
                     Vector3 scale, Color color, const std::string& caption) {
  GameObject* obj = scene.CreateObject(name, parent);
  obj->transform.localPosition = position;
  obj->transform.localScale = scale;
  auto* mesh = obj->AddComponent<MeshRenderer>();
  mesh->materials = {Material{color}};
  mesh->label = caption;
  obj->AddComponent<Collider>();
  return obj;
}
