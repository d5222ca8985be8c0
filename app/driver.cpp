/*
 * Plays a parsed script against the runtime in place of a player. Run looks up the first word of a
 * line in commands_ and calls its handler, which returns an empty string on success or the reason
 * for failure. Commands that act find their target through FindTarget or by scroll view, then send
 * pointer events through pointer_ with frames run in between, so the game reacts as to real input.
 * Commands that check read the preferences or the scene and run no frames. Unhonourable marks a
 * line that cannot be played, as opposed to a check that failed, and so decides the exit code.
 */
#include "app/driver.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/advert_overlay.h"
#include "app/hit_test.h"
#include "app/scene_renderer.h"
#include "app/ui_geometry.h"
#include "platform/ads.h"

namespace {
// The text of a button's label: its first visible label among its children.
const Text* LabelOf(const GameObject& control) {
  for (Text* label : control.GetComponentsInChildren<Text>())
    if (label->text.size() && &label->gameObject() != &control) return label;
  // With no written label beneath it, the control's own text serves; the result is null if it has
  // none.
  return control.GetComponent<Text>();
}

// The words a player reads on a thing: a control's label (a drop-down's chosen entry), a world object's
// caption.
std::string Caption(const GameObject& obj) {
  if (const auto* dropdown = obj.GetComponent<Dropdown>()) {
    // A negative value turns into a huge index, so the one comparison below covers both ends.
    const auto index = static_cast<size_t>(dropdown->value());
    return index < dropdown->options.size() ? dropdown->options[index] : "";
  }
  // A control is read by its label even if it also has a mesh; a control without one has an empty
  // caption.
  if (obj.GetComponent<Selectable>()) {
    const Text* label = LabelOf(obj);
    return label ? label->text : "";
  }
  const auto* mesh = obj.GetComponent<MeshRenderer>();
  return mesh ? mesh->label : "";
}

// The world objects a player sees and can press: drawn, with a collider the pointer's ray meets.
bool DrawnWorldObject(const GameObject& obj) {
  return !obj.GetComponent<RectTransform>() && obj.GetComponent<Collider>() &&
         (obj.GetComponent<MeshRenderer>() || obj.GetComponent<SpriteRenderer>());
}

bool Tappable(const GameObject& obj) {
  return obj.GetComponent<Selectable>() || DrawnWorldObject(obj);
}

std::string RectText(SDL_FRect r) {
  auto i = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
  return i(r.x) + "," + i(r.y) + " " + i(r.w) + "x" + i(r.h);
}

double Number(const std::string& word) {
  // A word that is not a number counts as 0.
  return ParseNumber(word).value_or(0);
}

// As in the window, a full-screen advert takes every press, drag and back until it is answered.
const char* const kAdvertCovers = "an advert covers the screen (answer it with ad reward|close|error)";
bool AdvertShowing(Runtime& runtime) {
  LocalAdService* ads = LocalAds(runtime);
  // A service other than the local one has no overlay to ask about and counts as not covering.
  return ads && ads->overlay().showing;
}
}  // namespace

// Keeps a text on one line and free of tabs, which separate the columns of the dumps.
std::string OneLine(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n')
      out += "\\n";
    else if (c == '\t')
      out += "\\t";
    else
      out += c;
  }
  return out;
}

