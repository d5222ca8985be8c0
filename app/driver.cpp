#include "app/driver.h"

#include <algorithm>
#include <cstdlib>

#include "app/scene_renderer.h"
#include "platform/ads.h"

namespace {
bool ParseNumber(const std::string& text, double& value) {
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return !text.empty() && end && *end == '\0';
}

// The text of a button's label: its first visible label among its children.
const Text* LabelOf(const GameObject& control) {
  for (Text* label : control.GetComponentsInChildren<Text>())
    if (label->text.size() && &label->gameObject() != &control) return label;
  return control.GetComponent<Text>();
}

bool Tappable(const GameObject& obj) {
  return obj.GetComponent<Selectable>() || obj.GetComponent<Collider>();
}

// As in the window, a full-screen advert takes every tap and back until it is answered.
const char* const kAdvertCovers = "an advert covers the screen (answer it with ad reward|close|error)";
bool AdvertShowing(Runtime& runtime) {
  auto* ads = dynamic_cast<LocalAdService*>(&runtime.ads());
  return ads && ads->overlay().showing;
}
}  // namespace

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

HeadlessDriver::HeadlessDriver(Runtime& runtime, std::ostream& out) : runtime_(runtime), out_(out) {
  AddCommand("start", 0, 0, [this](const auto&) {
    runtime_.LoadScene(0);
    Frame();
    return std::string();
  });
  AddCommand("scene", 1, 1, [this](const auto& a) { return LoadAsTravel(a[0]); });
  AddCommand("tap", 1, 1, [this](const auto& a) { return Tap(a[0]); });
  AddCommand("back", 0, 0, [this](const auto&) {
    if (AdvertShowing(runtime_)) return std::string(kAdvertCovers);
    runtime_.input.backPressed = true;
    Frame();
    return std::string();
  });
  AddCommand("slide", 2, 2, [this](const auto& a) { return Slide(a[0], a[1]); });
  AddCommand("choose", 2, 2, [this](const auto& a) { return Choose(a[0], a[1]); });
  AddCommand("wait", 1, 1, [this](const auto& a) {
    double seconds;
    if (!ParseNumber(a[0], seconds) || seconds < 0) return "not a number of seconds: " + a[0];
    runtime_.Advance(seconds, kFrameRate);
    return std::string();
  });
  AddCommand("frames", 1, 1, [this](const auto& a) {
    double n;
    if (!ParseNumber(a[0], n) || n < 0) return "not a number of frames: " + a[0];
    for (int i = 0; i < static_cast<int>(n) && !runtime_.quitRequested(); ++i) Frame();
    return std::string();
  });
  AddCommand("clock", 1, 1, [this](const auto& a) {
    double seconds;
    if (a[0].empty() || a[0][0] != '+' || !ParseNumber(a[0].substr(1), seconds))
      return "clock takes +SECONDS, not " + a[0];
    runtime_.clock().Advance(seconds);
    return std::string();
  });
  AddCommand("set", 3, 3, [this](const auto& a) { return Set(a[0], a[1], a[2]); });
  AddCommand("expect", 2, 2, [this](const auto& a) { return Expect(a[0], a[1]); });
  AddCommand("expect-range", 3, 3, [this](const auto& a) { return ExpectRange(a[0], a[1], a[2]); });
  AddCommand("expect-text", 2, 2, [this](const auto& a) { return ExpectText(a[0], a[1]); });
  AddCommand("expect-active", 2, 2, [this](const auto& a) { return ExpectActive(a[0], a[1]); });
  AddCommand("expect-shown", 1, 1, [this](const auto& a) { return ExpectShown(a[0]); });
  AddCommand("expect-sum", 2, 2, [this](const auto& a) { return ExpectSum(a[0], a[1]); });
  AddCommand("dump", 0, 0, [this](const auto&) {
    Dump();
    return std::string();
  });
  AddCommand("dump-ui", 0, 0, [this](const auto&) {
    DumpUi();
    return std::string();
  });
  AddCommand("ad", 1, 1, [this](const auto& a) { return Advert(a[0]); });
  AddCommand("screenshot", 1, 1, [this](const auto& a) { return SaveScreenshot(runtime_, a[0]); });
  AddCommand("quit", 0, 0, [this](const auto&) {
    runtime_.Quit();
    return std::string();
  });
}

void HeadlessDriver::AddCommand(const std::string& name, int minArgs, int maxArgs, Handler handler) {
  commands_[name] = {minArgs, maxArgs, std::move(handler)};
}

