// Preloaded into a program under measurement (LD_PRELOAD): writes the monotonic time, in nanoseconds, at
// which its first frame was presented to the descriptor BUDNI_PROBE_FD, and ends the program at once after
// BUDNI_PROBE_PRESENTS presents, so the parent reads its peak memory from its exit.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static Present real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  static int presents = 0;
  static const char* fd = std::getenv("BUDNI_PROBE_FD");
  static const char* last = std::getenv("BUDNI_PROBE_PRESENTS");
  if (real) real(renderer);
  if (++presents == 1 && fd) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[32];
    int n = std::snprintf(line, sizeof line, "%lld\n",
                          static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    if (write(std::atoi(fd), line, static_cast<size_t>(n)) != n) _exit(3);
  }
  if (last && presents >= std::atoi(last)) _exit(0);
}
