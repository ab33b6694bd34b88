#pragma once
// Common set-up of the shell tests: a virtual-clock runtime, the silent
// sound backend, the real data folder (or a fixture folder) and a log capture.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Art.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Runtime.h"
#include "platform/Sound.h"
#include "shell/Global.h"
#include "shell/SoundManager.h"
#include "shell/Utilities.h"
#include "support/LogCapture.h"

namespace shelltest {

inline const std::string kData = std::string(CG_TEST_SOURCE_DIR) + "/data";
inline const std::string kFixtures = std::string(CG_TEST_SOURCE_DIR) + "/tests/data/shell";

// Log lines, kept off stderr while they are collected.
using Logs = cgtest::LogCapture;

class ShellTest : public ::testing::Test {
 protected:
  explicit ShellTest(const std::string& dataRoot = kData) {
    m_savedRoot = rt::dataRoot();
    rt::setDataRoot(dataRoot);
    rt::SoundMixer::get().useBackend(rt::SoundMixer::Backend::Silent);
    rt::SoundMixer::get().setVolume(1);
    rt::Device::get().reset();
    rt::ArtLibrary::instance().clear();
    shell::SoundManager::destroyInstance();
    shell::Global::setScreen(runtime.stage().stageWidth(), runtime.stage().stageHeight(), &runtime.stage());
  }
  ~ShellTest() override {
    shell::SoundManager::destroyInstance();
    shell::Utilities::clearScrolls();
    rt::ArtLibrary::instance().clear();
    rt::Device::get().reset();
    shell::Global::loadingTimer.reset();
    shell::Global::setScreen(0, 0, nullptr);
    rt::setDataRoot(m_savedRoot);
  }

  // Lets loads finish and everything due in `ms` run.
  void settle(double ms = 1) { runtime.advance(ms); }

  // Paths of the channels playing now.
  [[nodiscard]] static std::vector<std::string> playing() {
    std::vector<std::string> out;
    for (auto& ch : rt::SoundMixer::get().playing()) out.push_back(ch->path());
    return out;
  }

  Logs logs;
  rt::Runtime runtime{rt::Loop::Mode::Virtual, 1280, 720};

 private:
  std::string m_savedRoot;
};

}  // namespace shelltest
