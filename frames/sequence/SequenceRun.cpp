// Level set-up, the run of the program one step at a time, the judgement,
// the result dialog with next, replay and retry, and the unlock.
#include <algorithm>
#include <cmath>

#include "frames/sequence/SequenceGame.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace frames {
namespace {

rt::MovieClip* childClip(rt::Container* parent, const std::string& name) {
  return parent ? dynamic_cast<rt::MovieClip*>(parent->getChildByName(name)) : nullptr;
}

}  // namespace

// ---- Level set-up --------------------------------------------------------------

void SequenceGame::setGame(std::optional<std::pair<int, int>> button, bool keepStrip) {
  if (m_tornDown || !_mainMc) return;
  if (button) {
    if (!enterLevel(button->first, button->second)) return;
    keepStrip = false;
  }
  if (!m_inLevel || m_leaving || !playable(lvl)) return;
  stopRun(false);
  m_runScope = m_levelScope->child();
  m_state = LevelState::Editing;

  m_restarted = m_restartNext;
  m_restartNext = false;
  closeLevelList();
  if (!m_restarted || m_values.restartReportsStart) report("Level Started");
  showPlayScreen();
  hideResult();
  if (m_values.hint) setUpHint();
  layOutShowTutorial();  // before the board, which keeps clear of it
  layOutPlayScreen();
  if (!keepStrip || dispArr.empty()) {
    buildStrip();
    keepStrip = false;
  }
  m_stripKept = keepStrip;
  armKeys();
  pointHandAtFirstKey();
  setUpBoard();
  if (m_values.introBeforePlay) {
    // The reset button and the cards wait for the intro's end.
    itr = 0;
    showTutPress = !m_progress.tutorialDone(lvl);
    if (auto* reset = playPart("btnReset")) {
      reset->removeEventListener(rt::ev::CLICK, "resetInput");
      reset->setVisible(false);
    }
  } else {
    startCards();
    armResetButton();
  }
  if (m_values.hint && m_values.hintOnStart.count(lvl)) showHint();
  // A kept program stays editable.
  if (keepStrip) addListenr();
  onLevelSetUp();
  if (m_values.introBeforePlay) {
    m_introRunning = true;
    playIntro();
  }
}

void SequenceGame::introEnded() {
  if (!m_introRunning || m_leaving || !m_inLevel) return;
  m_introRunning = false;
  if (auto* reset = playPart("btnReset")) {
    reset->setVisible(true);
    if (m_state == LevelState::Editing) {
      armResetButton();
    } else {
      // Play was pressed during the intro: the run owns the button, dimmed.
      scalingheight(reset, 0.12);
      reset->setAlpha(0.5);
    }
  }
  if (!cardsOf(lvl).empty()) tutorial_1();
}

bool SequenceGame::enterLevel(int page, int position) {
  const int chosen = (page - 1) * kLevelsPerPage + position - 1;
  if (!playable(chosen)) {
    rt::log("level " + std::to_string(chosen + 1) + " cannot be played");
    return false;
  }
  // A new visit of a level: its own scope until it is left.
  m_progress.curSelction = page - 1;
  lvl = chosen;
  m_levelScope = m_gameScope.child();
  m_inLevel = true;
  m_leaving = false;
  m_handParked = false;
  return true;
}

void SequenceGame::closeLevelList() {
  // The level list goes; the game's back button is the way out.
  if (m_list.built()) {
    m_list.remove();
    SelectionArr.clear();  // the pages go with the list
  }
  if (backBtn) backBtn->setVisible(true);
  if (homeBtn) homeBtn->setVisible(false);
}

void SequenceGame::showPlayScreen() {
  _mainMc->gotoAndStop(2);
  if (auto* grid = playPart("grid"))
    setText(grid->getChildByName("levelTxt"), gameText("Level") + " " + std::to_string(lvl + 1),
            m_values.levelLabelSize, "0xFFFFFF");
}

void SequenceGame::hideResult() {
  m_shownTaken = 0;
  auto* cover = playPart("cover");
  auto* dialog = playPart("godialog");
  if (cover) cover->setVisible(false);
  if (dialog) dialog->setVisible(false);
  if (m_values.layout.coverBelowDialog && coverInd && cover)
    _mainMc->setChildIndex(cover, std::min(*coverInd, _mainMc->numChildren() - 1));
  resetDeleteEffect();
}

