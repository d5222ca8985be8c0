/*
 * Resolves relative names against a root folder asked for afresh on each lookup, so a new override
 * or environment value applies to the next load, while the searched-for folder is cached.
 */
#include "platform/resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/log.h"

namespace {
// A function-local static is built on first use, so SetRoot works even during static
// initialisation.
std::string& RootOverride() {
  static std::string root;
  return root;
}

// An installed program keeps its resources at a fixed place beside it (bin/budni and share/budni); one run
// from its build folder has none there and reads the source tree's.
std::string FindRoot() {
#ifdef BUDNI_INSTALLED_RESOURCES
  std::error_code ec;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // The join is tidied as text: /usr/bin with ../share/budni gives /usr/share/budni.
    std::filesystem::path installed = (program.parent_path() / BUDNI_INSTALLED_RESOURCES).lexically_normal();
    if (std::filesystem::is_directory(installed, ec)) return installed.string();
  }
#endif
  return BUDNI_RESOURCES_DIR;
}
}  // namespace

std::string Resources::Root() {
  if (!RootOverride().empty()) return RootOverride();
  if (const char* env = std::getenv("BUDNI_RESOURCES"); env && *env) return env;
  static const std::string found = FindRoot();
  return found;
}

// An empty string removes the override, and Root() goes back to the environment.
void Resources::SetRoot(std::string root) {
  RootOverride() = std::move(root);
}

std::string Resources::PathOf(const std::string& relativePath) {
  return Root() + "/" + relativePath;
}

std::optional<std::string> Resources::LoadText(const std::string& relativePath) {
  // Refuses two dots in a row anywhere, even within a name such as a..b.xml.
  if (relativePath.find("..") != std::string::npos || (!relativePath.empty() && relativePath[0] == '/')) {
    LogError("resources: refused a path outside the packaged resources: " + relativePath);
    return std::nullopt;
  }
  std::ifstream in(PathOf(relativePath), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
