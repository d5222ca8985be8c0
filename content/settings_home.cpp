/*
 * Gives the home its lights, music choice, sound switch and graphics settings, together with the
 * buttons that drive them. AddHomeSettings first builds the working components through RoomLights,
 * SoundAndMusic and SettingsPanel, then creates the room's controls, whose listeners capture
 * pointers to those components. Captions and track titles are worked out from the components'
 * state, so the buttons keep no state of their own. Last, the canvas gets its slide animation and
 * the controls are registered as a group that can be hidden.
 */
#include "content/content.h"
#include "game/scenes/fx_maneger.h"
#include "game/scenes/interface_switches.h"
#include "game/scenes/quality.h"
#include "game/scenes/room_light.h"

using namespace ui;

namespace {
struct Track {
  const char* clip;
  const char* title;
};
// The order is shared: the clips are loaded in this order and the titles are looked up by the same
// index. The first entry must stay the track that BuildSimulation gives the frame.
const Track kHomeTracks[] = {{"music_home", "Утро дома"},
                             {"music_home_evening", "Тихий вечер"},
                             {"music_home_guitar", "Гитара у окна"}};

// Relies on the button having a child named "Text" with a Text component; neither lookup is
// checked.
Text* LabelOf(Button* button) {
  return button->gameObject().transform.Find("Text")->gameObject().GetComponent<Text>();
}

// The ceiling light the delivery box dims, and the floor lamp switched on and off whole.
void RoomLights(SceneKit& kit, Light_script*& dimmer, OnOffLight*& lampSwitch) {
  // Both results go back through the reference parameters, because the buttons that use them are
  // made later in AddHomeSettings.
  Scene& scene = kit.scene;
  GameObject* ceiling = scene.CreateObject("RoomLight", kit.world);
  ceiling->transform.localPosition = {0, 4, 0};
  dimmer = ceiling->AddComponent<Light_script>();
  dimmer->L = ceiling->AddComponent<Light>();
  dimmer->L->intensity = Light_script::kOnIntensity;
  dimmer->light = ceiling;

  GameObject* lamp = WorldBox(scene, kit.world, "Torsher", {1.75f, 0.8f, 3.3f}, {0.4f, 1.6f, 0.4f},
                              {0.95f, 0.85f, 0.55f, 1}, "Торшер");
  GameObject* lampLight = scene.CreateObject("TorsherLight", lamp);
  lampLight->transform.localPosition = {0, 0.6f, 0};
  lampLight->AddComponent<Light>()->intensity = 1.5f;
  // The switch has an object of its own, so it stays active while the light object it controls is
  // off.
  lampSwitch = scene.CreateObject("TorsherSwitch")->AddComponent<OnOffLight>();
  lampSwitch->Li = lampLight;
  // The lamp itself is a switch too.
  OnOffLight* onLamp = lampSwitch;
  lamp->AddComponent<TapAction>()->onTap.AddPersistentListener([onLamp] { onLamp->OnOf_liht(); });
}

FXManeger* SoundAndMusic(SceneKit& kit) {
  auto* fx = kit.scene.CreateObject("FXManeger", kit.world)->AddComponent<FXManeger>();
  // The manager drives the frame's own music source, so changing the track replaces the scene's
  // music and does not play over it.
  fx->MusicSourse = kit.music;
  for (const Track& track : kHomeTracks) fx->audios.push_back(MakeClip(track.clip, 60));
  fx->NofMusic = 0;  // the frame's home track is the first clip
  fx->PhhhSourse = fx->gameObject().AddComponent<AudioSource>();
  fx->pshh = MakeClip("pshh", 0.4f);
  return fx;
}

// The settings panel: graphics quality from the drop-down list, closed by its own button.
HidePanel* SettingsPanel(SceneKit& kit) {
  Scene& scene = kit.scene;
  GameObject* panel = Panel(scene, kit.overlay, "SettingsPanel", {390, 170, 500, 340});
  // The switcher sits outside the panel, which starts inactive. The phone's settings app also
  // finds this component by type, so the scene should hold just one.
  auto* switcher = scene.CreateObject("HidePanel")->AddComponent<HidePanel>();
  switcher->panel = panel;
  Label(scene, panel, "Title", {20, 16, 460, 50}, "Настройки", 34);
  Label(scene, panel, "QualityCaption", {40, 86, 420, 36}, "Качество графики", 24, TextAnchor::MiddleLeft);
  // Entry index = level; 0 is the barest level, below the six the menu's slider offers.
  std::vector<std::string> entries{"Минимальное"};
  // Levels 1 to 6 land at indices 1 to 6 after the entry for 0, seven in all, so an index needs no
  // conversion to a level.
  for (int level = 1; level <= 6; ++level) entries.push_back(QualityName(level));
  Dropdown* list = MakeDropdown(scene, panel, "checkdropdown", {40, 130, 420, 56}, entries);
  // Shows the current level without raising a change event, so building the panel does not count
  // as the player choosing a quality.
  list->SetValueWithoutNotify(scene.runtime().quality.GetQualityLevel());
  auto* selector = list->gameObject().AddComponent<quality>();
  selector->dropdown = list;
  list->onValueChanged.AddPersistentListener([selector](int) { selector->checkdropdown(); });
  MarkBack(MakeButton(
      scene, panel, "Hide_Panel", {130, 250, 240, 64}, "Закрыть", [switcher] { switcher->Hide_Panel(); },
      palette::kButtonAlt));
  panel->SetActive(false);
  return switcher;
}
}  // namespace

