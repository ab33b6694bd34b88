// The train track game through its class: the bands and their palettes,
// the start heading, a misfit under "Play Again" and another try with the
// strips kept, Reset, the win and the band's last level, and Back or bad
// data leaving nothing behind.
#include <cmath>

#include "games/programlist/TrackBuilder.h"
#include "pl_fixture.h"
#include "platform/Runtime.h"
#include "platform/Tween.h"

namespace pltest {
namespace {

// Plays the train track game through its buttons and strips, then checks the screen, the progress
// records and the reported events. A test launches a band, with openBand when it needs a certain
// number of open levels, may swap in small boards with useBoard, then opens a level and starts a
// program with play. The boards must go in after the launch, because their place is counted from
// the launched band's base, and before the level opens. Runs take time, so a test waits for a
// state or an event before it looks.
class TrackBuilderTest : public ProgramListTest<games::TrackBuilder> {
 protected:
  TrackBuilderTest() : ProgramListTest("TrackBuilder", "trackbuilder-tmp") {}

  // The record is written and flushed before the launch, so that the selection screen comes up
  // with levels 1 to `unlocked` open.
  void openBand(const std::string& code, int unlocked = 1) {
    rt::Record& r = rt::records("TrackBuilder" + code);
    r.set("unlockedLevels", unlocked);
    r.set("currentselLevel", 1);
    r.flush();
    launch(code);
  }
  // A board of the test's own in place of the band's level n (before it opens).
  void useBoard(int n, int row, int col, const std::string& heading, const std::string& placed,
                const std::string& ip = "") {
    // The board goes through the level file's own parser, so rows and columns count from 1 and the
    // same checks apply. A board that cannot be played still comes back as one invalid level and
    // passes the size check below.
    const std::string text = "<game><levels row=\"" + std::to_string(row) + "\" column=\"" + std::to_string(col) +
                             "\" direction=\"" + heading + "\">" + placed + (ip.empty() ? "" : "<ip>" + ip + "</ip>") +
                             "</levels></game>";
    const auto levels = games::trackLevelText(text, "test");
    ASSERT_EQ(levels.size(), 1U);
    // The base is the index of the band's first level among all the file's levels: LOOP starts at
    // 45, so its level 15 is index 45 + 15 - 1 = 59.
    game->useLevel(game->base() + n - 1, levels.front());
  }
  static std::string at(int row, int col, const std::string& what) {
    return "<placed row=\"" + std::to_string(row) + "\" column=\"" + std::to_string(col) + "\">" + what + "</placed>";
  }
  // Takes the level file's row and column, counted from 1, while cells count from 0: label(2, 4)
  // reads cell {1, 3}.
  [[nodiscard]] std::string label(int row, int col) const { return game->cell({row - 1, col - 1})->currentLabel(); }
  [[nodiscard]] bool onSelection() const { return !game->inLevel() && game->mainClip()->currentFrame() == 2; }
  rt::MovieClip* dialogButton(const std::string& name) const {
    return dynamic_cast<rt::MovieClip*>(game->screenPart("godialog")->getChildByName(name));
  }
  void backBtnPressAndSettle() {
    tap(game->ownBackButton().get());
    ASSERT_GE(waitUntil([&] { return onSelection(); }, 3000), 0);
  }
  // Returns as soon as the run has started; the caller has to wait for its outcome.
  void play(const std::string& main, const std::string& fn = "") {
    game->place(program(main, fn));
    tap(game->screenPart("btnStart"));
  }
};

// No record is written beforehand, so the launch itself must store level 1 as both unlocked and
// current. A level button shows frame 1 when open and frame 2 when locked.
TEST_F(TrackBuilderTest, AFirstLaunchOpensLevelOneOfTwoScreensAndLaterLevelsOpenOnTheSecond) {
  launch("SEQ");
  const rt::Record& r = rt::records("TrackBuilderSEQ");
  EXPECT_EQ(r.getNumber("unlockedLevels", 0), 1);
  EXPECT_EQ(r.getNumber("currentselLevel", 0), 1);
  ASSERT_EQ(game->selectionPages().size(), 2U);
  EXPECT_EQ(game->levelButton(1)->currentFrame(), 1);
  EXPECT_EQ(game->levelButton(2)->currentFrame(), 2);

  openBand("SEQ", 16);
  ASSERT_EQ(game->selectionPages().size(), 2U);
  // Looked up on the second page itself, which proves that level 16 sits there and not on the
  // first.
  rt::MovieClip* sixteen = cgtest::levelButtonOn(game->selectionPages()[1], 16);
  EXPECT_EQ(sixteen->currentFrame(), 1);
  EXPECT_EQ(cgtest::levelButtonOn(game->selectionPages()[1], 17)->currentFrame(), 2);

  // Other bands show one screen of fifteen.
  launch("LOOP");
  EXPECT_EQ(game->selectionPages().size(), 1U);
}

TEST_F(TrackBuilderTest, EachBandShowsItsKeysAndStrips) {
  struct Case {
    const char* code;
    // `n` counts within the band and `global` through the whole file: 30 SEQ levels come first, so
    // FNC level 3 is 33, and after 15 FNC levels LOOP level 1 is 46.
    int n, global;
    bool panel, callKey, loopKey, fnStrip, given;
  };
  const Case cases[] = {
      {"SEQ", 1, 1, true, false, false, false, false},
      {"FNC", 3, 33, true, true, false, true, false},
      {"LOOP", 1, 46, true, false, true, false, false},
      {"DEB", 1, 61, false, false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    openBand(c.code, 15);
    // Three of the rows open a level 1 and report the same text, so the check is for one more
    // report than before.
    const int started = count("Level Started" + std::to_string(c.n));
    open(c.n);
    EXPECT_EQ(game->globalLevel(), c.global);
    EXPECT_EQ(game->screenPart("inputPanel")->visible(), c.panel);
    if (c.panel) {
      EXPECT_EQ(game->key("btnFn")->visible(), c.callKey);
      EXPECT_EQ(game->key("loop1")->visible(), c.loopKey);
      EXPECT_TRUE(game->key("upLeft")->visible());
    }
    EXPECT_EQ(game->fnArea()->visible(), c.fnStrip);
    EXPECT_EQ(!game->programStrip().empty(), c.given);
    EXPECT_EQ(count("Level Started" + std::to_string(c.n)), started + 1);
  }
}

TEST_F(TrackBuilderTest, TheStartHeadingSetsTheTrainsFacingAndTheStartPiece) {
  openBand("SEQ", 3);
  const std::string station = at(4, 7, "destination");
  // All three boards share a start cell and a station, so the heading alone accounts for the
  // differences. Left and right both start on a horizontal piece, and left also mirrors the train.
  useBoard(1, 2, 4, "left", station);
  useBoard(2, 2, 4, "up", station);
  useBoard(3, 2, 4, "right", station);
  open(1);
  EXPECT_LT(game->character()->scaleX(), 0) << "mirrored";
  EXPECT_EQ(label(2, 4), "horizontal");
  EXPECT_EQ(label(4, 7), "destination");
  backBtnPressAndSettle();
  open(2);
  EXPECT_GT(game->character()->scaleX(), 0);
  EXPECT_EQ(label(2, 4), "vertical");
  backBtnPressAndSettle();
  open(3);
  EXPECT_GT(game->character()->scaleX(), 0);
  EXPECT_EQ(label(2, 4), "horizontal");
}

TEST_F(TrackBuilderTest, AMisfitStaysDrawnUnderPlayAgainAndAnotherTryKeepsTheStrips) {
  openBand("SEQ");
  useBoard(1, 2, 1, "right", at(2, 4, "destination") + at(1, 2, "wall"));
  open(1);
  // The first piece takes the train from (2,1) to (2,2). The vertical one is drawn at (2,3) but
  // does not join a train heading right, so the run stops there and the third never runs. The wall
  // at (1,2) is off the path.
  play("horizontal_vertical_horizontal");
  ASSERT_GE(waitUntil([&] { return game->state() == State::Dialog; }, 10000), 0);
  EXPECT_EQ(dialogText(), "Play Again");
  EXPECT_EQ(label(2, 3), "vertical") << "the misfit stays drawn";
  EXPECT_EQ(label(2, 2), "horizontal");
  EXPECT_EQ(events(), (std::vector<std::string>{"Level Started1", "Level Failed 1"}));
  const auto kept = game->programStrip().blocks();

  tap(dialogButton("btnnxt"));
  EXPECT_EQ(game->state(), State::Editing);
  EXPECT_FALSE(game->screenPart("godialog")->visible());
  EXPECT_EQ(label(2, 3), "grass") << "the board is set up again";
  EXPECT_EQ(game->programStrip().blocks(), kept);
  EXPECT_EQ(count("Level Started1"), 2);
  // Three blocks were kept, so slots 0 to 2 show and slot 3 stays hidden.
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(game->programSlots()[static_cast<size_t>(k)]->visible());
  EXPECT_FALSE(game->programSlots()[3]->visible());

  // Reset: "Code Resetted", then "Level Started", and both strips empty.
  tap(game->screenPart("btnReset"));
  EXPECT_TRUE(game->programStrip().empty());
  const auto ev = events();
  ASSERT_GE(ev.size(), 2U);
  EXPECT_EQ(ev[ev.size() - 2], "Code Resetted1");
  EXPECT_EQ(ev.back(), "Level Started1");
}

TEST_F(TrackBuilderTest, AnotherTryWritesTheGivenProgramOverTheFirstSlots) {
  openBand("DEB");
  // A vertical piece does not fit a train heading right, so the given program stops at its first
  // block.
  useBoard(1, 2, 1, "right", at(2, 4, "destination"), "vertical_horizontal_horizontal");
  open(1);
  const auto given = game->programStrip().blocks();
  ASSERT_EQ(given.size(), 3U);
  // The child drops the first block on the bin, and the run still fails.
  game->m_program.remove(1);
  game->syncStrips();
  game->placing();
  tap(game->screenPart("btnStart"));
  ASSERT_GE(waitUntil([&] { return game->state() == State::Dialog; }, 10000), 0);
  tap(dialogButton("btnnxt"));
  // In a level with a given program, another try brings back that program, not the strip as the
  // child left it.
  EXPECT_EQ(game->programStrip().blocks(), given);
}

TEST_F(TrackBuilderTest, AWinShrinksTheTrainIntoTheStationAndOffersTheNextLevelWithEmptyStrips) {
  openBand("SEQ");
  useBoard(1, 2, 1, "right", at(2, 4, "destination"));
  open(1);
  const double scale = game->character()->scaleX();
  // Two pieces bring the train to (2,3) with the station ahead. The third cannot be laid on the
  // station, which ends the run as a win, not as a misfit.
  play("horizontal_horizontal_vertical");
  ASSERT_GE(waitUntil([&] { return count("Level Completed 1") == 1; }, 10000), 0);
  // The win is reported after the shrink has ended, so the train has no width by now; the dialog
  // comes later still.
  EXPECT_NEAR(game->character()->scaleX(), 0, 1e-9) << "shrunk into the station";
  EXPECT_EQ(count("Level Failed 1"), 0);
  ASSERT_GE(waitUntil([&] { return game->state() == State::Dialog; }, 20000), 0);
  EXPECT_EQ(dialogText(), "Level Cleared");
  EXPECT_EQ(rt::records("TrackBuilderSEQ").getNumber("unlockedLevels", 0), 2);
  tap(dialogButton("btnnxt"));
  EXPECT_EQ(game->level(), 2);
  EXPECT_EQ(game->state(), State::Editing);
  EXPECT_TRUE(game->programStrip().empty());
  // Compared without its sign, since level 2 is the file's own and its heading decides whether the
  // train is mirrored.
  EXPECT_DOUBLE_EQ(std::abs(game->character()->scaleX()), scale);
}

TEST_F(TrackBuilderTest, WinningTheBandsLastLevelLeadsToTheSelectionScreen) {
  openBand("LOOP", 15);
  useBoard(15, 2, 1, "right", at(2, 3, "destination"));
  open(15);
  play("horizontal");
  ASSERT_GE(waitUntil([&] { return onSelection(); }, 20000), 0);
  EXPECT_EQ(count("Level Completed 15"), 1);
  EXPECT_FALSE(game->screenPart("godialog") && game->screenPart("godialog")->visible());
  // The count stays at the band's 15 levels; no sixteenth is stored.
  EXPECT_EQ(rt::records("TrackBuilderLOOP").getNumber("unlockedLevels", 0), 15);
}

TEST_F(TrackBuilderTest, BackMidRunOrDuringTheWinLeavesNothingRunning) {
  openBand("SEQ", 2);
  useBoard(1, 1, 1, "right", at(1, 7, "destination"));
  useBoard(2, 1, 1, "right", at(1, 3, "destination"));
  open(1);
  // Five pieces would bring the train to (1,6), facing the station, so this run would be won if
  // Back did not cut it short.
  play("horizontal_horizontal_horizontal_horizontal_horizontal");
  settle(1200);  // in the second piece's drive
  ASSERT_EQ(game->state(), State::Running);
  tap(game->ownBackButton().get());
  ASSERT_GE(waitUntil([&] { return onSelection(); }, 3000), 0);
  EXPECT_FALSE(game->stepPending());
  EXPECT_FALSE(rt::Runtime::get().tweens().isTweening(game->character()));
  // Longer than the rest of the run and its win would take, so a step or timer left behind would
  // have shown itself.
  settle(20000);
  EXPECT_EQ(count("Level Completed 1") + count("Level Failed 1"), 0);
  EXPECT_TRUE(onSelection());

  // Back in the middle of the shrink into the station: no victory, no
  // dialog, and the train is its own size at the next start.
  open(2);
  const double scale = game->character()->scaleX();
  play("horizontal");
  // This state covers the half-second shrink, before the win is reported, so going back here must
  // also keep "Level Completed 2" from being sent.
  ASSERT_GE(waitUntil([&] { return game->state() == State::WinWait; }, 5000), 0);
  settle(200);  // half way into the station
  tap(game->ownBackButton().get());
  ASSERT_GE(waitUntil([&] { return onSelection(); }, 3000), 0);
  settle(10000);
  EXPECT_EQ(count("Level Completed 2"), 0);
  EXPECT_TRUE(onSelection());
  EXPECT_EQ(game->state(), State::None);
  open(2);
  EXPECT_DOUBLE_EQ(game->character()->scaleX(), scale);
  // Mirroring flips the width alone, so the height is compared with the size without its sign.
  EXPECT_DOUBLE_EQ(game->character()->scaleY(), std::abs(scale));
}

TEST_F(TrackBuilderTest, ALevelWhoseDataCannotBePlayedDoesNotOpen) {
  openBand("SEQ", 2);
  // The station lies off the board, which makes the level invalid. Level 2 is unlocked in the
  // record, so it is the data and not a lock that keeps it shut.
  useBoard(2, 1, 1, "right", at(9, 9, "destination"));
  open(1);
  backBtnPressAndSettle();
  tap(game->levelButton(2));
  EXPECT_FALSE(game->inLevel());
}

}  // namespace
}  // namespace pltest
