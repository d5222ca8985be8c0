/*
 * Takes the figures one after another, gathers them as table rows and notes, and prints them as
 * Markdown. Frame overhead and start-up are ratios against a plain counterpart; drawing and logic
 * are costs per panel, from which the worst are held against a 60 Hz frame. The idle window's
 * processor share is printed apart, without a goal. The measurements run in sequence, since they
 * share the processor, the environment and the game's class-wide state, and the exit code tells
 * whether they could be taken.
 */
#include "bench/report.h"

#include <SDL.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <vector>

#include "app/game_window.h"
#include "bench/drawing.h"
#include "bench/frame_pair.h"
#include "bench/panels.h"
#include "bench/process_run.h"

namespace fs = std::filesystem;

namespace {
using Clock = std::chrono::steady_clock;
constexpr double kFrameBudgetMs = 1000.0 / 60;

std::string Fixed(double v, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", digits, v);
  return text;
}

// Takes a copy because it sorts. With an even count it returns the upper of the two middle values:
// 1, 2, 3, 4 gives index 2, so 3. An empty list gives 0.
double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Microseconds per call of `body`, the least of many tries: on a shared machine the least is the one
// that was not interrupted.
double LeastMicros(const std::function<void()>& body, int calls) {
  // This is a single try, the mean over `calls` calls; the callers repeat it and keep the smallest
  // result. `calls` must not be zero.
  auto start = Clock::now();
  for (int i = 0; i < calls; ++i) body();
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / calls;
}

struct Row {
  std::string figure, measured, goal;
  bool met = false;
  std::string why;  // what is left when it misses
};

// Handed through the measurements, which append to it: a figure taken becomes a row, one that
// could not be taken a note.
struct Figures {
  std::vector<Row> rows;
  std::vector<std::string> notes;
};

void FrameOverhead(Figures& f) {
  auto runtime = TrivialComponentsRuntime(1000);
  auto items = MakePlainItems(1000);
  // Both sides on one core, so neither gains from a quieter or warmer one.
  cpu_set_t all, one;
  // The old mask is kept so it can be put back after the loop. Left pinned, the programs started
  // later would inherit the single core.
  sched_getaffinity(0, sizeof all, &all);
  CPU_ZERO(&one);
  CPU_SET(sched_getcpu(), &one);
  sched_setaffinity(0, sizeof one, &one);
  double frame = 1e9, plain = 1e9;
  // The two sides take turns within each repetition, so a slow spell of the machine falls on both.
  // 1e9 is only a starting value above any real time.
  for (int rep = 0; rep < 41; ++rep) {
    frame = std::min(frame, LeastMicros([&] { runtime->Frame(1.0 / 60); }, 2000));
    plain = std::min(plain, LeastMicros([&] { PlainLoop(items); }, 2000));
  }
  sched_setaffinity(0, sizeof all, &all);
  double ratio = frame / plain;
  f.rows.push_back({"a frame of 1000 trivial components ÷ a plain loop of 1000 virtual calls",
                    Fixed(ratio, 2) + " (" + Fixed(frame, 2) + " / " + Fixed(plain, 2) + " µs)", "≤ 1.5",
                    ratio <= 1.5,
                    "besides the walk a frame advances its clocks, takes a physics step, reads input, steps "
                    "routines, runs posted work and commits the store; and where the heap packs the plain "
                    "loop's 16-byte items 32 bytes apart, its loop runs from the first-level cache, while a "
                    "component is an 80-byte object"});
}

struct Programs {
  std::string game, bare, probe, scratch;
};

// Adds two rows, or on a failed warm-up run a note and no rows, which RunReport then sees as a
// report that is short.
void StartAndMemory(Figures& f, const Programs& p) {
  const std::vector<std::string> game{p.game, "--save", p.scratch + "/save.db"};
  const std::vector<std::string> bare{p.bare};
  const std::vector<std::string> env{"XDG_DATA_HOME=" + p.scratch};
  // Once each first, so both start from a warm disk cache and the game from an existing save.
  for (const auto* argv : {&game, &bare}) {
    ProcessRun warm = RunToPresent(*argv, p.probe, 0, env);
    if (!warm.error.empty()) {
      f.notes.push_back("start-up not measured: " + warm.error);
      return;
    }
  }
  std::vector<double> gameStart, bareStart, gameRss, bareRss;
  for (int i = 0; i < 15; ++i) {
    // Game and bare window alternate, so a drift in the machine's load reaches both lists. With 0
    // extra seconds the probe ends the program at its first frame.
    gameStart.push_back(RunToPresent(game, p.probe, 0, env).firstPresentMs);
    bareStart.push_back(RunToPresent(bare, p.probe, 0, env).firstPresentMs);
  }
  // Memory over the first three seconds on the menu, its music playing.
  for (int i = 0; i < 3; ++i) {
    // The probe reads the peak just before it ends the program, so these runs last three seconds
    // past the first frame.
    gameRss.push_back(RunToPresent(game, p.probe, 3, env).peakRssMb);
    bareRss.push_back(RunToPresent(bare, p.probe, 3, env).peakRssMb);
  }
  // The start-ups compared by their quickest runs, which the shared machine interrupted least (the
  // medians beside them); the memory by the median.
  auto least = [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); };
  double gs = least(gameStart), bs = least(bareStart), gr = Median(gameRss), br = Median(bareRss);
  f.rows.push_back({"start to first presented frame ÷ a bare SDL window program, dummy video driver",
                    Fixed(gs / bs, 2) + " (" + Fixed(gs, 1) + " / " + Fixed(bs, 1) + " ms; medians " +
                        Fixed(Median(gameStart), 1) + " / " + Fixed(Median(bareStart), 1) + " ms)",
                    "≤ 2", gs / bs <= 2,
                    "the game loads about twenty libraries more than the bare window (text, the save, "
                    "conversations, pictures), opens its save and font, builds the menu and rasterises its "
                    "pictures before its first frame"});
  f.rows.push_back({"peak RSS ÷ the bare SDL window program (first 3 s on the menu)",
                    Fixed(gr / br, 2) + " (" + Fixed(gr, 1) + " / " + Fixed(br, 1) + " MB)", "≤ 1.5",
                    gr / br <= 1.5,
                    "the bare window's memory is mostly its 3.7 MB picture and SDL's and the C library's "
                    "pages; the game adds the pages of the libraries it uses from the first screen on "
                    "(FreeType, HarfBuzz and GLib for text, SQLite for the save, libxml2 and ICU for the "
                    "conversations, SDL_image with its codecs), its own code and its scenes: about 8 MB"});
}

