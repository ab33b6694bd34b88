// The start of a level: the report, the tutorial cards, the play screen's
// layout, the strips emptied and bound, the board from the level file, the
// given program, and the palette and function strip of the global level.
#include "frames/programlist/ProgramListGame.h"
#include <cmath>

#include "platform/Log.h"
#include "platform/TextField.h"

namespace frames {

void ProgramListGame::startGame(int n, bool fromButton) {
  if (m_tornDown || !_mainMc || m_leaving) return;
  if (!playable(n)) {
    rt::log(m_levelsRead ? "level " + std::to_string(n) + " cannot be played"
                         : "level " + std::to_string(n) + " waits for the level file");
    return;
  }
  // A new level: whatever the last one left pending is cancelled with it.
  stopRun();
  dropHeld();
  m_dialogScope.reset();
  m_runScope.reset();
  m_levelScope = m_gameScope.child();
  m_inLevel = true;
  if (_backBtn) _backBtn->setVisible(true);
  if (_homeBtn) _homeBtn->setVisible(false);
  if (m_list.built()) {
    m_list.remove();
    SelectionArr.clear();
  }
  if (fromButton) playSound(m_values.sounds.levelStart);
  currentselLevel = n;
  m_progress.setCurrentLevel(n);
  if (!m_values.levelStartedAtSetUp) report("Level Started");
  _mainMc->gotoAndStop(3);
  if (auto* skip = playPart("skip")) {
    scalingheight(skip, 0.035);
    skip->setPos(_width - 0.55 * skip->width(), skip->height());
    skip->setVisible(false);
  }
  tutIndex = -1;
  tutorialHandler();
  startPuzzle();
}

void ProgramListGame::tutorialHandler() {
  for (const TutorialSet& set : m_values.tut)
    if (set.lvl == globalLevel()) tutObject = &set;
  auto* cover = playPart("cover");
  if (!cover) return;
  auto close = [&] {
    cover->setVisible(false);
    if (auto* anim = part(cover, "animTUT")) anim->gotoAndStop(1);
    scalingheight(cover, 1.01);
    cover->setPos(_width / 2, _height / 2);
    cover->removeEventListener(rt::ev::CLICK, "tutorialHandler");
  };
  if (!tutObject) {
    close();
    return;
  }
  ++tutIndex;
  if (tutIndex >= static_cast<int>(tutObject->cards.size())) {
    tutObject = nullptr;
    close();
    return;
  }
  const std::string& text = tutObject->cards[static_cast<size_t>(tutIndex)];
  cover->setVisible(true);
  scalingheight(cover, 1.01);
  cover->setPos(_width / 2, _height / 2);
  cover->bringToFront();
  if (auto* tf = dynamic_cast<rt::TextField*>(cover->getChildByName("txt"))) tf->setText(text);
  cover->removeEventListener(rt::ev::CLICK, "tutorialHandler");
  cover->addEventListener(rt::ev::CLICK, [this](rt::Event&) { tutorialHandler(); },
                          {"tutorialHandler", false, levelToken()});
  if (auto* anim = part(cover, "animTUT")) {
    if (text == "You can use loops to reduce the number of inputs to complete a code") anim->gotoAndStop(2);
    else if (text == "You can change the number of times the loop runs") anim->gotoAndStop(3);
    else anim->gotoAndStop(1);
  }
}

void ProgramListGame::startPuzzle() {
  if (m_values.levelStartedAtSetUp) report("Level Started");
  m_runScope = m_levelScope->child();
  auto* s = slate();
  if (auto* fx = slatePart("deleteEffect")) {
    fx->gotoAndStop(1);
    fx->setVisible(false);
    fx->setPos(0, 50);
  }
  if (auto* v = playPart("victoryAnimation")) {
    v->gotoAndStop(1);
    v->setVisible(false);
  }
  if (auto* dialog = playPart("godialog")) dialog->setVisible(false);
  for (const char* name : {"tapArrow", "dragArrow"})
    if (auto* a = playPart(name)) {
      a->setVisible(false);
      a->setMouseEnabled(false);
      scalingheight(a, 0.1228);
    }
  if (auto* ind = slatePart("indicator")) ind->setVisible(false);
  buildStrips();
  layOutPlayScreen();
  if (auto* p = player()) p->gotoAndStop(m_values.idleFrame);

  armButtons();
  auto* panel = playPart("inputPanel");
  if (panel)
    for (const auto& [name, code] : m_values.keys)
      if (auto* key = dynamic_cast<rt::MovieClip*>(panel->getChildByName(name))) {
        key->removeEventListener(rt::ev::MOUSE_DOWN, "fn_down");
        key->addEventListener(rt::ev::MOUSE_DOWN, [this, key](rt::Event&) { fn_down(key); },
                              {"fn_down", false, levelToken()});
      }

  setUpBoard();
  putGivenProgram();

  const int g = globalLevel();
  const PaletteBand pal = paletteFor(g);
  if (panel) {
    panel->setVisible(pal.panel);
    if (auto* k = panel->getChildByName("btnFn")) k->setVisible(pal.callKey);
    if (auto* k = panel->getChildByName("loop1")) k->setVisible(pal.loopKey);
  }
  if (auto* g0 = grid())
    setText(g0->getChildByName("levelTxt"), gameText("Level") + " " + std::to_string(currentselLevel), 40,
            m_values.captionColour);
  if (auto* fn = s ? slatePart("refFnPallete") : nullptr) fn->setVisible(functionStripShown(g));
  m_state = LevelState::Editing;
  onLevelStarted();
}

void ProgramListGame::layOutPlayScreen() {
  const double w = _width, h = _height;
  auto* s = slate();
  auto* input = playPart("inputPanel");
  auto* wood = playPart("woodPanel");
  auto* g = grid();
  if (s) {
    scalingheight(s, 1.0);
    s->setPos(w, 0.037 * h);
  }
  const double slateW = s ? s->width() : 0;
  scalingheight(input, m_values.inputPanelHeight);
  scalingheight(wood, m_values.woodPanelHeight);
  if (iphoneX) {
    if (auto* band = playPart("xpatti")) {
      scalingheight(band, 0.2);
      band->setPos(w / 2, h);
    }
    if (input) input->setPos((w - slateW) / 2, h - 0.05 * h);
    if (wood) wood->setPos((w - slateW) / 2, h - 0.05 * h);
  } else {
    if (input) input->setPos((w - slateW) / 2, h);
    if (wood) wood->setPos((w - slateW) / 2, h);
  }
  if (g) {
    scalingheight(g, 0.9);
    g->setPos(wood ? wood->x() : (w - slateW) / 2, 0);
  }
  if (auto* v = playPart("victory")) {
    scalingheight(v, 0.13);
    v->setPos(wood ? wood->x() : 0, (g ? g->y() + g->height() / 2 : h / 2));
    v->stop();
    v->setVisible(false);
  }
  const double woodH = wood ? wood->height() : 0;
  if (auto* play = playPart("btnStart")) {
    scalingheight(play, 0.15);
    play->setPos((s ? s->x() : w) - slateW - 0.1 * play->height(), (wood ? wood->y() : h) - woodH - 0.1 * play->height());
  }
  if (auto* bin = playPart("bin")) {
    bin->gotoAndStop(1);
    bin->setPos(g ? g->x() : 0, g ? g->y() + g->height() / 2 : h / 2);
    bin->setWidth(w - slateW);
    bin->setHeight(h - woodH);
    bin->setVisible(false);
  }
  if (auto* reset = playPart("btnReset")) {
    scalingheight(reset, 0.12);
    if (iphoneX) reset->setPos(0.7 * reset->width(), h - woodH - 0.1 * reset->height() - 0.05 * h);
    else reset->setPos(0.1 * reset->width(), h - woodH - 0.1 * reset->height());
  }
}

void ProgramListGame::setUpBoard() {
  const ProgramLevel* lv = currentLevel();
  if (!lv) return;
  m_board = m_rules->start(*lv);
  for (int r = 0; r < m_board.rows; ++r)
    for (int c = 0; c < m_board.cols; ++c)
      if (auto* cell = cellAt({r, c})) {
        cell->gotoAndStop(m_board.frameAt({r, c}));
        if (!m_values.exitChild.empty())
          if (auto* exit = dynamic_cast<rt::MovieClip*>(cell->getChildByName(m_values.exitChild))) exit->gotoAndStop(1);
      }
  if (auto* p = player()) {
    if (auto* cell = cellAt(m_board.at)) p->setPos(cell->x(), cell->y());
    p->gotoAndStop(m_values.idleFrame);
    p->setScaleX(std::abs(p->scaleX()));
    if (auto* anim = dynamic_cast<rt::MovieClip*>(p->getChildByName(m_values.actionAnim))) anim->gotoAndStop(1);
  }
}

void ProgramListGame::buildStrips() {
  dispArr.clear();
  displayArr.clear();
  stickArr.clear();
  auto* s = slate();
  if (!s) return;
  auto collect = [&](const std::string& prefix, std::vector<rt::MovieClip*>& into) {
    for (int n = 1;; ++n) {
      auto* c = dynamic_cast<rt::MovieClip*>(s->getChildByName(prefix + std::to_string(n)));
      if (!c) break;
      into.push_back(c);
    }
  };
  collect("t", dispArr);
  collect("f", displayArr);
  collect("stick", stickArr);
  m_program = BlockStrip(BlockStrip::Kind::Program, static_cast<int>(dispArr.size()));
  m_function = BlockStrip(BlockStrip::Kind::Function, static_cast<int>(displayArr.size()));
  if (!dispArr.empty()) {
    if (auto* face = dispArr.front()->getChildByName("ab")) slateElementPos = face->x();
    stickLen = dispArr.front()->height();
  }
  if (!stickArr.empty()) stickArr.front()->setHeight(stickLen);
  auto bind = [&](std::vector<rt::MovieClip*>& slots, bool function) {
    for (int k = 0; k < static_cast<int>(slots.size()); ++k) {
      rt::MovieClip* slot = slots[static_cast<size_t>(k)];
      // Every slot at its rest place while the slate is fitted, then parked.
      slot->setY(function ? functionPlace(k) : programPlace(k));
      slot->removeEventListener(rt::ev::MOUSE_DOWN, "slotDown");
      slot->addEventListener(rt::ev::MOUSE_DOWN, [this, k, function](rt::Event&) {
        if (function) functionPart_down(k);
        else fn_o_down(k);
      }, {"slotDown", false, levelToken()});
      if (auto* xy = dynamic_cast<rt::MovieClip*>(slot->getChildByName("xy"))) {
        xy->removeEventListener(rt::ev::CLICK, "fn_xy_click");
        if (!function)
          xy->addEventListener(rt::ev::CLICK, [this, k](rt::Event&) { fn_xy_click(k); },
                               {"fn_xy_click", false, levelToken()});
      }
    }
  };
  bind(dispArr, false);
  bind(displayArr, true);
  for (rt::MovieClip* stick : stickArr) {
    stick->setHeight(stickLen);
    stick->setVisible(false);
  }
}

void ProgramListGame::putGivenProgram() {
  m_program.clear();
  m_function.clear();
  if (const ProgramLevel* lv = currentLevel()) {
    std::string problem;
    if (!m_program.setGiven(lv->ip, &problem)) rt::log("level " + std::to_string(currentselLevel) + ": " + problem);
  }
  syncStrips();
  placing();
}

PaletteBand ProgramListGame::paletteFor(int g) const {
  for (const PaletteBand& b : m_values.palette)
    if (g >= b.from && g <= b.to) return b;
  return {};
}

bool ProgramListGame::functionStripShown(int g) const {
  for (const std::string& code : m_values.functionStripCodes)
    if (code == gametyp) return true;
  for (const auto& [from, to] : m_values.functionStripLevels)
    if (g >= from && g <= to) return true;
  return false;
}

}  // namespace frames
