// Preloaded into a program under measurement (LD_PRELOAD): writes the monotonic time, in nanoseconds, at
// which its first frame was presented to the descriptor BUDNI_PROBE_FD, then ends the program at once, or
// BUDNI_PROBE_SECONDS later, so the parent reads its peak memory from its exit. A timer rather than a
// count of frames: a still window presents none.
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

struct SDL_Renderer;

namespace {
void End(int) {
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
  if (const char* fd = std::getenv("BUDNI_PROBE_FD")) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[32];
    int n = std::snprintf(line, sizeof line, "%lld\n",
                          static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    if (write(std::atoi(fd), line, static_cast<size_t>(n)) != n) _exit(3);
  }
  const char* seconds = std::getenv("BUDNI_PROBE_SECONDS");
  if (!seconds || std::atoi(seconds) <= 0) _exit(0);
  signal(SIGALRM, End);
  alarm(static_cast<unsigned>(std::atoi(seconds)));
}
