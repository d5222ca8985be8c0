/*
 * Sets up the shop shift: two views, the tile board, and panels for the offer, the running shift,
 * the pay and the refusal. ShopJob is given the panels, both views and the player's statistics,
 * while GameControl gets the tile templates, the sounds and a link back to the shift. Buttons
 * either call one of these two components or just switch a panel. Each panel is filled first and
 * then switched off, so building the scene leaves them all hidden.
 */
#include "content/content.h"
#include "game/work/puzzle.h"
#include "game/work/shop_job.h"

using namespace ui;

namespace {
// Returns a recipe rather than a tile: each run of the closure builds a new tile under the parent
// it is given. The id is captured by value because the parameter no longer exists when the closure
// runs.
Prefab TileTemplate(int id) {
  return [id](Scene& scene, GameObject* parent) {
    // The green channel grows with the id, from 0.575 for tile 1 to 0.925 for tile 15, so the
    // tiles shift gradually in colour.
    const float shade = 0.55f + 0.025f * static_cast<float>(id);
    GameObject* tile = WorldBox(scene, parent, "Tile", {0, 0, 0}, {1, 1, 0.2f}, {0.95f, shade, 0.45f, 1},
                                std::to_string(id));
    tile->AddComponent<Puzzle>()->ID = id;
    return tile;
  };
}
}  // namespace