void SequenceGame::startCards() {
  // The tutorial state; the cards when the level has some.
  itr = 0;
  showTutPress = !m_progress.tutorialDone(lvl);
  if (!cardsOf(lvl).empty()) tutorial_1();
}

void SequenceGame::layOutPlayScreen() {
  const double W = _width, H = _height;
  if (auto* slate = playPart("slate")) {
    scalingheight(slate, m_values.layout.slateHeight);
    slate->setPos(W / 2, H - slate->height() / 2);
    if (iphoneX) slate->setY(slate->y() - m_values.layout.slateRaiseNotched * H);
  }
  // The band is fitted on every screen: where a game leaves it "as the art
  // draws it", the art draws it for 1280x720 at exactly this place, which on
  // other shapes would stand mid-screen and short of the edges.
  if (auto* band = playPart("xpatti")) {
    scalingheight(band, 0.2);
    band->setPos(W / 2, H);
  }
  if (auto* grid = playPart("grid")) {
    for (const HeldBackdrop& h : m_heldBackdrops)
      if (auto part = h.part.lock()) {
        part->setPos(h.x, h.y);
        part->setScaleX(h.scaleX);
        part->setScaleY(h.scaleY);
      }
    m_heldBackdrops.clear();
    scalingheight(grid, 1.01);
    grid->setPos(W / 2, grid->height() * m_values.layout.gridTop);
    fitBoardAbovePanel(*grid);
    stretchBackdropsToEdges(*grid);
  }
  if (!m_values.layout.paletteAt.empty()) {
    // The palette on the root, at the screen position of its point in the board.
    auto* panel = palette();
    auto* grid = playPart("grid");
    auto* at = grid ? part(grid, m_values.layout.paletteAt) : nullptr;
    if (panel && at && panel->parent()) {
      scalingheight(panel, m_values.layout.paletteHeight);
      const rt::Point p = at->parent()->transformTo(panel->parent()).apply(at->x(), at->y());
      panel->setPos(p.x, p.y);
      // Just over the strip panel: under the hand, the cards, the cover and the dialog.
      if (auto* slate = playPart("slate"); slate && slate->parent() == panel->parent()) {
        const int s = _mainMc->getChildIndex(slate), mine = _mainMc->getChildIndex(panel);
        _mainMc->setChildIndex(panel, mine > s ? s + 1 : s);
      }
    }
  }
}

rt::Rect SequenceGame::boardBounds() const {
  auto* grid = playPart("grid");
  rt::Rect out;
  auto add = [&](const rt::DisplayObject* o) {
    const rt::Rect b = o->getBounds(&_stage);
    if (b.width <= 0 || b.height <= 0) return;
    if (out.width <= 0 || out.height <= 0) {
      out = b;
      return;
    }
    const double x0 = std::min(out.x, b.x), y0 = std::min(out.y, b.y);
    const double x1 = std::max(out.x + out.width, b.x + b.width), y1 = std::max(out.y + out.height, b.y + b.height);
    out = {x0, y0, x1 - x0, y1 - y0};
  };
  if (!grid) return out;
  for (const std::string& path : m_values.layout.boardParts)
    if (const rt::DisplayObject* o = grid->findPath(path)) add(o);
  if (m_values.layout.boardParts.empty())
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c)
        if (const rt::MovieClip* cell = cellAt(r, c)) add(cell);
  return out;
}

