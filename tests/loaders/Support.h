#pragma once
#include "support/LogCapture.h"
#include "support/TempDir.h"
// Helpers shared by the loader tests: a private temporary folder used as the
// data and storage roots, a capture of log lines, and waiting for network
// completions on the virtual clock.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Runtime.h"

namespace cgtest {

namespace fs = std::filesystem;



// A virtual-clock runtime whose data and storage roots are fresh folders of
// this process (ctest runs cases in parallel processes).
class LoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_tmp = std::make_unique<TempDir>();
    m_root = m_tmp->path();
    fs::create_directories(m_root / "data");
    fs::create_directories(m_root / "storage");
    m_oldData = rt::dataRoot();
    m_oldStorage = rt::storageRoot();
    rt::setDataRoot((m_root / "data").string());
    rt::setStorageRoot((m_root / "storage").string());
  }
  void TearDown() override {
    rt::setDataRoot(m_oldData);
    rt::setStorageRoot(m_oldStorage);
    m_tmp.reset();
  }

  void writeData(const std::string& rel, const std::string& bytes) {
    const auto p = m_root / "data" / rel;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }
  [[nodiscard]] std::string dataFile(const std::string& rel) const { return (m_root / "data" / rel).string(); }
  [[nodiscard]] fs::path storageDir() const { return m_root / "storage"; }

  // Every regular file under the test's root, relative to it.
  [[nodiscard]] std::vector<std::string> allFiles() const {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(m_root))
      if (e.is_regular_file()) out.push_back(fs::relative(e.path(), m_root).string());
    return out;
  }

  // Advances the virtual clock until `done` holds or a real-time deadline passes.
  bool runUntil(const std::function<bool()>& done, int realMs = 5000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(realMs);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      m_rt.advance(10);
      if (!done()) m_rt.loop().waitForThreads(20);
    }
    return true;
  }

  LogCapture m_log;
  rt::Runtime m_rt{rt::Loop::Mode::Virtual, 1280, 720};
  std::unique_ptr<TempDir> m_tmp;
  fs::path m_root;
  std::string m_oldData, m_oldStorage;
};

}  // namespace cgtest
