#pragma once
// The common ground of the tests that play a path-tile game: the games'
// test harness (runtime, sounds, data, records, texts, reports, pointer),
// the game set home as the shell does it in the category "BASIC", and the
// steps with which a child lays pieces.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frames/pathtile/PathTileGame.h"
#include "platform/Art.h"
#include "platform/Device.h"
#include "platform/Paths.h"
#include "platform/Records.h"
#include "platform/Renderer.h"
#include "platform/Runtime.h"
#include "platform/Sound.h"
#include "shell/Global.h"
#include "shell/loadFont.h"
#include "support/LogCapture.h"
#include "support/SequenceGameHarness.h"
#include "support/LayoutShots.h"

namespace pathtest {

namespace fs = std::filesystem;
using frames::pathtile::Cell;
using frames::pathtile::PathTileGame;
inline const std::string kData = std::string(CG_TEST_SOURCE_DIR) + "/data";
inline const std::string kFixtures = std::string(CG_TEST_SOURCE_DIR) + "/tests/data/frames";

class PathTileHarness : public cgtest::SequenceGameHarness<PathTileGame> {
 protected:
  PathTileHarness() : SequenceGameHarness("pathtile-tmp") {}

  void SetUp() override {
    SequenceGameHarness::SetUp();
    runtime.random().seed(11);
    countResets();
  }

  // Loads the package GameSwf/<artName>.art (and what it includes).
  void loadArt(const std::string& artName) {
    std::string error;
    // The shell's art holds btnBack, the class of both buttons.
    ASSERT_TRUE(rt::ArtLibrary::instance().loadNow("DoccumentClass.art", &error)) << error;
    ASSERT_TRUE(rt::ArtLibrary::instance().loadNow("GameSwf/" + artName + ".art", &error)) << error;
  }

  // Sets `game` home with the root clip of `artName` as the shell does, in
  // Coding Basics (or the category `typ`).
  void placeGame(const std::string& artName, const std::string& typ = "BASIC") {
    useFonts();
    art = rt::ArtLibrary::instance().create(artName);
    ASSERT_TRUE(art);
    runtime.stage().addChild(art);
    home = rt::ArtLibrary::instance().create("btnBack");
    ASSERT_TRUE(home);
    home->setName("homeBtn");
    runtime.stage().addChild(home);
    game->setHome(art, home, typ, texts, "Lilita One", "LilitaOneFont", fonts.get());
    runtime.advance(1);
  }

  // ---- The child's part (tap, dragTo and dragBy come with the base).
  // Opens level `number` (1..15) by its button on the selection screen.
  void openLevel(int number) {
    ASSERT_FALSE(game->selectionScreens().empty());
    auto* button = game->selectionScreens().front()->getChildByName("lvl" + std::to_string(number));
    tap(button);
    ASSERT_TRUE(game->inLevel()) << "level " << number << " did not open";
  }
  // The shown tray clip (t1..) whose piece is `label`, or nullptr.
  rt::MovieClip* trayPiece(const std::string& label) const {
    for (int i = 1; i <= game->tileValues().trayClips; ++i)
      if (auto* t = game->trayClip(i); t && t->visible() && t->currentLabel() == label) return t;
    return nullptr;
  }
  // Drags the tray piece `label` onto the fill marker.
  void lay(const std::string& label) {
    auto* t = trayPiece(label);
    ASSERT_TRUE(t) << "no " << label << " in the tray";
    dragTo(t, centre(game->marker()));
  }
  // Lays the level's answer from the tray, in path order.
  void layAnswer() {
    for (const std::string& piece : game->board()->level().answer) lay(piece);
  }
  [[nodiscard]] rt::Value stored(const std::string& record, const std::string& key) const {
    return rt::records(record).get(key);
  }
};

// Pictures of a game to be looked at, one test case a game and language:
// `Case` names the game (`name`, also its art and record), the language
// (`lang`) and how to make the game (`make`). Each picture is written to
// build-dir/shots/<folder>/<name>_<lang>_<what>.png.
template <class Case>
class PathTileShotsOf : public PathTileHarness, public ::testing::WithParamInterface<Case> {
 protected:
  explicit PathTileShotsOf(std::string folder) : m_folder(std::move(folder)) {}

  // The case's game set home in its language, with `unlocked` as its progress.
  void startCase(rt::Value::List unlocked) {
    const Case& c = this->GetParam();
    renderer = std::make_unique<rt::Renderer>(runtime.stagePtr());
    texts = cgtest::loadGameTexts(c.lang);
    rt::Record& r = rt::records(c.name);
    r.set("unlockedLevels", std::move(unlocked));
    r.flush();
    loadArt(c.name);
    game = c.make(runtime.stage());
    placeGame(c.name);
  }
  void shot(const std::string& what) {
    const Case& c = this->GetParam();
    const auto dir = fs::path(CG_TEST_BINARY_DIR) / "shots" / m_folder;
    fs::create_directories(dir);
    renderer->draw();
    EXPECT_TRUE(renderer->savePng((dir / (std::string(c.name) + "_" + c.lang + "_" + what + ".png")).string()));
    cgtest::expectLaidOut(runtime.stage(), (dir / (std::string(c.name) + "_" + c.lang + "_" + what + ".png")).string());
  }
  void TearDown() override {
    renderer.reset();
    PathTileHarness::TearDown();
  }

  std::unique_ptr<rt::Renderer> renderer;

 private:
  std::string m_folder;
};

}  // namespace pathtest