void SequenceGame::fitBoardAbovePanel(rt::MovieClip& grid) {
  // Where the raised strip panel (a wide screen) or the screen's sides and
  // the back button (4:3) would cut the board, it shrinks about the middle
  // of the top edge (the background with it, which the art draws far beyond
  // the screen), so the whole board stays in view; the keys keep their size.
  const rt::Rect board = boardBounds();
  if (board.height <= 0 || board.width <= 0) return;
  const double gap = kBoardGap * _height, cx = _width / 2;
  double k = 1, lower = 0;
  double limit = _height - gap;
  if (auto* slate = playPart("slate")) {
    limit = slate->getBounds(&_stage).y - gap;
    const double bottom = board.y + board.height;
    if (bottom > limit && limit > 0) k = std::min(k, limit / bottom);
  }
  double left = gap;
  if (backBtn && backBtn->parent()) {
    const rt::Rect back = backBtn->getBounds(&_stage);
    if (board.y < back.y + back.height) left = std::max(left, back.x + back.width + gap);
  }
  if (board.x < left && left < cx) k = std::min(k, (cx - left) / (cx - board.x));
  const double right = board.x + board.width;
  if (right > _width - gap && right > cx) k = std::min(k, (_width - gap - cx) / (right - cx));
  if (m_values.layout.clearOfTopRight) {
    // The corner's buttons, shown or not yet: the board goes down below them
    // where the panel leaves room, else it shrinks until it ends left of them.
    double below = 0, leftOf = _width;
    for (const char* name : {"shwTut", "hint"})
      if (const rt::DisplayObject* b = _mainMc->getChildByName(name)) {
        const rt::Rect r = b->getBounds(&_stage);
        if (r.width <= 0 || r.x <= cx) continue;
        below = std::max(below, r.y + r.height + gap);
        leftOf = std::min(leftOf, r.x - gap);
      }
    const double top = board.y * k, rightNow = cx + (right - cx) * k;
    if (below > top && rightNow > leftOf) {
      if ((board.y + board.height) * k + (below - top) <= limit) lower = below - top;
      else k = std::min(k, (leftOf - cx) / (right - cx));
    }
  }
  // A palette placed at a point of the board, right of it, stays on the
  // screen: where the screen is too narrow for both (4:3), the board moves
  // left of the middle as far as the left edge allows, and shrinks for the rest.
  double shift = 0;
  if (auto* at = m_values.layout.paletteAt.empty() ? nullptr : part(&grid, m_values.layout.paletteAt))
    if (auto* panel = palette(); panel && panel->height() > 0 && at->parent()) {
      const double half = panel->width() / panel->height() * m_values.layout.paletteHeight * _height / 2;
      const double x = at->parent()->transformTo(&_stage).apply(at->x(), at->y()).x;
      if (x + half > _width - gap && x > board.x) {
        k = std::min(k, (_width - gap - half - left) / (x - board.x));
        shift = std::max(0.0, cx + (x - cx) * std::max(kMinBoardScale, k) + half - (_width - gap));
      }
    }
  if (k >= 1 && lower <= 0 && shift <= 0) return;
  k = std::clamp(k, kMinBoardScale, 1.0);
  const double oldX = grid.x(), oldY = grid.y();
  grid.setScaleX(grid.scaleX() * k);
  grid.setScaleY(grid.scaleY() * k);
  grid.setPos(cx + (oldX - cx) * k - shift, oldY * k + lower);
  // How far the board's origin moved, in its new units.
  const double dx = (oldX - grid.x()) / grid.scaleX(), dy = (oldY - grid.y()) / grid.scaleY();
  // The backdrops (children as wide as the whole drawing: sky, wall, ground)
  // keep their screen place and size, so no band of the screen goes bare.
  const rt::Rect all = grid.getBounds(&grid);
  for (int i = 0; i < grid.numChildren(); ++i) {
    rt::DisplayObject* c = grid.getChildAt(i);
    if (c->getBounds(&grid).width < 0.9 * all.width) continue;
    holdBackdrop(grid, c);
    c->setPos(c->x() / k + dx, c->y() / k + dy);
    c->setScaleX(c->scaleX() / k);
    c->setScaleY(c->scaleY() / k);
  }
}

void SequenceGame::holdBackdrop(rt::MovieClip& grid, rt::DisplayObject* part) {
  for (const HeldBackdrop& h : m_heldBackdrops)
    if (h.part.lock().get() == part) return;
  m_heldBackdrops.push_back({grid.childPtr(part), part->x(), part->y(), part->scaleX(), part->scaleY()});
}

void SequenceGame::stretchBackdropsToEdges(rt::MovieClip& grid) {
  // Only slivers: a backdrop drawn for part of the height (a sky above a
  // meadow) is left as it is, and so is one that already reaches the edge.
  const double sliver = 0.02 * _height;
  const rt::Rect all = grid.getBounds(&grid);
  for (int i = 0; i < grid.numChildren(); ++i) {
    rt::DisplayObject* c = grid.getChildAt(i);
    if (!c->visible()) continue;
    const rt::Rect local = c->getBounds(&grid);
    if (local.width < 0.9 * all.width || local.height <= 0) continue;
    const rt::Rect b = c->getBounds(&_stage);
    const double top = b.y > 0 && b.y <= sliver ? 0.0 : b.y;
    const double bottom = b.y + b.height;
    const double newBottom = bottom < _height && bottom >= _height - sliver ? _height : bottom;
    if (top == b.y && newBottom == bottom) continue;
    holdBackdrop(grid, c);
    // Stretched about its own registration point, then moved so its top
    // lands where it should: the stage's top edge in the board's units.
    const double f = (newBottom - top) / b.height;
    const double wantTop = grid.globalToLocal({0, top}).y;
    c->setScaleY(c->scaleY() * f);
    c->setY(wantTop - (local.y - c->y()) * f);
  }
}

