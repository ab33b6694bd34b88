#pragma once
#include "support/LogCapture.h"
#include "support/TempDir.h"
// Helpers shared by the record store tests: a private folder per test case
// (ctest runs cases in parallel processes), a capture of log lines and raw
// access to the database file.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"

namespace cgtest {

namespace fs = std::filesystem;

using RecordLog = LogCapture;


class RecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_tmp = std::make_unique<TempDir>();
    m_dir = m_tmp->path();
    m_db = (m_dir / "records.db").string();
  }
  void TearDown() override { m_tmp.reset(); }

  // Runs SQL on the database file directly, as something outside the store would.
  void rawSql(const std::string& sql) const {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(m_db.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    const std::string msg = err ? err : "";
    sqlite3_free(err);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << msg;
  }

  static std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void writeFile(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

  // Files in the test's folder whose names start with `prefix`.
  [[nodiscard]] std::vector<std::string> filesStarting(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(m_dir)) {
      const std::string name = e.path().filename().string();
      if (name.rfind(prefix, 0) == 0) out.push_back(name);
    }
    return out;
  }

  std::unique_ptr<TempDir> m_tmp;
  fs::path m_dir;
  std::string m_db;
  RecordLog m_log;
};

}  // namespace cgtest
