// The program-list model: the strips' edits, the interpreter's steps and
// waits, the level file reader, and the solver over small boards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frames/programlist/BlockStrip.h"
#include "frames/programlist/ProgramBoard.h"
#include "frames/programlist/ProgramLevels.h"
#include "frames/programlist/ProgramRun.h"
#include "frames/programlist/ProgramSolver.h"
#include "support/LogCapture.h"

namespace {

using frames::Block;
using frames::BlockStrip;

// Joins the labels with single spaces, so an edit can be checked as one string. Counters do not
// show in it, and tests that care about them read the block itself.
std::string labels(const BlockStrip& s) {
  std::string out;
  for (const Block& b : s.blocks()) out += (out.empty() ? "" : " ") + frames::blockLabel(b.code);
  return out;
}

// Builds a program strip from labels joined by underscores. A text that setGiven refuses is
// reported with the text itself, but the test goes on with whatever the strip then holds.
BlockStrip program(const std::string& ip, int slots = 10) {
  BlockStrip s(BlockStrip::Kind::Program, slots);
  EXPECT_TRUE(s.setGiven(ip)) << ip;
  return s;
}

// Wraps one level's elements in a whole document, so these tests go through the real reader. A
// refused level still counts as one here, because the reader keeps it in the list and only marks
// it invalid. The default level is returned for an empty list, since front() on it would be
// undefined.
frames::ProgramLevel level(const std::string& xmlLevel) {
  std::string error;
  auto levels = frames::readProgramLevelText("<game><level>" + xmlLevel + "</level></game>", {}, "test", &error);
  EXPECT_EQ(levels.size(), 1u) << error;
  return levels.empty() ? frames::ProgramLevel{} : levels.front();
}

TEST(BlockStripTest, TapsAppendAndLoopsNeedTwoSlots) {
  BlockStrip s(BlockStrip::Kind::Program, 3);
  EXPECT_TRUE(s.append(frames::kUp));
  EXPECT_TRUE(s.append(frames::kRight));
  // A loop key places its start and its end together. With two of three slots taken there is room
  // for only one of them, so neither is placed and the strip stays as it was.
  EXPECT_FALSE(s.append(frames::kLoopStart)) << "one free slot cannot hold a loop";
  EXPECT_EQ(labels(s), "up right");
  EXPECT_TRUE(s.append(frames::kAction));
  EXPECT_FALSE(s.append(frames::kUp)) << "a full strip takes nothing";
  BlockStrip loop(BlockStrip::Kind::Program, 2);
  ASSERT_TRUE(loop.append(frames::kLoopStart));
  EXPECT_EQ(labels(loop), "lpStart lpEnd");
  // The counter belongs to the loop start; the end that came with it shows none.
  EXPECT_TRUE(loop.at(0).counterShown);
  EXPECT_FALSE(loop.at(1).counterShown);
}

TEST(BlockStripTest, DropsInsertAndTheFunctionStripLosesItsLastBlock) {
  BlockStrip s = program("up_right");
  EXPECT_TRUE(s.insert(0, frames::kDown));
  // Indexes count the blocks as they stand at that moment: after the first insert the strip is
  // "down up right", so index 2 puts the loop pair between up and right.
  EXPECT_TRUE(s.insert(2, frames::kLoopStart));
  EXPECT_TRUE(s.insert(s.size(), frames::kAction));
  EXPECT_EQ(labels(s), "down up lpStart lpEnd right w");

  // A full function strip still takes a drop by pushing its last block out. At index 3 the new
  // block would itself be past the end, so it is refused; at index 1 left goes in and down falls
  // out.
  BlockStrip fn(BlockStrip::Kind::Function, 3);
  for (int c : {frames::kUp, frames::kRight, frames::kDown}) ASSERT_TRUE(fn.append(c));
  EXPECT_FALSE(fn.insert(3, frames::kLeft)) << "below the last block of a full strip: nothing";
  EXPECT_TRUE(fn.insert(1, frames::kLeft));
  EXPECT_EQ(labels(fn), "up left right") << "the last block fell out";
  // Loops and calls are refused in the function strip at index 0 too, where an ordinary block
  // would be taken, and a refusal pushes nothing out.
  EXPECT_FALSE(fn.insert(0, frames::kLoopStart));
  EXPECT_FALSE(fn.insert(0, frames::kCall));
  EXPECT_EQ(labels(fn), "up left right");
}

TEST(BlockStripTest, DeletesAndMovesKeepTheLoopsClosed) {
  // One edit on a given program: a is the block's index, b the index it moves to. Remove does not
  // use b.
  struct Case {
    std::string ip;
    enum { Remove, Move } op;
    int a, b;
    std::string after;
  };
  // In the first case the start at index 1 is closed by the end at index 6, so blocks 1 to 6 go
  // and only the outer two stay. A move's target is the index the block has afterwards: moving the
  // end from 2 to 3 puts it behind right, which so joins the body.
  const std::vector<Case> cases{
      {"up_lpStart_right_lpStart_w_lpEnd_lpEnd_down", Case::Remove, 1, 0, "up down"},  // the loop with its body
      {"lpStart_up_lpEnd", Case::Remove, 2, 0, "lpStart up lpEnd"},                       // a loop end stays
      {"up_right_down", Case::Remove, 1, 0, "up down"},
      {"lpStart_up_lpEnd_right", Case::Move, 2, 3, "lpStart up right lpEnd"},  // takes the next block in
      {"lpStart_up_lpEnd_right", Case::Move, 2, 0, "lpStart up lpEnd right"},  // above its start: undone
      {"lpStart_up_lpEnd_right", Case::Move, 0, 3, "lpStart up lpEnd right"},  // below its end: undone
      {"up_right_down", Case::Move, 2, 0, "down up right"},
  };
  for (const Case& c : cases) {
    BlockStrip s = program(c.ip);
    // The results are thrown away on purpose: some edits are refused or undone, and what counts is
    // the strip they leave behind.
    if (c.op == Case::Remove) (void)s.remove(c.a);
    else (void)s.move(c.a, c.b);
    EXPECT_EQ(labels(s), c.after) << c.ip;
    EXPECT_TRUE(s.balanced()) << c.ip;
  }
}

TEST(BlockStripTest, CounterTapsCycleAndLayoutIndentsByDepth) {
  BlockStrip s(BlockStrip::Kind::Program, 10);
  ASSERT_TRUE(s.append(frames::kLoopStart));
  // T is the number of frames of the counter. Taps from frame 1 give 2, 3 and then 1 again, so T -
  // 1 taps make a full round.
  const int T = 4;
  std::vector<int> seen;
  for (int i = 0; i < T - 1; ++i) {
    s.tapCounter(0, T);
    seen.push_back(s.at(0).counter);
  }
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 1})) << "frame T is never reached";
  s.setCounter(0, 3);
  // The third argument lets the counter go on to frame T before it wraps: 3 to 4, then 4 to 1.
  s.tapCounter(0, T, true);
  EXPECT_EQ(s.at(0).counter, 4) << "a game whose counter reaches its last frame";
  s.tapCounter(0, T, true);
  EXPECT_EQ(s.at(0).counter, 1);

  BlockStrip nested = program("lpStart_up_lpStart_right_lpEnd_lpEnd");
  // A loop start and its end have the same depth and the blocks between them one more, so the
  // inner pair stands at 1 and its body at 2.
  EXPECT_EQ(nested.depths(), (std::vector<int>{0, 1, 1, 2, 1, 0}));
  // Each pair holds the indexes of a start and its end. The inner loop closes at 4, before the
  // outer one at 5, and so comes first.
  EXPECT_EQ(nested.loops(), (std::vector<std::pair<int, int>>{{2, 4}, {0, 5}})) << "brackets go out as loops close";
}

