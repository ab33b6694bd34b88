// The three-cars game: its board model (three cars by columns, blocks, the
// edge, flags), its level file read and checked, its shipped levels won
// through the game class with one row per car, and the game played through
// the stage's pointer (drops into the rows, the parallel run and its
// pacing, a blocked car, Play Again, Back during a column).
#include <pugixml.hpp>

#include "frames/sequence/SequenceSolver.h"
#include "games/sequence/FunwithCars.h"
#include "platform/Renderer.h"
#include "push_and_truck_fixture.h"
#include "support/LayoutShots.h"

namespace {

using frames::Cell;
using games::FunwithCars;
using games::FunwithCarsModel;
using State = frames::SequenceGame::LevelState;
using Words = std::vector<std::string>;

std::vector<frames::SequenceLevel> readLevels(const std::string& xml) {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_string(xml.c_str()));
  const auto v = FunwithCars::carValues();
  return frames::readLevelsOf(v, doc, frames::levelRulesOf(frames::boardRulesOf(v), false), "test");
}

class CarsModelTest : public ::testing::Test {
 protected:
  CarsModelTest() : model(frames::modelOf(FunwithCars::carValues(), frames::boardRulesOf(FunwithCars::carValues()))) {}
  const FunwithCarsModel& cars() const { return dynamic_cast<const FunwithCarsModel&>(*model); }
  frames::SequenceLevel level(const std::string& inner) {
    const auto levels = readLevels("<game><level>" + inner + "</level></game>");
    EXPECT_TRUE(levels.at(0).valid) << levels[0].problem;
    return levels[0];
  }
  std::shared_ptr<const frames::SequenceModel> model;
};

// One column moves each car by its own slot: a block or the edge leaves a
// car put, the others drive on, cars may share a cell.
TEST_F(CarsModelTest, AColumnMovesEachCarByItsOwnSlot) {
  const auto lv = level("<player>1,1</player><player1>0,3</player1><player2>3,6</player2>"
                        "<stars>1,2</stars><spikes>0,4</spikes><stars>0,4</stars>");
  frames::BoardState s = model->start(lv);
  EXPECT_EQ(model->frameAt(s, {0, 4}), FunwithCarsModel::kBlock);  // a flag that is also a block is a block
  const auto o = model->step(s, FunwithCarsModel::column({"right", "right", "right"}));
  EXPECT_EQ(o.kind, frames::Outcome::Kind::Moved);
  EXPECT_EQ(cars().vehicle(s, 0), (Cell{1, 2}));  // onto the flag
  EXPECT_EQ(cars().vehicle(s, 1), (Cell{0, 3}));  // the block
  EXPECT_EQ(cars().vehicle(s, 2), (Cell{3, 6}));  // the edge
  EXPECT_EQ(model->step(s, FunwithCarsModel::column({"", "", ""})).kind, frames::Outcome::Kind::Idle);
  model->step(s, FunwithCarsModel::column({"", "down", "up"}));
  model->step(s, FunwithCarsModel::column({"", "left", "up"}));
  EXPECT_EQ(cars().vehicle(s, 1), (Cell{1, 2}));  // on car 0's cell
  EXPECT_FALSE(model->won(s));
  model->step(s, FunwithCarsModel::column({"", "", "left"}));
  for (int i = 0; i < 3; ++i) model->step(s, FunwithCarsModel::column({"", "", "left"}));
  EXPECT_EQ(cars().vehicle(s, 2), (Cell{1, 2}));
  EXPECT_TRUE(model->won(s));  // three cars on one flag
  model->step(s, FunwithCarsModel::column({"left", "", ""}));
  EXPECT_FALSE(model->won(s));  // only where a car ends counts
}

TEST_F(CarsModelTest, ACarStartingOnAFlagCountsAndTheSolverFindsColumns) {
  const auto lv = level("<player>0,0</player><player1>3,0</player1><player2>2,2</player2>"
                        "<stars>2,2</stars><stars>0,1</stars>");
  const auto program = frames::solveLevel(lv, *model, 10);
  ASSERT_TRUE(program);
  EXPECT_EQ(program->size(), 3u);  // car 1: one up and two right to (2,2); car 0 one right; car 2 stays
  EXPECT_TRUE(frames::playsToWin(lv, *model, *program));
  const auto readme = readLevels("<game><level><player>0,0</player><player1>3,0</player1><stars>2,2</stars></level>"
                                 "<level><player>0,0</player><player1>3,0</player1><player2>4,0</player2>"
                                 "<stars>2,2</stars></level></game>");
  EXPECT_FALSE(readme.at(0).valid);  // no third car
  EXPECT_FALSE(readme.at(1).valid);  // a car off the grid
}

// ---- The game --------------------------------------------------------------------