struct PanelCost {
  std::string name;
  DrawCost draw;
  double logicMicros = 0;
};

// Costs come back in the order of Panels(). A panel whose script fails leaves a note and no entry,
// so the later steps see only measured panels.
std::vector<PanelCost> PanelCosts(Figures& f) {
  std::vector<PanelCost> costs;
  for (const Panel& panel : Panels()) {
    // One runtime at a time: the game's class-wide state belongs to the runtime made last.
    std::string error;
    PanelCost cost{panel.name, {}, 0};
    // The runtime lives only as long as this if statement, so it is gone before the next line
    // makes another. The logic is thus timed from the panel's own starting state, not from where
    // the drawing left it.
    if (auto runtime = RuntimeAt(panel, error)) cost.draw = MeasureDrawing(*runtime, 120);
    // A failed first attempt has already filled `error`, so the script is not run again.
    if (auto runtime = error.empty() ? RuntimeAt(panel, error) : nullptr) {
      double least = 1e9;
      // Ten tries of 60 frames move the game on by ten seconds of its own time, so the least is
      // taken over whatever the panel does in that span.
      for (int rep = 0; rep < 10; ++rep)
        least = std::min(least, LeastMicros([&] { runtime->Frame(1.0 / 60); }, 60));
      cost.logicMicros = least;
    }
    if (!error.empty()) {
      f.notes.push_back("not reached: " + error);
      continue;
    }
    costs.push_back(cost);
  }
  return costs;
}

