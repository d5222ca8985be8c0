#include "game/work/puzzle.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "game/work/shop_job.h"

namespace {
constexpr int kCells = GameControl::kSize * GameControl::kSize;

bool OnBoard(int x, int y) {
  return x >= 0 && x < GameControl::kSize && y >= 0 && y < GameControl::kSize;
}

Puzzle* TileOf(const Ref<GameObject>& cell) {
  GameObject* tile = cell.get();
  return tile ? tile->GetComponent<Puzzle>() : nullptr;
}

// The win test's counter: 15 exactly when the tiles read 1 to 15 and the empty cell is last.
int OrderCount() {
  PuzzleShared& s = GameControl::shared();
  int counter = 1;
  for (int y = 0; y < GameControl::kSize; ++y) {
    for (int x = 0; x < GameControl::kSize; ++x) {
      if (!s.grid[x][y]) {
        --counter;
        continue;
      }
      const Puzzle* tile = TileOf(s.grid[x][y]);
      if (tile && tile->ID == counter) ++counter;
    }
  }
  return counter;
}

// The fifteen tiles once each and one empty cell, in an order slides can bring back to the solved one:
// on this board that is when the inversions plus the empty cell's row (from 0 at the top) are odd,
// as they are for the solved board (0 + 3).
bool IsDeal(const std::vector<std::string>& entries) {
  if (entries.size() != kCells) return false;
  std::vector<int> tiles;
  int emptyRow = -1;
  for (int i = 0; i < kCells; ++i) {
    const std::string& entry = entries[static_cast<size_t>(i)];
    if (entry == "null") {
      if (emptyRow >= 0) return false;
      emptyRow = i / GameControl::kSize;
      continue;
    }
    int id = 0;
    auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), id);
    if (entry.empty() || error != std::errc() || end != entry.data() + entry.size() || id < 1 ||
        id >= kCells || std::find(tiles.begin(), tiles.end(), id) != tiles.end())
      return false;
    tiles.push_back(id);
  }
  int inversions = 0;
  for (size_t i = 0; i < tiles.size(); ++i)
    for (size_t j = i + 1; j < tiles.size(); ++j) inversions += tiles[i] > tiles[j] ? 1 : 0;
  return (inversions + emptyRow) % 2 == 1;
}

bool Solved() {
  return OrderCount() == kCells - 1;
}

// Takes the tap reaction off every tile: a finished board stays in view but no longer moves.
void FreezeTiles() {
  PuzzleShared& s = GameControl::shared();
  for (auto& column : s.grid)
    for (auto& cell : column)
      if (Puzzle* tile = TileOf(cell)) tile->enabled = false;
}
}  // namespace

PuzzleShared& GameControl::shared() {
  return Runtime::Current().Shared<PuzzleShared>();
}

void GameControl::Start() {
  PuzzleShared& s = shared();
  s.source = gameObject().GetComponent<AudioSource>();
  s.clip = aclip;
  s.clip2 = fuxx;

  // Cell positions: the cursor steps down a row, then right along it.
  startPosX = 0;
  startPosY = 0;
  for (int y = 0; y < kSize; ++y) {
    startPosY -= outY;
    for (int x = 0; x < kSize; ++x) {
      startPosX += outX;
      s.position[x][y] = {startPosX, startPosY, 0};
    }
    startPosX = 0;
  }

  if (Prefs().HasKey("Puzzle"))
    Load();
  else
    StartNewGame();
}

void GameControl::StartNewGame() {
  PuzzleShared& s = shared();
  game = false;
  s.win = false;
  s.click = 0;
  CreatePuzzle();
  LogInfo("New Game");
}

void GameControl::ExitGame() {
  Save();
  runtime().Quit();
}

void GameControl::LateUpdate() {
  PuzzleShared& s = shared();
  if (game) {
    if (!s.win) {
      if (_text) _text->text = "Ходов:\n" + std::to_string(s.click);
    } else {
      if (SJ)
        SJ->SetEnd(s.click);
      else
        LogError("GameControl: no shift to pay the solved puzzle");
      s.click = 0;
      if (_text) _text->text = "Игра\nЗавершена!";
      game = false;
    }
  }
  // Whatever the player does next (travel, quit), the board as it stands now is kept.
  if (BoardText() != savedBoard_ || std::to_string(s.click) != savedClick_) Save();
}

void GameControl::PlaySound() {
  PuzzleShared& s = shared();
  if (s.source && s.clip) s.source->PlayOneShot(s.clip);
}

void GameControl::GameFinish() {
  if (!Solved()) return;
  PuzzleShared& s = shared();
  FreezeTiles();
  if (s.source && s.clip2) s.source->PlayOneShot(s.clip2);
  s.win = true;
  LogInfo("Finish!");
}

void GameControl::ReplaceBlocks(int x, int y, int XX, int YY) {
  GUARD(OnBoard(x, y) && OnBoard(XX, YY), "no cell (" + std::to_string(x) + ", " + std::to_string(y) +
                                              ") or (" + std::to_string(XX) + ", " + std::to_string(YY) +
                                              ")");
  PuzzleShared& s = shared();
  GameObject* tile = s.grid[x][y].get();
  if (tile) tile->transform.SetPosition(s.position[XX][YY]);
  s.grid[XX][YY] = tile;
  s.grid[x][y] = {};
}

