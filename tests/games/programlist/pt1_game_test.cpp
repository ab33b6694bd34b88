// The program-list painting game itself: the palette and function strip of
// each band, a stroke that paints at frame 14 and goes on at the painter's
// last frame, a turn at the grid's edge, "Play Again" keeping the child's
// blocks under the given ones, Reset, a win at a band's last level, and Back
// in the middle of a run.
#include <filesystem>

#include "games/programlist/PaintTheSquares1.h"
#include "games/programlist/PaintTheSquares1Rules.h"
#include "platform/Renderer.h"
#include "pl_fixture.h"
#include "support/LayoutShots.h"

namespace pltest {
namespace {

using games::PaintTheSquares1;
using games::PaintTheSquares1Rules;

// Drives the painting game through its real screens with small hand-made levels, and checks what
// the child would see and what the game reports. A test unlocks a band in the saved record,
// launches it, swaps in its own level and opens that level; it then fills the strips with parsed
// blocks and taps Play. From there it waits on painter frames, game state or report counts and
// reads colours off the two grids. The order matters: the record is written before the launch and
// the level is swapped before it is opened.
frames::ProgramLevel picture(frames::Cell start, std::vector<std::pair<frames::Cell, std::string>> toPlace,
                             std::vector<std::pair<frames::Cell, std::string>> placed = {}, std::string ip = "") {
  frames::ProgramLevel lv;
  lv.playerpos = start;
  lv.toPlace = std::move(toPlace);
  lv.placed = std::move(placed);
  lv.ip = std::move(ip);
  return lv;
}

class Paint1GameTest : public ProgramListTest<PaintTheSquares1> {
 protected:
  Paint1GameTest() : ProgramListTest("PaintTheSquares1", "paint1-tmp") {}

  void unlock(const std::string& code, int n) {
    // Each band has its own record, so unlocking LOOP leaves FNC as it was.
    rt::Record& r = rt::records("PaintTheSquares" + code);
    r.set("unlockedLevels", n);
    r.set("currentselLevel", 1);
    r.flush();
  }
  // Level n of the band becomes `lv`, and starts.
  void play(frames::ProgramLevel lv, const std::string& code = "FNC", int n = 1) {
    unlock(code, n);
    launch(code);
    // The list counts from 0 over all the bands, while n counts from 1 within one. LOOP level 2,
    // with a base of 30, is therefore index 31 and global level 32.
    game->useLevel(game->base() + n - 1, std::move(lv));
    open(n);
  }
  [[nodiscard]] bool onSelection() const { return !game->inLevel() && game->mainClip()->currentFrame() == 2; }
  // Frame 1 of a cell is the blank square, so both a blank cell and a missing one give an empty
  // string.
  [[nodiscard]] std::string colourOf(const rt::MovieClip* cell) const {
    return cell && cell->currentFrame() > 1 ? cell->currentLabel() : "";
  }
  // Saves the picture and also checks the stage's layout, so taking a shot can fail the test by
  // itself.
  void shot(const std::string& name) {
    const auto shots = std::filesystem::path(CG_TEST_BINARY_DIR) / "shots" / "games";
    std::filesystem::create_directories(shots);
    rt::Renderer renderer(runtime.stagePtr());
    renderer.draw();
    EXPECT_TRUE(renderer.savePng((shots / name).string()));
    cgtest::expectLaidOut(runtime.stage(), (shots / name).string());
  }
  // A text that does not parse records a failure and gives an empty program, so the test goes on
  // without reading an empty optional.
  static frames::ProgramSolution blocks(const std::string& text) {
    auto s = frames::ProgramSolution::parse(text, games::PaintTheSquares1Rules().blockNames());
    EXPECT_TRUE(s) << text;
    return s ? *s : frames::ProgramSolution{};
  }
  // Call this only while the dialog is part of the play screen, as the part is used without a null
  // check.
  rt::DisplayObject* dialogButton(const char* name) const {
    return game->screenPart("godialog")->getChildByName(name);
  }
  using ProgramListTest::open;
};

TEST_F(Paint1GameTest, EachBandShowsItsKeysAndFunctionStripByGlobalLevel) {
  struct Case {
    const char* code;
    int n;
    // callKey and loopKey are compared only where panel is true, so their values in the DEB rows
    // are not checked.
    bool panel, callKey, loopKey, functionStrip;
  };
  const Case cases[] = {
      {"FNC", 1, true, true, false, true},    {"LOOP", 1, true, false, true, false},
      {"LOOP", 15, true, false, true, false},  // g 45: still the loop band
      {"DEB", 1, false, false, false, false}, {"DEB", 15, false, false, false, true},  // g 60 shows the strip
      {"ADV", 1, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.n));
    unlock(c.code, c.n);
    launch(c.code);
    open(c.n);
    EXPECT_EQ(game->globalLevel(), game->base() + c.n);
    EXPECT_EQ(game->screenPart("inputPanel")->visible(), c.panel);
    if (c.panel) {
      EXPECT_EQ(game->key("btnFn")->visible(), c.callKey);
      EXPECT_EQ(game->key("loop1")->visible(), c.loopKey);
      EXPECT_TRUE(game->key("red")->visible());
      EXPECT_TRUE(game->key("black")->visible());
    }
    EXPECT_FALSE(game->key("waterBtn")->visible()) << "no action key in this game";
    EXPECT_EQ(game->fnArea()->visible(), c.functionStrip);
    // The cast gives null if the part is not a text field, and the assertion then stops the test
    // before the caption is read.
    auto* caption = dynamic_cast<rt::TextField*>(game->screenPart("grid")->getChildByName("levelTxt"));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), "Level " + std::to_string(c.n)) << "the number within the band";
  }
}