// Adds up to three rows: the worst drawing overall, the worst among the shop's tabs, and the
// busiest logic. With no costs it adds none.
void Drawing(Figures& f, const std::vector<PanelCost>& costs) {
  auto worst = [&](bool shopOnly) {
    const PanelCost* w = nullptr;
    // The comma in the prefix matters: "shop, catalogue" counts as a tab of the shop, while "shop
    // job, puzzle" does not. On equal means the earlier panel stays.
    for (const PanelCost& c : costs)
      if ((!shopOnly || c.name.rfind("shop,", 0) == 0) && (!w || c.draw.meanMs > w->draw.meanMs)) w = &c;
    return w;
  };
  for (bool shop : {false, true}) {
    const PanelCost* w = worst(shop);
    if (!w) continue;
    // A mean of 3 ms is 18 % of the 16.67 ms frame and meets the goal of 25.
    double share = w->draw.meanMs / kFrameBudgetMs * 100;
    f.rows.push_back(
        {shop ? "software drawing, shop (its worst tab)"
              : "software drawing at 1280 × 720, worst scene or panel",
         Fixed(w->draw.meanMs, 2) + " ms, " + Fixed(share, 0) + " % of 16.7 ms (" + w->name + ")", "≤ 25 %",
         share <= 25,
         "what moves on " + w->name +
             ", or under its dim, is drawn anew every frame, the translucent dim over it too, and the "
             "software renderer turns and blends each pixel on the processor"});
  }
  const PanelCost* busiest = nullptr;
  for (const PanelCost& c : costs)
    if (!busiest || c.logicMicros > busiest->logicMicros) busiest = &c;
  if (busiest) {
    // Microseconds become milliseconds first: 10 µs is 0.01 ms, or 0.06 % of a frame.
    double share = busiest->logicMicros / 1000 / kFrameBudgetMs * 100;
    f.rows.push_back(
        {"game logic per frame, busiest scene",
         Fixed(busiest->logicMicros, 2) + " µs, " + Fixed(share, 3) + " % of 16.7 ms (" + busiest->name + ")",
         "≤ 0.1 %", share <= 0.1, "the scene's components' own work each frame"});
  }
}

