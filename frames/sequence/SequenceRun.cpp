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

std::vector<std::string> splitName(const std::string& name) {
  std::vector<std::string> out;
  size_t from = 0;
  for (;;) {
    const size_t at = name.find('_', from);
    out.push_back(name.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return out;
}

int toInt(const std::string& s, int def) {
  try {
    return std::stoi(s);
  } catch (...) {
    return def;
  }
}

}  // namespace

// ---- Level set-up --------------------------------------------------------------

void SequenceGame::setGame(std::optional<std::pair<int, int>> button, bool keepStrip) {
  if (m_tornDown || !_mainMc) return;
  if (button) {
    const int chosen = (button->first - 1) * 15 + button->second - 1;
    if (!playable(chosen)) {
      rt::log("level " + std::to_string(chosen + 1) + " cannot be played");
      return;
    }
    // A new visit of a level: its own scope until it is left.
    m_progress.curSelction = button->first - 1;
    lvl = chosen;
    m_levelScope = m_gameScope.child();
    m_inLevel = true;
    m_leaving = false;
    keepStrip = false;
  }
  if (!m_inLevel || m_leaving || !playable(lvl)) return;
  stopRun(false);
  m_runScope = m_levelScope->child();
  m_state = LevelState::Editing;

  // 2. The level list goes; the game's back button is the way out.
  if (m_listContainer) {
    m_scroller.reset();
    if (m_listContainer->parent()) m_listContainer->parent()->removeChild(m_listContainer.get());
    m_listContainer.reset();
    m_listContent.reset();
    SelectionArr.clear();  // the pages go with the list
  }
  if (backBtn) backBtn->setVisible(true);
  if (homeBtn) homeBtn->setVisible(false);

  // 4-5. The report and the play screen with its level label.
  report("Level Started");
  _mainMc->gotoAndStop(2);
  if (auto* grid = playPart("grid"))
    setText(grid->getChildByName("levelTxt"), gameText("Level") + " " + std::to_string(lvl + 1),
            m_values.levelLabelSize, "0xFFFFFF");

  // 6-7.
  starsTaken = 0;
  auto* cover = playPart("cover");
  auto* dialog = playPart("godialog");
  if (cover) cover->setVisible(false);
  if (dialog) dialog->setVisible(false);
  if (m_values.layout.coverBelowDialog && coverInd && cover)
    _mainMc->setChildIndex(cover, std::min(*coverInd, _mainMc->numChildren() - 1));
  resetDeleteEffect();

  // 8-12. Hint, layout, strip, "Show Tutorial", keys.
  if (m_values.hint) setUpHint();
  layOutPlayScreen();
  if (!keepStrip || dispArr.empty()) {
    buildStrip();
    keepStrip = false;
  }
  layOutShowTutorial();
  armKeys();
  // The hand points at the key of the level's first card, else at the step key.
  const std::vector<CardDef> levelCards = cardsOf(lvl);
  pointHandAt(!levelCards.empty() && !levelCards.front().key.empty() ? levelCards.front().key : "up");

  // 13-15. The board from the level's data.
  setUpBoard();

  // 16. The tutorial state; the cards when the level has some.
  itr = 0;
  showTutPress = !m_progress.tutorialDone(lvl);
  if (!cardsOf(lvl).empty()) tutorial_1();

  // 17. The reset button, and a kept program stays editable.
  armResetButton();
  if (keepStrip) addListenr();
  onLevelSetUp();
}

void SequenceGame::layOutPlayScreen() {
  const double W = _width, H = _height;
  if (auto* slate = playPart("slate")) {
    scalingheight(slate, 0.41);
    slate->setPos(W / 2, H - slate->height() / 2);
    if (iphoneX) slate->setY(slate->y() - m_values.layout.slateRaiseNotched * H);
  }
  if (m_values.layout.xpattiOnEveryScreen || iphoneX)
    if (auto* band = playPart("xpatti")) {
      scalingheight(band, 0.2);
      band->setPos(W / 2, H);
    }
  if (auto* grid = playPart("grid")) {
    scalingheight(grid, 1.01);
    grid->setPos(W / 2, grid->height() / 2);
  }
}

void SequenceGame::setUpBoard() {
  const BoardFrames& f = m_values.cells;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      if (auto* cell = cellAt(r, c)) cell->gotoAndStop(f.open);
  placeCharacter();
  const SequenceLevel* lv = currentLevel();
  if (!lv) return;
  // Later kinds overwrite earlier ones on the same cell.
  auto draw = [&](const std::vector<Cell>& cells, int frame) {
    for (const Cell& c : cells)
      if (auto* cell = cellAt(c.row, c.col)) cell->gotoAndStop(frame);
  };
  draw(lv->stars, f.goal);
  draw(lv->walls, f.walls);
  draw(lv->floors, f.floors);
  draw(lv->stairs, f.stairs);
  draw(lv->spikes, f.spikes);
}

void SequenceGame::placeCharacter() {
  const SequenceLevel* lv = currentLevel();
  rt::MovieClip* p = player();
  if (!lv || !p) return;
  currbox = cellAt(lv->playerpos.row, lv->playerpos.col);
  nxtBox = nullptr;
  if (currbox) p->setPos(currbox->x(), currbox->y());
  if (m_values.model == MoveModel::Turning) {
    p->gotoAndStop(lv->direction);
    if (auto* anim = childClip(p, m_values.stepChild)) anim->gotoAndStop(1);
  } else {
    p->gotoAndStop(m_values.standFrame);
  }
  p->setScaleX(std::abs(p->scaleX()));
}

// ---- The run -------------------------------------------------------------------

void SequenceGame::onplatBtnPress() {
  if (m_state != LevelState::Editing || m_leaving) return;  // one run at a time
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
  onPlay();
}

void SequenceGame::onPlay() {
  if (m_state != LevelState::Running) return;
  onStepStart();
  cbArr = currbox ? splitName(currbox->name()) : std::vector<std::string>{};
  if (prevPosMain >= 0 && prevPosMain < static_cast<int>(mainRuntimeArray.size())) {
    rt::MovieClip* was = mainRuntimeArray[prevPosMain];
    was->setScaleX(was->scaleX() / 1.2);
    was->setScaleY(was->scaleY() / 1.2);
    prevPosMain = -1;
  }
  while (index < static_cast<int>(mainRuntimeArray.size()) && isGhost(*mainRuntimeArray[index]) &&
         m_values.ghostInRun == GhostInRun::Skipped)
    ++index;
  if (index < static_cast<int>(mainRuntimeArray.size()) && !isGhost(*mainRuntimeArray[index])) {
    rt::MovieClip* slot = mainRuntimeArray[index];
    slot->setScaleX(slot->scaleX() * 1.2);
    slot->setScaleY(slot->scaleY() * 1.2);
    prevPosMain = index;
    ++index;
    runCommand(slot->currentLabel());
    return;
  }
  // The end of the run: the judgement.
  checkGameOver();
  if (m_state == LevelState::Dialog) {
    // After a loss the editor is armed again under the dialog.
    armKeys();
    if (m_values.hint)
      if (auto* hint = playPart("hint"))
        hint->addEventListener(rt::ev::MOUSE_DOWN, [this](rt::Event&) { showHint(); }, {"showHint", false, levelToken()});
    addListenr();
  }
}

void SequenceGame::onStepStart() {
  // Turning model: a goal item under the character is taken at the step
  // after the move that reached it, and before the judgement.
  if (m_values.model != MoveModel::Turning || !currbox) return;
  if (currbox->currentFrame() == m_values.cells.goal) {
    currbox->gotoAndStop(m_values.cells.taken);
    ++starsTaken;
  }
}

void SequenceGame::runCommand(const std::string& face) {
  if (m_values.model == MoveModel::Turning) {
    if (face == "up") return moveForward();
    if (face == "right") return turn(1);
    if (face == "left") return turn(-1);
  } else {
    if (face == "up") return moveUp();
    if (face == "down") return moveDown();
    if (face == "left") return moveLeft();
    if (face == "right") return moveRight();
    if (face == "w") return Jump();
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

void SequenceGame::moveUp() { move(-1, 0, "up"); }
void SequenceGame::moveDown() { move(1, 0, "down"); }
void SequenceGame::moveLeft() { move(0, -1, "left"); }
void SequenceGame::moveRight() { move(0, 1, "right"); }

void SequenceGame::moveForward() {
  rt::MovieClip* p = player();
  const std::string facing = p ? p->currentLabel() : "";
  if (facing == "up") return moveUp();
  if (facing == "down") return moveDown();
  if (facing == "right") return moveRight();
  if (facing == "left") return moveLeft();
  rt::log("the character faces \"" + facing + "\"; it stays");
  nextStep(m_values.afterBlockedMs);
}

void SequenceGame::moveSounds(const std::string& word) {
  auto voice = m_values.sounds.voices.find(word);
  if (voice != m_values.sounds.voices.end()) instructionSndChannel.play(voice->second, levelToken());
}

void SequenceGame::move(int dRow, int dCol, const std::string& word) {
  moveSounds(word);
  const int row = cbArr.size() > 2 ? toInt(cbArr[1], -1000) : -1000;
  const int col = cbArr.size() > 2 ? toInt(cbArr[2], -1000) : -1000;
  nxtBox = cellAt(row + dRow, col + dCol);
  tutSndChannel.play(m_values.sounds.step, levelToken());
  if (m_values.model == MoveModel::Turning)
    if (auto* anim = childClip(player(), m_values.stepChild)) anim->gotoAndStop(2);
  if (nxtBox && !isBlocking(*nxtBox)) glide(nxtBox, word);
  else moveBlocked(nxtBox, word);
}

bool SequenceGame::isBlocking(const rt::MovieClip& cell) const {
  return m_values.cells.blocking.count(cell.currentFrame()) > 0;
}

void SequenceGame::glide(rt::MovieClip* target, const std::string& word) {
  rt::MovieClip* p = player();
  if (!p) return nextStep(m_values.afterMoveMs);
  rt::PropList props;
  if (m_values.model == MoveModel::Absolute) {
    if (word == "right") p->setScaleX(std::abs(p->scaleX()));
    if (word == "left") p->setScaleX(-std::abs(p->scaleX()));
    p->gotoAndStop(m_values.walkFrame);
    if (word == "left" || word == "right") {
      if (currbox) p->setX(currbox->x());
      props = {{"x", target->x()}};
    } else {
      if (currbox) p->setY(currbox->y());
      props = {{"y", target->y()}};
    }
  } else {
    props = {{"x", target->x()}, {"y", target->y()}};
  }
  currbox = target;
  rt::TweenOptions o;
  o.ease = m_values.moveEase;
  o.token = runToken();
  o.onComplete = [this, target] { arrived(target); };
  moveTween = rt::tweenTo(p, moveSpeed * 1000, std::move(props), std::move(o));
}

void SequenceGame::arrived(rt::MovieClip* target) {
  if (target->currentFrame() == m_values.cells.goal)
    instructionSndChannel.playOver(m_values.sounds.arrival, levelToken());
  nextStep(m_values.afterMoveMs);
}

void SequenceGame::moveBlocked(rt::MovieClip*, const std::string&) { nextStep(m_values.afterBlockedMs); }

void SequenceGame::turn(int quarter) {
  if (rt::MovieClip* p = player()) {
    const int f = ((p->currentFrame() - 1 + quarter) % 4 + 4) % 4 + 1;
    p->gotoAndStop(f);
    if (auto* anim = childClip(p, m_values.stepChild)) anim->gotoAndStop(1);
  }
  nextStep(m_values.afterTurnMs);
}

void SequenceGame::Jump() {
  instructionSndChannel.play(m_values.sounds.action, levelToken());
  rt::MovieClip* cell = currbox;
  rt::MovieClip* p = player();
  if (!cell || !p || cell->currentFrame() != m_values.cells.goal) return nextStep(0);
  p->gotoAndStop(m_values.actionFrame);
  auto* blast = childClip(p, m_values.actionAnim);
  if (!blast) {
    rt::log("the character has no " + m_values.actionAnim + "; the action ends at once");
    actionHit(cell);
    ++starsTaken;
    return nextStep(0);
  }
  const int last = blast->totalFrames();
  const int hitFrame = std::min(m_values.actionHitFrame, last);
  if (last <= m_values.actionHitFrame)
    rt::log(m_values.actionAnim + " has " + std::to_string(last) + " frames; its hit frame " +
            std::to_string(m_values.actionHitFrame) + " needs more");
  auto hit = std::make_shared<bool>(false);
  auto reach = [this, cell, hit] {
    if (*hit) return;
    *hit = true;
    actionHit(cell);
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
    ++starsTaken;
    onPlay();  // the next step at once
  }, runToken());
  blast->gotoAndPlay(1);
}

void SequenceGame::actionHit(rt::MovieClip* cell) {
  tutSndChannel.play(m_values.sounds.hit, levelToken());
  cell->gotoAndStop(m_values.cells.taken);
  if (auto* effect = childClip(cell, m_values.cellEffect)) {
    const int last = effect->totalFrames();
    effect->setFrameScript(last, [effect, last] {
      effect->setFrameScript(last, nullptr);
      effect->gotoAndStop(std::max(1, last - 1));
    }, levelToken());
    effect->gotoAndPlay(1);
  }
}

// ---- Judgement and the result dialog ---------------------------------------------

bool SequenceGame::isWon() const {
  const SequenceLevel* lv = currentLevel();
  if (!lv) return false;
  if (starsTaken != static_cast<int>(lv->stars.size())) return false;
  return lv->stairs.empty() || currbox == cellAt(lv->stairs.front().row, lv->stairs.front().col);
}

void SequenceGame::checkGameOver() {
  if (isWon()) win();
  else loss();
}

void SequenceGame::win() {
  m_state = LevelState::Victory;  // the editor stays locked until the next set-up
  report(m_values.completedReport);
  auto* v = playPart("victoryAnimation");
  tutSndChannel.play(m_values.sounds.finish, levelToken());
  if (!v) return showWinDialog();
  v->gotoAndStop(1);
  scalingheight(v, 1.01);
  v->setPos(_width / 2, _height / 2);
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
  ++lvl;
  openDialog(2, "Level Cleared");
  // The unlock, on the page of the level won.
  if (lvl < numberOfLevels) {
    const int pages = m_pageCount > 0 ? m_pageCount : (numberOfLevels + 14) / 15;
    m_progress.unlock(lvl, numberOfLevels, pages);
  } else {
    lvl = m_wonLevel;
  }
  auto* dialog = playPart("godialog");
  const rt::Token tok = m_dialogScope->token();
  if (auto* next = dialog ? part(dialog, "btnnxt") : nullptr)
    next->addEventListener(rt::ev::CLICK, [this](rt::Event&) { resetAll(false); }, {"btnnxt", false, tok});
  if (auto* replay = dialog ? part(dialog, "replaybtn") : nullptr)
    replay->addEventListener(rt::ev::CLICK, [this](rt::Event&) { fn_replay(); }, {"replaybtn", false, tok});
}

void SequenceGame::loss() {
  if (m_values.hint) --hint_count;
  openDialog(1, "Play Again");
  auto* dialog = playPart("godialog");
  if (auto* retry = dialog ? part(dialog, "btnnxt") : nullptr)
    retry->addEventListener(rt::ev::CLICK, [this](rt::Event&) { resetAll(true); }, {"btnnxt", false, m_dialogScope->token()});
  report("Level Failed");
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
    dialog->setAlpha(1);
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
  closeDialog();
  if (!keepStrip && !playable(lvl)) lvl = m_wonLevel;  // a next level that cannot be played: the same again
  setGame(std::nullopt, keepStrip);
}

void SequenceGame::fn_replay() {
  if (m_leaving || m_state != LevelState::Dialog) return;
  closeDialog();
  if (m_wonLevel >= 0) lvl = m_wonLevel;
  setGame(std::nullopt, false);
}

void SequenceGame::stopRun(bool leaving) {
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
  }
}

}  // namespace frames
