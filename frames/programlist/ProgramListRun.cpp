// The run of a program block by block, the judgement, the victory, the
// result dialog with next, replay and another try, and Reset.
#include <cmath>

#include "frames/programlist/ProgramListGame.h"
#include "shell/GameServices.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace frames {
namespace {

rt::MovieClip* childClip(rt::Container* parent, const std::string& name) {
  return parent ? dynamic_cast<rt::MovieClip*>(parent->getChildByName(name)) : nullptr;
}

}  // namespace

// ---- Play and Reset buttons ------------------------------------------------------

void ProgramListGame::armButtons() {
  if (auto* play = playPart("btnStart")) {
    play->setAlpha(1);
    // Removing the handler by name first keeps a repeated arming from stacking a second one.
    play->removeEventListener(rt::ev::CLICK, "fn_start_moving");
    play->addEventListener(rt::ev::CLICK, [this](rt::Event&) { fn_start_moving(); },
                           {"fn_start_moving", false, levelToken()});
  }
  if (auto* reset = playPart("btnReset")) {
    reset->setAlpha(1);
    reset->removeEventListener(rt::ev::CLICK, "fn_reset");
    reset->addEventListener(rt::ev::CLICK, [this](rt::Event&) { fn_reset(); }, {"fn_reset", false, levelToken()});
  }
}

void ProgramListGame::lockButtons() {
  if (auto* play = playPart("btnStart")) {
    play->setAlpha(0.5);
    play->removeEventListener(rt::ev::CLICK, "fn_start_moving");
  }
  if (auto* reset = playPart("btnReset")) {
    reset->setAlpha(0.5);
    reset->removeEventListener(rt::ev::CLICK, "fn_reset");
  }
}

// ---- The run ---------------------------------------------------------------------

void ProgramListGame::fn_start_moving() {
  // One run at a time, and only from a board at its start.
  if (m_state != LevelState::Editing || m_leaving || !m_inLevel) return;
  const ProgramLevel* lv = currentLevel();
  if (!lv) return;
  dropHeld();
  m_state = LevelState::Running;
  m_runScope = m_levelScope->child();
  m_board = m_rules->start(*lv);  // nothing taken before the run, whatever came before
  if (auto* ind = slatePart("indicator")) {
    ind->setVisible(true);
    ind->bringToFront();
  }
  playSound(m_values.sounds.play.empty() ? m_values.sounds.drop : m_values.sounds.play);
  lockButtons();
  m_interpreter = std::make_unique<Interpreter>(m_program.blocks(), m_function.codes());
  onRunStarted();
  if (m_values.timings.firstStepMs > 0) nextStep(m_values.timings.firstStepMs);
  else fn_move();
}

// The gate through which one step hands on to the next: while a continuation is pending, a second
// is logged and dropped, so two callbacks cannot drive the interpreter at double pace. A wait of 0
// or less runs fn_move() at once, nested in the caller's call.
void ProgramListGame::nextStep(double ms) {
  if (m_stepPending) {
    rt::log("a step asked for a second continuation; the first one stands");
    return;
  }
  m_stepPending = true;
  auto go = [this] {
    // Cleared before fn_move(), because that step asks for its own continuation and would
    // otherwise be refused.
    m_stepPending = false;
    fn_move();
  };
  if (ms <= 0) {
    go();
    return;
  }
  rt::Runtime::get().loop().delay(ms, go, runToken());
}

