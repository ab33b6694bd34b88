// The path-tile frame played as a child would, on the real template and
// truck art with a fixture level file of seven levels (3 to 8 pieces).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "frames/pathtile/PathTileHarness.h"
#include "games/pathtile/RuvodIvuVozir.h"

namespace pathtest {
namespace {

using Phase = PathTileGame::Phase;

class FixtureGame : public PathTileGame {
 public:
  explicit FixtureGame(rt::Stage& stage, const std::string& file = kFixtures + "/Xml/PathFixture.xml")
      : PathTileGame(stage, valuesFor(file)) {}
  static frames::pathtile::PathTileValues valuesFor(const std::string& file) {
    auto v = games::RuvodIvuVozir::truckValues();
    v.plain.recordName = "PathFixture";
    v.plain.levelFile = rt::FileRef::absolute(file);
    return v;
  }
};

class PathTileGameTest : public PathTileHarness {
 protected:
  void launch(int open = 1, const std::string& file = kFixtures + "/Xml/PathFixture.xml") {
    if (open > 1) {
      rt::Record& r = rt::records("PathFixture");
      r.set("unlockedLevels", rt::Value::List{open, 0, 0});
      r.flush();
    }
    loadArt("RuvodIvuVozir");
    game = std::make_shared<FixtureGame>(runtime.stage(), file);
    placeGame("RuvodIvuVozir");
  }
  rt::MovieClip* cellOf(int pos) const { return game->cellAt(game->board()->level().cells[pos]); }
  rt::DisplayObject* pieceOf(int pos) const { return cellOf(pos)->getChildByName("inner"); }
};

TEST_F(PathTileGameTest, TheTrayShowsEachLevelsPiecesOnEvenlySpacedPoints) {
  launch(7);
  const double W = game->layoutWidth();
  for (int number = 1; number <= 7; ++number) {
    openLevel(number);
    const auto& answer = game->board()->level().answer;
    const int n = static_cast<int>(answer.size());
    std::vector<std::string> shown;
    for (int i = 1; i <= 8; ++i) {
      auto* t = game->trayClip(i);
      ASSERT_TRUE(t);
      EXPECT_EQ(t->visible(), i <= n) << "level " << number << " t" << i;
      if (i > n) continue;
      shown.push_back(t->currentLabel());
      const double want = frames::pathtile::trayPoint(i, n) * W / (n + 1);
      EXPECT_NEAR(centre(t).x, want, 1.0) << "level " << number << " t" << i;
    }
    auto sorted = answer;
    std::sort(sorted.begin(), sorted.end());
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, sorted) << "level " << number;
    // The marker on the first path cell, the start and goal with end marks,
    // one start report and the level written to the record.
    EXPECT_NEAR(centre(game->marker()).x, centre(cellOf(0)).x, 1.0);
    EXPECT_EQ(game->markAt(game->board()->level().start)->currentFrame(), 2);
    EXPECT_EQ(game->cellAt(game->board()->level().goal)->currentFrame(), 5);
    EXPECT_EQ(count("Level Started " + std::to_string(number)), 1);
    EXPECT_EQ(stored("PathFixture", "currentselLevel").asNumber(-1), number - 1);
    tap(game->ownBackButton().get());
    EXPECT_FALSE(game->inLevel());
  }
}

TEST_F(PathTileGameTest, AWrongPieceShakesThenFliesBackToItsTrayPlace) {
  launch(2);
  openLevel(2);  // set A: forward, forward_right, right, right
  auto* wrongClip = trayPiece("A_right");
  ASSERT_TRUE(wrongClip);
  const rt::Point slot = centre(wrongClip);
  lay("A_right");  // where A_forward belongs
  lay("A_forward_right");
  // Five seconds after the last release the wrong piece shakes, the right one not.
  runtime.advance(5300);
  EXPECT_NE(pieceOf(0)->rotation(), 0);
  EXPECT_EQ(pieceOf(1)->rotation(), 0);
  runtime.advance(2500);
  EXPECT_EQ(pieceOf(0)->rotation(), 0);
  lay("A_right");
  lay("A_forward");
  ASSERT_EQ(game->phase(), Phase::Running);
  // The first leg stops on the wrong piece after one cell and the run fails.
  ASSERT_GE(waitUntil([&] { return game->phase() == Phase::Failing; }, 3000), 0);
  EXPECT_EQ(count("Level Failed 2"), 1);
  runtime.advance(790);
  EXPECT_NEAR(centre(pieceOf(0)).x, slot.x, 3.0);
  EXPECT_NEAR(centre(pieceOf(0)).y, slot.y, 3.0);
  ASSERT_GE(waitUntil([&] { return game->phase() == Phase::Placing; }, 400, 1), 0);
  EXPECT_TRUE(wrongClip->visible());
  EXPECT_EQ(cellOf(0)->currentFrame(), 1);
  EXPECT_EQ(cellOf(1)->currentFrame(), 2);  // the right pieces stay
  EXPECT_NEAR(centre(game->marker()).x, centre(cellOf(0)).x, 1.0);
  EXPECT_FALSE(game->shakeTimerRunning());
  EXPECT_EQ(stored("PathFixture", "unlockedLevels"), (rt::Value(rt::Value::List{2, 0, 0})));
  // Laid right, the level is won.
  lay("A_forward");
  lay("A_right");
  EXPECT_GE(waitUntil([&] { return count("Level Copmpleted 2") == 1; }, 20000), 0);
}

TEST_F(PathTileGameTest, ATrayDropDuringARemovalNeverStartsTheRun) {
  launch();
  openLevel(1);
  lay("T_right");
  lay("T_right");
  // Dragged well away, the first piece is removed with its puff...
  dragBy(pieceOf(0), 0, -200);
  EXPECT_FALSE(pieceOf(0)->visible());
  // ...and the last tray piece laid meanwhile on the marked third cell.
  lay("T_right");
  EXPECT_EQ(cellOf(2)->currentFrame(), 2);
  EXPECT_EQ(game->phase(), Phase::Placing);
  EXPECT_FALSE(game->marker()->visible());
  ASSERT_GE(waitUntil([&] { return cellOf(0)->currentFrame() == 1; }, 2000, 1), 0);
  EXPECT_EQ(game->phase(), Phase::Placing);
  EXPECT_TRUE(game->marker()->visible());
  EXPECT_NEAR(centre(game->marker()).x, centre(cellOf(0)).x, 1.0);
  EXPECT_EQ(cellOf(1)->currentFrame(), 2);
  // The piece is back in the tray; laid again it completes the path.
  lay("T_right");
  EXPECT_EQ(game->phase(), Phase::Running);
}

TEST_F(PathTileGameTest, PlacedPiecesMoveToTheMarkerOrComeBackByDistance) {
  launch();
  openLevel(1);
  lay("T_right");
  const double half = cellOf(0)->getBounds(nullptr).height / 2;
  // Half a cell or less away from the marker: back in its place.
  dragBy(pieceOf(0), 0, -half * 0.9);
  EXPECT_EQ(cellOf(0)->currentFrame(), 2);
  EXPECT_TRUE(pieceOf(0)->visible());
  // Onto the marker: moved, whatever the distance; the marker goes back to the first blank.
  dragTo(pieceOf(0), centre(game->marker()));
  EXPECT_EQ(cellOf(0)->currentFrame(), 1);
  EXPECT_EQ(cellOf(1)->currentFrame(), 2);
  EXPECT_NEAR(centre(game->marker()).x, centre(cellOf(0)).x, 1.0);
}

TEST_F(PathTileGameTest, InSetTAReversedPieceShowsAndCountsAsTheExpectedOne) {
  launch(7);
  openLevel(7);
  auto* tray = trayPiece("T_left");
  ASSERT_TRUE(tray);
  // Let go away from the marker, a tray piece goes back to its slot and nothing is laid.
  const rt::Point slot = centre(tray);
  dragTo(tray, {slot.x, 40});
  EXPECT_NEAR(centre(tray).x, slot.x, 0.5);
  EXPECT_NEAR(centre(tray).y, slot.y, 0.5);
  EXPECT_EQ(cellOf(0)->currentFrame(), 1);
  lay("T_left");  // where T_right belongs
  EXPECT_EQ(dynamic_cast<rt::MovieClip*>(pieceOf(0))->currentLabel(), "T_right");
  lay("T_right_back");
  lay("T_back_left");
  runtime.advance(5300);
  EXPECT_EQ(pieceOf(0)->rotation(), 0);  // it is right: it never shakes
  lay("T_right");  // where T_left belongs
  EXPECT_GE(waitUntil([&] { return count("Level Copmpleted 7") == 1; }, 20000), 0);
}

TEST_F(PathTileGameTest, BackDuringTheGoalAnimationLeavesNothingRunning) {
  launch();
  openLevel(1);
  layAnswer();
  ASSERT_GE(waitUntil([&] { return game->phase() == Phase::Goal; }, 5000), 0);
  runtime.advance(300);
  tap(game->ownBackButton().get());
  EXPECT_FALSE(game->inLevel());
  EXPECT_EQ(game->mainClip()->currentFrame(), 1);
  runtime.advance(15000);
  EXPECT_EQ(count("Back Button Pressed 1"), 1);
  EXPECT_EQ(count("Level Copmpleted 1"), 0);
  EXPECT_EQ(stored("PathFixture", "unlockedLevels"), (rt::Value(rt::Value::List{1, 0, 0})));
  // Only the music still plays.
  for (const auto& ch : rt::SoundMixer::get().playing())
    EXPECT_NE(ch->path().find("icecream game bg"), std::string::npos) << ch->path();
  EXPECT_TRUE(game->homeButton()->visible());
}

TEST_F(PathTileGameTest, BackRightAfterAFailureCancelsTheReset) {
  launch(2);
  openLevel(2);
  for (const char* p : {"A_right", "A_right", "A_forward", "A_forward_right"}) lay(p);
  ASSERT_GE(waitUntil([&] { return game->phase() == Phase::Failing; }, 3000), 0);
  runtime.advance(400);
  tap(game->ownBackButton().get());
  runtime.advance(3000);
  EXPECT_FALSE(game->inLevel());
  EXPECT_EQ(game->mainClip()->currentFrame(), 1);
  EXPECT_EQ(game->phase(), Phase::None);
}

TEST_F(PathTileGameTest, WinningOpensTheNextLevelAndUnlocksIt) {
  launch();
  openLevel(1);
  layAnswer();
  ASSERT_GE(waitUntil([&] { return game->level() == 1 && game->phase() == Phase::Placing; }, 20000), 0);
  EXPECT_EQ(count("Level Copmpleted 1"), 1);
  EXPECT_EQ(count("Level Started 2"), 1);
  EXPECT_EQ(stored("PathFixture", "unlockedLevels"), (rt::Value(rt::Value::List{2, 0, 0})));
  EXPECT_EQ(stored("PathFixture", "currentselLevel").asNumber(-1), 1);
  // Nothing of the level before stays on the board.
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 5; ++c) {
      const Cell cell{r, c};
      if (game->board()->positionOf(cell) >= 0 || cell == game->board()->level().start || cell == game->board()->level().goal)
        continue;
      EXPECT_FALSE(game->cellAt(cell)->visible()) << r << "," << c;
      EXPECT_FALSE(game->markAt(cell)->visible()) << r << "," << c;
    }
  }
}

