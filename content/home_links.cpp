/*
 * Builds the maker's panel: six link buttons in a grid, a news picture, a close button and a
 * colour theme. The addresses go from one constant table into a social component on the panel, and
 * each button calls one of its methods. The panel is returned hidden, and the room panel's button
 * in AddHomeRoom brings it to the front and shows it.
 */
#include "content/home_links.h"

#include "game/scenes/social.h"
#include "game/scenes/test_reqests.h"
#include "game/street/color_editor.h"

using namespace ui;

namespace {
// Where the maker's pages and the picture live: settings of the game, changed here only.
struct MakerLinks {
  const char* instagram;
  const char* vk;
  const char* youtube;
  const char* telegram;
  const char* site;
  const char* vkMarket;
  const char* picture;
};
// Values are matched to the fields by position, and all of them are plain strings, so the compiler
// would not notice two swapped lines. Keep this order the same as in the struct.
constexpr MakerLinks kMakerLinks{
    "https://www.instagram.com/budni.game/",
    "https://vk.com/budni_game",
    "https://www.youtube.com/@budni_game",
    "https://t.me/budni_game",
    "https://budni-game.example/",
    "https://vk.com/market-budni_game",
    "https://budni-game.example/news/picture.png",
};

constexpr Color kThemeQuad{0.45f, 0.35f, 0.75f, 1};
constexpr Color kThemeText{1, 1, 1, 1};
constexpr Color kThemeBackground{0.96f, 0.94f, 1, 1};
}  // namespace

GameObject* AddMakerLinks(SceneKit& kit, BtnFX* fx) {
  Scene& scene = kit.scene;
  GameObject* panel = Panel(scene, kit.overlay, "MakerPanel", {290, 90, 700, 560});
  Label(scene, panel, "Title", {20, 14, 660, 50}, "Автор игры", 32);

  auto* links = panel->AddComponent<social>();
  links->instUrl = kMakerLinks.instagram;
  links->vkUrl = kMakerLinks.vk;
  links->youtubeUrl = kMakerLinks.youtube;
  links->telegramUrl = kMakerLinks.telegram;
  links->siteUrl = kMakerLinks.site;
  links->vkMarketUrl = kMakerLinks.vkMarket;

  // One row for each button: its object name, its caption and the social method it runs, so a
  // single loop can build them all.
  struct Link {
    const char* operation;
    const char* label;
    void (social::*open)();
  };
  const Link buttons[] = {
      {"inst", "Инстаграм", &social::inst},        {"vk", "ВКонтакте", &social::vk},
      {"youtube", "Ютуб-канал", &social::youtube}, {"telegram", "Телеграм-канал", &social::telegram},
      {"site", "Сайт автора", &social::site},      {"getVKmarket", "Магазин ВКонтакте", &social::getVKmarket},
  };
  // The count is written by hand and has to match the table; a seventh row would stay unbuilt
  // until it is raised.
  for (int i = 0; i < 6; ++i) {
    const Link& link = buttons[i];
    // Two columns, filled row by row; i / 2 is a whole-number division done before the cast. For i
    // = 5 this gives column 1, row 2: x = 360, y = 220, ending at 276, just above the picture's
    // caption at 290.
    Rect rect{30 + static_cast<float>(i % 2) * 330, 80 + static_cast<float>(i / 2) * 70, 310, 56};
    // The method pointer is copied into the handler because the table is local and gone by the
    // time of a click.
    Button* button = MakeButton(scene, panel, link.operation, rect, link.label,
                                [links, open = link.open] { (links->*open)(); });
    button->gameObject().tag = "ColorQuad";
    // Relies on MakeButton naming the caption's object "Text".
    button->gameObject().transform.Find("Text")->gameObject().tag = "ColorText";
  }

  // News from the maker's server; the placeholder stays when the download fails.
  Label(scene, panel, "PictureCaption", {30, 290, 640, 30}, "Новости от автора", 22);
  Image* picture = Icon(scene, panel, "Picture", {222, 324, 256, 128}, "maker_news");
  auto* request = picture->gameObject().AddComponent<testReqests>();
  request->urlimg = kMakerLinks.picture;
  request->img = picture;

  MarkBack(MakeButton(
      scene, panel, "CloseMakerPanel", {250, 480, 200, 56}, "Закрыть",
      [panel, fx] {
        // The sound is optional: with a null fx the panel closes silently.
        if (fx) fx->Backs();
        panel->SetActive(false);
      },
      palette::kButtonAlt));

  // Added once the buttons carry their tags, with the panel as parent and its own Image as the
  // background.
  auto* theme = panel->AddComponent<Color_Editor>();
  theme->parent = panel;
  theme->background = panel->GetComponent<Image>();
  theme->colorRetangle = kThemeQuad;
  theme->colorText = kThemeText;
  theme->colorBackground = kThemeBackground;
  panel->SetActive(false);
  return panel;
}
