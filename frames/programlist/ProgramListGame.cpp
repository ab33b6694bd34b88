// The program-list frame's core: the game contract, the screen size, the
// music loop, the level file, reports, Back with the advert pause, leaving a
// level and the tear-down.
#include "frames/programlist/ProgramListGame.h"

#include <algorithm>
#include <pugixml.hpp>

#include "shell/DamagedGameNotice.h"
#include "shell/GameServices.h"
#include "frames/common/CategoryTable.h"
#include "platform/Art.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace frames {

ProgramListGame::ProgramListGame(rt::Stage& stage, ProgramListValues values, std::shared_ptr<const ProgramRules> rules)
    : m_values(std::move(values)), m_rules(std::move(rules)), _stage(stage) {
  // A game without rules of its own gets the collecting rules, built from its values; from here on
  // `m_rules` is used without a null test.
  if (!m_rules) m_rules = std::make_shared<ProgramRules>(m_values.rows, m_values.cols, m_values.cells);
  numberOfLevels = m_values.otherBand.levels;
  displaySettings();
}

// The stage is only referenced, so listeners and a running drag must be taken off it here.
// `dropHeld` comes before the scopes are reset.
ProgramListGame::~ProgramListGame() {
  if (moveTween) moveTween->kill(false);
  dropHeld();
  m_list.remove();
  m_dialogScope.reset();
  m_runScope.reset();
  m_levelScope.reset();
  m_gameScope.cancel();
}

// ---- Set-up ------------------------------------------------------------------

void ProgramListGame::displaySettings() {
  const rt::Point device = measuredScreen(_stage);
  iphoneX = isPlNotchedScreen(device.x, device.y, m_values.notchRule);
  // All layout uses the stage; only the flag uses the device.
  _width = _stage.stageWidth();
  _height = _stage.stageHeight();
}

// Starts the game for one category: picks the level band, checks the art, sets up Back and the
// music, shows the selection screen and asks for the level file. Missing art ends it early through
// `giveUp`, before the Back button is created.
void ProgramListGame::setHome(rt::ClipPtr mc, rt::ClipPtr bt, const std::string& typ,
                              std::shared_ptr<const shell::GameTexts> ldata, const std::string& font,
                              const std::string& fontclass, shell::loadFont* loadfont) {
  _mainMc = std::move(mc);
  _homeBtn = std::move(bt);
  jsonData = std::move(ldata);
  m_font = {loadfont, font, fontclass};
  // An unknown code keeps the values of `otherBand`, so the base and the number of levels are set
  // in either case.
  CategoryBand band = m_values.otherBand;
  for (const CategoryBand& b : m_values.bands)
    if (b.code == typ) band = b;
  _base = band.base;
  numberOfLevels = band.levels;
  gametyp = typ;
  if (auto row = categoryTitle(typ)) {
    gtype = row->key;
    if (m_values.colourTitle) color = row->colour;
  } else {
    rt::log("category code \"" + typ + "\" has no title; the title shows the game's name only");
  }
  if (!_mainMc) {
    giveUp("the game has no art clip");
    return;
  }
  if (const auto missing = missingParts(); !missing.empty()) {
    std::string list;
    for (const auto& m : missing) list += (list.empty() ? "" : ", ") + m;
    giveUp("the art lacks what the game cannot play without: " + list);
    return;
  }
  _mainMc->gotoAndStop(2);
  _backBtn = rt::ArtLibrary::instance().create("btnBack");
  _backBtn->setName("backBtn");
  _stage.addChild(_backBtn);
  m_progress.open(m_values.recordName + typ);
  placeBackButton();
  if (_homeBtn) _homeBtn->setVisible(true);
  if (!m_values.sounds.music.empty()) {
    bgSound = rt::Sound::load(m_values.sounds.music);
    fn_bg_loop();
  }
  _backBtn->addEventListener(rt::ev::CLICK, [this](rt::Event&) { backBtnPress(true); },
                             {"backBtnPress", false, gameToken()});
  // Shown before the levels are known; `processXML` shows it again once they are read.
  callSelectionScreen();
  const std::string file = m_values.levelFile.path;
  rt::loadXml(
      m_values.levelFile, [this](rt::XmlPtr doc) { processXML(*doc); },
      [this, file](const std::string& message) { giveUp("the level file " + file + " cannot be read: " + message); },
      gameToken());
}