TEST(BlockStripTest, GivenProgramsAreReadByLabel) {
  BlockStrip s(BlockStrip::Kind::Program, 3);
  EXPECT_TRUE(s.setGiven("up_right_down_left_w"));
  EXPECT_EQ(labels(s), "up right down") << "tokens past the last slot are dropped";
  EXPECT_TRUE(s.setGiven(""));
  EXPECT_TRUE(s.empty());
  std::string why;
  // One unknown label makes the whole text fail, and the reason names that label.
  EXPECT_FALSE(s.setGiven("up_jump", &why));
  EXPECT_NE(why.find("jump"), std::string::npos);
  EXPECT_TRUE(s.setGiven("lpStart_up_lpEnd"));
  EXPECT_FALSE(s.at(0).counterShown) << "a given loop shows no counter";
  EXPECT_EQ(s.at(0).counter, 1);
}

// ---- The interpreter -----------------------------------------------------------

TEST(InterpreterTest, TheWorkedExampleKeepsItsTimes) {
  // Cells are row, then column, and up lowers the row. The truck starts at row 3, column 0.
  const frames::ProgramLevel lv = level("<player>3,0</player>");
  const frames::ProgramRules rules;
  // A counter of 1 means two passes. The loop start takes 500 ms, each move 1100 and each loop end
  // 500: up at 500, end at 1600, up at 2100, end at 3200, right at 3700. The second pass goes back
  // to the body and not to the loop start, so that first wait is paid once.
  const auto run = frames::runOnModel(rules, lv, program("lpStart_up_lpEnd_right").blocks(), {});
  std::vector<double> at;
  for (const auto& e : run.entries) at.push_back(e.at);
  EXPECT_EQ(at, (std::vector<double>{0, 500, 1600, 2100, 3200, 3700}));
  EXPECT_DOUBLE_EQ(run.endAt, 4800);
  // Two moves up and one right lead from row 3, column 0 to row 1, column 1.
  EXPECT_EQ(run.end.at, (frames::Cell{1, 1}));
}