class CarsTest : public seqgames::NamedGameTest {
 protected:
  CarsTest() : NamedGameTest("FunwithCars") {}
  void SetUp() override {
    NamedGameTest::SetUp();
    allowAdverts(false);
  }
  FunwithCars& fwc() { return dynamic_cast<FunwithCars&>(*game); }
  rt::MovieClip* slot(int row, int col) const { return slatePart("t" + std::to_string(row) + std::to_string(col)); }
  // Drops the key of `face` on the slot of that row and column.
  void drop(const std::string& face, int row, int col) { dragTo(keyOf(face), centre(slot(row, col))); }
  std::string faceAt(int row, int col) const {
    auto* s = slot(row, col);
    return s && s->currentFrame() != 1 ? s->currentLabel() : "";
  }
  rt::Point carAt(int k) { return fwc().vehicleClip(k)->localToGlobal({0, 0}); }
  rt::Point cellCentre(Cell c) { return cell(c.row, c.col)->localToGlobal({0, 0}); }
  // Fills the rows from a program of columns.
  void fill(const Words& program) {
    for (size_t col = 0; col < program.size(); ++col) {
      const std::string& w = program[col];
      size_t from = 0;
      for (int row = 0; row < 3; ++row) {
        const size_t bar = w.find('|', from);
        const std::string face = w.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
        if (!face.empty()) drop(face, row, static_cast<int>(col));
        from = bar == std::string::npos ? w.size() : bar + 1;
      }
    }
  }
};

TEST_F(CarsTest, EveryLevelIsWonWithEveryCarOnAFlag) {
  openAllLevels(30);
  launch();
  ASSERT_EQ(game->levels().size(), 30u);
  // One car's search: the palette's plain words, which every car takes alike.
  frames::BoardRules rules = frames::boardRulesOf(FunwithCars::carValues());
  rules.words = {"up", "down", "left", "right", "||"};
  const FunwithCarsModel alone(rules);
  for (int n = 1; n <= 30; ++n) {
    const auto& lv = game->levels()[n - 1];
    ASSERT_TRUE(lv.valid) << n << ": " << lv.problem;
    const auto starts = FunwithCarsModel::startsOf(lv);
    const frames::BoardState s = game->model().start(lv);
    EXPECT_TRUE(starts[0] != starts[1] && starts[1] != starts[2] && starts[0] != starts[2]) << n;
    for (const Cell& c : starts) EXPECT_EQ(game->model().frameAt(s, c), 1) << n;
    EXPECT_EQ(lv.stars.size() == 1, n == 1 || lv.stars.size() == 1) << n;
    EXPECT_LE(lv.stars.size(), 4u) << n;
    EXPECT_EQ(lv.spikes.empty(), n < 16) << n;
    // Each car alone, its three starts its own, every car taking the same
    // plain word; the three ways side by side make the rows.
    Words program;
    for (int k = 0; k < 3; ++k) {
      frames::SequenceLevel one = lv;
      for (auto& [name, text] : one.elements)
        if (name == "player1" || name == "player2") text = std::to_string(starts[k].row) + "," + std::to_string(starts[k].col);
      one.playerpos = starts[k];
      const auto way = frames::solveLevel(one, alone, 10);
      ASSERT_TRUE(way) << "level " << n << " car " << k;
      program.resize(std::max(program.size(), way->size()), "||");
      for (size_t c = 0; c < way->size(); ++c) {
        std::array<std::string, 3> faces{"", "", ""};
        const std::string& was = program[c];
        for (int r = 0, from = 0; r < 3; ++r) {
          const size_t bar = was.find('|', from);
          faces[r] = was.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
          from = bar == std::string::npos ? static_cast<int>(was.size()) : static_cast<int>(bar) + 1;
        }
        faces[k] = (*way)[c];
        program[c] = FunwithCarsModel::column(faces);
      }
    }
    ASSERT_TRUE(frames::playsToWin(lv, game->model(), program)) << "level " << n;
    openLevel(n);
    skipCards();
    ASSERT_EQ(game->state(), State::Editing) << n;
    fill(program);
    pressPlay();
    ASSERT_TRUE(waitForDialog(30000, 5)) << n;
    EXPECT_EQ(dialog()->currentFrame(), 2) << "level " << n << " not won";
    EXPECT_EQ(count("Level Completed " + std::to_string(n)), 1) << n;
    game->backBtnPress();
    settle(100);
    ASSERT_FALSE(game->inLevel()) << n;
  }
}

