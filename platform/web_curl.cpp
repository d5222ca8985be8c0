#include "platform/web_curl.h"

#include <curl/curl.h>

#include <mutex>
#include <string>
#include <vector>

namespace {
struct Transfer {
  std::vector<uint8_t> body;
  size_t maxBytes = 0;
  bool tooBig = false;
  const std::atomic<bool>* stopping = nullptr;
};

size_t Receive(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t bytes = size * count;
  if (t->body.size() + bytes > t->maxBytes) {
    t->tooBig = true;
    return 0;  // curl abandons the transfer
  }
  t->body.insert(t->body.end(), data, data + bytes);
  return bytes;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->stopping->load() ? 1 : 0;
}

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
}  // namespace

std::unique_ptr<WebService> MakeNetworkWebService(Runtime& runtime) {
  return std::make_unique<CurlWebService>(runtime);
}

CurlWebService::CurlWebService(Runtime& runtime) : WebService(runtime) {
  InitCurlOnce();
}

CurlWebService::~CurlWebService() {
  stopping_ = true;
  for (auto& w : workers_)
    if (w.thread.joinable()) w.thread.join();
}

void CurlWebService::JoinFinished() {
  for (auto it = workers_.begin(); it != workers_.end();) {
    if (it->finished->load()) {
      it->thread.join();
      it = workers_.erase(it);
    } else {
      ++it;
    }
  }
}

void CurlWebService::StartDownload(const std::string& url, const DownloadLimits& limits,
                                   std::shared_ptr<ImageDownload> request) {
  JoinFinished();
  auto finished = std::make_shared<std::atomic<bool>>(false);
  std::thread thread([this, url, limits, request = std::move(request), finished]() mutable {
    Fetch(url, limits, std::move(request));
    finished->store(true);
  });
  workers_.push_back({std::move(thread), std::move(finished)});
}

void CurlWebService::Fetch(const std::string& url, const DownloadLimits& limits,
                           std::shared_ptr<ImageDownload> request) {
  CURL* curl = curl_easy_init();
  if (!curl) {
    Deliver(std::move(request), url, nullptr, "the web client could not start");
    return;
  }
  Transfer transfer;
  transfer.maxBytes = limits.maxBytes;
  transfer.stopping = &stopping_;
  char errorText[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectSeconds * 1000));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalSeconds * 1000));
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // time-outs without signals: we run on our own thread
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "budni");
  CURLcode code = curl_easy_perform(curl);
  curl_easy_cleanup(curl);

  if (code != CURLE_OK) {
    std::string why = transfer.tooBig || code == CURLE_FILESIZE_EXCEEDED
                          ? "the body is larger than " + std::to_string(limits.maxBytes) + " bytes"
                          : std::string(errorText[0] ? errorText : curl_easy_strerror(code));
    Deliver(std::move(request), url, nullptr, why);
    return;
  }
  // The decode decides what the body is, whatever the server called it.
  std::string error;
  auto texture = DecodePng(transfer.body.data(), transfer.body.size(), limits.maxSide, &error);
  if (!texture) {
    Deliver(std::move(request), url, nullptr, error);
    return;
  }
  Deliver(std::move(request), url, std::make_shared<const Texture>(std::move(*texture)), "");
}
