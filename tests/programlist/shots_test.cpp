// Screens of the fixture game drawn headless, for a look by eye
// (build-dir/shots/programlist/*.png).
#include <filesystem>
#include <memory>

#include "PlFixture.h"
#include "platform/Renderer.h"
#include "support/LayoutShots.h"

namespace pltest {
namespace {

// Each test walks the game to a screen, lets it settle and calls shot, which saves a picture and
// then runs the layout check on the same live stage.
class PlShots : public PlTest {
 protected:
  void SetUp() override {
    PlTest::SetUp();
    // The renderer draws the runtime's stage, so it is made after the base set-up and dropped
    // before the base tear-down.
    renderer = std::make_unique<rt::Renderer>(runtime.stagePtr());
  }
  void TearDown() override {
    renderer.reset();
    PlTest::TearDown();
  }
  void shot(const std::string& file) {
    const auto dir = std::filesystem::path(CG_TEST_BINARY_DIR) / "shots" / "programlist";
    std::filesystem::create_directories(dir);
    renderer->draw();
    // An EXPECT, so a picture that can't be saved fails the test but the later screens are still
    // drawn.
    EXPECT_TRUE(renderer->savePng((dir / file).string()));
    cgtest::expectLaidOut(runtime.stage(), (dir / file).string());
  }
  std::unique_ptr<rt::Renderer> renderer;
};

TEST_F(PlShots, SelectionPlayAndResultScreens) {
  launch("FNC");
  settle(100);
  shot("selection.png");
  openLevel(1);
  tap(game->key("loop1"));
  dragKeyTo("up1", beforeSlot(1));
  tap(game->key("right1"));
  tap(game->key("btnFn"));
  dragKeyTo("waterBtn", centre(game->slateChild("refFnPallete")));
  tap(counter(0));
  settle(100);
  shot("play.png");
  tapPlay();
  // A fixed wait catches the run partway; the result below is awaited by state instead.
  settle(1700);
  shot("running.png");
  waitForState(frames::ProgramListGame::LevelState::Dialog);
  settle(100);
  shot("result.png");
}

}  // namespace
}  // namespace pltest

namespace pltest {
namespace {

TEST_F(PlShots, SpanishDialogsTheDebuggingLevelAndTheVictory) {
  texts = loadTexts("es");
  rt::records("FixturePLDEB").set("unlockedLevels", 2);
  launch("DEB");
  settle(50);
  // Only two levels are unlocked, so button 5 answers with the locked dialog.
  tap(game->levelButton(5));
  settle(50);
  shot("es_locked.png");
  tap(game->screenPart("dialog"));
  tap(game->screenPart("resetGame"));
  settle(50);
  shot("es_reset.png");
  // Cancelling keeps the unlocked levels, which opening level 2 next depends on.
  tap(game->screenPart("resetPopup")->getChildByName("cancelbtn"));
  openLevel(2);
  settle(50);
  shot("es_debugging.png");
  // Played without an edit, the level's own program still reaches the victory.
  tapPlay();
  ASSERT_TRUE(waitForState(frames::ProgramListGame::LevelState::Victory));
  settle(500);
  shot("es_victory.png");
  ASSERT_TRUE(waitForState(frames::ProgramListGame::LevelState::Dialog));
  settle(50);
  shot("es_cleared.png");
}

}  // namespace
}  // namespace pltest