TEST_F(PathTileGameTest, LockedLevelAndResetDialogs) {
  launch();
  // A first start creates the record with level 1 alone open and no level to open without a tap.
  EXPECT_EQ(stored("PathFixture", "unlockedLevels"), (rt::Value(rt::Value::List{1, 0, 0})));
  EXPECT_EQ(stored("PathFixture", "curSelction").asNumber(-1), 0);
  EXPECT_EQ(stored("PathFixture", "Tutorials"), (rt::Value(rt::Value::List{})));
  EXPECT_TRUE(stored("PathFixture", "currentselLevel").isAbsent());
  auto* locked = dynamic_cast<rt::MovieClip*>(game->selectionScreens().front()->getChildByName("lvl2"));
  ASSERT_TRUE(locked);
  EXPECT_EQ(locked->currentFrame(), 2);
  const double scale = locked->scaleX();
  tap(locked);
  auto* dialog = game->mainClip()->getChildByName("dialog");
  ASSERT_TRUE(dialog->visible());
  // Pressed, the button shrank; it regains its scale as the pointer leaves it.
  EXPECT_DOUBLE_EQ(locked->scaleX(), 0.8);
  runtime.stage().pointerMove(5, 700);
  EXPECT_DOUBLE_EQ(locked->scaleX(), scale);
  tap(dialog);
  EXPECT_FALSE(dialog->visible());
  auto* popup = dynamic_cast<rt::MovieClip*>(game->mainClip()->getChildByName("resetPopup"));
  tap(game->mainClip()->getChildByName("resetGame"));
  tap(popup->getChildByName("cancelbtn"));
  EXPECT_FALSE(popup->visible());
  EXPECT_TRUE(rt::records("PathFixture").has("unlockedLevels"));
  tap(game->mainClip()->getChildByName("resetGame"));
  tap(popup->getChildByName("Okbtn"));
  EXPECT_TRUE(rt::records("PathFixture").has("unlockedLevels"));  // nothing cleared before OK
  tap(popup->getChildByName("OK"));
  EXPECT_FALSE(rt::records("PathFixture").has("unlockedLevels"));
  EXPECT_EQ(resetEvents, 1);
}

