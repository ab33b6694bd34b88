#include "games/pathtile/RirezavozOviZare.h"

#include <algorithm>

#include "frames/pathtile/RideRun.h"
#include "platform/Tween.h"
#include "shell/GameContract.h"

namespace games {
namespace {

using frames::pathtile::Cell;
using frames::pathtile::Dir;

const shell::GameRegistry::Registrar reg("RirezavozOviZare",
                                         [](rt::Stage& s) { return std::make_shared<RirezavozOviZare>(s); });

constexpr const char* kWaterSound = "firetrucksounds/water fire.mp3";
constexpr int kWaterReaches = 31;  // the spray's frame where the water meets the fire
constexpr int kFireOut = 81;       // the fire's frame where it is out

}  // namespace

frames::pathtile::PathTileValues RirezavozOviZare::truckValues() {
  frames::pathtile::PathTileValues v = frames::pathtile::rideValues();
  v.plain.recordName = "RirezavozOviZare";
  v.plain.levelFile = rt::FileRef::data("Xml/RirezavozOviZare.xml");
  v.plain.gameName = "Rirezavoz Ovi Zare";
  v.plain.music = "BgSounds/firefighterbg.mp3";
  v.plain.categoryTitleKey = "Coding Basics";  // under every tile, in the tile's colour
  v.plain.afterWin = frames::plain::PlainValues::AfterWin::NextAlways;
  v.trayClips = 10;
  v.walkSound = "CommonSounds/engine loop.mp3";
  v.charHeight = 0.13;
  v.goalPlays = true;
  v.plain.backAtNotched = rt::Point{20, 30};
  v.advertPauseMs = 1500;
  v.failSound = "CommonSounds/WhistleShort11.mp3";
  v.victorySound = "CommonSounds/Cheerkids1.mp3";
  return v;
}

RirezavozOviZare::RirezavozOviZare(rt::Stage& stage) : RirezavozOviZare(stage, truckValues()) {}
RirezavozOviZare::RirezavozOviZare(rt::Stage& stage, frames::pathtile::PathTileValues values)
    : PathTileGame(stage, std::move(values)) {}

std::unique_ptr<frames::pathtile::StraightRun> RirezavozOviZare::makeRun() const {
  return std::make_unique<frames::pathtile::FireRun>(*m_board, m_tile.rules);
}

std::optional<double> RirezavozOviZare::trayStep(int pieces) const {
  const int blanks = static_cast<int>(currentLevel().cells.size());
  if (slotLevel()) {
    if (pieces % 2 == 1) return iphoneX ? (blanks <= 5 ? 2.1 : 1.9) : (blanks <= 5 ? 1.7 : 1.4);
    return iphoneX ? (blanks <= 6 ? 1 / 0.8 : 1.0) : (blanks <= 6 ? 1.0 : 1 / 1.45);
  }
  if (pieces % 2 == 1) return iphoneX ? (blanks <= 5 ? 1.9 : 1.7) : (blanks <= 5 ? 1.5 : 1.2);
  return iphoneX ? (blanks <= 6 ? 1.0 : 1 / 1.2) : (blanks <= 6 ? 1 / 1.4 : 1 / 1.85);
}

// The engine keeps its drawing on every leg: never mirrored.
void RirezavozOviZare::standAtStart() {
  auto* ch = character();
  if (!ch) return;
  ch->setScaleX(originalScaleX);
  ch->gotoAndStop(1);
}

void RirezavozOviZare::onLevelBuilt() {
  // Only the start gets the start mark; the fire cell none.
  if (auto* m = markAt(currentLevel().goal)) m->setVisible(false);
  standAtStart();
  if (auto* hand = mcPart("tut_hand")) {
    hand->gotoAndStop(1);
    scalingheight(hand, 0.07);
    hand->setVisible(false);
  }
  m_handOn = false;
  ipArr.clear();
  _place = 1;
  m_slotDrag = 0;
  placeStrip();
  if (slotLevel()) settingPath();
  if (lvl_number == 0 || lvl_number == 20) handTutorial();
}

void RirezavozOviZare::onReset() { standAtStart(); }

bool RirezavozOviZare::handShown() const {
  auto* hand = mcPart("tut_hand");
  return m_handOn && hand && hand->visible();
}

// The hand shows on t2, plays, then glides to the first gap, over and over,
// until the first press on a piece.
void RirezavozOviZare::handTutorial() {
  auto* hand = mcPart("tut_hand");
  auto* t2 = trayClip(2);
  if (!hand || !t2 || !t2->parent()) return;
  m_handOn = true;
  const rt::Point from = _mc->globalToLocal(t2->parent()->localToGlobal({t2->x(), t2->y()}));
  hand->setPos(from.x, from.y);
  toFront(hand);
  hand->setVisible(true);
  hand->gotoAndPlay(1);
  cue(hand, hand->totalFrames(), [this] {
    auto* h = mcPart("tut_hand");
    if (!h || !m_handOn) return;
    h->gotoAndStop(std::max(1, h->totalFrames() - 1));
    rt::Point to = cellCentre(currentLevel().cells.front());
    if (slotLevel())
      if (auto* z1 = slot(1)) to = onScreen(z1);
    rt::TweenOptions opt;
    opt.ease = rt::Ease::QuadOut;
    opt.token = levelToken();
    opt.onComplete = [this] {
      if (m_handOn) handTutorial();
    };
    rt::tweenTo(h, 1500, {{"x", to.x}, {"y", to.y}}, opt);
  });
  // The first press on a tray piece or a placed piece ends it for this visit.
  _stage.addEventListener(rt::ev::MOUSE_DOWN, [this](rt::Event& e) {
    auto* tray = mcPart(trayName());
    auto* grid = boardClip();
    auto* strip = mcPart("slate");
    for (auto* o = dynamic_cast<rt::DisplayObject*>(e.target); o; o = o->parent())
      if (o == tray || o == grid || (o == strip && strip)) {
        stopHand();
        return;
      }
  }, {"stopHand", true, levelToken()});
}

void RirezavozOviZare::stopHand() {
  if (!m_handOn) return;
  m_handOn = false;
  _stage.removeEventListener(rt::ev::MOUSE_DOWN, "stopHand", true);
  if (auto* hand = mcPart("tut_hand")) {
    rt::killTweensOf(hand);
    hand->gotoAndStop(1);
    hand->setVisible(false);
  }
}

void RirezavozOviZare::onLevelStopped() { stopHand(); }

// After the thirtieth the game leaves as if Back were pressed (" 31").
void RirezavozOviZare::lastLevelWon() { leaveLevel(true); }

void RirezavozOviZare::animateLeg(const frames::pathtile::Outcome& leg, bool first) {
  auto* ch = character();
  if (first) {
    playOn(sndChannel, m_tile.walkSound);
    if (ch) {
      ch->gotoAndStop(2);
      if (auto* inner = childClip(ch, "inner")) inner->gotoAndStop(1);
    }
  }
  frames::pathtile::Outcome unmirrored = leg;
  unmirrored.mirrored.reset();
  legTween(unmirrored);
}

// The road ends with the fire on the engine's right: the water, the fire
// going out, then the win.
void RirezavozOviZare::goalAnimation(const frames::pathtile::Outcome& end) {
  stopChannel(sndChannel);
  auto* ch = character();
  auto* spray = childClip(ch, "inner");
  if (!spray) {
    pathCompleted();
    return;
  }
  if (ch->currentFrame() != 2) {
    ch->gotoAndStop(2);
    spray = childClip(ch, "inner");
  }
  spray->gotoAndPlay(1);
  playOn(sndChannelnew, kWaterSound);
  const Cell fire = end.to;
  cue(spray, kWaterReaches, [this, fire] {
    auto* cell = cellAt(fire);
    if (!cell) {
      pathCompleted();
      return;
    }
    cell->gotoAndStop(6);
    auto* out = childClip(cell, "victory");
    if (!out) {
      pathCompleted();
      return;
    }
    out->gotoAndPlay(1);
    cue(out, kFireOut, [this, fire] {
      if (auto* v = childClip(cellAt(fire), "victory")) {
        v->stop();
        v->setVisible(false);
      }
      pathCompleted();
    });
  });
  cue(spray, spray->totalFrames(), [this] {
    if (auto* s = childClip(character(), "inner")) s->gotoAndStop(1);
  });
}

// ---- The slot layout ---------------------------------------------------------

rt::MovieClip* RirezavozOviZare::slot(int number) const {
  return childClip(mcPart("slate"), ("z" + std::to_string(number)).c_str());
}

rt::MovieClip* RirezavozOviZare::tracker() const { return childClip(mcPart("slate"), "tracker"); }

void RirezavozOviZare::trackerToFirst() {
  if (auto* t = tracker()) {
    t->gotoAndStop(1);
    if (auto* z1 = slot(1)) t->setPos(z1->x(), z1->y());
    t->setVisible(true);
  }
}

rt::Point RirezavozOviZare::onScreen(const rt::DisplayObject* o) const {
  if (!o || !o->parent()) return {0, 0};
  return _mc->globalToLocal(o->parent()->localToGlobal({o->x(), o->y()}));
}

std::vector<std::string> RirezavozOviZare::slots() const {
  std::vector<std::string> out;
  for (int k = 1; k <= 10; ++k) {
    auto* z = slot(k);
    out.push_back(z && z->currentFrame() > 1 ? z->currentLabel() : "");
  }
  return out;
}

// In a slot level the strip (0.15 of the height) and its tray (0.12) take
// the bottom of the screen, on a notched screen above a band of 0.03: the
// board is drawn smaller and higher so that its bottom row stays above them.
frames::pathtile::PathTileValues::Layout RirezavozOviZare::boardLayout() const {
  auto lay = PathTileGame::boardLayout();
  if (!slotLevel()) return lay;
  if (iphoneX) {
    lay.board = 0.57;
    lay.boardY = 0.375;
  } else {
    lay.board = 0.6;
    lay.boardY = 0.4;
  }
  return lay;
}

// Strip and tray at the bottom in a slot level, off the screen otherwise.
void RirezavozOviZare::placeStrip() {
  auto* strip = mcPart("slate");
  auto* panel = mcPart("inputPanel");
  if (strip) strip->setY(99999);
  if (panel) panel->setY(99999);
  if (!slotLevel()) return;
  if (auto* road = mcPart("dirHolder")) road->setY(99999);
  const double W = _width, H = _height;
  double bottom = H;
  if (auto* xp = mcPart("xpatti")) {
    if (iphoneX) {
      scalingheight(xp, 0.03);
      xp->setPos(W / 2, H - xp->height());
      bottom = H - xp->height();
    } else {
      xp->setY(99999);
    }
  }
  if (strip) {
    scalingheight(strip, 0.15);
    // Ten slots at that height run past a narrow screen's sides (4:3): the
    // strip is then drawn smaller so that the first and the tenth are in view.
    auto* first = slot(1);
    auto* last = slot(10);
    if (first && last) {
      const rt::Rect a = first->getBounds(_mc.get()), z = last->getBounds(_mc.get());
      const double span = std::max(a.x + a.width, z.x + z.width) - std::min(a.x, z.x);
      if (span > 0.96 * W) strip->setScale(strip->scaleY() * 0.96 * W / span);
    }
    strip->setPos(W / 2, bottom);
    if (panel) {
      // The tray's pieces were spaced at the tray's height; fitting it keeps them in place.
      scalingheight(panel, 0.12);
      panel->setPos(W / 2, bottom - strip->height());
    }
  }
  if (auto* del = mcPart("deleteEffect")) {
    del->gotoAndStop(1);
    scalingheight(del, 0.15);
    del->setVisible(false);
  }
  for (int k = 1; k <= 10; ++k)
    if (auto* z = slot(k)) z->gotoAndStop(1);
  trackerToFirst();
  const double slotHeight = slot(1) ? slot(1)->getBounds(_mc.get()).height : 0;
  for (int k = 0; k <= 10; ++k) {
    auto* fake = mcPart(k == 0 ? "fakeClip" : "fakeClip" + std::to_string(k));
    if (!fake) continue;
    fake->gotoAndStop(1);
    if (slotHeight > 0) {
      fake->setScaleX(1);
      fake->setScaleY(1);
      const double f = slotHeight / std::max(1.0, fake->height());
      fake->setScaleX(f);
      fake->setScaleY(f);
    }
    fake->setVisible(false);
  }
}

// The road lies ready: every gap holds its piece, which cannot be moved.
void RirezavozOviZare::settingPath() {
  const auto& L = currentLevel();
  for (int pos = 0; pos < m_board->size(); ++pos) {
    m_board->place(pos, L.answer[pos], 0);
    auto* cell = cellAt(L.cells[pos]);
    if (!cell) continue;
    cell->gotoAndStop(2);
    if (auto* inner = childClip(cell, "inner")) inner->gotoAndStop(L.answer[pos]);
    if (auto* del = childClip(cell, "deleteEffect")) {
      del->gotoAndStop(1);
      del->setVisible(false);
    }
    if (auto* m = markAt(L.cells[pos])) m->setVisible(false);
  }
  armPlaced(false);
  armTray(false);
  for (int i = 1; i <= m_tile.trayClips; ++i)
    if (auto* t = trayClip(i))
      t->addEventListener(rt::ev::MOUSE_DOWN, [this, i](rt::Event&) { newonDown(i); }, {"newonDown", false, levelToken()});
  m_slotsArmed = true;
  EmptySpot();
}

void RirezavozOviZare::newonDown(int clip) {
  if (!m_slotsArmed || m_phase != Phase::Placing || _stage.dragging()) return;
  auto* t = trayClip(clip);
  if (!t || !t->visible()) return;
  stopHand();
  currTarget = t;
  m_dragClip = clip;
  m_trayHome = {t->x(), t->y()};
  _stage.startDrag(t);
  toFront(t);
  toFront(t->parent());
  _stage.addEventListener(rt::ev::MOUSE_UP, [this](rt::Event&) { newonUp(); }, {"newonUp", false, levelToken()});
}

void RirezavozOviZare::newonUp() {
  _stage.removeEventListener(rt::ev::MOUSE_UP, "newonUp");
  _stage.stopDrag();
  rt::MovieClip* t = currTarget;
  currTarget = nullptr;
  if (!t) return;
  playSound(frames::pathtile::kDropSound);
  auto* mark = tracker();
  auto* z = slot(_place);
  if (m_phase == Phase::Placing && m_slotsArmed && mark && z && _place > 0 && t->hitTestObject(*mark)) {
    z->gotoAndStop(t->currentLabel());
    ipArr.push_back({_place, m_dragClip});
    t->setVisible(false);
  }
  t->setPos(m_trayHome.x, m_trayHome.y);
  EmptySpot();
}

// The marker on the first empty used slot, the road cell of that number
// blinking; with none empty the order is judged.
void RirezavozOviZare::EmptySpot() {
  if (m_phase != Phase::Placing) return;
  const auto& L = currentLevel();
  const int n = static_cast<int>(L.cells.size());
  for (int k = 1; k <= n; ++k) {
    auto* z = slot(k);
    if (!z || z->currentFrame() != 1) continue;
    if (auto* t = tracker()) {
      t->setPos(z->x(), z->y());
      t->setVisible(true);
      toFront(t);
    }
    if (auto* blink = marker()) {
      if (auto* cell = cellAt(L.cells[k - 1])) blink->setPos(cell->x(), cell->y());
      blink->setVisible(true);
      toFront(blink);
    }
    _place = k;
    updateSlots();
    return;
  }
  _place = 0;
  if (auto* t = tracker()) t->setVisible(false);
  if (auto* blink = marker()) blink->setVisible(false);
  fn_complete();
}

// Filled slots answer presses, empty ones do not.
void RirezavozOviZare::updateSlots() {
  for (int k = 1; k <= 10; ++k) {
    auto* z = slot(k);
    if (!z) continue;
    z->removeEventListener(rt::ev::MOUSE_DOWN, "fn_down");
    if (m_slotsArmed && z->currentFrame() > 1)
      z->addEventListener(rt::ev::MOUSE_DOWN, [this, k](rt::Event&) { fn_down(k); }, {"fn_down", false, levelToken()});
  }
}

void RirezavozOviZare::fn_down(int number) {
  if (!m_slotsArmed || m_phase != Phase::Placing || _stage.dragging()) return;
  auto* z = slot(number);
  auto* fake = mcPart("fakeClip");
  if (!z || z->currentFrame() == 1) return;
  stopHand();
  m_slotDrag = number;
  m_slotHome = {z->x(), z->y()};
  if (fake) {
    fake->gotoAndStop(z->currentLabel());
    const rt::Point p = onScreen(z);
    fake->setPos(p.x, p.y);
    toFront(fake);
    fake->setVisible(true);
  }
  _stage.startDrag(z);
  toFront(z);
  _stage.addEventListener(rt::ev::ENTER_FRAME, [this](rt::Event&) {
    auto* f = mcPart("fakeClip");
    if (auto* dragged = slot(m_slotDrag); f && dragged) {
      const rt::Point p = onScreen(dragged);
      f->setPos(p.x, p.y);
    }
  }, {"fc_enterFrame", false, levelToken()});
  _stage.addEventListener(rt::ev::MOUSE_UP, [this](rt::Event&) { fn_up(); }, {"fn_up", false, levelToken()});
}

void RirezavozOviZare::fn_up() {
  _stage.removeEventListener(rt::ev::MOUSE_UP, "fn_up");
  _stage.removeEventListener(rt::ev::ENTER_FRAME, "fc_enterFrame");
  _stage.stopDrag();
  const int from = m_slotDrag;
  m_slotDrag = 0;
  auto* z = slot(from);
  auto* fake = mcPart("fakeClip");
  if (!z) return;
  if (auto* f = mcPart("fakeClip")) {
    const rt::Point p = onScreen(z);
    f->setPos(p.x, p.y);
  }
  z->setPos(m_slotHome.x, m_slotHome.y);
  if (fake) fake->setVisible(false);
  auto entry = std::find_if(ipArr.begin(), ipArr.end(), [from](const Entry& e) { return e.slot == from; });
  auto* mark = tracker();
  auto* target = slot(_place);
  if (fake && mark && target && _place > 0 && fake->hitTestObject(*mark)) {
    // Moved to the marked slot: its entry goes to the end with the new slot.
    playSound(frames::pathtile::kDropSound);
    target->gotoAndStop(z->currentLabel());
    z->gotoAndStop(1);
    if (entry != ipArr.end()) {
      Entry e = *entry;
      ipArr.erase(entry);
      e.slot = _place;
      ipArr.push_back(e);
    }
  } else {
    // Removed: the puff where it was let go, and its tray piece back home.
    if (auto* del = mcPart("deleteEffect"); del && fake) {
      del->setPos(fake->x(), fake->y());
      del->setVisible(true);
      toFront(del);
      del->gotoAndPlay(1);
      cue(del, del->totalFrames(), [this] {
        if (auto* d = mcPart("deleteEffect")) {
          d->gotoAndStop(1);
          d->setVisible(false);
        }
      });
    }
    playSound(frames::pathtile::kRemoveSound);
    if (entry != ipArr.end()) {
      if (auto* t = trayClip(entry->clip)) t->setVisible(true);
      ipArr.erase(entry);
    }
    z->gotoAndStop(1);
  }
  updateSlots();
  EmptySpot();
}

// The judgement: the strip's labels against the road's pieces, exactly.
void RirezavozOviZare::fn_complete() {
  m_slotsArmed = false;
  updateSlots();
  const auto& answer = currentLevel().answer;
  const auto labels = slots();
  bool right = true;
  for (size_t k = 0; k < answer.size(); ++k) right = right && labels[k] == answer[k];
  if (right) {
    // The drive over the ready road (it always reaches the fire).
    m_phase = Phase::Running;
    m_run = makeRun();
    nextLeg(true);
    return;
  }
  fn_wrongip();
}

// Every placed piece flies back to its tray place in 1 s; the first to
// arrive resets the strip. No sound, no report.
void RirezavozOviZare::fn_wrongip() {
  m_reset = false;
  int k = 0;
  for (const Entry& e : ipArr) {
    ++k;
    auto* fake = mcPart("fakeClip" + std::to_string(k));
    auto* z = slot(e.slot);
    auto* t = trayClip(e.clip);
    if (!fake || !z || !t) continue;
    toFront(fake);
    fake->gotoAndStop(z->currentLabel());
    const rt::Point from = onScreen(z);
    fake->setPos(from.x, from.y);
    fake->setVisible(true);
    z->gotoAndStop(1);
    const rt::Point to = onScreen(t);
    rt::TweenOptions opt;
    opt.ease = rt::Ease::QuadOut;
    opt.token = levelToken();
    opt.onComplete = [this] { resetGame(); };
    rt::tweenTo(fake, 1000, {{"x", to.x}, {"y", to.y}}, opt);
  }
  if (k == 0) resetGame();
}

void RirezavozOviZare::resetGame() {
  if (m_reset) return;
  m_reset = true;
  for (int k = 1; k <= 10; ++k)
    if (auto* fake = mcPart("fakeClip" + std::to_string(k))) {
      rt::killTweensOf(fake);
      fake->gotoAndStop(1);
      fake->setVisible(false);
    }
  for (const Entry& e : ipArr)
    if (auto* t = trayClip(e.clip)) t->setVisible(true);
  ipArr.clear();
  for (int k = 1; k <= 10; ++k)
    if (auto* z = slot(k)) z->gotoAndStop(1);
  trackerToFirst();
  _place = 1;
  m_slotsArmed = true;
  EmptySpot();
}

}  // namespace games
