/*
 * Draws SVG pictures by name from the art folder, rasterised at the output size they are shown at
 * and kept as textures. Draw asks Texture for a fitting one, which loads the source through
 * EntryOf on first use and calls Rasterise when no kept size will do. A picture that fails is
 * remembered as missing, and Draw returns false so the caller can show something else. EndFrame
 * has to run once after each frame, because both the choice of size and the release of old
 * textures count frames.
 */
#include "app/picture_book.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>

#include "app/painter.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace {
constexpr int kMaxSide = 4096;
// A texture within this share of the size asked for stands in while the size keeps changing.
constexpr float kStandInTolerance = 0.15f;
// Textures not drawn for this many frames are let go, and the oldest go first past the pixel budget.
constexpr uint64_t kKeepFrames = 3600;  // a minute at 60 frames a second: a viewpoint left and come back to
// About 50 million pixels, or 192 MiB at four bytes each.
constexpr int64_t kPixelBudget = 48LL * 1024 * 1024;
// Marks the textures of pictures without a see-through pixel.
int kOpaqueMark = 0;

struct Attribute {
  std::string name, value;
};

// The attributes of one start tag's text (between its name and its closing bracket).
std::vector<Attribute> Attributes(const std::string& tag) {
  // Malformed text ends the scan and keeps what was read before it. A name without a value is kept
  // with an empty one.
  std::vector<Attribute> out;
  size_t i = 0;
  while (i < tag.size()) {
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    size_t nameStart = i;
    while (i < tag.size() && tag[i] != '=' && !std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    std::string name = tag.substr(nameStart, i - nameStart);
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || tag[i] != '=') {
      if (!name.empty()) out.push_back({name, ""});
      continue;
    }
    ++i;
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size()) break;
    char quote = tag[i];
    if (quote != '"' && quote != '\'') break;
    size_t end = tag.find(quote, i + 1);
    if (end == std::string::npos) break;
    out.push_back({name, tag.substr(i + 1, end - i - 1)});
    i = end + 1;
  }
  return out;
}

// Whether every pixel of a rasterised picture is fully opaque.
bool Opaque(SDL_Surface* surface) {
  // Answering false is the cautious choice, as it only costs the faster copy. The loop below reads
  // four bytes per pixel, which holds because Rasterise converts to ARGB8888 first.
  if (!surface->format->Amask || SDL_MUSTLOCK(surface)) return false;
  const Uint32 mask = surface->format->Amask;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x)
      if ((row[x] & mask) != mask) return false;
  }
  return true;
}

// The viewBox's four numbers, when the root has one.
bool ViewBox(const std::string& text, float box[4]) {
  std::istringstream in(text);
  for (int i = 0; i < 4; ++i) {
    if (!(in >> box[i])) return false;
    // Accepts "0 0 100 50" as well as "0,0,100,50".
    if (in.peek() == ',') in.get();
  }
  return box[2] > 0 && box[3] > 0;
}
}  // namespace

PictureBook::PictureBook(SDL_Renderer* renderer) : renderer_(renderer) {}

PictureBook::~PictureBook() {
  // Textures belong to the renderer, so this has to run before the renderer is destroyed.
  for (auto& [name, entry] : entries_)
    for (Made& made : entry.made)
      if (made.texture) SDL_DestroyTexture(made.texture);
}

