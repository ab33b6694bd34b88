#pragma once
// The fixture of the sequence games' tests: a virtual-clock runtime with the
// silent sound backend, the real data folder (level files, art packages,
// sounds, texts), a record store of this test alone, and one game launched
// as the shell launches it: made by its class name, then set home with the
// root clip of its art package. The child's part is played through the
// stage's pointer.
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

#include "frames/sequence/SequenceGame.h"
#include "frames/sequence/SequenceSolver.h"
#include "platform/Art.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Records.h"
#include "platform/Runtime.h"
#include "platform/Sound.h"
#include "platform/TextField.h"
#include "shell/GameContract.h"
#include "shell/Global.h"
#include "shell/loadFont.h"
#include "support/LogCapture.h"
#include "support/SequenceGameHarness.h"

namespace seqgames {

namespace fs = std::filesystem;
inline const std::string kData = std::string(CG_TEST_SOURCE_DIR) + "/data";

// Log lines, kept off stderr while a test runs.
using Logs = cgtest::LogCapture;
using cgtest::Report;

class SequenceGameTest : public cgtest::SequenceGameHarness<frames::SequenceGame> {
 protected:
  using State = frames::SequenceGame::LevelState;

  SequenceGameTest() : SequenceGameHarness("games-tmp") {}

  void TearDown() override {
    if (game) game->removeAllStuff();
    SequenceGameHarness::TearDown();
  }

  // Launches a game as the shell does: its class made by name with the
  // stage, its art package loaded, then set home with the package's root
  // clip and a home button; the level file arrives in a later callback.
  void launch(const std::string& name) {
    std::string error;
    // The shell's art (its home and back button) is loaded at start-up.
    ASSERT_TRUE(rt::ArtLibrary::instance().loadNow("DoccumentClass.art", &error)) << error;
    ASSERT_TRUE(rt::ArtLibrary::instance().loadNow("GameSwf/" + name + ".art", &error)) << error;
    useFonts();
    auto made = shell::GameRegistry::instance().create(name, runtime.stage());
    game = std::dynamic_pointer_cast<frames::SequenceGame>(made);
    ASSERT_TRUE(game) << name << " is not a registered sequence game";
    placeGame(name, texts);
    if (HasFatalFailure()) return;
    ASSERT_FALSE(game->levels().empty()) << "the level file of " << name << " did not arrive";
  }
  // Another game (or the same afresh) after the one launched.
  void relaunch(const std::string& name) {
    if (game) game->removeAllStuff();
    if (art && art->parent()) art->parent()->removeChild(art.get());
    launch(name);
  }
  // The stage and the shell's screen at another size.
  void useScreen(double w, double h) {
    runtime.stage().setStageSize(w, h);
    shell::Global::setScreen(w, h, &runtime.stage());
  }
};

}  // namespace seqgames
