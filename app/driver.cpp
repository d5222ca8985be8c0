#include "app/driver.h"

#include <algorithm>
#include <cstdlib>

#include "app/scene_renderer.h"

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

bool Tappable(const GameObject& obj) { return obj.GetComponent<Selectable>() || obj.GetComponent<Collider>(); }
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
  AddCommand("expect-text", 2, 2, [this](const auto& a) { return ExpectText(a[0], a[1]); });
  AddCommand("expect-active", 2, 2, [this](const auto& a) { return ExpectActive(a[0], a[1]); });
  AddCommand("expect-shown", 1, 1, [this](const auto& a) { return ExpectShown(a[0]); });
  AddCommand("dump", 0, 0, [this](const auto&) {
    Dump();
    return std::string();
  });
  AddCommand("dump-ui", 0, 0, [this](const auto&) {
    DumpUi();
    return std::string();
  });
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
  int index = ParseNumber(nameOrIndex, number) ? static_cast<int>(number) : runtime_.SceneIndexOf(nameOrIndex);
  if (runtime_.SceneNameOf(index).empty()) return "no scene " + nameOrIndex;
  runtime_.LoadSceneAsync(index);
  Frame();  // the load completes and the new scene starts
  return "";
}

std::string HeadlessDriver::Tap(const std::string& target) {
  if (!scene()) return "no scene is loaded (start first)";
  std::vector<GameObject*> visible, hidden;
  for (const auto& obj : scene()->Objects()) {
    if (!Tappable(*obj)) continue;
    const Text* label = obj->GetComponent<Selectable>() ? LabelOf(*obj) : nullptr;
    bool matches = obj->name == target || obj->Path() == target || (label && label->text == target);
    if (!matches) continue;
    (IsUiVisible(*obj) ? visible : hidden).push_back(obj.get());
  }
  if (visible.empty()) return hidden.empty() ? "nothing to tap named \"" + target + "\"" : "\"" + target + "\" is hidden";
  if (visible.size() > 1) {
    std::string paths;
    for (GameObject* obj : visible) paths += " " + obj->Path();
    return "more than one \"" + target + "\" to tap:" + paths;
  }
  GameObject* obj = visible.front();
  if (auto* selectable = obj->GetComponent<Selectable>()) {
    if (!selectable->interactable) return "\"" + target + "\" cannot be pressed now";
    if (auto* button = dynamic_cast<Button*>(selectable))
      runtime_.QueueTap(button);
    else if (auto* toggle = dynamic_cast<Toggle*>(selectable))
      toggle->Press();
    else
      return "\"" + target + "\" is not a button";
  } else {
    runtime_.QueueObjectTap(obj);
  }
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

std::string HeadlessDriver::Expect(const std::string& key, const std::string& value) {
  const auto& all = runtime_.prefs().All();
  auto it = all.find(key);
  std::string actual = it == all.end() ? "(missing)" : PrefValueText(it->second);
  if (actual == value) return "";
  return "expected " + key + " = " + value + ", found " + actual;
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
    if (auto* label = obj->GetComponent<Text>(); label && label->enabled && label->text == text && IsUiVisible(*obj))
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
