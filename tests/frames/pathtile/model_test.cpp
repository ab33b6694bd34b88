// The path-tile model: the tray rule, the reverse rule, the level reader's
// checks, the laid pieces and the straight-run movement, without display.
#include <gtest/gtest.h>

#include <algorithm>
#include <pugixml.hpp>

#include "frames/pathtile/PathModel.h"
#include "support/LogCapture.h"

namespace {

using namespace frames::pathtile;

TEST(PathTray, EachClipTakesThePointOfTheRuleTable) {
  const std::vector<std::vector<int>> table = {
      {1}, {1, 2}, {2, 3, 1}, {1, 4, 3, 2}, {3, 5, 1, 4, 2}, {1, 6, 3, 4, 5, 2}, {4, 7, 1, 6, 2, 5, 3},
      {1, 8, 3, 6, 5, 4, 7, 2}};
  for (size_t n = 1; n <= table.size(); ++n)
    for (size_t clip = 1; clip <= n; ++clip)
      EXPECT_EQ(trayPoint(static_cast<int>(clip), static_cast<int>(n)), table[n - 1][clip - 1]) << "n " << n << " clip " << clip;
}

TEST(PathTray, ShuffleKeepsThePiecesAndCanLeaveThemInOrder) {
  std::vector<std::string> v{"a", "b", "c", "d"};
  // A uniform source of 0.999... draws r = i every time: the order stays.
  shuffleInPlace(v, [] { return 0.9999; });
  EXPECT_EQ(v, (std::vector<std::string>{"a", "b", "c", "d"}));
  shuffleInPlace(v, [] { return 0.0; });
  std::vector<std::string> sorted = v;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_NE(v, sorted);
}

TEST(PathPieces, ReverseRule) {
  struct Case {
    const char *dropped, *expected;
    bool reverse;
  };
  for (const Case& c : std::initializer_list<Case>{{"T_left_back", "T_forward_right", true},
                                                   {"T_right_back", "T_forward_left", true},
                                                   {"T_right", "T_left", true},
                                                   {"T_forward_left", "T_right_back", true},
                                                   {"A_forward", "T_back", true},  // sets are not compared
                                                   {"T_left", "T_left", false},
                                                   {"T_left", "T_left_back", false},
                                                   {"T_left_back", "T_back_left", false},
                                                   {"T_forward", "T_left", false}})
    EXPECT_EQ(inverseCondn(c.dropped, c.expected), c.reverse) << c.dropped << " for " << c.expected;
  // Only set T shows a reverse as the expected piece.
  EXPECT_EQ(shownLabel("T_forward_left", "T_right_back", "T"), "T_right_back");
  EXPECT_EQ(shownLabel("A_forward_left", "A_right_back", "A"), "A_forward_left");
}

std::vector<PathLevel> read(const std::string& xml) {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_string(xml.c_str()));
  return readPathLevels(doc, 5, 5, 8, "test.xml");
}

std::string level(const std::string& body) { return "<levels>" + body + "</levels>"; }

TEST(PathLevels, MalformedLevelsStayUnplayableAndKeepTheirPlace) {
  cgtest::LogCapture logs;
  const std::string good = "<startPoint>2,0_right</startPoint><endPoint>2,3</endPoint><hurdles>mud,2,1</hurdles>"
                           "<hurdles>holes,2,2</hurdles><hurdles>answer,T_right,T_right</hurdles>";
  const std::vector<std::string> bad = {
      "<startPoint>2,0_up</startPoint><endPoint>2,2</endPoint><hurdles>mud,2,1</hurdles><hurdles>answer,T_right</hurdles>",
      "<startPoint>2,0_right</startPoint><endPoint>2,7</endPoint><hurdles>mud,2,1</hurdles><hurdles>answer,T_right</hurdles>",
      "<startPoint>2,0_right</startPoint><endPoint>2,2</endPoint><hurdles>mud,2,1</hurdles><hurdles>answer,T_right,T_right</hurdles>",
      "<startPoint>2,0_right</startPoint><endPoint>2,2</endPoint><hurdles>mud,2,1</hurdles><hurdles>answer,T_rigth</hurdles>",
      "<startPoint>2,0_right</startPoint><endPoint>2,2</endPoint><hurdles>mud,2,1</hurdles>",
      "<startPoint>2,0_right</startPoint><endPoint>2,2</endPoint><hurdles>mud,12,1</hurdles><hurdles>answer,T_right</hurdles>",
      "<startPoint>2,0_right</startPoint><endPoint>2,2</endPoint><hurdles>answer</hurdles>",
      "<startPoint>2,0_right</startPoint>"};
  std::string xml = "<game><!-- a level left out -->" + level(good);
  for (const auto& b : bad) xml += level(b);
  const auto levels = read(xml + "</game>");
  ASSERT_EQ(levels.size(), bad.size() + 1);
  EXPECT_TRUE(levels[0].valid) << levels[0].problem;
  // A "holes" entry is a blank path cell exactly like "mud".
  EXPECT_EQ(levels[0].cells, (std::vector<Cell>{{2, 1}, {2, 2}}));
  EXPECT_EQ(levels[0].set, "T");
  for (size_t i = 1; i < levels.size(); ++i) EXPECT_FALSE(levels[i].valid) << bad[i - 1];
  EXPECT_EQ(logs.count("stays locked"), static_cast<int>(bad.size()));
}