TEST_F(Paint1GameTest, AStrokePaintsAtFrameFourteenAndTheNextBlockStartsAtTheLastFrame) {
  play(picture({0, 4}, {{{0, 4}, "green"}, {{0, 3}, "green"}}, {{{1, 4}, "blue"}}));
  EXPECT_EQ(colourOf(game->targetCell({0, 4})), "green");
  EXPECT_EQ(colourOf(game->targetCell({1, 4})), "blue");
  EXPECT_EQ(colourOf(game->cell({1, 4})), "blue") << "given squares show on both grids";
  EXPECT_EQ(colourOf(game->cell({0, 4})), "") << "squares to paint start blank";
  game->place(blocks("green_right_left_green"));
  tap(game->screenPart("btnStart"));
  rt::MovieClip* painter = game->character();
  // Stopping one frame before the paint frame lets the next checks prove that the colour is chosen
  // but the square still blank.
  ASSERT_GE(waitUntil([&] { return painter->currentFrame() == PaintTheSquares1::kPaintFrame - 1; }, 3000), 0);
  EXPECT_EQ(game->colourClip()->currentLabel(), "green");
  EXPECT_EQ(colourOf(game->cell({0, 4})), "");
  ASSERT_GE(waitUntil([&] { return painter->currentFrame() == PaintTheSquares1::kPaintFrame; }, 500), 0);
  EXPECT_EQ(colourOf(game->cell({0, 4})), "green");
  // At the last frame the painter stands again and the next block starts at once.
  ASSERT_GE(waitUntil([&] { return game->colourClip()->currentLabel() == "grass"; }, 3000), 0);
  EXPECT_EQ(painter->currentFrame(), 1);
  // Right at the edge turns the painter and waits 400 ms without moving.
  EXPECT_GT(painter->scaleX(), 0);
  EXPECT_EQ(game->board().at, (frames::Cell{0, 4}));
  const double x0 = painter->x();
  // Stays 10 ms short of the 400 ms wait, so a painter that sets off early is caught here and one
  // that sets off late by the wait below.
  settle(390);
  EXPECT_EQ(painter->x(), x0);
  ASSERT_GE(waitUntil([&] { return painter->x() < x0; }, 100), 0) << "the left block starts 400 ms later";
  EXPECT_LT(painter->scaleX(), 0);
  shot("paint1_run.png");
  ASSERT_GE(waitUntil([&] { return count("Level Completed 1") == 1; }, 5000), 0);
  // The target never changes.
  EXPECT_EQ(colourOf(game->targetCell({0, 3})), "green");
}