// Lists the needed parts the art lacks, by name. The play screen's parts are looked up on frame 3,
// so the clip is stepped there and then back to frame 2.
std::vector<std::string> ProgramListGame::missingParts() {
  std::vector<std::string> missing;
  if (!rt::ArtLibrary::instance().create("btnBack")) missing.push_back("btnBack");
  if (_mainMc->totalFrames() < 3) {
    missing.push_back("the play screen (frame 3)");
    // Without a third frame there is nothing further to look at.
    return missing;
  }
  _mainMc->gotoAndStop(3);
  for (const char* name : {"slate", "grid", "inputPanel", "btnStart", "btnReset", "godialog", "bin"})
    if (!_mainMc->getChildByName(name)) missing.push_back(name);
  // A `slate` that cannot hold children counts as missing, since its own parts could not be looked
  // up below.
  if (auto* s = _mainMc->getChildByName("slate"); s && !s->isContainer()) missing.push_back("slate");
  if (auto* s = dynamic_cast<rt::Container*>(_mainMc->getChildByName("slate")))
    for (const char* name : {"t1", "refMainPallete", "refFnPallete", "indicator", "stick1"})
      if (!s->getChildByName(name)) missing.push_back(std::string("slate/") + name);
  if (auto* g = dynamic_cast<rt::Container*>(_mainMc->getChildByName("grid")))
    if (!g->getChildByName("player")) missing.push_back("grid/player");
  _mainMc->gotoAndStop(2);
  return missing;
}

void ProgramListGame::giveUp(const std::string& why) {
  rt::log(why + "; back to the game selection");
  m_levelsRead = false;
  // Posted, so the shell is not re-entered from inside its own call.
  rt::Runtime::get().loop().post([this] {
    // The game may be torn down between the post and this call; the shell is then no longer told.
    if (m_tornDown) return;
    _stage.dispatchEvent(std::string(shell::GAME_DAMAGED));
    _stage.dispatchEvent(std::string("dispatchResetGame"));
  }, gameToken());
}

// Plays the music once and calls itself when it ends, which makes the loop. `m_tornDown` breaks
// the chain.
void ProgramListGame::fn_bg_loop() {
  if (!bgSound || m_tornDown) return;
  bgChannel = bgSound->play(0, 1, gameToken());
  bgChannel->onComplete([this] { fn_bg_loop(); }, gameToken());
}