void SequenceGame::setUpBoard() {
  // The art shows the model's board: every cell on the frame the model gives it.
  const SequenceLevel* lv = currentLevel();
  m_board = lv ? m_model->start(*lv) : BoardState{};
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      if (auto* cell = cellAt(r, c)) cell->gotoAndStop(lv ? m_model->frameAt(m_board, {r, c}) : m_values.cells.open);
  placeCharacter();
}

void SequenceGame::showCells(const std::vector<Cell>& cells) {
  for (const Cell& c : cells)
    if (auto* cell = cellAt(c.row, c.col)) cell->gotoAndStop(m_model->frameAt(m_board, c));
}

void SequenceGame::placeCharacter() {
  const SequenceLevel* lv = currentLevel();
  rt::MovieClip* p = player();
  if (!lv || !p) return;
  if (rt::MovieClip* at = cellAt(m_board.at.row, m_board.at.col)) p->setPos(at->x(), at->y());
  if (m_values.model == MoveModel::Turning) {
    p->gotoAndStop(lv->direction);
    if (auto* anim = childClip(p, m_values.stepChild)) anim->gotoAndStop(1);
  } else {
    p->gotoAndStop(m_values.standFrame);
  }
  p->setScaleX(std::abs(p->scaleX()));
}

// ---- The run -------------------------------------------------------------------
//
// Each step asks the board model what its command does and animates the
// outcome; the animation ends in nextStep (the next command) or, for a
// crash, in endRun (the judgement).

void SequenceGame::onplatBtnPress() {
  if (m_state != LevelState::Editing || m_leaving) return;  // one run at a time
  if (m_values.keysWaitForIntro && m_introRunning) return;
  m_state = LevelState::Running;
  if (auto* reset = playPart("btnReset")) {
    reset->setAlpha(0.5);
    reset->removeEventListener(rt::ev::CLICK, "resetInput");
  }
  index = 0;
  if (!cardsOf(lvl).empty() && m_values.playAdvancesCards) {
    ++itr;
    tutorial_1();
  }
  if (auto fake = m_fakeClip.lock()) fake->setVisible(false);
  if (auto* overlay = dynamic_cast<rt::MovieClip*>(_mainMc->getChildByName("covertut"))) overlay->setVisible(false);
  mainRuntimeArray.clear();
  prevPosMain = -1;
  disarmKeys();
  removeListenr();
  m_runScope = m_levelScope->child();
  for (rt::MovieClip* slot : dispArr)
    if (!isEmpty(*slot)) mainRuntimeArray.push_back(slot);
  onRunStarted();
  if (runsItsOwnSteps()) return;
  onPlay();
}

void SequenceGame::onPlay() {
  if (m_state != LevelState::Running) return;
  beforeStep();
  if (settleBoard(true)) return;
  unhighlight();
  if (m_board.lost) return afterLostMove();
  while (index < static_cast<int>(mainRuntimeArray.size()) && isGhost(*mainRuntimeArray[index]) &&
         m_values.ghostInRun == GhostInRun::Skipped)
    ++index;
  if (index >= static_cast<int>(mainRuntimeArray.size()) || isGhost(*mainRuntimeArray[index])) return endRun();
  rt::MovieClip* slot = mainRuntimeArray[index];
  slot->setScaleX(slot->scaleX() * kRunHighlightScale);
  slot->setScaleY(slot->scaleY() * kRunHighlightScale);
  prevPosMain = index;
  ++index;
  runCommand(slot->currentLabel());
}

bool SequenceGame::settleBoard(bool mayHold) {
  const Outcome o = m_model->settle(m_board);
  if (o.kind != Outcome::Kind::Took) return false;
  showCells(o.changed);
  ++m_shownTaken;
  return mayHold && holdsArrival(o);
}