// Keys dropped on the rows go to the nearest slot of any row; a key let go
// off the drop area, however short the drag, changes nothing.
TEST_F(CarsTest, KeysLandInTheNearestSlotOfAnyRow) {
  launch();
  openLevel(1);
  skipCards();
  drop("right", 1, 3);
  EXPECT_EQ(faceAt(1, 3), "right");
  drop("up", 1, 3);
  EXPECT_EQ(faceAt(1, 3), "up");  // replaced
  tap(keyOf("down"));             // a tap is no drop
  int filled = 0;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 10; ++c) filled += !faceAt(r, c).empty();
  EXPECT_EQ(filled, 1);
  // A placed command dragged to car 2's row moves there and leaves its slot empty.
  dragTo(slot(1, 3), centre(slot(2, 5)));
  EXPECT_EQ(faceAt(2, 5), "up");
  EXPECT_EQ(faceAt(1, 3), "");
  EXPECT_EQ(game->strip().size(), 30u);
  EXPECT_EQ(game->strip()[1]->name(), "t10");  // column order
}

// The palette is the root's own, 0.17 of the screen high, standing where
// the board's point `refpt` is on the screen, over the strip panel.
TEST_F(CarsTest, ThePaletteStandsAtTheBoardsPoint) {
  launch();
  openLevel(1);
  skipCards();
  rt::MovieClip* panel = game->palette();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->parent(), game->mainClip().get());
  EXPECT_EQ(slatePart("inputPanel"), nullptr);
  EXPECT_NEAR(panel->height(), 0.17 * runtime.stage().stageHeight(), 0.5);
  const rt::Point at = part("grid/refpt")->localToGlobal({0, 0}), mine = panel->localToGlobal({0, 0});
  EXPECT_NEAR(mine.x, at.x, 0.5);
  EXPECT_NEAR(mine.y, at.y, 0.5);
  // Beside the board, inside the screen.
  const rt::Rect b = panel->getBounds(nullptr), board = part("grid/g_0_6")->getBounds(nullptr);
  EXPECT_GT(b.x, board.x + board.width);
  EXPECT_LT(b.x + b.width, runtime.stage().stageWidth());
  EXPECT_EQ(game->mainClip()->getChildIndex(panel), game->mainClip()->getChildIndex(part("slate")) + 1);
}

// The three cars move in the same instant, one into a block: it turns and
// shows its driving frame but stays; a column with a command lasts 1 s, an
// empty one 5 ms; Play Again restarts with the cars on their starts and the
// rows kept.
TEST_F(CarsTest, ThreeCarsMoveAtOnceWithOneBlocked) {
  openAllLevels(30);
  launch();
  // A shipped level where some car has a block beside it.
  int n = 0, blocked = -1;
  std::string into;
  for (int i = 16; i <= 30 && blocked < 0; ++i) {
    const auto& lv = game->levels()[i - 1];
    const auto starts = FunwithCarsModel::startsOf(lv);
    const frames::BoardState s = game->model().start(lv);
    for (int k = 0; k < 3 && blocked < 0; ++k)
      for (const auto& [w, dr, dc] : {std::tuple{"left", 0, -1}, std::tuple{"right", 0, 1}})
        if (game->model().frameAt(s, {starts[k].row + dr, starts[k].col + dc}) == FunwithCarsModel::kBlock) {
          n = i, blocked = k, into = w;
          break;
        }
  }
  ASSERT_GT(n, 0) << "no level with a car beside a block";
  openLevel(n);
  const auto starts = FunwithCarsModel::startsOf(game->levels()[n - 1]);
  // Each other car takes a move that stays on the grid and off the blocks.
  std::array<std::string, 3> faces;
  for (int k = 0; k < 3; ++k) {
    if (k == blocked) {
      faces[k] = into;
      continue;
    }
    frames::BoardState s = game->model().start(game->levels()[n - 1]);
    for (const char* w : {"up", "down", "left", "right"}) {
      frames::BoardState t = s;
      game->model().step(t, FunwithCarsModel::column({k == 0 ? w : "", k == 1 ? w : "", k == 2 ? w : ""}));
      if (dynamic_cast<const FunwithCarsModel&>(game->model()).vehicle(t, k) != starts[k]) {
        faces[k] = w;
        break;
      }
    }
  }
  for (int k = 0; k < 3; ++k) drop(faces[k], k, 0);
  drop("up", blocked, 2);  // column 1 stays empty for every car but... none: it is empty
  const double t0 = rt::now();
  pressPlay();
  settle(500);
  for (int k = 0; k < 3; ++k) {
    auto* car = fwc().vehicleClip(k);
    EXPECT_EQ(car->currentFrame(), 2) << k;
    if (k == blocked) {
      EXPECT_NEAR(carAt(k).x, cellCentre(starts[k]).x, 1);
      EXPECT_EQ(car->scaleX() < 0, into == "left");
    } else {
      const double moved = std::hypot(carAt(k).x - cellCentre(starts[k]).x, carAt(k).y - cellCentre(starts[k]).y);
      EXPECT_GT(moved, 10) << k;  // half way, with the others
    }
  }
  // Column 0 (1 s), column 1 empty (5 ms), column 2 (1 s), seven empty ones.
  ASSERT_TRUE(waitForDialog(5000));
  EXPECT_NEAR(rt::now() - t0, 1000 + 5 + 1000 + 7 * 5, 20);
  EXPECT_EQ(dialog()->currentFrame(), 1);
  EXPECT_NEAR(dialog()->alpha(), 0.6, 1e-9);
  tap(dialogButton("btnnxt"));
  EXPECT_EQ(game->state(), State::Editing);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(faceAt(k, 0), faces[k]);
    EXPECT_NEAR(carAt(k).x, cellCentre(starts[k]).x, 1);
    EXPECT_EQ(fwc().vehicleClip(k)->currentFrame(), 1);
  }
  dragBy(slot(0, 0), 0, -400);  // the kept rows can be edited: dragged off, deleted
  EXPECT_EQ(faceAt(0, 0), "");
}