PictureBook::Entry* PictureBook::EntryOf(const std::string& picture) {
  if (picture.empty()) return nullptr;
  if (auto it = entries_.find(picture); it != entries_.end()) return &it->second;
  // A picture that failed before is turned away here, so its file is not read again and its error
  // is logged once.
  if (missing_.count(picture)) return nullptr;
  auto fail = [&](const std::string& why) -> Entry* {
    LogError("pictures: " + picture + ": " + why);
    missing_[picture] = true;
    return nullptr;
  };
  std::optional<std::string> text = Resources::LoadText("art/" + picture + ".svg");
  if (!text) return fail("no such file under " + Resources::PathOf("art"));
  size_t open = text->find("<svg");
  size_t close = open == std::string::npos ? open : text->find('>', open);
  if (close == std::string::npos) return fail("no <svg> root");
  // The root keeps its other attributes; its size is given anew for each rasterisation, stretched to it.
  float box[4] = {0, 0, 0, 0};
  bool selfClosing = (*text)[close - 1] == '/';
  // Takes the text between "<svg" and the closing bracket, without the slash of a self-closing
  // root, which would otherwise be read as an attribute.
  std::string inner = text->substr(open + 4, close - open - 4 - (selfClosing ? 1 : 0));
  std::string root = "<svg";
  for (const Attribute& a : Attributes(inner)) {
    if (a.name == "viewBox") ViewBox(a.value, box);
    // Rasterise writes these three itself, and an XML tag may not carry the same attribute twice.
    if (a.name == "width" || a.name == "height" || a.name == "preserveAspectRatio") continue;
    root += " " + a.name + "=\"" + a.value + "\"";
  }
  if (box[2] <= 0 || box[3] <= 0) return fail("the root has no viewBox");
  Entry entry;
  entry.source.width = box[2];
  entry.source.height = box[3];
  // The offset just past the last attribute, where Rasterise inserts the size. A file starting
  // with the root <svg viewBox="0 0 10 20"> gives 24, the place of its closing bracket.
  entry.source.sizeAt = open + root.size();
  entry.source.svg = text->substr(0, open) + root + (selfClosing ? "/>" : ">") + text->substr(close + 1);
  return &entries_.emplace(picture, std::move(entry)).first->second;
}

float PictureBook::Aspect(const std::string& picture) {
  Entry* entry = EntryOf(picture);
  // EntryOf accepts only a viewBox with positive sides, so the division is sound. 0 means there is
  // no such picture.
  return entry ? entry->source.width / entry->source.height : 0;
}

Vector2 PictureBook::CanvasSize(const std::string& picture) {
  Entry* entry = EntryOf(picture);
  return entry ? Vector2{entry->source.width, entry->source.height} : Vector2{};
}

SDL_Texture* PictureBook::Rasterise(const Source& source, int w, int h) {
  char size[96];
  std::snprintf(size, sizeof size, " width=\"%d\" height=\"%d\" preserveAspectRatio=\"none\"", w, h);
  std::string svg = source.svg;
  // Inserted into a copy, so the kept source can serve any number of sizes.
  svg.insert(source.sizeAt, size);
  SDL_Texture* texture = nullptr;
  bool opaque = false;
  // SDL reads straight from this string without copying it, so svg has to stay unchanged until the
  // stream is closed.
  if (SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()))) {
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    // The software renderer copies ARGB onto the screen without reordering the channels of every pixel.
    if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
      SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(surface);
      surface = argb;
    }
    if (surface) {
      opaque = Opaque(surface);
      texture = SDL_CreateTextureFromSurface(renderer_, surface);
      SDL_FreeSurface(surface);
    }
  }
  if (!texture) return nullptr;
  // A picture with no see-through pixel (a backdrop) is copied without blending, several times faster.
  if (opaque) SDL_SetTextureUserData(texture, &kOpaqueMark);
  SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  ++rasterisations_;
  // Counted only once the texture exists. Whoever destroys it subtracts the same product, which
  // keeps the total equal to what is held.
  pixels_ += static_cast<int64_t>(w) * h;
  return texture;
}

// Tells whether this size was also asked for in the previous frame. A size first seen in frame 10
// is not steady, and asked for again in frame 11 it is.
bool PictureBook::Steady(Entry& entry, int w, int h) {
  for (Ask& ask : entry.asks) {
    if (ask.w != w || ask.h != h) continue;
    // Only the first ask in a frame works out the answer. Later ones reuse it, since ask.frame no
    // longer holds the earlier frame.
    if (ask.frame != frame_) {
      ask.steady = ask.frame + 1 == frame_;
      ask.frame = frame_;
    }
    return ask.steady;
  }
  entry.asks.push_back({w, h, frame_, false});
  return false;
}