int HeadlessDriver::Run(const ParsedScript& script, std::ostream& err) {
  if (!script.error.empty()) {
    err << "script: " << script.error << '\n';
    return 2;
  }
  // Read the whole script before playing any of it.
  for (const auto& line : script.lines) {
    auto it = commands_.find(line.words[0]);
    int args = static_cast<int>(line.words.size()) - 1;
    if (it == commands_.end()) {
      err << "script line " << line.number << ": unknown command \"" << line.words[0] << "\"\n";
      return 2;
    }
    if (args < it->second.minArgs || args > it->second.maxArgs) {
      err << "script line " << line.number << ": wrong number of arguments for " << line.words[0] << ": "
          << line.text << '\n';
      return 2;
    }
  }
  for (const auto& line : script.lines) {
    if (runtime_.quitRequested()) break;
    std::vector<std::string> args(line.words.begin() + 1, line.words.end());
    std::string failure = commands_[line.words[0]].handler(args);
    if (!failure.empty()) {
      err << "script line " << line.number << " (" << line.text << "): " << failure << '\n';
      return 1;
    }
  }
  runtime_.prefs().Commit();
  return 0;
}

std::string HeadlessDriver::LoadAsTravel(const std::string& nameOrIndex) {
  double number;
  int index =
      ParseNumber(nameOrIndex, number) ? static_cast<int>(number) : runtime_.SceneIndexOf(nameOrIndex);
  if (runtime_.SceneNameOf(index).empty()) return "no scene " + nameOrIndex;
  runtime_.LoadSceneAsync(index);
  Frame();  // the load completes and the new scene starts
  return "";
}

std::string HeadlessDriver::FindControl(const std::string& target, GameObject*& found) {
  found = nullptr;
  if (!scene()) return "no scene is loaded (start first)";
  std::vector<GameObject*> visible, hidden;
  for (const auto& obj : scene()->Objects()) {
    if (!Tappable(*obj)) continue;
    const Text* label = obj->GetComponent<Selectable>() ? LabelOf(*obj) : nullptr;
    bool matches = obj->name == target || obj->Path() == target || (label && label->text == target);
    if (!matches) continue;
    (IsUiVisible(*obj) ? visible : hidden).push_back(obj.get());
  }
  if (visible.empty())
    return hidden.empty() ? "nothing to tap named \"" + target + "\"" : "\"" + target + "\" is hidden";
  if (visible.size() > 1) {
    std::string paths;
    for (GameObject* obj : visible) paths += " " + obj->Path();
    return "more than one \"" + target + "\" to tap:" + paths;
  }
  found = visible.front();
  if (auto* selectable = found->GetComponent<Selectable>(); selectable && !selectable->interactable)
    return "\"" + target + "\" cannot be pressed now";
  return "";
}

std::string HeadlessDriver::Tap(const std::string& target) {
  if (AdvertShowing(runtime_)) return kAdvertCovers;
  GameObject* obj = nullptr;
  if (std::string error = FindControl(target, obj); !error.empty()) return error;
  if (auto* selectable = obj->GetComponent<Selectable>()) {
    if (auto* button = dynamic_cast<Button*>(selectable))
      runtime_.QueueTap(button);
    else if (auto* toggle = dynamic_cast<Toggle*>(selectable))
      toggle->Press();
    else
      return "\"" + target + "\" is not a button";
  } else {
    // As in the window, a tap on an object is also the pointer going down over it, for the
    // components that read the pointer and cast their own ray.
    if (Camera* camera = Camera::Main(*scene())) {
      const auto* collider = obj->GetComponent<Collider>();
      Vector3 centre =
          collider ? (collider->WorldMin() + collider->WorldMax()) * 0.5f : obj->transform.position();
      runtime_.input.mousePosition = camera->WorldToScreenPoint(centre);
      runtime_.input.mouseDown[0] = true;
    }
    runtime_.QueueObjectTap(obj);
  }
  Frame();
  return "";
}

std::string HeadlessDriver::Slide(const std::string& target, const std::string& value) {
  double number;
  if (!ParseNumber(value, number)) return "not a slider value: " + value;
  GameObject* obj = nullptr;
  if (std::string error = FindControl(target, obj); !error.empty()) return error;
  auto* slider = obj->GetComponent<Slider>();
  if (!slider) return "\"" + target + "\" is not a slider";
  runtime_.ui.selected = obj;
  slider->SetValue(static_cast<float>(number));
  Frame();
  return "";
}

std::string HeadlessDriver::Choose(const std::string& target, const std::string& index) {
  double number;
  if (!ParseNumber(index, number) || number < 0) return "not an entry index: " + index;
  GameObject* obj = nullptr;
  if (std::string error = FindControl(target, obj); !error.empty()) return error;
  auto* dropdown = obj->GetComponent<Dropdown>();
  if (!dropdown) return "\"" + target + "\" is not a drop-down list";
  if (number >= static_cast<double>(dropdown->options.size())) return "\"" + target + "\" has no entry " + index;
  runtime_.ui.selected = obj;
  dropdown->SetValue(static_cast<int>(number));
  Frame();
  return "";
}