// A level laid with `pieces` (one per path cell), run to its end.
struct Played {
  std::vector<Outcome> outcomes;
};
Played play(const std::string& start, const std::string& goal, const std::vector<Cell>& cells,
            const std::vector<std::string>& answer, const std::vector<std::string>& pieces, RunRules rules = {}) {
  std::string xml = "<game><levels><startPoint>" + start + "</startPoint><endPoint>" + goal + "</endPoint>";
  for (const Cell& c : cells) xml += "<hurdles>mud," + std::to_string(c.row) + "," + std::to_string(c.col) + "</hurdles>";
  xml += "<hurdles>answer";
  for (const auto& a : answer) xml += "," + a;
  xml += "</hurdles></levels></game>";
  static std::vector<PathLevel> keep;
  keep = read(xml);
  EXPECT_TRUE(keep[0].valid) << keep[0].problem;
  PathBoard board(keep[0]);
  for (size_t k = 0; k < pieces.size(); ++k) board.place(static_cast<int>(k), pieces[k], static_cast<int>(k) + 1);
  StraightRun run(board, rules);
  return {simulate(run)};
}

TEST(PathRun, LegsRunStraightOverPiecesAndTheGoalIsFoundFromTheCellBefore) {
  // Three right pieces in a line: one leg of three cells, then the goal ahead.
  auto p = play("2,0_right", "2,4", {{2, 1}, {2, 2}, {2, 3}}, {"T_right", "T_right", "T_right"},
                {"T_right", "T_right", "T_right"});
  ASSERT_EQ(p.outcomes.size(), 2u);
  EXPECT_EQ(p.outcomes[0].kind, Outcome::Kind::Leg);
  EXPECT_EQ(p.outcomes[0].cells, 3);
  EXPECT_EQ(p.outcomes[0].to, (Cell{2, 3}));
  EXPECT_EQ(p.outcomes[1].kind, Outcome::Kind::Goal);
  EXPECT_EQ(p.outcomes[1].from, (Cell{2, 3}));

  // A turning path: up to a forward_left corner (facing left), then left.
  p = play("4,2_forward", "2,0", {{3, 2}, {2, 2}, {2, 1}}, {"A_forward", "A_forward_left", "A_left"},
           {"A_forward", "A_forward_left", "A_left"});
  ASSERT_EQ(p.outcomes.size(), 3u);
  EXPECT_EQ(p.outcomes[0].cells, 2);
  EXPECT_EQ(p.outcomes[0].mirrored, std::optional<bool>(true));  // the corner's words hold "left"
  EXPECT_EQ(p.outcomes[1].dir, Dir::Left);
  EXPECT_EQ(p.outcomes[2].kind, Outcome::Kind::Goal);
}

