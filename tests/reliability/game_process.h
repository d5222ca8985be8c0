#pragma once
// Runs the game's own program headless, as a player's machine would, on a save the test prepared.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

struct GameRun {
  int status = -1;        // the exit status; -1 when it did not exit by itself
  bool timedOut = false;  // killed after the time it was given
  std::string out, err;
};

struct GameLaunch {
  std::filesystem::path save;
  std::string script;  // the driver's script
  std::vector<std::string> extraArgs;
  bool unprivileged = false;  // as an ordinary user, where the test runs as root
  std::chrono::seconds timeout{60};
};

// The game's program, built beside the tests.
std::string GameBinary();
// Whether the game can be run as an ordinary user here (always, when the test is not root).
bool CanRunUnprivileged();
// The user id an unprivileged run has.
uid_t UnprivilegedUser();

// Starts the game and returns its pid; its output goes to files in `workDir`.
pid_t StartGame(const GameLaunch& launch, const std::filesystem::path& workDir);
// Waits for a started game, killing it with SIGKILL past `timeout`.
GameRun WaitForGame(pid_t pid, const std::filesystem::path& workDir, std::chrono::milliseconds timeout);
GameRun RunGame(const GameLaunch& launch, const std::filesystem::path& workDir);

// A fresh folder under the system's temp folder, removed with everything in it at the end.
class TempFolder {
 public:
  explicit TempFolder(const std::string& name);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);
// A number from the environment, or `fallback` when it is not set.
long EnvNumber(const char* name, long fallback);
