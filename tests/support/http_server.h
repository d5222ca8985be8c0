#pragma once
// A tiny HTTP server on 127.0.0.1 for download tests: fixed replies by path, one thread per
// connection, everything bounded by short socket time-outs.
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime.h"

struct HttpReply {
  int status = 200;
  std::string contentType = "image/png";
  std::string body;
  bool sendLength = true;  // without it the body runs until the connection closes
  bool stall = false;      // accept the request and never answer
  std::string location;    // a redirect's target
};

class LocalHttpServer {
 public:
  LocalHttpServer();
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  void Route(const std::string& path, HttpReply reply);
  std::string Url(const std::string& path) const;
  bool listening() const { return listenFd_ >= 0; }
  // A loopback port nothing listens on: connecting to it is refused.
  static int ClosedPort();

 private:
  void Accept();
  void Answer(int fd);

  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::map<std::string, HttpReply> routes_;
  std::thread acceptor_;
  std::vector<std::thread> connections_;  // guarded by mutex_
};

// Runs frames (pausing a moment between them, so background work can finish) until `done` holds;
// false when it never did within a generous bound.
bool FramesUntil(Runtime& runtime, const std::function<bool()>& done);
