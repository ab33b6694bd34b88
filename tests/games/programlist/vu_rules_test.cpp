// The teeth game's board rules and its level file format: what each tool
// does to which tooth, moves at the mouth's edge, loops of brush strokes
// and a function strip called twice, as the run and the solver see them.
#include <gtest/gtest.h>

#include "frames/programlist/ProgramRun.h"
#include "frames/programlist/ProgramSolver.h"
#include "games/programlist/VeraruzUderozuRules.h"

namespace {

using games::VeraruzUderozuRules;
using Kind = frames::BlockOutcome::Kind;

const VeraruzUderozuRules& rules() {
  static const VeraruzUderozuRules r;
  return r;
}

frames::ProgramLevel readOne(const std::string& levelXml) {
  std::string error;
  auto levels = frames::readProgramLevelText("<game>" + levelXml + "</game>", VeraruzUderozuRules::levelRules(),
                                             "Loop.xml", &error);
  EXPECT_EQ(levels.size(), 1u) << error;
  return levels.empty() ? frames::ProgramLevel{} : levels.front();
}

// One tooth of each kind in row 1, columns 1-3; a clean tooth at column 4;
// germs and then plaque at column 5.
frames::ProgramLevel mixedLevel() {
  return readOne(
      "<level><input>direction</input><truck>1,1</truck><plaque>1,1</plaque><germs>1,2</germs>"
      "<filling>1,3</filling><germs>1,5</germs><plaque>1,5</plaque></level>");
}

TEST(VeraruzUderozuRules, ReadsTheFilesCellsFromOneWithItsOwnElementNames) {
  const frames::ProgramLevel lv = readOne(
      "<level no=\"1\"><truck>2,8</truck><truck>1,4</truck><plaque>2,1</plaque><germs>1,8</germs>"
      "<filling>2,5</filling><answer>P_right_s_lpStart_w_lpEnd_fn</answer></level>");
  ASSERT_TRUE(lv.valid) << lv.problem;
  EXPECT_EQ(lv.playerpos, (frames::Cell{0, 3}));  // the last `truck` counts
  EXPECT_EQ(VeraruzUderozuRules::plaque(lv), (std::vector<frames::Cell>{{1, 0}}));
  EXPECT_EQ(VeraruzUderozuRules::germs(lv), (std::vector<frames::Cell>{{0, 7}}));
  EXPECT_EQ(VeraruzUderozuRules::cavities(lv), (std::vector<frames::Cell>{{1, 4}}));
  EXPECT_EQ(lv.ip, "P_right_s_lpStart_w_lpEnd_fn");
  const frames::ProgramState s = rules().start(lv);
  EXPECT_EQ(s.frameAt({1, 0}), VeraruzUderozuRules::kPlaque);
  EXPECT_EQ(s.frameAt({0, 7}), VeraruzUderozuRules::kGerm);
  EXPECT_EQ(s.frameAt({1, 4}), VeraruzUderozuRules::kCavity);
  EXPECT_EQ(s.frameAt({0, 0}), VeraruzUderozuRules::kClean);

  // Cells outside two rows of eight, a 0-based cell and an unknown block
  // leave the level unplayed rather than mis-drawn.
  for (const char* bad : {"<level><truck>3,1</truck></level>", "<level><truck>1,1</truck><plaque>0,4</plaque></level>",
                          "<level><truck>1,9</truck></level>", "<level><truck>1,1</truck><answer>P_x</answer></level>",
                          "<level><plaque>1,1</plaque></level>"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(readOne(bad).valid);
  }
}

TEST(VeraruzUderozuRules, EachToolCleansOnlyItsOwnDirtAndCleansAgain) {
  struct Case {
    int column, tool;
    Kind kind;
  };
  const Case cases[] = {
      {0, VeraruzUderozuRules::kBrush, Kind::Took},    {0, VeraruzUderozuRules::kSpray, Kind::Nothing},
      {0, VeraruzUderozuRules::kTube, Kind::Nothing},  {1, VeraruzUderozuRules::kSpray, Kind::Took},
      {1, VeraruzUderozuRules::kBrush, Kind::Nothing}, {2, VeraruzUderozuRules::kTube, Kind::Took},
      {2, VeraruzUderozuRules::kSpray, Kind::Nothing}, {3, VeraruzUderozuRules::kBrush, Kind::Nothing},
      // A tooth listed as germs and as plaque shows plaque: only the brush finds it.
      {4, VeraruzUderozuRules::kSpray, Kind::Nothing}, {4, VeraruzUderozuRules::kBrush, Kind::Took},
  };
  const frames::ProgramLevel lv = mixedLevel();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.column) + " tool " + std::to_string(c.tool));
    frames::ProgramState s = rules().start(lv);
    const int before = s.frameAt({0, c.column});
    s.at = {0, c.column};
    const frames::BlockOutcome o = rules().step(s, lv, c.tool);
    EXPECT_EQ(o.kind, c.kind);
    EXPECT_EQ(s.frameAt({0, c.column}), c.kind == Kind::Took ? VeraruzUderozuRules::kClean : before);
    if (c.kind == Kind::Took) {
      // The same tool on the tooth it just cleaned finds it again.
      EXPECT_EQ(rules().step(s, lv, c.tool).kind, Kind::Took);
      EXPECT_EQ(s.frameAt({0, c.column}), VeraruzUderozuRules::kClean);
    }
  }
}