// Back during a column, adverts allowed: the run goes on through the pause;
// once the level is left nothing moves on, also with a level started at
// once; that level has its palette and its cars on their starts.
TEST_F(CarsTest, BackDuringAColumnLeavesNothingRunningAndTheNextLevelHasItsPalette) {
  openAllLevels(30);
  allowAdverts(true);
  launch();
  openLevel(3);
  for (int c = 0; c < 4; ++c) drop("right", 0, c);
  pressPlay();
  settle(300);
  game->backBtnPress();
  EXPECT_TRUE(game->inLevel());
  settle(1600);
  EXPECT_FALSE(game->inLevel());
  openLevel(4);
  const auto starts = FunwithCarsModel::startsOf(game->levels()[3]);
  settle(5000);
  EXPECT_EQ(game->state(), State::Editing);
  EXPECT_EQ(count("Level Failed 3"), 0);
  EXPECT_EQ(count("Level Completed 3"), 0);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(carAt(k).x, cellCentre(starts[k]).x, 1) << k;
    EXPECT_NEAR(carAt(k).y, cellCentre(starts[k]).y, 1) << k;
  }
  for (int c = 0; c < 10; ++c) EXPECT_NEAR(slot(0, c)->scaleX(), slot(1, c)->scaleX(), 1e-9) << c;
  for (const char* k : {"up1", "down1", "left1", "right1", "PlayBtn"}) ASSERT_TRUE(key(k)) << k;
  drop("down", 2, 0);
  EXPECT_EQ(faceAt(2, 0), "down");
}

// The game drawn headless in both languages, kept for a look by eye: a
// tutorial card, the three cars mid-run, the loss and the win dialogs.
TEST_F(CarsTest, PicturesOfTheCardsTheRunAndBothDialogs) {
  for (const std::string lang : {"en", "es"}) {
    SCOPED_TRACE(lang);
    if (game) game->removeAllStuff();
    game.reset();
    openAllLevels(30);
    rt::records("FunwithCars").set("Tutorials", rt::Value::List{});
    launch(lang);
    rt::Renderer renderer(runtime.stagePtr());
    const auto dir = std::filesystem::path(CG_TEST_BINARY_DIR) / "shots" / "games";
    std::filesystem::create_directories(dir);
    auto shoot = [&](const std::string& what) {
      renderer.draw();
      EXPECT_TRUE(renderer.savePng((dir / ("funwith_cars_" + what + "_" + lang + ".png")).string()));
      cgtest::expectLaidOut(runtime.stage(), (dir / ("funwith_cars_" + what + "_" + lang + ".png")).string());
    };
    openLevel(1);
    settle(300);
    shoot("card");
    skipCards();
    const auto& lv = game->levels()[0];
    const auto starts = FunwithCarsModel::startsOf(lv);
    const Cell flag = lv.stars.at(0);
    for (int k = 0; k < 3; ++k) {
      int col = 0;
      for (int d = flag.col - starts[k].col; d != 0; d += d > 0 ? -1 : 1) drop(d > 0 ? "right" : "left", k, col++);
      for (int d = flag.row - starts[k].row; d != 0; d += d > 0 ? -1 : 1) drop(d > 0 ? "down" : "up", k, col++);
    }
    pressPlay();
    settle(500);
    shoot("run");
    ASSERT_TRUE(waitForDialog(20000, 5));
    settle(300);
    shoot("won");
    EXPECT_EQ(dialog()->currentFrame(), 2);
    game->backBtnPress();
    settle(100);
    openLevel(2);
    skipCards();
    pressPlay();
    ASSERT_TRUE(waitForDialog(20000, 5));
    settle(300);
    shoot("failed");
    EXPECT_EQ(dialog()->currentFrame(), 1);
    game->backBtnPress();
    settle(100);
  }
}

}  // namespace
