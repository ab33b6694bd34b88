#pragma once
// The fixture of the balloon game's tests: a virtual-clock runtime, the
// silent sound backend, the real data folder (the game's art, level file,
// texts and sounds), a record store of this test alone, and the real game
// launched as the shell launches it, then played through the stage's pointer
// as a child would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "frames/sequence/SequenceSolver.h"
#include "games/sequence/PopTheBalloons.h"
#include "platform/Art.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Records.h"
#include "platform/Runtime.h"
#include "platform/Sound.h"
#include "platform/TextField.h"
#include "services/RemoteConfigFirebase.h"
#include "shell/DoccumentClass.h"
#include "shell/Global.h"
#include "shell/loadFont.h"
#include "support/LogCapture.h"
#include "support/SequenceGameHarness.h"

namespace poptest {

namespace fs = std::filesystem;
inline const std::string kData = std::string(CG_TEST_SOURCE_DIR) + "/data";

// Log lines, kept off stderr while they are collected.
using Logs = cgtest::LogCapture;
using cgtest::Report;

class PopTest : public cgtest::SequenceGameHarness<games::PopTheBalloons> {
 protected:
  PopTest() : SequenceGameHarness("pop-tmp") {}

  void SetUp() override {
    SequenceGameHarness::SetUp();
    runtime.random().seed(7);
    countResets();
  }

  // Adverts allowed or not, as the remote switch leaves it in its record.
  static void allowAdverts(bool allowed) {
    rt::Record& r = rt::records(services::RemoteConfigFirebase::RECORD);
    r.set(services::RemoteConfigFirebase::KEY, allowed ? "true" : "false");
    r.flush();
  }
  // Opens every level, as a child who has won them all would have it.
  static void openAllLevels() {
    rt::Record& rec = rt::records("PopTheBalloons");
    rec.set("unlockedLevels", rt::Value::List{16, 16, 16});
    rec.set("curSelction", 0);
    rec.set("currentselLevel", 1);
    rec.set("Tutorials", rt::Value::List{});
    rec.flush();
  }

  // Launches the game as the shell does: constructed with the stage, the
  // packaged art loaded, its root placed, `setHome` with a home button; the
  // level file then arrives.
  void launch(const std::string& lang = "en") {
    std::string error;
    // The shell's own art (the home and back buttons), then the game's.
    ASSERT_TRUE(rt::ArtLibrary::instance().loadNow(shell::DoccumentClass::SHELL_ART, &error)) << error;
    ASSERT_TRUE(rt::ArtLibrary::instance().loadNow("GameSwf/PopTheBalloons.art", &error)) << error;
    useFonts();
    game = std::make_shared<games::PopTheBalloons>(runtime.stage());
    placeGame("PopTheBalloons", loadTexts(lang));
  }

  [[nodiscard]] static std::vector<int> unlocked() {
    std::vector<int> out;
    for (const rt::Value& v : rt::records("PopTheBalloons").getList("unlockedLevels"))
      out.push_back(static_cast<int>(v.asNumber(-1)));
    return out;
  }
};

}  // namespace poptest
