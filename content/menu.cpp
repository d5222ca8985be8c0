/*
 * Builds the title scene: camera, light and music first, then a canvas with the start page, the
 * settings page, the authors panel, the new-game question and the loading cover. MainMenu and
 * LoudMenu hold pointers to these parts, and most buttons only pass the click on to one of them.
 * The start and settings pages share one parent and the same place on it, so just one of them
 * should show at a time, together with its title.
 */
#include "content/art_kit.h"
#include "content/content.h"
#include "game/scenes/main_menu.h"

using namespace ui;

namespace {
// A soft light card behind a column of buttons `height` tall, so they read on the picture behind.
void Card(Scene& scene, GameObject* column, float height) {
  // Sticks out 30 at each side of a 400-wide column and 20 above and below it: a height of 342
  // gives a card of 460 by 382, from -20 to 362. It takes no taps, being decoration only. Call it
  // before adding the buttons, so that they lie over it.
  Panel(scene, column, "Card", {-30, -20, 460, height + 40}, {1, 1, 1, 0.32f})
      ->GetComponent<Image>()
      ->raycastTarget = false;
}
}  // namespace

void BuildMenu(Scene& scene) {
  GameObject* world = scene.CreateObject("World");
  GameObject* camera = scene.CreateObject("Main Camera", world);
  camera->tag = "MainCamera";
  camera->AddComponent<Camera>();
  // The title screen: a winter evening in the hero's street and a banner for the title.
  SetBackdrop(camera, "menu/title");
  GameObject* light = scene.CreateObject("MenuLight", world);
  light->AddComponent<::Light>()->intensity = 4.5f;  // the menu is fully lit while its light is on
  GameObject* music = scene.CreateObject("Music", world);
  auto* source = music->AddComponent<AudioSource>();
  source->clip = MakeClip("music_menu", 60);
  source->loop = true;
  source->playOnAwake = true;
  AddTapAnswer(scene, world);

  GameObject* canvas = CanvasRoot(scene, "Canvas");
  // Both components live on objects outside the canvas, so hiding a page never switches them off.
  auto* menu = scene.CreateObject("MainMenu")->AddComponent<MainMenu>();
  auto* loader = scene.CreateObject("LoudMenu")->AddComponent<LoudMenu>();
  menu->LM = loader;
  menu->Light = light;

  GameObject* mainPanel = Box(scene, canvas, "Menu", {0, 0, kReferenceWidth, kReferenceHeight});
  menu->Panel_Main_menu = mainPanel;
  Text* title = Label(scene, mainPanel, "Title", {340, 60, 600, 100}, "Будни", 66);
  title->bold = true;
  menu->Text_menu = &title->gameObject();
  Text* settingsTitle = Label(scene, mainPanel, "SettingsTitle", {340, 60, 600, 100}, "Настройки", 56);
  settingsTitle->bold = true;
  menu->Text_settings = &settingsTitle->gameObject();
  // Both titles fill the same rectangle, so the settings one starts hidden.
  menu->Text_settings->SetActive(false);

  GameObject* buttons = Box(scene, mainPanel, "Buttons", {440, 200, 400, 420});
  menu->Buttons_menu = buttons;
  // The last button starts at 270 and is 72 tall, which makes 342; change this along with the
  // column.
  Card(scene, buttons, 342);
  // Play goes straight to the loader, while a new game goes through the menu, which holds the
  // confirmation panel.
  MakeButton(scene, buttons, "GoGame", {0, 0, 400, 72}, "Играть", [loader] { loader->GoGame(); });
  MakeButton(scene, buttons, "Rili", {0, 90, 400, 72}, "Новая игра", [menu] { menu->Rili(); });
  MakeButton(scene, buttons, "ShowSettings", {0, 180, 400, 72}, "Настройки",
             [menu] { menu->ShowSettings(); });
  MakeButton(
      scene, buttons, "ExitGame", {0, 270, 400, 72}, "Выход", [menu] { menu->ExitGame(); }, palette::kDanger);

  GameObject* settings = Box(scene, mainPanel, "Settings", {440, 200, 400, 460});
  menu->Buttons_settings = settings;
  // Again the end of the last button: 386 + 72 = 458.
  Card(scene, settings, 458);
  GameObject* soundButton = &MakeButton(scene, settings, "onoff_audio", {0, 0, 400, 72}, "", [menu] {
                               menu->onoff_audio();
                             })->gameObject();
  // The button's own caption gives way to the two labels below, which lie over the whole button
  // and are both handed to the menu.
  soundButton->transform.Find("Text")->gameObject().SetActive(false);
  menu->On_audio = &Label(scene, soundButton, "On_audio", {0, 0, 400, 72}, "Звук: включён", 24,
                          TextAnchor::MiddleCenter, palette::kTextLight)
                        ->gameObject();
  menu->Off_audio = &Label(scene, soundButton, "Off_audio", {0, 0, 400, 72}, "Звук: выключен", 24,
                           TextAnchor::MiddleCenter, palette::kTextLight)
                         ->gameObject();
  Button* lightSwitch =
      MakeButton(scene, settings, "OnOf_liht", {0, 90, 400, 72}, "Свет", [menu] { menu->OnOf_liht(); });
  // The caption asks the light object itself whether it is on, so there is no second flag to keep
  // in step.
  SwitchCaption(lightSwitch->gameObject().transform.Find("Text")->gameObject().GetComponent<Text>(), "Свет",
                [light] { return light->activeSelf(); });
  // Made before the button that opens it, since the handler copies this pointer. Its parent is the
  // canvas, not the settings page, so hiding that page does not hide it.
  GameObject* authors = Panel(scene, canvas, "Autors_panel", {340, 150, 600, 380});
  menu->Autors_panel = authors;
  // This button ends at 252 and the next starts at 386; the 134 between them is left for the
  // quality slider.
  MakeButton(scene, settings, "ShowAuthors", {0, 180, 400, 72}, "Авторы",
             [authors] { authors->SetActive(true); });
  // Last, below the quality slider: the way back closes the page.
  MarkBack(MakeButton(
      scene, settings, "ShowMenu", {0, 386, 400, 72}, "Назад", [menu] { menu->ShowMenu(); },
      palette::kButtonAlt));
  settings->SetActive(false);

  Label(scene, authors, "Text", {20, 20, 560, 260},
        "Будни — игра о жизни молодого человека.\nИдея, код и рисунки: команда «Будни».", 24);
  MarkBack(MakeButton(scene, authors, "CloseAuthors", {200, 290, 200, 64}, "Закрыть",
                      [authors] { authors->SetActive(false); }));

  GameObject* confirm = Panel(scene, canvas, "Panel_yesli", {340, 200, 600, 300});
  menu->Panel_yesli = confirm;
  Label(scene, confirm, "Question", {20, 20, 560, 150}, "Начать новую игру?\nВесь прогресс будет потерян.",
        28);
  MakeButton(
      scene, confirm, "ShowZero", {40, 200, 240, 72}, "Да", [menu] { menu->ShowZero(); }, palette::kDanger);
  // The refusal is the one marked as the way back, so backing out of the question does not wipe
  // the progress.
  MarkBack(MakeButton(scene, confirm, "Nett", {320, 200, 240, 72}, "Нет", [menu] { menu->Nett(); }));
  confirm->SetActive(false);

  menu->Ramen = Panel(scene, canvas, "Ramen", {1040, 540, 200, 150}, {1, 1, 1, 1});
  // The panel's colour is plain white so that the picture keeps its own colours.
  menu->Ramen->GetComponent<Image>()->sprite = PictureSprite("menu/ramen");
  Label(scene, menu->Ramen, "Text", {0, 118, 200, 32}, "Рамен", 24);
  menu->Chest_display = Label(scene, canvas, "Chest_display", {340, 640, 600, 40}, "", 22);
  // Covers the whole reference area with the same picture as the backdrop. It is created after the
  // other panels here, so it lies over them.
  loader->LOXtext = Panel(scene, canvas, "LOXtext", {0, 0, kReferenceWidth, kReferenceHeight}, {1, 1, 1, 1});
  loader->LOXtext->GetComponent<Image>()->sprite = PictureSprite("menu/title");
  Label(scene, loader->LOXtext, "Text", {0, 300, kReferenceWidth, 120}, "Загрузка...", 48);
  // Gets only the scene and no pointers, so whatever it needs from the menu has to exist by now;
  // keep it last.
  AddMenuQuality(scene);
}
