/*
 * Runs short scripts through the headless driver against a real game runtime and checks the exit
 * code, the messages and the state left behind. Play is the common path: it builds a runtime with
 * a fixed seed and clock, adds a small test scene, parses and runs the script, and hands
 * everything back. In these tests code 0 means the script held, 1 that a step or expectation
 * failed in play, and 2 that the driver could not honour the script. Script and number parsing are
 * also tested directly, without a runtime.
 */
#include "app/driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/game_setup.h"
#include "content/ui_kit.h"
#include "game/street/camera_controller.h"

namespace {
// Owns the runtime after the run, so a test can still inspect the store, the scene and the clock.
// Pointers taken from it are good only while this value lives.
struct Played {
  int code;
  std::string out, err;
  std::unique_ptr<Runtime> runtime;
};

constexpr LocalDateTime kNoon{2026, 6, 1, 12, 0, 0, 0};

// Each call starts from a new runtime, so nothing stored by one script reaches the next. The
// driver refers to the runtime without owning it; moving the unique_ptr out at the end leaves the
// Runtime object itself where it is.
Played Play(const std::string& script) {
  GameSetup setup;
  setup.seed = 3;
  setup.clock = kNoon;
  auto runtime = CreateGameRuntime(setup);
  runtime->log.SetEcho(false);
  // Two buttons with one label, for the driver's ambiguity rule; a list taller than its view, for
  // scrolling; a panel over a button, for covers.
  runtime->RegisterScene(42, "Twins", [](Scene& scene) {
    GameObject* canvas = ui::CanvasRoot(scene, "Canvas");
    ui::MakeButton(scene, canvas, "Left", {0, 0, 100, 60}, "Жми", nullptr);
    ui::MakeButton(scene, canvas, "Right", {200, 0, 100, 60}, "Жми", nullptr);
    GameObject* view = ui::Panel(scene, canvas, "List", {400, 100, 300, 200});
    auto* scroll = view->AddComponent<ScrollRect>();
    // The content is 600 high in a view of 200, which leaves 400 to scroll. Rows are 60 apart, so
    // row 8 starts at 480, well below the fold.
    GameObject* content = ui::Box(scene, view, "Content", {0, 0, 300, 600});
    scroll->content = content->GetComponent<RectTransform>();
    for (int i = 0; i < 10; ++i)
      ui::MakeButton(scene, content, "Row" + std::to_string(i), {0, i * 60.0f, 300, 56},
                     "Строка " + std::to_string(i),
                     [&scene, i] { scene.runtime().prefs().SetInt("row", i); });
    // The button spans 800 to 1000 across and 400 to 460 down, wholly inside the shade made after
    // it (780 to 1020, 380 to 480). No part of it is left free to press. Its handler writes a key,
    // so a test can tell whether the press got through.
    ui::MakeButton(scene, canvas, "Under", {800, 400, 200, 60}, "Под панелью",
                   [&scene] { scene.runtime().prefs().SetInt("under", 1); });
    GameObject* shade = ui::Panel(scene, canvas, "Shade", {780, 380, 240, 100});
    ui::Label(scene, shade, "Note", {0, 0, 240, 30}, "Панель сверху", 20);
  });
  std::ostringstream out, err;
  HeadlessDriver driver(*runtime, out);
  int code = driver.Run(ParseScript(script), err);
  return {code, out.str(), err.str(), std::move(runtime)};
}
}  // namespace

