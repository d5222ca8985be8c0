/*
 * Plays the fifteen puzzle through taps and frames, and checks the board, the move count, the
 * saved text and the shift's pay. PuzzleScene fills the store first and then calls Begin, because
 * the control loads or deals its board when it starts. The board, count and win flag live in
 * GameControl::shared(), so a test can also set them before the control starts. Boards are written
 * as sixteen cells joined by bars, row by row from the top left, with null for the empty cell.
 */
#include "game/work/puzzle.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "game/core/parametrs.h"
#include "game/work/shop_job.h"
#include "tests/support/world.h"

namespace {

constexpr const char* kSolved = "1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|null";
// One move from solved: tile 15 stands right of the empty cell.
constexpr const char* kNearSolved = "1|2|3|4|5|6|7|8|9|10|11|12|13|14|null|15";

// The id is captured by value, so the returned function still holds it when the control makes its
// tiles later.
Prefab TestTile(int id) {
  return [id](Scene& scene, GameObject* parent) {
    GameObject* tile = scene.CreateObject("Tile", parent);
    tile->AddComponent<Puzzle>()->ID = id;
    return tile;
  };
}

// The shift's scene in small: statistics, the shift and the puzzle with fifteen tiles.
struct PuzzleScene {
  World world;
  Parametrs* param = nullptr;
  ShopJob* shift = nullptr;
  GameControl* control = nullptr;
  Text* label = nullptr;

  // The seed and the stored values must be in place before Begin, as the deal draws from the
  // runtime's random numbers and a saved board is read at the start.
  explicit PuzzleScene(const std::function<void(PrefStore&)>& stored = nullptr, uint32_t seed = 12345) {
    world.runtime().random.Seed(seed);
    if (stored) stored(world.prefs());
    param = world.Create("Parametrs")->AddComponent<Parametrs>();
    shift = world.Create("ShopJob")->AddComponent<ShopJob>();
    shift->parametrs = param;
    GameObject* board = world.Create("GameControl");
    control = board->AddComponent<GameControl>();
    board->AddComponent<AudioSource>();
    control->SJ = shift;
    control->aclip = MakeClip("slide");
    control->fuxx = MakeClip("solved");
    for (int id = 1; id <= 15; ++id) control->_puzzle.push_back({id, TestTile(id)});
    label = world.Create("Moves")->AddComponent<Text>();
    control->_text = label;
    world.Begin();
  }

  PuzzleShared& shared() { return GameControl::shared(); }
  // The number of the tile in a cell, 0 for the empty cell.
  int IdAt(int x, int y) {
    // The grid is indexed by column, then row: grid[2][3] is the third cell of the bottom row. The
    // empty cell holds no object.
    GameObject* tile = shared().grid[x][y].get();
    return tile ? tile->GetComponent<Puzzle>()->ID : 0;
  }
  // Searches the grid on each call, since a tile's cell changes with every slide.
  GameObject* Tile(int id) {
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x)
        if (IdAt(x, y) == id) return shared().grid[x][y].get();
    return nullptr;
  }
  // A failed ASSERT leaves only this method, so the test that called it carries on.
  void TapTile(int id) {
    GameObject* tile = Tile(id);
    ASSERT_NE(tile, nullptr) << "no tile " << id;
    world.runtime().QueueObjectTap(tile);
    world.Frame();
  }
  int Children() { return control->gameObject().transform.childCount(); }
  int Sounds(const std::string& clip) { return world.runtime().audio.CountOf(clip); }
};

// The move count is kept as text, which lets a test store one that is not a number.
void StoreBoard(PrefStore& store, const std::string& board, const std::string& click = "0") {
  store.SetString("Puzzle", board);
  store.SetString("PuzzleInfo", click);
}