// Turns the loaded file into levels and opens the selection screen with them. It gives up when the
// root is not `game` or when no level of the band can be played; single bad levels are tolerated.
void ProgramListGame::processXML(const pugi::xml_document& doc) {
  if (m_tornDown) return;
  const pugi::xml_node root = doc.document_element();
  if (!root || std::string(root.name()) != "game") {
    giveUp("the level file " + m_values.levelFile.path + " is not a level file");
    return;
  }
  ProgramLevelRules rules;
  rules.rows = m_values.rows;
  rules.cols = m_values.cols;
  // Only the game's own keys are added; codes below `kFirstGameCode` are left to the frame's
  // labels.
  for (const auto& [name, code] : m_values.keys)
    if (code >= kFirstGameCode) rules.extraLabels.push_back(name);
  // The given programs name the game's own blocks by its rules' labels.
  for (const std::string& label : m_rules->blockNames().gameLabels()) rules.extraLabels.push_back(label);
  // A game names its file's elements and cell base either with the grid
  // (`levelAliases`, `cellBase`) or for the file alone (`levelElementNames`,
  // `levelCellBase`).
  rules.aliases = m_values.levelAliases;
  // Inserting into a map never overwrites, so a name given in both tables keeps its meaning from
  // `levelAliases`.
  rules.aliases.insert(m_values.levelElementNames.begin(), m_values.levelElementNames.end());
  // A `cellBase` other than 0 wins over `levelCellBase`; with both at 0 the file counts from 0.
  rules.cellBase = m_values.cellBase != 0 ? m_values.cellBase : m_values.levelCellBase;
  // A game's own reader gets the document and the path but not `rules`, so it has to do its own
  // checking.
  m_levels = m_values.readLevels ? m_values.readLevels(doc, m_values.levelFile.path)
                                 : readProgramLevels(doc, rules, m_values.levelFile.path);
  m_levelsRead = true;
  // A file whose every level of this band is unreadable counts as unreadable.
  bool anyPlayable = false;
  // `n` counts within the band from 1, and the search stops at the first level that can be played.
  for (int n = 1; n <= numberOfLevels && !anyPlayable; ++n) anyPlayable = playable(n);
  if (!anyPlayable) {
    giveUp("the level file " + m_values.levelFile.path + " holds no readable level");
    return;
  }
  onLevelsRead();
  // With a base of 20 and 10 levels the file must hold 30; one with 25 is still played, and the
  // shortfall is logged.
  if (static_cast<int>(m_levels.size()) < _base + numberOfLevels)
    rt::log(m_values.levelFile.path + " holds " + std::to_string(m_levels.size()) + " levels; the band needs " +
            std::to_string(_base + numberOfLevels) + ", so the others stay locked");
  // The buttons open now that their levels can be played.
  if (!m_inLevel) callSelectionScreen();
}

// ---- Reports, texts, parts ---------------------------------------------------

void ProgramListGame::report(const std::string& event) {
  FlurryEvent = event;
  const auto& spaced = m_values.spacedReports;
  const bool blank = std::find(spaced.begin(), spaced.end(), event) != spaced.end();
  FluryAction = (blank ? " " : "") + std::to_string(currentselLevel);
  _stage.dispatchEvent(std::string("FluryEvent"));
}

std::string ProgramListGame::gameText(const std::string& key) const { return shell::gameText(jsonData.get(), key); }

void ProgramListGame::setText(rt::DisplayObject* field, const std::string& text, double size,
                              std::optional<std::string> colour) const {
  drawGameText(field, text, size, m_font, std::move(colour));
}

// Logs a part that is absent or not a movie clip, unlike `grid` and `player`, which give null
// silently.
rt::MovieClip* ProgramListGame::part(rt::Container* parent, const std::string& name) const {
  if (!parent) return nullptr;
  auto* c = dynamic_cast<rt::MovieClip*>(parent->getChildByName(name));
  if (!c) rt::log("the art has no " + name + " in " + (parent->name().empty() ? parent->className() : parent->name()));
  return c;
}

rt::MovieClip* ProgramListGame::grid() const {
  return _mainMc ? dynamic_cast<rt::MovieClip*>(_mainMc->getChildByName("grid")) : nullptr;
}

// The model counts cells from 0 and the art from `cellBase`: with base 1, row 0 and column 2 is
// the clip named by the prefix and "1_3".
rt::MovieClip* ProgramListGame::cellAt(Cell c) const {
  auto* g = grid();
  if (!g) return nullptr;
  const int b = m_values.cellBase;
  return dynamic_cast<rt::MovieClip*>(
      g->getChildByName(m_values.cellPrefix + std::to_string(c.row + b) + "_" + std::to_string(c.col + b)));
}

rt::MovieClip* ProgramListGame::player() const {
  auto* g = grid();
  return g ? dynamic_cast<rt::MovieClip*>(g->getChildByName("player")) : nullptr;
}

