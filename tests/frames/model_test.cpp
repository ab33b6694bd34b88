// The frame's rules without a screen: the level file reader, the notched
// rule, the category table, the unlock rule and the progress record.
#include <pugixml.hpp>

#include <limits>

#include "FrameFixture.h"
#include "frames/common/CategoryTable.h"
#include "frames/sequence/SequenceLevels.h"
#include "frames/sequence/SequenceProgress.h"
#include "frames/sequence/SequenceValues.h"

namespace {

using frames::Cell;

// Parses a level text and hands it to the level reader. The default rules describe a board of 4
// rows and 7 columns, so the tests below may use rows 0 to 3 and columns 0 to 6.
std::vector<frames::SequenceLevel> read(const std::string& xml, frames::LevelRules rules = {4, 7, false, true}) {
  pugi::xml_document doc;
  // EXPECT rather than ASSERT, because a fatal assertion returns without a value and so cannot
  // stand in a function that returns the levels.
  EXPECT_TRUE(doc.load_string(xml.c_str()));
  return frames::readSequenceLevels(doc, rules, "test.xml");
}

// The first level fills the kinds, the second gives just a start and a star, so a kind missing
// from the file has to come out as an empty list and still leave the level valid.
TEST(LevelFile, ReadsEveryKindInFileOrderAndAbsentKindsAsEmpty) {
  const auto levels = read(R"(<game>
    <level no="1" category="sequencing" inputs="4"><input>direction</input>
      <player>1,2</player><stars>1,3</stars><stars> 0,6 </stars><walls>2,2</walls>
      <spikes>3,0</spikes><stairs>0,0</stairs><floors>2,5</floors><answer>right_w</answer></level>
    <level><player>0,0</player><stars>0,1</stars></level>
  </game>)");
  // Fatal, because levels[0] and levels[1] are taken by reference right after it.
  ASSERT_EQ(levels.size(), 2u);
  const auto& a = levels[0];
  EXPECT_TRUE(a.valid);
  EXPECT_EQ(a.playerpos, (Cell{1, 2}));
  // Two separate stars elements are gathered into one list in file order, and the blanks around "
  // 0,6 " are dropped.
  EXPECT_EQ(a.stars, (std::vector<Cell>{{1, 3}, {0, 6}}));
  EXPECT_EQ(a.walls, (std::vector<Cell>{{2, 2}}));
  EXPECT_EQ(a.spikes, (std::vector<Cell>{{3, 0}}));
  EXPECT_EQ(a.stairs, (std::vector<Cell>{{0, 0}}));
  EXPECT_EQ(a.floors, (std::vector<Cell>{{2, 5}}));
  EXPECT_EQ(a.answer, "right_w");
  const auto& b = levels[1];
  EXPECT_TRUE(b.valid);
  EXPECT_TRUE(b.walls.empty() && b.floors.empty() && b.stairs.empty() && b.spikes.empty());
  EXPECT_EQ(b.answer, "");
  EXPECT_EQ(frames::cellName({1, 3}), "g_1_3");
}

TEST(LevelFile, ByteOrderMarkAndBlankSpaceBeforeTheRootAreRead) {
  // The packaged fixture starts with a byte order mark and blank space.
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file((frametest::kFixtures + "/Xml/FixtureWalker.xml").c_str()));
  const auto levels = frames::readSequenceLevels(doc, {4, 7, false, true});
  ASSERT_EQ(levels.size(), 20u);
  EXPECT_EQ(levels[0].playerpos, (Cell{1, 2}));
  EXPECT_EQ(levels[1].playerpos, (Cell{0, 0}));  // " 0, 0 " in the file
}