// A 4 × 4 board with the blank can be solved exactly when the inversions plus the blank's row
// (from the top, counting from 0) are odd, as they are for the solved board (0 + 3).
bool Solvable(PuzzleScene& s) {
  std::vector<int> tiles;
  int blankRow = -1;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      if (int id = s.IdAt(x, y))
        tiles.push_back(id);
      else
        blankRow = y;
    }
  // An inversion is a larger number ahead of a smaller one. A slide along a row changes neither
  // count; a slide up or down passes three tiles, which changes the inversions by an odd number
  // and the blank's row by one, so the sum stays odd. Swapping 14 and 15 on the solved board gives
  // 1 + 3 = 4, which no slides can mend.
  int inversions = 0;
  for (size_t i = 0; i < tiles.size(); ++i)
    for (size_t j = i + 1; j < tiles.size(); ++j) inversions += tiles[i] > tiles[j] ? 1 : 0;
  return (inversions + blankRow) % 2 == 1;
}

TEST(GameControl, FreshStartDealsFifteenTilesAndAnEmptyCell) {
  PuzzleScene s;
  std::set<int> ids;
  int empty = 0;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      if (int id = s.IdAt(x, y)) {
        ids.insert(id);
        // Cells are 1.1 apart, starting one step in from the origin, and y falls as rows go down:
        // column 0, row 0 lies at (1.1, -1.1).
        EXPECT_EQ(s.shared().grid[x][y]->transform.position(), (Vector3{(x + 1) * 1.1f, -(y + 1) * 1.1f, 0}));
      } else {
        ++empty;
      }
    }
  EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
  EXPECT_EQ(empty, 1);
  EXPECT_EQ(s.label->text, "Ходов:\n0");
  EXPECT_TRUE(s.world.runtime().log.Contains("New Game"));
  EXPECT_TRUE(s.control->game);
  EXPECT_FALSE(s.shared().win);
  // The empty cell has no object of its own, so sixteen cells give fifteen children.
  EXPECT_EQ(s.Children(), 15);
}

TEST(GameControl, ShuffleIsAlwaysSolvable) {
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    PuzzleScene s(nullptr, seed);
    EXPECT_TRUE(Solvable(s)) << "seed " << seed << ": " << GameControl::BoardText();
    // A deal that ended on the solved board would pass the check above and still leave nothing to
    // play.
    EXPECT_NE(GameControl::BoardText(), kSolved) << "seed " << seed;
  }
}

// Reads the shuffle back from its log lines "h v d": one per step, the empty cell after it.
TEST(GameControl, ShuffleFollowsItsRules) {
  const std::regex step("^([0-3]) ([0-3]) ([0-3])$");
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    PuzzleScene s(nullptr, seed);
    // The empty cell starts at the bottom right, as on the solved board.
    int h = 3, v = 3, steps = 0;
    int lastDx = 0, lastDy = 0;  // the last move of the empty cell by a drawn direction
    // Each flag starts true and is cleared by the first step that breaks its rule, so one bad step
    // among hundreds is enough.
    bool downOnlyAfterRight = true, neverUndone = true, cornerLeavesDown = true;
    for (const std::string& line : s.world.runtime().log.Lines()) {
      std::smatch m;
      if (!std::regex_match(line, m, step)) continue;
      ++steps;
      const int nh = std::stoi(m[1]), nv = std::stoi(m[2]), d = std::stoi(m[3]);
      const int dx = nh - h, dy = nv - v;
      // A step moves the empty cell by one cell or leaves it in place; a step in place still
      // counts towards the total.
      ASSERT_LE(std::abs(dx) + std::abs(dy), 1) << "step " << steps;
      // From the top left corner the cell must go down, whatever was drawn. That move is not
      // remembered as the last one: after arriving by (0, -1), leaving by (0, 1) would otherwise
      // count as undoing it.
      if (h == 0 && v == 0) {
        cornerLeavesDown = cornerLeavesDown && dx == 0 && dy == 1;
      } else if (dx != 0 || dy != 0) {
        if (dx == -lastDx && dy == -lastDy) neverUndone = false;
        // Draw 3 may move the cell only straight after a move to the right, (1, 0).
        if (d == 3 && !(lastDx == 1 && lastDy == 0)) downOnlyAfterRight = false;
        lastDx = dx;
        lastDy = dy;
      }
      h = nh;
      v = nv;
    }
    EXPECT_GE(steps, 700);
    EXPECT_LE(steps, 999);
    EXPECT_TRUE(downOnlyAfterRight);
    EXPECT_TRUE(neverUndone);
    EXPECT_TRUE(cornerLeavesDown);
    EXPECT_EQ(s.IdAt(h, v), 0) << "the last logged cell is the empty one";
  }
}