void AddHomeSettings(SceneKit& kit) {
  Scene& scene = kit.scene;
  // Filled by RoomLights; the listeners below copy these pointers, so that call has to come before
  // any button is made.
  Light_script* dimmer = nullptr;
  OnOffLight* lampSwitch = nullptr;
  RoomLights(kit, dimmer, lampSwitch);
  FXManeger* fx = SoundAndMusic(kit);
  HidePanel* settings = SettingsPanel(kit);

  // The room's controls down the right side; the tutorial and the drone's fly-in hide them as a group.
  GameObject* controls = Box(scene, kit.canvas, "RoomControls", {1070, 90, 200, 360});
  // Each switch says where it stands.
  Button* light =
      MakeButton(scene, controls, "OnOffLight", {0, 0, 200, 60}, "Свет", [dimmer] { dimmer->OnOffLight(); });
  SwitchCaption(LabelOf(light), "Свет", [dimmer] { return dimmer->isOn(); });
  Button* lamp = MakeButton(scene, controls, "OnOf_liht", {0, 70, 200, 60}, "Торшер",
                            [lampSwitch] { lampSwitch->OnOf_liht(); });
  GameObject* lampLight = lampSwitch->Li;
  // The lamp can be switched by this button or by tapping it in the room, so the caption asks the
  // light itself and does not count presses.
  SwitchCaption(LabelOf(lamp), "Торшер", [lampLight] { return lampLight->activeSelf(); });
  // The track changes after a second's fade; the player hears at once which one comes.
  HeroLine* hero = kit.hero;
  MakeButton(scene, controls, "ChangeMusic", {0, 140, 200, 60}, "Сменить музыку", [fx, hero] {
    fx->ChangeMusic();
    const int count = static_cast<int>(std::size(kHomeTracks));
    // Works out the coming track from the current index, which relies on NofMusic not having moved
    // yet when ChangeMusic returns. With three tracks, 0 gives 1, and 2 gives 3 >= 3, which wraps
    // to 0.
    const int next = fx->NofMusic + 1 >= count ? 0 : fx->NofMusic + 1;
    if (hero) hero->Say(std::string("♪ Дальше: «") + kHomeTracks[next].title + "»");
  });
  Button* sound =
      MakeButton(scene, controls, "onoff_audio", {0, 210, 200, 60}, "", [fx] { fx->onoff_audio(); });
  // The button's own text is hidden because two labels of the same size take its place, one for
  // each state of the sound.
  sound->gameObject().transform.Find("Text")->gameObject().SetActive(false);
  fx->On_audio = &Label(scene, &sound->gameObject(), "On_audio", {0, 0, 200, 60}, "Звук: включён", 22,
                        TextAnchor::MiddleCenter, palette::kTextLight)
                      ->gameObject();
  fx->Off_audio = &Label(scene, &sound->gameObject(), "Off_audio", {0, 0, 200, 60}, "Звук: выключен", 22,
                         TextAnchor::MiddleCenter, palette::kTextLight)
                       ->gameObject();
  MakeButton(
      scene, controls, "Add_Panel", {0, 280, 200, 60}, "Настройки", [settings] { settings->Add_Panel(); },
      palette::kButtonAlt);

  // The main interface slides in and out with the canvas's "IsOn".
  auto* canvasAnim = kit.canvas->AddComponent<Animator>();
  // Both slides take 0.3 seconds. Setting IsOn to 1 leads from CanvasOff to CanvasOn and 0 leads
  // back; the scene starts with the interface shown.
  canvasAnim->AddState("CanvasOn", 0.3);
  canvasAnim->AddState("CanvasOff", 0.3);
  canvasAnim->AddTransition("CanvasOff", "CanvasOn", "IsOn", 1);
  canvasAnim->AddTransition("CanvasOn", "CanvasOff", "IsOn", 0);
  canvasAnim->SetDefaultState("CanvasOn");
  auto* canvasControl = kit.canvas->AddComponent<CanvasControl>();
  canvasControl->anim = canvasAnim;
  auto* group = scene.CreateObject("OnOff_Buttons")->AddComponent<OnOff_Buttons>();
  group->cc = canvasControl;
  // The group holds the parent box, so a control added to that box is hidden with the rest without
  // being listed here.
  group->buttons = {controls};
}
