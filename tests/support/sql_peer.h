#pragma once
// Another program touching a save: SQL run on the file from a second connection.
#include <filesystem>

void RunSql(const std::filesystem::path& path, const char* sql);