TEST(GameControl, TapWithoutEmptyNeighbourCountsNothing) {
  // The empty cell is at column 2, row 3, far from tile 1 at column 0, row 0.
  PuzzleScene s([](PrefStore& p) { StoreBoard(p, kNearSolved); });
  const Vector3 before = s.Tile(1)->transform.position();
  s.TapTile(1);
  EXPECT_EQ(s.shared().click, 0);
  EXPECT_EQ(s.IdAt(0, 0), 1);
  EXPECT_EQ(s.Tile(1)->transform.position(), before);
  EXPECT_EQ(s.Sounds("slide"), 0);
  EXPECT_EQ(s.label->text, "Ходов:\n0");
}

TEST(GameControl, TapSlidesTheTileIntoTheEmptyCellAndCountsAMove) {
  PuzzleScene s([](PrefStore& p) { StoreBoard(p, "1|2|3|4|5|6|7|8|9|10|11|12|13|14|null|15", "3"); });
  // The bottom row goes from 13, 14, null, 15 to 13, null, 14, 15, and the stored count goes from
  // 3 to 4.
  s.TapTile(14);  // left of the empty cell: slides right
  EXPECT_EQ(s.IdAt(2, 3), 14);
  EXPECT_EQ(s.IdAt(1, 3), 0);
  EXPECT_EQ(s.Tile(14)->transform.position(), s.shared().position[2][3]);
  EXPECT_EQ(s.shared().click, 4);
  EXPECT_EQ(s.Sounds("slide"), 1);
  EXPECT_EQ(s.label->text, "Ходов:\n4");
  EXPECT_FALSE(s.shared().win);
}

TEST(GameControl, SolvingPaysTheShiftOnceAndFreezesTheBoard) {
  PuzzleScene s([](PrefStore& p) { StoreBoard(p, kNearSolved, "10"); });
  const int money = s.param->money;
  s.TapTile(15);
  EXPECT_TRUE(s.shared().win);
  // The shift pays its basis of 200 plus 500 less the moves made, ten stored and this one: 200 +
  // 500 - 11 = 689.
  EXPECT_EQ(s.param->money, money + 200 + 500 - 11);
  EXPECT_EQ(s.param->daily_money, 689);
  EXPECT_EQ(s.label->text, "Игра\nЗавершена!");
  // The count is cleared once the pay is worked out, so it cannot be read here to check the pay.
  EXPECT_EQ(s.shared().click, 0);
  EXPECT_FALSE(s.control->game);
  EXPECT_EQ(s.Sounds("solved"), 1);
  EXPECT_TRUE(s.world.runtime().log.Contains("Finish!"));

  // Tile 15 now stands left of the empty cell and tile 12 above it. Both could slide, so only the
  // finished state holds them still.
  s.TapTile(15);
  s.TapTile(12);
  s.world.Advance(2);
  EXPECT_EQ(s.param->money, money + 689);
  EXPECT_EQ(GameControl::BoardText(), kSolved);
  EXPECT_EQ(s.shared().click, 0);
  EXPECT_EQ(s.Sounds("slide"), 1);
}

TEST(GameControl, SolvedBoardIsSavedWithEveryNumber) {
  PuzzleScene s([](PrefStore& p) { StoreBoard(p, kNearSolved); });
  s.TapTile(15);
  EXPECT_EQ(s.world.prefs().GetString("Puzzle"), kSolved);
  EXPECT_EQ(s.world.prefs().GetString("PuzzleInfo"), "0");
  // Leaving saves the board again, and that second save must not lose a tile or change the order.
  s.control->ExitGame();
  EXPECT_EQ(s.world.prefs().GetString("Puzzle"), kSolved);
  EXPECT_TRUE(s.world.runtime().quitRequested());
}

