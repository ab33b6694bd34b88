// The dress-up game: its level file read and checked, the verdict on the
// order's parts (the last piece carried to a part counts), the intros, the
// loss and "Play Again", Back during an intro, and every shipped level won
// through the real game by its hint.
#include <pugixml.hpp>

#include "games/sequence/DressUp.h"
#include "order_games_fixture.h"

namespace {

using frames::OrderModel;
using ordertest::OrderGameTest;

class DressUpTest : public OrderGameTest {
 protected:
  void launch() {
    texts = loadTexts("en");
    OrderGameTest::launch("DressUp");
  }
  [[nodiscard]] games::DressUp& dress() const { return dynamic_cast<games::DressUp&>(*game); }
};

std::vector<frames::SequenceLevel> read(const std::string& xml) {
  return ordertest::readLevels(games::DressUp::dressValues(), xml);
}

// A level of the file's form: `board` fills rows 0-2, columns 0-3.
std::string level(const std::string& start, const std::vector<std::string>& board, const std::string& order,
                  const std::string& extra = "") {
  std::string out = "<level><player>" + start + "</player>";
  for (size_t i = 0; i < board.size(); ++i) {
    const std::string& label = board[i];
    const std::string part = label.substr(0, label.find_first_of("0123456789"));
    out += "<" + part + ">" + std::to_string(i / 4) + "," + std::to_string(i % 4) + "_" + label + "</" + part + ">";
  }
  return out + extra + "<ans>" + order + "</ans><answer>w</answer></level>";
}

const std::vector<std::string> kBoard{"hat2", "shirt2", "pant2", "shoes2", "hat3", "shirt3",
                                      "pant3", "shoes3", "tie1", "tie2", "hat4", "shoes4"};

// Orders and pieces are checked as the file is read: a level the board
// cannot satisfy, or whose order or pieces are not parts and looks, stays
// locked; a piece on a cell the board lacks is only left out.
TEST(DressUpLevels, OrdersAndPiecesAreCheckedAtLoad) {
  struct Case {
    const char* what;
    std::string xml;
    bool valid;
  } cases[] = {
      {"a good level", level("0,0", kBoard, "hat_hat2,shirt_shirt2,pant_pant2,shoes_shoes2"), true},
      {"the label of another part", level("0,0", kBoard, "hat_shirt2"), false},
      {"a look the board never offers", level("0,0", kBoard, "hat_hat9,shirt_shirt2"), false},
      {"a part named twice", level("0,0", kBoard, "hat_hat2,hat_hat3"), false},
      {"an unknown part", level("0,0", kBoard, "cape_cape1"), false},
      {"a look past the art's", level("0,0", kBoard, "hat_hat15"), false},
      {"a start off the board", level("3,0", kBoard, "hat_hat2"), false},
      {"a piece off the board is left out", level("0,0", kBoard, "hat_hat2", "<hat>3,6_hat5</hat>"), true},
      {"an ordered piece only off the board", level("0,0", kBoard, "hat_hat5", "<hat>3,6_hat5</hat>"), false},
  };
  for (const Case& c : cases) {
    const auto levels = read("<game>" + c.xml + "</game>");
    ASSERT_EQ(levels.size(), 1u) << c.what;
    EXPECT_EQ(levels[0].valid, c.valid) << c.what << ": " << levels[0].problem;
  }
}

// Pieces are laid ties first, then hats, shirts, pants and shoes: on a cell
// named twice the later kind wins, whatever the file order.
TEST(DressUpLevels, LaterKindsReplaceEarlierOnesOnACell) {
  std::vector<std::string> board = kBoard;
  const auto levels = read("<game>" + level("0,0", board, "hat_hat2", "<tie>0,1_tie5</tie>") + "</game>");
  ASSERT_TRUE(levels[0].valid) << levels[0].problem;
  EXPECT_EQ(levels[0].offered[1], OrderModel::partItem(1, 2));  // the shirt, not the tie
}

// The verdict looks at the order's parts only, and of two pieces carried to
// one part the later is worn.
TEST(DressUpModel, TheLastCarryToAPartCounts) {
  const frames::SequenceValues v = games::DressUp::dressValues();
  const auto rules = frames::boardRulesOf(v);
  const auto model = frames::modelOf(v, rules);
  const auto levels = read("<game>" + level("0,0", kBoard, "hat_hat2,shirt_shirt2") + "</game>");
  ASSERT_TRUE(levels[0].valid);
  struct Case {
    const char* what;
    frames::Program program;
    bool wins;
  } cases[] = {
      {"both ordered pieces", {"w", "right", "w"}, true},
      {"a wrong hat, then the ordered one", {"down", "w", "up", "w", "right", "w"}, true},
      {"the ordered hat, then a wrong one", {"w", "right", "w", "left", "down", "w"}, false},
      {"a tie the order does not name", {"w", "right", "w", "down", "down", "w"}, true},
      {"one part missing", {"w"}, false},
      {"nothing", {}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(frames::playsToWin(levels[0], *model, c.program), c.wins) << c.what;
}

// A wrong piece loses: "Level Failed", the hint count drops, the strip slides
// away and then "Play Again" sets the level up again with the program kept
// and the short intro; the figure and the board start afresh.
TEST_F(DressUpTest, AWrongPieceLosesAndPlayAgainKeepsTheProgram) {
  openAllLevels("DressUp");
  allowAdverts(false);
  launch();
  startLevel(2);
  EXPECT_TRUE(dress().fullIntroPlayed());
  // Level 2 orders look 3; the start cell offers hat3, the cell to its left
  // a shirt of look 9.
  const std::vector<std::string> program{"w", "left", "w"};
  tapProgram(program);
  pressPlay();
  ASSERT_TRUE(waitUntil([&] { return count("Level Failed 2") == 1; }, 30000, 5) >= 0);
  EXPECT_EQ(game->hintCount(), 2);
  EXPECT_EQ(dress().figurePart("hat")->currentLabel(), "hat3");
  EXPECT_EQ(dress().figurePart("shirt")->currentLabel(), "shirt9");
  EXPECT_FALSE(dialog()->visible());  // the strip slides away first
  ASSERT_TRUE(waitForDialog());
  EXPECT_EQ(dialogText(), "Play Again");
  EXPECT_GE(part("slate")->y() - part("slate")->height() / 2, game->layoutHeight() - 1);

  tap(dialogButton("btnnxt"));
  EXPECT_EQ(count("Level Started 2"), 2);
  EXPECT_FALSE(dress().fullIntroPlayed());
  EXPECT_FALSE(part("firstAnim")->visible());
  std::vector<std::string> kept = program;
  kept.resize(game->strip().size());
  EXPECT_EQ(faces(), kept);
  EXPECT_EQ(dress().figurePart("hat")->currentFrame(), 1);
  EXPECT_TRUE(character()->x() == current()->x() && character()->y() == current()->y());
  // The short intro ends in about two seconds and arms Reset.
  const double took = waitUntil([&] { return !game->introRunning(); }, 10000, 5);
  EXPECT_GE(took, 1900);
  EXPECT_LE(took, 2200);
  EXPECT_EQ(part("btnReset")->alpha(), 1);
}

// Back during the full intro: the level is left at once, and none of the
// intro's frame actions, glides or the card step runs afterwards.
TEST_F(DressUpTest, BackDuringTheIntroLeavesNothingRunning) {
  openAllLevels("DressUp");
  allowAdverts(false);
  launch();
  openLevel(1);
  runtime.advance(1500);
  ASSERT_TRUE(game->introRunning());
  tap(game->ownBackButton().get());
  ASSERT_FALSE(game->inLevel());
  EXPECT_FALSE(game->introRunning());
  const std::vector<std::string> before = events();
  runtime.advance(15000);
  EXPECT_EQ(events(), before);
  EXPECT_EQ(game->mainClip()->currentFrame(), 1);
  EXPECT_FALSE(overlayShown());
  // The level again: its own full intro, from the start.
  openLevel(1);
  EXPECT_TRUE(game->introRunning());
  EXPECT_TRUE(part("firstAnim")->visible());
}

// Every shipped level through the real game: its hint tapped into the strip
// wins, fits the strip and sends "Level Completed" (this game's spelling).
TEST_F(DressUpTest, EveryLevelIsWonByItsHint) {
  openAllLevels("DressUp");
  allowAdverts(false);
  launch();
  ASSERT_GE(game->levels().size(), 15u);
  for (int n = 1; n <= 15; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    const frames::SequenceLevel& lv = game->levels()[n - 1];
    ASSERT_TRUE(lv.valid) << lv.problem;
    const std::vector<std::string> hint = frames::answerWords(lv.answer);
    EXPECT_GE(hint.size(), 8u);
    EXPECT_LE(hint.size(), game->strip().empty() ? 10u : game->strip().size());
    startLevel(n);
    ASSERT_TRUE(runProgram(hint));
    EXPECT_EQ(dialog()->currentFrame(), 2);
    EXPECT_EQ(count("Level Completed " + std::to_string(n)), 1);
    for (size_t p = 0; p < games::DressUp::kParts.size(); ++p) {
      if (lv.order[p] == OrderModel::kAny) continue;
      EXPECT_EQ(dress().figurePart(games::DressUp::kParts[p])->currentFrame(), OrderModel::numberOf(lv.order[p]) + 1);
    }
    game->backBtnPress();
    ASSERT_FALSE(game->inLevel());
  }
  EXPECT_EQ(logs.count("is missing"), 0);
}

}  // namespace