// The handlers index their arguments directly, so a line must carry as many words as its command
// reads here.
HeadlessDriver::HeadlessDriver(Runtime& runtime, std::ostream& out)
    : runtime_(runtime), out_(out), pointer_(runtime) {
  AddCommand("start", [this](const auto&) {
    runtime_.LoadScene(0);
    Frame();
    return std::string();
  });
  AddCommand("scene", [this](const auto& a) { return LoadAsTravel(a[0]); });
  AddCommand("tap", [this](const auto& a) { return Tap(a[0]); });
  AddCommand("back", [this](const auto&) {
    if (AdvertShowing(runtime_)) return std::string(kAdvertCovers);
    pointer_.Back();
    Frame();
    return std::string();
  });
  AddCommand("slide", [this](const auto& a) { return Slide(a[0], Number(a[1])); });
  AddCommand("choose", [this](const auto& a) { return Choose(a[0], static_cast<int>(Number(a[1]))); });
  AddCommand("scroll", [this](const auto& a) { return Scroll(a[0], Number(a[1])); });
  AddCommand("drag", [this](const auto& a) {
    return Drag({static_cast<float>(Number(a[0])), static_cast<float>(Number(a[1]))},
                {static_cast<float>(Number(a[2])), static_cast<float>(Number(a[3]))}, Number(a[4]));
  });
  AddCommand("wait", [this](const auto& a) {
    Play(Number(a[0]));
    return std::string();
  });
  AddCommand("frames", [this](const auto& a) {
    const double frames = Number(a[0]);
    // A fraction adds a frame, so 2.5 plays three; zero or less plays none.
    for (double i = 0; i < frames && !runtime_.quitRequested(); ++i) Frame();
    return std::string();
  });
  AddCommand("clock", [this](const auto& a) { return MoveClock(a[0]); });
  AddCommand("set", [this](const auto& a) { return Set(a[0], a[1], a[2]); });
  AddCommand("expect", [this](const auto& a) { return Expect(a[0], a[1]); });
  AddCommand("expect-range", [this](const auto& a) { return ExpectRange(a[0], Number(a[1]), Number(a[2])); });
  AddCommand("expect-text", [this](const auto& a) { return ExpectText(a[0], a[1]); });
  AddCommand("expect-active", [this](const auto& a) { return ExpectActive(a[0], a[1]); });
  AddCommand("expect-shown", [this](const auto& a) { return ExpectShown(a[0]); });
  AddCommand("expect-sum", [this](const auto& a) { return ExpectSum(a[0], a[1]); });
  AddCommand("dump", [this](const auto&) {
    Dump();
    return std::string();
  });
  AddCommand("dump-ui", [this](const auto&) {
    DumpUi();
    return std::string();
  });
  AddCommand("ad", [this](const auto& a) { return Advert(a[0]); });
  AddCommand("screenshot", [this](const auto& a) { return SaveScreenshot(runtime_, a[0]); });
  AddCommand("quit", [this](const auto&) {
    // Run stops before the next line, and still commits and returns 0.
    runtime_.Quit();
    return std::string();
  });
}

void HeadlessDriver::AddCommand(const std::string& name, Handler handler) {
  // Adding a name again replaces its earlier handler.
  commands_[name] = std::move(handler);
}

// Returns 0 when the script ran through or the game quit, 1 when a line failed, and 2 when the
// script did not parse or a line could not be played. The first failure ends the run.
int HeadlessDriver::Run(const ParsedScript& script, std::ostream& err) {
  if (!script.error.empty()) {
    err << "script " << script.error << '\n';
    return 2;
  }
  for (const auto& line : script.lines) {
    if (runtime_.quitRequested()) break;
    // The first word is the command itself, so a parsed line must have at least one word.
    std::vector<std::string> args(line.words.begin() + 1, line.words.end());
    auto handler = commands_.find(line.words[0]);
    std::string failure = handler == commands_.end() ? Unhonourable("the driver cannot play " + line.words[0])
                                                     : handler->second(args);
    if (!failure.empty()) {
      err << "script line " << line.number << " (" << line.text << "): " << failure << '\n';
      return unhonourable_ ? 2 : 1;
    }
  }
  // Reached when no line has failed; the returns above skip this commit.
  runtime_.prefs().Commit();
  return 0;
}

// Passes the reason through, so a handler can set the flag and return its message in one
// statement.
std::string HeadlessDriver::Unhonourable(const std::string& why) {
  unhonourable_ = true;
  return why;
}

void HeadlessDriver::Frame() {
  // The step is fixed, so a script plays alike however fast the machine is. The pointer's own
  // follow-up comes after the game has seen the frame.
  runtime_.Frame(1.0 / kFrameRate);
  pointer_.AfterFrame();
}

void HeadlessDriver::Play(double seconds) {
  // Half a step of tolerance keeps rounding in the summed time from adding a frame. If game time
  // advances one step a frame, a wait of 1.4 steps plays one frame and 1.6 plays two.
  const double step = 1.0 / kFrameRate;
  double target = runtime_.time.time + seconds;
  while (runtime_.time.time + step / 2 < target && !runtime_.quitRequested()) Frame();
}