TEST(GameControl, BoardIsKeptInTheStoreAfterEveryChange) {
  PuzzleScene s;
  EXPECT_EQ(s.world.prefs().GetString("Puzzle"), GameControl::BoardText());
  EXPECT_EQ(s.world.prefs().GetString("PuzzleInfo"), "0");
  // Slide whichever tile sits next to the empty cell.
  for (int id = 1; id <= 15 && s.shared().click == 0; ++id) s.TapTile(id);
  // The loop ends at the first tap that counted, so exactly one slide was made whatever the deal.
  ASSERT_EQ(s.shared().click, 1);
  EXPECT_EQ(s.world.prefs().GetString("Puzzle"), GameControl::BoardText());
  EXPECT_EQ(s.world.prefs().GetString("PuzzleInfo"), "1");
}

TEST(GameControl, RestoredBoardIsTheSavedOne) {
  // A board that can be solved, or it would be replaced by a new deal: 4, 8 and 12 each have three
  // larger tiles ahead of them, giving 9 inversions, and the blank is in row 0, so the sum is odd.
  const std::string board = "null|1|2|3|5|6|7|4|9|10|11|8|13|14|15|12";
  PuzzleScene s([&](PrefStore& p) { StoreBoard(p, board, "42"); });
  EXPECT_EQ(GameControl::BoardText(), board);
  EXPECT_EQ(s.shared().click, 42);
  EXPECT_EQ(s.Children(), 15);
  EXPECT_EQ(s.Tile(1)->name, "ID-1");
  EXPECT_EQ(s.Tile(1)->transform.position(), s.shared().position[1][0]);
  EXPECT_TRUE(s.control->game);
  EXPECT_EQ(s.label->text, "Ходов:\n42");
  s.control->ExitGame();
  EXPECT_EQ(s.world.prefs().GetString("Puzzle"), board);  // the empty top-left cell is written first
  EXPECT_EQ(s.world.prefs().GetString("PuzzleInfo"), "42");
}

TEST(GameControl, RestoredGameStartsUnwonAfterAnEarlierWin) {
  // The callback runs before the control starts, so the start itself has to clear the old win.
  PuzzleScene s([](PrefStore& p) {
    StoreBoard(p, kNearSolved);
    GameControl::shared().win = true;  // left over from an earlier shift of this run
  });
  // A second of frames gives a win that was still held time to end the game or pay.
  s.world.Advance(1);
  EXPECT_FALSE(s.shared().win);
  EXPECT_TRUE(s.control->game);
  EXPECT_EQ(s.param->daily_money, 0);
}

TEST(GameControl, BoardSavedSolvedStaysFinished) {
  PuzzleScene s([](PrefStore& p) { StoreBoard(p, kSolved); });
  // A board loaded already solved counts as finished but is not a new win, so the shift is not
  // paid for it again.
  EXPECT_FALSE(s.control->game);
  EXPECT_EQ(s.label->text, "Игра\nЗавершена!");
  s.TapTile(15);
  s.world.Advance(1);
  EXPECT_EQ(GameControl::BoardText(), kSolved);
  EXPECT_EQ(s.param->daily_money, 0);
  // A new game is the way out of the finished state: tiles are dealt again and play is turned back
  // on.
  s.control->StartNewGame();
  s.world.Frame();
  EXPECT_TRUE(s.control->game);
  EXPECT_EQ(s.Children(), 15);  // the old tiles are gone
  EXPECT_EQ(s.label->text, "Ходов:\n0");
}

TEST(GameControl, BoardWithTilesInOrderButTheEmptyCellElsewhereIsNotSolved) {
  PuzzleScene s([](PrefStore& p) { StoreBoard(p, kNearSolved); });
  // The check is called directly, without a slide. Reading the tiles and skipping the gap gives 1
  // to 15 in order, so the place of the empty cell has to be compared too.
  GameControl::GameFinish();
  EXPECT_FALSE(s.shared().win);
  EXPECT_EQ(s.Sounds("solved"), 0);
}

