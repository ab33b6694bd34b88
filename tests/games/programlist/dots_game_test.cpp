// The dot games' play on the program-list frame, through the real game
// classes and art: what a run draws and when, the way back mid-run, "Play
// Again" with a given program, and a win that takes no more edits.
#include <optional>

#include "games/programlist/RizidudAzoduderez.h"
#include "games/programlist/RuzevuvezaDozi1.h"
#include "pl_fixture.h"
#include "platform/TextField.h"

namespace pltest {
namespace {

using games::LineDrawingRules;

// Each string names a segment by its two ends as row, column, row, column: "0,0,0,1" joins the
// top-left dot to the one on its right. `ip` is the given program, with block names joined by
// underscores.
frames::ProgramLevel dotLevel(frames::Cell start, const std::vector<std::string>& lines, const std::string& ip = "") {
  frames::ProgramLevel lv;
  lv.playerpos = start;
  for (const std::string& l : lines) lv.elements.emplace_back("line", l);
  lv.ip = ip;
  return lv;
}

class ConnectTheDotsTest : public ProgramListTest<games::RuzevuvezaDozi1> {
 protected:
  ConnectTheDotsTest() : ProgramListTest("RuzevuvezaDozi1", "dots-game-tmp") {}
  // The progress record is written and flushed before the launch, so the game starts with these
  // levels open. The default of 15 opens a band up to its last level, which one test plays.
  void openBand(const std::string& code, int open = 15) {
    rt::Record& r = rt::records("ZerivezEdoVere" + code);
    r.set("unlockedLevels", open);
    r.set("currentselLevel", 1);
    r.flush();
    launch(code);
  }
  // Level n of the band holds `lv` in place of the file's.
  void openWith(const std::string& code, int n, frames::ProgramLevel lv) {
    // The launch comes first because the next line needs the game and its band's base. `useLevel`
    // counts from zero across bands, so level n of this one sits at base + n - 1. The swap has to
    // precede `open`, which puts the level on the board.
    openBand(code);
    game->useLevel(game->base() + n - 1, std::move(lv));
    open(n);
  }
  [[nodiscard]] bool onSelection() const { return !game->inLevel() && game->mainClip()->currentFrame() == 2; }
};

TEST_F(ConnectTheDotsTest, TheSelectionScreenShowsTheBandsTitleInItsColour) {
  openBand("FNC");
  ASSERT_TRUE(onSelection());
  // The cast gives null when nothing is found at the path as well as when something other than a
  // text field is, so the one assert below covers both.
  auto* badge = dynamic_cast<rt::TextField*>(game->mainClip()->findPath("selectionScreen/GameTitle/GameType/txt"));
  ASSERT_TRUE(badge);
  EXPECT_EQ(badge->text(), "Functions");
  EXPECT_EQ(badge->format().color, 0xFF465Au);
}

TEST_F(ConnectTheDotsTest, EachStepDrawsItsSegmentAtOnceAndAStepOffTheBoardWaits) {
  // From the top-left dot: up leaves the board, then right and down draw.
  openWith("FNC", 1, dotLevel({0, 0}, {"0,0,0,1", "0,1,1,1"}));
  // Figure lines are the ones the level asks for and are there before any run; walked lines are
  // the ones the run adds.
  EXPECT_EQ(game->figureLines().size(), 2U);
  game->place(program("up_right_down"));
  tap(game->screenPart("btnStart"));
  // The step off the board: nothing drawn, no step sound, 400 ms until the next block.
  settle(200);
  EXPECT_EQ(game->walkedLines().size(), 0U);
  EXPECT_FALSE(playing(games::LineDrawingGame::kStepSound));
  // 200 + 210 = 410 ms, just past the 400 ms pause, so the second block has begun and its 100 ms
  // glide is still under way.
  settle(210);
  EXPECT_EQ(game->walkedLines().size(), 1U) << "the segment shows when its step starts";
  EXPECT_EQ(game->walkedKeys(), std::vector<std::string>{"0,0,0,1"});
  EXPECT_TRUE(playing(games::LineDrawingGame::kStepSound));
  // Each step glides 0.1 s and the next follows at once.
  settle(100);
  EXPECT_EQ(game->walkedLines().size(), 2U);
  // `waitUntil` returns a negative number when the time runs out, so >= 0 means the dialog came.
  ASSERT_GE(waitUntil([&] { return game->state() == State::Dialog; }, 3000), 0);
  EXPECT_EQ(dialogText(), "Level Cleared");
  EXPECT_EQ(count("Level Completed 1"), 1);
}

TEST_F(ConnectTheDotsTest, BackMidRunLeavesNothingRunningAndNoLineBehind) {
  // The program placed below walks exactly these three segments, so a run that outlived the back
  // button would end in a win and show up in the report counts.
  openWith("FNC", 1, dotLevel({0, 0}, {"0,0,0,1", "0,1,0,2", "0,2,0,3"}));
  game->place(program("right_right_right"));
  tap(game->screenPart("btnStart"));
  // At 100 ms a step, 150 ms falls inside the second of the three, with lines already drawn that
  // Back has to clear.
  settle(150);
  ASSERT_EQ(game->state(), State::Running);
  const size_t before = this->reports.size();
  tap(game->ownBackButton().get());
  EXPECT_TRUE(onSelection());
  settle(5000);
  EXPECT_FALSE(game->stepPending());
  EXPECT_EQ(count("Level Completed 1") + count("Level Failed 1"), 0);
  EXPECT_EQ(this->reports.size(), before + 1) << "only Back Button Pressed";
  EXPECT_EQ(game->walkedLines().size(), 0U);
  EXPECT_EQ(game->figureLines().size(), 0U);
  // The next level opened shows its own figure alone.
  open(2);
  // Only level 1 was replaced, so level 2 is the file's own; its line count is taken from its
  // figure instead of a fixed number.
  EXPECT_EQ(game->figureLines().size(), LineDrawingRules::figureOf(*game->playing()).size());
  EXPECT_EQ(game->walkedLines().size(), 0U);
}

TEST_F(ConnectTheDotsTest, PlayAgainKeepsTheBlocksAndLaysTheGivenProgramOverTheFirstSlots) {
  openWith("DEB", 1, dotLevel({0, 0}, {"0,0,0,1", "0,1,1,1"}, "down_right_down"));
  EXPECT_FALSE(game->screenPart("inputPanel")->visible());
  EXPECT_TRUE(game->screenPart("btnReset")->visible());
  EXPECT_EQ(game->programStrip().codes(), (std::vector<int>{frames::kDown, frames::kRight, frames::kDown}));
  // The child's program: the given one's last block gone and two more after it.
  game->place(program("down_right_left_up_right"));
  // From (0,0) this walks to (1,0), (1,1), back to (1,0), (0,0) and then (0,1). The segment
  // 0,1,1,1 is never walked, so the run loses.
  tap(game->screenPart("btnStart"));
  ASSERT_GE(waitUntil([&] { return game->state() == State::Dialog; }, 10000), 0);
  EXPECT_EQ(dialogText(), "Play Again");
  EXPECT_DOUBLE_EQ(game->screenPart("godialog")->alpha(), 0.6);
  // Lines are counted per move, not per distinct segment: two of the three segments here are
  // walked twice, which still makes five.
  EXPECT_EQ(game->walkedLines().size(), 5U) << "the lines stay under the dialog";
  const int started = count("Level Started1");
  tap(game->screenPart("godialog")->getChildByName("btnnxt"));
  EXPECT_EQ(count("Level Started1"), started + 1);
  EXPECT_EQ(count("Level Failed 1"), 1);
  EXPECT_EQ(game->state(), State::Editing);
  // The given three blocks overwrite slots one to three, turning the child's left back into down,
  // while up and right in slots four and five stay.
  EXPECT_EQ(game->programStrip().codes(),
            (std::vector<int>{frames::kDown, frames::kRight, frames::kDown, frames::kUp, frames::kRight}));
  EXPECT_EQ(game->walkedLines().size(), 0U);
}

TEST_F(ConnectTheDotsTest, ResetReportsItselfAndANewLevelStartAndLaysTheGivenProgramAgain) {
  openWith("DEB", 2, dotLevel({0, 0}, {"0,0,0,1", "0,1,1,1"}, "down_right_down"));
  EXPECT_EQ(count("Level Started2"), 1);
  game->place(program("up"));
  tap(game->screenPart("btnReset"));
  EXPECT_EQ(count("Code Resetted2"), 1);
  // One start comes from opening the level and the second from the reset.
  EXPECT_EQ(count("Level Started2"), 2);
  EXPECT_EQ(game->programStrip().codes(), (std::vector<int>{frames::kDown, frames::kRight, frames::kDown}));
}

TEST_F(ConnectTheDotsTest, AWinTakesNoMoreEditsAndTheBandsLastLevelLeadsBackToTheSelection) {
  openWith("LOOP", 15, dotLevel({0, 0}, {"0,0,0,1"}));
  game->place(program("right"));
  tap(game->screenPart("btnStart"));
  // `WinWait` lies between the winning step and the return to the selection, so the taps below
  // must land while it lasts.
  ASSERT_GE(waitUntil([&] { return game->state() == State::WinWait; }, 3000), 0);
  tap(game->key("right1"));
  tap(game->key("up1"));
  EXPECT_EQ(game->programStrip().codes(), std::vector<int>{frames::kRight}) << "no edit during the win";
  ASSERT_GE(waitUntil([&] { return onSelection(); }, 10000), 0);
  // The dialog clip may be absent on the selection screen, so the pointer is tested before its
  // visibility.
  EXPECT_FALSE(game->screenPart("godialog") && game->screenPart("godialog")->visible());
  EXPECT_EQ(count("Level Completed 15"), 1);
}


class DiagonalDotsTest : public ProgramListTest<games::RizidudAzoduderez> {
 protected:
  DiagonalDotsTest() : ProgramListTest("RizidudAzoduderez", "diagonal-dots-game-tmp") {}
  // Without `lv` the file's own level n is played. The sequence band starts at the first level of
  // the file, so the index is n - 1 with no base added.
  void openSeq(int n, std::optional<frames::ProgramLevel> lv = std::nullopt) {
    rt::Record& r = rt::records("RizidudAzoduderezSEQ");
    r.set("unlockedLevels", 45);
    r.set("currentselLevel", 1);
    r.flush();
    launch("SEQ");
    if (lv) game->useLevel(n - 1, *lv);
    startLevel(n);
  }
  // Each selection page holds fifteen buttons, named from lvl1 again on every page: level 16 is
  // lvl1 on page index 1, since 15 / 15 = 1 and 15 % 15 + 1 = 1.
  void startLevel(int n) {
    // Buttons beyond the first screen lie out of view: open the level as its button does.
    auto* page = game->selectionPages().at(static_cast<size_t>((n - 1) / 15));
    auto* b = dynamic_cast<rt::MovieClip*>(page->getChildByName("lvl" + std::to_string((n - 1) % 15 + 1)));
    ASSERT_TRUE(b);
    b->dispatchEvent(rt::ev::CLICK);
    ASSERT_TRUE(game->inLevel());
  }
};

TEST_F(DiagonalDotsTest, ADiagonalGlidesAlongBothAxesEasingOutAndTheWinIsSilent) {
  openSeq(1);
  EXPECT_TRUE(game->screenPart("btnReset")->visible());
  for (const char* k : {"rightUp", "rightDown", "leftUp", "leftDown"}) EXPECT_TRUE(game->key(k)->visible()) << k;
  tap(game->key("rightDown"));
  ASSERT_EQ(game->programStrip().codes(), std::vector<int>{LineDrawingRules::kRightDown});
  rt::MovieClip* p = game->character();
  // The start is copied before the run because the character's own coordinates change as it
  // glides.
  const rt::Point from{p->x(), p->y()};
  const rt::Point to{game->cell({1, 1})->x(), game->cell({1, 1})->y()};
  tap(game->screenPart("btnStart"));
  settle(50);
  // Both axes together, and ahead of a linear glide: at the stage frame
  // nearest half the time (about 0.42 of it) a quadratic ease-out is past 0.6.
  const double fx = (p->x() - from.x) / (to.x - from.x), fy = (p->y() - from.y) / (to.y - from.y);
  EXPECT_NEAR(fx, fy, 1e-9);
  // At 0.42 of the time a quadratic ease-out has covered 1 - 0.58 * 0.58, about 0.66, where a
  // linear glide would be at 0.42; 0.6 tells the two apart.
  EXPECT_GT(fx, 0.6);
  EXPECT_LT(fx, 1);
  EXPECT_EQ(game->walkedKeys(), std::vector<std::string>{"0,0,1,1"});
  // 50 + 60 = 110 ms, just past the end of the glide, so the character must stand exactly on the
  // target dot.
  settle(60);
  EXPECT_DOUBLE_EQ(p->x(), to.x);
  EXPECT_DOUBLE_EQ(p->y(), to.y);
  ASSERT_GE(waitUntil([&] { return game->state() == State::Dialog; }, 10000), 0);
  EXPECT_EQ(dialogText(), "Level Cleared");
  EXPECT_DOUBLE_EQ(game->screenPart("godialog")->alpha(), 1);
  EXPECT_FALSE(playing("CommonSounds/finish.mp3"));
}

TEST_F(DiagonalDotsTest, BackDuringADiagonalGlideRunsNoFurtherBlock) {
  openSeq(3);
  game->place(program("rightDown_rightUp"));
  tap(game->screenPart("btnStart"));
  // This stops inside the first glide, before the second block has begun.
  settle(50);
  ASSERT_EQ(game->state(), State::Running);
  tap(game->ownBackButton().get());
  settle(3000);
  EXPECT_FALSE(game->inLevel());
  EXPECT_FALSE(game->stepPending());
  EXPECT_EQ(count("Level Completed 3") + count("Level Failed 3"), 0);
  EXPECT_EQ(game->walkedKeys().size(), 0U);
}

TEST_F(DiagonalDotsTest, ADiagonalKeyTappedOnAFullStripPlacesNothing) {
  openSeq(2);
  // Eight blocks fill the strip's eight slots, which the assert below confirms before the key is
  // tried.
  game->place(program("right_left_right_left_right_left_right_left"));
  ASSERT_EQ(game->programStrip().freeSlots(), 0);
  const std::vector<int> before = game->programStrip().codes();
  tap(game->key("leftDown"));
  EXPECT_EQ(game->programStrip().codes(), before);
}

}  // namespace
}  // namespace pltest
