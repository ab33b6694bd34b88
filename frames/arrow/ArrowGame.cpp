// The arrow frame: the level file, the board of a level, placing, moving and
// removing arrows, the run, its end and the result dialog.
#include "frames/arrow/ArrowGame.h"

#include <pugixml.hpp>

#include "frames/common/FrameText.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/TextField.h"
#include "platform/Tween.h"

namespace frames::arrow {

namespace {

// Every arrow game keeps the shell's home button at the size the shell gave
// it and puts its own back button at (10, 10), on a notched screen (30, 20);
// its level list reaches the top edge (where the game says so) and Reset
// stands further in on a notched screen.
plain::PlainValues arrowFrame(const ArrowValues& arrow) {
  // Works on a copy, so the game's own ArrowValues keep the plain values as given.
  plain::PlainValues v = arrow.plain;
  if (arrow.listAtTopEdge) {
    // The screens keep their place on the screen, the saved one first
    // scrolled to where the list began: any higher and the first row runs
    // into the home and Reset buttons.
    v.selection.firstY += v.selection.top;
    v.selection.spacerY += v.selection.top;
    v.selection.scrolledTopBelow = v.selection.top;
    // Cleared last, because the three lines above still need the old top.
    v.selection.top = 0;
  }
  v.selection.resetInsetNotched = 0.03;
  v.homeKeepsSize = true;
  v.backAt = rt::Point{10, 10};
  v.backAtNotched = rt::Point{30, 20};
  return v;
}

plain::TutorialLayout tutorialLayout(const ArrowValues& values) {
  plain::TutorialLayout layout;
  layout.plainCopyOfLaterCards = values.copyLaterCards;
  return layout;
}

}  // namespace

// The base is built from `values` before it is moved into m_arrow. The tutorial layout therefore
// reads m_arrow and not the emptied parameter, which relies on m_arrow being declared ahead of
// m_tutorial.
ArrowGame::ArrowGame(rt::Stage& stage, ArrowValues values)
    : PlainGame(stage, arrowFrame(values)),
      m_arrow(std::move(values)),
      m_tutorial(tutorialLayout(m_arrow), [this](rt::DisplayObject* f, const std::string& key, double size,
                            const std::string& colour) { setText(f, gameText(key), size, colour); },
                 [this](rt::DisplayObject* c, double share) { scalingheight(c, share); }) {
  m_tutorial.setFirstLevelCards({m_arrow.cards.begin(), m_arrow.cards.end()});
}

// The delayed crash sound captures `this`, so it must not outlive the game.
ArrowGame::~ArrowGame() { tmr.cancel(); }

// Replaces the whole list. A level that can't be played keeps its slot, so an index here is still
// the level's place in the file.
void ArrowGame::processedXML(const pugi::xml_document& doc) {
  lvl_arr = readArrowLevels(doc, m_arrow.rules, m_values.levelFile.path);
}

// The level count and the list read from the file can differ in length, so the index has to lie
// within both. A level marked invalid stays locked.
bool ArrowGame::playable(int index) const {
  return index >= 0 && index < numberOfLevels && index < static_cast<int>(lvl_arr.size()) &&
         lvl_arr[static_cast<size_t>(index)].valid;
}

// Null when there is no board, no child of that name, or the child is not a movie clip; callers
// have to test the result.
rt::MovieClip* ArrowGame::cellAt(Cell c) const {
  auto* grid = boardClip();
  return grid ? dynamic_cast<rt::MovieClip*>(grid->getChildByName(cellName(c))) : nullptr;
}

rt::MovieClip* ArrowGame::trayTile(Dir d) const {
  auto* tray = mcPart("dirHolder");
  return tray ? dynamic_cast<rt::MovieClip*>(tray->getChildByName(wordOf(d))) : nullptr;
}

// Measures the step between cells (0,0) and (1,1) and extends it in a straight line, so fractions
// work too. With those cells at x 40 and 90, column 2.5 gives 40 + 2.5 * 50 = 165. The result is
// then taken from the grid's space to the root clip's, where the mover lives. Without either cell
// it is (0, 0).
rt::Point ArrowGame::boardPoint(double row, double col) const {
  auto* a = cellAt({0, 0});
  auto* b = cellAt({1, 1});
  if (!a || !b || !a->parent()) return {0, 0};
  const double x = a->x() + col * (b->x() - a->x()), y = a->y() + row * (b->y() - a->y());
  return _mc->globalToLocal(a->parent()->localToGlobal({x, y}));
}

// The numeric value of a CellState is the frame the cell stops on, so the enum and the art's
// frames have to stay in step.
void ArrowGame::showCell(Cell c, CellState s) {
  auto* cell = cellAt(c);
  if (!cell) return;
  cell->gotoAndStop(static_cast<int>(s));
  // The arrow of frames 1 and 2 is there for the overlap test, seen only on an arrow cell.
  if (s == CellState::Empty || s == CellState::Arrow)
    if (auto* inner = cell->getChildByName("inner")) inner->setVisible(s == CellState::Arrow);
}

// The result keeps the grid's display order, which matters: the board's release settles on the
// first cell in this list that fits. A cell without an `inner` is tested as a whole even when
// innerOnly is set.
std::vector<Cell> ArrowGame::overlapped(const rt::DisplayObject& o, bool innerOnly) const {
  std::vector<Cell> out;
  auto* grid = boardClip();
  if (!grid) return out;
  for (const auto& child : grid->children()) {
    const auto c = cellOfName(child->name());
    if (!c) continue;
    const rt::DisplayObject* test = child.get();
    if (innerOnly)
      if (auto* cell = dynamic_cast<rt::MovieClip*>(child.get()))
        if (auto* inner = cell->getChildByName("inner")) test = inner;
    if (test != &o && test->hitTestObject(o)) out.push_back(*c);
  }
  return out;
}

// ---- The board of a level -------------------------------------------------------

void ArrowGame::buildLevel() {
  const ArrowLevel& L = currentLevel();
  const double W = _width, H = _height;
  isPathComplete = false;
  m_removals = 0;
  // The run works on the board, so it goes before the board is replaced further down.
  m_run.reset();
  tmr.cancel();
  _mc->gotoAndStop(2);
  m_tutorial.prepareButton(_mc.get(), m_progress.get(), W, H, iphoneX, levelToken());

  coverScreen(mcPart("bg"), 1.01, W, H);
  auto* grid = boardClip();
  if (!grid) {
    // Leaves before the new board, the listeners and the Editing phase are set up, as they all
    // need the grid.
    giveUp("the art has no board (grid)");
    return;
  }
  scalingheight(grid, iphoneX ? 0.6 : 0.62);
  grid->setPos(W / 2, 0.43 * H);
  if (auto* play = mcPart("moveBtn")) {
    scalingheight(play, 0.16);
    // Uses the scaled size, so scaling comes first. A button 100 wide and 80 high stands at (W -
    // 75, H - 56), or 30 further left on a notched screen.
    play->setPos(W - play->width() * 0.75 - (iphoneX ? 30 : 0), H - play->height() * 0.7);
  }
  if (auto* cap = mcPart("leveltxt")) {
    scalingheight(cap, 0.08);
    cap->setPos(W / 2, cap->height() * 0.7);
    setText(cap->findPath("txt"), gameText("Level") + " " + std::to_string(lvl_number + 1), 35, "0xFFFFFF");
  }
  if (auto* tray = mcPart("dirHolder")) {
    scalingheight(tray, 0.15);
    tray->setPos(W / 2, (iphoneX ? 0.85 : 0.87) * H);
  }
  if (auto* dlg = mcPart("godialog")) {
    dlg->gotoAndStop(1);
    // Its shade covers the screen's height.
    scalingheight(dlg, 1.0);
    // Parked two screen widths to the left, so it is out of sight although it stays visible.
    dlg->setPos(-2 * W, H / 2);
    dlg->setVisible(true);
  }
  if (auto* va = mcPart("victoryAnimation")) {
    va->gotoAndStop(1);
    va->setX(-2 * W);
  }

  m_board = std::make_unique<ArrowBoard>(L, m_arrow.rules);
  for (const auto& child : grid->children())
    if (const auto c = cellOfName(child->name())) {
      // The clips may still show the last level, so each cell starts empty. Obstacles and the end
      // cell are drawn after this loop, or it would wipe them.
      showCell(*c, CellState::Empty);
      if (auto* cell = dynamic_cast<rt::MovieClip*>(child.get()))
        if (auto* del = dynamic_cast<rt::MovieClip*>(cell->getChildByName("deleteEffect"))) {
          del->gotoAndStop(1);
          del->setVisible(false);
        }
    }
  for (Cell h : L.hurdles) {
    showCell(h, CellState::Obstacle);
    if (auto* cell = cellAt(h))
      if (auto* inner = dynamic_cast<rt::MovieClip*>(cell->getChildByName("inner"))) {
        inner->gotoAndStop(1);
        // The crash waits on its first frame until the mover hits.
        if (auto* heli = dynamic_cast<rt::MovieClip*>(inner->getChildByName("heli"))) heli->gotoAndStop(1);
      }
  }
  // A tile's frame is its direction's code: left 1, forward 2, right 3, back 4.
  for (Dir d : {Dir::Left, Dir::Forward, Dir::Right, Dir::Back})
    if (auto* t = trayTile(d)) t->gotoAndStop(codeOf(d));
  armTray(true);
  // Set directly instead of through armPlaced, because a new board has no arrows to listen on.
  // onUp adds a listener to each arrow as it is dropped.
  m_placedArmed = true;

  placeMover(L);
  showCell(L.end, CellState::End);
  if (auto* end = cellAt(L.end))
    if (auto* v = dynamic_cast<rt::MovieClip*>(end->getChildByName("victory"))) {
      if (m_arrow.endWaitingPlays) v->gotoAndPlay(1);
      else v->gotoAndStop(1);
    }
  onLevelBuilt();
  if (auto* play = mcPart("moveBtn"))
    play->addEventListener(rt::ev::CLICK, [this](rt::Event&) { onStartBtn(); }, {"onStartBtn", false, levelToken()});
  // The drag and Play handlers refuse to act outside Editing, so input counts from here on.
  m_phase = Phase::Editing;
  m_tutorial.start(lvl_number);
  // placeMover has just raised the mover, so the back button is raised after it.
  if (backBtn) toFront(backBtn.get());
}

// The facing's word doubles as the frame label of `char`. The start cell itself stays empty in the
// model; the mover is a separate clip lying over it.
void ArrowGame::placeMover(const ArrowLevel& level) {
  auto* ch = mover();
  if (!ch) return;
  ch->gotoAndStop(wordOf(level.facing));
  scalingheight(ch, m_arrow.moverHeight);
  if (auto* inner = dynamic_cast<rt::MovieClip*>(ch->getChildByName("inner"))) inner->gotoAndStop(1);
  const rt::Point p = boardPoint(level.start.row, level.start.col);
  ch->setPos(p.x, p.y);
  ch->setVisible(true);
  toFront(ch);
}

void ArrowGame::faceMover(Dir d) {
  if (auto* ch = mover()) ch->gotoAndStop(wordOf(d));
}

// Ends whatever could still act on the level: sounds, the delayed crash sound, a drag with its
// stage listeners, and the mover's tween, whose completion would ask for the next leg. With the
// phase at None, handlers that arrive late return at once.
void ArrowGame::stopLevel() {
  stopChannel(sndChannel);
  stopChannel(sndChanne2);
  tmr.cancel();
  if (_stage.dragging()) _stage.stopDrag();
  _stage.removeEventListener(rt::ev::MOUSE_UP, "onUp");
  _stage.removeEventListener(rt::ev::MOUSE_UP, "onStageUP");
  if (auto* ch = mover()) rt::killTweensOf(ch);
  m_tutorial.stop();
  onLevelStopped();
  m_phase = Phase::None;
  m_run.reset();
  // These are plain pointers into the level's clips and must not be used once the level is left.
  currTarget = tempTarget = nullptr;
  m_trayArmed = m_placedArmed = false;
}

// ---- Placing arrows ----------------------------------------------------------------

void ArrowGame::armTray(bool on) {
  m_trayArmed = on;
  for (Dir d : {Dir::Left, Dir::Forward, Dir::Right, Dir::Back}) {
    auto* t = trayTile(d);
    if (!t) continue;
    // Removed first even when arming, so arming twice still leaves one listener on a tile.
    t->removeEventListener(rt::ev::MOUSE_DOWN, "onDown");
    if (on) t->addEventListener(rt::ev::MOUSE_DOWN, [this, d](rt::Event&) { onDown(d); }, {"onDown", false, levelToken()});
  }
}

void ArrowGame::armPlaced(bool on) {
  // Brings the listeners in line with the model: each cell's old one goes, and just the cells that
  // hold an arrow get a new one. That is why a move only needs another armPlaced(true).
  m_placedArmed = on;
  if (!m_board) return;
  for (int r = 0; r < m_arrow.rules.boardRows; ++r)
    for (int c = 0; c < m_arrow.rules.boardCols; ++c) {
      auto* cell = cellAt({r, c});
      auto* inner = cell ? cell->getChildByName("inner") : nullptr;
      if (!inner) continue;
      inner->removeEventListener(rt::ev::MOUSE_DOWN, "ondowninner");
      if (on && m_board->state({r, c}) == CellState::Arrow)
        inner->addEventListener(rt::ev::MOUSE_DOWN, [this, r, c](rt::Event&) { ondowninner({r, c}); },
                                {"ondowninner", false, levelToken()});
    }
}

void ArrowGame::onDown(Dir d) {
  if (m_phase != Phase::Editing || !m_trayArmed || _stage.dragging()) return;
  auto* t = trayTile(d);
  if (!t) return;
  currTarget = t;
  m_dragDir = d;
  // The tile is the supply and returns here after the drag, whether or not a cell took an arrow.
  m_tileHome = {t->x(), t->y()};
  _stage.startDrag(t);
  toFront(t);
  // Listens on the stage, so the release is caught even when the pointer is no longer over the
  // tile.
  _stage.addEventListener(rt::ev::MOUSE_UP, [this](rt::Event&) { onUp(); }, {"onUp", false, levelToken()});
}

void ArrowGame::onUp() {
  _stage.removeEventListener(rt::ev::MOUSE_UP, "onUp");
  _stage.stopDrag();
  rt::MovieClip* t = currTarget;
  currTarget = nullptr;
  if (!t) return;
  if (m_board && m_phase == Phase::Editing) {
    // The model picks which of the touched cells get an arrow. A tile let go over an empty (2,3)
    // and an obstacle on (2,4) fills (2,3) alone. The test uses each cell's `inner`, so touching
    // the rest of a cell is not enough.
    for (Cell c : m_board->drop(overlapped(*t, true), m_dragDir)) {
      showCell(c, CellState::Arrow);
      playSound(kArrowDropSound);
      if (auto* cell = cellAt(c)) {
        if (auto* del = dynamic_cast<rt::MovieClip*>(cell->getChildByName("deleteEffect"))) {
          del->gotoAndStop(1);
          del->setVisible(false);
        }
        if (auto* inner = dynamic_cast<rt::MovieClip*>(cell->getChildByName("inner"))) {
          inner->gotoAndStop(codeOf(m_dragDir));
          // A drop on a cell that already has an arrow just turns it, and that arrow may have its
          // listener already.
          inner->removeEventListener(rt::ev::MOUSE_DOWN, "ondowninner");
          inner->addEventListener(rt::ev::MOUSE_DOWN, [this, c](rt::Event&) { ondowninner(c); },
                                  {"ondowninner", false, levelToken()});
        }
      }
    }
  }
  t->setPos(m_tileHome.x, m_tileHome.y);
}

void ArrowGame::ondowninner(Cell c) {
  // The model is asked as well, since a clip may still be clicked after its arrow is gone.
  if (m_phase != Phase::Editing || !m_placedArmed || _stage.dragging() || !m_board || !m_board->arrow(c)) return;
  auto* cell = cellAt(c);
  auto* inner = cell ? dynamic_cast<rt::MovieClip*>(cell->getChildByName("inner")) : nullptr;
  if (!inner) return;
  tempTarget = inner;
  m_dragCell = c;
  // A position inside the cell, as `inner` is a child of the cell clip.
  m_arrowHome = {inner->x(), inner->y()};
  _stage.startDrag(inner);
  // Raises the whole cell, so the dragged arrow passes over the neighbouring cells and not under
  // them.
  toFront(cell);
  _stage.addEventListener(rt::ev::MOUSE_UP, [this](rt::Event&) { onStageUP(); }, {"onStageUP", false, levelToken()});
}

void ArrowGame::onStageUP() {
  _stage.removeEventListener(rt::ev::MOUSE_UP, "onStageUP");
  _stage.stopDrag();
  rt::MovieClip* arrow = tempTarget;
  tempTarget = nullptr;
  if (!arrow || !m_board || m_phase != Phase::Editing) return;
  const Cell from = m_dragCell;
  // Read before release, which clears the direction of the cell an arrow moves away from.
  const Dir d = m_board->arrow(from).value_or(Dir::Left);
  auto* bg = mcPart("bg");
  std::vector<Cell> over;
  for (Cell c : overlapped(*arrow, false))
    if (!(c == from)) over.push_back(c);
  // The arrow's own cell is left out of `over`, so an arrow let go where it was, touching the
  // background and no other cell that takes it, counts as removed: a simple click takes it away.
  const auto rel = m_board->release(from, over, bg && arrow->hitTestObject(*bg));
  if (rel.kind == ArrowBoard::Release::Kind::Moved) {
    // The clip goes home to its own cell, now empty; the target cell shows the arrow with its own
    // `inner`.
    arrow->setPos(m_arrowHome.x, m_arrowHome.y);
    showCell(from, CellState::Empty);
    playSound(kArrowDropSound);
    showCell(rel.to, CellState::Arrow);
    if (auto* cell = cellAt(rel.to)) {
      if (auto* del = dynamic_cast<rt::MovieClip*>(cell->getChildByName("deleteEffect"))) {
        del->gotoAndStop(1);
        del->setVisible(false);
      }
      if (auto* inner = dynamic_cast<rt::MovieClip*>(cell->getChildByName("inner"))) inner->gotoAndStop(codeOf(d));
    }
    // Takes the listener off the cell just left and gives one to the cell that received the arrow.
    armPlaced(true);
    return;
  }
  if (rel.kind == ArrowBoard::Release::Kind::Back) {
    arrow->setPos(m_arrowHome.x, m_arrowHome.y);
    return;
  }
  // Removed: the puff plays where the arrow was let go; meanwhile no arrow
  // placed before can be picked up.
  armPlaced(false);
  // armPlaced(false) also cleared this flag. Setting it again lets arrows dropped during the puff
  // be picked up, as onUp gives those their own listeners.
  m_placedArmed = true;
  arrow->setVisible(false);
  // Several puffs can play at once; the older arrows are armed again when the last of them ends.
  ++m_removals;
  playSound(kArrowRemoveSound);
  auto* cell = cellAt(from);
  auto* puff = cell ? dynamic_cast<rt::MovieClip*>(cell->getChildByName("deleteEffect")) : nullptr;
  auto done = [this, from] {
    --m_removals;
    if (auto* cl = cellAt(from)) {
      if (auto* p = dynamic_cast<rt::MovieClip*>(cl->getChildByName("deleteEffect"))) {
        p->gotoAndStop(1);
        p->setPos(0, 0);
        p->setVisible(false);
      }
      // The hidden arrow still lies where it was let go, so it goes home before the cell is used
      // again.
      if (auto* inner = cl->getChildByName("inner")) inner->setPos(m_arrowHome.x, m_arrowHome.y);
    }
    if (!m_board || m_phase != Phase::Editing) return;
    m_board->finishRemoval(from);
    showCell(from, CellState::Empty);
    if (m_removals == 0) armPlaced(true);
  };
  if (!puff) {
    // Posted and not called directly, so the removal ends after this handler has returned, as it
    // would with a puff.
    rt::Runtime::get().loop().post(done, levelToken());
    return;
  }
  // Puff and arrow are children of the same cell, so the position carries over unchanged.
  puff->setPos(arrow->x(), arrow->y());
  puff->setVisible(true);
  puff->gotoAndPlay(1);
  cue(puff, 6, done);
}

// ---- The run -------------------------------------------------------------------------

void ArrowGame::onStartBtn() {
  // A second Play during a run, or one under the tutorial cards, does nothing.
  if (m_phase != Phase::Editing || m_tutorial.showingCards() || !m_board) return;
  // A tile or arrow still held by the pointer has no settled place yet, so Play waits for its
  // release.
  if (_stage.dragging()) return;
  armTray(false);
  for (Dir d : {Dir::Left, Dir::Forward, Dir::Right, Dir::Back})
    if (auto* t = trayTile(d)) t->gotoAndStop(codeOf(d));
  armPlaced(false);
  if (auto* play = mcPart("moveBtn")) play->removeEventListener(rt::ev::CLICK, "onStartBtn");
  m_phase = Phase::Running;
  // Made once the inputs are locked, because the run reads and empties the same board that
  // dropping and moving arrows change.
  m_run = std::make_unique<ArrowRun>(*m_board, currentLevel());
  beforeFirstLeg();
}

void ArrowGame::startRun() { nextLeg(true); }

// The run is a chain: ask the model for the next outcome, tween the mover along it, and come back
// here when the tween ends. Any outcome but a leg ends the chain in one of the closing methods.
void ArrowGame::nextLeg(bool first) {
  if (!m_run || m_phase != Phase::Running) return;
  const Outcome o = m_run->next();
  switch (o.kind) {
    case Outcome::Kind::Win: pathCompleted(); return;
    case Outcome::Kind::Crash: treeClash(o); return;
    case Outcome::Kind::GoalCrash: goalCrash(o); return;
    case Outcome::Kind::Fail: gameOver(); return;
    case Outcome::Kind::Leg: break;
  }
  m_lastLeg = o;
  charMovement = o.dir;
  // Started once and left playing over the later legs; the methods that end the run stop its
  // channel.
  if (first && !m_arrow.engineSound.empty()) playOn(sndChannel, m_arrow.engineSound);
  faceMover(o.dir);
  onLegStart(o, first);
  auto* ch = mover();
  if (!ch) return;
  // The target can be a fraction, as a leg towards an obstacle ends short of its centre.
  const rt::Point p = boardPoint(o.targetRow, o.targetCol);
  rt::TweenOptions opt;
  opt.ease = rt::Ease::QuadOut;
  opt.token = levelToken();
  const Cell from = o.from;
  opt.onComplete = [this, from] {
    // The cell the leg left is emptied: an arrow there is used up.
    showCell(from, CellState::Empty);
    nextLeg(false);
  };
  rt::tweenTo(ch, o.seconds * 1000.0, {{"x", p.x}, {"y", p.y}}, opt);
}

// The phase stays Running throughout the crash, because gameOver refuses any other.
void ArrowGame::treeClash(const Outcome& crash) {
  stopChannel(sndChannel);
  // Kept in tmr so that leaving or rebuilding the level can cancel the sound.
  if (m_arrow.crashDelayMs > 0)
    tmr = rt::Runtime::get().loop().delay(m_arrow.crashDelayMs, [this] { playOn(sndChanne2, m_arrow.crashSound); },
                                          levelToken());
  else
    playOn(sndChanne2, m_arrow.crashSound);
  if (auto* ch = mover()) ch->setVisible(false);
  showCell(crash.to, CellState::Obstacle);
  auto* cell = cellAt(crash.to);
  if (cell && m_arrow.raiseObstacle) toFront(cell);
  auto* inner = cell ? dynamic_cast<rt::MovieClip*>(cell->getChildByName("inner")) : nullptr;
  // The frame for the direction of travel is chosen before `heli` is looked up, so the clip found
  // belongs to that frame.
  if (inner) inner->gotoAndStop(wordOf(crash.dir));
  auto* heli = inner ? dynamic_cast<rt::MovieClip*>(inner->getChildByName("heli")) : nullptr;
  if (!heli) {
    rt::log("the obstacle has no crash animation");
    // Art without the animation must not leave the run hanging, so the level is ended from the
    // loop instead.
    rt::Runtime::get().loop().post([this] { gameOver(); }, levelToken());
    return;
  }
  onCrash(crash, heli);
  heli->gotoAndPlay(1);
  // Held weakly, so the callback does not keep the clip alive and can tell whether it still
  // exists.
  std::weak_ptr<rt::DisplayObject> weak = heli->self();
  cue(heli, heli->totalFrames(), [this, weak] {
    if (auto h = std::dynamic_pointer_cast<rt::MovieClip>(weak.lock())) h->gotoAndStop(h->totalFrames());
    gameOver();
  });
}

void ArrowGame::pathCompleted() {
  if (m_phase != Phase::Running) return;
  isPathComplete = true;
  stopChannel(sndChannel);
  if (auto* end = cellAt(currentLevel().end)) {
    end->gotoAndStop(5);
    if (auto* v = dynamic_cast<rt::MovieClip*>(end->getChildByName("victory"))) {
      // A positive arrivalFrame is the frame shown on arrival; zero or less hides the end cell's
      // `victory` clip.
      if (m_arrow.arrivalFrame > 0) v->gotoAndStop(m_arrow.arrivalFrame);
      else {
        v->stop();
        v->setVisible(false);
      }
    }
  }
  report("Level Copmpleted");
  gameCompleted();
}

void ArrowGame::gameCompleted() {
  // Set before the victory animation, so a late gameOver is refused while it plays.
  m_phase = Phase::Won;
  if (backBtn) backBtn->setVisible(false);
  onVictoryStart();
  playSound(kArrowFinishSound);
  auto finish = [this] {
    isPathComplete = false;
    if (auto* v = mcPart("victoryAnimation")) {
      v->gotoAndStop(1);
      v->setX(-2 * _width);
    }
    // Raised before the dialog, and its buttons count on that. After winning index 4 it is 5:
    // level 5 is unlocked, btnNext saves 5 and btnReplay saves 4.
    lvl_number += 1;
    if (backBtn) backBtn->setVisible(true);
    if (lvl_number < numberOfLevels) {
      m_progress->unlockFor(lvl_number, numberOfLevels);
      showResultDialog(2, "Level Cleared");
      if (auto* dlg = mcPart("godialog")) {
        if (auto* r = dlg->findPath("replaybtn"))
          r->addEventListener(rt::ev::CLICK, [this](rt::Event&) { btnReplay(); }, {"dialog", false, levelToken()});
        if (auto* n = dlg->findPath("btnnxt"))
          n->addEventListener(rt::ev::CLICK, [this](rt::Event&) { btnNext(); }, {"dialog", false, levelToken()});
      }
    } else {
      // After the last level there is nothing to unlock and no next button. With 20 levels,
      // winning index 19 gives 20, and replaying saves 19.
      showResultDialog(1, "Play Again");
      if (auto* dlg = mcPart("godialog"))
        if (auto* r = dlg->findPath("replaybtn"))
          r->addEventListener(rt::ev::CLICK, [this](rt::Event&) { btnReplay(); }, {"dialog", false, levelToken()});
    }
  };
  playVictory(finish);
}

// The phase check lets a run be lost once; a second call, or one after a win, does nothing.
void ArrowGame::gameOver() {
  if (m_phase != Phase::Running) return;
  m_phase = Phase::Over;
  stopChannel(sndChannel);
  report("Level Failed");
  showResultDialog(1, "Play Again");
  if (auto* dlg = mcPart("godialog"))
    if (auto* r = dlg->findPath("replaybtn"))
      r->addEventListener(rt::ev::CLICK, [this](rt::Event&) { GameOverBtn(); }, {"dialog", false, levelToken()});
}

// Saves no level, unlike the two buttons after a win, as a loss leaves lvl_number where it was.
void ArrowGame::GameOverBtn() {
  if (m_phase != Phase::Over) return;
  m_phase = Phase::None;
  startGame(std::nullopt);
}

void ArrowGame::btnNext() {
  if (m_phase != Phase::Won) return;
  // Leaving Won at once makes a second click, on this button or on replay, do nothing.
  m_phase = Phase::None;
  m_progress->writeCurrentLevel(lvl_number);
  startGame(std::nullopt);
}

void ArrowGame::btnReplay() {
  if (m_phase != Phase::Won) return;
  m_phase = Phase::None;
  // One less, because the win has already moved lvl_number on.
  m_progress->writeCurrentLevel(lvl_number - 1);
  startGame(std::nullopt);
}

}  // namespace frames::arrow