TEST(GameControl, AStoredBoardThatIsNoDealOfTheFifteenDealsANewOne) {
  // A board is accepted only with sixteen cells, the numbers 1 to 15 once each in plain digits,
  // one null, and an order that slides can solve. The last entry meets all but the final rule: 1
  // inversion + row 3 = 4, which is even.
  const char* boards[] = {
      "1|2|3|4|5|6|7|8|9|10|11|12|13|14|15",
      "1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|null|null",
      "",
      "1|1|1|1|1|1|1|1|1|1|1|1|1|1|1|1",
      "1|2|3|4|5|6|7|8|9|10|11|12|13|x|16|15",
      "1|2|3|4|5|6|7|8|9|10|11|12|13|14|14|null",
      "1|2|3|4|5|6|7|8|9|10|11|12|13|null|null|15",
      "1|2|3|4|5|6|7|8|9|10|11|12|13|14|+15|null",
      "1|2|3|4|5|6|7|8|9|10|11|12|13|15|14|null",  // fourteen and fifteen swapped: never solvable
  };
  for (const char* board : boards) {
    SCOPED_TRACE(board);
    // The stored count of 77 belongs to the refused board, so it must go as well and the label
    // starts from 0.
    PuzzleScene s([&](PrefStore& p) { StoreBoard(p, board, "77"); });
    s.world.Frame();
    EXPECT_EQ(s.Children(), 15);
    EXPECT_TRUE(Solvable(s));
    EXPECT_TRUE(s.control->game);
    EXPECT_EQ(s.label->text, "Ходов:\n0");
    EXPECT_EQ(s.world.prefs().GetString("Puzzle"), GameControl::BoardText()) << "the new board is kept";
    EXPECT_TRUE(s.world.runtime().log.Contains("is no deal of the fifteen tiles"));
  }
}

TEST(GameControl, MoveCountIsRestoredFromItsText) {
  // `info` stores the count's text or leaves it out, and `click` is the count expected once the
  // scene has started. Text that is not a number from end to end gives -1, even when it starts
  // with a digit.
  struct Case {
    std::function<void(PrefStore&)> info;
    int click;
  };
  const Case cases[] = {
      {[](PrefStore& p) { p.SetString("PuzzleInfo", "abc"); }, -1},
      {[](PrefStore& p) { p.SetString("PuzzleInfo", "12"); }, 12},
      {[](PrefStore& p) { p.SetString("PuzzleInfo", "7x"); }, -1},
      {[](PrefStore&) {}, 5},  // no count stored: the count in memory stays
  };
  for (const Case& c : cases) {
    PuzzleScene s([&](PrefStore& p) {
      // A count no stored case uses, so a result of 5 shows that the value in memory was left
      // alone.
      GameControl::shared().click = 5;
      // A board that is accepted and not yet solved; a new deal or a finished game would reset the
      // count under test.
      p.SetString("Puzzle", "1|2|3|4|5|6|7|8|9|10|11|12|13|null|14|15");
      c.info(p);
    });
    EXPECT_EQ(s.shared().click, c.click);
  }
}

TEST(GameControl, SlideOutsideTheBoardLogsAndMovesNothing) {
  PuzzleScene s([](PrefStore& p) { StoreBoard(p, kNearSolved); });
  // Cells run from 0 to 3 both ways, so the 4 in this call and the -1 in the next name places off
  // the board.
  GameControl::ReplaceBlocks(3, 3, 4, 3);
  GameControl::ReplaceBlocks(-1, 0, 0, 0);
  EXPECT_EQ(GameControl::BoardText(), kNearSolved);
  EXPECT_TRUE(s.world.runtime().log.Contains("no cell"));
}

TEST(GameControl, SolutionWithoutAShiftIsLoggedNotPaid) {
  PuzzleScene s([](PrefStore& p) { StoreBoard(p, kNearSolved); });
  // Unlinked after the start, so the board plays as usual and only the payment finds nothing to
  // call. The game must still end.
  s.control->SJ = nullptr;
  const int money = s.param->money;
  s.TapTile(15);
  EXPECT_EQ(s.param->money, money);
  EXPECT_TRUE(s.world.runtime().log.Contains("no shift"));
  EXPECT_FALSE(s.control->game);
}

}  // namespace