// A bad level must not shift the numbers of the levels after it, since progress is counted by
// level number. So it is kept in the list, marked invalid and given a reason.
TEST(LevelFile, InvalidLevelsKeepTheirPlaceAndAreLogged) {
  frametest::Logs logs;
  struct Case {
    const char* level;
    const char* problem;
  };
  // The expected text is a fragment of the reason. On the 4 by 7 board, row 4 in "4,0" and column
  // 7 in "0,7" are the first values past the edge.
  const Case cases[] = {
      {"<level><player>1,2</player><stars>4,0</stars></level>", "off the"},
      {"<level><player>1,2</player><walls>1;3</walls></level>", "is not a cell"},
      {"<level><stars>1,3</stars></level>", "no start cell"},
      {"<level><player>1,2</player><answer>right_jump</answer></level>", "answer word"},
      {"<level><player>0,7</player></level>", "off the"},
  };
  // The bad level stands between two good ones, so the check shows both that it keeps place 2 and
  // that its neighbours are still read.
  for (const Case& c : cases) {
    const auto levels = read(std::string("<game><level><player>0,0</player></level>") + c.level +
                             "<level><player>0,1</player></level></game>");
    ASSERT_EQ(levels.size(), 3u) << c.level;
    EXPECT_TRUE(levels[0].valid);
    EXPECT_FALSE(levels[1].valid) << c.level;
    EXPECT_NE(levels[1].problem.find(c.problem), std::string::npos) << levels[1].problem;
    EXPECT_TRUE(levels[2].valid);
  }
  // The capture lives for the whole test, so the log lines add up over the five cases, at least
  // one for each.
  EXPECT_GE(logs.count("level 2 stays locked"), 5);
  // The turning model needs a facing.
  const auto turning = read("<game><level><player>0,0</player><dir>north</dir></level></game>", {4, 4, true, false});
  // The start 0,0 is on this 4 by 4 board, which leaves the unknown facing "north" as the reason
  // for refusal.
  EXPECT_FALSE(turning[0].valid);
}

// The notation is checked apart from any board: "10 , 0" is a good cell here, and whether it fits
// is decided when a level is read. Text that is not exactly two numbers gives no cell.
TEST(LevelFile, CellNotation) {
  EXPECT_EQ(frames::parseCell("1,3"), (Cell{1, 3}));
  EXPECT_EQ(frames::parseCell(" 10 , 0 "), (Cell{10, 0}));
  EXPECT_FALSE(frames::parseCell("1"));
  EXPECT_FALSE(frames::parseCell("a,b"));
  EXPECT_FALSE(frames::parseCell("1,2,3"));
  EXPECT_EQ(frames::answerWords("right_right_w"), (std::vector<std::string>{"right", "right", "w"}));
  // An empty answer gives no words at all, not one empty word.
  EXPECT_TRUE(frames::answerWords("").empty());
}

// The ratio is the long side over the short one, so turning the screen changes nothing: 2400 /
// 1080 is about 2.22 and counts, 1382 / 720 is about 1.92 and does not.
TEST(NotchedScreen, RatioOfTwoOrTheTwoExactSizes) {
  struct Case {
    double w, h;
    bool notched;
  };
  const Case cases[] = {{2400, 1080, true},  {1080, 2400, true},   // 20:9 in either orientation
                        {1280, 720, false},  {1920, 1080, false},  // 16:9
                        {1382, 720, false},                        // 1.92: notched for the shell only
                        {2000, 1000, true},                        // exactly 2
                        {2436, 1125, true},  {1218, 563, true},    // the two exact sizes
                        {1125, 2436, true}};
  for (const Case& c : cases)
    EXPECT_EQ(frames::isNotchedScreen(c.w, c.h), c.notched) << c.w << " x " << c.h;
  EXPECT_TRUE(frames::isNotchedScreen(2436, 1125, frames::NotchRule::ExactSizesOnly));
  // The same 2400 x 1080 passes under the default rule by its ratio, but under the rule of exact
  // sizes the ratio plays no part.
  EXPECT_FALSE(frames::isNotchedScreen(2400, 1080, frames::NotchRule::ExactSizesOnly));
}

TEST(CategoryTable, EightCodesAndNoDefault) {
  EXPECT_EQ(frames::categoryTitle("SEQ")->key, "Sequences");
  EXPECT_EQ(frames::categoryTitle("SEQ")->colour, "0xD746FF");
  EXPECT_EQ(frames::categoryTitle("SIMPLE")->key, "Simple Sequences");
  EXPECT_EQ(frames::categoryTitle("CRD")->colour, "0xFFAF00");
  EXPECT_FALSE(frames::categoryTitle("BASIC"));
  EXPECT_FALSE(frames::categoryTitle(""));
}