// One turn of the run: the rules may act first, otherwise the interpreter gives one step, whose
// handling asks nextStep() for another turn or goes to judge(). After a judgement a late call
// returns at the first test.
void ProgramListGame::fn_move() {
  if (m_state != LevelState::Running || m_leaving || !m_interpreter) return;
  for (rt::MovieClip* slot : dispArr) slot->setScale(1);
  for (rt::MovieClip* slot : displayArr) slot->setScale(1);
  if (auto* p = player()) p->gotoAndStop(m_values.idleFrame);
  // The rules are asked before next(), so an outcome here uses up the turn without consuming a
  // block; the block comes on a later turn, once the rules report nothing.
  if (const ProgramLevel* lv = currentLevel())
    if (auto before = m_rules->beforeStep(m_board, *lv)) {
      if (before->kind == BlockOutcome::Kind::Lost) judge(true);
      else animateBeforeStep(*before);
      return;
    }
  const RunStep step = m_interpreter->next();
  auto* ind = slatePart("indicator");
  auto markAt = [&](int slot, bool function) {
    const auto& slots = function ? displayArr : dispArr;
    if (ind && slot >= 0 && slot < static_cast<int>(slots.size())) ind->setY(slots[static_cast<size_t>(slot)]->y());
  };
  switch (step.kind) {
    case RunStep::Kind::End: endOfRun(); return;
    case RunStep::Kind::FunctionEnd: nextStep(m_values.timings.functionReturnMs); return;
    case RunStep::Kind::LoopMarker:
      markAt(step.slot, false);
      nextStep(m_values.timings.loopWait(step.code, m_interpreter->jumpedBack()));
      return;
    case RunStep::Kind::Block:
      markAt(step.slot, step.inFunction);
      runBlock(step);
      return;
  }
}

void ProgramListGame::runBlock(const RunStep& step) {
  const ProgramLevel* lv = currentLevel();
  if (!lv) return;
  const auto voice = m_values.sounds.voices.find(step.code);
  if (voice != m_values.sounds.voices.end()) instructionSndChannel.play(voice->second, runToken());
  const BlockOutcome o = m_rules->step(m_board, *lv, step.code);
  animateOutcome(o, step);
}

void ProgramListGame::animateOutcome(const BlockOutcome& o, const RunStep& step) {
  (void)step;
  rt::MovieClip* p = player();
  const RunTimings& t = m_values.timings;
  // Changed cells are redrawn before the endsRun test, so the last block's effect on the board
  // shows even when no move or action is played.
  for (const auto& [cell, frame] : o.changed)
    if (auto* c = cellAt(cell)) c->gotoAndStop(frame);
  if (o.exitOpened)
    if (const ProgramLevel* lv = currentLevel(); lv && !lv->stairs.empty() && !m_values.exitChild.empty())
      if (auto* exit = childClip(cellAt(lv->stairs.front()), m_values.exitChild)) exit->gotoAndStop(2);
  // An ending that is not Lost is not yet a win: judge(false) still asks the rules. Its move or
  // action is not animated.
  if (o.endsRun && o.kind != BlockOutcome::Kind::Lost) {
    judge(false);
    return;
  }
  switch (o.kind) {
    case BlockOutcome::Kind::Moved: {
      rt::MovieClip* target = cellAt(o.to);
      if (!p || !target) {
        // Without a clip to move, the step keeps the length it would have had: moveSpeed is in
        // seconds, so 0.5 with an afterMoveMs of 100 waits 600 ms.
        nextStep(t.moveSpeed * 1000 + t.afterMoveMs);
        return;
      }
      // The sign gives the facing and abs() keeps the size: at scale 0.8, a move from column 3 to
      // 2 gives -0.8, while a vertical move keeps the last facing.
      if (o.to.col != o.from.col) p->setScaleX((o.to.col > o.from.col ? 1 : -1) * std::abs(p->scaleX()));
      p->gotoAndStop(m_values.moveFrame);
      playSound(m_values.sounds.moveEffect);
      const bool sideways = o.to.col != o.from.col;
      rt::TweenOptions opts;
      opts.ease = m_values.moveEase;
      opts.token = runToken();
      // Capturing t copies the timings, though t is a reference, so the wait is the one in force
      // when the move began.
      opts.onComplete = [this, t] { nextStep(t.afterMoveMs); };
      moveTween = rt::tweenTo(p, t.moveSpeed * 1000,
                              {{sideways ? "x" : "y", sideways ? target->x() : target->y()}}, std::move(opts));
      return;
    }
    case BlockOutcome::Kind::Blocked: nextStep(t.blockedMs); return;
    case BlockOutcome::Kind::Took: {
      playSound(m_values.sounds.takeEffect);
      auto* anim = p ? childClip(p, m_values.actionAnim) : nullptr;
      if (p) p->gotoAndStop(m_values.actionFrame);
      // The first lookup can miss a child that exists only on the action frame, so it is repeated
      // after the frame change.
      if (!anim) anim = p ? childClip(p, m_values.actionAnim) : nullptr;
      if (!anim) {
        nextStep(t.afterActionMs);
        return;
      }
      // The turn ends when the clip reaches its last frame, not after a fixed time; the script
      // takes itself off so that it runs once.
      anim->setFrameScript(anim->totalFrames(), [this, anim, t] {
        anim->setFrameScript(anim->totalFrames(), nullptr);
        anim->stop();
        if (auto* pl = player()) pl->gotoAndStop(m_values.idleFrame);
        nextStep(t.afterActionMs);
      }, runToken());
      anim->gotoAndPlay(1);
      return;
    }
    case BlockOutcome::Kind::Nothing: nextStep(t.afterActionMs); return;
    case BlockOutcome::Kind::Lost: judge(true); return;
  }
}

