/*
 * Watches the player's numbers from frame to frame and animates the differences. GainDisplay
 * compares each field with its last reading, spawns a float for a change and then moves the floats
 * it holds. CountingLabel goes by the label's text alone: text that differs from what it wrote
 * last is a new value, and it writes steps in between until it can restore that text. The two
 * share no state.
 */
#include "game/scenes/gains.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "game/core/point.h"

namespace {
constexpr Color kGain{0.16f, 0.6f, 0.26f, 1};
constexpr Color kLoss{0.84f, 0.22f, 0.22f, 1};
constexpr float kIconSide = 30;

RectTransform* PlacedRect(GameObject* obj, Vector2 size) {
  auto* rt = obj->AddComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->pivot = {0.5f, 0.5f};
  rt->sizeDelta = size;
  return rt;
}

Vector2 CentreOf(const Text* label) {
  auto* rt = label ? label->gameObject().GetComponent<RectTransform>() : nullptr;
  if (!rt) return {kReferenceWidth / 2, kReferenceHeight / 2};
  Rect r = rt->CanvasRect();
  return {r.x + r.width / 2, r.y + r.height / 2};
}

// A whole number as the status bar writes it: digits grouped by "." with an optional minus.
std::optional<long long> ParseShown(const std::string& text, bool& grouped) {
  grouped = text.find('.') != std::string::npos;
  std::string digits;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '.') continue;
    if (c == '-' && i == 0) {
      digits += c;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    digits += c;
  }
  // The limit of 12 characters, minus included, keeps stoll within long long. "1.500" arrives here
  // as 1500; "50%" was already refused above.
  if (digits.empty() || digits == "-" || digits.size() > 12) return std::nullopt;
  return std::stoll(digits);
}
}  // namespace

std::string SignedAmount(int delta) {
  // Widened before negating, because the lowest int has no positive counterpart in int.
  long long magnitude = delta < 0 ? -static_cast<long long>(delta) : delta;
  return (delta < 0 ? "−" : "+") + Point::SetPoints(std::to_string(magnitude));
}

void GainDisplay::LateUpdate() {
  if (param && param->started()) {
    // last_ is read by the same index, so stats must keep its order and length once readings
    // begin.
    std::vector<int> now;
    for (const Stat& stat : stats) now.push_back(param->*stat.field);
    // The first reading only sets the baseline, so starting values don't float up as gains.
    if (seen_) {
      const TapRecord& tap = runtime().ui.lastTap;
      // Estimated from the frames passed at the current frame's length: 30 frames at 1/60 s make
      // 0.5 s, still within kPressNear.
      const double sincePress = static_cast<double>(Time().frameCount - tap.frame) * Time().deltaTime;
      const bool fromPress = tap.frame >= 0 && sincePress <= kPressNear;
      int row = 0;
      for (size_t i = 0; i < stats.size(); ++i) {
        int delta = now[i] - last_[i];
        if (delta == 0) continue;
        // Just above the press, or just under the stat's number; several changes of one press stand one
        // above another, so none hides another.
        Vector2 from = fromPress ? tap.point + Vector2{0, 36 + kRowGap * static_cast<float>(row++)}
                                 : CentreOf(stats[i].home) - Vector2{0, 40};
        Spawn(stats[i], delta, from);
      }
    }
    last_ = std::move(now);
    seen_ = true;
  }
  Rise();
}

