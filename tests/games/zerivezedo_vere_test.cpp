// The line-drawing game: the segment keys and the figure verdict it shares
// with the program-list line game, its board model (the figure as a set,
// the edge, a segment off the figure), its level file read and checked, its
// shipped levels won through the game class, and the game played through
// the stage's pointer (the lines on the board, the judgement a second after
// the run, the hint of level 1, the reset that keeps the figure, the rate
// request and Back).
#include <pugixml.hpp>

#include "frames/common/LineFigure.h"
#include "frames/sequence/SequenceSolver.h"
#include "games/sequence/ZerivezedoVere.h"
#include "push_and_truck_fixture.h"

namespace {

using frames::Cell;
using frames::FigureVerdict;
using games::ZerivezedoVere;
using games::ZerivezedoVereModel;
using State = frames::SequenceGame::LevelState;
using Words = std::vector<std::string>;

std::vector<frames::SequenceLevel> readLevels(const std::string& xml) {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_string(xml.c_str()));
  const auto v = ZerivezedoVere::lineValues();
  return frames::readLevelsOf(v, doc, frames::levelRulesOf(frames::boardRulesOf(v), true), "test");
}

// ---- Segment keys and the verdict ------------------------------------------------

TEST(LineFigure, KeysAreTheSameWhicheverWayASegmentIsDrawn) {
  EXPECT_EQ(frames::segmentKey({2, 1}, {1, 1}), "1,1,2,1");  // up from row 2
  EXPECT_EQ(frames::segmentKey({1, 1}, {2, 1}), "1,1,2,1");  // down from row 1
  EXPECT_EQ(frames::segmentKey({1, 2}, {1, 1}), "1,1,1,2");
  EXPECT_EQ(frames::segmentKey({0, 10}, {0, 9}), "0,9,0,10");
}

TEST(LineFigure, OnlyAKeyBetweenNeighboursWithItsSmallerEndFirstReads) {
  const struct {
    const char* key;
    bool reads;
  } cases[] = {{"1,1,1,2", true},  {"1,2,2,2", true},  {"1,2,1,1", false}, {"2,2,1,2", false},
               {"1,1,2,2", false}, {"1,1,1,3", false}, {"1,1,1,1", false}, {"1, 1,1,2", false},
               {"1,1,1", false},   {"1,1,1,2,", false}, {"a,1,1,2", false}, {"", false}};
  for (const auto& c : cases) EXPECT_EQ(frames::parseSegmentKey(c.key).has_value(), c.reads) << c.key;
  EXPECT_EQ(*frames::parseSegmentKey("0,3,1,3"), (frames::Segment{{0, 3}, {1, 3}}));
}

TEST(LineFigure, RemoveDuplicateKeepsEachFirstKeyInItsPlace) {
  Words keys{"1,1,1,2", "1,1,1,2", "1,2,2,2", "1,1,1,2"};
  frames::removeDuplicate(keys);
  EXPECT_EQ(keys, (Words{"1,1,1,2", "1,2,2,2"}));
}

TEST(LineFigure, VerdictComparesSetsAndTellsMissingFromCount) {
  const Words figure{"1,1,1,2", "1,2,2,2", "2,1,2,2"};
  EXPECT_EQ(frames::judgeFigure({"2,1,2,2", "1,1,1,2", "1,2,2,2"}, figure), FigureVerdict::Matched);
  EXPECT_EQ(frames::judgeFigure({"2,1,2,2", "1,1,1,2", "0,0,0,1"}, figure), FigureVerdict::SegmentMissing);
  EXPECT_EQ(frames::judgeFigure({"2,1,2,2", "1,1,1,2"}, figure), FigureVerdict::CountDiffers);
  EXPECT_EQ(frames::judgeFigure({"2,1,2,2", "1,1,1,2", "1,2,2,2", "0,0,0,1"}, figure), FigureVerdict::CountDiffers);
  EXPECT_EQ(frames::judgeFigure({}, figure), FigureVerdict::CountDiffers);
}

// ---- The model and the level file ------------------------------------------------

const char* kLevel1 =
    "<game><level><input>direction</input><player>1,1</player><line>1,1,1,2</line><line>1,2,2,2</line>"
    "<line>2,1,2,2</line><line>1,1,2,1</line><answer>right_down_left_up</answer></level></game>";