void ProgramListGame::animateBeforeStep(const BlockOutcome& o) {
  for (const auto& [cell, frame] : o.changed)
    if (auto* c = cellAt(cell)) c->gotoAndStop(frame);
  nextStep(0);
}

void ProgramListGame::endOfRun() { judge(false); }

// Dropping the interpreter first ends the run for fn_move(). The rules are asked only when the run
// was not already lost, and without a current level the result is a loss.
void ProgramListGame::judge(bool lost) {
  const ProgramLevel* lv = currentLevel();
  m_interpreter.reset();
  if (!lost && lv && m_rules->won(m_board, *lv)) win();
  else loss();
}

void ProgramListGame::win() {
  // Kept apart because currentselLevel moves on below: after winning 5 it can be 6, while replay
  // must return to 5.
  const int won = m_wonLevel = currentselLevel;
  report("Level Completed");
  // The unlock is stored at the judgement, so leaving during the victory loses nothing.
  const bool movedOn = m_progress.unlock(won, numberOfLevels, m_values.unlockPastLastLevel);
  currentselLevel = m_progress.currentselLevel();
  // The dimming is only a look: victoryEnded() attaches the button's handler either way.
  if (auto* next = childClip(playPart("godialog"), "btnnxt")) next->setAlpha(movedOn ? 1 : 0.5);
  m_state = LevelState::WinWait;
  rt::Runtime::get().loop().delay(m_values.victoryWaitMs, [this] { resetEverything(); }, runToken());
}

// Entered after the victory wait. Without a victory clip the dialog follows at once; with one it
// waits for the clip's last frame.
void ProgramListGame::resetEverything() {
  if (m_leaving) return;
  m_state = LevelState::Victory;
  if (auto* p = player()) p->setScaleX(std::abs(p->scaleX()));
  auto* v = playPart("victoryAnimation");
  playSound(m_values.sounds.victory);
  if (!v) {
    victoryEnded();
    return;
  }
  v->gotoAndStop(1);
  v->setVisible(true);
  scalingheight(v, 1.0);
  v->setPos(_width / 2, _height / 2);
  v->bringToFront();
  v->setFrameScript(v->totalFrames(), [this, v] {
    v->setFrameScript(v->totalFrames(), nullptr);
    v->gotoAndStop(1);
    // During an advert pause after Back the level is being left: no dialog.
    if (!m_leaving) victoryEnded();
  }, runToken());
  v->gotoAndPlay(1);
}

void ProgramListGame::victoryEnded() {
  if (moveTween) moveTween->kill(false);
  if (m_values.cleanUpAfterVictory) removeAllStuff2();
  else dropHeld();
  // showDialog() must come first: it makes the dialog scope whose token the listeners below use.
  showDialog(2, "Level Cleared");
  auto* dialog = playPart("godialog");
  if (auto* next = childClip(dialog, "btnnxt"))
    next->addEventListener(rt::ev::MOUSE_DOWN, [this](rt::Event&) { goDialogueAhead(); },
                           {"goDialogueAhead", false, m_dialogScope->token()});
  if (auto* replay = childClip(dialog, "replaybtn"))
    replay->addEventListener(rt::ev::MOUSE_DOWN, [this](rt::Event&) { goDialogueRepeat(); },
                             {"goDialogueRepeat", false, m_dialogScope->token()});
}