void GainDisplay::Spawn(const Stat& stat, int delta, Vector2 from) {
  if (!layer) return;
  Scene& scene = gameObject().scene();
  GameObject* root = scene.CreateObject("Gain", layer);
  Float f;
  f.object = root;
  f.rect = PlacedRect(root, {180, 40});
  f.group = root->AddComponent<CanvasGroup>();
  f.group->blocksRaycasts = false;
  f.text = root->AddComponent<Text>();
  f.text->text = SignedAmount(delta);
  f.text->fontSize = 28;
  f.text->bold = true;
  f.text->wrap = false;
  f.text->alignment = TextAnchor::MiddleLeft;
  f.text->color = delta > 0 ? kGain : kLoss;
  // The stat's icon just before the number.
  GameObject* icon = scene.CreateObject("Icon", root);
  auto* iconRect = icon->AddComponent<RectTransform>();
  iconRect->anchorMin = iconRect->anchorMax = {0, 0.5f};
  iconRect->pivot = {1, 0.5f};
  // The icon reaches 34 left of the root's edge; from.x is held at 38 or more, which leaves 4 to
  // spare.
  iconRect->anchoredPosition = {-4, 0};
  iconRect->sizeDelta = {kIconSide, kIconSide};
  auto* image = icon->AddComponent<Image>();
  auto sprite = std::make_shared<Sprite>();
  sprite->name = stat.sprite;
  image->sprite = sprite;
  image->raycastTarget = false;
  // Kept on the screen whatever corner the press was in.
  f.from = {std::clamp(from.x - 40, kIconSide + 8, kReferenceWidth - 190),
            std::clamp(from.y, 30.0f, kReferenceHeight - 40)};
  f.since = Time().time;
  floats_.push_back(f);
  scene.Destroy(root, kFloatSeconds);
}

void GainDisplay::Rise() {
  const double now = Time().time;
  std::erase_if(floats_, [now](Float& f) {
    // rect and group point into the object, so an entry whose object is gone is dropped before
    // they are used.
    if (!f.object) return true;
    float t = static_cast<float>((now - f.since) / kFloatSeconds);
    if (t >= 1) return true;
    // Rising while there is room above, else sinking, so it never runs into the status bar.
    const float room = kReferenceHeight - 90 - f.from.y;
    const float rise = room >= kRise ? kRise : -kRise;
    // from.x is the left edge and the pivot is central, hence half of the 180 width. The move
    // slows toward its end: at t = 0.5 it has covered 0.75 of the way, 60 of 80 pixels.
    f.rect->anchoredPosition = {f.from.x + 90, f.from.y + rise * (1 - (1 - t) * (1 - t))};
    f.group->alpha = t < 0.6f ? 1 : 1 - (t - 0.6f) / 0.4f;
    return false;
  });
}

std::vector<std::string> GainDisplay::Floating() const {
  std::vector<std::string> out;
  for (const Float& f : floats_)
    if (f.object) out.push_back(f.text->text);
  return out;
}

void CountingLabel::LateUpdate() {
  if (!label) return;
  if (label->text != written_) {
    // The status bar wrote its value again, or a new one.
    target_ = label->text;
    bool grouped = false;
    std::optional<long long> to = ParseShown(target_, grouped);
    // The same value written again mid-count must not restart the count, or constant refreshes
    // would keep it from arriving.
    const bool sameCount = counting() && to && *to == to_;
    if (!sameCount) {
      // A step of one is read at a glance; bigger changes count up from what shows now.
      if (to && hasShown_ && std::llabs(*to - shown_) > 1) {
        from_ = shown_;
        to_ = *to;
        grouped_ = grouped;
        since_ = Time().time;
      } else {
        // The text stays as written and any count ends. Text that is no number clears hasShown_,
        // so the next number appears at once instead of counting from a stale one.
        since_ = -1;
        written_ = target_;
        hasShown_ = to.has_value();
        if (to) shown_ = to_ = *to;
        return;
      }
    }
  }
  if (!counting()) return;
  double t = (Time().time - since_) / kCountSeconds;
  if (t >= 1) {
    label->text = target_;
    shown_ = to_;
    since_ = -1;
  } else {
    double eased = 1 - (1 - t) * (1 - t);
    // From 100 to 150, halfway through the time: eased is 0.75, 37.5 rounds to 38, and 138 shows.
    shown_ = from_ + static_cast<long long>(std::llround(static_cast<double>(to_ - from_) * eased));
    std::string digits = std::to_string(shown_);
    label->text = grouped_ ? Point::SetPoints(digits) : digits;
  }
  written_ = label->text;
}