std::string HeadlessDriver::LoadAsTravel(const std::string& nameOrIndex) {
  std::optional<double> number = ParseNumber(nameOrIndex);
  // The bounds are tested before the cast. A number from 0 up to 1000 is an index, with 2.7 taken
  // as 2; anything else is looked up as a scene name.
  int index = number && *number >= 0 && *number < 1000 ? static_cast<int>(*number)
                                                       : runtime_.SceneIndexOf(nameOrIndex);
  // This one test catches both an index out of the list and a name that was not found.
  if (runtime_.SceneNameOf(index).empty()) return "no scene " + nameOrIndex;
  runtime_.LoadSceneAsync(index);
  Frame();  // the load completes and the new scene starts
  return "";
}

// Finds the one tappable thing whose name, path or caption equals `target`. An empty result means
// `found` may be pressed; on an error callers must stop, since `found` can be set even then, as
// for a disabled control.
std::string HeadlessDriver::FindTarget(const std::string& target, GameObject*& found) {
  found = nullptr;
  if (!scene()) return "no scene is loaded (start first)";
  std::vector<GameObject*> shown, reachable;
  bool hidden = false;
  for (const auto& obj : scene()->Objects()) {
    if (!Tappable(*obj)) continue;
    if (obj->name != target && obj->Path() != target && Caption(*obj) != target) continue;
    if (!DrawnRect(runtime_, *obj)) {
      // Remembered so that the message can tell a thing that exists but is not drawn from one that
      // does not exist.
      hidden = true;
      continue;
    }
    shown.push_back(obj.get());
    if (ReachablePoint(runtime_, *obj)) reachable.push_back(obj.get());
  }
  if (shown.empty())
    return hidden ? "\"" + target + "\" is hidden" : "nothing to tap named \"" + target + "\"";
  // Of two alike, the one a player can reach is the one they mean.
  if (shown.size() > 1 && reachable.size() != 1) {
    std::string paths;
    for (GameObject* obj : shown) paths += " " + obj->Path();
    return "more than one \"" + target + "\" to tap:" + paths;
  }
  // A single match is taken even when covered, and PressWhereDrawn then reports what covers it.
  found = shown.size() == 1 ? shown.front() : reachable.front();
  if (auto* selectable = found->GetComponent<Selectable>(); selectable && !selectable->interactable)
    return "\"" + target + "\" cannot be pressed now";
  return "";
}

// Moves, presses and releases with a frame after the press and another after the release, so the
// game sees the button held for a frame.
void HeadlessDriver::Click(SDL_FPoint p) {
  pointer_.MouseMotion(p, false);
  pointer_.LeftButton(true, p);
  Frame();
  pointer_.LeftButton(false, p);
  Frame();
}

std::string HeadlessDriver::PressWhereDrawn(const GameObject& thing, const std::string& name) {
  PointerTarget cover;
  if (std::optional<SDL_FPoint> p = ReachablePoint(runtime_, thing, &cover)) {
    Click(*p);
    return "";
  }
  // As in the window, the press goes to whatever lies on top.
  if (cover.kind != PointerTarget::Kind::Advert)
    if (std::optional<SDL_FRect> r = DrawnRect(runtime_, thing)) Click(PressPoints(*r).front());
  // This is a failure even though a press was sent, because the press did not reach the thing
  // named.
  return "\"" + name + "\" (" + thing.Path() + ") is covered by " + DescribeTarget(cover);
}

std::string HeadlessDriver::Tap(const std::string& target) {
  if (AdvertShowing(runtime_)) return kAdvertCovers;
  GameObject* obj = nullptr;
  if (std::string error = FindTarget(target, obj); !error.empty()) return error;
  return PressWhereDrawn(*obj, target);
}

