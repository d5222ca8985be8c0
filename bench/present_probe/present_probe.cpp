// Preloaded into a program under measurement (LD_PRELOAD): writes the monotonic time, in nanoseconds, at
// which its first frame was presented to the descriptor BUDNI_PROBE_FD, then ends the program at once, or
// BUDNI_PROBE_SECONDS later, writing its peak memory first. A timer rather than a count of frames: a still
// window presents none.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

struct SDL_Renderer;

namespace {
int Fd() {
  const char* fd = std::getenv("BUDNI_PROBE_FD");
  return fd ? std::atoi(fd) : -1;
}

void WriteLine(long long value) {
  char line[32];
  int n = std::snprintf(line, sizeof line, "%lld\n", value);
  if (int fd = Fd(); fd >= 0 && write(fd, line, static_cast<size_t>(n)) != n) _exit(3);
}

// Writes the program's peak resident memory in kB (the kernel's high-water mark of this program: read
// here, since the exit's figure may hold the parent's, lent by vfork) and ends it.
void End(int) {
  char status[4096];
  int file = open("/proc/self/status", O_RDONLY);
  ssize_t n = file >= 0 ? read(file, status, sizeof status - 1) : -1;
  const char* hwm = nullptr;
  if (n > 0) {
    status[n] = 0;
    hwm = std::strstr(status, "VmHWM:");
  }
  WriteLine(hwm ? std::strtol(hwm + 6, nullptr, 10) : 0);
  _exit(0);
}
}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static Present real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  static bool first = true;
  if (real) real(renderer);
  if (!first) return;
  first = false;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  WriteLine(static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  const char* seconds = std::getenv("BUDNI_PROBE_SECONDS");
  if (!seconds || std::atoi(seconds) <= 0) End(0);
  signal(SIGALRM, End);
  alarm(static_cast<unsigned>(std::atoi(seconds)));
}