TEST(VeraruzUderozuRules, MovesStopAtTheMouthsEdge) {
  const frames::ProgramLevel lv = mixedLevel();
  frames::ProgramState s = rules().start(lv);
  EXPECT_EQ(rules().step(s, lv, frames::kUp).kind, Kind::Blocked);
  EXPECT_EQ(rules().step(s, lv, frames::kLeft).kind, Kind::Blocked);
  EXPECT_EQ(rules().step(s, lv, frames::kDown).kind, Kind::Moved);
  EXPECT_EQ(rules().step(s, lv, frames::kDown).kind, Kind::Blocked);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(rules().step(s, lv, frames::kRight).kind, Kind::Moved);
  EXPECT_EQ(rules().step(s, lv, frames::kRight).kind, Kind::Blocked);
  EXPECT_EQ(s.at, (frames::Cell{1, 7}));
}

TEST(VeraruzUderozuRules, ALoopOfBrushStrokesCleansARowAndTheMouthMustBeWhollyClean) {
  const frames::ProgramLevel lv = readOne(
      "<level><truck>1,1</truck><plaque>1,1</plaque><plaque>1,2</plaque><plaque>1,3</plaque>"
      "<plaque>1,4</plaque></level>");
  // lpStart (counter frame 3: four passes) P right lpEnd
  const std::vector<frames::Block> loop{{frames::kLoopStart, 3, true},
                                        {VeraruzUderozuRules::kBrush, 1, false},
                                        {frames::kRight, 1, false},
                                        {frames::kLoopEnd, 1, false}};
  const frames::ModelRun run = frames::runOnModel(rules(), lv, loop, {});
  EXPECT_TRUE(run.won);
  EXPECT_EQ(run.end.at, (frames::Cell{0, 4}));
  // Three passes leave the fourth tooth dirty.
  std::vector<frames::Block> short_ = loop;
  short_[0].counter = 2;
  EXPECT_FALSE(frames::runOnModel(rules(), lv, short_, {}).won);
  // An empty program is judged at once, and dirty.
  EXPECT_FALSE(frames::runOnModel(rules(), lv, {}, {}).won);
}

TEST(VeraruzUderozuRules, AFunctionCalledTwiceRunsAllItsBlocksEachTime) {
  const frames::ProgramLevel lv = readOne(
      "<level><truck>2,1</truck><germs>2,1</germs><germs>2,2</germs><germs>2,3</germs><plaque>2,4</plaque>"
      "</level>");
  const std::vector<int> fn{VeraruzUderozuRules::kSpray, frames::kRight, VeraruzUderozuRules::kSpray};
  const std::vector<frames::Block> program{{frames::kCall, 1, false},
                                           {frames::kCall, 1, false},
                                           {VeraruzUderozuRules::kBrush, 1, false}};
  const frames::ModelRun run = frames::runOnModel(rules(), lv, program, fn);
  int tools = 0;
  for (const auto& e : run.entries)
    if (e.outcome && (e.step.code == VeraruzUderozuRules::kSpray || e.step.code == VeraruzUderozuRules::kBrush))
      ++tools;
  EXPECT_EQ(tools, 5);  // two sprays per call, then the brush after the second call
  EXPECT_EQ(run.end.at, (frames::Cell{1, 2}));
  EXPECT_FALSE(run.won);  // the cursor stands on the third germ, not the plaque
  // The solver finds a program with the tools and the function strip.
  frames::ProgramLimits limits;
  limits.programSlots = 8;
  limits.functionSlots = 4;
  limits.keys = {frames::kRight, VeraruzUderozuRules::kSpray, VeraruzUderozuRules::kBrush, frames::kCall};
  const auto solution = frames::solveProgram(rules(), lv, limits);
  ASSERT_TRUE(solution);
  EXPECT_TRUE(frames::runOnModel(rules(), lv, solution->program, solution->function).won);
}

}  // namespace
