#pragma once
// The fixture of the frame tests: a virtual-clock runtime, the silent sound
// backend, the real data folder (so the real template art and sounds are
// used), a record store of this test alone, and two small games on the
// frame driven through the stage's pointer as a child would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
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
#include "shell/Global.h"
#include "shell/loadFont.h"
#include "support/LogCapture.h"
#include "support/SequenceGameHarness.h"

namespace frametest {

namespace fs = std::filesystem;
inline const std::string kData = std::string(CG_TEST_SOURCE_DIR) + "/data";
inline const std::string kFixtures = std::string(CG_TEST_SOURCE_DIR) + "/tests/data/frames";

// The absolute-model fixture: 20 levels on 4 x 7 with the hint.
inline frames::SequenceValues walkerValues() {
  frames::SequenceValues v = frames::absoluteFrameValues();
  v.recordName = "FixtureWalker";
  v.levelFile = rt::FileRef::absolute(kFixtures + "/Xml/FixtureWalker.xml");
  v.gameName = "Fixture Walker";
  v.music = "BgSounds/balloonbgloop.mp3";
  v.numberOfLevels = 20;
  v.rows = 4;
  v.cols = 7;
  v.sounds.action = "CommonSounds/WaterVesselFilling1_edited.mp3";
  v.sounds.hit = "CommonSounds/Sfx4.mp3";
  v.layout.boardParts = {"frame"};  // the template's board: the cells in their frame
  return v;
}

// The turning-model fixture: 6 levels on 4 x 7 with three cards on level 1.
inline frames::SequenceValues turnerValues() {
  frames::SequenceValues v = frames::turningFrameValues();
  v.recordName = "FixtureTurner";
  v.levelFile = rt::FileRef::absolute(kFixtures + "/Xml/FixtureTurner.xml");
  v.gameName = "Fixture Turner";
  v.music = "BgSounds/balloonbgloop.mp3";
  v.numberOfLevels = 6;
  v.rows = 4;
  v.cols = 7;
  v.tuts.assign(6, {});
  v.tuts[0] = {{"Use Up key to move character one step ahead", 2},
               {"Use Left/Right turn Arrow key to turn one step Left or Right.", 3},
               {"Collect all the Carrots and Win the Game", 4}};
  v.layout.boardParts = {"frame"};
  return v;
}

// A game on the frame whose hint count a test may set.
class FixtureGame : public frames::SequenceGame {
 public:
  FixtureGame(rt::Stage& stage, frames::SequenceValues v) : SequenceGame(stage, std::move(v)) {}
  using SequenceGame::setHintCount;
};

// Log lines, kept off stderr while they are collected.
using Logs = cgtest::LogCapture;
using cgtest::Report;

class FrameTest : public cgtest::SequenceGameHarness<FixtureGame> {
 protected:
  FrameTest() : SequenceGameHarness("frames-tmp") {}

  void SetUp() override {
    SequenceGameHarness::SetUp();
    countResets();
  }

  // Loads a fixture art package (which includes the real template) and
  // launches its game as the shell would: constructed, then set home with
  // the art's root clip and a home button, then the level file arrives.
  void launch(const std::string& name, frames::SequenceValues values) {
    std::ifstream in(kFixtures + "/" + name + ".art");
    std::stringstream ss;
    ss << in.rdbuf();
    std::string error;
    ASSERT_TRUE(rt::ArtLibrary::instance().loadFromString(ss.str(), "GameSwf/" + name + ".art", &error)) << error;
    useFonts();
    game = std::make_shared<FixtureGame>(runtime.stage(), std::move(values));
    placeGame(name, texts);
  }
  void launchWalker() { launch("FixtureWalker", walkerValues()); }
  void launchTurner() { launch("FixtureTurner", turnerValues()); }

  // Advances 1 ms at a time until `done` holds; returns the time it took
  // (or -1 after `limit` ms).
  double waitUntil(const std::function<bool()>& done, double limit = 20000) {
    return SequenceGameHarness::waitUntil(done, limit);
  }
  // Plays a level through: taps the program in, runs it, waits for the result.
  void playLevel(const frames::Program& program) {
    tapProgram(program);
    pressPlay();
    ASSERT_TRUE(waitForDialog());
  }
  static std::string recordJson(const std::string& name) { return rt::toJson(rt::records(name)); }
};

}  // namespace frametest