TEST(Script, SplitsQuotedWordsWithEscapes) {
  auto words = SplitWords(R"(expect-text "Canvas/A B" "line\none \"q\"" # note)");
  ASSERT_TRUE(words);
  // The input is a raw string, so the splitter itself turns the backslash pairs into a newline and
  // quotes. The note after # is dropped.
  EXPECT_EQ(*words, (std::vector<std::string>{"expect-text", "Canvas/A B", "line\none \"q\""}));
  EXPECT_FALSE(SplitWords("tap \"open"));
  // A line with nothing but a comment is valid and gives an empty list, unlike the unclosed quote
  // above, which gives no value.
  EXPECT_TRUE(SplitWords("   # only a comment")->empty());
}

TEST(Script, ReadsPlainDecimalNumbersOnly) {
  const std::pair<const char*, bool> cases[] = {
      {"12", true},     {"-0.5", true}, {"+3", true},   {".5", true},    {"1e3", true},   {"5.", true},
      {"", false},      {"nan", false}, {"inf", false}, {"-inf", false}, {"0x10", false}, {"1e", false},
      {"1e400", false}, {"+-1", false}, {"1 ", false},  {".", false},    {"e5", false},
  };
  // A digit is needed on one side of the point, so "5." and ".5" pass while "." fails. Overflow
  // such as 1e400 is refused too, as is a trailing space: the whole text must be the number.
  for (auto [text, ok] : cases) EXPECT_EQ(ParseNumber(text).has_value(), ok) << text;
  // The explicit length keeps the NUL and the x in the string; without it the text would end at
  // "1" and be accepted.
  EXPECT_FALSE(ParseNumber(std::string("1\0x", 3)));
}

TEST(HeadlessDriver, NumbersTheDriverCannotHonourAreScriptErrorsNamingTheLine) {
  // The lines mix several kinds of refusal: values out of range (1e39 is above the largest float,
  // about 3.4e38), fractions where a whole number is needed, non-finite values, and unknown words.
  // "clock 60" is refused for its missing sign; a clock step is written as + or - seconds.
  const char* lines[] = {
      "frames 3000000000", "frames 1e300",
      "frames 1.5",        "frames -1",
      "set mon int 1e300", "set mon int nan",
      "set mon int 1.5",   "set rate float 1e39",
      "wait nan",          "wait inf",
      "wait -1",           "wait 1e9",
      "clock +nan",        "clock +-1e11",
      "clock +1e300",      "clock 60",
      "clock --5",         "clock +1e11",
      "slide SetQua nan",  "choose checkdropdown -1",
      "drag 0 0 2000 0 1", "drag 0 0 10 10 inf",
      "scroll List nan",   "expect-range n low 7",
      "ad maybe",          "expect-active Canvas yes",
  };
  for (const char* line : lines) {
    Played p = Play(std::string("start\n") + line + "\nquit\n");
    EXPECT_EQ(p.code, 2) << line << " -> " << p.err;
    EXPECT_NE(p.err.find("script line 2"), std::string::npos) << line << " -> " << p.err;
    // Read whole before any of it is played: the menu never started.
    EXPECT_EQ(p.runtime->activeScene(), nullptr) << line;
  }
  // The length is given so that the NUL inside the number reaches the parser; otherwise the script
  // would end at a valid "wait 1".
  Played nul = Play(std::string("start\nwait 1\0x\n", 16));
  EXPECT_EQ(nul.code, 2) << nul.err;
  EXPECT_NE(nul.err.find("line 2"), std::string::npos) << nul.err;
}

TEST(HeadlessDriver, UnreadableScriptsExitTwoBeforePlayingAnything) {
  // One unknown command, one unclosed quote and one expectation without its value.
  const char* scripts[] = {"start\nfly away\n", "tap \"unclosed\n", "start\nexpect mon\n"};
  for (const char* s : scripts) {
    Played p = Play(s);
    EXPECT_EQ(p.code, 2) << s;
    EXPECT_NE(p.err.find("line"), std::string::npos) << p.err;
  }
}

TEST(Script, AFolderIsNoScript) {
  std::string source, error;
  EXPECT_FALSE(ReadScriptFile(std::filesystem::temp_directory_path().string(), source, error));
  EXPECT_NE(error.find("folder"), std::string::npos) << error;
  EXPECT_FALSE(ReadScriptFile("/no/such/script.txt", source, error));
}

TEST(HeadlessDriver, FailedExpectationNamesItsLine) {
  Played p = Play("start\n\n# comment\nexpect isStartIs 0\n");
  EXPECT_EQ(p.code, 1);
  EXPECT_NE(p.err.find("script line 4"), std::string::npos) << p.err;
  EXPECT_NE(p.err.find("found 1"), std::string::npos) << p.err;
}

TEST(HeadlessDriver, TapRefusesMissingHiddenAmbiguousAndDisabledTargets) {
  // The targets fail for different reasons: no such object, one that exists but is not visible, a
  // label shared by two buttons, and a slider that cannot be pressed. Each needs its own message,
  // since the exit code is 1 for all of them.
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
  // The taps use labels, a full path and a bare object name in turn. The dump writes key, type and
  // value separated by tabs, and text with a space must be quoted in the script.
  Played p = Play(
      "start\ntap Настройки\ntap Canvas/Menu/Settings/ShowMenu\ntap Rili\ntap Нет\n"
      "set mood text \"хорошо бы\"\nset rate float 1.5\ndump\n");
  ASSERT_EQ(p.code, 0) << p.err;
  EXPECT_NE(p.out.find("isStartIs\tint\t1\n"), std::string::npos) << p.out;
  EXPECT_NE(p.out.find("mood\ttext\tхорошо бы\n"), std::string::npos) << p.out;
  EXPECT_NE(p.out.find("rate\tfloat\t1.5\n"), std::string::npos) << p.out;
}

// A press that something drawn on top would take goes to that, and the script fails naming both.
TEST(HeadlessDriver, ACoveredTapGoesToWhatCoversItAndFails) {
  const struct {
    const char* script;
    const char* target;
    const char* cover;
  } cases[] = {
      // The conversation window shades the shop's way out.
      {"scene Shop\ntap Зал\ntap Продавец\ntap OutShop\n", "OutShop", "covered by Overlay/DialogueWindow"},
      // The wake-up's shade lies over the room's buttons.
      {"start\ntap Играть\nframes 2\ntap OnOffLight\n", "OnOffLight", "covered by Overlay/ModalShade"},
      // A world object under a panel.
      {"scene Shop\ntap Продавец\n", "Продавец", "covered by Canvas/Cam1"},
      {"scene Twins\ntap \"Под панелью\"\n", "Под панелью", "covered by Canvas/Shade"},
  };
  for (const auto& c : cases) {
    Played p = Play(c.script);
    EXPECT_EQ(p.code, 1) << c.script;
    EXPECT_NE(p.err.find(c.target), std::string::npos) << p.err;
    EXPECT_NE(p.err.find(c.cover), std::string::npos) << p.err;
  }
  // The press went to the cover: no travel starts, the button under the panel is not pressed.
  {
    Played shop = Play("scene Shop\ntap Зал\ntap Продавец\ntap OutShop\n");
    // Time is played on after the failed tap, so that a travel started by mistake would have the
    // chance to change the scene.
    shop.runtime->Advance(3);
    EXPECT_EQ(shop.runtime->ActiveSceneName(), "Shop");
  }
  Played twins = Play("scene Twins\ntap \"Под панелью\"\n");
  EXPECT_FALSE(twins.runtime->prefs().HasKey("under"));
}

TEST(HeadlessDriver, DumpUiListsEveryTappableThingWithItsRectangleAndCover) {
  {
    Played menu = Play("start\ndump-ui\n");
    ASSERT_EQ(menu.code, 0) << menu.err;
    // A row holds path, caption, state and rectangle, separated by tabs; the rectangle reads x,y
    // and then width x height.
    EXPECT_NE(menu.out.find("Canvas/Menu/Buttons/GoGame\tИграть\tinteractable\t440,200 400x72\n"),
              std::string::npos)
        << menu.out;
    EXPECT_EQ(menu.out.find("ShowZero"), std::string::npos);  // the confirmation is hidden
  }

  Played home = Play("start\ntap Играть\nframes 2\ndump-ui\n");
  ASSERT_EQ(home.code, 0) << home.err;
  // The room's objects by their captions, under the wake-up's shade; its own button free, and the
  // panels waiting their turn not listed at all.
  EXPECT_NE(home.out.find("World/TakeMask\tМаска\tworld\t"), std::string::npos) << home.out;
  EXPECT_NE(home.out.find("World/Bed\tКровать\tworld\t"), std::string::npos) << home.out;
  EXPECT_NE(home.out.find("\tcovered by Overlay/ModalShade\n"), std::string::npos) << home.out;
  EXPECT_NE(home.out.find("Overlay/panel_wakeup/WakeUp\tПроснуться\tinteractable\t480,410 320x68\n"),
            std::string::npos)
      << home.out;
  EXPECT_EQ(home.out.find("Overlay/RewardPanel/Click"), std::string::npos) << home.out;
  EXPECT_EQ(home.out.find("GoNextPanel"), std::string::npos) << home.out;
}

TEST(HeadlessDriver, ExpectShownIsFalseForCoveredText) {
  {
    // The room's switch lies under the morning's shade.
    Played covered = Play("start\ntap Играть\nframes 2\nexpect-shown \"Свет: вкл\"\n");
    // The text exists in the scene, but being covered is enough to fail the expectation. The two
    // checks below pass because their text lies on the covering panel itself.
    EXPECT_EQ(covered.code, 1);
    EXPECT_NE(covered.err.find("covered by"), std::string::npos) << covered.err;
  }
  EXPECT_EQ(Play("start\ntap Играть\nframes 2\nexpect-shown \"Доброе утро!\"\n").code, 0);
  EXPECT_EQ(Play("scene Twins\nexpect-shown \"Панель сверху\"\n").code, 0);
}

TEST(HeadlessDriver, WorldObjectsAreTappedByCaptionWhereTheyAreDrawn) {
  // The wake-up panels have to be tapped away in this order first; while their shade is up, the
  // room's objects are covered.
  Played p = Play(
      "start\ntap Играть\nframes 2\ntap Проснуться\ntap Забрать\ntap Хорошо\ntap Пропустить\n"
      "tap Маска\nexpect isMask 1\n");
  EXPECT_EQ(p.code, 0) << p.err;
}

TEST(HeadlessDriver, ScrollDragsAListToWhatLiesBelowItsFold) {
  {
    Played before = Play("scene Twins\ntap \"Строка 8\"\n");
    EXPECT_EQ(before.code, 1);
    EXPECT_NE(before.err.find("hidden"), std::string::npos) << before.err;
  }
  // Scrolling by 400 brings content 400 to 600 into view, so row 8 at 480 lies 80 below the view's
  // top. Scrolling by -400 returns to row 0. The handlers store the row number, which proves that
  // the right row was pressed.
  EXPECT_EQ(
      Play(
          "scene Twins\nscroll List 400\ntap \"Строка 8\"\nexpect row 8\nscroll List -400\ntap \"Строка 0\"\n"
          "expect row 0\n")
          .code,
      0);
  // A scroll is a drag: one too short to tell from a tap is refused.
  EXPECT_EQ(Play("scene Twins\nscroll List 5\n").code, 2);
}

TEST(HeadlessDriver, DragSlidesTheStreetCameraAlongTheStreet) {
  auto cameraDepthAfter = [](const char* drag) {
    Played p = Play(std::string("scene Street\nwait 1\n") + drag + "\nwait 2\n");
    EXPECT_EQ(p.code, 0) << p.err;
    auto cameras = p.runtime->activeScene()->FindObjectsOfType<CameraController>();
    // Without exactly one camera the result is 0, which fails both comparisons below.
    return cameras.size() == 1 ? cameras[0]->transform().position().z : 0.0f;
  };
  EXPECT_GT(cameraDepthAfter("drag 400 300 900 300 1"), 0.5f);
  EXPECT_LT(cameraDepthAfter("drag 900 300 400 300 1"), -0.5f);
}

TEST(HeadlessDriver, ClockMovesTheWallClockBothWaysWithoutPlaying) {
  // The hour added to the clock leaves lif at 100, and it takes 20 seconds of waiting to bring it
  // to 99. Moving the clock therefore does not count as play.
  EXPECT_EQ(Play("start\ntap Играть\nframes 1\nclock +3600\nexpect lif 100\nwait 20\nexpect lif 99\n").code,
            0);

  const uint64_t noon = TicksFromLocal(kNoon);
  // The scripts passed here hold just a clock line, with no frames or waits, so the ticks can be
  // compared exactly with noon plus or minus the step.
  auto ticksAfter = [](const char* script) {
    Played p = Play(script);
    EXPECT_EQ(p.code, 0) << p.err;
    return p.runtime->clock().Ticks();
  };
  EXPECT_EQ(ticksAfter("clock -86400\n"), noon - 86400 * kTicksPerSecond);
  // 90.5 seconds is written as 905 tenths to keep the sum in whole ticks.
  EXPECT_EQ(ticksAfter("clock +90.5\n"), noon + 905 * kTicksPerSecond / 10);

  // Back past the first year of the calendar, a hundred years a line: the driver cannot show that date.
  std::string centuries;
  // Each step is about 95 years. From 2026, 21 steps reach roughly the year 30, and the 22nd falls
  // before year 1, hence the line number expected below. The remaining lines are spare.
  for (int i = 0; i < 25; ++i) centuries += "clock -3000000000\n";
  Played tooFar = Play(centuries);
  EXPECT_EQ(tooFar.code, 2);
  EXPECT_NE(tooFar.err.find("script line 22 "), std::string::npos) << tooFar.err;
  EXPECT_NE(tooFar.err.find("calendar"), std::string::npos) << tooFar.err;
}

TEST(HeadlessDriver, ExpectRangeHoldsForNumbersWithinTheBounds) {
  // Both bounds belong to the range: 5 and 7 pass, 4 and 8 fail. A missing key fails, and so does
  // text, even when it reads as a number inside the bounds.
  const std::pair<const char*, int> cases[] = {
      {"set n int 5\nexpect-range n 5 7\n", 0},        {"set n int 7\nexpect-range n 5 7\n", 0},
      {"set n float -1.5\nexpect-range n -2 -1\n", 0}, {"set n int 8\nexpect-range n 5 7\n", 1},
      {"set n int 4\nexpect-range n 5 7\n", 1},        {"expect-range n 5 7\n", 1},
      {"set n text 6\nexpect-range n 5 7\n", 1},
  };
  for (auto [script, code] : cases) {
    Played p = Play(std::string("start\n") + script);
    EXPECT_EQ(p.code, code) << script << " -> " << p.err;
  }
}

TEST(HeadlessDriver, AdAnswersOnlyAnAdvertThatIsShowing) {
  for (const char* script : {"start\nad reward\n", "start\nad close\n", "start\nad error\n"}) {
    Played p = Play(script);
    EXPECT_EQ(p.code, 1) << script;
    EXPECT_NE(p.err.find("no advert is showing"), std::string::npos) << script << " -> " << p.err;
  }
  // Readiness can be set with no advert on screen, unlike the three answers above.
  EXPECT_EQ(Play("start\nad ready\nad unavailable\n").code, 0);
}

TEST(HeadlessDriver, AdvertOnScreenTakesEveryTapAndBackUntilAnswered) {
  // Plays up to the point where the advert is showing and unanswered; each use appends the steps
  // under test. "ad ready" has to come before the tap that asks for the advert.
  const char* beforeAdvert =
      "start\ntap Играть\nframes 2\ntap Проснуться\ntap Забрать\ntap Хорошо\ntap Пропустить\n"
      // A day at the office: the night has earnings to double.
      "tap GoCity\nwait 1.5\ntap Работать\ntap Домой\nwait 1.5\n"
      "tap GoSleep\nad ready\ntap Overlay/panel_day/ShowRewardedAdZeLv\nframes 2\n";
  for (const char* press : {"tap GoNextDay\n", "back\n"}) {
    Played blocked = Play(std::string(beforeAdvert) + press);
    EXPECT_EQ(blocked.code, 1) << press;
    EXPECT_NE(blocked.err.find("advert covers the screen"), std::string::npos)
        << press << " -> " << blocked.err;
  }
  // The same GoNextDay tap that was blocked above works once the advert is answered and two frames
  // have passed.
  Played answered = Play(std::string(beforeAdvert) + "ad reward\nframes 2\ntap GoNextDay\nexpect day 3\n");
  EXPECT_EQ(answered.code, 0) << answered.err;
}
