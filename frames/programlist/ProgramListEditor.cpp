// The strips on screen: keys tapped or dragged in (with the gap that opens
// under a dragged key), placed blocks moved or dropped on the bin, loop
// counters tapped, and the layout with its brackets. Every edit is made on
// the strip model; the slots then show what the model holds.
#include <algorithm>
#include <cmath>
#include <functional>

#include "frames/programlist/ProgramListGame.h"
#include "platform/Log.h"

namespace frames {
namespace {

// Gives null for a null parent, a child that is absent and a child that is not a movie clip, so
// callers need a single test.
rt::MovieClip* childClip(rt::Container* parent, const std::string& name) {
  return parent ? dynamic_cast<rt::MovieClip*>(parent->getChildByName(name)) : nullptr;
}

// Where `fn_deleteEffect` puts the effect clip once it has played.
constexpr rt::Point kDeleteEffectRest{-78.05, 223.85};

}  // namespace

rt::MovieClip* ProgramListGame::slate() const {
  return _mainMc ? dynamic_cast<rt::MovieClip*>(_mainMc->getChildByName("slate")) : nullptr;
}

rt::MovieClip* ProgramListGame::slatePart(const std::string& name) const { return childClip(slate(), name); }

// Falls back to 1 while `stickLen` is not set, so that the places of different slots never
// coincide.
double ProgramListGame::slotHeight() const { return stickLen > 0 ? stickLen : 1; }

// The centre of slot `k`, in the slate's coordinates: with a slot height of 40, slot 0 lies at 20
// and slot 2 at 100.
double ProgramListGame::programPlace(int k) const { return slotHeight() / 2 + k * slotHeight(); }

// Same spacing as the program strip, but counted from the y of `refFnPallete`: at 300 with a
// height of 40, slot 1 lies at 360.
double ProgramListGame::functionPlace(int k) const {
  auto* fn = slatePart("refFnPallete");
  return (fn ? fn->y() : 0) + slotHeight() / 2 + k * slotHeight();
}

int ProgramListGame::codeOfKey(const rt::MovieClip& key) const {
  const auto it = m_values.keys.find(key.name());
  return it == m_values.keys.end() ? kEmpty : it->second;
}

// A key may have another parent than the slots, so its position goes through global coordinates
// before it is compared with a slot's y. Without a slate or a parent the raw position is returned.
rt::Point ProgramListGame::inSlate(const rt::DisplayObject& o) const {
  auto* s = slate();
  if (!s || !o.parent()) return {o.x(), o.y()};
  return s->globalToLocal(o.parent()->localToGlobal({o.x(), o.y()}));
}

bool ProgramListGame::editorOpen() const {
  // The editor is live while editing and, once a run has been judged a win,
  // until the dialog shows; never during a run, a dialog or after Back.
  return !m_leaving && m_inLevel &&
         (m_state == LevelState::Editing ||
          (m_values.editsDuringVictory && (m_state == LevelState::WinWait || m_state == LevelState::Victory)));
}

// ---- The model shown in the slots ------------------------------------------------

void ProgramListGame::syncStrips() {
  // Copies one strip into its row of slots: slot `k` shows block `k`, and slots past the strip's
  // end are hidden and reset to frame 1. Only frames and visibility change here; `placing` sets
  // the positions.
  auto show = [&](std::vector<rt::MovieClip*>& slots, const BlockStrip& strip) {
    for (int k = 0; k < static_cast<int>(slots.size()); ++k) {
      rt::MovieClip* slot = slots[static_cast<size_t>(k)];
      auto* face = childClip(slot, "ab");
      auto* xy = childClip(slot, "xy");
      if (k < strip.size()) {
        const Block& b = strip.at(k);
        slot->setVisible(true);
        if (face) {
          const std::string label = rules().blockNames().label(b.code);
          // A face with a frame labelled for the block shows that frame; otherwise the block's
          // code serves as the frame number.
          if (!label.empty() && face->frameOfLabel(label) > 0) face->gotoAndStop(label);
          else face->gotoAndStop(b.code);
        }
        if (xy) {
          xy->gotoAndStop(b.counter);
          xy->setVisible(b.counterShown && b.code == kLoopStart);
        }
      } else {
        slot->setVisible(false);
        if (face) face->gotoAndStop(1);
        if (xy) {
          xy->gotoAndStop(1);
          xy->setVisible(false);
        }
      }
    }
  };
  show(dispArr, m_program);
  show(displayArr, m_function);
}

// Lays out both strips from the model alone, so it also closes a gap left by a drag and puts a
// released block in line. Edits that add, remove or move blocks call it after `syncStrips`.
void ProgramListGame::placing() {
  for (rt::MovieClip* stick : stickArr) {
    stick->setHeight(stickLen);
    stick->setVisible(false);
  }
  const double bracketW = stickArr.empty() ? 0 : stickArr.front()->width();
  const std::vector<int> depth = m_program.depths();
  for (int k = 0; k < static_cast<int>(dispArr.size()); ++k) {
    rt::MovieClip* slot = dispArr[static_cast<size_t>(k)];
    if (k < m_program.size()) {
      // Nesting indents the face inside its slot, not the slot itself: at depth 2 with a bracket
      // width of 10 the face moves 20 to the right.
      if (auto* face = slot->getChildByName("ab")) face->setX(slateElementPos + bracketW * depth[static_cast<size_t>(k)]);
      slot->setY(programPlace(k));
    } else {
      // Unused slots are parked at a fixed y, which the drop scans in `fn_up` still see; that is
      // why those scans clamp their result to the strip's size.
      slot->setY(m_values.parkY);
    }
  }
  // Brackets in the order the loops close; a strip with more loops than
  // brackets shows the first ones.
  size_t next = 0;
  for (const auto& [start, end] : m_program.loops()) {
    if (next >= stickArr.size()) break;
    rt::MovieClip* stick = stickArr[next++];
    const rt::MovieClip* from = dispArr[static_cast<size_t>(start)];
    // The bracket starts at the centre of the loop's first slot and reaches the centre of its
    // last: a loop from slot 1 to slot 4 is three slot heights long. Slot positions must therefore
    // be set before this loop runs.
    stick->setPos(from->x() - from->width() / 2 + bracketW * depth[static_cast<size_t>(start)], from->y());
    stick->setHeight(stickLen * (end - start));
    stick->setVisible(true);
  }
  for (int k = 0; k < static_cast<int>(displayArr.size()); ++k) {
    rt::MovieClip* slot = displayArr[static_cast<size_t>(k)];
    slot->setY(k < m_function.size() ? functionPlace(k) : m_values.parkY);
  }
}

// ---- Command keys ---------------------------------------------------------------

void ProgramListGame::fn_down(rt::MovieClip* key) {
  // One thing is held at a time: `currentMc` is a key from the panel, `currMc` a placed block, and
  // either one refuses a new press.
  if (!editorOpen() || currentMc || currMc || !key->visible()) return;
  currentMc = key;
  m_keyHome = {key->x(), key->y()};
  // These two tell a tap from a drag at release: `isShifted` turns true at the first mouse move,
  // and `pt1` is set only once the key has been over a strip.
  pt1.reset();
  isShifted = false;
  _stage.startDrag(key);
  key->bringToFront();
  _stage.addEventListener(rt::ev::MOUSE_MOVE, [this](rt::Event&) { fn_move_(); }, {"fn_move_", false, levelToken()});
  _stage.addEventListener(rt::ev::MOUSE_UP, [this](rt::Event&) { fn_up(); }, {"fn_up", false, levelToken()});
}

void ProgramListGame::fn_move_() {
  if (!currentMc) return;
  isShifted = true;
  auto* main = slatePart("refMainPallete");
  auto* fn = slatePart("refFnPallete");
  std::vector<rt::MovieClip*>* slots = nullptr;
  std::function<double(int)> place;
  // The program strip is tested first, so a key touching both areas counts for the program.
  if (main && currentMc->hitTestObject(*main)) {
    slots = &dispArr;
    place = [this](int k) { return programPlace(k); };
  } else if (fn && currentMc->hitTestObject(*fn)) {
    slots = &displayArr;
    place = [this](int k) { return functionPlace(k); };
  }
  // Away from both strips the last `pt1` and gap stay as they are; `fn_up` tests the overlap
  // again, so a release out here inserts nothing.
  if (!slots) return;
  pt1 = inSlate(*currentMc);
  // The slots below the drop point open a gap a key high.
  const double gap = currentMc->height();
  for (int k = 0; k < static_cast<int>(slots->size()); ++k) {
    rt::MovieClip* slot = (*slots)[static_cast<size_t>(k)];
    if (!slot->visible()) continue;
    // The test uses the slot's present y, gap included, so an opened gap does not flicker. With
    // height and gap 40, a key at 50 pushes slot 1 from 60 to 100, and the slot returns only when
    // the key passes 100.
    slot->setY(slot->y() < pt1->y ? place(k) : place(k) + gap);
  }
}

// Ends a key press: a tap appends to the program, a drag inserts where it was dropped, and a drag
// released elsewhere changes nothing. In each case the key goes home and the strips are drawn
// again from the model.
void ProgramListGame::fn_up() {
  _stage.removeEventListener(rt::ev::MOUSE_MOVE, "fn_move_");
  _stage.removeEventListener(rt::ev::MOUSE_UP, "fn_up");
  rt::MovieClip* key = currentMc;
  currentMc = nullptr;
  if (!key) return;
  if (_stage.dragging() == key) _stage.stopDrag();
  const int code = codeOfKey(*key);
  auto* main = slatePart("refMainPallete");
  auto* fn = slatePart("refFnPallete");
  if (!isShifted) {
    // A tap appends to the program strip; the drop sound plays whatever happens.
    playSound(m_values.sounds.drop);
    (void)m_program.append(code);
  } else if (main && key->hitTestObject(*main) && pt1) {
    // A loop start asks for two free slots, other blocks for one. With a single slot left, a
    // dragged loop start is turned away without a sound.
    const int need = code == kLoopStart ? 2 : 1;
    if (m_program.freeSlots() >= need) {
      // The block goes before the first slot lying below the drop point, or at the end when there
      // is none. The slots still stand where `fn_move_` shifted them: with slot 1 pushed to 100, a
      // drop at 50 gives target 1.
      int target = m_program.size();
      for (int k = 0; k < static_cast<int>(dispArr.size()); ++k)
        if (dispArr[static_cast<size_t>(k)]->y() > pt1->y) {
          target = std::min(k, m_program.size());
          break;
        }
      playSound(m_values.sounds.drop);
      (void)m_program.insert(target, code);
    }
  } else if (fn && key->hitTestObject(*fn) && pt1 && (!m_values.functionKeyGuard || [&] {
               // With `functionKeyGuard` set, a drop on the function strip counts only while both
               // the input panel and its `btnFn` key are visible.
               auto* panel = playPart("inputPanel");
               auto* call = panel ? panel->getChildByName("btnFn") : nullptr;
               return call && call->visible() && panel->visible();
             }())) {
    // Unlike the program strip, this one has no fallback to the end: when no slot lies below the
    // drop point, nothing is inserted.
    int target = -1;
    for (int k = 0; k < static_cast<int>(displayArr.size()); ++k)
      if (displayArr[static_cast<size_t>(k)]->y() > pt1->y) {
        target = std::min(k, m_function.size());
        break;
      }
    if (target >= 0) {
      playSound(m_values.sounds.drop);
      (void)m_function.insert(target, code);  // loops and calls are refused here
    }
  }
  // Must come after the hit tests above, which need the key where it was dropped.
  key->setPos(m_keyHome.x, m_keyHome.y);
  syncStrips();
  placing();
}

// ---- Placed blocks --------------------------------------------------------------

void ProgramListGame::fn_o_down(int slot) {
  // An empty slot can be pressed too: it is held but not dragged, and `fn_o_up` then finds it past
  // the end of the strip and edits nothing.
  if (!editorOpen() || currentMc || currMc || slot >= static_cast<int>(dispArr.size())) return;
  currMc = dispArr[static_cast<size_t>(slot)];
  m_heldSlot = slot;
  m_heldInFunction = false;
  // Needed later for more than putting the block back: `moveTarget` measures the travel from here.
  m_heldHome = {currMc->x(), currMc->y()};
  if (auto* bin = playPart("bin")) bin->setVisible(m_values.binShown);
  currMc->bringToFront();
  if (slot < m_program.size()) _stage.startDrag(currMc);
  _stage.addEventListener(rt::ev::MOUSE_UP, [this](rt::Event&) { fn_o_up(); }, {"fn_o_up", false, levelToken()});
}

// The counterpart of `fn_o_down` for the function strip; it leaves the bin's visibility alone.
void ProgramListGame::functionPart_down(int slot) {
  if (!editorOpen() || currentMc || currMc || slot >= static_cast<int>(displayArr.size())) return;
  currMc = displayArr[static_cast<size_t>(slot)];
  m_heldSlot = slot;
  m_heldInFunction = true;
  m_heldHome = {currMc->x(), currMc->y()};
  currMc->bringToFront();
  if (slot < m_function.size()) _stage.startDrag(currMc);
  _stage.addEventListener(rt::ev::MOUSE_UP, [this](rt::Event&) { functionPart_up(); },
                          {"functionPart_up", false, levelToken()});
}

void ProgramListGame::playDeleteEffect(rt::Point at) {
  auto* fx = slatePart("deleteEffect");
  if (!fx) return;
  fx->setPos(at.x, at.y);
  fx->setVisible(true);
  fx->bringToFront();
  // The last frame's script ends the effect, so the clip plays once instead of looping.
  fx->setFrameScript(fx->totalFrames(), [this] { fn_deleteEffect(); }, levelToken());
  fx->gotoAndPlay(1);
}

// Runs when the effect has played out, and also straight after its start when `fn_o_up` finds that
// the block may not be deleted. The script is cleared so that it cannot fire again.
void ProgramListGame::fn_deleteEffect() {
  auto* fx = slatePart("deleteEffect");
  if (!fx) return;
  fx->setFrameScript(fx->totalFrames(), nullptr);
  fx->setVisible(false);
  fx->gotoAndStop(1);
  fx->setPos(kDeleteEffectRest.x, kDeleteEffectRest.y);
}

// The shared end of both block drags: stops the drag, clears the held state and reports where the
// block was let go. On return the block stands at its home again, so the caller works from `drop`.
// Gives nothing when no block was held.
std::optional<ProgramListGame::Release> ProgramListGame::releaseHeld(const std::string& listener) {
  _stage.removeEventListener(rt::ev::MOUSE_UP, listener);
  Release r{currMc, m_heldSlot, {}, false, false};
  currMc = nullptr;
  m_heldSlot = -1;
  if (!r.held) return std::nullopt;
  if (_stage.dragging() == r.held) _stage.stopDrag();
  auto* bin = playPart("bin");
  if (bin) bin->setVisible(false);
  // Where the block itself came to rest decides, not the pointer; the
  // bin's area counts though it is hidden.
  r.drop = {r.held->x(), r.held->y()};
  // Tested while the block is still where it was dropped; the next step sends it home.
  r.onBin = bin && r.held->hitTestObject(*bin);
  // The slate as it stands without the block, which is one of its children.
  r.held->setPos(m_heldHome.x, m_heldHome.y);
  // The slate's bounds are taken with the block at home, since a child dragged far out would
  // stretch them and the overlap would always hold. The block then goes back to the drop point for
  // its own bounds, and home again.
  if (auto* s = slate()) {
    const rt::Rect area = s->getBounds(nullptr);
    r.held->setPos(r.drop.x, r.drop.y);
    r.onSlate = r.held->getBounds(nullptr).intersects(area);
    r.held->setPos(m_heldHome.x, m_heldHome.y);
  }
  return r;
}

// Finds the slot a dragged block should move to, or -1 to leave it. Travel must exceed `least`.
// With a slot height of 40, block 3 (home 140) dropped at 50 goes to slot 1, the first one below
// the drop; block 0 (home 20) dropped at 110 goes to slot 2, the last one above it.
int ProgramListGame::moveTarget(const Release& r, int size, double least, bool skipSelf,
                                const std::function<double(int)>& place) const {
  const double travel = r.drop.y - m_heldHome.y;
  int target = -1;
  // An upward drop above the slate's origin is no move.
  if (travel < -least && r.drop.y >= 0) {
    for (int k = 0; k < size; ++k)
      if ((!skipSelf || k != r.from) && place(k) > r.drop.y) return k;
  } else if (travel > least) {
    for (int k = r.from + 1; k < size; ++k)
      if (place(k) < r.drop.y) target = k;
  }
  return target;
}

void ProgramListGame::fn_o_up() {
  const auto r = releaseHeld("fn_o_up");
  if (!r) return;
  if (r->from < m_program.size()) {
    if (r->onBin) {
      playSound(m_values.sounds.remove);
      playDeleteEffect(r->drop);
      // Sound and effect have already started at this point; for a loop end the effect is hidden
      // at once and the block returns to its place.
      if (m_program.at(r->from).code == kLoopEnd) fn_deleteEffect();  // a loop end is never deleted alone
      else (void)m_program.remove(r->from);
    } else if (!m_values.releaseMustOverlapSlate || r->onSlate) {
      // The drop sound plays even when the block has not travelled far enough to move.
      playSound(m_values.sounds.drop);
      const int target = moveTarget(*r, m_program.size(), slotHeight(), false, [this](int k) { return programPlace(k); });
      if (target >= 0) (void)m_program.move(r->from, target);
    }
  }
  syncStrips();
  placing();
}

// Like `fn_o_up`, but a delete can also require the block to be clear of both strips. A block that
// hits the bin and fails that test is treated as a move instead.
void ProgramListGame::functionPart_up() {
  const auto r = releaseHeld("functionPart_up");
  if (!r) return;
  if (r->from < m_function.size()) {
    // A block that still touches a strip area is not taken for a delete.
    const bool offStrips = !m_values.functionDeleteOffStrips || [&] {
      // `releaseHeld` has already sent the block home, so it is put back at the drop point for
      // these tests and then returned.
      const rt::Point home{r->held->x(), r->held->y()};
      r->held->setPos(r->drop.x, r->drop.y);
      bool off = true;
      for (const char* name : {"refFnPallete", "refMainPallete"})
        if (auto* area = slatePart(name); area && r->held->hitTestObject(*area)) off = false;
      r->held->setPos(home.x, home.y);
      return off;
    }();
    if (r->onBin && offStrips) {
      if (m_values.sounds.functionDeleteSound) playSound(m_values.sounds.remove);
      playDeleteEffect(r->drop);
      (void)m_function.remove(r->from);
    } else if (!m_values.releaseMustOverlapSlate || r->onSlate) {
      // With the threshold a block must travel more than a slot height before it moves; without it
      // any travel counts.
      const bool threshold = m_values.functionMoveNeedsTravel;
      const int target = moveTarget(*r, m_function.size(), threshold ? slotHeight() : 0, !threshold,
                                    [this](int k) { return functionPlace(k); });
      if (target >= 0) (void)m_function.move(r->from, target);
    }
  }
  syncStrips();
  placing();
  // `placing` sets only the y of the function slots, so their faces are brought back to the
  // unindented x here.
  for (rt::MovieClip* slot : displayArr)
    if (auto* face = slot->getChildByName("ab")) face->setX(slateElementPos);
}

// Steps the counter of a loop start. The counter clip's frame count is handed to the model as the
// limit, because `syncStrips` uses the counter as a frame number. No position changes, so
// `placing` is not needed.
void ProgramListGame::fn_xy_click(int slot) {
  if (!editorOpen() || slot >= m_program.size() || m_program.at(slot).code != kLoopStart) return;
  auto* xy = childClip(dispArr[static_cast<size_t>(slot)], "xy");
  if (!xy || !xy->visible()) return;
  m_program.tapCounter(slot, xy->totalFrames(), m_values.counterReachesLast);
  syncStrips();
}

// Abandons whatever is held without editing a strip. It does not know which gesture was under way,
// so it removes the listeners of all of them, and calling it with nothing held does no harm.
void ProgramListGame::dropHeld() {
  _stage.removeEventListener(rt::ev::MOUSE_MOVE, "fn_move_");
  _stage.removeEventListener(rt::ev::MOUSE_UP, "fn_up");
  _stage.removeEventListener(rt::ev::MOUSE_UP, "fn_o_up");
  _stage.removeEventListener(rt::ev::MOUSE_UP, "functionPart_up");
  rt::DisplayObject* dragged = _stage.dragging();
  if (currentMc) {
    if (dragged == currentMc) _stage.stopDrag();
    currentMc->setPos(m_keyHome.x, m_keyHome.y);
    currentMc = nullptr;
  }
  if (currMc) {
    if (dragged == currMc) _stage.stopDrag();
    currMc->setPos(m_heldHome.x, m_heldHome.y);
    currMc = nullptr;
    m_heldSlot = -1;
    if (auto* bin = _mainMc ? dynamic_cast<rt::MovieClip*>(_mainMc->getChildByName("bin")) : nullptr)
      bin->setVisible(false);
  }
}

}  // namespace frames
