/*
 * Downloads run on one worker thread apiece, using a libcurl that is loaded at run time.
 * StartDownload starts a worker, Fetch performs the transfer while Receive collects the body and
 * Progress watches for shutdown, and the outcome goes back through Deliver. Workers share the
 * loaded function table and the stopping flag. Their threads are joined by a later StartDownload
 * or by the destructor.
 */
#include "platform/web_curl.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <mutex>
#include <string>
#include <vector>

namespace {
constexpr const char* kCurlLibrary = "libcurl.so.4";

struct Transfer {
  std::vector<uint8_t> body;
  size_t maxBytes = 0;
  bool tooBig = false;
  const std::atomic<bool>* stopping = nullptr;
};

// A body of exactly maxBytes is accepted. Returning fewer bytes than were offered makes curl
// report a write error, so tooBig keeps the real reason for Fetch's message.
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

// A nonzero result makes curl abort the transfer, which is how the destructor cuts a running
// download short.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->stopping->load() ? 1 : 0;
}

// libcurl and the many libraries it brings are loaded on the first download, not with the game: most
// runs never download, and a player waits for every library at start-up.
struct CurlApi {
  CURLcode (*globalInit)(long flags);
  CURL* (*easyInit)();
  CURLcode (*easySetopt)(CURL* curl, CURLoption option, ...);
  CURLcode (*easyPerform)(CURL* curl);
  void (*easyCleanup)(CURL* curl);
  const char* (*easyStrerror)(CURLcode code);
};

template <class F>
bool Bind(void* library, const char* name, F& function) {
  function = reinterpret_cast<F>(dlsym(library, name));
  return function != nullptr;
}

// The loaded library, or null with the reason it cannot be had; loaded once, by the first caller.
const CurlApi* Curl(std::string& why) {
  // Must come before `api`, whose initializer writes it. Static initialization runs once while
  // other threads wait, so concurrent first downloads are fine; a failure is remembered too, and
  // later calls do not try to load again.
  static std::string failure;
  static const CurlApi* api = []() -> const CurlApi* {
    void* library = dlopen(kCurlLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
      failure = std::string("cannot load ") + kCurlLibrary + ": " + dlerror();
      return nullptr;
    }
    // Static because the returned pointer is used by later downloads on other threads.
    static CurlApi loaded{};
    if (!Bind(library, "curl_global_init", loaded.globalInit) ||
        !Bind(library, "curl_easy_init", loaded.easyInit) ||
        !Bind(library, "curl_easy_setopt", loaded.easySetopt) ||
        !Bind(library, "curl_easy_perform", loaded.easyPerform) ||
        !Bind(library, "curl_easy_cleanup", loaded.easyCleanup) ||
        !Bind(library, "curl_easy_strerror", loaded.easyStrerror)) {
      failure = std::string(kCurlLibrary) + " lacks a function the game uses";
      return nullptr;
    }
    // Runs inside the one-time initialization, so it finishes before a caller can create a curl
    // handle.
    loaded.globalInit(CURL_GLOBAL_DEFAULT);
    return &loaded;
  }();
  why = failure;
  return api;
}
}  // namespace

std::unique_ptr<WebService> MakeNetworkWebService(Runtime& runtime) {
  return std::make_unique<CurlWebService>(runtime);
}

CurlWebService::CurlWebService(Runtime& runtime) : WebService(runtime) {}

// The flag is raised before joining, so transfers end early instead of running to their time-outs.
// Workers use this object, and destroying a joinable std::thread would terminate the program, so
// the joins cannot be skipped.
CurlWebService::~CurlWebService() {
  stopping_ = true;
  for (auto& w : workers_)
    if (w.thread.joinable()) w.thread.join();
}

// Joins workers whose flag is set, so the wait is short and the frame is not held up by a running
// transfer.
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
  // The address and limits are captured by copy because the caller's references may be gone before
  // the thread uses them.
  std::thread thread([this, url, limits, request = std::move(request), finished]() mutable {
    Fetch(url, limits, std::move(request));
    finished->store(true);
  });
  workers_.push_back({std::move(thread), std::move(finished)});
}

void CurlWebService::Fetch(const std::string& url, const DownloadLimits& limits,
                           std::shared_ptr<ImageDownload> request) {
  // Loaded on this thread, so the frame never waits for it; the first download loads it once for all.
  std::string why;
  const CurlApi* api = Curl(why);
  CURL* curl = api ? api->easyInit() : nullptr;
  if (!curl) {
    // An empty reason means the library loaded but gave no handle.
    Deliver(std::move(request), url, nullptr, why.empty() ? "the web client could not start" : why);
    return;
  }
  Transfer transfer;
  transfer.maxBytes = limits.maxBytes;
  transfer.stopping = &stopping_;
  // Starts empty so that a failure without a detailed message falls back to easyStrerror below.
  char errorText[CURL_ERROR_SIZE] = {};
  api->easySetopt(curl, CURLOPT_URL, url.c_str());
  api->easySetopt(curl, CURLOPT_HTTPGET, 1L);
  api->easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  api->easySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  api->easySetopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  api->easySetopt(curl, CURLOPT_MAXREDIRS, 5L);
  // easySetopt is variadic and converts nothing, so numbers must already have the type curl reads:
  // 10 seconds becomes the long 10000.
  api->easySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectSeconds * 1000));
  api->easySetopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalSeconds * 1000));
  // Turns HTTP statuses of 400 and above into failures, so an error page is not passed to the
  // decoder.
  api->easySetopt(curl, CURLOPT_FAILONERROR, 1L);
  api->easySetopt(curl, CURLOPT_NOSIGNAL, 1L);  // time-outs without signals: we run on our own thread
  // Refuses early when the server announces the size; Receive still enforces the limit when it
  // does not.
  api->easySetopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
  api->easySetopt(curl, CURLOPT_WRITEFUNCTION, Receive);
  api->easySetopt(curl, CURLOPT_WRITEDATA, &transfer);
  // The progress callback is called only with this switched off; without it, shutdown could not
  // interrupt a transfer.
  api->easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
  api->easySetopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
  api->easySetopt(curl, CURLOPT_XFERINFODATA, &transfer);
  api->easySetopt(curl, CURLOPT_ERRORBUFFER, errorText);
  api->easySetopt(curl, CURLOPT_USERAGENT, "budni");
  CURLcode code = api->easyPerform(curl);
  api->easyCleanup(curl);

  if (code != CURLE_OK) {
    // Both ways of exceeding the limit, announced size or bytes received, give the same message.
    std::string why = transfer.tooBig || code == CURLE_FILESIZE_EXCEEDED
                          ? "the body is larger than " + std::to_string(limits.maxBytes) + " bytes"
                          : std::string(errorText[0] ? errorText : api->easyStrerror(code));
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
  // The non-null texture is what marks success, so the error stays empty.
  Deliver(std::move(request), url, std::make_shared<const Texture>(std::move(*texture)), "");
}
