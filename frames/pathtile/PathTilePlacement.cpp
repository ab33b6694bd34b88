// Laying path pieces: dragging tray pieces onto the marked cell, moving or
// removing placed ones, the fill marker and the shake hint.
#include <cmath>

#include "frames/pathtile/PathTileGame.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Tween.h"

namespace frames::pathtile {

// Lets the player fill the board by drag and starts the run once it is full. A press on a tray
// piece goes through onDown and onUp, a press on a laid piece through ondowninner and onStageUP,
// and both drops aim at the one cell the model reports as marked. After each change to the board
// blinkCalc puts the marker on the next marked cell, and its false result together with a full
// board makes onUp call onStartBtn. The handlers act only in the Placing phase, and the shake
// timer is stopped during a drag and restarted on release.
void PathTileGame::armTray(bool on) {
  m_trayArmed = on;
  for (int i = 1; i <= m_tile.trayClips; ++i) {
    auto* t = trayClip(i);
    if (!t) continue;
    t->removeEventListener(rt::ev::MOUSE_DOWN, "onDown");
    if (on) t->addEventListener(rt::ev::MOUSE_DOWN, [this, i](rt::Event&) { onDown(i); }, {"onDown", false, levelToken()});
  }
}

// Listens only on cells standing at frame 2, the frame a cell gets when a piece is laid. The old
// listener is removed by name first, so arming twice does not make one press fire twice. The flag
// is kept even without a board, because onUp reads it to decide whether a newly laid piece gets
// its listener at once.
void PathTileGame::armPlaced(bool on) {
  m_placedArmed = on;
  if (!m_board) return;
  for (int pos = 0; pos < m_board->size(); ++pos) {
    auto* cell = cellAt(m_board->level().cells[pos]);
    auto* inner = cell ? cell->getChildByName("inner") : nullptr;
    if (!inner) continue;
    inner->removeEventListener(rt::ev::MOUSE_DOWN, "ondowninner");
    if (on && cell->currentFrame() == 2)
      inner->addEventListener(rt::ev::MOUSE_DOWN, [this, pos](rt::Event&) { ondowninner(pos); },
                              {"ondowninner", false, levelToken()});
  }
}

void PathTileGame::onDown(int clip) {
  if (m_phase != Phase::Placing || !m_trayArmed || _stage.dragging()) return;
  auto* t = trayClip(clip);
  if (!t || !t->visible()) return;
  if (mytimer) mytimer->stop();
  currTarget = t;
  m_dragClip = clip;
  // Remembered before the drag moves the clip, since onUp puts it back here whether or not the
  // drop hits.
  m_trayHome = {t->x(), t->y()};
  _stage.startDrag(t);
  toFront(t);
  toFront(t->parent());
  _stage.addEventListener(rt::ev::MOUSE_UP, [this](rt::Event&) { onUp(); }, {"onUp", false, levelToken()});
}

void PathTileGame::onUp() {
  _stage.removeEventListener(rt::ev::MOUSE_UP, "onUp");
  if (mytimer) {
    mytimer->reset();
    mytimer->start();
  }
  _stage.stopDrag();
  rt::MovieClip* t = currTarget;
  currTarget = nullptr;
  if (!t || !m_board || m_phase != Phase::Placing) return;
  const int pos = m_board->marked();
  auto* blink = marker();
  auto* area = blink ? blink->getChildByName("inner") : nullptr;
  // The drop counts when the piece touches the marker's inner area; touching another blank cell
  // does nothing.
  if (pos >= 0 && area && t->hitTestObject(*area)) {
    const Cell c = m_board->level().cells[pos];
    auto* cell = cellAt(c);
    if (auto* mark = markAt(c)) mark->setVisible(false);
    if (cell) {
      cell->gotoAndStop(2);
      playSound(kDropSound);
      if (auto* del = dynamic_cast<rt::MovieClip*>(cell->getChildByName("deleteEffect"))) {
        del->gotoAndStop(1);
        del->setVisible(false);
      }
      // The model gets the tray clip's number along with the label, so that a later removal or
      // failure can show the same tray piece again. The label it returns, not the tray's own,
      // picks the frame shown on the board.
      const std::string shown = m_board->place(pos, t->currentLabel(), m_dragClip);
      if (auto* inner = dynamic_cast<rt::MovieClip*>(cell->getChildByName("inner"))) {
        inner->gotoAndStop(shown);
        // While a removal is playing the placed pieces are disarmed, so a piece laid then gets no
        // listener here; armPlaced(true) adds it when the removal ends.
        if (m_placedArmed)
          inner->addEventListener(rt::ev::MOUSE_DOWN, [this, pos](rt::Event&) { ondowninner(pos); },
                                  {"ondowninner", false, levelToken()});
      }
      t->setVisible(false);
    }
  }
  // Needed after a hit too: the hidden clip must already stand at its tray place when it is shown
  // again, and tweenFunc takes its position as the end of the flight.
  t->setPos(m_trayHome.x, m_trayHome.y);
  // A false result alone is not enough to start the run, because it also comes back while the only
  // blank cells are still being removed.
  if (!blinkCalc() && m_board->full()) {
    if (mytimer) mytimer->stop();
    for (const Cell& c : m_board->level().cells)
      if (auto* cell = cellAt(c))
        if (auto* inner = cell->getChildByName("inner")) {
          // A shake may still be playing, and the run should not begin with a tilted piece.
          rt::killTweensOf(inner);
          inner->setRotation(0);
        }
    if (blink) blink->setVisible(false);
    onStartBtn();
  }
}

void PathTileGame::ondowninner(int pos) {
  if (m_phase != Phase::Placing || !m_placedArmed || m_removals > 0 || _stage.dragging() || !m_board) return;
  auto* cell = cellAt(m_board->level().cells[pos]);
  auto* inner = cell ? cell->getChildByName("inner") : nullptr;
  if (!inner || !m_board->at(pos)) return;
  if (mytimer) mytimer->stop();
  // A running shake would go on turning the piece under the pointer, so it is ended and the piece
  // set straight before the drag.
  rt::killTweensOf(inner);
  inner->setRotation(0);
  tempTarget = dynamic_cast<rt::MovieClip*>(inner);
  m_dragPos = pos;
  // Measured in the cell's own space, as are the drop distances in onStageUP and the snap back.
  m_pieceHome = {inner->x(), inner->y()};
  _stage.startDrag(inner);
  toFront(cell);
  _stage.addEventListener(rt::ev::MOUSE_UP, [this](rt::Event&) { onStageUP(); }, {"onStageUP", false, levelToken()});
}

// Ends the drag of a laid piece in one of three ways, tested in this order: a move if it touches
// the marker, a removal if it was dragged far enough, otherwise a return to its place. The move
// comes first, so a piece dropped on the marked cell is not taken for a removal.
void PathTileGame::onStageUP() {
  _stage.removeEventListener(rt::ev::MOUSE_UP, "onStageUP");
  rt::MovieClip* piece = tempTarget;
  tempTarget = nullptr;
  _stage.stopDrag();
  if (mytimer) {
    mytimer->reset();
    mytimer->start();
  }
  if (!piece || !m_board || m_phase != Phase::Placing) return;
  const int from = m_dragPos;
  const double X = std::abs(piece->x() - m_pieceHome.x), Y = std::abs(piece->y() - m_pieceHome.y);
  const Cell source = m_board->level().cells[from];
  auto* sourceCell = cellAt(source);
  const int to = m_board->marked();
  auto* blink = marker();
  auto* area = blink ? blink->getChildByName("inner") : nullptr;
  if (to >= 0 && to != from && area && piece->hitTestObject(*area)) {
    // Move to the marked cell, whatever the distance.
    const Cell target = m_board->level().cells[to];
    if (auto* m = markAt(source)) m->setVisible(true);
    if (auto* m = markAt(target)) m->setVisible(false);
    playSound(kDropSound);
    auto* targetCell = cellAt(target);
    const std::string shown = m_board->move(from, to, m_tile.reverseOnMove);
    if (targetCell) {
      targetCell->gotoAndStop(2);
      if (auto* del = dynamic_cast<rt::MovieClip*>(targetCell->getChildByName("deleteEffect"))) {
        del->gotoAndStop(1);
        del->setVisible(false);
      }
      if (auto* inner = dynamic_cast<rt::MovieClip*>(targetCell->getChildByName("inner"))) {
        inner->gotoAndStop(shown);
        inner->addEventListener(rt::ev::MOUSE_DOWN, [this, to](rt::Event&) { ondowninner(to); },
                                {"ondowninner", false, levelToken()});
      }
    }
    if (sourceCell) sourceCell->gotoAndStop(1);
    // The result is not needed: a move blanks one cell as it fills another, so it cannot complete
    // the board.
    blinkCalc();
    return;
  }
  if (X > ogPosHeight || Y > ogPosWidth) {
    // Removed: the effect plays where the piece was let go; its tray piece
    // comes back when the effect ends. No placed piece can be taken meanwhile.
    if (auto* m = markAt(source)) m->setVisible(true);
    armPlaced(false);
    piece->setVisible(false);
    m_board->beginRemoval(from);
    // ondowninner refuses presses while this is above zero, so the ending below has to run for
    // laid pieces to be movable again.
    ++m_removals;
    playSound(kRemoveSound);
    auto* del = sourceCell ? dynamic_cast<rt::MovieClip*>(sourceCell->getChildByName("deleteEffect")) : nullptr;
    auto done = [this, from] {
      --m_removals;
      const Cell c = m_board->level().cells[from];
      auto* cell = cellAt(c);
      if (auto* d = cell ? dynamic_cast<rt::MovieClip*>(cell->getChildByName("deleteEffect")) : nullptr) {
        d->gotoAndStop(1);
        d->setPos(0, 0);
        d->setVisible(false);
      }
      const int clip = m_board->finishRemoval(from);
      if (auto* t = trayClip(clip)) t->setVisible(true);
      if (cell) cell->gotoAndStop(1);
      // Called after finishRemoval, so the cell just freed can be marked and a waiting marker
      // shown again.
      blinkCalc();
      if (m_removals == 0 && m_phase == Phase::Placing) armPlaced(true);
    };
    if (del) {
      del->setPos(piece->x(), piece->y());
      del->setVisible(true);
      del->gotoAndPlay(1);
      cue(del, sourceCell->totalFrames() + 1, done);
    } else {
      // With no effect clip the same ending is posted to the loop, so the count still falls and
      // the tray piece still returns.
      rt::Runtime::get().loop().post(done, levelToken());
    }
    return;
  }
  piece->setPos(m_pieceHome.x, m_pieceHome.y);
}

// Returns true when a marked cell exists. False means no board, a full board, or blanks that are
// all still being removed; in that last case the marker hides and m_blinkWaiting has a later call
// show it again.
bool PathTileGame::blinkCalc() {
  if (!m_board) return false;
  auto* blink = marker();
  const int pos = m_board->marked();
  if (pos < 0) {
    // Only cells still being removed are blank: the marker waits for them.
    if (!m_board->full() && blink && m_phase == Phase::Placing) {
      blink->setVisible(false);
      m_blinkWaiting = true;
    }
    return false;
  }
  if (blink) {
    if (auto* cell = cellAt(m_board->level().cells[pos])) blink->setPos(cell->x(), cell->y());
    toFront(blink);
    if (m_blinkWaiting && m_phase == Phase::Placing) {
      m_blinkWaiting = false;
      blink->setVisible(true);
      blink->gotoAndPlay(1);
    }
  }
  return true;
}

void PathTileGame::shakeFunc() {
  if (!m_board || m_phase != Phase::Placing) return;
  for (int pos : m_board->wrong()) {
    auto* cell = cellAt(m_board->level().cells[pos]);
    // Cells at frame 1 show no laid piece, so there is nothing to shake.
    if (!cell || cell->currentFrame() <= 1) continue;
    if (auto* inner = cell->getChildByName("inner")) shakeTween(inner, 10);
  }
}

// Two repeating tweens rock the piece between 5 and -5 degrees, offset by 100 ms, and a third
// settles it. With a repeatCount of 10 the third waits (10 + 1) * 200 = 2200 ms and ends at 2400
// ms, where it kills whatever tweens the piece still has.
void PathTileGame::shakeTween(rt::DisplayObject* piece, int repeatCount) {
  const rt::Token tok = levelToken();
  rt::TweenOptions a;
  a.ease = rt::Ease::ExpoInOut;
  a.delay = 100;
  a.repeat = repeatCount - 1;
  a.token = tok;
  rt::tweenTo(piece, 200, {{"rotation", 5}}, a);
  rt::TweenOptions b = a;
  b.delay = 200;
  rt::tweenTo(piece, 200, {{"rotation", -5}}, b);
  rt::TweenOptions c;
  c.ease = rt::Ease::ExpoInOut;
  c.delay = (repeatCount + 1) * 200.0;
  c.token = tok;
  c.onComplete = [piece] { rt::killTweensOf(piece); };
  rt::tweenTo(piece, 200, {{"rotation", 0}}, c);
}

}  // namespace frames::pathtile