void AddShopShift(SceneKit& kit) {
  Scene& scene = kit.scene;
  auto* shift = scene.CreateObject("ShopJob", kit.world)->AddComponent<ShopJob>();
  shift->parametrs = kit.param;
  shift->audioSource = shift->gameObject().AddComponent<AudioSource>();
  shift->audioClip = MakeClip("button_click", 0.2f);

  // The shop view looks at the counter, well away from the board.
  shift->cam1 = kit.camera;
  kit.camera->transform.localPosition = {0, 21.5f, -10};
  WorldBox(scene, kit.world, "Counter", {0, 20, 0}, {4, 1, 1}, {0.6f, 0.45f, 0.3f, 1}, "Прилавок");
  WorldBox(scene, kit.world, "Shelves", {0, 21.5f, 3}, {6, 3, 0.5f}, {0.85f, 0.8f, 0.7f, 1},
           "Полки с товаром");
  GameObject* puzzleView = scene.CreateObject("PuzzleCamera", kit.world);
  puzzleView->tag = "MainCamera";
  puzzleView->transform.localPosition = {2.75f, -2.75f, -8};
  puzzleView->AddComponent<Camera>();
  // This view starts switched off, leaving the shop view in use until the shift changes over.
  puzzleView->SetActive(false);
  shift->cam2 = puzzleView;

  GameObject* board = scene.CreateObject("GameControl", kit.world);
  auto* puzzle = board->AddComponent<GameControl>();
  board->AddComponent<AudioSource>();
  puzzle->SJ = shift;
  puzzle->aclip = MakeClip("puzzle_slide", 0.2f);
  puzzle->fuxx = MakeClip("puzzle_solved", 1.5f);
  // The ids run from 1 to 15, as in the classic fifteen puzzle; the empty place gets no template.
  for (int id = 1; id <= 15; ++id) puzzle->_puzzle.push_back({id, TileTemplate(id)});

  // Offer
  GameObject* start = Panel(scene, kit.overlay, "panelStart", {390, 170, 500, 320});
  shift->panelStart = start;
  Label(scene, start, "Title", {20, 16, 460, 50}, "Смена в магазине", 32);
  Label(scene, start, "Text", {20, 70, 460, 70},
        "Разложи товар по порядку — собери пятнашки. Чем меньше ходов, тем больше заплатят.", 22);
  // The shift's price and pay, before it starts.
  Label(scene, start, "Terms", {20, 144, 460, 76},
        "Смена стоит: еда −" + std::to_string(ShopJob::kEatCost) + ", здоровье −" +
            std::to_string(ShopJob::kLifeCost) + ".\nПлата: " + std::to_string(shift->basis) + " + (" +
            std::to_string(ShopJob::kMoveAllowance) + " − ходы) монет и столько же опыта.",
        19, TextAnchor::MiddleCenter, {0.3f, 0.3f, 0.38f, 1});
  // Starting and resuming go through the same SetGame: the button on the pause panel calls it too,
  // so a change there affects both.
  MakeButton(scene, start, "SetGame", {110, 226, 280, 68}, "Начать смену", [shift] { shift->SetGame(); });
  start->SetActive(false);

  // During the shift
  GameObject* pause = Panel(scene, kit.canvas, "panelPause", {1010, 90, 260, 420}, {1, 1, 1, 0.9f});
  shift->panelPause = pause;
  puzzle->_text = Label(scene, pause, "Moves", {10, 10, 240, 90}, "", 28);
  MakeButton(scene, pause, "SetPause", {20, 110, 220, 60}, "Пауза", [shift] { shift->SetPause(); });
  MakeButton(scene, pause, "SetGame", {20, 180, 220, 60}, "Продолжить", [shift] { shift->SetGame(); });
  MakeButton(scene, pause, "StartNewGame", {20, 250, 220, 60}, "Новая игра",
             [puzzle] { puzzle->StartNewGame(); });
  // Leaving the whole game is asked first; the board is in the store whatever the answer.
  GameObject* question = Overlay(scene, kit.overlay, "panelExit");
  GameObject* ask = Panel(scene, question, "Question", {440, 230, 400, 220});
  Label(scene, ask, "Text", {20, 20, 360, 80}, "Выйти из игры?", 32);
  MakeButton(
      scene, ask, "ExitGame", {30, 130, 160, 64}, "Да", [puzzle] { puzzle->ExitGame(); }, palette::kDanger);
  MarkBack(MakeButton(scene, ask, "StayInGame", {210, 130, 160, 64}, "Нет",
                      [question] { question->SetActive(false); }));
  question->SetActive(false);
  // This only opens the question; ExitGame is called from its confirming button, and declining
  // just hides the question again.
  MakeButton(
      scene, pause, "AskExitGame", {20, 330, 220, 60}, "Выйти из игры",
      [question] { question->SetActive(true); }, palette::kDanger);
  pause->SetActive(false);

  // The pay
  GameObject* end = Panel(scene, kit.overlay, "panelEnd", {440, 190, 400, 280});
  shift->panelEnd = end;
  Label(scene, end, "Title", {20, 16, 360, 50}, "Смена окончена!", 32);
  Label(scene, end, "Earned", {20, 76, 360, 40}, "Заработано:", 24);
  shift->textmoney = Label(scene, end, "textmoney", {20, 116, 360, 50}, "", 30);
  MarkBack(
      MakeButton(scene, end, "ClosePanel", {100, 190, 200, 64}, "Хорошо", [end] { end->SetActive(false); }));
  end->SetActive(false);

  // The refusal
  GameObject* goAway = Panel(scene, kit.overlay, "panelGoAway", {390, 180, 500, 300});
  shift->panelGoAway = goAway;
  Label(scene, goAway, "Title", {20, 16, 460, 60}, "Я сейчас не в форме для работы.", 26);
  // The address-of applies to the whole expression, so the field gets the label's game object, not
  // its Text. That lets each reason for the refusal be shown or hidden separately.
  shift->LowEat =
      &Label(scene, goAway, "LowEat", {20, 90, 460, 50}, "Я слишком голоден. Сначала надо поесть.", 22,
             TextAnchor::MiddleCenter, palette::kDanger)
           ->gameObject();
  shift->LowLife =
      &Label(scene, goAway, "LowLife", {20, 146, 460, 50}, "Мне нехорошо. Надо отдохнуть и подлечиться.", 22,
             TextAnchor::MiddleCenter, palette::kDanger)
           ->gameObject();
  MarkBack(MakeButton(scene, goAway, "ClosePanel", {150, 220, 200, 60}, "Понятно",
                      [goAway] { goAway->SetActive(false); }));
  goAway->SetActive(false);
}
