#include "games/programlist/LittleFireTruck.h"

#include <algorithm>
#include <cmath>

#include "frames/common/SelectionScreen.h"
#include "frames/programlist/ProgramSolver.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "shell/GameContract.h"

namespace games {
namespace {

using Kind = frames::BlockOutcome::Kind;

const shell::GameRegistry::Registrar reg("LittleFireTruck",
                                         [](rt::Stage& s) { return std::make_shared<LittleFireTruck>(s); });
const frames::ProgramModelRegistrar model("LittleFireTruck",
                                          {[] { return std::make_shared<LittleFireTruckRules>(); },
                                           LittleFireTruckRules::levelForm()});

}  // namespace

// ---- The board's rules -------------------------------------------------------------

frames::CellFrames LittleFireTruckRules::cellFrames() {
  frames::CellFrames f;
  f.plain = kEmpty;
  f.goal = kFire;   // the level's `fire` cells
  f.walls = kBox;   // its `box` cells, drawn after the fires: a cell named twice is a box
  f.taken = kEmpty; // a fire put out leaves an empty cell the truck may drive onto
  f.blocking = {kFire, kBox};
  return f;
}

frames::ProgramLevelRules LittleFireTruckRules::levelForm() {
  frames::ProgramLevelRules form;
  form.aliases = {{"truck", "player"}, {"fire", "stars"}, {"box", "walls"}, {"answer", "ip"}};
  form.cellBase = 1;
  return form;
}

frames::BlockOutcome LittleFireTruckRules::move(frames::ProgramState& state, int dRow, int dCol) const {
  frames::BlockOutcome o = ProgramRules::move(state, dRow, dCol);
  state.facingRight = true;  // the truck never turns
  return o;
}

frames::BlockOutcome LittleFireTruckRules::action(frames::ProgramState& state, const frames::ProgramLevel&) const {
  frames::BlockOutcome o;
  o.from = o.to = state.at;
  o.kind = Kind::Nothing;
  const frames::Cell right{state.at.row, state.at.col + 1};
  if (state.frameAt(right) == kFire) {
    state.setFrame(right, kEmpty);
    o.changed.emplace_back(right, kEmpty);
    ++state.taken;
    o.kind = Kind::Took;
  }
  return o;
}

bool LittleFireTruckRules::won(const frames::ProgramState& state, const frames::ProgramLevel&) const {
  return std::none_of(state.cells.begin(), state.cells.end(), [](int f) { return f == kFire; });
}

// ---- The game's values -------------------------------------------------------------

frames::ProgramListValues LittleFireTruck::truckValues() {
  frames::ProgramListValues v = frames::programListFrameValues();
  v.recordName = "LittleFireTruck";
  v.levelFile = rt::FileRef::data("Xml/FireTruck.xml");
  v.gameName = "Little Firefighter";
  v.bands = {{"SEQ", 0, 15}, {"FNC", 15, 10}, {"LOOP", 25, 10}, {"DEB", 35, 15}, {"ADV", 50, 10}};
  v.otherBand = {"", 0, 15};
  v.palette = {{1, 15, true, false, false},
               {16, 25, true, false, true},
               {26, 35, true, true, false},
               {36, 50, false, false, false},
               {51, 1 << 30, true, true, true}};
  // The function strip shows exactly where the call key does.
  v.functionStripCodes.clear();
  v.functionStripLevels = {{16, 25}, {51, 1 << 30}};
  v.functionKeyGuard = true;
  v.cells = LittleFireTruckRules::cellFrames();
  const frames::ProgramLevelRules form = LittleFireTruckRules::levelForm();
  v.levelAliases = form.aliases;
  v.cellBase = form.cellBase;
  v.cellPrefix = "o";
  v.exitChild.clear();
  v.oneSelectionScreen = true;
  v.sounds.moveEffect = "firetrucksounds/fire truck movement.mp3";
  v.sounds.takeEffect.clear();
  v.sounds.victory.clear();  // played at the win, and the whoosh during the victory animation
  v.sounds.voices[frames::kAction] = "CommonSounds/estinguish_v3.mp3";
  // Every block but the water takes one second from its start; a loop end
  // that finishes its loop half a second; the water goes on at the spray's end.
  v.timings.moveSpeed = 0.6;
  v.timings.afterMoveMs = kStepMs - 600;
  v.timings.blockedMs = kStepMs;
  v.timings.afterActionMs = 0;
  v.timings.loopMarkerMs = 500;
  v.timings.loopStartMs = kStepMs;
  v.timings.loopBackMs = kStepMs;
  v.timings.functionReturnMs = 10;
  v.moveEase = rt::Ease::BounceOut;
  v.idleFrame = v.moveFrame = v.actionFrame = 1;
  v.actionAnim.clear();
  v.victoryWaitMs = 1000;
  v.notchRule = frames::PlNotchRule::RatioOrExactSizes;
  v.backNotched = {30, 20};
  v.backPlain = {10, 10};
  return v;
}

LittleFireTruck::LittleFireTruck(rt::Stage& stage)
    : ProgramListGame(stage, truckValues(), std::make_shared<LittleFireTruckRules>()) {
  // The base constructor measured the screen its own way.
  displaySettings();
}

// The screen's size with the longer side as the width, notched by ratio or
// the exact sizes; the stage's size is not read afterwards.
void LittleFireTruck::displaySettings() {
  const rt::Point size = frames::measuredScreen(_stage);
  _width = std::max(size.x, size.y);
  _height = std::min(size.x, size.y);
  iphoneX = frames::isPlNotchedScreen(_width, _height, m_values.notchRule);
}

void LittleFireTruck::onLevelsRead() {
  levelDataArr.clear();
  for (const frames::ProgramLevel& lv : m_levels) {
    SelectLevel rec;
    for (const auto& [name, text] : lv.elements) {
      if (name == "truck") rec.truck = text;
      else if (name == "answer") rec.Answers = text;
      else if (name == "fire") rec.fireArr.push_back(text);
      else if (name == "box") rec.boxArr.push_back(text);
    }
    levelDataArr.push_back(std::move(rec));
  }
}

void LittleFireTruck::layOutPlayScreen() {
  ProgramListGame::layOutPlayScreen();
  // A smaller board than the frame's, and on a notched screen the play
  // button a little higher with Reset on its line.
  if (auto* g = grid()) scalingheight(g, 0.83);
  auto* play = playPart("btnStart");
  if (play && iphoneX) play->setY(play->y() - 0.02 * _height);
  if (auto* reset = playPart("btnReset"); reset && play) reset->setY(play->y());
}

std::optional<rt::Point> LittleFireTruck::truckPlace(frames::Cell c) const {
  const rt::MovieClip* cell = cellAt(c);
  if (!cell) return std::nullopt;
  // A cell clip's origin is its top-left corner; the truck stands on its centre.
  return rt::Point{cell->x() + cell->width() / 2, cell->y() + cell->height() / 2};
}

void LittleFireTruck::setUpBoard() {
  ProgramListGame::setUpBoard();
  if (auto* p = player()) {
    // A spray cut short by leaving or a failed run neither ends nor counts.
    p->setFrameScript(kHitFrame, nullptr);
    p->setFrameScript(p->totalFrames(), nullptr);
    p->gotoAndStop(1);
    if (auto at = truckPlace(board().at)) p->setPos(at->x, at->y);
  }
}

void LittleFireTruck::onLevelStarted() {
  currentLevel_ = currentselLevel + 2;
  // No level caption and no tutorial on this board.
  if (auto* g = grid())
    if (auto* caption = g->getChildByName("levelTxt")) caption->setVisible(false);
}

void LittleFireTruck::animateOutcome(const frames::BlockOutcome& o, const frames::RunStep& step) {
  if (step.code == frames::kAction) {
    spray(o);
    return;
  }
  rt::MovieClip* p = player();
  if (o.kind == Kind::Moved && p) {
    if (auto to = truckPlace(o.to)) {
      playSound(m_values.sounds.moveEffect);
      const bool sideways = o.to.col != o.from.col;
      rt::TweenOptions opts;
      opts.ease = m_values.moveEase;
      opts.token = runToken();
      moveTween = rt::tweenTo(p, m_values.timings.moveSpeed * 1000, {{sideways ? "x" : "y", sideways ? to->x : to->y}},
                              std::move(opts));
    }
  }
  // The next block comes a second after this one began, moved or not.
  nextStep(kStepMs);
}

// The water: the truck's timeline plays from frame 1; the fire on its right
// goes out at frame 13 and the next block follows at the last frame.
void LittleFireTruck::spray(const frames::BlockOutcome& o) {
  playSound(kWater);
  rt::MovieClip* p = player();
  const auto changed = o.changed;
  auto putOut = [this, changed] {
    for (const auto& [cell, frame] : changed)
      if (auto* c = cellAt(cell)) c->gotoAndStop(frame);
  };
  if (!p || p->totalFrames() <= kHitFrame) {
    rt::log("the truck has no spray of more than " + std::to_string(kHitFrame) + " frames; the water acts at once");
    putOut();
    nextStep(0);
    return;
  }
  p->setFrameScript(kHitFrame, [p, putOut] {
    p->setFrameScript(kHitFrame, nullptr);
    putOut();
  }, runToken());
  const int last = p->totalFrames();
  p->setFrameScript(last, [this, p, last] {
    p->setFrameScript(last, nullptr);
    p->gotoAndStop(1);
    nextStep(0);
  }, runToken());
  p->gotoAndPlay(1);
}

void LittleFireTruck::win() {
  playSound(kVictory);
  ProgramListGame::win();
  // The victory animation hides the back button once it runs, and the
  // passing truck's whoosh comes at its frame.
  if (auto* v = playPart("victoryAnimation"); v && v->totalFrames() >= kWhooshFrame) {
    v->setFrameScript(2, [this, v] {
      v->setFrameScript(2, nullptr);
      if (_backBtn) _backBtn->setVisible(false);
    }, runToken());
    v->setFrameScript(kWhooshFrame, [this, v] {
      v->setFrameScript(kWhooshFrame, nullptr);
      playSound(kWhoosh);
    }, runToken());
  }
}

// A failed run: no dialog; the board goes back at once and the program stays.
void LittleFireTruck::loss() {
  report("Level Failed");
  playSound(m_values.sounds.failure);
  if (auto* ind = slatePart("indicator")) ind->setVisible(false);
  fn_victory();
}

// The end of the victory animation leads back to the level selection
// screen, where the next level shows open.
void LittleFireTruck::victoryEnded() { backBtnPress(false); }

}  // namespace games
