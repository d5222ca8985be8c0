/*
 * Forks the game's program as a child with its output sent to files, waits for it under a deadline
 * and collects its exit status and text. StartGame writes the script into the work folder, builds
 * the command line and hands it to Spawn; WaitForGame polls the returned pid, then reads out.txt
 * and err.txt, so both calls need the same folder. RunGame joins the two. The helpers for
 * temporary folders, whole files and environment numbers stand apart from this path.
 */
#include "tests/reliability/game_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

namespace fs = std::filesystem;

std::string GameBinary() {
  return BUDNI_GAME;
}

uid_t UnprivilegedUser() {
  return 65534;  // nobody
}

namespace {
// Only root may switch to another user id, so for anyone else the command comes back unchanged.
// Root's supplementary groups are cleared too, since they would otherwise survive the change of
// uid and gid.
std::vector<std::string> Unprivileged(std::vector<std::string> command) {
  if (geteuid() != 0) return command;
  const std::string id = std::to_string(UnprivilegedUser());
  std::vector<std::string> wrapped = {"setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups"};
  wrapped.insert(wrapped.end(), command.begin(), command.end());
  return wrapped;
}

pid_t Spawn(const std::vector<std::string>& command, const fs::path& out, const fs::path& err) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int nullFd = open("/dev/null", O_RDONLY);
  // The child is a copy of the test process, so it must leave through _exit rather than return
  // into the tests. 126 means a file did not open, 127 below that the program could not be
  // started.
  if (outFd < 0 || errFd < 0 || nullFd < 0) _exit(126);
  dup2(nullFd, 0);
  dup2(outFd, 1);
  dup2(errFd, 2);
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  _exit(127);
}
}  // namespace

bool CanRunUnprivileged() {
  if (geteuid() != 0) return true;
  TempFolder probe("probe");
  fs::permissions(probe.path(), fs::perms::all);
  const pid_t pid =
      Spawn(Unprivileged({"test", "-x", GameBinary()}), probe.path() / "out", probe.path() / "err");
  int status = 0;
  // A missing setpriv makes the child exit with 127, so it gives false just as an unreachable game
  // binary does.
  return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

pid_t StartGame(const GameLaunch& launch, const fs::path& workDir) {
  const fs::path script = workDir / "script.txt";
  WriteFile(script, launch.script);
  std::vector<std::string> command = {
      GameBinary(), "--headless",          "--save",   launch.save.string(), "--seed", "7",
      "--clock",    "2024-03-04T09:00:00", "--script", script.string()};
  command.insert(command.end(), launch.extraArgs.begin(), launch.extraArgs.end());
  if (launch.unprivileged) {
    // The ordinary user writes its output where it may.
    fs::permissions(workDir, fs::perms::all);
    fs::permissions(script, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    command = Unprivileged(command);
  }
  return Spawn(command, workDir / "out.txt", workDir / "err.txt");
}

GameRun WaitForGame(pid_t pid, const fs::path& workDir, std::chrono::milliseconds timeout) {
  GameRun run;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  int status = 0;
  for (;;) {
    // WNOHANG returns 0 while the game still runs. Asking before looking at the deadline means a
    // game that has already ended is not counted as timed out.
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      // The blocking wait reaps the killed child, so it has stopped writing before its files are
      // read.
      waitpid(pid, &status, 0);
      run.timedOut = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Death by a signal leaves status at -1 with timedOut false, which is how a kill sent by the
  // test itself shows.
  if (!run.timedOut && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  run.out = ReadFile(workDir / "out.txt");
  run.err = ReadFile(workDir / "err.txt");
  return run;
}

GameRun RunGame(const GameLaunch& launch, const fs::path& workDir) {
  return WaitForGame(StartGame(launch, workDir), workDir, launch.timeout);
}

TempFolder::TempFolder(const std::string& name) {
  std::string pattern = (fs::temp_directory_path() / ("budni-" + name + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) std::abort();
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // Owner rights are given back first, because a folder without write permission would keep its
  // contents from being removed.
  for (const auto& entry : fs::recursive_directory_iterator(path_, ec))
    fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

long EnvNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  // Trailing characters reject the whole text: "12" gives 12, "12x" gives the fallback.
  return *end ? fallback : value;
}
