// The grid-action level file reader and the checks that keep a broken level locked.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "frames/gridaction/GridLevels.h"

namespace {

using namespace frames::gridaction;

// Uses EXPECT because an ASSERT cannot return from a function with a result: if the text does not
// parse, the test is marked failed and goes on with whatever was read.
pugi::xml_document parse(const char* xml) {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_string(xml));
  return doc;
}

// The sample mixes the two kinds of cell, repeats the number 7 and leaves parts out, so order,
// grouping and defaults are all checked on one document.
TEST(GridLevelFile, ReadsLevelsInDocumentOrderWithTheirOwnListsAndAlignedAnswers) {
  const auto doc = parse(R"(<game>
    <levels no="7" category="sequencing" row="3" column="2" inputs="4" direction="left">
      <inputs>direction</inputs>
      <placed row="1" column="1"> red </placed>
      <toplace row="3" column="3">blue</toplace>
      <placed row="1" column="2">yellow</placed>
      <!-- <toplace row="4" column="4">red</toplace> -->
      <toplace row="2" column="5">pink</toplace>
      <answer>left_w</answer>
      <ip>right__up</ip>
    </levels>
    <levels no="7" row="1" column="1"><toplace row="1" column="2">green</toplace></levels>
    <levels no="2" row="2" column="4"><placed row="5" column="5">red</placed></levels>
  </game>)");
  const GridLevelFile file = processedXML(doc);
  ASSERT_EQ(file.levelArray.size(), 3u);
  // A level without an answer still adds an empty string, which keeps answers[i] the answer of
  // levelArray[i].
  ASSERT_EQ(file.answers, (std::vector<std::string>{"left_w", "", ""}));

  const LevelStructure& first = file.levelArray[0];
  EXPECT_EQ(first.getnumber(), 7);
  EXPECT_EQ(first.getcategry(), "sequencing");
  EXPECT_EQ(first.getdirection(), "left");
  // At this stage points stay as the file writes them, counted from one.
  EXPECT_EQ(first.getstartPoint(), (GridPoint{3, 2}));
  EXPECT_EQ(first.getinput(), std::vector<std::string>{"direction"});
  EXPECT_EQ(first.getIp(), "right__up");
  ASSERT_EQ(first.getplaced().size(), 2u);
  EXPECT_EQ(first.getplaced()[0].getobjName(), "red");  // blank space around a name is dropped
  // "yellow" is second here although a "toplace" stands before it in the file: each kind has its
  // own list, in document order.
  EXPECT_EQ(first.getplaced()[1].getpoint(), (GridPoint{1, 2}));
  ASSERT_EQ(first.gettoPlace().size(), 2u);  // the commented-out cell adds nothing
  EXPECT_EQ(first.gettoPlace()[0].getobjName(), "blue");
  EXPECT_EQ(first.gettoPlace()[1].getpoint(), (GridPoint{2, 5}));

  // Level n is the n-th element whatever its number says; a kind it lacks is an empty list.
  EXPECT_EQ(file.levelArray[1].getstartPoint(), (GridPoint{1, 1}));
  EXPECT_TRUE(file.levelArray[1].getplaced().empty());
  // The reader itself accepts a level with nothing to place; sequenceLevels is what refuses one.
  EXPECT_TRUE(file.levelArray[2].gettoPlace().empty());
  EXPECT_EQ(file.levelArray[2].getIp(), "");
}

// One level of a file and a part of the message it gets ("" for a playable level).
struct ProblemCase {
  // One whole "levels" element; expectProblems puts the "game" root around it.
  const char* level;
  const char* problem;
};

// Taking the array by reference lets the compiler work out N, so a case can be added without
// keeping a count.
template <size_t N>
void expectProblems(const GridRules& rules, const ProblemCase (&cases)[N]) {
  for (const ProblemCase& c : cases) {
    const std::string xml = std::string("<game>") + c.level + "</game>";
    const auto doc = parse(xml.c_str());
    const auto levels = sequenceLevels(doc, rules, "test.xml");
    // A broken level must still give one entry, or the levels after it would move up a place.
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].valid, std::string(c.problem).empty()) << c.level;
    // An empty string is found at position 0 of any text, so for a playable level the check of
    // "valid" above is the one that decides.
    EXPECT_NE(levels[0].problem.find(c.problem), std::string::npos) << c.level << " -> " << levels[0].problem;
  }
}

