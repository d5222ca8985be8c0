#pragma once
// The browser's web service: pictures come through the page's fetch, within the desktop's limits (an
// answer within the connect time, the whole body within the total time, a body abandoned as soon as it
// grows past the byte limit, the decoded size), and are decoded between frames. The page's own rules
// apply on top: a picture from another site arrives only when that site allows it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/web.h"

class FetchWebService : public WebService {
 public:
  using WebService::WebService;
  // Abandons the downloads still running; their answers are dropped.
  ~FetchWebService() override;

  // A download has ended, with its body or the reason there is none (called by the page).
  void Finish(int id, const uint8_t* body, size_t size, const std::string& error);

 protected:
  void StartDownload(const std::string& url, const DownloadLimits& limits,
                     std::shared_ptr<ImageDownload> request) override;

 private:
  struct Pending {
    std::string url;
    int maxSide = 0;
    std::shared_ptr<ImageDownload> request;
  };
  std::map<int, Pending> pending_;
  int nextId_ = 1;
};