TEST(ZerivezedoVereModel, TheFigureIsASetDrawnInAnyOrderAndDirection) {
  const auto levels = readLevels(kLevel1);
  ASSERT_TRUE(levels.at(0).valid) << levels[0].problem;
  const ZerivezedoVereModel model(frames::boardRulesOf(ZerivezedoVere::lineValues()));
  const struct {
    Words program;
    bool wins;
  } cases[] = {
      {{"right", "down", "left", "up"}, true},
      {{"down", "right", "up", "left"}, true},                   // the other way round
      {{"right", "left", "down", "right", "up"}, true},          // a segment twice
      {{"w", "up", "right", "down", "left", "up", "down"}, false},  // a segment off the figure
      {{"right", "down", "left"}, false},                        // one short
      {{"up", "up", "up", "down", "down"}, false},               // the edge stops; a stray segment stays drawn
  };
  for (const auto& c : cases) EXPECT_EQ(frames::playsToWin(levels[0], model, c.program), c.wins) << ::testing::PrintToString(c.program);
  const auto shortest = frames::solveLevel(levels[0], model, 10);
  ASSERT_TRUE(shortest);
  EXPECT_EQ(shortest->size(), 4u);

  frames::BoardState s = model.start(levels[0]);
  const auto edge = model.step(s, "left");
  EXPECT_EQ(edge.kind, frames::Outcome::Kind::Moved);
  EXPECT_EQ(model.step(s, "left").kind, frames::Outcome::Kind::Blocked);  // column 0
  EXPECT_EQ(model.step(s, "w").kind, frames::Outcome::Kind::Idle);
  EXPECT_EQ(s.at, (Cell{1, 0}));
}

TEST(ZerivezedoVereModel, ReaderLocksFiguresThatCouldNeverBeMatchedAndHintsThatCouldNotShow) {
  auto level = [](const std::string& lines, const std::string& answer) {
    return "<level><player>1,1</player>" + lines + "<answer>" + answer + "</answer></level>";
  };
  const auto levels = readLevels("<game>" + level("<line>1,1,1,2</line>", "right ") +      // trimmed: fine
                                 level("<line>1,2,1,1</line>", "right") +                 // ends swapped
                                 level("<line>1,1,1,2</line><line>1,1,1,2</line>", "right") +  // twice
                                 level("<line>1,1,1,2</line>", "w_right") +               // no arrow first
                                 level("", "right") +                                     // no figure
                                 level("<line>1,3,1,4</line>", "right") +                 // off the dots
                                 level("<line>1,1,1,2</line>", "") + "</game>");          // no hint
  ASSERT_EQ(levels.size(), 7u);
  EXPECT_TRUE(levels[0].valid) << levels[0].problem;
  EXPECT_EQ(frames::answerWords(levels[0].answer), (Words{"right"}));
  for (size_t i = 1; i < levels.size(); ++i) EXPECT_FALSE(levels[i].valid) << i;
}

// ---- The game --------------------------------------------------------------------

class ZerivezedoVereTest : public seqgames::NamedGameTest {
 protected:
  ZerivezedoVereTest() : NamedGameTest("ZerivezedoVere") {}
  void SetUp() override {
    NamedGameTest::SetUp();
    allowAdverts(false);
  }
  void openAllLevels() const { NamedGameTest::openAllLevels(15); }
  ZerivezedoVere& zdv() { return dynamic_cast<ZerivezedoVere&>(*game); }
  // The segment drawings on the board.
  int linesOnBoard() const {
    int n = 0;
    for (const auto& child : game->boardClip()->children()) n += child->name() == "segment";
    return n;
  }
  // Runs the program in the strip and waits for its dialog.
  void runAndWait() {
    pressPlay();
    ASSERT_TRUE(waitForDialog(20000));
  }
};

// Every shipped level is won through the game by tapping its answer into the
// strip, and the answer fits the strip; the file's own quirks read as meant.
TEST_F(ZerivezedoVereTest, EveryLevelIsWonWithItsAnswerThroughTheGame) {
  openAllLevels();
  launch();
  ASSERT_GE(game->levels().size(), 15u);
  EXPECT_EQ(game->levels()[0].answer, "right_down_left_up");
  EXPECT_EQ(game->levels()[7].answer, "down_up_up_right_up_left_down_left_up_right");
  EXPECT_EQ(frames::answerWords(game->levels()[8].answer).size(), 10u);
  for (int n = 1; n <= 15; ++n) {
    const auto& lv = game->levels()[n - 1];
    ASSERT_TRUE(lv.valid) << n << ": " << lv.problem;
    const Words answer = frames::answerWords(lv.answer);
    ASSERT_LE(answer.size(), 10u) << n;
    openLevel(n);
    ASSERT_EQ(game->state(), State::Editing) << n;
    EXPECT_EQ(zdv().figureDrawings().size(), ZerivezedoVereModel::figureOf(lv).size()) << n;
    tapProgram(answer);
    EXPECT_EQ(faces(), [&] { Words f = answer; f.resize(10); return f; }()) << n;
    runAndWait();
    EXPECT_EQ(dialog()->currentFrame(), 2) << "level " << n << " not won";
    game->backBtnPress();
    settle(100);
    ASSERT_FALSE(game->inLevel()) << n;
  }
}