std::string HeadlessDriver::Slide(const std::string& target, double value) {
  GameObject* obj = nullptr;
  if (std::string error = FindTarget(target, obj); !error.empty()) return error;
  auto* slider = obj->GetComponent<Slider>();
  auto* rt = obj->GetComponent<RectTransform>();
  if (!slider || !rt) return "\"" + target + "\" is not a slider";
  // The range may be given backwards, so it is put in order for the check.
  float lo = std::min(slider->minValue, slider->maxValue), hi = std::max(slider->minValue, slider->maxValue);
  if (value < lo || value > hi)
    return "\"" + target + "\" slides from " + std::to_string(lo) + " to " + std::to_string(hi);
  // Pressed on its track where the value lies, as the window's pointer sets it.
  SDL_FRect track = ScreenRect(rt->CanvasRect());
  // From 0 to 10, the value 2.5 lies at 0.25 of the track; from 10 down to 0 it lies at 0.75. A
  // range of no width would divide by zero and uses the left end.
  float share = slider->maxValue == slider->minValue
                    ? 0
                    : (static_cast<float>(value) - slider->minValue) / (slider->maxValue - slider->minValue);
  SDL_FPoint p{track.x + share * track.w, std::floor(track.y + track.h / 2) + 0.5f};
  // Read before the click, because the click may change what lies there.
  PointerTarget there = TargetAt(runtime_, p);
  Click(p);
  if (!there.Reaches(*obj))
    return "\"" + target + "\" (" + obj->Path() + ") is covered by " + DescribeTarget(there);
  return "";
}

std::string HeadlessDriver::Choose(const std::string& target, int index) {
  GameObject* obj = nullptr;
  if (std::string error = FindTarget(target, obj); !error.empty()) return error;
  auto* dropdown = obj->GetComponent<Dropdown>();
  if (!dropdown) return "\"" + target + "\" is not a drop-down list";
  if (index >= static_cast<int>(dropdown->options.size()))
    return "\"" + target + "\" has no entry " + std::to_string(index);
  // A list already open is left open, since another press on it is not needed to reach its rows.
  if (!dropdown->expanded)
    if (std::string error = PressWhereDrawn(*obj, target); !error.empty()) return error;
  // The press may have arrived without opening the list, so this is checked before a row is aimed
  // at.
  if (!dropdown->expanded) return "\"" + target + "\" did not open its list";
  SDL_FRect row = DropdownRowRect(*dropdown, index);
  SDL_FPoint p = PressPoints(row).front();
  PointerTarget there = TargetAt(runtime_, p);
  Click(p);
  // Both must match: the point has to belong to this list and to the wanted row, as a neighbouring
  // row or another control would take the press instead.
  if (!there.Reaches(*obj) || there.option != index)
    return "entry " + std::to_string(index) + " of \"" + target + "\" is covered by " + DescribeTarget(there);
  return "";
}

std::string HeadlessDriver::Scroll(const std::string& target, double pixels) {
  // A movement within the drag distance would not count as a drag, so the script is refused rather
  // than failed.
  if (std::fabs(pixels) <= PointerInput::kDragDistance)
    return Unhonourable("a scroll shorter than " +
                        std::to_string(static_cast<int>(PointerInput::kDragDistance)) + " pixels is a tap");
  if (!scene()) return "no scene is loaded (start first)";
  ScrollRect* scroll = nullptr;
  // The search goes on after a match, so that a second view of the same name is reported instead
  // of ignored.
  for (ScrollRect* s : scene()->FindObjectsOfType<ScrollRect>())
    if (s->enabled && (s->gameObject().name == target || s->gameObject().Path() == target)) {
      if (scroll) return "more than one scroll view \"" + target + "\"";
      scroll = s;
    }
  if (!scroll) return "no scroll view \"" + target + "\"";
  // The viewport is the part that shows the content, so it is preferred for finding a point to
  // drag.
  GameObject& view = scroll->viewport ? scroll->viewport->gameObject() : scroll->gameObject();
  std::optional<SDL_FRect> rect = DrawnRect(runtime_, view);
  if (!rect) return "\"" + target + "\" is hidden";
  // The drag begins on a point of the view that a press there would drag.
  std::optional<SDL_FPoint> start;
  // A point counts if the thing under it is scrolled by this very view; a nested view or a cover
  // would take the drag for itself.
  for (SDL_FPoint p : PressPoints(*rect)) {
    PointerTarget there = TargetAt(runtime_, p);
    if (there.kind == PointerTarget::Kind::Ui && ScrollViewAround(*there.object) == scroll) {
      start = p;
      break;
    }
  }
  if (!start) {
    PointerTarget cover = TargetAt(runtime_, PressPoints(*rect).front());
    return "\"" + target + "\" is covered by " + DescribeTarget(cover);
  }
  // Content further down comes up under a finger moving up; long scrolls take several strokes.
  const double stroke = std::max(40.0, static_cast<double>(rect->h) * 0.8);
  // A view 300 high has strokes of at most 240, so 1000 pixels take five strokes of 200 each.
  int strokes = static_cast<int>(std::ceil(std::fabs(pixels) / stroke));
  // Carries the sign of `pixels`, so a negative amount drags the other way.
  float each = static_cast<float>(pixels / strokes);
  // The stroke is centred on the start point: with 400 and a stroke of 200 the finger goes from
  // 500 to 300. The press is held at least a pixel inside the canvas.
  SDL_FPoint from{start->x, std::clamp(start->y + each / 2, 1.0f, kReferenceHeight - 1)};
  for (int i = 0; i < strokes; ++i)
    if (std::string error = Drag(from, {from.x, from.y - each}, 0.2); !error.empty()) return error;
  return "";
}

