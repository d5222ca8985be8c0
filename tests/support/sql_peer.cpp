/*
 * Runs SQL over a SQLite connection opened and closed within the call; a failed statement fails
 * the test with SQLite's own message.
 */
#include "tests/support/sql_peer.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

void RunSql(const std::filesystem::path& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}
