/*
 * Serves fixed replies to download tests over loopback. One thread accepts connections and gives
 * each its own thread, which reads the request head, looks the path up in routes_ and writes the
 * reply. stop_ ends their loops, and mutex_ guards routes_ and connections_. FramesUntil is the
 * test's side: it runs game frames while downloads go on in the background.
 */
#include "tests/support/http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace {
// Longest single wait in poll, so a loop looks at stop_ again within about 50 ms.
constexpr int kPollMs = 50;

sockaddr_in Loopback(int port) {
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return addr;
}

int BoundSocket(int& port) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  int yes = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  // Port 0 asks the system for a free port; getsockname below tells which one it gave.
  sockaddr_in addr = Loopback(0);
  socklen_t len = sizeof addr;
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    close(fd);
    return -1;
  }
  port = ntohs(addr.sin_port);
  return fd;
}

bool SendAll(int fd, const std::string& data) {
  size_t sent = 0;
  while (sent < data.size()) {
    // MSG_NOSIGNAL turns a closed peer into an error return, where SIGPIPE could end the whole
    // test process. send may also take just part of the data, hence the loop.
    ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;  // the client gave up
    sent += static_cast<size_t>(n);
  }
  return true;
}

const char* Reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 302:
      return "Found";
    case 404:
      return "Not Found";
    default:
      return "Status";
  }
}
}  // namespace

LocalHttpServer::LocalHttpServer() {
  listenFd_ = BoundSocket(port_);
  // On failure listenFd_ ends at -1, so listening() is false and no acceptor starts.
  if (listenFd_ < 0 || listen(listenFd_, 16) != 0) {
    if (listenFd_ >= 0) close(listenFd_);
    listenFd_ = -1;
    return;
  }
  acceptor_ = std::thread([this] { Accept(); });
}

LocalHttpServer::~LocalHttpServer() {
  stop_ = true;
  // The acceptor goes first: once it has ended, no more threads can be added to connections_.
  if (acceptor_.joinable()) acceptor_.join();
  std::vector<std::thread> connections;
  {
    std::lock_guard lock(mutex_);
    // The threads are moved out and joined without the lock, because Answer takes mutex_ for its
    // lookup and a join under it could wait forever.
    connections.swap(connections_);
  }
  for (auto& t : connections) t.join();
  if (listenFd_ >= 0) close(listenFd_);
}

int LocalHttpServer::ClosedPort() {
  int port = 0;
  int fd = BoundSocket(port);
  if (fd >= 0) close(fd);  // bound but never listening, then released
  return port;
}

void LocalHttpServer::Route(const std::string& path, HttpReply reply) {
  std::lock_guard lock(mutex_);
  routes_[path] = std::move(reply);
}

std::string LocalHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalHttpServer::Accept() {
  while (!stop_) {
    pollfd p{listenFd_, POLLIN, 0};
    if (poll(&p, 1, kPollMs) <= 0) continue;
    int fd = accept(listenFd_, nullptr, nullptr);
    if (fd < 0) continue;
    std::lock_guard lock(mutex_);
    connections_.emplace_back([this, fd] {
      Answer(fd);
      close(fd);
    });
  }
}

void LocalHttpServer::Answer(int fd) {
  // The request head, read until its blank line
  std::string head;
  char buffer[2048];
  // A pass counts as 50 ms whether it waited or read, so 40 passes, or about 2 s, bound a slow
  // client.
  for (int waited = 0; head.find("\r\n\r\n") == std::string::npos && waited < 2000 && !stop_;
       waited += kPollMs) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, kPollMs) <= 0) continue;
    ssize_t n = recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) return;
    head.append(buffer, static_cast<size_t>(n));
  }
  // "GET /a.png HTTP/1.1" gives "/a.png". With no space at all, start + 1 wraps to 0 and the
  // second search finds nothing either, so the next line returns.
  size_t start = head.find(' '), end = head.find(' ', start + 1);
  if (start == std::string::npos || end == std::string::npos) return;
  std::string path = head.substr(start + 1, end - start - 1);

  HttpReply reply;
  reply.status = 404;
  reply.contentType = "text/plain";
  reply.body = "no such page";
  {
    std::lock_guard lock(mutex_);
    // The reply is copied under the lock, so sending it holds up neither Route nor other
    // connections.
    if (auto it = routes_.find(path); it != routes_.end()) reply = it->second;
  }
  if (reply.stall) {
    // Hold the connection until the client leaves or the server stops.
    while (!stop_) {
      pollfd p{fd, POLLIN, 0};
      // Whatever the client still sends is read and dropped; 0 or less from recv means it has
      // gone.
      if (poll(&p, 1, kPollMs) > 0 && recv(fd, buffer, sizeof buffer, 0) <= 0) return;
    }
    return;
  }
  std::string response = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) + "\r\n";
  response += "Content-Type: " + reply.contentType + "\r\nConnection: close\r\n";
  if (!reply.location.empty()) response += "Location: " + reply.location + "\r\n";
  // Without a length, the client takes the end of the connection as the end of the body.
  if (reply.sendLength) response += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
  response += "\r\n";
  if (SendAll(fd, response)) SendAll(fd, reply.body);
  // Ends the sending side after the data; the thread made in Accept then closes the descriptor.
  shutdown(fd, SHUT_WR);
}

bool FramesUntil(Runtime& runtime, const std::function<bool()>& done) {
  for (int i = 0; i < 3000; ++i) {  // about 15 s at most; the downloads' own limits are far shorter
    if (done()) return true;
    runtime.Frame(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Covers the last frame, which the loop ran after its last check.
  return done();
}
