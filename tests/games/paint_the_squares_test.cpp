// The square-painting game through its real class, headless: every shipped
// level won, the verdict by the colours the squares show, and a paint step
// cut off by Back.
#include "games/sequence/PaintTheSquares.h"
#include "gridaction_fixture.h"

namespace {

using games::PaintTheSquares;
using State = frames::SequenceGame::LevelState;

class PaintTest : public gridtest::GridGameTest {
 protected:
  [[nodiscard]] PaintTheSquares& paint() const { return dynamic_cast<PaintTheSquares&>(*game); }
  [[nodiscard]] std::string shown(rt::MovieClip* cell) const { return cell->currentFrame() == 1 ? "" : cell->currentLabel(); }
  void startLevel1() {
    launch("PaintTheSquares");
    openLevel(1);
    skipCards();
  }
};

TEST_F(PaintTest, EveryShippedLevelIsWonByTheGame) { winEveryLevel("PaintTheSquares", 15); }

TEST_F(PaintTest, TheVerdictComparesTheColoursBothGridsShow) {
  startLevel1();
  // Level 1: red and yellow stripes, the centre square (row 3, column 3) to paint red.
  EXPECT_EQ(shown(cell(2, 2)), "");
  EXPECT_EQ(shown(paint().targetCellAt(2, 2)), "red");
  struct Case {
    std::vector<std::string> program;
    bool wins;
  } cases[] = {
      {{"right", "yellow"}, false},                      // the wrong colour
      {{"up", "red", "down", "right", "red"}, false},    // a given yellow square painted red
      {{"up", "red", "yellow", "down", "right", "red"}, true},  // painted back before the end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.program));
    tapFaces(c.program);
    pressPlay();
    ASSERT_TRUE(waitForDialog(30000, 10));
    EXPECT_EQ(shown(cell(2, 2)), c.program[c.program.size() - 1]);  // the bucket painted the square
    EXPECT_EQ(dialog()->currentFrame(), c.wins ? 2 : 1);
    if (c.wins) break;
    EXPECT_EQ(shown(cell(1, 1)), c.program.size() > 2 ? c.program[1] : "yellow");
    tap(dialogButton("btnnxt"));  // Play Again keeps the program; the reset key empties it
    settle(1);
    tap(part("btnReset"));
    settle(1);
  }
  EXPECT_EQ(count("Level Failed 1"), 2);
  EXPECT_EQ(count("Level Copmpleted 1"), 1);
}

TEST_F(PaintTest, TheSquareTakesTheColourAtTheBucketsFourteenthFrame) {
  startLevel1();
  tapFaces({"right", "red"});
  pressPlay();
  ASSERT_TRUE(waitUntil([&] { return character()->currentFrame() > 1; }, 5000));
  ASSERT_TRUE(waitUntil([&] { return character()->currentFrame() >= PaintTheSquares::kPaintFrame - 1; }, 5000));
  EXPECT_EQ(shown(cell(2, 2)), "");
  EXPECT_EQ(paint().colourClip()->currentLabel(), "red");
  ASSERT_TRUE(waitUntil([&] { return character()->currentFrame() > PaintTheSquares::kPaintFrame; }, 5000));
  EXPECT_EQ(shown(cell(2, 2)), "red");
}

TEST_F(PaintTest, PlayDuringTheVictoryStartsNoSecondRun) {
  startLevel1();
  tapFaces({"right", "red"});
  pressPlay();
  ASSERT_TRUE(waitUntil([&] { return game->state() == State::Victory; }, 10000));
  // The keys take input again at the verdict; Play does not start a run.
  tap(keyFor("left"));
  EXPECT_EQ(faces()[2], "left");
  pressPlay();
  EXPECT_EQ(game->state(), State::Victory);
  ASSERT_TRUE(waitForDialog(30000, 10));
  settle(3000);
  EXPECT_EQ(count("Level Copmpleted 1"), 1);
  EXPECT_EQ(game->level(), 1);  // advanced once
  // The win dialog disarms the keys.
  tap(keyFor("up"));
  EXPECT_EQ(faces()[3], "");
}

TEST_F(PaintTest, BackDuringAPaintStepEndsTheRunWithoutAVerdict) {
  startLevel1();
  advertsMayShow(true);
  tapFaces({"right", "red"});
  pressPlay();
  ASSERT_TRUE(waitUntil([&] { return character()->currentFrame() > 3; }, 5000));
  ASSERT_LT(character()->currentFrame(), PaintTheSquares::kPaintFrame);
  tap(game->ownBackButton().get());
  // The bucket goes idle at once; the square keeps what it shows.
  EXPECT_EQ(character()->currentFrame(), 1);
  EXPECT_EQ(paint().colourClip()->currentLabel(), "grass");
  settle(1000);  // within the advert pause
  EXPECT_EQ(shown(cell(2, 2)), "");
  settle(5000);
  EXPECT_FALSE(game->inLevel());
  EXPECT_EQ(events(), (std::vector<std::string>{"Level Started 1", "Back Button Pressed 1"}));
}

TEST_F(PaintTest, ColourKeysTakeInputOnlyWhenThePaletteDoes) {
  startLevel1();
  tapFaces({"right", "red"});
  pressPlay();
  ASSERT_TRUE(waitUntil([&] { return game->state() == State::Running; }, 100) >= 0);
  tap(keyFor("yellow"));  // during the run: disarmed
  EXPECT_EQ(faces()[2], "");
  ASSERT_TRUE(waitUntil([&] { return game->state() == State::Victory; }, 10000) >= 0);
  tap(keyFor("yellow"));  // re-armed with the palette at the verdict
  EXPECT_EQ(faces()[2], "yellow");
  EXPECT_EQ(keyFor("yellow")->currentLabel(), "yellow");
  ASSERT_TRUE(waitForDialog(30000, 10));
  tap(keyFor("green"));  // the win dialog disarms them again
  EXPECT_EQ(faces()[3], "");
}

TEST_F(PaintTest, TheLockedLevelDialogClosesWithThePick) {
  launch("PaintTheSquares");
  tap(levelButton(2));
  settle(20);
  ASSERT_TRUE(part("dialog")->visible());
  tap(part("dialog"));
  settle(20);
  EXPECT_FALSE(part("dialog")->visible());
  bool picked = false;
  for (const auto& ch : rt::SoundMixer::get().playing()) picked = picked || ch->path() == "CommonSounds/Sfx pick.mp3";
  EXPECT_TRUE(picked);
}

}  // namespace