TEST_F(PathTileGameTest, AResetClearsTheRecordEvenAfterItWasLetGo) {
  frames::plain::PlainProgress progress("PathFixture", frames::plain::CreatedLevel::Unset);
  progress.unlockFor(3, 30);
  progress.close();
  EXPECT_TRUE(progress.clear());
  EXPECT_FALSE(rt::records("PathFixture").has("unlockedLevels"));
  EXPECT_EQ(progress.unlockedLevels, (std::vector<int>{1, 0, 0}));
}

TEST_F(PathTileGameTest, AnUnreadableLevelFileSendsTheChildBack) {
  launch(1, kFixtures + "/Xml/NoSuchPathFile.xml");
  runtime.advance(10);
  EXPECT_EQ(resetEvents, 1);
  EXPECT_GE(logs.count("NoSuchPathFile.xml"), 1);
}

TEST_F(PathTileGameTest, AFileWithNoReadableLevelSendsTheChildBackLikeAnUnreadableOne) {
  std::stringstream whole;
  whole << std::ifstream(kFixtures + "/Xml/PathFixture.xml").rdbuf();
  // The fixture with every start point off the board: seven levels, none readable.
  std::string offBoard = whole.str();
  for (size_t p; (p = offBoard.find("<startPoint>")) != std::string::npos;)
    offBoard.replace(p, offBoard.find("</startPoint>", p) + 13 - p, "<start>99,99_right</start>");
  for (const std::string& body : {std::string("<game></game>"), std::string("<game><levels><endPoint>2,4</endPoint></levels></game>"), offBoard}) {
    const std::string path = std::string(CG_TEST_BINARY_DIR) + "/pathtile-no-level.xml";
    std::ofstream(path, std::ios::trunc) << body;
    resetEvents = 0;
    logs.clear();
    launch(0, path);
    runtime.advance(10);
    EXPECT_EQ(resetEvents, 1) << body.substr(0, 80);
    EXPECT_EQ(logs.count({"holds no readable level", "back to the game selection"}), 1) << logs.all();
    game.reset();
  }
}

}  // namespace
}  // namespace pathtest