void SequenceGame::unhighlight() {
  if (prevPosMain < 0 || prevPosMain >= static_cast<int>(mainRuntimeArray.size())) return;
  rt::MovieClip* was = mainRuntimeArray[prevPosMain];
  was->setScaleX(was->scaleX() / kRunHighlightScale);
  was->setScaleY(was->scaleY() / kRunHighlightScale);
  prevPosMain = -1;
}

void SequenceGame::endRun(RunEnd how) {
  if (m_state != LevelState::Running) return;
  settleBoard();
  unhighlight();
  onRunEnded();
  checkGameOver();
  if (how == RunEnd::Crashed) {
    addListenr();
    return;
  }
  if (m_state == LevelState::Dialog || (m_values.rearmAfterVerdict && m_state == LevelState::Victory))
    armAfterVerdict();
}

void SequenceGame::armAfterVerdict() {
  armKeys();
  if (m_values.hint)
    if (auto* hint = playPart("hint"))
      hint->addEventListener(rt::ev::MOUSE_DOWN, [this](rt::Event&) { showHint(); }, {"showHint", false, levelToken()});
  addListenr();
}

void SequenceGame::runCommand(const std::string& face) {
  const Outcome o = m_model->step(m_board, face);
  switch (o.kind) {
    case Outcome::Kind::Moved:
      startMove(o);
      if (!m_values.sounds.moving.empty()) tutSndChannel.playOver(m_values.sounds.moving, levelToken());
      return glide(o);
    case Outcome::Kind::Blocked:
      startMove(o);
      return moveBlocked(o);
    case Outcome::Kind::Crashed:
      startMove(o);
      return crash(o);
    case Outcome::Kind::Turned:
      return turn(o);
    case Outcome::Kind::Took:
    case Outcome::Kind::Idle:
      return Jump(o);
    case Outcome::Kind::Unknown:
      break;
  }
  rt::log("no command for the face \"" + face + "\"; the run goes on");
  nextStep(0);
}

void SequenceGame::nextStep(double ms) {
  if (ms <= 0) {
    onPlay();
    return;
  }
  tmr = rt::Runtime::get().loop().delay(ms, [this] { onPlay(); }, runToken());
}

void SequenceGame::startMove(const Outcome& o) {
  auto voice = m_values.sounds.voices.find(o.direction);
  if (o.kind != Outcome::Kind::Blocked || m_values.voiceBlockedMoves)
    if (voice != m_values.sounds.voices.end()) instructionSndChannel.play(voice->second, levelToken());
  if (!m_values.sounds.step.empty()) tutSndChannel.play(m_values.sounds.step, levelToken());
  if (m_values.model == MoveModel::Turning)
    if (auto* anim = childClip(player(), m_values.stepChild)) anim->gotoAndStop(2);
}

void SequenceGame::glide(const Outcome& o) {
  rt::MovieClip* p = player();
  rt::MovieClip* from = cellAt(o.from.row, o.from.col);
  rt::MovieClip* target = cellAt(o.to.row, o.to.col);
  if (!p || !target) return nextStep(m_values.afterMoveMs);
  rt::PropList props;
  if (m_values.model == MoveModel::Absolute) {
    if (m_values.mirrorsFacing && o.direction == "right") p->setScaleX(std::abs(p->scaleX()));
    if (m_values.mirrorsFacing && o.direction == "left") p->setScaleX(-std::abs(p->scaleX()));
    p->gotoAndStop(m_values.walkFrame);
    if (o.direction == "left" || o.direction == "right") {
      if (from) p->setX(from->x());
      props = {{"x", target->x()}};
    } else {
      if (from) p->setY(from->y());
      props = {{"y", target->y()}};
    }
  } else {
    props = {{"x", target->x()}, {"y", target->y()}};
  }
  rt::TweenOptions opts;
  opts.ease = m_values.moveEase;
  opts.token = runToken();
  opts.onComplete = [this, o] { arrived(o); };
  moveTween = rt::tweenTo(p, moveSpeed * 1000, std::move(props), std::move(opts));
}

void SequenceGame::arrived(const Outcome& o) {
  if (o.onGoal) instructionSndChannel.playOver(m_values.sounds.arrival, levelToken());
  nextStep(m_values.afterMoveMs);
}

void SequenceGame::moveBlocked(const Outcome&) { nextStep(m_values.afterBlockedMs); }

void SequenceGame::crash(const Outcome&) { endRun(RunEnd::Crashed); }

