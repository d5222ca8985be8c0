#pragma once
// The real web service: downloads on background threads with libcurl, decodes the picture there,
// and hands the result to the main thread.
#include <atomic>
#include <list>
#include <memory>
#include <thread>

#include "platform/web.h"

class CurlWebService : public WebService {
 public:
  explicit CurlWebService(Runtime& runtime);
  // Abandons running downloads and waits for their threads.
  ~CurlWebService() override;

 protected:
  void StartDownload(const std::string& url, const DownloadLimits& limits,
                     std::shared_ptr<ImageDownload> request) override;

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
  };
  void Fetch(const std::string& url, const DownloadLimits& limits, std::shared_ptr<ImageDownload> request);
  void JoinFinished();

  std::atomic<bool> stopping_{false};
  std::list<Worker> workers_;  // touched on the main thread only
};