SDL_Texture* PictureBook::Texture(const std::string& picture, SDL_FRect& box) {
  Entry* entry = EntryOf(picture);
  if (!entry) return nullptr;
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  sx = std::max(sx, 0.01f), sy = std::max(sy, 0.01f);
  int w = static_cast<int>(std::lround(box.w * sx)), h = static_cast<int>(std::lround(box.h * sy));
  if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) return nullptr;
  // The box is moved onto whole output pixels to match the texture one to one. At scale 2 a width
  // of 10.3 is 20.6 pixels, so the texture is 21 wide and the box becomes 10.5.
  box = {std::round(box.x * sx) / sx, std::round(box.y * sy) / sy, static_cast<float>(w) / sx,
         static_cast<float>(h) / sy};

  bool steady = Steady(*entry, w, h);
  Made* exact = nullptr;
  Made* near = nullptr;
  float nearest = kStandInTolerance;
  for (Made& made : entry->made) {
    if (made.w == w && made.h == h) {
      exact = &made;
      break;
    }
    // The worse of the two sides counts. For 100 by 100, a 90 by 100 texture is off by 0.1 and may
    // stand in, while 80 by 100 is off by 0.2 and may not.
    float off = std::max(std::abs(static_cast<float>(made.w - w)) / static_cast<float>(w),
                         std::abs(static_cast<float>(made.h - h)) / static_cast<float>(h));
    if (off < nearest) nearest = off, near = &made;
  }
  // A picture that grows or shrinks is drawn from a near size instead of being rasterised every
  // frame. Once the same size comes up in two frames running, it gets its own texture.
  Made* use = exact ? exact : (!steady ? near : nullptr);
  if (!use) {
    SDL_Texture* texture = Rasterise(entry->source, w, h);
    if (!texture) {
      // A picture the loader cannot draw counts as missing from now on: its object keeps its plain shape,
      // and the log says so once rather than every frame.
      LogError("pictures: " + picture + ": cannot be drawn: " + SDL_GetError());
      // The other sizes go too, because erasing the entry would lose the only record of them. The
      // entry pointer is dead after the erase.
      for (Made& made : entry->made) {
        pixels_ -= static_cast<int64_t>(made.w) * made.h;
        SDL_DestroyTexture(made.texture);
      }
      entries_.erase(picture);
      missing_[picture] = true;
      return nullptr;
    }
    entry->made.push_back({texture, w, h, frame_});
    use = &entry->made.back();
  }
  use->lastUsed = frame_;
  return use->texture;
}

bool PictureBook::Draw(const std::string& picture, SDL_FRect box, Color tint, bool mirrored) {
  SDL_Texture* texture = Texture(picture, box);
  if (!texture) return false;
  // The texture is shared by every draw of this size and keeps the last tint, so it is set before
  // each copy.
  SetTint(texture, tint);
  if (mirrored)
    SDL_RenderCopyExF(renderer_, texture, nullptr, &box, 0, nullptr, SDL_FLIP_HORIZONTAL);
  else
    SDL_RenderCopyF(renderer_, texture, nullptr, &box);
  return true;
}

void SetTint(SDL_Texture* texture, Color tint) {
  SDL_Color c = ToSdl(tint);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  // An opaque picture still needs blending while its tint is translucent, and goes back to the
  // quick copy once the tint is solid.
  if (SDL_GetTextureUserData(texture) == &kOpaqueMark)
    SDL_SetTextureBlendMode(texture, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void PictureBook::Evict() {
  std::vector<std::pair<uint64_t, SDL_Texture*>> all;
  for (auto& [name, entry] : entries_)
    for (Made& made : entry.made) all.push_back({made.lastUsed, made.texture});
  std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [used, oldest] : all) {
    SDL_Texture* texture = oldest;  // captured below: the web build's compiler captures no binding
    bool old = used + kKeepFrames < frame_;
    // The list runs from the oldest, so the first texture worth keeping ends the work. In frame
    // 5000 those last used in 1399 or earlier always go. Newer ones go only over budget, and never
    // if drawn in this frame or the one before, so a crowded view may exceed the budget.
    if (!old && (pixels_ <= kPixelBudget || used + 1 >= frame_)) break;
    for (auto& [name, entry] : entries_) {
      auto it = std::find_if(entry.made.begin(), entry.made.end(),
                             [texture](const Made& m) { return m.texture == texture; });
      if (it == entry.made.end()) continue;
      pixels_ -= static_cast<int64_t>(it->w) * it->h;
      SDL_DestroyTexture(it->texture);
      entry.made.erase(it);
      break;
    }
  }
}

void PictureBook::EndFrame() {
  for (auto& [name, entry] : entries_)
    std::erase_if(entry.asks, [this](const Ask& a) { return a.frame + 1 < frame_; });
  // Runs before the counter moves on, so frame_ still names the frame just drawn and its textures
  // count as fresh.
  Evict();
  ++frame_;
}