// Level 1 at every start: the strip shows the answer's ghosts (the program is
// wiped), "Hint Pressed" follows "Level Started", and the hand glides from
// the right key to the first slot, again and again, until a key is pressed.
TEST_F(ZerivezedoVereTest, LevelOneHintWipesTheStripAtEveryStartAndLoopsTheHand) {
  launch();
  openLevel(1);
  EXPECT_EQ(faces(), (Words{"h_right", "h_down", "h_left", "h_up", "", "", "", "", "", ""}));
  EXPECT_EQ(events(), (Words{"Level Started 1", "Hint Pressed 1"}));
  auto* hand = part("tapHand");
  ASSERT_TRUE(hand);
  const rt::Point from = centre(key("right1")), to = centre(game->strip().front());
  auto handAt = [&] { return hand->localToGlobal({0, 0}); };
  EXPECT_NEAR(handAt().x, from.x, 5);
  // Where the hand at the key would run off the bottom, both ends of its
  // glide stand that much higher; it stays on the screen.
  const double raised = from.y - handAt().y;
  EXPECT_GE(raised, -5);
  EXPECT_LE(hand->getBounds(nullptr).y + hand->getBounds(nullptr).height, runtime.stage().stageHeight() + 1);
  // Its tap animation to the last frame, then the glide of 3 s.
  settle((hand->totalFrames() - 1) * 1000.0 / 24 + 1500);
  EXPECT_GT(handAt().x, to.x + 5);
  EXPECT_LT(handAt().x, from.x - 5);
  settle(1450);
  EXPECT_NEAR(handAt().x, to.x, 5);
  EXPECT_NEAR(handAt().y, to.y - raised, 5);
  settle(200);
  EXPECT_NEAR(handAt().x, from.x, 5);  // the loop starts again

  // A program that fails; Play Again keeps it elsewhere, but level 1 shows its hint again.
  tap(keyOf("down"));
  EXPECT_LT(handAt().x, 0);  // a pressed key sends the hand away
  settle(5000);
  EXPECT_LT(handAt().x, 0);
  EXPECT_EQ(faces()[0], "down");
  tap(keyOf("up"));  // into the second ghost's slot
  runAndWait();
  EXPECT_EQ(dialog()->currentFrame(), 1);
  tap(dialogButton("btnnxt"));
  EXPECT_EQ(faces(), (Words{"h_right", "h_down", "h_left", "h_up", "", "", "", "", "", ""}));
  EXPECT_EQ(count("Hint Pressed 1"), 2);

  // Tapping the hinted keys in order replaces the ghosts and wins.
  tapProgram({"right", "down", "left", "up"});
  EXPECT_EQ(faces(), (Words{"right", "down", "left", "up", "", "", "", "", "", ""}));
  runAndWait();
  EXPECT_EQ(dialog()->currentFrame(), 2);
}

// The judgement, a second after the run, on level 1's square from (1,1):
// a figure drawn in another order or with a segment twice wins; a wrong
// segment in place of a right one fails silently; one too few or one too
// many fails with the "uh oh". Ghosts left after the program are skipped.
TEST_F(ZerivezedoVereTest, FigureIsJudgedAsASetASecondAfterTheRun) {
  const struct {
    Words program;
    FigureVerdict verdict;
  } cases[] = {
      {{"down", "right", "up", "left"}, FigureVerdict::Matched},
      {{"right", "left", "right", "down", "left", "up"}, FigureVerdict::Matched},
      {{"right", "down", "left", "left"}, FigureVerdict::SegmentMissing},
      {{"right", "down", "left"}, FigureVerdict::CountDiffers},
      {{"right", "down", "left", "up", "up"}, FigureVerdict::CountDiffers},
  };
  launch();
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.program));
    openLevel(1);
    tapProgram(c.program);
    const double t0 = rt::now();
    pressPlay();
    EXPECT_GE(waitUntil([&] { return game->state() != State::Running; }), 0);
    const double ran = rt::now() - t0;
    EXPECT_NEAR(ran, 100.0 * c.program.size(), 30);  // 0.1 s a move, the next at once, ghosts skipped
    EXPECT_EQ(zdv().runDrawings().size(), c.program.size());  // each move drew its line
    EXPECT_EQ(zdv().lastVerdict(), c.verdict);
    const bool won = c.verdict == FigureVerdict::Matched;
    EXPECT_EQ(count("Level Copmpleted 1"), won ? 1 : 0);  // a win is reported at once
    settle(990 - ran);
    EXPECT_NE(game->state(), State::Dialog);
    EXPECT_EQ(count("Level Failed 1"), 0);
    pressPlay();  // the editor stays locked until the result shows
    EXPECT_NE(game->state(), State::Running);
    ASSERT_TRUE(waitForDialog(5000));
    EXPECT_EQ(dialog()->currentFrame(), won ? 2 : 1);
    EXPECT_EQ(count("Level Failed 1"), won ? 0 : 1);
    EXPECT_EQ(isPlaying(ZerivezedoVere::kFailureSound), c.verdict == FigureVerdict::CountDiffers);
    game->backBtnPress();
    settle(100);
    ASSERT_FALSE(game->inLevel());
    reports.clear();
  }
}

