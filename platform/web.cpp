/*
 * Addresses are checked by IsWebAddress before they are opened or downloaded, and a refusal is
 * logged through Printable. An accepted OpenUrl is recorded and handed to the front end's
 * callback. A download returns a request at once, which Deliver later completes through a task
 * posted to the runtime, whether the address was refused or the transfer ran.
 */
#include "platform/web.h"

#include <algorithm>
#include <cctype>

#include "platform/log.h"
#include "platform/runtime.h"

namespace {
constexpr size_t kMaxAddressLength = 2048;

// An address as it may go into one log line.
std::string Printable(const std::string& text) {
  std::string out = text.substr(0, 200);
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  // Replacing characters keeps the length, so a difference in size means the text was cut at 200.
  return text.size() > out.size() ? out + "..." : out;
}

// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}
}  // namespace

bool IsWebAddress(const std::string& url) {
  if (url.size() > kMaxAddressLength) return false;
  size_t rest;
  if (StartsWithNoCase(url, "https://"))
    rest = 8;
  else if (StartsWithNoCase(url, "http://"))
    rest = 7;
  else
    return false;
  if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#')
    return false;  // no host
  return std::none_of(url.begin(), url.end(), [](char c) {
    // Without the cast, bytes above 0x7f could be negative where char is signed and count as
    // control characters.
    auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
}

bool WebService::OpenUrl(const std::string& url) {
  if (!IsWebAddress(url)) {
    LogWarning("web: refused to open \"" + Printable(url) + "\": only http and https addresses are opened");
    return false;
  }
  opened_.push_back(url);
  LogInfo("web: open " + url);
  if (onOpenUrl) onOpenUrl(url);
  return true;
}

std::shared_ptr<ImageDownload> WebService::DownloadImage(const std::string& url,
                                                         const DownloadLimits& limits) {
  auto request = std::make_shared<ImageDownload>();
  if (!IsWebAddress(url))
    Deliver(request, Printable(url), nullptr, "only http and https addresses are downloaded");
  else
    StartDownload(url, limits, request);
  return request;
}

void WebService::Deliver(std::shared_ptr<ImageDownload> request, std::string url, TextureRef texture,
                         std::string error) {
  // The closure shares ownership of the request, so it can be filled in even if the caller has
  // dropped it; `mutable` lets the captured values be moved out.
  runtime_.Post([request = std::move(request), url = std::move(url), texture = std::move(texture),
                 error = std::move(error)]() mutable {
    request->texture = std::move(texture);
    request->error = std::move(error);
    request->isDone = true;
    if (!request->texture) LogWarning("web: download of " + url + " failed: " + request->error);
  });
}

void OfflineWebService::StartDownload(const std::string& url, const DownloadLimits&,
                                      std::shared_ptr<ImageDownload> request) {
  Deliver(std::move(request), url, nullptr, "no network in this run");
}