// Rows and columns run from 1 to 5 here. A missing number, "x" and "2.5" all read as 0, which is
// below the range, so the message shows 0: row "2.5", column "1" is reported as cell 0,1.
TEST(GridLevelFile, KeepsABrokenLevelLockedAtItsPlace) {
  const GridRules rules{5, 5, {"red", "blue"}, true};
  const ProblemCase cases[] = {
      {R"(<levels row="1" column="1"><toplace row="2" column="2">red</toplace></levels>)", ""},
      {R"(<levels row="6" column="1"><toplace row="2" column="2">red</toplace></levels>)", "start cell 6,1"},
      {R"(<levels column="1"><toplace row="2" column="2">red</toplace></levels>)", "start cell 0,1"},
      {R"(<levels row="1" column="1"><toplace row="2" column="0">red</toplace></levels>)", "cell 2,0 is off"},
      {R"(<levels row="1" column="1"><toplace row="2" column="x">red</toplace></levels>)", "cell 2,0 is off"},
      {R"(<levels row="1" column="1"><toplace row="2.5" column="1">red</toplace></levels>)", "cell 0,1 is off"},
      {R"(<levels row="1" column="1"><placed row="1" column="2">mauve</placed><toplace row="2" column="2">red</toplace></levels>)", "\"mauve\""},
      {R"(<levels row="1" column="1"><toplace row="2" column="2"> </toplace></levels>)", "no name"},
      {R"(<levels row="1" column="1"><placed row="2" column="2">red</placed></levels>)", "no cell to make"},
  };
  expectProblems(rules, cases);
}

// The facing is asked for only through its flag: the playable level of the test before has no
// direction and passes.
TEST(GridLevelFile, AGameMayAskForAFacingAnEmptyStartAndCellsNamedOnce) {
  // Rows come before columns: on this board of 4 rows and 6 columns, cell 3,6 is accepted.
  GridRules rules{4, 6, {"wall", "can"}, true};
  rules.needsFacing = rules.startOnEmptyCell = rules.distinctCells = true;
  // Each refused level breaks a single rule, so its message can come from that rule alone. In the
  // last one the names differ, "wall" and "can", yet sharing cell 1,1 is enough to refuse it.
  const ProblemCase cases[] = {
      {R"(<levels row="3" column="1" direction="right"><toplace row="3" column="6">can</toplace></levels>)", ""},
      {R"(<levels row="3" column="1" direction="north"><toplace row="3" column="6">can</toplace></levels>)", "\"north\" is no direction"},
      {R"(<levels row="3" column="1"><toplace row="3" column="6">can</toplace></levels>)", "no direction"},
      {R"(<levels row="3" column="1" direction="up"><toplace row="3" column="1">wall</toplace><toplace row="1" column="1">can</toplace></levels>)", "start cell 3,1 is not empty"},
      {R"(<levels row="3" column="1" direction="up"><toplace row="1" column="1">wall</toplace><toplace row="1" column="1">can</toplace></levels>)", "cell 1,1 is named twice"},
  };
  expectProblems(rules, cases);
}

// The file counts from one and the frame from zero, so row 3, column 2 becomes {2, 1}.
TEST(GridLevelFile, HandsTheFrameCellsCountedFromZeroWithTheirNames) {
  const auto doc = parse(R"(<game><levels row="3" column="2">
      <placed row="1" column="5">red</placed><toplace row="5" column="1">blue</toplace><answer>up_w</answer>
    </levels></game>)");
  const auto levels = sequenceLevels(doc, {5, 5, {}, true}, "test.xml");
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0].playerpos, (frames::Cell{2, 1}));
  EXPECT_EQ(levels[0].placed, (std::vector<frames::NamedCell>{{{0, 4}, "red"}}));
  EXPECT_EQ(levels[0].toPlace, (std::vector<frames::NamedCell>{{{4, 0}, "blue"}}));
  EXPECT_EQ(levels[0].answer, "up_w");
  // The cell's name goes back to counting from one: {0, 4} gives row 1, column 5.
  EXPECT_EQ(gridCellName({0, 4}), "o_1_5");
}

}  // namespace