// Back during a move: nothing of the run goes on, no result comes; the
// next level starts with its own figure only, and its palette.
TEST_F(ZerivezedoVereTest, BackDuringAStepLeavesNothingRunningAndTheNextLevelClean) {
  openAllLevels();
  launch();
  openLevel(1);
  tapProgram({"right", "down", "left", "up"});
  pressPlay();
  settle(150);  // in the second move
  ASSERT_EQ(game->state(), State::Running);
  const rt::Point at = character()->localToGlobal({0, 0});
  game->backBtnPress();
  settle(3000);
  EXPECT_FALSE(game->inLevel());
  EXPECT_NEAR(character() ? character()->localToGlobal({0, 0}).x : at.x, at.x, 1);
  EXPECT_EQ(count("Level Copmpleted 1"), 0);
  EXPECT_EQ(count("Level Failed 1"), 0);
  EXPECT_EQ(zdv().figureDrawings().size(), 0u);
  EXPECT_EQ(zdv().runDrawings().size(), 0u);

  openLevel(3);
  EXPECT_EQ(game->state(), State::Editing);
  EXPECT_EQ(linesOnBoard(), static_cast<int>(ZerivezedoVereModel::figureOf(game->levels()[2]).size()));
  EXPECT_TRUE(zdv().drawnKeys().empty());
  EXPECT_EQ(faces(), Words(10, ""));
  for (const char* k : {"up1", "down1", "left1", "right1", "waterBtn", "PlayBtn"}) EXPECT_TRUE(key(k)) << k;
  tapProgram({"w"});
  EXPECT_EQ(faces()[0], "w");
  const double t0 = rt::now();
  pressPlay();
  EXPECT_GE(waitUntil([] { return isPlaying("CommonSounds/Boing1.mp3"); }, 50), 0);
  EXPECT_GE(waitUntil([&] { return game->state() != State::Running; }), 0);
  EXPECT_NEAR(rt::now() - t0, 400, 20);  // the action moves nothing and waits 400 ms
  EXPECT_EQ(linesOnBoard(), static_cast<int>(zdv().figureKeys().size()));
}

// The reset button empties the strip but keeps the figure drawn; three
// failed runs bring the hint button, whose tap writes the answer's ghosts;
// Back counts the failures anew.
TEST_F(ZerivezedoVereTest, ResetKeepsTheFigureAndThreeFailuresOfferTheHint) {
  openAllLevels();
  launch();
  openLevel(4);
  const frames::FigureLines& figure = zdv().figureDrawings();
  ASSERT_FALSE(figure.lines().empty());
  const rt::DisplayObject* firstLine = figure.lines().front().get();
  tapProgram({"up", "up"});
  tap(part("btnReset"));
  EXPECT_EQ(faces(), Words(10, ""));
  EXPECT_EQ(figure.lines().front().get(), firstLine);  // the same drawings, not drawn anew
  EXPECT_EQ(count("Level Started 4"), 2);

  auto* hint = part("hint");
  ASSERT_TRUE(hint);
  for (int run = 0; run < 3; ++run) {
    EXPECT_FALSE(hint->visible()) << run;
    runAndWait();  // an empty program: fails
    EXPECT_EQ(dialog()->currentFrame(), 1);
    tap(dialogButton("btnnxt"));
  }
  EXPECT_TRUE(hint->visible());
  EXPECT_LT(game->hintCount(), 1);
  tap(hint);
  EXPECT_FALSE(hint->visible());
  const Words answer = frames::answerWords(game->levels()[3].answer);
  for (size_t k = 0; k < answer.size(); ++k) EXPECT_EQ(faces()[k], "h_" + answer[k]);
  // Ghosts cannot be dragged off the strip.
  dragBy(game->strip().front(), 0, -300);
  EXPECT_EQ(faces()[0], "h_" + answer[0]);
}

// The sixth level asks once for a rating, stored at once; a progress reset
// does not ask again.
TEST_F(ZerivezedoVereTest, SixthLevelSendsTheRateRequestOnce) {
  openAllLevels();
  int asked = 0;
  runtime.stage().addEventListener("RatePopUp", [&](rt::Event&) { ++asked; }, {"rate", false, {}});
  launch();
  openLevel(6);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(rt::records(ZerivezedoVere::kRateRecord).getText("popup"), "done");
  tapProgram({"up"});
  tap(part("btnReset"));
  game->backBtnPress();
  settle(100);
  openLevel(6);
  EXPECT_EQ(asked, 1);
}

}  // namespace