std::string GameControl::BoardText() {
  PuzzleShared& s = shared();
  std::string text;
  for (int i = 0; i < kCells; ++i) {
    if (i > 0) text += "|";
    // A finished board's tiles have lost their tap reaction, not their numbers.
    const Puzzle* tile = TileOf(s.grid[i % kSize][i / kSize]);
    text += tile ? std::to_string(tile->ID) : "null";
  }
  return text;
}

void GameControl::MarkSaved() {
  savedBoard_ = BoardText();
  savedClick_ = std::to_string(shared().click);
}

void GameControl::Save() {
  MarkSaved();
  Prefs().SetString("Puzzle", savedBoard_);
  Prefs().SetString("PuzzleInfo", savedClick_);
  LogInfo(gameObject().name + " сохранение 15 Puzzle.");
}

void GameControl::Load() {
  PuzzleShared& s = shared();
  std::vector<std::string> entries;
  const std::string text = Prefs().GetString("Puzzle");
  size_t from = 0;
  for (;;) {
    size_t bar = text.find('|', from);
    entries.push_back(text.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
    if (bar == std::string::npos) break;
    from = bar + 1;
  }
  if (!IsDeal(entries)) {
    // Restored, it could never be solved (or not even be played): the shift gets a fresh board.
    LogWarning("GameControl: the saved board \"" + text +
               "\" is no deal of the fifteen tiles; dealing a new one");
    StartNewGame();
    return;
  }
  if (Prefs().HasKey("PuzzleInfo")) s.click = Parse(Prefs().GetString("PuzzleInfo"));

  for (auto& column : s.grid)
    for (auto& cell : column) cell = {};
  int placed = 0;
  for (int i = 0; i < kCells; ++i) {
    int k = FindPuzzle(Parse(entries[i]));
    if (k >= 0 && Clone(k, i)) ++placed;
  }
  MarkSaved();
  if (placed == 0) return;

  // A restored board is a game in play; a board saved solved stays finished until a new game.
  s.win = Solved();
  game = !s.win;
  if (s.win) {
    FreezeTiles();
    if (_text) _text->text = "Игра\nЗавершена!";
  }
}

int GameControl::FindPuzzle(int id) const {
  for (size_t k = 0; k < _puzzle.size(); ++k)
    if (_puzzle[k].ID == id) return static_cast<int>(k);
  return -1;
}

int GameControl::Parse(const std::string& text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return -1;
  return value;
}

GameObject* GameControl::Clone(int templateIndex, int cell) {
  PuzzleShared& s = shared();
  const int x = cell % kSize, y = cell / kSize;
  GameObject* tile = scene().Instantiate(_puzzle[templateIndex].build, s.position[x][y], &gameObject());
  if (!tile) return nullptr;
  tile->name = "ID-" + std::to_string(cell);
  tile->transform.SetPosition(s.position[x][y]);
  s.grid[x][y] = tile;
  return tile;
}

void GameControl::ClearBoard() {
  for (Transform* child : transform().children()) scene().Destroy(&child->gameObject());
}

void GameControl::CreatePuzzle() {
  PuzzleShared& s = shared();
  ClearBoard();
  for (auto& column : s.grid)
    for (auto& cell : column) cell = {};
  // The tiles in template order fill every cell but the last, which stays empty.
  const int tiles = std::min<int>(static_cast<int>(_puzzle.size()), kCells - 1);
  for (int k = 0; k < tiles; ++k) Clone(k, k);
  Mix(kSize - 1, kSize - 1);
  game = true;
}

void GameControl::Mix(int h, int v) {
  Random& random = Rand();
  const int steps = random.Range(kMinShuffle, kMaxShuffle + 1);
  int last = 0;
  for (int step = 0; step < steps; ++step) {
    // Never straight back: a draw equal to `last` (the reverse of the last move) takes the next direction.
    int d = random.Range(0, 3);
    if (d == last) d = last + 1;
    if (h == 0 && v == 0) {
      ReplaceBlocks(0, 1, 0, 0);
      v = 1;
    } else if (d == 0 && h <= 2) {
      ReplaceBlocks(h + 1, v, h, v);
      ++h;
      last = 2;
    } else if (d == 1 && v >= 1) {
      ReplaceBlocks(h, v - 1, h, v);
      --v;
      last = 3;
    } else if (d == 2 && h >= 1) {
      ReplaceBlocks(h - 1, v, h, v);
      --h;
      last = 0;
    } else if (d == 3 && v <= 2) {
      ReplaceBlocks(h, v + 1, h, v);
      ++v;
      last = 1;
    }
    LogInfo(std::to_string(h) + " " + std::to_string(v) + " " + std::to_string(d));
  }
}

void Puzzle::R() {
  if (!enabled) return;  // a finished board's tiles no longer move
  PuzzleShared& s = GameControl::shared();
  for (int y = 0; y < GameControl::kSize; ++y) {
    for (int x = 0; x < GameControl::kSize; ++x) {
      const Puzzle* tile = TileOf(s.grid[x][y]);
      if (!tile || tile->ID != ID) continue;
      const int neighbours[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
      for (const auto& n : neighbours) {
        if (OnBoard(n[0], n[1]) && !s.grid[n[0]][n[1]]) {
          ReplaceBlocks(x, y, n[0], n[1]);
          return;
        }
      }
      return;
    }
  }
}

void Puzzle::ReplaceBlocks(int x, int y, int XX, int YY) {
  GameControl::PlaySound();
  GameControl::ReplaceBlocks(x, y, XX, YY);
  int& click = GameControl::shared().click;
  click = AddSaturated(click, 1);
  GameControl::GameFinish();
}
