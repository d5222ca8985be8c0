#include <cmath>

#include "content/art_kit.h"
#include "content/content.h"
#include "platform/runtime.h"

namespace {
using Fit = PictureFit;

// The picture of the moment among `count` that take turns every `seconds` of game time.
std::function<std::string()> Turns(const Runtime* runtime, const std::string& stem, int count,
                                   double seconds) {
  return [runtime, stem, count, seconds] {
    return stem + std::to_string(static_cast<long>(runtime->time.time / seconds) % count);
  };
}
}  // namespace

void AddCityArt(SceneKit& kit) {
  Scene& scene = kit.scene;
  const Runtime* runtime = &scene.runtime();
  SetBackdrop(kit.camera, "city/square");
  // The office is a tower standing behind its doorway on the square.
  if (GameObject* office = scene.Find("World/Office"))
    WearAround(office, "city/office", {6.5f, 12, 0.5f}, {0, 4, 2.5f}, Fit::Fill);
  // The food stand with its awning and its board on top; steam rises from the grill's chimney.
  if (GameObject* stand = scene.Find("World/Shaverma")) {
    WearAround(stand, "city/food_stand", {3.4f, 3.2f, 1.6f}, {0, 0.6f, 0});
    Scenery(stand, "Steam", "", {1.2f, 1.8f, 0.05f}, {1.04f, 3.1f, -0.2f}, Fit::Fill)
        ->GetComponent<PictureRenderer>()
        ->choose = Turns(runtime, "city/steam_", 3, 0.3);
  }
  // The cash machine's card slot blinks, waiting for a card.
  if (GameObject* atm = scene.Find("World/ATMmachine"))
    Wear(atm, "city/atm")->choose = [runtime] {
      return std::fmod(runtime->time.time, 1.6) < 0.8 ? "city/atm" : "city/atm_lit";
    };
  // Trodden snow on the square's paving.
  const Vector3 patches[] = {{-1.5f, -4.5f, 3}, {-5.5f, -3.5f, 2.4f}, {1.8f, 1.5f, 2.2f}};
  for (Vector3 p : patches)
    Scenery(kit.world, "Snow", "street/snow_patch", {p.z, 0.01f, 1.8f}, {p.x, -0.49f, p.y}, Fit::Fill);
  // The digital clock's digits glow on a street clock's board.
  if (GameObject* board = scene.Find("Canvas/CityClock"))
    if (auto* image = board->GetComponent<Image>()) {
      image->sprite = PictureSprite("city/clock_board");
      image->color = {1, 1, 1, 1};
    }
}