// User and system time together; with RUSAGE_SELF it covers all threads of the process.
double CpuSeconds(int who) {
  rusage u{};
  getrusage(who, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

struct IdleCpu {
  double all = 0, loop = 0;  // shares of one core: the whole process, and the window's own loop
  std::string driver;        // SDL's video driver it ran on
};

// The window at the idle home for `seconds`, sound on: on the display when there is one (under xvfb-run,
// say), else on SDL's dummy driver, which polls for events every millisecond where a display's waits.
IdleCpu IdleHomeCpu(double seconds, std::string& error) {
  // Found by its name, so renaming that panel in the list has to be followed here.
  Panel home;
  for (const Panel& p : Panels())
    if (p.name == "home, gift taken") home = p;
  IdleCpu share;
  auto runtime = RuntimeAt(home, error);
  if (!runtime) return share;
  // SDL picks its video driver when the subsystem starts, so the variable has to be set before
  // that call.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    error = SDL_GetError();
    return share;
  }
  {
    // The window has a block of its own so that it is destroyed before SDL's video is shut down
    // below.
    GameWindow window(*runtime);
    if (!window.Open(false, error)) return share;
    share.driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "?";
    window.EnableSound();
    // The first second opens the sound and draws the first frames; the idle seconds after it are measured,
    // from the timer's thread, reading the window's thread's clock.
    struct Sample {
      clockid_t loopClock;
      double all = 0, loop = 0;
      Clock::time_point at;
      void Take() {
        timespec t{};
        clock_gettime(loopClock, &t);
        all = CpuSeconds(RUSAGE_SELF),
        loop = static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
        at = Clock::now();
      }
    } begin{}, end{};
    // The clock is looked up here, on the thread that will run the window; inside a timer callback
    // pthread_self() would name the timer's thread instead.
    pthread_getcpuclockid(pthread_self(), &begin.loopClock);
    end.loopClock = begin.loopClock;
    // Returning 0 keeps SDL from firing the timer again.
    auto settled = [](Uint32, void* sample) -> Uint32 {
      static_cast<Sample*>(sample)->Take();
      return 0;
    };
    // The closing sample is taken before the quit event is pushed, so the window's shutting down
    // is not counted.
    auto over = [](Uint32, void* sample) -> Uint32 {
      static_cast<Sample*>(sample)->Take();
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
      return 0;
    };
    SDL_TimerID first = SDL_AddTimer(1000, settled, &begin);
    // For 5 seconds this fires at 6000 ms, five seconds after the first sample.
    SDL_TimerID last = SDL_AddTimer(static_cast<Uint32>(1000 + seconds * 1000), over, &end);
    window.Run();
    // The callbacks hold addresses of locals in this block, so no timer may stay pending beyond
    // it.
    SDL_RemoveTimer(first);
    SDL_RemoveTimer(last);
    // Divides by the time that really passed between the samples, since timers can fire late. 0.1
    // s of processor time over 5 s is 2 % of one core.
    double wall = std::chrono::duration<double>(end.at - begin.at).count();
    share.all = (end.all - begin.all) / wall * 100;
    share.loop = (end.loop - begin.loop) / wall * 100;
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
  return share;
}
}  // namespace

int RunReport(const std::string& self, std::ostream& out) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  fs::path dir = fs::absolute(self).parent_path();
  // The process id keeps the scratch folders of two reports running at once apart.
  fs::path scratch = fs::temp_directory_path() / ("budni-report-" + std::to_string(getpid()));
  fs::create_directories(scratch);
  Programs programs{(dir / "budni").string(), (dir / "bare_window").string(),
                    (dir / "libpresent_probe.so").string(), scratch.string()};

  // A complete report has six rows: one from FrameOverhead, two from StartAndMemory, three from
  // Drawing. The return value tests for that number, so adding or dropping a row means changing it
  // there too.
  Figures f;
  FrameOverhead(f);
  StartAndMemory(f, programs);
  auto costs = PanelCosts(f);
  Drawing(f, costs);
  std::string idleError;
  IdleCpu idle = IdleHomeCpu(5, idleError);
  // With an error code remove_all does not throw on a failed removal, so the figures still get
  // printed.
  std::error_code ec;
  fs::remove_all(scratch, ec);

  out << "| figure | measured | goal | |\n|---|---|---|---|\n";
  for (const Row& r : f.rows)
    out << "| " << r.figure << " | " << r.measured << " | " << r.goal << " | " << (r.met ? "met" : "missed")
        << " |\n";
  out << "\n| scene or panel | drawing, mean | slowest frame | logic per frame |\n|---|---|---|---|\n";
  for (const PanelCost& c : costs)
    out << "| " << c.name << " | " << Fixed(c.draw.meanMs, 2) << " ms | " << Fixed(c.draw.worstMs, 2)
        << " ms | " << Fixed(c.logicMicros, 2) << " µs |\n";
  out << "\nidle home in the window (5 s, after its first second): ";
  if (idleError.empty())
    out << "on SDL's " << idle.driver << " video driver, " << Fixed(idle.all, 1) << " % of one core, "
        << Fixed(idle.loop, 1)
        << " % of it the window's loop, the rest its other threads (the sound's, a software OpenGL's)\n";
  else
    out << "not measured (" << idleError << ")\n";
  for (const Row& r : f.rows)
    if (!r.met) out << "\nmissed, " << r.figure << ": " << r.why << ".\n";
  for (const std::string& note : f.notes) out << "\n" << note << "\n";
  // A figure that misses its goal is a finding, not a failure; one that could not be taken is.
  return f.rows.size() == 6 && idleError.empty() ? 0 : 1;
}
