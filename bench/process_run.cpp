/*
 * Starts a program with the probe preloaded and turns the two numbers it writes into a start-up
 * time and a peak memory. The environment, arguments and pipe are made first, then the child is
 * spawned, its output read until the pipe closes, and the child reaped. The first failure is kept
 * in the result's error text, and later steps check that text before they add to it or read the
 * figures.
 */
#include "bench/process_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>

extern char** environ;

namespace {
constexpr int kProbeFd = 3;
// Limits each wait on the pipe, not the whole run, so the extra seconds asked of the probe have to
// stay under 30.
constexpr int kTimeoutMs = 30000;

// Reads the same monotonic clock as the probe, so times taken in the two processes can be
// subtracted.
long long NowNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The pointers lead into the strings themselves, so `texts` must outlive them unchanged. The
// closing null is how posix_spawn finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> out;
  for (auto& t : texts) out.push_back(t.data());
  out.push_back(nullptr);
  return out;
}
}  // namespace

ProcessRun RunToPresent(const std::vector<std::string>& argv, const std::string& probe, int secondsMore,
                        const std::vector<std::string>& env) {
  ProcessRun run;
  std::vector<std::string> environment;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    if (entry.rfind("LD_PRELOAD=", 0) == 0 || entry.rfind("SDL_VIDEODRIVER=", 0) == 0 ||
        entry.rfind("SDL_AUDIODRIVER=", 0) == 0)
      continue;
    environment.push_back(entry);
  }
  environment.insert(
      environment.end(),
      {"LD_PRELOAD=" + probe, "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
       "BUDNI_PROBE_FD=" + std::to_string(kProbeFd), "BUDNI_PROBE_SECONDS=" + std::to_string(secondsMore)});
  environment.insert(environment.end(), env.begin(), env.end());
  std::vector<std::string> args = argv;

  int pipeFds[2];
  // Close-on-exec shuts both original ends in the child; the copy that dup2 makes for the probe
  // does not carry the flag and stays open.
  if (pipe2(pipeFds, O_CLOEXEC) != 0) {
    run.error = std::string("pipe: ") + std::strerror(errno);
    return run;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], kProbeFd);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  auto argp = Pointers(args);
  auto envp = Pointers(environment);
  pid_t pid = 0;
  long long start = NowNs();
  int spawned = posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // While this process held a write end, the reads below would never see the pipe's end.
  close(pipeFds[1]);
  if (spawned != 0) {
    close(pipeFds[0]);
    run.error = "cannot start " + argv[0] + ": " + std::strerror(spawned);
    return run;
  }

  // The probe's line: the time of the first present.
  std::string line;
  pollfd wait{pipeFds[0], POLLIN, 0};
  char buffer[64];
  while (line.find('\n') == std::string::npos) {
    if (poll(&wait, 1, kTimeoutMs) <= 0) {
      kill(pid, SIGKILL);
      run.error = argv[0] + " presented no frame in time";
      break;
    }
    ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
    if (n <= 0) {
      run.error = argv[0] + " ended before it presented a frame";
      break;
    }
    line.append(buffer, static_cast<size_t>(n));
  }
  // The rest of its run, up to the probe's end of it.
  while (run.error.empty() && poll(&wait, 1, kTimeoutMs) > 0) {
    ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    line.append(buffer, static_cast<size_t>(n));
  }
  close(pipeFds[0]);
  int status = 0;
  if (waitpid(pid, &status, 0) < 0 && run.error.empty()) run.error = "lost " + argv[0];
  if (run.error.empty() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
    run.error = argv[0] + " did not end cleanly (status " + std::to_string(status) + ")";
  // Two lines: the first present's time, then the peak memory in kB.
  size_t second = line.find('\n') + 1;
  if (run.error.empty() && second >= line.size()) run.error = argv[0] + " ended without its peak memory";
  if (run.error.empty()) {
    // A start at 5000000000 ns and a probe line of 5042000000 give 42 ms; atoll stops at the line
    // break.
    run.firstPresentMs = static_cast<double>(std::atoll(line.c_str()) - start) / 1e6;
    run.peakRssMb = static_cast<double>(std::atol(line.c_str() + second)) / 1024.0;
  }
  return run;
}