TEST_F(Paint1GameTest, PlayAgainKeepsTheChildsBlocksUnderTheGivenOnesAndResetDoesNot) {
  // Painting the given blue square red makes the grids differ.
  play(picture({0, 0}, {{{0, 1}, "red"}}, {{{0, 0}, "blue"}}, "right"), "LOOP", 2);
  EXPECT_EQ(game->programStrip().codes(), (std::vector<int>{frames::kRight}));
  // Up is blocked on row 0, red then covers the given blue at (0,0), and right and red paint
  // (0,1). The one square asked for is correct, but (0,0) no longer matches the target, so the run
  // fails.
  game->place(blocks("up_red_right_red"));
  tap(game->screenPart("btnStart"));
  ASSERT_GE(waitUntil([&] { return game->state() == State::Dialog; }, 20000), 0);
  EXPECT_EQ(dialogText(), "Play Again");
  EXPECT_EQ(count("Level Failed 2"), 1) << "a blank before the level number";
  EXPECT_FALSE(game->ownBackButton()->visible());
  // Starts are counted from here, because opening the level may already have reported one.
  const size_t started = static_cast<size_t>(count("Level Started2"));
  tap(dialogButton("btnnxt"));
  EXPECT_EQ(game->state(), State::Editing);
  EXPECT_EQ(static_cast<size_t>(count("Level Started2")), started + 1);
  // The given "right" is written again over the first block.
  const int red = PaintTheSquares1Rules::kRed;
  // The child's up, red, right, red becomes right, red, right, red: only the first slot is
  // overwritten.
  EXPECT_EQ(game->programStrip().codes(), (std::vector<int>{frames::kRight, red, frames::kRight, red}));
  EXPECT_EQ(colourOf(game->cell({0, 0})), "blue") << "the play grid back at its start";
  EXPECT_EQ(game->board().at, (frames::Cell{0, 0}));
  // Matching codes do not show that the blocks are on view, so the four slots' positions are
  // checked too.
  for (int k = 0; k < 4; ++k) EXPECT_LT(game->programSlots()[static_cast<size_t>(k)]->y(), 9999) << k;
  // Reset: the given program alone, "Code Resetted" with the number alone, no level start.
  tap(game->screenPart("btnReset"));
  EXPECT_EQ(count("Code Resetted2"), 1);
  EXPECT_EQ(static_cast<size_t>(count("Level Started2")), started + 1);
  EXPECT_EQ(game->programStrip().codes(), (std::vector<int>{frames::kRight}));
}

TEST_F(Paint1GameTest, AWinAtTheBandsLastLevelReturnsToTheSelectionScreenWithoutADialog) {
  play(picture({2, 2}, {{{2, 2}, "pink"}}), "ADV", 15);
  game->place(blocks("pink"));
  tap(game->screenPart("btnStart"));
  ASSERT_GE(waitUntil([&] { return count("Level Completed 15") == 1; }, 5000), 0);
  ASSERT_GE(waitUntil([&] { return game->state() == State::Victory; }, 3000), 0);
  shot("paint1_victory.png");
  ASSERT_GE(waitUntil([&] { return onSelection(); }, 20000), 0);
  // Passes whether the dialog is hidden or gone along with the play screen.
  EXPECT_FALSE(game->screenPart("godialog") && game->screenPart("godialog")->visible());
  // The count stays at 15, as a win at the last level has no further level to unlock.
  EXPECT_EQ(rt::records("PaintTheSquaresADV").getNumber("unlockedLevels", 0), 15);
}

TEST_F(Paint1GameTest, BackInTheMiddleOfARunLeavesNothingRunning) {
  play(picture({0, 0}, {{{0, 0}, "red"}, {{0, 1}, "red"}, {{0, 2}, "red"}}), "LOOP");
  game->place(blocks("lpStart*3_red_right_lpEnd"));
  tap(game->screenPart("btnStart"));
  rt::MovieClip* painter = game->character();
  // Frame 8 comes before the paint frame, so Back interrupts a stroke that has not coloured its
  // square yet.
  ASSERT_GE(waitUntil([&] { return painter->currentFrame() == 8; }, 3000), 0);
  tap(game->ownBackButton().get());
  ASSERT_GE(waitUntil([&] { return onSelection(); }, 3000), 0);
  const size_t reported = reports.size();
  // Much longer than three strokes and three moves need, so a run still going would reach its
  // judgement within this time.
  settle(20000);
  EXPECT_FALSE(game->stepPending());
  EXPECT_EQ(reports.size(), reported) << "no judgement after Back";
  EXPECT_TRUE(onSelection());
  open(1);
  EXPECT_EQ(colourOf(game->cell({0, 0})), "");
  EXPECT_EQ(game->character()->currentFrame(), 1);
  EXPECT_EQ(game->colourClip()->currentFrame(), 1);
  // Outlasts a whole stroke, so a step left over from the abandoned run would show as paint on the
  // reopened level.
  settle(3000);
  EXPECT_EQ(colourOf(game->cell({0, 0})), "");
  EXPECT_EQ(game->state(), State::Editing);
}

}  // namespace
}  // namespace pltest
