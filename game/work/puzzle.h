#pragma once
// The fifteen puzzle the shop shift is played as: fifteen numbered tiles and one empty cell on a
// 4 × 4 board, shuffled by random slides from the solved order, so every board is solvable.
// Cells are (x, y): column x left to right, row y top to bottom; reading order is cell 4y + x.
#include <string>
#include <vector>

#include "platform/runtime.h"

class ShopJob;

// A tile template: the number its `Puzzle` carries and what builds it.
struct PuzzleTemplate {
  int ID = 0;
  Prefab build;
};

// The board and the move count, shared by the puzzle and its tiles for the whole run.
struct PuzzleShared {
  int click = 0;
  Ref<GameObject> grid[4][4];  // [x][y]; empty or removed is the empty cell
  Vector3 position[4][4];      // world position of each cell
  bool win = false;
  Ref<AudioSource> source;
  ClipRef clip;   // slide
  ClipRef clip2;  // solved
};

class GameControl : public Behaviour {
 public:
  static constexpr int kSize = 4;
  static constexpr int kMinShuffle = 700;
  static constexpr int kMaxShuffle = 999;

  ShopJob* SJ = nullptr;
  std::vector<PuzzleTemplate> _puzzle;  // fifteen templates, ID 1 to 15 in order
  float startPosX = -6;
  float startPosY = 6;
  float outX = 1.1f;
  float outY = 1.1f;
  Text* _text = nullptr;
  bool game = false;  // a game is running: the counter shows and a solution is paid
  ClipRef aclip;
  ClipRef fuxx;

  void Start() override;
  void LateUpdate() override;
  void StartNewGame();
  // Saves the board, then quits the game.
  void ExitGame();

  static PuzzleShared& shared();
  static void PlaySound();
  // The win test: solved when the tiles read 1 to 15 and the empty cell is last.
  static void GameFinish();
  // The plain slide: the tile of (x, y) moves into (XX, YY), which it now holds.
  static void ReplaceBlocks(int x, int y, int XX, int YY);
  // The board in reading order: each tile's number or "null", joined by "|".
  static std::string BoardText();

 private:
  void Save();
  void Load();
  int FindPuzzle(int id) const;
  static int Parse(const std::string& text);
  void CreatePuzzle();
  void Mix(int h, int v);
  GameObject* Clone(int templateIndex, int cell);
  void ClearBoard();
  void MarkSaved();
  // What the store holds of this board, so a change is saved once.
  std::string savedBoard_;
  std::string savedClick_;
};

class Puzzle : public Behaviour {
 public:
  int ID = 0;
  void OnMouseDown() override { R(); }
  // A tap: the tile slides into an empty neighbour, if it has one.
  void R();
  // The played slide: sound, plain slide, one move, win test.
  void ReplaceBlocks(int x, int y, int XX, int YY);
};