TEST(InterpreterTest, LoopsCallsAndTheirWaits) {
  const frames::ProgramRules rules;
  const frames::ProgramLevel lv = level("<player>3,0</player>");
  // Runs a program and counts how often the block with this code was carried out. Only entries of
  // the Block kind count.
  auto count = [&](const std::string& ip, std::vector<int> fn, int code) {
    BlockStrip s = program(ip);
    // Programs that begin with two loop starts get counter 2 on the inner one, which is block 1. A
    // counter of c gives c + 1 passes, so the inner body runs three times in each of the outer
    // loop's two passes, six in all.
    if (ip.rfind("lpStart_lpStart", 0) == 0) s.setCounter(1, 2);
    int n = 0;
    for (const auto& e : frames::runOnModel(rules, lv, s.blocks(), fn).entries)
      n += e.step.kind == frames::RunStep::Kind::Block && e.step.code == code;
    return n;
  };
  EXPECT_EQ(count("lpStart_right_lpEnd", {}, frames::kRight), 2);
  EXPECT_EQ(count("lpStart_lpStart_w_lpEnd_lpEnd", {}, frames::kAction), 6) << "outer x2, inner x3";
  EXPECT_EQ(count("lpStart_fn_lpEnd", {frames::kUp, frames::kAction}, frames::kAction), 2);

  // An empty body: 500 ms at the loop start, twice 500 ms at its end.
  auto empty = frames::runOnModel(rules, lv, program("lpStart_lpEnd_right").blocks(), {});
  // The entries are the loop start at 0, its end at 500 and again at 1000, and right at 1500.
  ASSERT_EQ(empty.entries.size(), 4u);
  EXPECT_DOUBLE_EQ(empty.entries[3].at, 1500);
  // A call with an empty function strip costs 10 ms; as the last block the
  // run is judged 10 ms after the function's last wait.
  auto call = frames::runOnModel(rules, lv, program("fn_right").blocks(), {});
  EXPECT_DOUBLE_EQ(call.entries.back().at, 10);
  auto last = frames::runOnModel(rules, lv, program("fn").blocks(), {frames::kAction});
  // The 200 is the wait of the action block inside the function; the 10 is the cost of coming back
  // from the call.
  EXPECT_DOUBLE_EQ(last.endAt, 200 + 10);
  // A move not made waits 500.6 ms.
  auto blocked = frames::runOnModel(rules, lv, program("down_right").blocks(), {});
  // The truck stands on the bottom row, so down cannot be made and right starts at 500.6 and not
  // at 1100.
  EXPECT_DOUBLE_EQ(blocked.entries[1].at, 500.6);
}

