// The template art carries every part the frame reads, with each block's
// label on its code's frame.
#include "PlFixture.h"

namespace pltest {
namespace {

TEST_F(PlTest, TheTemplateHoldsWhatTheFrameReads) {
  launch("FNC");
  // A reset event means the frame refused the art and sent the child back, so the test stops here
  // with the log instead of failing on absent parts.
  ASSERT_EQ(resetEvents, 0) << logs.all();
  openLevel(1);
  auto* face = dynamic_cast<rt::MovieClip*>(slot(0)->getChildByName("ab"));
  ASSERT_TRUE(face);
  // Code n must have its label on frame n, so moving a block's picture to another frame in the art
  // fails here even when all the labels are still present.
  for (int code = frames::kUp; code <= frames::kCall; ++code)
    EXPECT_EQ(face->frameOfLabel(frames::blockLabel(code)), code) << frames::blockLabel(code);
  EXPECT_GE(counter(0)->totalFrames(), 3);
  EXPECT_EQ(game->programSlots().size(), 8u);
  EXPECT_EQ(game->functionSlots().size(), 4u);
  for (const char* name : {"stick1", "stick2", "refMainPallete", "refFnPallete", "indicator", "deleteEffect"})
    EXPECT_TRUE(game->slateChild(name)) << name;
  for (const char* name : {"up1", "down1", "left1", "right1", "waterBtn", "loop1", "btnFn"})
    EXPECT_TRUE(game->key(name)) << name;
  for (const char* name : {"woodPanel", "xpatti", "victory", "victoryAnimation", "cover", "skip", "tapArrow",
                           "dragArrow", "bin", "btnStart", "btnReset"})
    EXPECT_TRUE(game->screenPart(name)) << name;
  // The board is addressed row first: rows 0 to 3, columns 0 to 6, 28 cells in all.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 7; ++c) {
      auto* cell = game->cell({r, c});
      ASSERT_TRUE(cell);
      EXPECT_EQ(cell->totalFrames(), 6);
    }
  auto* exitCell = game->cell({0, 0});
  // The cell has to stand on frame 5 before its child is looked up, as a clip's children depend on
  // the frame it shows.
  exitCell->gotoAndStop(5);
  auto* exit = dynamic_cast<rt::MovieClip*>(exitCell->getChildByName("dumpp"));
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->totalFrames(), 2);
  EXPECT_TRUE(game->character()->getChildByName("fillBucket") == nullptr) << "only on the action's frame";
  game->character()->gotoAndStop(3);
  EXPECT_TRUE(game->character()->getChildByName("fillBucket"));
  EXPECT_EQ(dialog()->totalFrames(), 2);
  // 24 frames last one second at 24 frames a second.
  EXPECT_GE(game->screenPart("victoryAnimation")->totalFrames(), 24) << "a second at the least";
}

TEST_F(PlTest, BackDuringTheActionsAnimationDoesNotResumeTheRun) {
  rt::records("FixturePLFNC").set("unlockedLevels", 4);
  launch("FNC");
  openLevel(4);
  tap(game->key("right1"));
  tap(game->key("waterBtn"));
  // The third block is there to be left over: a run that went on after Back would have it to
  // execute, and blockTimes would grow from 2 to 3.
  tap(game->key("left1"));
  tapPlay();
  // Waiting for the take to be counted, not for a fixed time, puts the Back tap inside the second
  // block's animation.
  ASSERT_GE(waitUntil([&] { return game->board().taken == 1; }), 0);
  ASSERT_EQ(game->blockTimes.size(), 2u);
  tap(game->ownBackButton().get());
  // The long settle gives a leftover timer time to fire. An unchanged block count and judgedAt
  // still at -1 show that neither the next block nor the judging came.
  settle(5000);
  EXPECT_EQ(game->blockTimes.size(), 2u) << "no block after Back";
  EXPECT_EQ(game->judgedAt, -1);
  EXPECT_FALSE(game->inLevel());
}

}  // namespace
}  // namespace pltest