void SequenceGame::turn(const Outcome& o) {
  if (rt::MovieClip* p = player()) {
    p->gotoAndStop(o.facing + 1);
    if (auto* anim = childClip(p, m_values.stepChild)) anim->gotoAndStop(m_values.stepFrameAfterTurn);
  }
  nextStep(m_values.afterTurnMs);
}

void SequenceGame::Jump(const Outcome& o) {
  instructionSndChannel.play(m_values.sounds.action, levelToken());
  rt::MovieClip* p = player();
  if (o.kind != Outcome::Kind::Took || !p) {
    if (o.kind == Outcome::Kind::Took) {
      showCells(o.changed);
      ++m_shownTaken;
    }
    return nextStep(m_values.afterActionMs);
  }
  const std::vector<Cell> cells = o.changed;
  p->gotoAndStop(m_values.actionFrame);
  auto* blast = childClip(p, m_values.actionAnim);
  if (!blast) {
    rt::log("the character has no " + m_values.actionAnim + "; the action ends at once");
    actionHit(cells);
    return endAction();
  }
  const int last = blast->totalFrames();
  const int hitFrame = std::min(m_values.actionHitFrame, last);
  if (hitFrame <= 1) {
    // The action reaches the cell as it starts; the animation only ends the step.
    actionHit(cells);
    blast->setFrameScript(last, [this, blast, last] {
      blast->setFrameScript(last, nullptr);
      blast->gotoAndStop(1);
      endAction();
    }, runToken());
    blast->gotoAndPlay(1);
    return;
  }
  if (last <= m_values.actionHitFrame)
    rt::log(m_values.actionAnim + " has " + std::to_string(last) + " frames; its hit frame " +
            std::to_string(m_values.actionHitFrame) + " needs more");
  auto hit = std::make_shared<bool>(false);
  auto reach = [this, cells, hit] {
    if (*hit) return;
    *hit = true;
    actionHit(cells);
  };
  if (hitFrame < last)
    blast->setFrameScript(hitFrame, [blast, hitFrame, reach] {
      blast->setFrameScript(hitFrame, nullptr);
      reach();
    }, runToken());
  blast->setFrameScript(last, [this, blast, last, hitFrame, reach] {
    blast->setFrameScript(last, nullptr);
    blast->setFrameScript(hitFrame, nullptr);
    reach();  // an animation no longer than its hit frame reaches the cell here
    blast->gotoAndStop(1);
    endAction();
  }, runToken());
  blast->gotoAndPlay(1);
}

void SequenceGame::endAction() {
  ++m_shownTaken;
  if (m_values.standsAfterAction)
    if (rt::MovieClip* p = player()) p->gotoAndStop(m_values.standFrame);
  nextStep(m_values.afterActionMs);  // at once unless the game waits
}

void SequenceGame::actionHit(const std::vector<Cell>& cells) {
  if (m_values.sounds.overWhatPlays) tutSndChannel.playOver(m_values.sounds.hit, levelToken());
  else tutSndChannel.play(m_values.sounds.hit, levelToken());
  showCells(cells);
  for (const Cell& c : cells) {
    rt::MovieClip* cell = cellAt(c.row, c.col);
    auto* effect = cell ? childClip(cell, m_values.cellEffect) : nullptr;
    if (!effect) continue;
    const int last = effect->totalFrames();
    effect->setFrameScript(last, [effect, last] {
      effect->setFrameScript(last, nullptr);
      effect->gotoAndStop(std::max(1, last - 1));
    }, levelToken());
    effect->gotoAndPlay(1);
  }
}

// ---- Judgement and the result dialog ---------------------------------------------

void SequenceGame::checkGameOver() {
  const bool won = runWon();
  if (m_values.resultDelayMs <= 0) {
    if (won) win();
    else loss();
    return;
  }
  // The result comes later; until then the editor stays locked and a
  // second run cannot start.
  m_state = LevelState::Victory;
  if (won) report(m_values.completedReport);
  else if (m_values.hint) --hint_count;
  tmr = rt::Runtime::get().loop().delay(m_values.resultDelayMs, [this, won] {
    if (won) return showVictory();
    showLoss();
    armAfterVerdict();
  }, runToken());
}

void SequenceGame::win() {
  if (!m_values.reportWithVictory) report(m_values.completedReport);
  showVictory();
}

