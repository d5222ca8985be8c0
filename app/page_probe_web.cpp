// What the page shows, for the browser test and for a developer at the page's console
// (`budniPage.state()`): the scene, the frames played, the main camera's position, every visible label with
// its place on the reference canvas (y down) and whether a tap there presses the control it is written on,
// the stored keys and the latest lines of the diagnostic log. A test taps a label's place with a real touch,
// so the tap goes through the same hit test as a player's.
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <variant>

#include "app/page_web.h"
#include "app/ui_geometry.h"

namespace {
void Quote(std::string& out, const std::string& text) {
  out += '"';
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  out += '"';
}

void Number(std::string& out, double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", value);
  out += text;
}

void Labels(std::string& out, Scene& scene) {
  bool first = true;
  for (GameObject* obj : UiDrawOrder(scene)) {
    auto* label = obj->GetComponent<Text>();
    auto* rt = obj->GetComponent<RectTransform>();
    if (!label || !rt || !label->enabled || label->text.empty() || !IsUiVisible(*obj)) continue;
    Rect r = rt->CanvasRect();
    if (Rect clip; UiClipRect(*obj, clip)) {
      float left = std::max(r.x, clip.x), bottom = std::max(r.y, clip.y);
      float right = std::min(r.x + r.width, clip.x + clip.width);
      float top = std::min(r.y + r.height, clip.y + clip.height);
      r = {left, bottom, right - left, top - bottom};
    }
    SDL_FRect s = ScreenRect(r);
    // The control a tap at the label's middle presses, when the label is written on it.
    Selectable* pressed = HitTestUi(scene, {r.x + r.width / 2, r.y + r.height / 2});
    bool onIt = false;
    for (Transform* t = &obj->transform; t && pressed && !onIt; t = t->parent())
      onIt = &t->gameObject() == &pressed->gameObject();
    out += first ? "{" : ",{";
    first = false;
    out += "\"text\":";
    Quote(out, label->text);
    out += ",\"path\":";
    Quote(out, obj->Path());
    for (auto [name, value] : {std::pair{"x", s.x}, {"y", s.y}, {"w", s.w}, {"h", s.h}}) {
      out += ",\"";
      out += name;
      out += "\":";
      Number(out, value);
    }
    out += onIt ? ",\"tappable\":true}" : ",\"tappable\":false}";
  }
}

void Stored(std::string& out, const PrefStore& prefs) {
  bool first = true;
  for (const auto& [key, value] : prefs.All()) {
    out += first ? "" : ",";
    first = false;
    Quote(out, key);
    out += ':';
    if (auto* text = std::get_if<std::string>(&value))
      Quote(out, *text);
    else
      Number(out, std::holds_alternative<int32_t>(value) ? std::get<int32_t>(value) : std::get<float>(value));
  }
}
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* budni_page_state() {
  static std::string out;
  Runtime* playing = PageRuntime();
  if (!playing) return "{}";
  Runtime& runtime = *playing;
  out = "{\"scene\":";
  Quote(out, runtime.ActiveSceneName());
  out += ",\"frames\":";
  Number(out, static_cast<double>(runtime.time.frameCount));
  out += ",\"camera\":";
  Camera* camera = runtime.activeScene() ? Camera::Main(*runtime.activeScene()) : nullptr;
  if (camera) {
    Vector3 at = camera->gameObject().transform.position();
    out += "[";
    Number(out, at.x);
    out += ",";
    Number(out, at.y);
    out += ",";
    Number(out, at.z);
    out += "]";
  } else {
    out += "null";
  }
  out += ",\"labels\":[";
  if (Scene* scene = runtime.activeScene()) Labels(out, *scene);
  out += "],\"stored\":{";
  Stored(out, runtime.prefs());
  out += "},\"log\":[";
  bool first = true;
  for (const std::string& line : runtime.log.Lines()) {
    out += first ? "" : ",";
    first = false;
    Quote(out, line);
  }
  out += "]}";
  return out.c_str();
}
