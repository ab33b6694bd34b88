// The balloon game drawn headless with its packaged art, texts and font: the
// selection screen, a tutorial card, a level in the middle of its run and
// the win dialog. The pictures are kept for a look by eye; the checks read a
// few pixels that tell the parts are where they belong.
#include <filesystem>

#include "platform/Renderer.h"
#include "pop_fixture.h"
#include "support/LayoutShots.h"

namespace {

using poptest::PopTest;

class PopShotTest : public PopTest {
 protected:
  std::filesystem::path shoot(const std::string& file) {
    const auto dir = std::filesystem::path(CG_TEST_BINARY_DIR) / "shots" / "pop";
    std::filesystem::create_directories(dir);
    const auto path = dir / file;
    renderer->draw();
    EXPECT_TRUE(renderer->savePng(path.string()));
    cgtest::expectLaidOut(runtime.stage(), path.string());
    return path;
  }
  void SetUp() override {
    PopTest::SetUp();
    renderer = std::make_unique<rt::Renderer>(runtime.stagePtr());
  }
  void TearDown() override {
    renderer.reset();
    PopTest::TearDown();
  }
  // The colour at a fraction of a display object's bounds.
  std::uint32_t colourAt(const rt::DisplayObject* o, double fx = 0.5, double fy = 0.5) {
    const rt::Rect b = o->getBounds(nullptr);
    return renderer->pixelAt(static_cast<int>(b.x + fx * b.width), static_cast<int>(b.y + fy * b.height));
  }
  std::unique_ptr<rt::Renderer> renderer;
};

TEST_F(PopShotTest, SelectionScreenAndTutorialCard) {
  rt::Record& rec = rt::records("PopTheBalloons");
  rec.set("unlockedLevels", rt::Value::List{6, 0, 0});
  rec.set("curSelction", 0);
  rec.set("currentselLevel", 1);
  rec.set("Tutorials", rt::Value::List{});
  rec.flush();
  launch();
  settle(200);
  EXPECT_TRUE(std::filesystem::exists(shoot("selection.png")));
  // An open and a locked button look different.
  EXPECT_NE(colourAt(levelButton(1), 0.2, 0.7), colourAt(levelButton(9), 0.2, 0.7));
  // The backdrop reaches every edge of the screen.
  for (auto [x, y] : {std::pair{3, 716}, {1276, 716}, {3, 200}, {1276, 200}})
    EXPECT_NE(renderer->pixelAt(x, y), 0xFFFFFFu) << x << "," << y;

  openLevel(1);
  settle(200);
  EXPECT_TRUE(std::filesystem::exists(shoot("card_level1.png")));
  EXPECT_EQ(logs.count("unknown font"), 0);
}

TEST_F(PopShotTest, LevelMidRunAndWinDialog) {
  openAllLevels();
  launch();
  openLevel(21);
  const frames::SequenceLevel& lv = game->levels()[20];
  const auto program = frames::solveLevel(lv, frames::boardRulesOf(game->values()), 10);
  ASSERT_TRUE(program);
  tapProgram(*program);
  settle(100);
  EXPECT_TRUE(std::filesystem::exists(shoot("level21_ready.png")));
  // The balloons stand on their cells, and the sky reaches the top of the screen.
  for (const frames::Cell& c : lv.stars) EXPECT_EQ(cell(c.row, c.col)->currentFrame(), 2);
  EXPECT_EQ(renderer->pixelAt(200, 2), 0xB8E1FFu);

  // Into the run: the first balloon popped, the kid at work on the second.
  pressPlay();
  ASSERT_GE(waitUntil([&] { return game->goalsTaken() == 1; }), 0);
  ASSERT_GE(waitUntil([&] {
    auto* blast = dynamic_cast<rt::MovieClip*>(character()->getChildByName("pinblast"));
    return blast && blast->currentFrame() >= 27;
  }), 0);
  EXPECT_TRUE(std::filesystem::exists(shoot("level21_midrun.png")));

  ASSERT_GE(waitUntil([&] { return game->state() == frames::SequenceGame::LevelState::Victory; }, 30000), 0);
  settle(900);
  EXPECT_TRUE(std::filesystem::exists(shoot("level21_victory.png")));
  ASSERT_TRUE(waitForDialog());
  settle(100);
  EXPECT_TRUE(std::filesystem::exists(shoot("level21_won.png")));
}

TEST_F(PopShotTest, WallLevelAndHintGhostsOnAWideScreen) {
  runtime.stage().setStageSize(1560, 720);
  shell::Global::setScreen(1560, 720, &runtime.stage());
  openAllLevels();
  rt::Record& rec = rt::records("PopTheBalloons");
  rt::Value::List seen(45, rt::Value(true));
  rec.set("Tutorials", seen);
  rec.flush();
  launch();
  openLevel(37);
  for (int i = 0; i < 3; ++i) {
    pressPlay();
    ASSERT_TRUE(waitForDialog());
    tap(dialogButton("btnnxt"));
  }
  tap(part("hint"));
  settle(100);
  EXPECT_TRUE(std::filesystem::exists(shoot("level37_hint_wide.png")));
}

}  // namespace
