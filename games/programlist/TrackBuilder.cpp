#include "games/programlist/TrackBuilder.h"

#include <cmath>

#include "frames/programlist/ProgramSolver.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "shell/GameContract.h"

namespace games {
namespace {

using Kind = frames::BlockOutcome::Kind;
using R = TrackBuilderRules;

const shell::GameRegistry::Registrar reg("TrackBuilder", [](rt::Stage& s) { return std::make_shared<TrackBuilder>(s); });
const frames::ProgramModelRegistrar model("TrackBuilder", {[] { return std::make_shared<TrackBuilderRules>(); },
                                                           frames::ProgramLevelRules{}, trackLevels});

rt::MovieClip* childClip(rt::Container* parent, const std::string& name) {
  return parent ? dynamic_cast<rt::MovieClip*>(parent->getChildByName(name)) : nullptr;
}

// A cell to the frame of its state's label (the art labels every frame).
void showCell(rt::MovieClip* cell, int frame) {
  if (!cell) return;
  const std::string label = TrackBuilderRules::cellLabel(frame);
  if (!label.empty() && cell->frameOfLabel(label) > 0) cell->gotoAndStop(label);
  else cell->gotoAndStop(frame);
}

}  // namespace

frames::ProgramListValues TrackBuilder::trackValues() {
  frames::ProgramListValues v = frames::programListFrameValues();
  v.recordName = "TrackBuilder";
  v.levelFile = rt::FileRef::data("Xml/TrackBuilder.xml");
  v.gameName = "Ruzuv Idizoze";
  v.bands = {{"SEQ", 0, 30}, {"FNC", 30, 15}, {"LOOP", 45, 15}, {"DEB", 60, 15}};
  v.otherBand = {"", 0, 35};
  v.palette = {{1, 30, true, false, false},
               {31, 45, true, false, true},
               {46, 60, true, true, false},
               {61, 1 << 30, false, false, false}};
  v.functionStripCodes = {"FNC", "ADV"};
  v.functionStripLevels = {{31, 45}, {61, 1 << 30}};
  v.readLevels = trackLevels;
  v.cellBase = 1;  // the cell clips are g_1_1 .. g_4_7
  v.exitChild.clear();
  v.cells.plain = R::kGrass;
  v.cells.walls = R::kWall;
  v.cells.stairs = R::kDestination;
  v.keys.clear();
  for (int code = R::kFirstPiece; code <= R::kLastPiece; ++code)
    v.keys[R::pieceLabels()[static_cast<size_t>(code - R::kFirstPiece)]] = code;
  v.keys["loop1"] = frames::kLoopStart;
  v.keys["btnFn"] = frames::kCall;
  v.functionKeyGuard = true;
  v.sounds.functionDeleteSound = false;
  v.sounds.music = kMusic;
  v.sounds.failure.clear();   // a failed run is marked by the dialog alone
  v.sounds.victory.clear();   // the win starts no sound of its own
  v.sounds.levelStart.clear();  // the level button's press already clicked
  v.sounds.moveEffect.clear();
  v.sounds.takeEffect.clear();
  v.sounds.voices[frames::kAction] = kActionSound;
  v.timings.moveSpeed = kDriveMs / 1000;
  v.timings.afterMoveMs = kAfterDriveMs;
  v.timings.blockedMs = kEdgeMs;
  v.timings.afterActionMs = kEdgeMs;
  v.timings.loopMarkerMs = 500;
  v.timings.functionReturnMs = 10;
  v.moveEase = rt::Ease::QuadOut;  // the drive and the shrink; the arrow slides are linear
  v.idleFrame = 1;
  v.moveFrame = 2;
  v.actionFrame = 1;
  v.actionAnim.clear();
  v.victoryWaitMs = 1000;
  v.cleanUpAfterVictory = false;
  v.notchRule = frames::PlNotchRule::RatioOrExactSizes;
  v.backNotched = {30, 20};
  v.backPlain = {10, 10};
  v.levelStartedAtSetUp = true;
  v.spacedReports = {"Level Completed", "Level Failed"};
  return v;
}

TrackBuilder::TrackBuilder(rt::Stage& stage)
    : ProgramListGame(stage, trackValues(), std::make_shared<TrackBuilderRules>()) {}

// ---- Level start -------------------------------------------------------------------

void TrackBuilder::startPuzzle() {
  // Another try keeps what the child built; anything else starts afresh.
  std::optional<std::pair<std::vector<frames::Block>, std::vector<frames::Block>>> kept;
  if (m_keepStrips) kept.emplace(m_program.blocks(), m_function.blocks());
  m_keepStrips = false;
  ProgramListGame::startPuzzle();
  if (!kept) return;
  // The given program goes over the first slots again.
  std::vector<frames::Block> blocks = m_program.blocks();
  for (size_t i = blocks.size(); i < kept->first.size(); ++i) blocks.push_back(kept->first[i]);
  if (!frames::BlockStrip::balanced(blocks)) {
    rt::log("the kept program does not balance under the given one; the given program alone stands");
    blocks = m_program.blocks();
  }
  m_program.setBlocks(std::move(blocks));
  m_function.setBlocks(std::move(kept->second));
  syncStrips();
  placing();
}

void TrackBuilder::layOutPlayScreen() {
  ProgramListGame::layOutPlayScreen();
  const double w = _width, h = _height;
  auto* s = slate();
  const double slateW = s ? s->width() : 0;
  auto* input = playPart("inputPanel");
  auto* wood = playPart("woodPanel");
  // A larger palette than the frame's, 0.03 of the height up on a notched screen.
  const double bottom = iphoneX ? 0.97 * h : h;
  if (input) {
    scalingheight(input, 0.25);
    input->setPos((w - slateW) / 2, bottom);
  }
  if (wood) {
    scalingheight(wood, 0.27);
    wood->setPos((w - slateW) / 2, bottom);
  }
  if (auto* g = grid()) g->setX(wood ? wood->x() : (w - slateW) / 2);
  const double woodH = wood ? wood->height() : 0;
  auto* play = playPart("btnStart");
  if (play) {
    play->setY((wood ? wood->y() : h) - woodH - 0.1 * play->height() - (iphoneX ? 0.03 * h : 0));
  }
  if (auto* bin = playPart("bin")) bin->setHeight(h - woodH);
  // Reset stands on the play button's line.
  if (auto* reset = playPart("btnReset")) {
    reset->setX((iphoneX ? 0.7 : 0.1) * reset->width());
    if (play) reset->setY(play->y());
  }
}

void TrackBuilder::setUpBoard() {
  rt::MovieClip* p = player();
  if (p) rt::killTweensOf(p);
  ProgramListGame::setUpBoard();
  const frames::ProgramLevel* lv = currentLevel();
  if (!lv) return;
  for (int r = 0; r < m_board.rows; ++r)
    for (int c = 0; c < m_board.cols; ++c) {
      rt::MovieClip* cell = cellAt({r, c});
      showCell(cell, m_board.frameAt({r, c}));
      if (m_board.frameAt({r, c}) == R::kWall)
        if (auto* wall = childClip(cell, "wall")) wall->gotoAndStop(rt::Runtime::get().random().range(1, 2));
    }
  if (!p) return;
  if (!m_trainScale && p->scaleX() != 0 && p->scaleY() != 0)
    m_trainScale = rt::Point{std::abs(p->scaleX()), std::abs(p->scaleY())};
  if (m_trainScale) p->setScaleY(m_trainScale->y);
  faceTrain(m_board.facingRight);
  p->gotoAndStop(1);
  initX = p->x();
  initY = p->y();
}

void TrackBuilder::onLevelStarted() {
  if (auto* reset = playPart("btnReset")) reset->setVisible(true);
}

// ---- The run -----------------------------------------------------------------------

void TrackBuilder::faceTrain(bool right) {
  rt::MovieClip* p = player();
  if (!p) return;
  const double sx = m_trainScale ? m_trainScale->x : std::abs(p->scaleX());
  p->setScaleX(right ? sx : -sx);
}

void TrackBuilder::drawCells(const frames::BlockOutcome& o) {
  for (const auto& [cell, frame] : o.changed) showCell(cellAt(cell), frame);
}

void TrackBuilder::runBlock(const frames::RunStep& step) {
  const frames::ProgramLevel* lv = currentLevel();
  if (!lv) return;
  const frames::BlockOutcome o = m_rules->step(m_board, *lv, step.code);
  if (frames::isMove(step.code)) {
    slide(o, step.code);
    return;
  }
  if (R::isPiece(step.code)) {
    drawCells(o);
    // A piece that cannot be laid, or does not join, stops the run here.
    if (o.endsRun || o.kind != Kind::Moved) {
      judge(false);
      return;
    }
    movePlayer();
    return;
  }
  if (step.code == frames::kAction) {
    // Nothing on this board answers the action: a boing, and the run goes on.
    instructionSndChannel.play(kActionSound, runToken());
    nextStep(m_values.timings.afterActionMs);
    return;
  }
  nextStep(0);
}

// The arrow blocks: one cell over whatever the cell shows, linear, the next
// block at the slide's end; at the grid's edge the train only turns.
void TrackBuilder::slide(const frames::BlockOutcome& o, int code) {
  rt::MovieClip* p = player();
  if (code == frames::kLeft || code == frames::kRight) faceTrain(m_board.facingRight);
  rt::MovieClip* target = o.kind == Kind::Moved ? cellAt(o.to) : nullptr;
  if (!p || !target) {
    nextStep(kEdgeMs);
    return;
  }
  const auto voice = m_values.sounds.voices.find(code);
  if (voice != m_values.sounds.voices.end()) instructionSndChannel.play(voice->second, runToken());
  p->gotoAndStop(m_values.moveFrame);
  const bool sideways = o.to.col != o.from.col;
  rt::TweenOptions opts;
  opts.ease = rt::Ease::Linear;
  opts.token = runToken();
  opts.onComplete = [this] {
    if (auto* pl = player()) pl->gotoAndStop(m_values.idleFrame);
    nextStep(0);
  };
  moveTween = rt::tweenTo(p, kDriveMs, {{sideways ? "x" : "y", sideways ? target->x() : target->y()}}, std::move(opts));
}

// The drive onto a piece just laid: the train faces the way it now goes
// (up and down keep its facing) and the next block follows 400 ms after.
void TrackBuilder::movePlayer() {
  rt::MovieClip* p = player();
  rt::MovieClip* target = cellAt(m_board.at);
  const int h = R::heading(m_board);
  if (h == R::kLeft || h == R::kRight) faceTrain(h == R::kRight);
  if (!p || !target) {
    nextStep(kDriveMs + kAfterDriveMs);
    return;
  }
  p->gotoAndStop(m_values.moveFrame);
  rt::TweenOptions opts;
  opts.ease = m_values.moveEase;
  opts.token = runToken();
  opts.onComplete = [this] {
    if (auto* pl = player()) pl->gotoAndStop(m_values.idleFrame);
    nextStep(kAfterDriveMs);
  };
  moveTween = rt::tweenTo(p, kDriveMs, {{"x", target->x()}, {"y", target->y()}}, std::move(opts));
}

// ---- The result --------------------------------------------------------------------

// The train shrinks into the station; then the frame's win: the report,
// the unlock, and a second later the victory animation.
void TrackBuilder::win() {
  m_state = LevelState::WinWait;
  rt::MovieClip* p = player();
  const frames::ProgramLevel* lv = currentLevel();
  rt::MovieClip* station = lv && !lv->stairs.empty() ? cellAt(lv->stairs.front()) : nullptr;
  if (!p || !station) {
    ProgramListGame::win();
    return;
  }
  rt::TweenOptions opts;
  opts.ease = m_values.moveEase;
  opts.token = runToken();
  opts.onComplete = [this] { ProgramListGame::win(); };
  moveTween = rt::tweenTo(p, kDriveMs, {{"scaleX", 0}, {"scaleY", 0}, {"x", station->x()}, {"y", station->y()}},
                          std::move(opts));
}

void TrackBuilder::loss() {
  report("Level Failed");
  showDialog(1, "Play Again");
  if (auto* next = childClip(playPart("godialog"), "btnnxt")) {
    next->setAlpha(1);
    next->addEventListener(rt::ev::CLICK, [this](rt::Event&) { resetAll(); },
                           {"resetAll", false, m_dialogScope->token()});
  }
}

void TrackBuilder::resetAll() {
  if (m_state != LevelState::Dialog || m_leaving) return;
  closeDialog();
  stopRun();
  m_keepStrips = true;
  startPuzzle();
}

// After the band's last level the selection screen comes instead of the dialog.
void TrackBuilder::victoryEnded() {
  if (m_wonLevel >= numberOfLevels) {
    forAdsDelay();
    return;
  }
  ProgramListGame::victoryEnded();
}

}  // namespace games