// A page holds fifteen levels and its entry counts the open ones. Winning level n raises the entry
// of n's page to n's place on that page plus one: level 29 is place 14 on page 2, so that entry
// goes from 14 to 15. An entry of 16 thus means that the fifteenth level was won.
TEST(UnlockRule, UsesThePageOfTheLevelWon) {
  struct Case {
    std::vector<int> before;
    int won;
    std::vector<int> after;
    bool nextPage;
  };
  const Case cases[] = {
      {{1, 0, 0}, 1, {2, 0, 0}, false},
      {{5, 0, 0}, 2, {5, 0, 0}, false},     // an open level again changes nothing
      {{15, 0, 0}, 15, {16, 1, 0}, true},   // the page's fifteenth opens the next page
      {{16, 1, 0}, 15, {16, 1, 0}, false},  // ... and again changes nothing
      {{16, 1, 0}, 16, {16, 2, 0}, false},  // level 16 counts on page 2 whatever the list showed
      {{16, 15, 0}, 30, {16, 15, 0}, false},  // the last of 30 opens nothing
      {{16, 14, 0}, 29, {16, 15, 0}, false},
      {{16, 16, 3}, 31, {16, 16, 3}, false},  // never falls
      {{1}, 1, {2}, false},
  };
  for (const Case& c : cases) {
    // applyUnlock changes the list in place, so it works on a copy and the case keeps its starting
    // values.
    std::vector<int> u = c.before;
    const auto out = frames::applyUnlock(u, c.won, 30, 2);
    EXPECT_EQ(u, c.after) << "won " << c.won;
    EXPECT_EQ(out.nextPageOpened, c.nextPage) << "won " << c.won;
  }
  // Without a page after it, the fifteenth opens only its own page.
  std::vector<int> one{15};
  // There are 20 levels here but a single page, so the next page stays shut although level 16
  // exists.
  EXPECT_FALSE(frames::applyUnlock(one, 15, 20, 1).nextPageOpened);
  EXPECT_EQ(one, (std::vector<int>{16}));
}

class ProgressRecord : public frametest::FrameTest {};

