// What the page shows, for the browser test and for a developer at the page's console (`budniPage.state()`):
// the scene, the frames played, the main camera's position, every visible label with its place on the
// reference canvas (y down) and whether a tap there presses the control it is written on, every object of
// the world that answers taps with the place of its middle on screen and whether a tap there reaches it, the
// stored keys, the pictures asked for with `budniPage.download(url)`, and the latest lines of the diagnostic
// log. A test taps those places with a real touch, so each tap goes through the same hit test as a player's.
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "app/page_web.h"
#include "app/ui_geometry.h"

namespace {
// A JSON text written front to back; the commas between members come by themselves.
class JsonWriter {
 public:
  JsonWriter& Open(char bracket) {
    Separate();
    text_ += bracket;
    first_.push_back(true);
    return *this;
  }
  JsonWriter& Close(char bracket) {
    text_ += bracket;
    first_.pop_back();
    return *this;
  }
  JsonWriter& Key(std::string_view key) {
    String(key);
    text_ += ':';
    afterKey_ = true;
    return *this;
  }
  JsonWriter& String(std::string_view text) {
    Separate();
    text_ += '"';
    for (unsigned char c : text) {
      if (c == '"' || c == '\\') {
        text_ += '\\';
        text_ += static_cast<char>(c);
      } else if (c < 0x20) {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
        text_ += escaped;
      } else {
        text_ += static_cast<char>(c);
      }
    }
    text_ += '"';
    return *this;
  }
  JsonWriter& Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return Raw(text);
  }
  JsonWriter& Bool(bool value) { return Raw(value ? "true" : "false"); }
  JsonWriter& Null() { return Raw("null"); }
  std::string Take() { return std::move(text_); }

 private:
  JsonWriter& Raw(const char* text) {
    Separate();
    text_ += text;
    return *this;
  }
  void Separate() {
    if (afterKey_) {
      afterKey_ = false;
    } else if (!first_.empty()) {
      if (!first_.back()) text_ += ',';
      first_.back() = false;
    }
  }
  std::string text_;
  std::vector<bool> first_;
  bool afterKey_ = false;
};

struct PageDownload {
  std::string url;
  std::shared_ptr<ImageDownload> request;
};
std::vector<PageDownload>& Downloads() {
  static std::vector<PageDownload> downloads;
  return downloads;
}

void Labels(JsonWriter& json, Scene& scene) {
  json.Open('[');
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
    // The control a tap at the label's middle presses, when the label is written on it.
    Selectable* pressed = HitTestUi(scene, {r.x + r.width / 2, r.y + r.height / 2});
    bool onIt = false;
    for (Transform* t = &obj->transform; t && pressed && !onIt; t = t->parent())
      onIt = &t->gameObject() == &pressed->gameObject();
    SDL_FRect s = ScreenRect(r);
    json.Open('{').Key("text").String(label->text).Key("path").String(obj->Path());
    json.Key("x").Number(s.x).Key("y").Number(s.y).Key("w").Number(s.w).Key("h").Number(s.h);
    json.Key("tappable").Bool(onIt).Close('}');
  }
  json.Close(']');
}

void Objects(JsonWriter& json, Scene& scene, Camera* camera) {
  json.Open('[');
  for (const auto& obj : scene.Objects()) {
    auto* collider = obj->GetComponent<Collider>();
    if (!camera || !collider || collider->isTrigger || !collider->ActiveAndEnabled()) continue;
    Vector2 at = camera->WorldToScreenPoint((collider->WorldMin() + collider->WorldMax()) * 0.5f);
    auto hit = UiUnderPoint(scene, at) ? std::nullopt : PhysicsRaycast(scene, camera->ScreenPointToRay(at));
    SDL_FPoint p = ToScreen(at);
    json.Open('{').Key("name").String(obj->name).Key("path").String(obj->Path());
    json.Key("x").Number(p.x).Key("y").Number(p.y);
    json.Key("tappable").Bool(hit && hit->collider == collider).Close('}');
  }
  json.Close(']');
}

void Stored(JsonWriter& json, const PrefStore& prefs) {
  json.Open('{');
  for (const auto& [key, value] : prefs.All()) {
    json.Key(key);
    if (auto* text = std::get_if<std::string>(&value))
      json.String(*text);
    else if (auto* number = std::get_if<int32_t>(&value))
      json.Number(*number);
    else
      json.Number(std::get<float>(value));
  }
  json.Close('}');
}
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* budni_page_state() {
  static std::string text;
  Runtime* runtime = PageRuntime();
  if (!runtime) return "{}";
  Scene* scene = runtime->activeScene();
  JsonWriter json;
  json.Open('{').Key("scene").String(runtime->ActiveSceneName());
  json.Key("frames").Number(static_cast<double>(runtime->time.frameCount));
  json.Key("camera");
  if (Camera* camera = scene ? Camera::Main(*scene) : nullptr) {
    Vector3 at = camera->gameObject().transform.position();
    json.Open('[').Number(at.x).Number(at.y).Number(at.z).Close(']');
  } else {
    json.Null();
  }
  json.Key("labels");
  if (scene)
    Labels(json, *scene);
  else
    json.Open('[').Close(']');
  json.Key("objects");
  if (scene)
    Objects(json, *scene, Camera::Main(*scene));
  else
    json.Open('[').Close(']');
  json.Key("stored");
  Stored(json, runtime->prefs());
  json.Key("downloads").Open('[');
  for (const PageDownload& d : Downloads()) {
    json.Open('{').Key("url").String(d.url).Key("done").Bool(d.request->isDone);
    json.Key("width").Number(d.request->texture ? d.request->texture->width : 0);
    json.Key("height").Number(d.request->texture ? d.request->texture->height : 0);
    json.Key("error").String(d.request->error).Close('}');
  }
  json.Close(']').Key("log").Open('[');
  for (const std::string& line : runtime->log.Lines()) json.String(line);
  json.Close(']').Close('}');
  text = json.Take();
  return text.c_str();
}

// Downloads a picture as the game's own downloads do, with the same limits; the state lists how it went.
extern "C" EMSCRIPTEN_KEEPALIVE void budni_page_download(const char* url) {
  if (Runtime* runtime = PageRuntime()) Downloads().push_back({url, runtime->web().DownloadImage(url)});
}
