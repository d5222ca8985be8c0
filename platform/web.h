#pragma once
// The web: opening an address in the player's browser, and downloading a picture in the background.
// Results arrive on the main thread, between frames, through Runtime::Post.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"

class Runtime;

// Only plain web addresses (http or https, with a host, no blanks or control characters) are used.
bool IsWebAddress(const std::string& url);

struct DownloadLimits {
  double connectSeconds = 10;
  double totalSeconds = 30;
  size_t maxBytes = 4u << 20;  // a body beyond this is abandoned while it arrives
  int maxSide = 4096;          // the decoded picture's largest width or height
};

// A picture on its way; filled in on the main thread.
struct ImageDownload {
  bool isDone = false;
  TextureRef texture;  // the decoded picture, when it succeeded
  std::string error;   // why it failed
  bool succeeded() const { return isDone && texture != nullptr; }
};

class WebService {
 public:
  explicit WebService(Runtime& runtime) : runtime_(runtime) {}
  virtual ~WebService() = default;
  WebService(const WebService&) = delete;
  WebService& operator=(const WebService&) = delete;

  // Hands an http or https address to `onOpenUrl`; any other is logged and refused.
  bool OpenUrl(const std::string& url);
  // Set by the front end: opens an accepted address in the desktop's browser.
  std::function<void(const std::string& url)> onOpenUrl;
  // Every address accepted so far, in order.
  const std::vector<std::string>& openedUrls() const { return opened_; }

  // Downloads and decodes a picture (a plain GET); a refused address fails at once.
  std::shared_ptr<ImageDownload> DownloadImage(const std::string& url, const DownloadLimits& limits = {});

 protected:
  virtual void StartDownload(const std::string& url, const DownloadLimits& limits,
                             std::shared_ptr<ImageDownload> request) = 0;
  // Completes a request on the main thread; safe to call from any thread. A null texture is a failure.
  void Deliver(std::shared_ptr<ImageDownload> request, std::string url, TextureRef texture,
               std::string error);

 private:
  Runtime& runtime_;
  std::vector<std::string> opened_;
};

// The network service of this build: libcurl on the desktop, the page's fetch in the browser.
std::unique_ptr<WebService> MakeNetworkWebService(Runtime& runtime);

// No network: every download fails (tests, and before the real service is installed).
class OfflineWebService : public WebService {
 public:
  using WebService::WebService;

 protected:
  void StartDownload(const std::string& url, const DownloadLimits& limits,
                     std::shared_ptr<ImageDownload> request) override;
};