TEST(BoardRulesTest, TheDumpOpensAfterTheLastItemAndMustEndTheRun) {
  const frames::ProgramRules rules;
  const frames::ProgramLevel lv =
      level("<player>0,0</player><stars>0,1</stars><stars>0,2</stars><stairs>1,2</stairs><stairs>2,2</stairs>");
  struct Case {
    std::string ip;
    bool won;
  };
  // The winning program takes at 0,1 and 0,2 and then ends on the stairs at 1,2. Each other case
  // misses one condition, so taking everything and standing in the right place are both needed.
  for (const Case& c : std::vector<Case>{{"right_w_right_w_down", true},
                                         {"right_w_right_w", false},        // all taken, off the dump
                                         {"right_w_right_down", false},     // on the dump, one left
                                         {"right_w_right_w_down_down", false}}) {  // a second dump does not count
    EXPECT_EQ(frames::runOnModel(rules, lv, program(c.ip).blocks(), {}).won, c.won) << c.ip;
  }
  const frames::ProgramLevel noDump = level("<player>0,0</player><stars>0,1</stars><spikes>1,1</spikes>");
  // Without stairs the last cell does not matter: the truck takes the one item and may drive away
  // from it.
  EXPECT_TRUE(frames::runOnModel(rules, noDump, program("right_w_left").blocks(), {}).won);
  EXPECT_FALSE(frames::runOnModel(rules, noDump, program("right_right").blocks(), {}).won) << "driving over is not taking";
  // Right leads to 0,1, and down would enter the spikes at 1,1, so the truck stays where it is and
  // the run goes on to its end.
  auto spiked = frames::runOnModel(rules, noDump, program("right_down").blocks(), {});
  EXPECT_EQ(spiked.end.at, (frames::Cell{0, 1})) << "a spikes cell blocks";
}

// ---- The level file --------------------------------------------------------------

TEST(ProgramLevelsTest, ReadsKindsInFileOrderAndRefusesBadLevels) {
  // The capture has to exist before the file is read, because the refusals are checked through the
  // log.
  cgtest::LogCapture logs;
  const std::string text =
      "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<game>\n"
      "<level no=\"1\"><input>direction</input><player>1,2</player><stars>1,3</stars><!-- <stairs>0,0</stairs> -->"
      "<spikes>2,2</spikes><stars>0,0</stars><ip>lpStart_up_lpEnd</ip></level>\n"
      "<!-- a comment between levels -->\n"
      "<level no=\"1\"><player>0,0</player></level>\n"
      "<level><stars>1,1</stars></level>\n"
      "<level><player>4,0</player></level>\n"
      "<level><player>0,0</player><ip>up_jump</ip></level>\n"
      "<level><player>0,0</player><ip>lpEnd_up_lpStart</ip></level>\n"
      "</game>";
  std::string error;
  const auto levels = frames::readProgramLevelText(text, {}, "test.xml", &error);
  // Refused levels keep their place in the list. Dropping them would shift the later ones, and an
  // index would no longer match its level number.
  ASSERT_EQ(levels.size(), 6u) << error;
  EXPECT_EQ(levels[0].stars, (std::vector<frames::Cell>{{1, 3}, {0, 0}}));
  EXPECT_TRUE(levels[0].stairs.empty()) << "a commented-out element is not read";
  EXPECT_EQ(levels[0].ip, "lpStart_up_lpEnd");
  EXPECT_TRUE(levels[1].valid);
  EXPECT_EQ(levels[1].ip, "");
  // These four have no player, a player below the last row, an unknown label in the program, and a
  // loop end before its start. The log counts levels from 1 by their place in the file, so index 2
  // is reported as level 3.
  for (int i : {2, 3, 4, 5}) {
    EXPECT_FALSE(levels[static_cast<size_t>(i)].valid) << i;
    EXPECT_TRUE(logs.count("level " + std::to_string(i + 1) + " is not played") > 0) << i;
  }
  EXPECT_TRUE(frames::readProgramLevelText("<game><level>", {}, "cut.xml", &error).empty());
  EXPECT_TRUE(frames::readProgramLevelText("", {}, "empty.xml", &error).empty());
  EXPECT_TRUE(frames::readProgramLevelText("<html/>", {}, "garbage.xml", &error).empty());
}

