// The board of a sequence game stays whole in view at every screen shape:
// above the strip panel (raised on a wide screen), inside the screen's sides
// and clear of the back button (4:3), the board shrunk for it while the
// panel and its keys keep their size, and the backdrop still covering the
// screen. The backing band spans the screen's bottom at every shape.
#include "sequence_fixture.h"

namespace {

class BoardFit : public seqgames::SequenceGameTest {};

TEST_F(BoardFit, TheWholeBoardStaysAboveThePanelAndOnTheScreen) {
  const std::pair<double, double> sizes[] = {{1280, 720}, {2400, 1080}, {2436, 1125}, {1024, 768}};
  for (const char* name : {"PaintTheSquares", "SmoothieMaker", "IceCreamTime", "GarbageTruck", "PushTheBlock",
                           "ChompTheFruits", "ZezaVodi", "ZerivezedoVere", "DressUp"})
    for (auto [w, h] : sizes) {
      SCOPED_TRACE(std::string(name) + " " + std::to_string(static_cast<int>(w)) + "x" +
                   std::to_string(static_cast<int>(h)));
      useScreen(w, h);
      relaunch(name);
      openLevel(1);
      settle(50);
      const rt::Rect board = game->boardBounds();
      ASSERT_GT(board.height, 0);
      const rt::Rect panel = part("slate")->getBounds(nullptr);
      const double panelHeight = game->values().layout.slateHeight * h;
      EXPECT_NEAR(panel.height, panelHeight, 0.05 * panelHeight) << "the panel keeps its size";
      EXPECT_LE(board.y + board.height, panel.y + 1) << "the panel covers the board's bottom";
      EXPECT_GE(board.x, -1);
      EXPECT_LE(board.x + board.width, w + 1);
      const rt::Rect back = game->ownBackButton()->getBounds(nullptr);
      const bool clear = board.x >= back.x + back.width || board.y >= back.y + back.height;
      EXPECT_TRUE(clear) << "the back button lies on the board";
    }
}

TEST_F(BoardFit, TheBackingBandSpansTheBottomAtEveryShape) {
  for (auto [w, h] : {std::pair{2400.0, 1080.0}, {1024.0, 768.0}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(w)));
    useScreen(w, h);
    relaunch("FunwithCars");
    openLevel(1);
    settle(50);
    const rt::Rect band = part("xpatti")->getBounds(nullptr);
    EXPECT_LE(band.x, 0);
    EXPECT_GE(band.x + band.width, w);
    EXPECT_NEAR(band.y + band.height / 2, h, 2) << "centred on the bottom edge";
  }
}

TEST_F(BoardFit, TheLastColourKeyStandsClearOfPlay) {
  launch("PaintTheSquares");
  openLevel(1);
  settle(50);
  const rt::Rect pink = part("slate")->findPath("objPannel/pink")->getBounds(nullptr);
  const rt::Rect play = key("PlayBtn")->getBounds(nullptr);
  EXPECT_GE(play.x - (pink.x + pink.width), 0.02 * runtime.stage().stageHeight());
}

}  // namespace