// The selected level counts from 1 within its band: with a base of 30, level 2 is entry 31 of the
// file's list. Gives null when the file is too short for it.
const ProgramLevel* ProgramListGame::currentLevel() const {
  const int i = _base + currentselLevel - 1;
  return i >= 0 && i < static_cast<int>(m_levels.size()) ? &m_levels[static_cast<size_t>(i)] : nullptr;
}

void ProgramListGame::playSound(const std::string& path) const {
  if (path.empty()) return;
  if (auto s = rt::Sound::load(path)) s->play(0, 1, levelToken());
}

// ---- Back, leaving, tear-down ------------------------------------------------

void ProgramListGame::placeBackButton() {
  if (!_backBtn) return;
  scalingheight(_backBtn.get(), 0.12);
  const rt::Point at = iphoneX ? m_values.backNotched : m_values.backPlain;
  _backBtn->setPos(at.x, at.y);
  _backBtn->setVisible(false);
}

// Begins leaving the level. A second press during the advert pause is ignored because `m_leaving`
// is already set. With `tapped` false there is neither a report nor a pause.
void ProgramListGame::backBtnPress(bool tapped) {
  if (!m_inLevel || m_leaving || m_tornDown) return;
  shell::playClickSound3();
  // The level's input dies at the press: nothing starts during the advert
  // pause, and the run stops without a judgement.
  m_leaving = true;
  stopRun();
  dropHeld();
  if (tapped) {
    report("Back Button Pressed");
    if (shell::advertsMayShow()) {
      _backBtn->setVisible(false);
      // Tied to the game and not to the level, as the level is still to be closed when the delay
      // ends.
      rt::Runtime::get().loop().delay(m_values.advertPauseMs, [this] { forAdsDelay(); }, gameToken());
      return;
    }
  }
  forAdsDelay();
}

// Closes the level and returns to the selection screen, directly from `backBtnPress` or after its
// pause. The held block and the run are dropped first, while the clips and scopes they use still
// exist.
void ProgramListGame::forAdsDelay() {
  if (!m_inLevel || m_tornDown) return;
  stopRun();
  tutObject = nullptr;
  removeAllStuff2();
  // Nothing of the level left runs from here on.
  m_dialogScope.reset();
  m_runScope.reset();
  m_levelScope.reset();
  m_interpreter.reset();
  m_inLevel = false;
  m_leaving = false;
  m_state = LevelState::None;
  // These lists hold plain pointers to clips of the play screen, so they are emptied before the
  // clip leaves that frame.
  dispArr.clear();
  displayArr.clear();
  stickArr.clear();
  _mainMc->gotoAndStop(2);
  placeBackButton();
  if (_homeBtn) _homeBtn->setVisible(true);
  callSelectionScreen();
}

// Clears up after a level while the game goes on. Stopping all sounds also ends the music, which
// is why it is loaded and started again here.
void ProgramListGame::removeAllStuff2() {
  rt::SoundMixer::get().stopAll();
  dropHeld();
  if (m_runScope) m_runScope->cancel();
  m_stepPending = false;
  if (!m_values.sounds.music.empty()) {
    bgSound = rt::Sound::load(m_values.sounds.music);
    // While adverts may show, the music stays silent until the game ends.
    if (!shell::advertsMayShow()) fn_bg_loop();
  }
}

void ProgramListGame::removeAllStuff() {
  // Set first, so that whatever the steps below set off finds the game over: the music does not
  // restart, and a late level file or Back press does nothing.
  m_tornDown = true;
  rt::SoundMixer::get().stopAll();
  dropHeld();
  if (moveTween) moveTween->kill(false);
  // The Back button was added to the stage itself, not to the game's clip, so it has to be removed
  // separately.
  if (_backBtn && _backBtn->parent()) _backBtn->parent()->removeChild(_backBtn.get());
  m_list.remove();
  m_dialogScope.reset();
  m_runScope.reset();
  m_levelScope.reset();
  m_gameScope.cancel();
}

}  // namespace frames