void SequenceGame::showVictory() {
  m_state = LevelState::Victory;  // the editor stays locked until the next set-up
  if (m_values.layout.backHidesAtWin && backBtn) backBtn->setVisible(false);
  beforeVictory([this] { playVictory(); });
}

void SequenceGame::playVictory() {
  if (m_state != LevelState::Victory || m_leaving) return;
  if (m_values.reportWithVictory) report(m_values.completedReport);
  auto* v = playPart("victoryAnimation");
  if (m_values.sounds.overWhatPlays) tutSndChannel.playOver(m_values.sounds.finish, levelToken());
  else tutSndChannel.play(m_values.sounds.finish, levelToken());
  if (!v) return showWinDialog();
  v->gotoAndStop(1);
  scalingheight(v, m_values.layout.victoryHeight);
  v->setPos(_width / 2, m_values.layout.victoryY * _height);
  const int last = v->totalFrames();
  v->setFrameScript(last, [this, v, last] {
    v->setFrameScript(last, nullptr);
    v->gotoAndStop(1);
    v->setX(-2 * v->width());
    showWinDialog();
  }, levelToken());
  v->play();
}

void SequenceGame::showWinDialog() {
  m_wonLevel = lvl;
  if (m_values.rearmAfterVerdict) {
    // Re-armed at the judgement; the dialog takes the input from here on.
    disarmKeys();
    removeListenr();
  }
  if (m_values.lastWinPlaysAgain && lvl + 1 >= numberOfLevels) {
    // The final level: nothing to unlock; the same level again with the same
    // program, under the stars of a win.
    offerRetry();
    showDialogWon(true);
    return;
  }
  ++lvl;
  openDialog(2, "Level Cleared");
  // The unlock, on the page of the level won.
  if (lvl < numberOfLevels) {
    const int pages = m_pageCount > 0 ? m_pageCount : (numberOfLevels + kLevelsPerPage - 1) / kLevelsPerPage;
    m_progress.unlock(lvl, numberOfLevels, pages);
  } else {
    lvl = m_wonLevel;
  }
  auto* dialog = playPart("godialog");
  const rt::Token tok = m_dialogScope->token();
  const bool nextDimmed = m_values.lastNextDimmed && m_wonLevel + 1 >= numberOfLevels;
  if (auto* next = dialog ? part(dialog, "btnnxt") : nullptr) {
    next->setAlpha(nextDimmed ? 0.5 : 1);
    if (!nextDimmed)
      next->addEventListener(rt::ev::CLICK, [this](rt::Event&) { resetAll(false); }, {"btnnxt", false, tok});
  }
  if (auto* replay = dialog ? part(dialog, "replaybtn") : nullptr)
    replay->addEventListener(rt::ev::CLICK, [this](rt::Event&) { fn_replay(); }, {"replaybtn", false, tok});
}

void SequenceGame::offerRetry() {
  openDialog(1, "Play Again");
  auto* dialog = playPart("godialog");
  if (auto* retry = dialog ? part(dialog, "btnnxt") : nullptr) retry->setAlpha(1);
  if (auto* retry = dialog ? part(dialog, "btnnxt") : nullptr)
    retry->addEventListener(rt::ev::CLICK, [this](rt::Event&) { resetAll(true); }, {"btnnxt", false, m_dialogScope->token()});
}

void SequenceGame::loss() {
  if (m_values.hint) --hint_count;
  showLoss();
}

void SequenceGame::showLoss() {
  if (m_values.slateLeavesBeforeLossMs > 0) slateLeavesThenRetry();
  else offerRetry();
  const std::string sound = failureSound();
  if (!sound.empty()) (m_values.sounds.failureOnEffects ? tutSndChannel : tryAgainSndChannel).play(sound, levelToken());
  report("Level Failed");
}

void SequenceGame::slateLeavesThenRetry() {
  // The strip panel slides below the screen; then the "Play Again" dialog.
  m_state = LevelState::None;
  if (auto* band = playPart("xpatti"); band && iphoneX) band->setVisible(false);
  auto* slate = playPart("slate");
  if (!slate) return offerRetry();
  rt::TweenOptions opts;
  opts.token = runToken();
  opts.onComplete = [this] {
    if (!m_leaving) offerRetry();
  };
  rt::tweenTo(slate, m_values.slateLeavesBeforeLossMs, {{"y", _height + slate->height() / 2}}, std::move(opts));
}