std::string HeadlessDriver::Set(const std::string& key, const std::string& type, const std::string& value) {
  PrefStore& store = runtime_.prefs();
  double number;
  if (type == "text") {
    store.SetString(key, value);
  } else if (type == "int" && ParseNumber(value, number)) {
    store.SetInt(key, static_cast<int32_t>(number));
  } else if (type == "float" && ParseNumber(value, number)) {
    store.SetFloat(key, static_cast<float>(number));
  } else {
    return "set takes KEY int|float|text VALUE";
  }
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
    ads->settings.fillRate = answer == "ready" ? 1.0f : 0.0f;
    if (answer == "ready")
      ads->LoadNow();
    else
      ads->DropLoaded();
    return "";
  }
  if (answer != "reward" && answer != "close" && answer != "error")
    return "ad takes ready, unavailable, reward, close or error, not " + answer;
  if (!ads->overlay().showing) return "no advert is showing";
  if (answer == "error") {
    ads->Fail("the advert broke off");
  } else {
    // Frames run while the advert plays, as they do under the player's eyes.
    auto waiting = [&] {
      AdOverlay o = ads->overlay();
      return answer == "reward" ? o.secondsLeft > 0 : !o.closeAvailable;
    };
    while (waiting() && !runtime_.quitRequested()) Frame();
    if (answer == "close" && ads->overlay().secondsLeft <= 0) return "this advert cannot be closed before its end";
    if (!ads->Close()) return "the advert cannot be closed";
  }
  Frame();  // its events arrive between frames
  return "";
}

std::string HeadlessDriver::Expect(const std::string& key, const std::string& value) {
  const auto& all = runtime_.prefs().All();
  auto it = all.find(key);
  std::string actual = it == all.end() ? "(missing)" : PrefValueText(it->second);
  if (actual == value) return "";
  return "expected " + key + " = " + value + ", found " + actual;
}

std::string HeadlessDriver::ExpectRange(const std::string& key, const std::string& min, const std::string& max) {
  double low, high, value;
  if (!ParseNumber(min, low) || !ParseNumber(max, high)) return "expect-range takes KEY MIN MAX";
  const auto& all = runtime_.prefs().All();
  auto it = all.find(key);
  if (it == all.end()) return "expected " + key + " in " + min + ".." + max + ", found (missing)";
  std::string actual = PrefValueText(it->second);
  if (std::holds_alternative<std::string>(it->second) || !ParseNumber(actual, value))
    return "expected " + key + " to be a number, found " + actual;
  if (value < low || value > high) return "expected " + key + " in " + min + ".." + max + ", found " + actual;
  return "";
}

std::string HeadlessDriver::ExpectSum(const std::string& prefix, const std::string& value) {
  long long total = 0;
  for (const auto& [key, stored] : runtime_.prefs().All())
    if (key.rfind(prefix, 0) == 0)
      if (const auto* number = std::get_if<int32_t>(&stored)) total += *number;
  if (std::to_string(total) == value) return "";
  return "expected the int keys " + prefix + "* to add up to " + value + ", they add up to " +
         std::to_string(total);
}

std::string HeadlessDriver::ExpectText(const std::string& path, const std::string& text) {
  GameObject* obj = scene() ? scene()->Find(path) : nullptr;
  if (!obj) return "no object " + path;
  const Text* label = obj->GetComponent<Text>();
  if (!label) label = LabelOf(*obj);
  if (!label) return path + " has no text";
  if (label->text == text) return "";
  return "expected " + path + " to read \"" + OneLine(text) + "\", it reads \"" + OneLine(label->text) + "\"";
}

std::string HeadlessDriver::ExpectActive(const std::string& path, const std::string& state) {
  if (state != "true" && state != "false") return "expect-active takes true or false";
  GameObject* obj = scene() ? scene()->Find(path) : nullptr;
  if (!obj) return "no object " + path;
  bool active = obj->activeInHierarchy();
  if (active == (state == "true")) return "";
  return path + " is " + (active ? "active" : "not active");
}

std::string HeadlessDriver::ExpectShown(const std::string& text) {
  if (!scene()) return "no scene is loaded";
  for (GameObject* obj : UiDrawOrder(*scene()))
    if (auto* label = obj->GetComponent<Text>();
        label && label->enabled && label->text == text && IsUiVisible(*obj))
      return "";
  return "no visible label shows \"" + OneLine(text) + "\"";
}

void HeadlessDriver::Dump() {
  for (const auto& [key, value] : runtime_.prefs().All())
    out_ << key << '\t' << PrefTypeName(value) << '\t' << OneLine(PrefValueText(value)) << '\n';
}

void HeadlessDriver::DumpUi() {
  if (!scene()) return;
  for (GameObject* obj : UiDrawOrder(*scene())) {
    if (!IsUiVisible(*obj)) continue;
    if (auto* selectable = obj->GetComponent<Selectable>()) {
      const Text* label = LabelOf(*obj);
      out_ << obj->Path() << '\t' << OneLine(label ? label->text : "") << '\t'
           << (selectable->interactable ? "interactable" : "disabled") << '\n';
    } else if (auto* label = obj->GetComponent<Text>(); label && !label->text.empty()) {
      out_ << obj->Path() << '\t' << OneLine(label->text) << '\n';
    }
  }
}
