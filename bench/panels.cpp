#include "bench/panels.h"

#include <sstream>

#include "app/driver.h"
#include "app/game_setup.h"

namespace {
// The first morning at home, once the wake-up, the daily reward, the welcome and the tutorial are done,
// with most of the cards collected so the card list is full; the drone waits at the window with the gift.
const char* kHome = R"(start
set Collection_cat int 2
set Collection_kettle int 1
set Collection_pigeon int 3
set Collection_umbrella int 1
set Collection_janitor int 1
set Collection_shawarma int 1
set Collection_tram int 1
set Collection_guitar int 1
set Collection_dron int 1
set Collection_coffee int 1
set Collection_golden_key int 1
set Collection_cup int 1
tap Играть
frames 2
tap Проснуться
tap Забрать
tap Хорошо
tap Пропустить
wait 1
)";

// Then the gift taken: a still room, but for the next gift's countdown.
const char* kGiftTaken =
    "tap Window\nwait 2.5\ntap \"Открыть коробку\"\ntap \"Забрать карточки\"\nwait 3.5\n";

// In the shop with money for everything and the mask on.
const char* kShop = R"(start
set isMask int 1
set mon int 5000
scene Shop
wait 1
)";

std::string At(const char* from, const char* then) {
  return std::string(from) + then;
}
}  // namespace

const std::vector<Panel>& Panels() {
  static const std::vector<Panel> panels{
      {"menu", "start\nwait 1\n"},
      {"home", At(kHome, "")},
      {"home, gift taken", At(kHome, kGiftTaken)},
      {"home, phone open", At(kHome, "tap GetTele\nwait 1\n")},
      {"home, card list", At(kHome, "tap GetTele\nwait 1\ntap Карточки\nwait 1\n")},
      {"home, tasks", At(kHome, "tap GetTele\nwait 1\ntap \"ChangePanel(TasksApp)\"\nwait 1\n")},
      {"home, night", At(kHome, "tap OnOffLight\ntap OnOf_liht\nwait 2\n")},
      {"city", "start\nscene City\nwait 1\n"},
      {"street", At(kHome, "tap \"На улицу\"\nwait 2\n")},
      {"shop, purchases", At(kShop, "")},
      {"shop, wheel spinning",
       At(kShop, "tap OnTwo\nad ready\ntap \"Крутить за рекламу\"\nad reward\nwait 1\n")},
      {"shop, catalogue", At(kShop, "tap OnThree\nwait 1\n")},
      {"shop, conversation", At(kShop, "tap Поговорить\nwait 1\n")},
      {"shop job, puzzle", "start\nscene ShopJob\nwait 1\ntap \"Начать смену\"\nwait 1\n"},
  };
  return panels;
}

std::unique_ptr<Runtime> RuntimeAt(const Panel& panel, std::string& error) {
  GameSetup setup;
  setup.seed = 1;
  setup.clock = LocalDateTime{2024, 3, 4, 9, 0, 0};
  setup.controllableClock = true;
  auto runtime = CreateGameRuntime(setup);
  runtime->log.SetEcho(false);
  std::ostringstream out, err;
  HeadlessDriver driver(*runtime, out);
  if (driver.Run(ParseScript(panel.script), err) != 0) {
    error = panel.name + ": " + err.str();
    return nullptr;
  }
  return runtime;
}
