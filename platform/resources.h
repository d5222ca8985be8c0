#pragma once
// Packaged text resources by relative path (for example "Russian/shop.xml"),
// and the game data folder beside the save.
#include <optional>
#include <string>

class Resources {
 public:
  // The folder that holds the packaged resources: $BUDNI_RESOURCES, else the installed share/budni beside
  // the program, else the source tree's Resources/.
  static std::string Root();
  static void SetRoot(std::string root);
  // The whole text of a packaged file; empty when it does not exist or cannot be read.
  static std::optional<std::string> LoadText(const std::string& relativePath);
  // Full path of a packaged file (it may not exist).
  static std::string PathOf(const std::string& relativePath);
};