TEST_F(ProgressRecord, CreatedWithDefaultsFlushedAndClearedWhole) {
  {
    // The inner scopes end each progress object before the next is made, so what the later one
    // holds must come from the record and not from memory.
    frames::SequenceProgress p("CarGame");
    EXPECT_EQ(p.unlockedLevels, (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(p.curSelction, 0);
    EXPECT_EQ(p.currentselLevel, 1);
    EXPECT_TRUE(p.Tutorials.empty());
  }
  // The whole record is compared, so a key added to or dropped from the defaults shows up here.
  EXPECT_EQ(recordJson("CarGame"), R"({"Tutorials":[],"curSelction":0,"currentselLevel":1,"unlockedLevels":[1,0,0]})");
  EXPECT_FALSE(rt::records("CarGame").unsaved());
  {
    frames::SequenceProgress p("CarGame");
    p.setTutorialDone(2);
    // Level 15 is won with just level 1 open: the first entry jumps from 1 to 16 and page 2 opens
    // with 1.
    p.unlock(15, 30, 2);
    EXPECT_FALSE(rt::records("CarGame").unsaved());  // each write is flushed
  }
  frames::SequenceProgress later("CarGame");
  EXPECT_EQ(later.unlockedLevels, (std::vector<int>{16, 1, 0}));
  EXPECT_EQ(later.curSelction, 0);  // the list opens on page 1 at every launch
  EXPECT_TRUE(later.tutorialDone(2));
  EXPECT_FALSE(later.tutorialDone(0));
}

TEST_F(ProgressRecord, ReadsStoredValuesAndTheResetClearsTheRecord) {
  rt::Record& r = rt::records("VedorudezAror");
  r.set("unlockedLevels", rt::Value::List{16, 4, 0});
  r.set("curSelction", 0);
  r.set("currentselLevel", 1);
  r.set("Tutorials", rt::Value::List{true, false, true});
  r.flush();
  frames::SequenceProgress p("VedorudezAror");
  EXPECT_EQ(p.unlockedLevels, (std::vector<int>{16, 4, 0}));
  // Pages are counted from 0 here, so page 1 is the second entry, 4.
  EXPECT_EQ(p.openButtons(1), 4);
  EXPECT_EQ(p.openButtons(5), 0);  // a page beyond the list has none
  EXPECT_TRUE(p.tutorialDone(0));
  EXPECT_FALSE(p.tutorialDone(1));
  // A tutorial number beyond the stored list of three reads as not done.
  EXPECT_FALSE(p.tutorialDone(9));
  p.unlock(15, 45, 3);  // already 16: nothing
  EXPECT_EQ(p.curSelction, 0);
  p.clear();
  EXPECT_EQ(recordJson("VedorudezAror"), "{}");
  frames::SequenceProgress again("VedorudezAror");
  // With the record emptied, a new object starts from the defaults again, as at a first launch.
  EXPECT_EQ(again.unlockedLevels, (std::vector<int>{1, 0, 0}));
}

TEST_F(ProgressRecord, AValueOfTheWrongTypeReadsAsItsDefault) {
  rt::Record& r = rt::records("CarGame");
  r.set("unlockedLevels", "lots");
  r.set("Tutorials", 3);
  r.flush();
  frames::SequenceProgress p("CarGame");
  EXPECT_EQ(p.unlockedLevels, (std::vector<int>{1, 0, 0}));
  EXPECT_TRUE(p.Tutorials.empty());
  EXPECT_GE(logs.count("unlockedLevels"), 1);
}

// Bad numbers are replaced one by one, so a sound entry beside a broken one survives. The list
// also keeps its stored length: {16, 16} stays two entries long.
TEST_F(ProgressRecord, NumbersOutOfRangeOrNotFiniteReadAsTheirDefaults) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    rt::Value::List unlocked;
    double page, level;
    std::vector<int> wantUnlocked;
    int wantPage, wantLevel;
  };
  // In the second row 0 is raised to 1 for the first page, 17 is above the highest count of 16 and
  // becomes 0, and 2.5 becomes 2. Its page 1 and level 30 are the last ones allowed in a game of
  // 30 levels; the fourth row goes one past both.
  const Case cases[] = {
      // Level 1 never locks for good; a broken page count reads as none open.
      {{1e300, -5, nan}, 0, 1, {1, 0, 0}, 0, 1},
      {{0, 17, 2.5}, 1, 30, {1, 0, 2}, 1, 30},
      {{16, inf, -inf}, nan, inf, {16, 0, 0}, 0, 1},
      // Beyond the game's 2 pages and 30 levels, or before the first.
      {{16, 16}, 2, 31, {16, 16}, 0, 1},
      {{16, 1}, -1, 0, {16, 1}, 0, 1},
      {{16, 1}, 1e300, -1e300, {16, 1}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(rt::toJson(rt::Value(c.unlocked)) + " " + std::to_string(c.page) + " " + std::to_string(c.level));
    rt::Record& r = rt::records("CarGame");
    r.set("unlockedLevels", c.unlocked);
    r.set("curSelction", c.page);
    r.set("currentselLevel", c.level);
    r.flush();
    // Log lines of earlier cases are still in the capture, so each case is measured by the growth
    // of the count.
    const int before = logs.count("CarGame");
    frames::SequenceProgress p("CarGame", 30);
    EXPECT_EQ(p.unlockedLevels, c.wantUnlocked);
    EXPECT_EQ(p.curSelction, c.wantPage);
    EXPECT_EQ(p.currentselLevel, c.wantLevel);
    EXPECT_GT(logs.count("CarGame"), before) << "each default is logged";
  }
  // Sound numbers are read as stored, and nothing is logged for them.
  rt::Record& r = rt::records("CarGame");
  r.set("unlockedLevels", rt::Value::List{16, 7});
  r.set("curSelction", 1);
  r.set("currentselLevel", 22);
  r.flush();
  const int before = logs.count("CarGame");
  frames::SequenceProgress p("CarGame", 30);
  EXPECT_EQ(p.unlockedLevels, (std::vector<int>{16, 7}));
  EXPECT_EQ(p.curSelction, 1);
  EXPECT_EQ(p.currentselLevel, 22);
  EXPECT_EQ(logs.count("CarGame"), before);
}

// The same damage seen through the running game: the list must still offer level 1 and let it be
// opened.
TEST_F(ProgressRecord, ABrokenRecordStillOpensLevelOneInTheGame) {
  rt::Record& r = rt::records("FixtureWalker");
  r.set("unlockedLevels", rt::Value::List{1e300, -5, std::numeric_limits<double>::quiet_NaN()});
  r.set("curSelction", std::numeric_limits<double>::quiet_NaN());
  r.set("currentselLevel", 1);
  r.set("Tutorials", rt::Value::List{});
  // The record has to be stored before the launch, so that the game starts from the broken values.
  r.flush();
  launchWalker();
  ASSERT_TRUE(levelButton(1));
  // Frame 1 is the open look of a level button and frame 2 the locked one, which matches unlocked
  // levels read as {1, 0, 0}.
  EXPECT_EQ(levelButton(1)->currentFrame(), 1);
  EXPECT_EQ(levelButton(2)->currentFrame(), 2);
  openLevel(1);
  EXPECT_TRUE(game->inLevel());
}

}  // namespace