TEST(PathRun, WrongPiecesStopTheLegAndFailTheRun) {
  const std::vector<Cell> line{{2, 1}, {2, 2}, {2, 3}};
  const std::vector<std::string> answer{"A_right", "A_right", "A_right"};
  // A straight piece of the other way in the middle: the leg stops on it, then the run fails there.
  auto p = play("2,0_right", "2,4", line, answer, {"A_right", "A_left", "A_right"});
  ASSERT_EQ(p.outcomes.size(), 2u);
  EXPECT_EQ(p.outcomes[0].to, (Cell{2, 2}));
  EXPECT_FALSE(p.outcomes[0].mirrored);  // a leg ending on a wrong piece keeps the facing
  EXPECT_EQ(p.outcomes[1].kind, Outcome::Kind::Fail);
  // A wrong corner whose first word fits turns the character there; nothing lies that way.
  p = play("2,0_right", "2,4", line, answer, {"A_right", "A_right_back", "A_right"});
  ASSERT_EQ(p.outcomes.size(), 2u);
  EXPECT_EQ(p.outcomes[1].kind, Outcome::Kind::Fail);
  EXPECT_EQ(p.outcomes[1].dir, Dir::Back);
  EXPECT_EQ(p.outcomes[1].to, (Cell{3, 2}));
  // A right piece pointing off the board fails before the next leg, without moving.
  p = play("0,0_right", "1,1", {{0, 1}}, {"A_right_back"}, {"A_right_forward"});
  ASSERT_EQ(p.outcomes.size(), 2u);
  EXPECT_EQ(p.outcomes[1].kind, Outcome::Kind::Fail);
  EXPECT_EQ(p.outcomes[1].to, (Cell{0, 1}));
}

TEST(PathRun, ARightCornerWithAPieceBeyondIsPassedWithoutReadingPastTheAnswer) {
  // The scan's known limit: the corner at (2,2) is passed because (2,3)
  // beyond it holds a piece, and the cells covered outnumber the answer.
  auto p = play("2,0_right", "3,3", {{2, 1}, {2, 2}, {1, 2}, {1, 3}, {2, 3}},
                {"A_right", "A_right_forward", "A_forward_right", "A_right_back", "A_back"},
                {"A_right", "A_right_forward", "A_forward_right", "A_right_back", "A_back"});
  ASSERT_EQ(p.outcomes.size(), 2u);
  EXPECT_EQ(p.outcomes[0].to, (Cell{2, 3}));
  EXPECT_EQ(p.outcomes[0].cells, 3);
  EXPECT_FALSE(p.outcomes[0].mirrored);
  EXPECT_EQ(p.outcomes.back().kind, Outcome::Kind::Fail);
}

TEST(PathBoardState, ACellBeingRemovedCountsAsBlankButTakesNoDrop) {
  auto levels = read("<game>" + level("<startPoint>0,0_right</startPoint><endPoint>0,3</endPoint><hurdles>mud,0,1</hurdles>"
                                      "<hurdles>mud,0,2</hurdles><hurdles>answer,T_right,T_right</hurdles>") + "</game>");
  PathBoard b(levels[0]);
  b.place(0, "T_left", 2);  // a reverse in set T shows as the expected piece
  EXPECT_EQ(b.at(0)->label, "T_right");
  EXPECT_EQ(b.marked(), 1);
  b.beginRemoval(0);
  b.place(1, "T_right", 1);
  EXPECT_FALSE(b.full());
  EXPECT_EQ(b.marked(), -1);
  EXPECT_EQ(b.finishRemoval(0), 2);
  EXPECT_EQ(b.marked(), 0);
}

}  // namespace

#include "frames/plain/PlainProgress.h"

namespace {

TEST(PlainUnlock, TheNextLevelOpensOnItsScreenAndCountsNeverFall) {
  struct Case {
    std::vector<int> before;
    int next;  // the index of the next level (the won level's index + 1)
    std::vector<int> after;
  };
  for (const Case& c : std::initializer_list<Case>{{{1, 0, 0}, 1, {2, 0, 0}},
                                                   {{5, 0, 0}, 3, {5, 0, 0}},    // replaying opens nothing
                                                   {{14, 0, 0}, 14, {15, 0, 0}},
                                                   {{15, 0, 0}, 15, {15, 1, 0}},  // after the fifteenth: the second screen
                                                   {{15, 3, 0}, 16, {15, 3, 0}},
                                                   {{15, 15, 0}, 29, {15, 15, 0}},
                                                   {{15, 15, 0}, 30, {15, 15, 0}}}) {  // nothing from numberOfLevels on
    std::vector<int> u = c.before;
    frames::plain::unlockNext(u, c.next, 30);
    EXPECT_EQ(u, c.after) << "next " << c.next;
  }
}

}  // namespace
