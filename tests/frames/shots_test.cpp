// The template's screens drawn headless, so they can be looked at by eye
// (build-dir/shots/frames/*.png), with a few pixels checked.
#include "FrameFixture.h"
#include "platform/Renderer.h"
#include "support/LayoutShots.h"

namespace {

namespace fs = std::filesystem;

// Drives the game to one screen after another, draws each into a PNG and checks its layout. The
// renderer is made on the stage after the base SetUp and is dropped before the base TearDown, so
// it never outlives the fixture's stage. Each test settles before a shot to let the screen reach
// the state wanted.
class Shots : public frametest::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    renderer = std::make_unique<rt::Renderer>(runtime.stagePtr());
  }
  void TearDown() override {
    renderer.reset();
    FrameTest::TearDown();
  }
  // Draws the stage as it is now, so call it after settling. A failed save is reported without
  // stopping the test, and the remaining shots are still made.
  std::string shot(const std::string& file) {
    const auto dir = fs::path(CG_TEST_BINARY_DIR) / "shots" / "frames";
    fs::create_directories(dir);
    renderer->draw();
    const auto path = (dir / file).string();
    EXPECT_TRUE(renderer->savePng(path));
    cgtest::expectLaidOut(runtime.stage(), path);
    return path;
  }
  std::unique_ptr<rt::Renderer> renderer;
};

TEST_F(Shots, SelectionAndPlayScreens) {
  // Four open levels give the shot both kinds of button, and let the test tap a locked 7 and open
  // 4.
  rt::records("FixtureWalker").set("unlockedLevels", rt::Value::List{4, 0, 0});
  rt::records("FixtureWalker").set("curSelction", 0);
  launchWalker();
  settle(100);
  shot("selection.png");
  tap(levelButton(7));  // locked
  settle(50);
  shot("locked_dialog.png");
  tap(part("dialog"));
  tap(part("resetGame"));
  settle(50);
  shot("reset_dialog.png");
  tap(part("resetPopup")->getChildByName("cancelbtn"));
  openLevel(4);
  settle(100);
  shot("play.png");
  tapProgram({"up", "up", "w", "right"});
  // The fifth command is dragged to strip()[5], the sixth slot, instead of tapped.
  dragTo(keyOf("right"), centre(game->strip()[5]));
  settle(50);
  shot("play_program.png");
  pressPlay();
  // Meant to catch the run midway, before waitForDialog lets it finish.
  settle(900);
  shot("play_running.png");
  waitForDialog();
  settle(50);
  shot("loss_dialog.png");
}

TEST_F(Shots, TutorialVictoryAndTurningScreens) {
  launchTurner();
  openLevel(1);
  settle(100);
  shot("tutorial_card.png");
  tap(part("covertut"));
  tap(part("covertut"));
  tap(part("covertut"));
  tapProgram({"up", "up"});
  pressPlay();
  // A negative result from waitUntil stops the test here, before a shot of the wrong state.
  ASSERT_GE(waitUntil([&] { return game->state() == frames::SequenceGame::LevelState::Victory; }), 0);
  settle(500);
  shot("victory.png");
  waitForDialog();
  settle(50);
  shot("win_dialog.png");
}

TEST_F(Shots, ANotchedScreenInSpanish) {
  runtime.stage().setStageSize(2400, 1080);
  // SetUp made its renderer before the stage size changed, so a new one is made for 2400 x 1080.
  renderer = std::make_unique<rt::Renderer>(runtime.stagePtr());
  // The texts are swapped before the launch that hands them to the game.
  texts = loadTexts("es");
  launchWalker();
  settle(100);
  shot("selection_wide_es.png");
  tap(levelButton(2));
  settle(50);
  shot("locked_dialog_wide_es.png");
  tap(part("dialog"));
  openLevel(1);
  tapProgram({"right", "w"});
  settle(100);
  shot("play_wide_es.png");
  // 30 is the back button's place on a notched screen; on others it is 10.
  EXPECT_NEAR(game->ownBackButton()->x(), 30, 1e-9);
}

}  // namespace
