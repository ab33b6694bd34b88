#pragma once
// The common ground of the tests that play a path-tile game: a virtual-clock
// runtime, the silent sound backend, the real data folder, a record store of
// this test alone, the game set home as the shell does it (art on the stage,
// a home button, the category "BASIC"), its reports, and the pointer steps
// with which a child lays pieces.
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
#include "platform/Runtime.h"
#include "platform/Sound.h"
#include "shell/Global.h"
#include "shell/loadFont.h"
#include "support/LogCapture.h"
#include "support/SequenceGameHarness.h"

namespace pathtest {

namespace fs = std::filesystem;
using frames::pathtile::Cell;
using frames::pathtile::PathTileGame;
inline const std::string kData = std::string(CG_TEST_SOURCE_DIR) + "/data";
inline const std::string kFixtures = std::string(CG_TEST_SOURCE_DIR) + "/tests/data/frames";

class PathTileHarness : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    m_dir = fs::path(CG_TEST_BINARY_DIR) / "pathtile-tmp" /
            (std::string(info->test_suite_name()) + "." + info->name() + "." + std::to_string(::getpid()));
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
    m_oldData = rt::dataRoot();
    rt::setDataRoot(kData);
    rt::RecordStore::resetInstance((m_dir / "records.db").string());
    rt::SoundMixer::get().useBackend(rt::SoundMixer::Backend::Silent);
    rt::Device::get().reset();
    rt::ArtLibrary::instance().clear();
    runtime.random().seed(11);
    shell::Global::setScreen(runtime.stage().stageWidth(), runtime.stage().stageHeight(), &runtime.stage());
    runtime.stage().addEventListener("FluryEvent", [this](rt::Event&) {
      if (game) reports.push_back(game->FlurryEvent + game->FluryAction);
    }, {"reports", false, {}});
    runtime.stage().addEventListener("dispatchResetGame", [this](rt::Event&) { ++resetEvents; }, {"reset", false, {}});
    texts = cgtest::loadGameTexts("en");
  }

  void TearDown() override {
    game.reset();
    if (art && art->parent()) art->parent()->removeChild(art.get());
    if (home && home->parent()) home->parent()->removeChild(home.get());
    art.reset();
    home.reset();
    fonts.reset();
    rt::ArtLibrary::instance().clear();
    rt::Device::get().reset();
    rt::RecordStore::resetInstance();
    shell::Global::setScreen(0, 0, nullptr);
    rt::setDataRoot(m_oldData);
    fs::remove_all(m_dir);
  }

  // Loads the package GameSwf/<artName>.art (and what it includes).
  void loadArt(const std::string& artName) {
    std::string error;
    // The shell's art holds btnBack, the class of both buttons.
    ASSERT_TRUE(rt::ArtLibrary::instance().loadNow("DoccumentClass.art", &error)) << error;
    ASSERT_TRUE(rt::ArtLibrary::instance().loadNow("GameSwf/" + artName + ".art", &error)) << error;
  }

  // Sets `game` home with the root clip of `artName`, as the shell does.
  void placeGame(const std::string& artName) {
    if (!fonts) fonts = std::make_unique<shell::loadFont>();
    art = rt::ArtLibrary::instance().create(artName);
    ASSERT_TRUE(art);
    runtime.stage().addChild(art);
    home = rt::ArtLibrary::instance().create("btnBack");
    ASSERT_TRUE(home);
    home->setName("homeBtn");
    runtime.stage().addChild(home);
    game->setHome(art, home, "BASIC", texts, "Lilita One", "LilitaOneFont", fonts.get());
    runtime.advance(1);
  }

  // ---- The child's part, through the stage's pointer.
  static rt::Point centre(const rt::DisplayObject* o) {
    const rt::Rect b = o->getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  void tap(const rt::DisplayObject* o) {
    ASSERT_TRUE(o);
    const rt::Point p = centre(o);
    runtime.stage().pointerMove(p.x, p.y);
    runtime.stage().pointerDown(p.x, p.y);
    runtime.stage().pointerUp(p.x, p.y);
  }
  void dragTo(const rt::DisplayObject* o, rt::Point to) {
    ASSERT_TRUE(o);
    const rt::Point p = centre(o);
    runtime.stage().pointerMove(p.x, p.y);
    runtime.stage().pointerDown(p.x, p.y);
    for (int i = 1; i <= 5; ++i)
      runtime.stage().pointerMove(p.x + (to.x - p.x) * i / 5, p.y + (to.y - p.y) * i / 5);
    runtime.stage().pointerUp(to.x, to.y);
  }
  void dragBy(const rt::DisplayObject* o, double dx, double dy) {
    ASSERT_TRUE(o);
    const rt::Point p = centre(o);
    dragTo(o, {p.x + dx, p.y + dy});
  }
  // Opens level `number` (1..15) by its button on the selection screen.
  void openLevel(int number) {
    ASSERT_FALSE(game->selectionScreens().empty());
    auto* button = game->selectionScreens().front()->getChildByName("lvl" + std::to_string(number));
    tap(button);
    ASSERT_TRUE(game->inLevel()) << "level " << number << " did not open";
  }
  // The shown tray clip (t1..) whose piece is `label`, or nullptr.
  rt::MovieClip* trayPiece(const std::string& label) const {
    for (int i = 1; i <= 8; ++i)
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
  double waitUntil(const std::function<bool()>& done, double limit = 30000, double step = 5) {
    const double start = rt::now();
    for (double t = 0; t <= limit; t += step) {
      if (done()) return rt::now() - start;
      runtime.advance(step);
    }
    return -1;
  }
  [[nodiscard]] int count(const std::string& report) const {
    int n = 0;
    for (const auto& r : reports) n += r == report;
    return n;
  }
  [[nodiscard]] rt::Value stored(const std::string& record, const std::string& key) const {
    return rt::records(record).get(key);
  }

  cgtest::LogCapture logs;
  rt::Runtime runtime{rt::Loop::Mode::Virtual, 1280, 720};
  std::shared_ptr<const shell::GameTexts> texts;
  std::unique_ptr<shell::loadFont> fonts;
  std::shared_ptr<PathTileGame> game;
  rt::ClipPtr art, home;
  std::vector<std::string> reports;
  int resetEvents = 0;

 private:
  fs::path m_dir;
  std::string m_oldData;
};

}  // namespace pathtest
