// The program strip and the command palette: keys are tapped into the first
// free slot or dragged onto the nearest one; placed keys are dragged to
// another slot or off the strip to delete them.
#include <algorithm>

#include "frames/sequence/SequenceGame.h"
#include "frames/sequence/StripRules.h"
#include "platform/Log.h"
#include "platform/Tween.h"

namespace frames {
namespace {

// Children draw in index order, so the last index puts the object above its siblings only.
// Something under another parent stays above it until that parent is raised too. An object without
// a parent is left alone.
void toFront(rt::DisplayObject* o) {
  if (o && o->parent()) o->parent()->setChildIndex(o, o->parent()->numChildren() - 1);
}

}  // namespace

// The face is the frame label a slot takes to show this command. The table of key names is asked
// first, so an entry there wins over an object key's own name. An empty result means the key
// places nothing: fn_up logs it and only returns the key home.
std::string SequenceGame::faceOfKey(const rt::MovieClip& key) const {
  auto it = m_values.keyFaces.find(key.name());
  if (it != m_values.keyFaces.end()) return it->second;
  // An object key's face is its own name.
  if (m_values.objectKeyPanel && key.parent() && key.parent()->name() == "objPannel" && key.frameOfLabel(key.name()) > 0)
    return key.name();
  return {};
}

// Looked up afresh on each call, in the panel's child order. The result is empty when the level
// type has no object keys or the art lacks the panel, so callers can loop over it without checks.
std::vector<rt::MovieClip*> SequenceGame::objectKeys() const {
  std::vector<rt::MovieClip*> out;
  if (!m_values.objectKeyPanel || !_mainMc) return out;
  auto* slate = dynamic_cast<rt::MovieClip*>(_mainMc->getChildByName("slate"));
  auto* panel = slate ? dynamic_cast<rt::Container*>(slate->getChildByName("objPannel")) : nullptr;
  if (!panel) return out;
  for (const auto& child : panel->children()) {
    // A child that is no clip, or has no frame of its own name, is no key and stays inert.
    auto* key = dynamic_cast<rt::MovieClip*>(child.get());
    if (key && !key->name().empty() && key->frameOfLabel(key->name()) > 0) out.push_back(key);
  }
  return out;
}

// showHint writes its ghosts as "h_" plus the word, for example "h_up". The test accepts "h_"
// anywhere in the label, so the label of an ordinary face must not contain it.
bool SequenceGame::isGhost(const rt::MovieClip& slot) { return slot.currentLabel().find("h_") != std::string::npos; }

// Entry i belongs to dispArr[i], in the coordinates of the slots' parent. A slot being dragged
// reports where it is now, not its place in the strip.
std::vector<rt::Point> SequenceGame::slotPositions() const {
  std::vector<rt::Point> out;
  for (const rt::MovieClip* slot : dispArr) out.push_back({slot->x(), slot->y()});
  return out;
}

// Strip order comes from the names t1, t2, t3 and so on, not from child order, so raising a slot
// to the front does not reorder the program. The count ends at the first gap: with t1, t2 and t4
// the strip has two slots.
std::vector<rt::MovieClip*> SequenceGame::slotsOf(rt::MovieClip& slate) const {
  std::vector<rt::MovieClip*> out;
  for (int n = 1;; ++n) {
    auto* slot = dynamic_cast<rt::MovieClip*>(slate.getChildByName("t" + std::to_string(n)));
    if (!slot) break;
    out.push_back(slot);
  }
  return out;
}

bool SequenceGame::tapTarget(const rt::MovieClip& slot) const {
  return isEmpty(slot) || (m_values.tapFillsGhosts && isGhost(slot));
}

// The listeners come off while dispArr still lists the old slots; once it is cleared they could no
// longer be reached from here. Without a slate the strip stays empty.
void SequenceGame::buildStrip() {
  removeListenr();
  dispArr.clear();
  auto* slate = playPart("slate");
  if (!slate) return;
  dispArr = slotsOf(*slate);
  for (rt::MovieClip* slot : dispArr) slot->gotoAndStop(1);
  if (dispArr.size() < 2) rt::log("the strip panel holds " + std::to_string(dispArr.size()) + " slots; it needs two at least");
}

void SequenceGame::armKeys() {
  auto* panel = palette();
  if (!panel) return;
  for (const std::string& name : m_values.armedKeys)
    if (auto* key = part(panel, name))
      key->addEventListener(rt::ev::MOUSE_DOWN, [this, key](rt::Event&) { fn_down(key); }, {"fn_down", false, levelToken()});
  for (rt::MovieClip* key : objectKeys()) {
    // An object key rests on the frame labelled with its own name, which is also the face it
    // places.
    key->gotoAndStop(key->name());
    key->addEventListener(rt::ev::MOUSE_DOWN, [this, key](rt::Event&) { fn_down(key); }, {"fn_down", false, levelToken()});
  }
  if (auto* play = part(panel, "PlayBtn"))
    play->addEventListener(rt::ev::MOUSE_DOWN, [this](rt::Event&) { onplatBtnPress(); },
                           {"onplatBtnPress", false, levelToken()});
}

// The palette sits on the root when the layout gives it a place of its own, and inside the slate
// otherwise.
void SequenceGame::disarmKeys() {
  rt::MovieClip* panel = nullptr;
  if (_mainMc && !m_values.layout.paletteAt.empty()) {
    panel = dynamic_cast<rt::MovieClip*>(_mainMc->getChildByName("inputPanel"));
  } else if (auto* slate = _mainMc ? dynamic_cast<rt::MovieClip*>(_mainMc->getChildByName("slate")) : nullptr) {
    panel = dynamic_cast<rt::MovieClip*>(slate->getChildByName("inputPanel"));
  }
  if (panel) {
    // Every child is covered, not just the armed names; the listener's name selects what is
    // removed.
    for (const auto& child : panel->children()) child->removeEventListener(rt::ev::MOUSE_DOWN, "fn_down");
    if (auto* play = panel->getChildByName("PlayBtn")) play->removeEventListener(rt::ev::MOUSE_DOWN, "onplatBtnPress");
  }
  for (rt::MovieClip* key : objectKeys()) {
    key->gotoAndStop(key->name());
    key->removeEventListener(rt::ev::MOUSE_DOWN, "fn_down");
  }
  if (auto* hint = _mainMc ? _mainMc->getChildByName("hint") : nullptr)
    hint->removeEventListener(rt::ev::MOUSE_DOWN, "showHint");
}

void SequenceGame::armResetButton() {
  auto* reset = playPart("btnReset");
  auto* slate = playPart("slate");
  if (!reset) return;
  scalingheight(reset, 0.12);
  // The offset is a share of the button's own width, so it follows the scaling done just before: a
  // button 100 wide stands at x = 10 on a screen without a notch.
  reset->setX((iphoneX ? m_values.layout.resetXNotched : 0.1) * reset->width());
  reset->setY((slate ? slate->y() : _height / 2) + m_values.layout.resetBelowSlate * _height);
  if (slate && reset->parent()) {
    // On a narrow screen (4:3) the strip panel reaches under the button's
    // place beside it: the button stands just above the panel's left end.
    const rt::Rect panel = slate->getBounds(reset->parent());
    const rt::Rect button = reset->getBounds(reset->parent());
    // Both rectangles are in the space of the button's parent, so their edges compare directly.
    // With the panel's top at 700, a screen height of 1000 and a button 120 high, y becomes 700 -
    // 10 - 60 = 630.
    if (button.x + button.width > panel.x && panel.y < _height)
      reset->setY(panel.y - 0.01 * _height - button.height / 2);
  }
  reset->setAlpha(1);
  reset->addEventListener(rt::ev::CLICK, [this](rt::Event&) { resetInput(); }, {"resetInput", false, levelToken()});
}

void SequenceGame::resetInput() {
  if (m_state != LevelState::Editing || m_leaving) return;
  if (!m_values.resetRestartsLevel) {
    // Only the strip empties (hint ghosts too); the board stays as it is.
    removeListenr();
    // Frame 1 is the empty slot. The slots need no listeners now, as addListenr arms them again
    // when the next key is placed.
    for (rt::MovieClip* slot : dispArr) slot->gotoAndStop(1);
    return;
  }
  // The listener goes before the restart begins, so a second click cannot start another one.
  if (auto* reset = playPart("btnReset")) reset->removeEventListener(rt::ev::CLICK, "resetInput");
  m_restartNext = true;
  onResetInput();
  if (m_values.resetPlaysRestart && !m_values.sounds.restart.empty())
    tutSndChannel.play(m_values.sounds.restart, levelToken());
  setGame(std::nullopt, false);
}

// ---- Key drags -----------------------------------------------------------------

void SequenceGame::fn_down(rt::MovieClip* key) {
  // One drag at a time, whether of a key or of a placed slot: both handlers test both pointers.
  if (!editable() || m_leaving || m_dragKey || m_dragSlot) return;
  m_dragKey = key;
  m_dragKeyHome = {key->x(), key->y()};
  _stage.startDrag(key);
  // From here on pointHandAt returns early, so tutorial cards no longer move the hand; showHint
  // can still show it.
  m_handParked = true;
  if (m_values.hintHandLoops) {
    stopHand();
  } else if (auto* hand = dynamic_cast<rt::MovieClip*>(_mainMc->getChildByName("tapHand"))) {
    // A tween still running would pull the hand back after it is parked off the left edge.
    rt::killTweensOf(hand);
    hand->setX(-2 * _width);
  }
  // The dragged key is drawn over the slots (a palette on the root lies over them already).
  toFront(key);
  // Raising the key only orders it within its panel. The panel shares the slate with the slots, so
  // it has to be raised as well.
  if (m_values.layout.paletteAt.empty()) toFront(key->parent());
  // The release is heard on the stage because the pointer may be anywhere when it is let go.
  _stage.addEventListener(rt::ev::MOUSE_UP, [this](rt::Event&) { fn_up(); }, {"fn_up", false, levelToken()});
}

void SequenceGame::fn_up() {
  _stage.removeEventListener(rt::ev::MOUSE_UP, "fn_up");
  rt::MovieClip* key = m_dragKey;
  m_dragKey = nullptr;
  if (!key) return;
  _stage.stopDrag();
  playReleaseClick();
  if (m_values.releaseHidesShowTutorial)
    if (auto* shw = dynamic_cast<rt::MovieClip*>(_mainMc->getChildByName("shwTut"))) shw->setVisible(false);
  const std::string face = faceOfKey(*key);
  auto* slate = playPart("slate");
  auto* drop = slate ? part(slate, "refMainPallete") : nullptr;
  const rt::Point at{key->x(), key->y()};
  if (face.empty()) {
    rt::log("key " + key->name() + " has no face");
  } else if (m_values.keyTapFillsSlot && isTap(m_dragKeyHome, at, key->width())) {
    // A tap: the first free slot in strip order.
    for (rt::MovieClip* slot : dispArr)
      if (tapTarget(*slot)) {
        slot->gotoAndStop(face);
        addListenr();
        break;
      }
  } else if (drop && slate && key->hitTestObject(*drop)) {
    // A drop: the nearest slot, the earlier one of equally near slots.
    const rt::Point p = key->parent()->transformTo(slate).apply(at.x, at.y);
    // The slots' positions are in slate space, so the key's position is converted from its own
    // panel first.
    const int best = nearestSlot(slotPositions(), p);
    if (best >= 0) {
      dispArr[best]->gotoAndStop(face);
      addListenr();
      if (m_values.sounds.overWhatPlays) playReleaseClick();
    }
  }
  // Whatever happened, the key returns to the palette: placing copies its face, and the same key
  // can be used again.
  key->setPos(m_dragKeyHome.x, m_dragKeyHome.y);
}

// ---- Placed-key drags ----------------------------------------------------------

void SequenceGame::addListenr() {
  // fn_o_down checks this flag as well as the listener. Empty slots are skipped below, so each
  // placement has to call this again to arm the slot it filled.
  m_slotsArmed = true;
  for (rt::MovieClip* slot : dispArr)
    if (!isEmpty(*slot) && (m_values.ghostsDraggable || !isGhost(*slot)))
      slot->addEventListener(rt::ev::MOUSE_DOWN, [this, slot](rt::Event&) { fn_o_down(slot); },
                             {"fn_o_down", false, levelToken()});
}

void SequenceGame::removeListenr() {
  m_slotsArmed = false;
  for (rt::MovieClip* slot : dispArr) slot->removeEventListener(rt::ev::MOUSE_DOWN, "fn_o_down");
}

void SequenceGame::fn_o_down(rt::MovieClip* slot) {
  if (!editable() || m_leaving || !m_slotsArmed || isEmpty(*slot) || m_dragKey || m_dragSlot)
    return;
  m_dragSlot = slot;
  m_dragSlotHome = {slot->x(), slot->y()};
  if (m_values.slotPressHidesShowTutorial)
    if (auto* show = playPart("shwTut")) show->setVisible(false);
  // No slot can be picked up during the drag; fn_o_up arms them again at its end.
  removeListenr();
  toFront(slot);
  _stage.startDrag(slot);
  _stage.addEventListener(rt::ev::MOUSE_UP, [this](rt::Event&) { fn_o_up(); }, {"fn_o_up", false, levelToken()});
}

// The release has three outcomes: off the strip the command is deleted, far enough along it the
// face moves to another slot, and otherwise nothing changes. In each case the clip itself returns
// to its home, since only faces move between slots.
void SequenceGame::fn_o_up() {
  _stage.removeEventListener(rt::ev::MOUSE_UP, "fn_o_up");
  rt::MovieClip* slot = m_dragSlot;
  m_dragSlot = nullptr;
  if (!slot) return;
  _stage.stopDrag();
  if (m_values.slotReleaseClicks && !m_values.sounds.overWhatPlays) playReleaseClick();
  auto* slate = playPart("slate");
  auto* drop = slate ? part(slate, "refMainPallete") : nullptr;
  if (drop && !slot->hitTestObject(*drop)) {
    // Off the strip: deleted where it was let go.
    if (auto* effect = part(slate, "deleteEffect")) {
      // Effect and slot are both children of the slate, so the position needs no conversion.
      effect->setPos(slot->x(), slot->y());
      effect->setVisible(true);
      effect->gotoAndPlay(1);
      effect->setFrameScript(effect->totalFrames(), [this] { fn_deleteEffect(); }, levelToken());
    }
    playDeleteSound();
    slot->gotoAndStop(1);
  } else if (m_values.slotMovesStraight ? !isTap(m_dragSlotHome, {slot->x(), slot->y()}, slot->width())
                                         : movedAlongStrip(m_dragSlotHome.x, slot->x(), slot->width())) {
    // Moved along the strip: the nearest other slot takes the face, which
    // overwrites what it held; nothing is swapped or shifted.
    const auto self = static_cast<int>(std::find(dispArr.begin(), dispArr.end(), slot) - dispArr.begin());
    std::vector<rt::Point> homes = slotPositions();
    // The dragged slot's entry holds the release point, so its home is put back before distances
    // are compared.
    if (self < static_cast<int>(homes.size())) homes[self] = m_dragSlotHome;
    const int best = nearestSlot(homes, {slot->x(), slot->y()}, self);
    if (best >= 0) {
      // The frame number is copied, so a ghost stays a ghost. Dragging the first of up, right, w
      // onto the third leaves empty, right, up.
      dispArr[best]->gotoAndStop(slot->currentFrame());
      slot->gotoAndStop(1);
      if (m_values.sounds.overWhatPlays) playReleaseClick();
    }
  }
  // The slot must be home before the next drag, which records its current position as the home.
  slot->setPos(m_dragSlotHome.x, m_dragSlotHome.y);
  addListenr();
}

void SequenceGame::playReleaseClick() {
  if (m_values.sounds.overWhatPlays) tutSndChannel.playOver(m_values.sounds.keyRelease, levelToken());
  else tutSndChannel.play(m_values.sounds.keyRelease, levelToken());
}

void SequenceGame::playDeleteSound() { tutSndChannel.play(m_values.sounds.keyDelete, levelToken()); }

// Runs on the effect's last frame. It removes its own frame script, then hides and rewinds the
// clip for the next deletion.
void SequenceGame::fn_deleteEffect() {
  auto* slate = playPart("slate");
  auto* effect = slate ? dynamic_cast<rt::MovieClip*>(slate->getChildByName("deleteEffect")) : nullptr;
  if (!effect) return;
  effect->setFrameScript(effect->totalFrames(), nullptr);
  effect->setVisible(false);
  effect->gotoAndStop(1);
  effect->setPos(-78.05, 223.85);
}

// Ends the effect at whatever frame it has reached; with the script removed, fn_deleteEffect will
// not follow.
void SequenceGame::resetDeleteEffect() {
  auto* slate = playPart("slate");
  auto* effect = slate ? dynamic_cast<rt::MovieClip*>(slate->getChildByName("deleteEffect")) : nullptr;
  if (!effect) return;
  effect->setFrameScript(effect->totalFrames(), nullptr);
  effect->gotoAndStop(1);
  effect->setVisible(false);
  effect->setPos(0, 0);
}

}  // namespace frames
