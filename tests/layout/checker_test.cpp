// The layout check's rules on small screens built here, and on screens
// recorded from the app: the PaintTheSquares play screen at 2400x1080 as it
// was laid out before the wide-screen fix, whose bottom row of both grids
// lay under the program panel, and the test advert at 1024x768 whose close
// button lay wholly off the screen.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "platform/Events.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "support/LayoutCheck.h"

namespace {

using cglayout::Finding;

std::shared_ptr<rt::Shape> rect(const std::string& name, double x, double y, double w, double h, double alpha = 1) {
  auto s = std::make_shared<rt::Shape>();
  s->setName(name);
  s->graphics().beginFill(0x336699, alpha);
  s->graphics().drawRect(0, 0, w, h);
  s->graphics().endFill();
  s->setPos(x, y);
  return s;
}

std::shared_ptr<rt::Container> group(const std::string& name, double x = 0, double y = 0) {
  auto c = std::make_shared<rt::Container>();
  c->setName(name);
  c->setPos(x, y);
  return c;
}

std::shared_ptr<rt::Container> button(const std::string& name, double x, double y, double w, double h) {
  auto b = group(name, x, y);
  b->addChild(rect("face", 0, 0, w, h));
  b->addEventListener(rt::ev::CLICK, [](rt::Event&) {});
  return b;
}

std::string all(const std::vector<Finding>& fs) {
  std::string s;
  for (const Finding& f : fs) s += f.describe() + "\n";
  return s;
}

int count(const std::vector<Finding>& fs, const std::string& rule) {
  int n = 0;
  for (const Finding& f : fs) n += f.rule == rule;
  return n;
}

// A play screen: a background, a board of two cells under a board root.
struct Screen {
  rt::Stage stage{1000, 500};
  std::shared_ptr<rt::Container> game = group("game");
  std::shared_ptr<rt::Container> board = group("grid", 100, 100);
  Screen() {
    stage.addChild(game);
    game->addChild(rect("bg", 0, 0, 1000, 500));
    game->addChild(board);
    board->addChild(rect("g_0_0", 0, 0, 50, 50));
    board->addChild(rect("g_0_1", 50, 0, 50, 50));
  }
  std::vector<Finding> check(cglayout::Expect e = {}) { return cglayout::check(cglayout::snapshot(stage), e); }
};

TEST(LayoutRules, APanelOverTheBoardIsFoundAndACharacterOnACellIsNot) {
  Screen s;
  s.board->addChild(rect("hero", 10, 10, 30, 30));  // the character on a cell: the board's own
  EXPECT_TRUE(s.check().empty()) << all(s.check());
  // A panel drawn later, over the second cell's lower half.
  s.game->addChild(rect("slate", 0, 125, 1000, 100));
  const auto fs = s.check();
  ASSERT_EQ(count(fs, "covered"), 1) << all(fs);
  EXPECT_EQ(fs[0].a, "game/grid/g_0_0");
  EXPECT_EQ(fs[0].b, "game/slate");
  EXPECT_EQ(fs[0].count, 3);  // both cells and the hero, folded into one line
  EXPECT_NE(fs[0].describe().find("(0,125 1000x100)"), std::string::npos) << fs[0].describe();
  // A see-through panel covers nothing.
  s.game->getChildByName("slate")->setAlpha(0.5);
  EXPECT_EQ(count(s.check(), "covered"), 0);
}

TEST(LayoutRules, SceneryOnTheBoardMayLieUnderAPanelOrOffTheEdge) {
  Screen s;
  // A sun in a group of its own at the board's edge, reaching below the stage.
  auto sun = group("sun", 0, 300);
  sun->addChild(rect("disc", 0, 0, 80, 200));
  s.board->addChild(sun);
  s.game->addChild(rect("slate", 0, 420, 1000, 80));
  EXPECT_TRUE(s.check().empty()) << all(s.check());
  // The same art by another name is a board piece: under the panel and cut.
  sun->setName("goal");
  const auto fs = s.check();
  EXPECT_EQ(count(fs, "covered"), 1) << all(fs);
  EXPECT_EQ(count(fs, "outside"), 1) << all(fs);
}

TEST(LayoutRules, DialogsAndScreenWideCoversHideWhatIsUnderThem) {
  Screen s;
  auto dialog = group("godialog");
  dialog->addChild(rect("panel", 80, 80, 200, 200));
  s.game->addChild(dialog);
  EXPECT_TRUE(s.check().empty()) << all(s.check());
  s.game->removeChild(dialog.get());
  // An unnamed panel over the board, but under a dim cover over the whole stage.
  s.game->addChild(rect("panel", 80, 80, 200, 200));
  EXPECT_EQ(count(s.check(), "covered"), 1);
  s.game->addChild(rect("dim", 0, 0, 1000, 500, 0.5));
  EXPECT_TRUE(s.check().empty()) << all(s.check());
}

TEST(LayoutRules, ObjectsPartlyOffTheStageAreFoundAndParkedOnesAreNot) {
  Screen s;
  s.board->setY(470);  // the cells reach below the stage
  auto fs = s.check();
  EXPECT_EQ(count(fs, "outside"), 1) << all(fs);
  s.board->setY(600);  // wholly off: parked, not shown
  EXPECT_EQ(count(s.check(), "outside"), 0);
  // A caption cut by the right edge.
  auto t = std::make_shared<rt::TextField>();
  t->setName("levelTxt");
  t->setBox(200, 40);
  t->setText("Level 1");
  t->setPos(985, 10);
  s.game->addChild(t);
  fs = s.check();
  ASSERT_EQ(count(fs, "outside"), 1) << all(fs);
  EXPECT_EQ(fs[0].a, "game/levelTxt");
}

TEST(LayoutRules, AButtonWhollyOffTheStageIsFoundUnlessAButtonOnItDoesItsJob) {
  Screen s;
  // A close button parked beyond the right edge: nothing on the stage closes.
  auto close = button("closeBtn", 1100, 20, 60, 60);
  s.game->addChild(close);
  auto fs = s.check();
  ASSERT_EQ(count(fs, "offstage"), 1) << all(fs);
  EXPECT_EQ(fs[0].a, "game/closeBtn");
  // A back button on the stage leads away too: the parked one is spare.
  auto back = button("backBtn", 10, 10, 40, 40);
  s.game->addChild(back);
  EXPECT_EQ(count(s.check(), "offstage"), 0) << all(s.check());
  // Half on the stage is no help; another job is no help either.
  back->setX(-20);
  EXPECT_EQ(count(s.check(), "offstage"), 1) << all(s.check());
  back->setName("playBtn");
  back->setX(10);
  EXPECT_EQ(count(s.check(), "offstage"), 1) << all(s.check());
  // The same control by name (a parked copy of a button on the stage) is spare.
  close->setName("playBtn");
  EXPECT_EQ(count(s.check(), "offstage"), 0) << all(s.check());
  // A palette slid out of view with its buttons is parked, not missing.
  close->setName("closeBtn");
  auto palette = group("palette", 0, 600);
  palette->addChild(button("up", 0, 0, 60, 60));
  s.game->addChild(palette);
  EXPECT_EQ(count(s.check(), "offstage"), 1) << all(s.check());  // the close button alone
  // Under a cover over the whole stage, nothing is looked at.
  s.game->addChild(rect("dim", 0, 0, 1000, 500, 0.5));
  EXPECT_EQ(count(s.check(), "offstage"), 0) << all(s.check());
}

TEST(LayoutRules, OverlappingButtonsAreFoundButAButtonsOwnPartsAreNot) {
  Screen s;
  s.game->addChild(button("PlayBtn", 800, 400, 80, 80));
  auto reset = button("ResetBtn", 900, 400, 80, 80);
  auto label = std::make_shared<rt::TextField>();  // a button's own part, over its face
  label->setBox(80, 30);
  label->setText("Reset");
  reset->addChild(label);
  s.game->addChild(reset);
  // A list that takes presses itself (to scroll) holds buttons: it is no button.
  auto list = group("levelList", 0, 300);
  list->addEventListener(rt::ev::MOUSE_DOWN, [](rt::Event&) {});
  list->addChild(button("lvl1", 0, 0, 60, 60));
  list->addChild(button("lvl2", 70, 0, 60, 60));
  s.game->addChild(list);
  EXPECT_TRUE(s.check().empty()) << all(s.check());
  reset->setX(870);
  const auto fs = s.check();
  ASSERT_EQ(count(fs, "overlap"), 1) << all(fs);
  EXPECT_NE(fs[0].key().find("game/PlayBtn ~ game/ResetBtn"), std::string::npos) << fs[0].key();
  // A button over the board is a cover too (the board's corner under the back button).
  auto back = button("backBtn", 90, 90, 30, 30);
  s.game->addChild(back);
  EXPECT_EQ(count(s.check(), "covered"), 1) << all(s.check());
}

TEST(LayoutRules, AStageStripNoBackgroundCoversIsABand) {
  Screen s;
  auto* bg = s.game->getChildByName("bg");
  bg->setScaleY(0.9);  // the background ends 50 px short of the bottom
  auto fs = s.check();
  ASSERT_EQ(count(fs, "uncovered"), 1) << all(fs);
  EXPECT_NE(fs[0].describe().find("(0,450 1000x50)"), std::string::npos) << fs[0].describe();
  // A line of one pixel at the top is found too.
  bg->setScaleY(1);
  bg->setY(1);
  fs = s.check();
  ASSERT_EQ(count(fs, "uncovered"), 1) << all(fs);
  EXPECT_NE(fs[0].describe().find("(0,0 1000x1)"), std::string::npos) << fs[0].describe();
}

TEST(LayoutRules, AHandOffTheStageOrOnAScreenWithoutOneIsFound) {
  Screen s;
  auto hand = group("tapHand", 500, 200);
  hand->addChild(rect("hand", 0, 0, 40, 40));
  s.game->addChild(hand);
  EXPECT_TRUE(s.check().empty()) << all(s.check());
  cglayout::Expect none;
  none.handAllowed = false;
  EXPECT_EQ(count(s.check(none), "hand"), 1);
  hand->setY(480);
  EXPECT_EQ(count(s.check(), "hand"), 1) << all(s.check());
}

TEST(LayoutRules, ASnapshotWrittenAndReadBackChecksTheSame) {
  Screen s;
  s.game->addChild(rect("slate", 0, 125, 1000, 100));
  s.game->addChild(button("PlayBtn", 960, 400, 80, 80));
  const cglayout::Snapshot snap = cglayout::snapshot(s.stage);
  const auto back = cglayout::read(cglayout::write(snap));
  ASSERT_TRUE(back);
  EXPECT_EQ(all(cglayout::check(*back)), all(cglayout::check(snap)));
  EXPECT_FALSE(cglayout::read("not a snapshot"));
}

// A screen recorded from the app (tests/layout/fixtures), read back.
std::optional<cglayout::Snapshot> fixture(const std::string& file) {
  std::ifstream in(std::string(CG_TEST_SOURCE_DIR) + "/tests/layout/fixtures/" + file);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return cglayout::read(text.str());
}

// The recorded screen: the check must find the bottom row of the grids
// under the panel (the first case), whatever today's layout is.
TEST(LayoutFixture, PaintTheSquaresWideLayoutBeforeTheFixFails) {
  const auto snap = fixture("PaintTheSquares_en_2400x1080_play.layout");
  ASSERT_TRUE(snap) << "no fixture";
  EXPECT_EQ(snap->width, 2400);
  const auto fs = cglayout::check(*snap);
  bool rowUnderPanel = false;
  for (const Finding& f : fs)
    rowUnderPanel = rowUnderPanel || (f.rule == "covered" && f.a.find("/grid") != std::string::npos);
  EXPECT_TRUE(rowUnderPanel) << all(fs);
}

// Today's test advert at 1024x768 as it was laid out before the fix: the
// 16:9 art scaled to the height and centred put its close button, the only
// way out, wholly beyond the right edge (x 1097-1165).
TEST(LayoutFixture, TheAdvertWithItsCloseButtonOffA4To3ScreenFails) {
  const auto snap = fixture("ServiceStandIns_en_1024x768_test_advert.layout");
  ASSERT_TRUE(snap) << "no fixture";
  EXPECT_EQ(snap->width, 1024);
  const auto fs = cglayout::check(*snap);
  bool closeOff = false;
  for (const Finding& f : fs) closeOff = closeOff || (f.rule == "offstage" && f.a == "interstitialAdLayer/interstitialAd/closeBtn");
  EXPECT_TRUE(closeOff) << all(fs);
}

}  // namespace
