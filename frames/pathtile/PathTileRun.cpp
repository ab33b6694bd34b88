// The run of a full path and its end: legs animated from the model's
// outcomes, the goal animation, the win with its victory and unlock, the
// failure with the wrong pieces flying back and the reset.
#include "frames/pathtile/PathTileGame.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Tween.h"

namespace frames::pathtile {

// Plays a full board's run as a chain of legs and carries it to a win or back to placing.
// onStartBtn creates the model, and nextLeg asks it for one outcome at a time, each leg's tween
// calling nextLeg again on arrival. A goal leads through goalAnimation, pathCompleted and
// gameCompleted to the unlock; a failure leads through gameOver and GameOverBtn to resetFunc,
// which opens the board for dragging again. m_phase guards the steps, so a callback arriving in
// the wrong phase does nothing.
std::unique_ptr<StraightRun> PathTileGame::makeRun() const {
  if (m_tile.oneStep) return std::make_unique<OneStepRun>(*m_board, m_tile.rules, *m_tile.oneStep);
  return std::make_unique<StraightRun>(*m_board, m_tile.rules);
}

void PathTileGame::onStartBtn() {
  armTray(false);
  armPlaced(false);
  m_phase = Phase::Running;
  m_run = makeRun();
  nextLeg(true);
}

void PathTileGame::nextLeg(bool first) {
  if (!m_run || m_phase != Phase::Running) return;
  const Outcome o = m_run->next();
  // Kept for goalAnimation, which uses the last direction to face the character.
  charMovement = o.dir;
  if (o.kind == Outcome::Kind::Goal) {
    // Set before the call, because goalAnimation may reach pathCompleted at once and that refuses
    // any phase but Goal.
    m_phase = Phase::Goal;
    goalAnimation(o);
    return;
  }
  if (o.kind == Outcome::Kind::Fail) {
    onRunFailed(o);
    gameOver();
    return;
  }
  animateLeg(o, first);
}

void PathTileGame::animateLeg(const Outcome& o, bool first) {
  // Without a restart on each leg the sound starts once, on the first leg, and is stopped at the
  // goal or on failure.
  if (first || m_tile.walkRestartsEachLeg) playOn(sndChannel, m_tile.walkSound);
  if (auto* ch = character()) ch->gotoAndStop(2);
  legTween(o);
}

void PathTileGame::legTween(const Outcome& o) {
  auto* ch = character();
  if (!ch) return;
  // An outcome that says nothing about mirroring leaves the character facing as it was.
  if (o.mirrored) ch->setScaleX(*o.mirrored ? -originalScaleX : originalScaleX);
  const rt::Point p = cellCentre(o.to);
  rt::TweenOptions opt;
  opt.ease = m_tile.legEase;
  opt.token = levelToken();
  opt.onComplete = [this] { nextLeg(false); };
  // The time grows with the distance: 3 cells at 0.5 s each take 3 * 0.5 * 1000 = 1500 ms.
  rt::tweenTo(ch, o.cells * m_tile.timr * 1000.0, {{"x", p.x}, {"y", p.y}}, opt);
}

void PathTileGame::goalAnimation(const Outcome& end) {
  // The frame's form: the character eats on its cell, facing the way it went.
  stopChannel(sndChannel);
  auto* ch = character();
  if (!ch) {
    pathCompleted();
    return;
  }
  ch->gotoAndStop(3);
  ch->setScaleX(charMovement == Dir::Left ? -originalScaleX : originalScaleX);
  auto* inner = dynamic_cast<rt::MovieClip*>(ch->getChildByName("inner"));
  if (!inner) {
    rt::log("the character has no goal animation");
    pathCompleted();
    return;
  }
  inner->gotoAndPlay(1);
  if (!m_tile.goalSound.empty())
    cue(inner, m_tile.goalSoundFrame, [this] { playOn(starSndChannel, m_tile.goalSound); });
  const Cell goal = end.to;
  cue(inner, inner->totalFrames(), [this, goal] {
    if (auto* g = cellAt(goal)) g->gotoAndStop(6);
    if (auto* ch2 = character()) {
      if (auto* in2 = dynamic_cast<rt::MovieClip*>(ch2->getChildByName("inner"))) in2->gotoAndStop(1);
      ch2->gotoAndStop(1);
    }
    pathCompleted();
  });
}

void PathTileGame::pathCompleted() {
  // gameCompleted moves the phase on to Victory, so a second call cannot win the level twice.
  if (m_phase != Phase::Goal) return;
  isPathComplete = true;
  if (mytimer) mytimer->stop();
  stopChannel(sndChannel);
  if (m_tile.winStopsGoalSound) stopChannel(starSndChannel);
  report("Level Copmpleted");
  gameCompleted();
}

void PathTileGame::gameCompleted() {
  m_phase = Phase::Victory;
  if (backBtn) backBtn->setVisible(false);
  playSound(m_tile.victorySound);
  playVictory([this] {
    isPathComplete = false;
    if (auto* v = mcPart("victoryAnimation")) {
      v->gotoAndStop(1);
      v->setX(-2 * _width);
    }
    unlockAfterWin();
  });
}

void PathTileGame::gameOver() {
  stopChannel(sndChannel);
  stopChannel(starSndChannel);
  if (mytimer) mytimer->stop();
  report("Level Failed");
  GameOverBtn();
}

void PathTileGame::GameOverBtn() {
  m_phase = Phase::Failing;
  if (auto* ch = character()) {
    rt::TweenOptions opt;
    opt.ease = rt::Ease::QuadOut;
    opt.token = levelToken();
    rt::tweenTo(ch, 500, {{"alpha", 0}}, opt);
  }
  for (int pos : m_board->wrong()) {
    if (auto* m = markAt(m_board->level().cells[pos])) m->setVisible(true);
    tweenFunc(pos);
  }
  // The flights take 800 ms, so the pieces are due back in the tray before resetFunc arms it at
  // 1000 ms.
  rt::Runtime::get().loop().delay(1000, [this] { resetFunc(); }, levelToken());
  if (!m_tile.failSound.empty()) playSound(m_tile.failSound);
}

void PathTileGame::tweenFunc(int pos) {
  const Cell c = m_board->level().cells[pos];
  // The model gives up the piece now, while its picture is still to fly, so the clip number is
  // carried along to the end of the tween.
  const int clip = m_board->takeBack(pos);
  auto* cell = cellAt(c);
  auto* t = trayClip(clip);
  auto* inner = cell ? cell->getChildByName("inner") : nullptr;
  if (auto* grid = boardClip()) toFront(grid);
  toFront(character());
  // With nothing to fly or nowhere to fly to, the cell and the tray piece switch over at once.
  if (!inner || !t) {
    if (cell) cell->gotoAndStop(1);
    if (t) t->setVisible(true);
    return;
  }
  toFront(cell);
  // The tween moves inner within its cell, so the tray piece's place is converted from the tray's
  // space to the global one and then into the cell's.
  const rt::Point target = cell->globalToLocal(t->parent()->localToGlobal({t->x(), t->y()}));
  // Makes the piece land at the tray's size: a tray piece drawn at 0.6 overall and a cell at 1.2
  // give 0.6 / 1.2 = 0.5.
  const double scale = t->concatenatedMatrix().a / cell->concatenatedMatrix().a;
  rt::TweenOptions opt;
  opt.ease = rt::Ease::QuadOut;
  opt.token = levelToken();
  opt.onComplete = [this, c, clip] {
    // A later piece on this cell shows in its own place again.
    rt::Runtime::get().loop().post([this, c, clip] {
      if (auto* cl = cellAt(c)) cl->gotoAndStop(1);
      if (auto* tc = trayClip(clip)) tc->setVisible(true);
      onPieceBack();
    }, levelToken());
  };
  rt::tweenTo(inner, 800, {{"x", target.x}, {"y", target.y}, {"scaleX", scale}, {"scaleY", scale}}, opt);
}

void PathTileGame::resetFunc() {
  if (m_phase != Phase::Failing) return;
  // Must precede blinkCalc, which shows a waiting marker only in the Placing phase.
  m_phase = Phase::Placing;
  m_run.reset();
  auto* ch = character();
  if (ch) {
    rt::TweenOptions opt;
    opt.ease = rt::Ease::QuadOut;
    opt.token = levelToken();
    rt::tweenTo(ch, 500, {{"alpha", 1}}, opt);
  }
  blinkCalc();
  if (auto* blink = marker()) {
    // onUp hid the marker when the board filled, and blinkCalc shows only a marker it hid itself,
    // so it is shown here.
    blink->setVisible(true);
    blink->gotoAndPlay(1);
  }
  armTray(true);
  // Pieces that were right stay on the board and can be dragged again; cells already back at frame
  // 1 are passed over.
  armPlaced(true);
  const PathLevel& L = currentLevel();
  if (auto* s = cellAt(L.start)) s->setVisible(true);
  if (ch) {
    ch->setVisible(true);
    ch->gotoAndStop(1);
    faceStart();
    const rt::Point p = cellCentre(L.start);
    // The jump to the start happens as the fade-in begins, while the character is still
    // transparent.
    ch->setPos(p.x, p.y);
  }
  if (auto* g = cellAt(L.goal)) g->gotoAndStop(5);
  onReset();
}

}  // namespace frames::pathtile