void SequenceGame::openDialog(int frame, const std::string& heading) {
  m_state = LevelState::Dialog;
  m_dialogScope = m_levelScope->child();
  auto* cover = playPart("cover");
  auto* dialog = playPart("godialog");
  if (cover) {
    cover->setPos(0, 0);
    cover->setWidth(_width);
    cover->setHeight(_height);
    cover->setVisible(true);
  }
  if (dialog) {
    dialog->gotoAndStop(frame);
    dialog->setVisible(true);
    dialog->setAlpha(m_values.dialogAlpha);
    scalingheight(dialog, 1.01);
    dialog->setPos(_width / 2, _height / 2);
  }
  if (backBtn) backBtn->setVisible(false);
  if (m_values.layout.coverBelowDialog && cover && dialog) {
    coverInd = _mainMc->getChildIndex(cover);
    _mainMc->placeBelow(cover, dialog);
  }
  if (dialog) setText(dialog->getChildByName("txt"), gameText(heading), 75, "0x545454");
  showDialogWon(frame != 1);
}

void SequenceGame::pointHandAtFirstKey() {
  // The hand points at the key of the level's first card, else at the step key.
  if (!m_values.tapHandShows) {
    if (auto* hand = playPart("tapHand")) hand->setVisible(false);
    return;
  }
  const std::vector<CardDef> levelCards = cardsOf(lvl);
  pointHandAt(!levelCards.empty() && !levelCards.front().key.empty() ? levelCards.front().key : "up");
}

void SequenceGame::showDialogWon(bool won) {
  auto* dialog = playPart("godialog");
  if (!dialog) return;
  if (auto* stars = dialog->getChildByName("tryStars")) stars->setVisible(!won);
  if (auto* stars = dialog->getChildByName("wonStars")) stars->setVisible(won);
}

void SequenceGame::closeDialog() {
  m_dialogScope.reset();  // the handlers of every button of this showing
  if (auto* cover = playPart("cover")) {
    cover->setVisible(false);
    if (m_values.layout.coverBelowDialog && coverInd)
      _mainMc->setChildIndex(cover, std::min(*coverInd, _mainMc->numChildren() - 1));
  }
  if (auto* dialog = playPart("godialog")) dialog->setVisible(false);
  if (backBtn) backBtn->setVisible(true);
}

void SequenceGame::resetAll(bool keepStrip) {
  if (m_leaving || m_state != LevelState::Dialog) return;
  if (!m_values.sounds.restart.empty()) tutSndChannel.play(m_values.sounds.restart, levelToken());
  closeDialog();
  if (!keepStrip && !playable(lvl)) lvl = m_wonLevel;  // a next level that cannot be played: the same again
  // The level list opens on the page of the level last played, also after
  // Next presses into a page that was open already.
  if (!keepStrip) m_progress.curSelction = lvl / kLevelsPerPage;
  m_restartNext = keepStrip;
  setGame(std::nullopt, keepStrip);
}

void SequenceGame::fn_replay() {
  if (m_leaving || m_state != LevelState::Dialog) return;
  closeDialog();
  if (m_wonLevel >= 0) lvl = m_wonLevel;
  setGame(std::nullopt, false);
}

void SequenceGame::stopRun(bool leaving) {
  m_introRunning = false;
  tmr.cancel();
  if (moveTween) moveTween->kill(false);  // stops where it is, without its completion
  moveTween.reset();
  if (m_runScope) m_runScope->cancel();   // the pending step and the action's frame steps
  if (auto* p = player())
    if (auto* blast = childClip(p, m_values.actionAnim)) blast->stop();
  mainRuntimeArray.clear();
  if (m_state == LevelState::Running) m_state = LevelState::None;
  if (leaving) {
    if (auto* v = _mainMc ? childClip(_mainMc.get(), "victoryAnimation") : nullptr) {
      v->setFrameScript(v->totalFrames(), nullptr);
      v->stop();
    }
    if (m_levelScope) m_levelScope->cancel();
    // The strip's delete effect stops with the level.
    if (auto* slate = _mainMc ? childClip(_mainMc.get(), "slate") : nullptr)
      if (auto* effect = childClip(slate, "deleteEffect")) {
        effect->setFrameScript(effect->totalFrames(), nullptr);
        effect->gotoAndStop(1);
      }
  }
  onRunStopped(leaving);
}

}  // namespace frames
