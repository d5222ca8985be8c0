#include "platform/resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/log.h"

namespace {
std::string& RootOverride() {
  static std::string root;
  return root;
}
}  // namespace

std::string Resources::Root() {
  if (!RootOverride().empty()) return RootOverride();
  if (const char* env = std::getenv("BUDNI_RESOURCES"); env && *env) return env;
  return BUDNI_RESOURCES_DIR;
}

void Resources::SetRoot(std::string root) { RootOverride() = std::move(root); }

std::string Resources::PathOf(const std::string& relativePath) { return Root() + "/" + relativePath; }

std::optional<std::string> Resources::LoadText(const std::string& relativePath) {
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