void ProgramListGame::loss() {
  report("Level Failed");
  playSound(m_values.sounds.failure);
  if (auto* ind = slatePart("indicator")) ind->setVisible(false);
  showDialog(1, "Play Again");
  if (auto* next = childClip(playPart("godialog"), "btnnxt")) {
    // A win at the last level leaves this shared button at 0.5, so a loss restores it.
    next->setAlpha(1);
    next->addEventListener(rt::ev::CLICK, [this](rt::Event&) {
      closeDialog();
      playAgain();
    }, {"tryAgain", false, m_dialogScope->token()});
  }
}

void ProgramListGame::showDialog(int frame, const std::string& message) {
  m_state = LevelState::Dialog;
  m_dialogScope = m_levelScope->child();
  auto* dialog = playPart("godialog");
  if (!dialog) return;
  dialog->gotoAndStop(frame);
  dialog->setAlpha(1);
  dialog->setVisible(true);
  scalingheight(dialog, 1.01);
  dialog->setPos(_width / 2, _height / 2);
  dialog->bringToFront();
  setText(dialog->getChildByName("txt"), gameText(message), 75, "0x545454");
  if (_backBtn) _backBtn->setVisible(false);
  if (auto* cover = playPart("cover")) {
    // The cover goes right below the dialog, over the rest, and its old place is kept for
    // closeDialog().
    coverInd = _mainMc->getChildIndex(cover);
    _mainMc->placeBelow(cover, dialog);
  }
}

void ProgramListGame::closeDialog() {
  m_dialogScope.reset();
  if (auto* dialog = playPart("godialog")) dialog->setVisible(false);
  // The index is cut to the last valid one in case children have gone meanwhile: a kept 12 with 10
  // children becomes 9.
  if (auto* cover = playPart("cover"); cover && coverInd)
    _mainMc->setChildIndex(cover, std::min(*coverInd, _mainMc->numChildren() - 1));
  coverInd.reset();
  if (_backBtn) _backBtn->setVisible(true);
}

// After winning level 15 of 15, currentselLevel stays 15 and that level starts again; with
// unlockPastLastLevel it is 16, which playable() rejects, so the selection screen comes up.
void ProgramListGame::goDialogueAhead() {
  closeDialog();
  // A next level that cannot be played (its data is not valid) leads back
  // to the selection screen instead of leaving the child on an empty board.
  if (!playable(currentselLevel)) {
    rt::log("level " + std::to_string(currentselLevel) + " cannot be played; back to the level selection");
    backBtnPress(false);
    return;
  }
  startGame(currentselLevel, false);
}

void ProgramListGame::goDialogueRepeat() {
  closeDialog();
  // The level just won, also after a win at the band's last level.
  currentselLevel = m_wonLevel;
  startGame(currentselLevel, false);
}

// Puts the board back for another run. Unlike fn_reset() it has no state test and does not call
// putGivenProgram(), so the given program is not put back here.
void ProgramListGame::fn_victory() {
  stopRun();
  m_runScope = m_levelScope->child();
  m_state = LevelState::Editing;
  if (m_values.levelStartedAtSetUp) report("Level Started");
  setUpBoard();
  armButtons();
}

void ProgramListGame::fn_reset() {
  if (m_state != LevelState::Editing || m_leaving) return;
  report("Code Resetted");
  if (m_values.levelStartedAtSetUp) report("Level Started");
  playSound(m_values.sounds.reset.empty() ? m_values.sounds.drop : m_values.sounds.reset);
  stopRun();
  m_runScope = m_levelScope->child();
  dropHeld();
  setUpBoard();
  putGivenProgram();
  armButtons();
  onLevelReset();
}

void ProgramListGame::stopRun() {
  if (moveTween) {
    moveTween->kill(false);
    moveTween.reset();
  }
  if (m_runScope) m_runScope->cancel();
  // A cancelled delay does not get to clear this flag; left set, it would make the next run's
  // first nextStep() be refused and that run would stand still.
  m_stepPending = false;
  m_interpreter.reset();
  instructionSndChannel.stop();
  onRunStopped();
}

}  // namespace frames
