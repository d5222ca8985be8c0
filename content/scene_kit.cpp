#include "content/scene_kit.h"

#include "platform/render.h"

namespace {
constexpr float kNavHeight = 72;
constexpr float kNavButtonWidth = 170;

Parametrs* StatusBar(Scene& scene, GameObject* canvas) {
  GameObject* bar = ui::Panel(scene, canvas, "StatusBar", {0, 0, kReferenceWidth, 70}, {1, 1, 1, 0.92f});
  auto* param = bar->AddComponent<Parametrs>();
  param->max_smile = 100;
  param->max_years = 80;

  const Color textColor = ui::palette::kText;
  ui::Icon(scene, bar, "MoneyIcon", {12, 15, 40, 40}, "money");
  // Room for eight-figure savings before the diamonds.
  param->moneyDisplay = ui::Label(scene, bar, "Money", {56, 10, 150, 50}, "0", 26, TextAnchor::MiddleLeft, textColor);
  ui::Icon(scene, bar, "DiamondIcon", {208, 15, 40, 40}, "diamond");
  param->diamondsDisplay = ui::Label(scene, bar, "Diamonds", {252, 10, 74, 50}, "0", 26, TextAnchor::MiddleLeft, textColor);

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
  float x = 330;
  for (const Need& need : needs) {
    *need.icon = ui::Icon(scene, bar, std::string(need.name) + "Icon", {x, 15, 40, 40}, need.sprite);
    *need.slider = ui::MakeSlider(scene, bar, std::string(need.name) + "Slider", {x + 46, 24, 110, 22}, 0, 100, need.fill);
    (*need.slider)->interactable = false;
    *need.label = ui::Label(scene, bar, std::string(need.name) + "Value", {x + 160, 10, 50, 50}, "0", 22,
                            TextAnchor::MiddleLeft, textColor);
    x += 220;
  }
  ui::Label(scene, bar, "DaysCaption", {990, 6, 70, 28}, "День", 18, TextAnchor::MiddleCenter, textColor);
  param->daysDisplay = ui::Label(scene, bar, "Days", {990, 32, 70, 32}, "0", 24, TextAnchor::MiddleCenter, textColor);
  ui::Label(scene, bar, "YearCaption", {1065, 6, 80, 28}, "Возраст", 18, TextAnchor::MiddleCenter, textColor);
  param->year_Display = ui::Label(scene, bar, "Year", {1065, 32, 80, 32}, "0", 24, TextAnchor::MiddleCenter, textColor);
  ui::Label(scene, bar, "SkillCaption", {1150, 6, 120, 28}, "Опыт", 18, TextAnchor::MiddleCenter, textColor);
  param->skill_Display = ui::Label(scene, bar, "Skill", {1150, 32, 120, 32}, "0", 24, TextAnchor::MiddleCenter, textColor);
  param->deadDisplay = ui::Label(scene, canvas, "DeadDisplay", {340, 74, 600, 30}, "", 22, TextAnchor::MiddleCenter,
                                 ui::palette::kDanger);
  return param;
}
}  // namespace

Rect SceneKit::NextNavSlot() {
  Rect slot{10 + static_cast<float>(navCount) * (kNavButtonWidth + 10), 8, kNavButtonWidth, kNavHeight - 16};
  ++navCount;
  return slot;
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

  kit.canvas = ui::CanvasRoot(scene, "Canvas", 0);
  kit.overlay = ui::CanvasRoot(scene, "Overlay", 10);
  if (options.statusBar) kit.param = StatusBar(scene, kit.canvas);
  if (options.savesScene) scene.CreateObject("SavingScene")->AddComponent<SavingScene>();

  kit.navBar = ui::Panel(scene, kit.canvas, "NavBar", {0, kReferenceHeight - kNavHeight, kReferenceWidth, kNavHeight},
                         {1, 1, 1, 0.85f});
  GameObject* travelObject = scene.CreateObject("GoOnCity");
  kit.travel = travelObject->AddComponent<GoOnCity>();
  kit.travel->q = kit.music;
  GameObject* fadeCanvas = ui::CanvasRoot(scene, "FadeCanvas", 100);
  GoOnCity* travel = kit.travel;
  kit.transition = ui::TransitionScreen(scene, fadeCanvas, {"Canvass", "Canvass1", "СQ"}, [travel] { travel->Done(); });
  return kit;
}

Button* TravelButton(SceneKit& kit, const std::string& operation, const std::string& label) {
  GoOnCity* travel = kit.travel;
  Animator* anim = kit.transition;
  void (GoOnCity::*go)(Animator*) = operation == "GoHome"   ? &GoOnCity::GoHome
                                    : operation == "GoCity" ? &GoOnCity::GoCity
                                    : operation == "GoPod"  ? &GoOnCity::GoPod
                                                            : &GoOnCity::GoStreet;
  return ui::MakeButton(kit.scene, kit.navBar, operation, kit.NextNavSlot(), label,
                        [travel, anim, go] { (travel->*go)(anim); }, ui::palette::kButtonAlt);
}

GameObject* WorldBox(Scene& scene, GameObject* parent, const std::string& name, Vector3 position, Vector3 scale,
                     Color color, const std::string& caption) {
  GameObject* obj = scene.CreateObject(name, parent);
  obj->transform.localPosition = position;
  obj->transform.localScale = scale;
  auto* mesh = obj->AddComponent<MeshRenderer>();
  mesh->materials = {Material{color}};
  mesh->label = caption;
  obj->AddComponent<Collider>();
  return obj;
}