std::string HeadlessDriver::Drag(SDL_FPoint from, SDL_FPoint to, double seconds) {
  if (AdvertShowing(runtime_)) return kAdvertCovers;
  pointer_.MouseMotion(from, false);
  pointer_.LeftButton(true, from);
  Frame();
  // At least one frame of movement is played, even for a duration of 0.
  int frames = std::max(1, static_cast<int>(std::lround(seconds * kFrameRate)));
  for (int i = 1; i <= frames; ++i) {
    // The last step has t at exactly 1, so the finger arrives at `to` before it is released there.
    float t = static_cast<float>(i) / static_cast<float>(frames);
    pointer_.MouseMotion({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, true);
    Frame();
  }
  pointer_.LeftButton(false, to);
  Frame();
  return "";
}

std::string HeadlessDriver::MoveClock(const std::string& amount) {
  // Time can be moved on a manual clock, not on the system's.
  auto* clock = dynamic_cast<ManualWallClock*>(&runtime_.clock());
  if (!clock) return Unhonourable("the wall clock is the system's and cannot be moved");
  // The first character is taken as the sign and dropped: "+90" gives 90 and "-90" gives -90. An
  // amount must therefore begin with one.
  double seconds = Number(amount.substr(1)) * (amount[0] == '-' ? -1 : 1);
  // Within the calendar the clock can show.
  const double now = static_cast<double>(clock->Ticks());
  const double first = static_cast<double>(TicksFromLocal({1, 1, 2, 0, 0, 0, 0}));
  const double last = static_cast<double>(TicksFromLocal({9999, 12, 31, 0, 0, 0, 0}));
  // Worked out in floating point and checked before the clock is touched, so a move out of range
  // changes nothing and the unsigned subtraction below cannot wrap past zero.
  double moved = now + seconds * static_cast<double>(kTicksPerSecond);
  if (moved < first || moved > last) return Unhonourable("clock " + amount + " leaves the calendar");
  if (seconds >= 0)
    clock->Advance(seconds);
  else
    clock->Set(clock->Ticks() -
               static_cast<uint64_t>(std::llround(-seconds * static_cast<double>(kTicksPerSecond))));
  return "";
}

std::string HeadlessDriver::Set(const std::string& key, const std::string& type, const std::string& value) {
  PrefStore& store = runtime_.prefs();
  // Any type other than "text" and "int" is stored as a float. An int loses its fraction, so 2.9
  // is stored as 2.
  if (type == "text")
    store.SetString(key, value);
  else if (type == "int")
    store.SetInt(key, static_cast<int32_t>(Number(value)));
  else
    store.SetFloat(key, static_cast<float>(Number(value)));
  return "";
}

// The player's (and the network's) answer to the advertising service:
//   ready        a rewarded video is loaded now
//   unavailable  no video is loaded, nor will one be until `ad ready`
//   reward       the advert on screen is watched to its end, then closed
//   close        the advert on screen is closed as soon as it can be, before its end
//   error        the advert on screen breaks off with an error
std::string HeadlessDriver::Advert(const std::string& answer) {
  auto* ads = dynamic_cast<LocalAdService*>(&runtime_.ads());
  if (!ads) return "the advertising service is not the local one";
  if (answer == "ready" || answer == "unavailable") {
    // The fill rate governs later loads, while the call below changes what is loaded at this
    // moment; both are needed for the answer to take hold.
    ads->settings.fillRate = answer == "ready" ? 1.0f : 0.0f;
    if (answer == "ready")
      ads->LoadNow();
    else
      ads->DropLoaded();
    return "";
  }
  if (!ads->overlay().showing) return "no advert is showing";
  if (answer == "error") {
    ads->Fail("the advert broke off");
  } else {
    // Frames run while the advert plays, as they do under the player's eyes.
    auto waiting = [&] {
      // The overlay is read afresh on each pass, as the frames in between move its countdown.
      AdOverlay o = ads->overlay();
      return answer == "reward" ? o.secondsLeft > 0 : !o.closeAvailable;
    };
    while (waiting() && !runtime_.quitRequested()) Frame();
    // A close has to come before the reward is earned. If the countdown had run out by the time
    // closing was allowed, closing would count as a full watch, so the line fails.
    if (answer == "close" && ads->overlay().secondsLeft <= 0)
      return "this advert cannot be closed before its end";
    if (!ads->Close()) return "the advert cannot be closed";
  }
  Frame();  // its events arrive between frames
  return "";
}

// Compares as text, so the expected value must be spelled as PrefValueText spells it. A missing
// key reads as "(missing)", which a script can expect in turn.
std::string HeadlessDriver::Expect(const std::string& key, const std::string& value) {
  const auto& all = runtime_.prefs().All();
  auto it = all.find(key);
  std::string actual = it == all.end() ? "(missing)" : PrefValueText(it->second);
  if (actual == value) return "";
  return "expected " + key + " = " + value + ", found " + actual;
}

std::string HeadlessDriver::ExpectRange(const std::string& key, double low, double high) {
  const auto& all = runtime_.prefs().All();
  auto it = all.find(key);
  auto range = [&] {
    std::ostringstream text;
    text << low << ".." << high;
    return text.str();
  };
  if (it == all.end()) return "expected " + key + " in " + range() + ", found (missing)";
  std::string actual = PrefValueText(it->second);
  std::optional<double> value = ParseNumber(actual);
  // A value stored as text is refused even if it reads as a number, such as "12".
  if (std::holds_alternative<std::string>(it->second) || !value)
    return "expected " + key + " to be a number, found " + actual;
  // Both ends belong to the range.
  if (*value < low || *value > high) return "expected " + key + " in " + range() + ", found " + actual;
  return "";
}

std::string HeadlessDriver::ExpectSum(const std::string& prefix, const std::string& value) {
  // Wider than the stored ints, so that adding many of them does not overflow. Keys of other types
  // are passed over, and no matching key gives a sum of 0.
  long long total = 0;
  for (const auto& [key, stored] : runtime_.prefs().All())
    if (key.rfind(prefix, 0) == 0)
      if (const auto* number = std::get_if<int32_t>(&stored)) total += *number;
  if (static_cast<double>(total) == Number(value)) return "";
  return "expected the int keys " + prefix + "* to add up to " + value + ", they add up to " +
         std::to_string(total);
}

std::string HeadlessDriver::ExpectText(const std::string& path, const std::string& text) {
  GameObject* obj = scene() ? scene()->Find(path) : nullptr;
  if (!obj) return "no object " + path;
  // The object's own text comes first, even when empty; the labels beneath it are a fallback.
  const Text* label = obj->GetComponent<Text>();
  if (!label) label = LabelOf(*obj);
  if (!label) return path + " has no text";
  if (label->text == text) return "";
  return "expected " + path + " to read \"" + OneLine(text) + "\", it reads \"" + OneLine(label->text) + "\"";
}

std::string HeadlessDriver::ExpectActive(const std::string& path, const std::string& state) {
  GameObject* obj = scene() ? scene()->Find(path) : nullptr;
  if (!obj) return "no object " + path;
  bool active = obj->activeInHierarchy();
  // Any word other than "true" asks for the object to be inactive.
  if (active == (state == "true")) return "";
  return path + " is " + (active ? "active" : "not active");
}

// Passes as soon as one enabled label with exactly this text has a point in view. Otherwise the
// message names the last covered match, or says that none is visible.
std::string HeadlessDriver::ExpectShown(const std::string& text) {
  if (!scene()) return "no scene is loaded";
  std::string covered;
  // One view serves the whole loop, which holds because no frame runs inside it.
  const ScreenView view(runtime_);
  for (GameObject* obj : UiDrawOrder(*scene())) {
    auto* label = obj->GetComponent<Text>();
    if (!label || !label->enabled || label->text != text) continue;
    PointerTarget cover;
    if (view.ShownPoint(*obj, &cover)) return "";
    // A label without a drawn rectangle is hidden rather than covered, so it is not blamed on a
    // cover.
    if (DrawnRect(runtime_, *obj)) covered = obj->Path() + " is covered by " + DescribeTarget(cover);
  }
  if (!covered.empty()) return "\"" + OneLine(text) + "\" is not shown: " + covered;
  return "no visible label shows \"" + OneLine(text) + "\"";
}

void HeadlessDriver::Dump() {
  for (const auto& [key, value] : runtime_.prefs().All())
    out_ << key << '\t' << PrefTypeName(value) << '\t' << OneLine(PrefValueText(value)) << '\n';
}

// One line for each thing on screen: controls and labels back to front, then the world objects.
//   PATH  LABEL  interactable|disabled  X,Y WxH  [covered by WHAT]    a control
//   PATH  CAPTION  world  X,Y WxH  [covered by WHAT]                  a world object
//   PATH  TEXT  [covered by WHAT]                                     a label
void HeadlessDriver::DumpUi() {
  if (!scene()) return;
  const ScreenView view(runtime_);  // nothing moves while the dump is written
  auto coverNote = [](bool shown, const PointerTarget& cover) {
    return shown ? std::string() : "\tcovered by " + DescribeTarget(cover);
  };
  for (GameObject* obj : UiDrawOrder(*scene())) {
    std::optional<SDL_FRect> rect = DrawnRect(runtime_, *obj);
    // What is not drawn gets no line at all, unlike what is drawn but covered.
    if (!rect) continue;
    PointerTarget cover;
    if (auto* selectable = obj->GetComponent<Selectable>()) {
      // An interactable control has to be reachable by a press; a disabled one needs just a
      // visible point.
      bool shown = selectable->interactable ? view.ReachablePoint(*obj, &cover).has_value()
                                            : view.ShownPoint(*obj, &cover).has_value();
      out_ << obj->Path() << '\t' << OneLine(Caption(*obj)) << '\t'
           << (selectable->interactable ? "interactable" : "disabled") << '\t' << RectText(*rect)
           << coverNote(shown, cover) << '\n';
    } else if (auto* label = obj->GetComponent<Text>(); label && label->enabled && !label->text.empty()) {
      // This branch is for labels that are not controls themselves; the text of a control was
      // written with it above. Empty labels are left out.
      bool shown = view.ShownPoint(*obj, &cover).has_value();
      out_ << obj->Path() << '\t' << OneLine(label->text) << coverNote(shown, cover) << '\n';
    }
  }
  // World objects follow in the scene's own order, after the interface.
  for (const auto& obj : scene()->Objects()) {
    if (!DrawnWorldObject(*obj)) continue;
    std::optional<SDL_FRect> rect = DrawnRect(runtime_, *obj);
    if (!rect) continue;
    PointerTarget cover;
    bool shown = view.ReachablePoint(*obj, &cover).has_value();
    out_ << obj->Path() << '\t' << OneLine(Caption(*obj)) << "\tworld\t" << RectText(*rect)
         << coverNote(shown, cover) << '\n';
  }
}
