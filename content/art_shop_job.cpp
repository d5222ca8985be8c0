#include "content/art_kit.h"
#include "content/content.h"
#include "game/work/puzzle.h"
#include "platform/motion.h"

namespace {
// A tile is the end of a cardboard box with its number on the label; it slides into the cell it moves to.
void DressTile(GameObject* tile, int id) {
  PictureRenderer* look =
      WearAround(tile, "shop_job/tile_" + std::to_string(id % 3), {1, 1, 0.2f}, {}, PictureFit::Fill);
  look->label = std::to_string(id);
  look->labelColor = {0.18f, 0.14f, 0.12f, 1};
  look->gameObject().AddComponent<Glide>()->duration = 0.12f;
}
}  // namespace

// The stockroom with its rack and packing table; the puzzle's tray and its tiles.
void AddShopJobArt(SceneKit& kit) {
  Scene& scene = kit.scene;
  SetBackdrop(kit.camera, "shop_job/room");
  if (GameObject* board = scene.Find("World/PuzzleCamera")) SetBackdrop(board, "shop_job/board");
  // The rack stands on the floor; the table carries its tools above its top.
  if (GameObject* shelves = scene.Find("World/Shelves"))
    WearAround(shelves, "shop_job/shelves", {6, 3.5f, 0.5f}, {0, -0.25f, 0}, PictureFit::Fill);
  if (GameObject* counter = scene.Find("World/Counter"))
    WearAround(counter, "shop_job/counter", {4, 1.45f, 1}, {0, 0.225f, 0}, PictureFit::Fill);
  if (auto* puzzle = scene.FindObjectOfType<GameControl>(true))
    for (PuzzleTemplate& kind : puzzle->_puzzle)
      kind.build = [build = kind.build, id = kind.ID](Scene& s, GameObject* parent) {
        GameObject* tile = build(s, parent);
        if (tile) DressTile(tile, id);
        return tile;
      };
}