// ---- The solver ------------------------------------------------------------------

TEST(ProgramSolverTest, FindsTheShortestProgramOnSmallBoards) {
  const frames::ProgramRules rules;
  struct Case {
    std::string level;
    std::vector<int> keys;
    int fnSlots;
    int slots;  // of the shortest program, both strips
    std::string program;
  };
  using namespace frames;
  // Five moves and a take need six slots, but a loop of five passes does it in four. Where the
  // program is left blank only the length is checked: for the four items in column 1, "right w fn
  // fn fn" with "down w" and "right fn fn fn fn" with "w down" both use seven slots.
  const std::vector<Case> cases{
      {"<player>0,0</player><stars>0,2</stars>", {kUp, kRight, kDown, kLeft, kAction}, 0, 3, "right_right_w"},
      {"<player>0,0</player><stars>0,5</stars>", {kUp, kRight, kDown, kLeft, kAction, kLoopStart}, 0, 4,
       "lpStart*5_right_lpEnd_w"},
      {"<player>0,0</player><stars>0,1</stars><stars>1,1</stars><stars>2,1</stars><stars>3,1</stars>",
       {kUp, kRight, kDown, kLeft, kAction, kCall}, 3, 7, ""},
      {"<player>0,0</player><stars>0,2</stars><spikes>0,1</spikes>", {kUp, kRight, kDown, kLeft, kAction}, 0, 5,
       ""},
  };
  for (const Case& c : cases) {
    ProgramLimits limits;
    limits.keys = c.keys;
    limits.functionSlots = c.fnSlots;
    limits.counterFrames = 5;
    const ProgramLevel lv = level(c.level);
    const auto s = solveProgram(rules, lv, limits);
    ASSERT_TRUE(s) << c.level;
    EXPECT_EQ(s->slots(), c.slots) << s->text();
    if (!c.program.empty()) {
      EXPECT_EQ(s->text(), c.program);
    }
    // The solver's answer is run again through the interpreter, so a short program that does not
    // win is caught too.
    EXPECT_TRUE(runOnModel(rules, lv, s->program, s->function).won) << s->text();
  }
  // The item is three cells away and two slots cannot reach it even with a loop, so the solver
  // must return nothing.
  ProgramLimits tight;
  tight.programSlots = 2;
  EXPECT_FALSE(solveProgram(rules, level("<player>0,0</player><stars>0,3</stars>"), tight));
}

TEST(ProgramSolverTest, ProvesAGivenProgramFixable) {
  const frames::ProgramRules rules;
  // The given program collects too early and drives one cell too far.
  const frames::ProgramLevel lv = level("<player>0,0</player><stars>1,1</stars><ip>w_right_right_down</ip>");
  EXPECT_FALSE(frames::runOnModel(rules, lv, program(lv.ip).blocks(), {}).won);
  const auto fix = frames::fixGivenProgram(rules, lv, 10);
  ASSERT_TRUE(fix);
  // The two edits are deleting one right and moving w to the end, which gives "right down w".
  EXPECT_EQ(fix->edits, 2);
  EXPECT_TRUE(frames::runOnModel(rules, lv, fix->program, {}).won);
  // Neither deleting nor reordering an up and a take brings the truck to 3,6, so there is no fix
  // to return.
  EXPECT_FALSE(frames::fixGivenProgram(rules, level("<player>0,0</player><stars>3,6</stars><ip>up_w</ip>"), 10));
}

}  // namespace
