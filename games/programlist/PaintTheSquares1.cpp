/*
 * Runs a program of move and colour blocks that a painter carries out on one grid, while a second
 * grid shows the target colours. setUpBoard() fills both grids from a fresh board state;
 * runBlock() then puts each block through the rules first and animates the outcome afterwards. The
 * animations end in nextStep(), at once or from a callback, and that call keeps the run going.
 * After a lost run playAgain() holds both strips in m_kept across the restart, and
 * onLevelStarted() puts them back.
 */
#include "games/programlist/PaintTheSquares1.h"

#include <cmath>
#include <sstream>

#include "frames/gridaction/GridActionValues.h"
#include "platform/Log.h"
#include "shell/GameContract.h"

namespace games {
namespace {

using Kind = frames::BlockOutcome::Kind;

const shell::GameRegistry::Registrar reg("PaintTheSquares1",
                                         [](rt::Stage& s) { return std::make_shared<PaintTheSquares1>(s); });

// Gives null for a null parent, an absent child or a child that is no MovieClip, so calls can be
// nested without checks in between.
rt::MovieClip* childClip(rt::Container* parent, const std::string& name) {
  return parent ? dynamic_cast<rt::MovieClip*>(parent->getChildByName(name)) : nullptr;
}

}  // namespace

frames::ProgramListValues PaintTheSquares1::paintValues() {
  frames::ProgramListValues v = frames::programListFrameValues();
  v.recordName = "PaintTheSquares";
  v.levelFile = rt::FileRef::data("Xml/PaintTheSquares.xml");
  v.gameName = "Paint the Squares";
  v.colourTitle = false;
  v.spacedReports = {"Level Completed", "Level Failed"};
  // Each band has the number of levels before it and its own count: FNC's level 5 is global level
  // 20, inside the palette range 16 to 30 below. Change both together.
  v.bands = {{"SEQ", 0, 15}, {"FNC", 15, 15}, {"LOOP", 30, 15}, {"DEB", 45, 15}, {"ADV", 60, 15}};
  v.otherBand = {"", 0, 35};
  // By global level, the first range that holds it: the call key for FNC,
  // the loop key for LOOP (45 too), no palette for DEB, both keys for ADV.
  v.palette = {{0, 15, true, false, false},
               {16, 30, true, false, true},
               {31, 45, true, true, false},
               {46, 60, false, false, false},
               {61, 1 << 30, true, true, true}};
  // The function strip also shows on the last debugging level (60).
  v.functionStripCodes = {"FNC", "ADV"};
  v.functionStripLevels = {{16, 30}, {60, 1 << 30}};
  v.rows = PaintTheSquares1Rules::kRows;
  v.cols = PaintTheSquares1Rules::kCols;
  v.cellBase = 1;
  v.cellPrefix = "g_";
  v.exitChild.clear();
  v.readLevels = &PaintTheSquares1Rules::readLevels;
  v.keys = {{"up1", frames::kUp},         {"down1", frames::kDown},     {"left1", frames::kLeft},
            {"right1", frames::kRight},   {"waterBtn", frames::kAction}, {"loop1", frames::kLoopStart},
            {"btnFn", frames::kCall}};
  const auto& colours = PaintTheSquares1Rules::colours();
  // The colour at index 2 gets code kRed + 2, so the order of colours() decides which block a key
  // lays. This has to follow the assignment to `keys`, which replaces the whole map.
  for (size_t i = 0; i < colours.size(); ++i) v.keys[colours[i]] = PaintTheSquares1Rules::kRed + static_cast<int>(i);
  // A move glides 0.5 s and the next block follows at once; the edge
  // waits 400 ms; the action block 200 ms; loop blocks 500 ms.
  v.timings.moveSpeed = 0.5;
  v.timings.afterMoveMs = 0;
  v.timings.blockedMs = 400;
  v.timings.afterActionMs = 200;
  v.timings.loopMarkerMs = 500;
  v.timings.functionReturnMs = 10;
  v.moveEase = rt::Ease::Linear;
  v.idleFrame = 1;
  v.moveFrame = 2;
  v.actionAnim.clear();
  v.victoryWaitMs = 1000;
  v.cleanUpAfterVictory = false;
  v.backNotched = {30, 20};
  v.inputPanelHeight = 0.29;
  v.woodPanelHeight = 0.3;
  v.listTop = 0;
  v.firstScreenY = 0.55;
  v.headerHeight = 0.18;
  v.scrollToFirstScreen = false;
  v.sounds.music = kMusic;
  v.sounds.levelStart.clear();
  v.sounds.moveEffect.clear();
  v.sounds.takeEffect.clear();
  v.sounds.failure.clear();  // a difference is told by the dialog alone
  v.sounds.victory = "CommonSounds/finish.mp3";
  v.sounds.voices[frames::kAction] = kBoing;
  return v;
}

PaintTheSquares1::PaintTheSquares1(rt::Stage& stage)
    : ProgramListGame(stage, paintValues(), std::make_shared<PaintTheSquares1Rules>()) {}

// The cast is unchecked; it holds because the constructor hands the frame a PaintTheSquares1Rules.
const PaintTheSquares1Rules& PaintTheSquares1::paintRules() const {
  return static_cast<const PaintTheSquares1Rules&>(rules());
}

// Cells count from 0 and clip names from 1: {0, 2} is "i_1_3".
rt::MovieClip* PaintTheSquares1::targetCell(frames::Cell c) const {
  return childClip(grid(), "i_" + std::to_string(c.row + 1) + "_" + std::to_string(c.col + 1));
}

rt::MovieClip* PaintTheSquares1::colourClip() const { return childClip(childClip(player(), "player"), "player"); }

void PaintTheSquares1::layOutPlayScreen() {
  ProgramListGame::layOutPlayScreen();
  // Shifts the place the frame has just given the button, so it comes after the base call; at a
  // height of 400 the button rises by 8.
  if (auto* play = playPart("btnStart"); play && iphoneX) play->setY(play->y() - 0.02 * _height);
}

// The state comes first because both grids take their colours from it. Then the painter is
// stopped, put on the start cell and turned to the right, as the last run may have left it
// mirrored or halfway through a step.
void PaintTheSquares1::setUpBoard() {
  const frames::ProgramLevel* lv = currentLevel();
  if (!lv) return;
  m_board = rules().start(*lv);
  const auto& r = paintRules();
  for (int row = 0; row < PaintTheSquares1Rules::kRows; ++row)
    for (int col = 0; col < PaintTheSquares1Rules::kCols; ++col) {
      frames::gridaction::showCell(cellAt({row, col}), r.playColour(m_board, {row, col}));
      frames::gridaction::showCell(targetCell({row, col}), r.targetColour(m_board, {row, col}));
    }
  idlePainter();
  if (auto* p = player()) {
    if (auto* cell = cellAt(m_board.at)) p->setPos(cell->x(), cell->y());
    p->setScaleX(std::abs(p->scaleX()));
    if (auto* colour = colourClip()) colour->gotoAndStop(1);
  }
}

// Clears the same two frames on which paint() sets its scripts. If paint() moves a script to
// another frame, this has to follow, or an old step could still call nextStep() in a new run.
void PaintTheSquares1::idlePainter() {
  rt::MovieClip* p = player();
  if (!p) return;
  // A paint step cut off by Reset, another try or leaving neither paints nor goes on.
  p->setFrameScript(kPaintFrame, nullptr);
  p->setFrameScript(p->totalFrames(), nullptr);
  p->gotoAndStop(m_values.idleFrame);
}

void PaintTheSquares1::onLevelStarted() {
  if (auto* panel = playPart("inputPanel"))
    if (auto* water = panel->getChildByName("waterBtn")) water->setVisible(false);
  // m_kept is filled just for the restart in playAgain(); on a plain start the strips stay as the
  // frame laid them.
  if (m_kept) restoreStrips();
}

// The rules change m_board before anything is seen, so the animations read only the outcome. A
// colour block whose outcome is not Took goes the way of the action block: a boing and the short
// wait.
void PaintTheSquares1::runBlock(const frames::RunStep& step) {
  const frames::ProgramLevel* lv = currentLevel();
  if (!lv) return;
  const frames::BlockOutcome o = rules().step(m_board, *lv, step.code);
  if (frames::isMove(step.code)) {
    move(o, step.code);
    return;
  }
  if (const auto colour = PaintTheSquares1Rules::colourOf(step.code); colour && o.kind == Kind::Took) {
    paint(o, *colour);
    return;
  }
  // The action block has nothing to act on in this game: a boing, then on.
  instructionSndChannel.play(kBoing, runToken());
  nextStep(m_values.timings.afterActionMs);
}

// The painter turns even when the move is then blocked; abs() keeps its size whichever way it
// faced. A missing clip is handled like the edge, with a wait, so that the run goes on. A step
// changes one axis: from column 2 to column 3 only x glides.
void PaintTheSquares1::move(const frames::BlockOutcome& o, int code) {
  rt::MovieClip* p = player();
  // Left and right turn the painter before it looks for the square.
  if (p && (code == frames::kLeft || code == frames::kRight))
    p->setScaleX((code == frames::kRight ? 1 : -1) * std::abs(p->scaleX()));
  rt::MovieClip* target = cellAt(o.to);
  if (o.kind != Kind::Moved || !p || !target) {
    nextStep(m_values.timings.blockedMs);
    return;
  }
  if (const auto voice = m_values.sounds.voices.find(code); voice != m_values.sounds.voices.end())
    instructionSndChannel.play(voice->second, runToken());
  p->gotoAndStop(m_values.moveFrame);
  const bool sideways = o.to.col != o.from.col;
  rt::TweenOptions opts;
  opts.ease = m_values.moveEase;
  opts.token = runToken();
  opts.onComplete = [this] { nextStep(m_values.timings.afterMoveMs); };
  moveTween = rt::tweenTo(p, m_values.timings.moveSpeed * 1000,
                          {{sideways ? "x" : "y", sideways ? target->x() : target->y()}}, std::move(opts));
}

// The cells and the colour are copied into `show`, because the frame script calls it after this
// method has returned.
void PaintTheSquares1::paint(const frames::BlockOutcome& o, const std::string& colour) {
  rt::MovieClip* p = player();
  std::vector<frames::Cell> cells;
  for (const auto& [cell, frame] : o.changed) cells.push_back(cell);
  auto show = [this, cells, colour] {
    for (const frames::Cell& c : cells) frames::gridaction::showCell(cellAt(c), colour);
  };
  // The animation must be longer than kPaintFrame, so that painting and going on sit on two
  // different frames.
  if (!p || p->totalFrames() <= kPaintFrame) {
    rt::log("the painter has no paint animation past frame " + std::to_string(kPaintFrame) + "; it paints at once");
    show();
    nextStep(0);
    return;
  }
  if (auto* clip = colourClip()) clip->gotoAndStop(colour);
  p->setFrameScript(kPaintFrame, [p, show] {
    p->setFrameScript(kPaintFrame, nullptr);
    show();
  }, runToken());
  const int last = p->totalFrames();
  // The script removes itself before nextStep(), since the next block may be another colour that
  // sets its own script on this frame.
  p->setFrameScript(last, [this, p, last] {
    p->setFrameScript(last, nullptr);
    p->gotoAndStop(1);
    if (auto* clip = colourClip()) clip->gotoAndStop("grass");
    nextStep(0);
  }, runToken());
  p->gotoAndStop(1);
  p->gotoAndPlay(1);
}

void PaintTheSquares1::loss() {
  report("Level Failed");
  showDialog(1, "Play Again");
  // The button can be looked up only once the dialog is up, and its listener carries the dialog
  // scope's token.
  if (auto* next = childClip(playPart("godialog"), "btnnxt")) {
    next->setAlpha(1);
    next->addEventListener(rt::ev::CLICK, [this](rt::Event&) { playAgain(); }, {"tryAgain", false, m_dialogScope->token()});
  }
}

// Works only from an open dialog, so a late click cannot restart a running level. The strips are
// copied before startGame() lays the level's own program, and dropped after it so that the next
// start is a plain one.
void PaintTheSquares1::playAgain() {
  if (m_state != LevelState::Dialog || m_leaving) return;
  m_kept = KeptStrips{m_program.blocks(), m_function.blocks()};
  closeDialog();
  startGame(currentselLevel, false);
  m_kept.reset();
}

// With the child's blocks x, y, z and a given program of a and b, the strip becomes a, b, z. An
// empty or unknown part leaves the child's block in its slot, and parts beyond the last slot are
// dropped. The function strip comes back as it was.
void PaintTheSquares1::restoreStrips() {
  std::vector<frames::Block> blocks = m_kept->program;
  const frames::ProgramLevel* lv = currentLevel();
  // The given program's blocks go again into the first slots, over the child's.
  std::vector<std::string> parts;
  std::stringstream ss(lv ? lv->ip : std::string());
  for (std::string part; std::getline(ss, part, '_');) parts.push_back(part);
  for (size_t k = 0; k < parts.size() && static_cast<int>(k) < m_program.slots(); ++k) {
    const auto code = parts[k].empty() ? std::nullopt : rules().blockNames().code(parts[k]);
    if (!code) continue;
    const frames::Block b{*code, 1, false};
    if (k < blocks.size()) blocks[k] = b;
    else blocks.push_back(b);
  }
  if (!frames::BlockStrip::balanced(blocks)) {
    // The given blocks over a strip the child rearranged would leave a loop
    // open: the level's given program alone, as after Reset.
    rt::log("the given program over the kept blocks does not balance; the strip starts from the given program");
    blocks = m_program.blocks();
  }
  // Until this call m_program still holds the level's given program, which the fallback above
  // reads.
  m_program.setBlocks(std::move(blocks));
  m_function.setBlocks(m_kept->function);
  syncStrips();
  placing();
}

// The animation clip is moved two screen widths to the left, out of view. After the last level
// there is no next one to offer, so the game goes back instead of on to the frame's ending.
void PaintTheSquares1::victoryEnded() {
  if (auto* v = playPart("victoryAnimation")) v->setX(-2 * _width);
  if (m_wonLevel >= numberOfLevels) {
    backBtnPress(false);
    return;
  }
  ProgramListGame::victoryEnded();
}

}  // namespace games
