// The sequence game frame's core: the game contract, screen size, fitting,
// music, the level file, reports, the back button with the advert pause,
// leaving a level and the tear-down.
#include "frames/sequence/SequenceGame.h"

#include <pugixml.hpp>

#include "frames/common/CategoryTable.h"
#include "frames/common/SelectionScreen.h"
#include "platform/Art.h"
#include "platform/Log.h"
#include "platform/Records.h"
#include "platform/Runtime.h"
#include "shell/DamagedGameNotice.h"
#include "shell/GameServices.h"
#include "shell/loadFont.h"

namespace frames {

namespace {

// The first part of the game's art that a sequence game cannot be played
// without, or "" when all are there. A fresh instance of the art's class is
// looked at on the selection frame and the play frame, so a damaged package
// (a renamed class, a lost template) is found before the child sees it.
std::string missingArtPart(const rt::MovieClip& art, const SequenceValues& v) {
  rt::ClipPtr probe = rt::ArtLibrary::instance().create(art.className());
  if (!probe) return "its class " + art.className();
  const std::string board = v.boardChild.empty() ? "grid/" : "grid/" + v.boardChild + "/";
  const auto name = [&v](Cell c) { return v.cellName ? v.cellName(c) : cellName(c); };
  const bool onRoot = !v.layout.paletteAt.empty();
  const std::pair<int, std::vector<std::string>> needed[] = {
      {1, {"selectionScreen1/lvl1"}},
      {2, {board + name({0, 0}), board + name({v.rows - 1, v.cols - 1}), board + "player", "slate/" + v.firstSlot,
           onRoot ? "inputPanel/PlayBtn" : "slate/inputPanel/PlayBtn", onRoot ? "grid/" + v.layout.paletteAt : "grid"}},
  };
  for (const auto& [frame, paths] : needed) {
    probe->gotoAndStop(frame);
    for (const std::string& path : paths)
      if (!probe->findPath(path)) return path + " on frame " + std::to_string(frame);
  }
  return {};
}

// A game that cannot be played is logged and the child is taken back to the
// game-selection screen, as for any other broken game.
void backToGameSelection(rt::Stage& stage, const std::string& why) {
  rt::log(why + "; back to the game-selection screen");
  stage.dispatchEvent(std::string(shell::GAME_DAMAGED));
  stage.dispatchEvent(std::string("dispatchResetGame"));
}

}  // namespace

SequenceGame::SequenceGame(rt::Stage& stage, SequenceValues values)
    : m_values(std::move(values)),
      m_model(modelOf(m_values, boardRulesOf(m_values))),
      _stage(stage),
      m_progress(m_values.recordName, m_values.numberOfLevels) {
  numberOfLevels = m_values.numberOfLevels;
  rows = m_values.rows;
  cols = m_values.cols;
  moveSpeed = m_values.moveSpeed;
  hint_count = m_values.hintCount;
  displaySettings();
}

SequenceGame::~SequenceGame() {
  if (moveTween) moveTween->kill(false);
  if (_stage.dragging() && (_stage.dragging() == m_dragKey || _stage.dragging() == m_dragSlot)) _stage.stopDrag();
  m_list.remove();
  m_dialogScope.reset();
  m_runScope.reset();
  m_levelScope.reset();
  m_gameScope.cancel();
}

// ---- Set-up ------------------------------------------------------------------

void SequenceGame::displaySettings() {
  const rt::Point screen = measuredScreen(_stage);
  const double w = screen.x, h = screen.y;
  iphoneX = isNotchedScreen(w, h, m_values.layout.notchRule);
  if (m_values.layout.layoutOnDeviceSize) {
    _width = w;
    _height = h;
  } else {
    _width = _stage.stageWidth();
    _height = _stage.stageHeight();
  }
}

void SequenceGame::scalingheight(rt::DisplayObject* clip, double fraction, double ref) const {
  fitToHeight(clip, fraction, ref > 0 ? ref : _height);
}

void SequenceGame::setHome(rt::ClipPtr mc, rt::ClipPtr bt, const std::string& typ,
                           std::shared_ptr<const shell::GameTexts> ldata, const std::string& font,
                           const std::string& fontclass, shell::loadFont* loadfont) {
  if (const std::string missing = mc ? missingArtPart(*mc, m_values) : "its root clip"; !missing.empty())
    return backToGameSelection(_stage, "the art of " + m_values.gameName + " has no " + missing);
  homeBtn = std::move(bt);
  backBtn = rt::ArtLibrary::instance().create("btnBack");
  if (!backBtn) {
    // Never leave a level without a way back: a plain round button stands in.
    rt::log("the art has no btnBack; the game draws its own back button");
    backBtn = std::make_shared<rt::MovieClip>();
    backBtn->graphics().beginFill(0x2a9d8f);
    backBtn->graphics().drawCircle(50, 50, 50);
    backBtn->graphics().beginFill(0xffffff);
    backBtn->graphics().drawPolygon({{30, 50}, {62, 28}, {62, 72}});
  }
  backBtn->setName("backBtn");
  jsonData = std::move(ldata);
  fontLoader = loadfont;
  customFont = font;
  customFontClass = fontclass;
  _stage.addChild(backBtn);
  scalingheight(backBtn.get(), 0.12);
  startMusic();
  backBtn->addEventListener(rt::ev::CLICK, [this](rt::Event&) { backBtnPress(); }, {"backBtnPress", false, gameToken()});
  if (iphoneX) backBtn->setPos(30, 20);
  else backBtn->setPos(10, 10);
  backBtn->setVisible(false);
  _mainMc = std::move(mc);
  gametyp = typ;
  if (auto row = categoryTitle(typ)) {
    gtype = row->key;
    if (m_values.colourTitle) color = row->colour;
  } else {
    rt::log("category code \"" + typ + "\" has no title in the sequence games' table");
  }
  loadXml();
  dispArr.clear();
}

void SequenceGame::startMusic() {
  if (m_values.music.empty()) return;
  bgSound = rt::Sound::load(m_values.music);
  loopSound();
}

void SequenceGame::loopSound() {
  if (!bgSound || m_tornDown) return;
  bgsoundChannel = bgSound->play(0, 1, gameToken());
  bgsoundChannel->onComplete([this] { loopSound(); }, gameToken());
}

void SequenceGame::loadXml() {
  const std::string file = m_values.levelFile.path;
  rt::loadXml(
      m_values.levelFile, [this](rt::XmlPtr doc) { processXML(*doc); },
      [this, file](const std::string& message) {
        backToGameSelection(_stage, "the level file " + file + " cannot be read (" + message + ")");
      },
      gameToken());
}

void SequenceGame::processXML(const pugi::xml_document& doc) {
  if (m_tornDown) return;
  m_levels = readLevelsOf(m_values, doc, levelRulesOf(m_model->rules(), m_values.hint), m_values.levelFile.path);
  // A file whose every level is unreadable is no better than an unreadable
  // file: the child could open nothing and would be told to clear levels.
  bool anyPlayable = false;
  for (int i = 0; i < numberOfLevels && !anyPlayable; ++i) anyPlayable = playable(i);
  if (!anyPlayable)
    return backToGameSelection(_stage, "the level file " + m_values.levelFile.path + " holds no readable level");
  m_levelsRead = true;
  if (static_cast<int>(m_levels.size()) < numberOfLevels)
    rt::log(m_values.levelFile.path + " holds " + std::to_string(m_levels.size()) + " levels of " +
            std::to_string(numberOfLevels) + "; the others stay locked");
  call_ShiftSelScreen();
}

// ---- Reports, texts, parts ---------------------------------------------------

void SequenceGame::report(const std::string& event) {
  FlurryEvent = event;
  FluryAction = " " + std::to_string(lvl + 1);
  _stage.dispatchEvent(std::string("FluryEvent"));
}

GameFont SequenceGame::gameFont() const { return GameFont{fontLoader, customFont, customFontClass}; }

std::string SequenceGame::gameText(const std::string& key) const {
  return shell::gameText(jsonData.get(), key);
}

void SequenceGame::setText(rt::DisplayObject* field, const std::string& text, double size,
                           std::optional<std::string> colour) const {
  drawGameText(field, text, size, gameFont(), std::move(colour));
}

rt::MovieClip* SequenceGame::part(rt::Container* parent, const std::string& name) const {
  if (!parent) return nullptr;
  auto* c = dynamic_cast<rt::MovieClip*>(parent->getChildByName(name));
  if (!c) rt::log("the art has no " + name + " in " + (parent->name().empty() ? parent->className() : parent->name()));
  return c;
}

rt::MovieClip* SequenceGame::boardClip() const {
  auto* grid = _mainMc ? dynamic_cast<rt::MovieClip*>(_mainMc->getChildByName("grid")) : nullptr;
  if (grid && !m_values.boardChild.empty()) grid = dynamic_cast<rt::MovieClip*>(grid->getChildByName(m_values.boardChild));
  return grid;
}

rt::MovieClip* SequenceGame::palette() const {
  if (!m_values.layout.paletteAt.empty()) return playPart("inputPanel");
  auto* slate = playPart("slate");
  return slate ? part(slate, "inputPanel") : nullptr;
}

rt::MovieClip* SequenceGame::cellAt(int row, int col) const {
  auto* grid = boardClip();
  if (!grid) return nullptr;
  const Cell c{row, col};
  return dynamic_cast<rt::MovieClip*>(grid->getChildByName(m_values.cellName ? m_values.cellName(c) : cellName(c)));
}

rt::MovieClip* SequenceGame::player() const {
  auto* grid = boardClip();
  return grid ? dynamic_cast<rt::MovieClip*>(grid->getChildByName("player")) : nullptr;
}

const SequenceLevel* SequenceGame::currentLevel() const {
  return lvl >= 0 && lvl < static_cast<int>(m_levels.size()) ? &m_levels[lvl] : nullptr;
}

// ---- Back, leaving, tear-down ------------------------------------------------

void SequenceGame::backBtnPress() {
  if (!m_inLevel || m_leaving || m_tornDown) return;
  if (m_values.backClicks) shell::playClickSound3();
  if (m_values.hint && m_values.backResetsHint) hint_count = m_values.hintCount;
  report("Back Button Pressed");
  // The level's input dies at the press, so nothing can be started during
  // the advert pause; the run stops without a judgement.
  m_leaving = true;
  stopRun(false);
  disarmKeys();
  removeListenr();
  if (auto* reset = playPart("btnReset")) reset->removeEventListener(rt::ev::CLICK, "resetInput");
  if (m_values.pauseForAdverts && shell::advertsMayShow()) {
    backBtn->setVisible(false);
    rt::Runtime::get().loop().delay(m_values.advertPauseMs, [this] { forAdsDelay(); }, gameToken());
  } else {
    forAdsDelay();
  }
}

void SequenceGame::forAdsDelay() {
  if (!m_inLevel || m_tornDown) return;
  if (backBtn) backBtn->setVisible(false);
  if (homeBtn) homeBtn->setVisible(true);
  stopRun(true);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      if (auto* cell = cellAt(r, c)) cell->gotoAndStop(1);
  if (auto* p = player()) {
    if (auto* blast = dynamic_cast<rt::MovieClip*>(p->getChildByName(m_values.actionAnim))) blast->gotoAndStop(1);
    p->gotoAndStop(1);
  }
  // Nothing of the level left runs from here on.
  m_dialogScope.reset();
  m_runScope.reset();
  m_levelScope.reset();
  m_inLevel = false;
  m_leaving = false;
  m_state = LevelState::None;
  dispArr.clear();
  mainRuntimeArray.clear();
  m_board = BoardState{};
  m_dragKey = m_dragSlot = nullptr;
  if (m_values.emptyArtOnLeave) _mainMc->removeChildren();
  _mainMc->gotoAndStop(1);
  tutSndChannel.stop();
  onLevelLeft();
  call_ShiftSelScreen();
}

void SequenceGame::removeAllStuff() {
  m_tornDown = true;
  rt::SoundMixer::get().stopAll();
  if (backBtn && backBtn->parent()) backBtn->parent()->removeChild(backBtn.get());
  if (auto* s = m_list.scroller()) s->detach();
  m_dialogScope.reset();
  m_runScope.reset();
  m_levelScope.reset();
  m_gameScope.cancel();  // a level file still on its way builds nothing
  _mainMc.reset();       // the shell removes the art; the game keeps no hold on it
}

std::unique_ptr<rt::Scope> SequenceGame::levelChildScope() const {
  return m_levelScope ? m_levelScope->child() : m_gameScope.child();
}

}  // namespace frames
