#include "app/driver.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/game_setup.h"
#include "content/ui_kit.h"

namespace {
struct Played {
  int code;
  std::string out, err;
};

Played Play(const std::string& script) {
  GameSetup setup;
  setup.seed = 3;
  setup.controllableClock = true;
  auto runtime = CreateGameRuntime(setup);
  runtime->log.SetEcho(false);
  // Two buttons with one label, for the driver's ambiguity rule.
  runtime->RegisterScene(42, "Twins", [](Scene& scene) {
    GameObject* canvas = ui::CanvasRoot(scene, "Canvas");
    ui::MakeButton(scene, canvas, "Left", {0, 0, 100, 60}, "Жми", nullptr);
    ui::MakeButton(scene, canvas, "Right", {200, 0, 100, 60}, "Жми", nullptr);
  });
  std::ostringstream out, err;
  HeadlessDriver driver(*runtime, out);
  int code = driver.Run(ParseScript(script), err);
  return {code, out.str(), err.str()};
}
}  // namespace

TEST(Script, SplitsQuotedWordsWithEscapes) {
  auto words = SplitWords(R"(expect-text "Canvas/A B" "line\none \"q\"" # note)");
  ASSERT_TRUE(words);
  EXPECT_EQ(*words, (std::vector<std::string>{"expect-text", "Canvas/A B", "line\none \"q\""}));
  EXPECT_FALSE(SplitWords("tap \"open"));
  EXPECT_TRUE(SplitWords("   # only a comment")->empty());
}

TEST(HeadlessDriver, UnreadableScriptsExitTwoBeforePlayingAnything) {
  const char* scripts[] = {"start\nfly away\n", "tap \"unclosed\n", "start\nexpect mon\n"};
  for (const char* s : scripts) {
    Played p = Play(s);
    EXPECT_EQ(p.code, 2) << s;
    EXPECT_NE(p.err.find("line"), std::string::npos) << p.err;
  }
}

TEST(HeadlessDriver, FailedExpectationNamesItsLine) {
  Played p = Play("start\n\n# comment\nexpect isStartIs 0\n");
  EXPECT_EQ(p.code, 1);
  EXPECT_NE(p.err.find("script line 4"), std::string::npos) << p.err;
  EXPECT_NE(p.err.find("found 1"), std::string::npos) << p.err;
}

TEST(HeadlessDriver, TapRefusesMissingHiddenAmbiguousAndDisabledTargets) {
  const std::pair<const char*, const char*> cases[] = {
      {"start\ntap Nothing\n", "nothing to tap"},
      {"start\ntap ShowZero\n", "hidden"},
      {"scene Twins\ntap Жми\n", "more than one"},
      {"start\ntap Играть\nframes 2\ntap EatSlider\n", "cannot be pressed"},
  };
  for (auto [script, message] : cases) {
    Played p = Play(script);
    EXPECT_EQ(p.code, 1) << script;
    EXPECT_NE(p.err.find(message), std::string::npos) << script << " -> " << p.err;
  }
}

TEST(HeadlessDriver, TapsByLabelPathOrNameAndDumpsTheStore) {
  Played p = Play(
      "start\ntap Настройки\ntap Canvas/Menu/Settings/ShowMenu\ntap Rili\ntap Нет\n"
      "set mood text \"хорошо бы\"\nset rate float 1.5\ndump\n");
  ASSERT_EQ(p.code, 0) << p.err;
  EXPECT_NE(p.out.find("isStartIs\tint\t1\n"), std::string::npos) << p.out;
  EXPECT_NE(p.out.find("mood\ttext\tхорошо бы\n"), std::string::npos) << p.out;
  EXPECT_NE(p.out.find("rate\tfloat\t1.5\n"), std::string::npos) << p.out;
}

TEST(HeadlessDriver, DumpUiListsVisibleControlsWithTheirState) {
  Played p = Play("start\ndump-ui\n");
  ASSERT_EQ(p.code, 0) << p.err;
  EXPECT_NE(p.out.find("Canvas/Menu/Buttons/GoGame\tИграть\tinteractable\n"), std::string::npos) << p.out;
  EXPECT_EQ(p.out.find("ShowZero"), std::string::npos);  // the confirmation is hidden
}

TEST(HeadlessDriver, ClockMovesTheWallClockWithoutPlaying) {
  Played p = Play("start\ntap Играть\nframes 1\nclock +3600\nexpect lif 100\nwait 20\nexpect lif 99\n");
  EXPECT_EQ(p.code, 0) << p.err;
}

TEST(HeadlessDriver, ExpectRangeHoldsForNumbersWithinTheBounds) {
  const std::pair<const char*, int> cases[] = {
      {"set n int 5\nexpect-range n 5 7\n", 0},        {"set n int 7\nexpect-range n 5 7\n", 0},
      {"set n float -1.5\nexpect-range n -2 -1\n", 0}, {"set n int 8\nexpect-range n 5 7\n", 1},
      {"set n int 4\nexpect-range n 5 7\n", 1},        {"expect-range n 5 7\n", 1},
      {"set n text 6\nexpect-range n 5 7\n", 1},       {"set n int 6\nexpect-range n low 7\n", 1},
  };
  for (auto [script, code] : cases) {
    Played p = Play(std::string("start\n") + script);
    EXPECT_EQ(p.code, code) << script << " -> " << p.err;
  }
}

TEST(HeadlessDriver, AdAnswersOnlyAnAdvertThatIsShowing) {
  const std::pair<const char*, const char*> cases[] = {
      {"start\nad reward\n", "no advert is showing"},
      {"start\nad close\n", "no advert is showing"},
      {"start\nad error\n", "no advert is showing"},
      {"start\nad maybe\n", "ad takes ready, unavailable, reward, close or error"},
  };
  for (auto [script, message] : cases) {
    Played p = Play(script);
    EXPECT_EQ(p.code, 1) << script;
    EXPECT_NE(p.err.find(message), std::string::npos) << script << " -> " << p.err;
  }
  EXPECT_EQ(Play("start\nad ready\nad unavailable\n").code, 0);
}

TEST(HeadlessDriver, AdvertOnScreenTakesEveryTapUntilAnswered) {
  const char* beforeAdvert =
      "start\ntap Играть\nframes 2\ntap Пропустить\ntap Начать!\ntap Забрать\ntap Проснуться\n"
      "set daily_money int 10\nscene Simulation\ntap GoSleep\n"
      "ad ready\ntap Overlay/panel_day/ShowRewardedAdZeLv\nframes 2\n";
  Played blocked = Play(std::string(beforeAdvert) + "tap GoNextDay\n");
  EXPECT_EQ(blocked.code, 1);
  EXPECT_NE(blocked.err.find("advert covers the screen"), std::string::npos) << blocked.err;
  Played answered = Play(std::string(beforeAdvert) + "ad reward\nframes 2\ntap GoNextDay\nexpect day 2\n");
  EXPECT_EQ(answered.code, 0) << answered.err;
}
