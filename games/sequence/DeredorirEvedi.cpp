/*
 * Turns a strip of arrow and piece commands into a builder walking over a 2 x 3 grid and painting
 * its cells to match a target picture. The static settings give the base class the level reader
 * and the PaintModel that decides what each command does; the overrides here mostly show the
 * result. A walk goes through glide and a build through Jump, and each hands control back by
 * arrived or nextStep, which keeps the run moving. Run animations carry the run token, while the
 * target's grow-in carries the level token and so outlives a single run.
 */
#include "games/sequence/DeredorirEvedi.h"

#include <cmath>
#include <memory>

#include "frames/gridaction/GridActionValues.h"
#include "frames/gridaction/GridLevels.h"
#include "platform/Log.h"
#include "shell/GameContract.h"

namespace games {
namespace {

const shell::GameRegistry::Registrar reg("DeredorirEvedi",
                                         [](rt::Stage& s) { return std::make_shared<DeredorirEvedi>(s); });
const frames::SequenceValuesRegistrar values("DeredorirEvedi", &DeredorirEvedi::townValues);

// A null parent, a missing child and a child that is not a MovieClip all give null, so a lookup
// can be passed straight into the next one.
rt::MovieClip* childClip(rt::Container* parent, const std::string& name) {
  return parent ? dynamic_cast<rt::MovieClip*>(parent->getChildByName(name)) : nullptr;
}

// Every cell of a grid back on grass with its marks hidden.
void clearCell(rt::MovieClip* cell, const std::string& label) {
  frames::gridaction::showCell(cell, label);
  if (auto* hilight = cell ? cell->getChildByName("hilight") : nullptr) hilight->setVisible(false);
}

}  // namespace

const std::vector<std::string>& DeredorirEvedi::pieces() {
  // Built on the first call, so the list is ready even when it is asked for while other static
  // objects are still being constructed.
  static const std::vector<std::string> kPieces{"tree", "water", "house", "dirt", "road", "windmill"};
  return kPieces;
}

frames::SequenceValues DeredorirEvedi::townValues() {
  frames::SequenceValues v = frames::gridaction::gridActionValues(2, 3, pieces());
  // The grid size is given twice, to the values above and to the level checks here; both must
  // change together.
  frames::gridaction::GridRules checks{2, 3, pieces(), true};
  checks.distinctCells = true;
  v.readLevels = frames::gridaction::levelReader(checks);
  v.recordName = "DeredorirEvedi";
  v.levelFile = rt::FileRef::data("Xml/IsometricLevels.xml");
  v.gameName = "Dered orir Evedi";
  v.music = "BgSounds/garbagetruckbgloop.mp3";
  v.objectKeys = pieces();
  // townModel casts the model to PaintModel without a check, so this factory must go on returning
  // that type or one derived from it.
  v.makeModel = [](const frames::BoardRules& rules) {
    return std::make_shared<const frames::gridaction::PaintModel>(rules, pieces());
  };
  v.voiceBlockedMoves = true;  // a move off the field still says its way
  v.sounds.finish = "CommonSounds/finish.mp3";
  v.sounds.failure = "CommonSounds/UhohLady1.mp3";
  v.sounds.restart.clear();
  v.pauseForAdverts = false;  // Back returns to the level list at once
  v.layout.notchRule = frames::NotchRule::ExactSizesOnly;
  v.layout.resetXNotched = 0.7;
  v.layout.listTop = 0.17;
  v.tuts[0] = {{"Copy the 'Left Picture' and build it on the right", 2}};
  v.layout.boardParts = {"grid1", "grid"};
  return v;
}

DeredorirEvedi::DeredorirEvedi(rt::Stage& stage) : frames::SequenceGame(stage, townValues()) {}

const frames::gridaction::PaintModel& DeredorirEvedi::townModel() const {
  return static_cast<const frames::gridaction::PaintModel&>(model());
}

// The play part "grid" holds the whole board, and the playing cells sit in a child of it that is
// also called "grid". boardPart("grid") is therefore not the same clip as playPart("grid").
rt::MovieClip* DeredorirEvedi::boardPart(const std::string& name) const { return childClip(playPart("grid"), name); }

rt::MovieClip* DeredorirEvedi::targetCellAt(int row, int col) const {
  return childClip(boardPart("grid1"), frames::gridaction::gridCellName({row, col}));
}

void DeredorirEvedi::setUpBoard() {
  SequenceGame::setUpBoard();  // the model's board and the builder on the start cell, facing right
  const auto& m = townModel();
  for (int r = 0; r < values().rows; ++r)
    for (int c = 0; c < values().cols; ++c) {
      // Both pictures are painted from one board state: frameAt gives what a play cell holds now,
      // targetAt what the level wants there.
      clearCell(cellAt(r, c), m.labelOf(m.frameAt(board(), {r, c})));
      clearCell(targetCellAt(r, c), m.labelOf(m.targetAt(board(), {r, c})));
    }
  if (rt::MovieClip* p = player()) p->gotoAndStop(kIdle);
}

void DeredorirEvedi::onLevelSetUp() {
  // The reset button stands one of its heights above the strip panel's
  // centre, level with it on a notched screen.
  if (rt::MovieClip* reset = playPart("btnReset"))
    if (rt::MovieClip* slate = playPart("slate")) reset->setY(slate->y() - (notched() ? 0 : reset->height()));
  rt::MovieClip* target = boardPart("grid1");
  rt::MovieClip* play = boardPart("grid");
  rt::MovieClip* intro = boardPart("introAnim");
  if (auto* bg = boardPart("bg"); intro && bg) {
    scalingheight(intro, 0.1, bg->height());
    intro->setPos(0, 0);
  }
  if (intro) {
    intro->gotoAndStop(1);
    intro->setVisible(false);
  }
  // Without a target there is no tween whose end would show the play grid again, so this leaves
  // before that grid is hidden.
  if (!target) return;
  // The design scale, read before any grow-in, so a grow-in cut short
  // still leaves the next one ending at full size.
  if (m_targetScaleX == 0) {
    m_targetScaleX = target->scaleX();
    m_targetScaleY = target->scaleY();
  }
  // The old tween has to go before the scales are set below, or it would keep writing to the same
  // two properties.
  if (m_growIn) m_growIn->kill(false);
  m_growIn.reset();
  if (stripKept()) {
    target->setScaleX(m_targetScaleX);
    target->setScaleY(m_targetScaleY);
    if (play) play->setVisible(true);
    return;
  }
  // A fresh start: the target picture grows in and then the play grid shows.
  if (intro) intro->play();
  if (play) play->setVisible(false);
  target->setScaleX(0);
  target->setScaleY(0);
  rt::TweenOptions opts;
  opts.token = levelToken();  // a run started during the grow-in leaves it growing
  opts.onComplete = [this, play] {
    m_growIn.reset();
    if (play) play->setVisible(true);
  };
  m_growIn = rt::tweenTo(target, kGrowInMs, {{"scaleX", m_targetScaleX}, {"scaleY", m_targetScaleY}}, std::move(opts));
}

void DeredorirEvedi::glide(const frames::Outcome& o) {
  rt::MovieClip* p = player();
  rt::MovieClip* from = cellAt(o.from.row, o.from.col);
  rt::MovieClip* target = cellAt(o.to.row, o.to.col);
  // With no builder or no destination cell there is nothing to animate, and the run goes on at
  // once.
  if (!p || !target) return nextStep(0);
  const bool sideways = o.direction == "left" || o.direction == "right";
  rt::PropList props;
  if (sideways) {
    // Taking the absolute value first makes the result independent of the present side: at -0.8, a
    // step right gives 0.8 and a step left stays -0.8. Up and down steps leave the mirroring
    // alone.
    p->setScaleX(o.direction == "left" ? -std::abs(p->scaleX()) : std::abs(p->scaleX()));
    p->gotoAndStop(kWalkSideways);
    // Only the axis of travel is set and tweened. Starting from the cell's own x keeps a small
    // offset from building up over several steps.
    if (from) p->setX(from->x());
    props = {{"x", target->x()}};
  } else {
    p->gotoAndStop(kWalkUpDown);
    if (from) p->setY(from->y());
    props = {{"y", target->y()}};
  }
  rt::TweenOptions opts;
  opts.token = runToken();
  // The outcome is copied into the callback, because the reference passed in need not live until
  // the tween ends.
  opts.onComplete = [this, o] { arrived(o); };
  rt::tweenTo(p, sideways ? kSidewaysMs : kUpDownMs, std::move(props), std::move(opts));
}

void DeredorirEvedi::Jump(const frames::Outcome& o) {
  rt::MovieClip* p = player();
  // A command that built nothing shows no animation and costs no waiting time.
  if (o.kind != frames::Outcome::Kind::Took || o.changed.empty() || !p) return nextStep(0);
  const frames::Cell at = o.changed.front();
  // The board already contains the build at this point, so the new piece is read back from it.
  const std::string piece = townModel().labelOf(townModel().frameAt(board(), at));
  // A builder already building keeps its animation going.
  if (p->currentFrame() != kBuild) p->gotoAndStop(kBuild);
  rt::MovieClip* eat = childClip(p, "eat");
  // A script on frame 29 of a shorter clip would never fire, and the run would wait forever for
  // its next step.
  if (!eat || eat->totalFrames() < kBuildFrame) {
    rt::log("the builder's build animation has fewer than 29 frames; the piece is built at once");
    clearCell(cellAt(at.row, at.col), piece);
    return nextStep(kAfterBuildMs);
  }
  eat->setFrameScript(kBuildFrame, [this, eat, at, piece] {
    // The script removes itself, so a looping animation does not paint and advance a second time.
    eat->setFrameScript(kBuildFrame, nullptr);
    clearCell(cellAt(at.row, at.col), piece);
    nextStep(kAfterBuildMs);
  }, runToken());
  eat->play();
}

void DeredorirEvedi::onRunEnded() {
  if (rt::MovieClip* p = player()) p->gotoAndStop(model().won(board()) ? kCheer : kIdle);
}

void DeredorirEvedi::onRunStopped(bool leaving) {
  // The builder stops building before its piece is down.
  if (rt::MovieClip* p = player()) {
    // The script is taken off while the builder is still on its build frame, before the idle frame
    // replaces what it shows.
    if (auto* eat = childClip(p, "eat")) eat->setFrameScript(kBuildFrame, nullptr);
    p->gotoAndStop(kIdle);
  }
  if (leaving) stopBoardTweens();
}

void DeredorirEvedi::stopBoardTweens() {
  // A grow-in cut here leaves the target at a partial scale; the next level set-up restores it or
  // grows it again from the stored design scale.
  if (m_growIn) m_growIn->kill(false);
  m_growIn.reset();
  for (const char* name : {"grid", "grid1", "introAnim"})
    if (rt::MovieClip* clip = boardPart(name)) rt::killTweensOf(clip);
  if (rt::MovieClip* intro = boardPart("introAnim")) intro->gotoAndStop(1);
}

}  // namespace games
