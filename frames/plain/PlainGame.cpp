// The plain games' frame: set-up, music, level file, reports, opening and
// leaving a level, the unlock after a win, the tear-down.
#include "frames/plain/PlainGame.h"

#include <pugixml.hpp>

#include "frames/common/CategoryTable.h"
#include "frames/common/SelectionScreen.h"
#include "shell/DamagedGameNotice.h"
#include "shell/GameServices.h"
#include "platform/Art.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Tween.h"
#include "shell/loadFont.h"

namespace frames::plain {

// A virtual call in a constructor stays in this class, so a derived displaySettings does not run
// from here.
PlainGame::PlainGame(rt::Stage& stage, PlainValues values) : m_values(std::move(values)), _stage(stage) {
  numberOfLevels = m_values.numberOfLevels;
  displaySettings();
}

// stopLevel cannot be called here, because the derived part is already destroyed; stopping a
// running level is the work of removeAllStuff. The level's scope goes before the game scope it was
// made from.
PlainGame::~PlainGame() {
  m_list.remove();
  m_levelScope.reset();
  m_gameScope.cancel();
}

void PlainGame::displaySettings() {
  const rt::Point screen = measuredScreen(_stage);
  const double w = screen.x, h = screen.y;
  // The height test keeps the division from a zero height. 1920 x 1080 gives 1.78 and does not
  // count as notched, 2160 x 1080 gives 2.0 and does.
  const bool ratio = h > 0 && w / h >= 1.8;
  const bool exact = (w == 2436 && h == 1125) || (w == 1218 && h == 563);
  switch (m_values.notch) {
    case PlainValues::Notch::Ratio: iphoneX = ratio; break;
    case PlainValues::Notch::ExactSizes: iphoneX = exact; break;
    case PlainValues::Notch::Either: iphoneX = ratio || exact; break;
  }
  // The layout follows the stage the game is drawn on.
  _width = std::max(_stage.stageWidth(), _stage.stageHeight());
  // The longer side is the width and the shorter the height, so a stage of 1080 x 1920 is still
  // laid out as 1920 wide.
  _height = std::min(_stage.stageWidth(), _stage.stageHeight());
}

void PlainGame::scalingheight(rt::DisplayObject* clip, double percent) const {
  fitToHeight(clip, percent, _height);
}

void PlainGame::setHome(rt::ClipPtr mc, rt::ClipPtr bt, const std::string& typ,
                        std::shared_ptr<const shell::GameTexts> ldata, const std::string& font,
                        const std::string& fontclass, shell::loadFont* loadfont) {
  // The record comes first because the selection screen and startGame both depend on it.
  m_progress = std::make_unique<PlainProgress>(m_values.recordName, m_values.created);
  // The selection opens at the screen the record names.
  curSelction = std::max(0, m_progress->curSelction);
  _mc = std::move(mc);
  _bt = std::move(bt);
  jsonData = std::move(ldata);
  fontLoader = loadfont;
  customFont = font;
  customFontClass = fontclass;
  if (_bt) {
    if (!m_values.homeKeepsSize) scalingheight(_bt.get(), 0.1);
    // Both distances are shares of the width: at 1000 wide the button stands at 20, 10.
    _bt->setPos(0.02 * _width, 0.01 * _width);
  }
  backBtn = rt::ArtLibrary::instance().create("btnBack");
  if (!backBtn) {
    rt::log("the art has no btnBack; the game draws its own back button");
    backBtn = std::make_shared<rt::MovieClip>();
    backBtn->graphics().beginFill(0x2a9d8f);
    backBtn->graphics().drawCircle(50, 50, 50);
    backBtn->graphics().beginFill(0xffffff);
    backBtn->graphics().drawPolygon({{30, 50}, {62, 28}, {62, 72}});
  }
  backBtn->setName("backBtn");
  _stage.addChild(backBtn);
  scalingheight(backBtn.get(), 0.12);
  // The notched screen has a place of its own; when that one is unset, the button goes to the home
  // button's place, not to backAt.
  const std::optional<rt::Point>& at = iphoneX ? m_values.backAtNotched : m_values.backAt;
  if (at) {
    backBtn->setPos(at->x, at->y);
  } else {
    backBtn->setPos(0.02 * _width, 0.01 * _width);
  }
  // Hidden until startGame opens a level; leaveLevel hides it again.
  backBtn->setVisible(false);
  backBtn->addEventListener(rt::ev::CLICK, [this](rt::Event&) { backBtnPress(); }, {"backBtnPress", false, gameToken()});
  if (!m_values.music.empty()) {
    m_music = rt::Sound::load(m_values.music);
    loopSound();
  }
  if (_mc) _mc->gotoAndStop(1);
  gametyp = typ;
  if (auto row = categoryRow(typ)) {
    gtype = row->key;
    color = row->colour;
  } else {
    rt::log("category code \"" + typ + "\" has no title");
  }
  // Loading comes last, since its callbacks show the selection screen or give up, and the clips,
  // texts and fonts must be in place by then.
  loadXml();
}

// Each play runs once and its completion starts the next, so the loop ends as soon as the
// torn-down flag is set or the game's scope is cancelled.
void PlainGame::loopSound() {
  if (!m_music || m_tornDown) return;
  m_musicChannel = m_music->play(0, 1, gameToken());
  m_musicChannel->onComplete([this] { loopSound(); }, gameToken());
}

void PlainGame::loadXml() {
  const std::string file = m_values.levelFile.path;
  rt::loadXml(
      m_values.levelFile,
      [this](rt::XmlPtr doc) {
        if (m_tornDown) return;
        processedXML(*doc);
        // A file whose every level is unreadable counts as unreadable.
        bool anyPlayable = false;
        // One playable level is enough, so the search stops at the first. The file must have been
        // processed before, because playable answers from the levels read.
        for (int i = 0; i < numberOfLevels && !anyPlayable; ++i) anyPlayable = playable(i);
        if (!anyPlayable) {
          giveUp("the level file " + m_values.levelFile.path + " holds no readable level");
          return;
        }
        m_levelsRead = true;
        call_ShiftSelScreen();
      },
      [this, file](const std::string& message) {
        giveUp("the level file " + file + " cannot be read: " + message);
      },
      gameToken());
}

// ---- Opening, winning and leaving a level ---------------------------------------

void PlainGame::startGame(std::optional<std::pair<int, int>> button) {
  if (m_tornDown || !_mc) return;
  // The list is taken away before the level is known to open, which is why the refusal below has
  // to show the selection again.
  m_list.remove();
  int index = 0;
  if (button) {
    curSelction = button->first - 1;
    // Screens and positions count from 1 and levels from 0: position 3 on screen 2 sets
    // curSelction to 1 and gives 3 + 15 - 1 = 17, the eighteenth level.
    index = button->second + 15 * curSelction - 1;
  } else {
    // A record that names no level opens the first one.
    index = m_progress->currentselLevel.value_or(0);
  }
  if (!playable(index)) {
    rt::log("level " + std::to_string(index + 1) + " cannot be opened");
    call_ShiftSelScreen();
    return;
  }
  // The index must be set before the report, which takes its level number from it.
  lvl_number = index;
  m_progress->writeCurrentLevel(index);
  report("Level Started");
  if (backBtn) {
    backBtn->setVisible(true);
    toFront(backBtn.get());
  }
  if (_bt) _bt->setVisible(false);
  // The new scope has to exist before buildLevel, so that what the level starts through
  // levelToken() ends with the level and not with the game.
  m_levelScope = m_gameScope.child();
  m_inLevel = true;
  buildLevel();
}

void PlainGame::unlockAfterWin() {
  // From here lvl_number is the next level's index. With 30 levels, winning index 29 makes it 30,
  // so lastLevelWon runs with an index past the end and nothing is unlocked.
  lvl_number += 1;
  if (lvl_number >= numberOfLevels) {
    lastLevelWon();
    return;
  }
  m_progress->unlockFor(lvl_number, numberOfLevels);
  btnNext();
}

void PlainGame::btnNext() {
  // startGame without a button reads its index from the record, so the record must be written
  // before it is called.
  m_progress->writeCurrentLevel(lvl_number);
  const bool back = m_values.afterWin == PlainValues::AfterWin::BackFromSixteenth ? lvl_number >= 15
                    : m_values.afterWin == PlainValues::AfterWin::BackAtSixteenth  ? lvl_number == 15
                                                                                   : false;
  // The way back is the back button's own: the "Back Button Pressed" report
  // (naming the next level, " 16" after the fifteenth) and the back click.
  if (back || !playable(lvl_number)) {
    leaveLevel(true);
    return;
  }
  // The won level is stopped while its own scope is still in place; only then is the scope
  // replaced.
  stopLevel();
  m_levelScope = m_gameScope.child();
  startGame(std::nullopt);
}

void PlainGame::backBtnPress() {
  // A second press during the advert pause is ignored, so the level is reported and left only
  // once.
  if (!m_inLevel || m_tornDown || m_backPending) return;
  if (m_values.backAdvertPauseMs > 0 && shell::advertsMayShow()) {
    report("Back Button Pressed");
    if (m_values.clickSounds) shell::playClickSound3();
    if (backBtn) backBtn->setVisible(false);
    m_backPending = true;
    disarmForBack();
    // The report and the click were made above, hence leaveLevel(false). The level's token drops
    // the wait if the level ends in some other way first.
    rt::Runtime::get().loop().delay(m_values.backAdvertPauseMs, [this] { leaveLevel(false); }, levelToken());
    return;
  }
  leaveLevel(true);
}

// Stopping comes before the scope is reset and the children are removed, so stopLevel still finds
// the level's clips and token. The selection is shown last, on an emptied main clip.
void PlainGame::leaveLevel(bool pressed) {
  if (pressed) {
    report("Back Button Pressed");
    if (m_values.clickSounds) shell::playClickSound3();
  }
  m_backPending = false;
  if (backBtn) backBtn->setVisible(false);
  if (_bt) _bt->setVisible(true);
  stopLevel();
  m_levelScope.reset();
  m_inLevel = false;
  if (_stage.dragging()) _stage.stopDrag();
  _mc->removeChildren();
  _mc->gotoAndStop(1);
  call_ShiftSelScreen();
}

void PlainGame::giveUp(const std::string& why) {
  // The shell takes the child back to the game-selection screen, as after a reset.
  rt::log(why + "; back to the game selection");
  // Posting lets the caller finish before the shell reacts, and the game's token drops the events
  // if the game is torn down first. The damage event goes out before the reset event.
  rt::Runtime::get().loop().post([this] {
    _stage.dispatchEvent(std::string(shell::GAME_DAMAGED));
    _stage.dispatchEvent(std::string("dispatchResetGame"));
  }, gameToken());
}

void PlainGame::removeAllStuff() {
  if (m_tornDown) return;
  // Set before anything is stopped, so that callbacks arriving during the tear-down, such as the
  // music's completion, find the game closed. It also makes a second call do nothing.
  m_tornDown = true;
  rt::SoundMixer::get().stopAll();
  if (m_inLevel) stopLevel();
  m_levelScope.reset();
  m_gameScope.cancel();  // the music loop, a level file on its way, every listener
  if (_stage.dragging()) _stage.stopDrag();
  if (backBtn && backBtn->parent()) backBtn->parent()->removeChild(backBtn.get());
  m_list.remove();
  FlurryEvent.clear();
  FluryAction.clear();
  SelectionArr.clear();
  if (m_progress) m_progress->close();
  m_inLevel = false;
}

// ---- Reports and texts ------------------------------------------------------------

void PlainGame::report(const std::string& event) {
  // Both texts are set before the event is dispatched, so a listener can read them. The level
  // counts from 1 after a blank: index 0 gives " 1".
  FlurryEvent = event;
  FluryAction = " " + std::to_string(lvl_number + 1);
  _stage.dispatchEvent(std::string("FluryEvent"));
}

std::string PlainGame::gameText(const std::string& key) const { return shell::gameText(jsonData.get(), key); }

void PlainGame::setText(rt::DisplayObject* field, const std::string& text, double size, const std::string& colour) const {
  // A longer wording (Spanish) gets a smaller size rather than running out of its box.
  drawGameText(field, text, size, gameFont(), colour);
}

GameFont PlainGame::gameFont() const { return GameFont{fontLoader, customFont, customFontClass, true}; }

// A missing parent gives null without a log line; a child that is absent or not a MovieClip gives
// null with one. Callers must test the result.
rt::MovieClip* PlainGame::part(rt::Container* parent, const std::string& name) const {
  if (!parent) return nullptr;
  auto* c = dynamic_cast<rt::MovieClip*>(parent->getChildByName(name));
  if (!c) rt::log("the art has no " + name + " in " + (parent->name().empty() ? parent->className() : parent->name()));
  return c;
}

void PlainGame::toFront(rt::DisplayObject* o) {
  if (o) o->bringToFront();
}

void PlainGame::playVictory(std::function<void()> then) {
  auto* va = mcPart("victoryAnimation");
  if (!va) {
    // Posting keeps the order the same as with the art: the caller returns before the next step
    // runs.
    rt::Runtime::get().loop().post(std::move(then), levelToken());
    return;
  }
  va->gotoAndStop(1);
  scalingheight(va, 1.01);
  va->setPos(_width / 2, _height / 2);
  toFront(va);
  // The cue is set before the clip plays, so the last frame cannot pass unnoticed.
  cue(va, va->totalFrames(), std::move(then));
  va->play();
}

void PlainGame::showResultDialog(int frame, const std::string& key) {
  auto* dlg = mcPart("godialog");
  if (!dlg) return;
  dlg->gotoAndStop(frame);
  dlg->setPos(_width / 2, _height / 2);
  dlg->setVisible(true);
  // The dialog is fitted to the screen's height; its shade is widened to
  // the whole width, so that on a wide screen the keys and slots beside it
  // are dimmed like the rest and do not look live.
  if (auto* area = dlg->getChildByName("area"); area && dlg->scaleX() > 0) {
    const rt::Rect b = area->getBounds(dlg);
    // The width needed is in the dialog's own units: on a screen 1000 wide at scale 0.5 it is
    // 2002, so a shade 1001 wide has its scale doubled.
    const double need = _width / dlg->scaleX() + 2;
    if (b.width > 0 && b.width < need) {
      area->setScaleX(area->scaleX() * need / b.width);
      const rt::Rect wide = area->getBounds(dlg);
      // Scaling may shift the shade's middle, so it is moved until that middle lies on the
      // dialog's origin, which stands at the screen's centre.
      area->setX(area->x() - (wide.x + wide.width / 2));
    }
  }
  toFront(dlg);
  // Raised after the dialog, so the back button stays on top of it.
  if (backBtn) toFront(backBtn.get());
  setText(dlg->findPath("txt"), gameText(key), 40, "0x545454");
}

void PlainGame::cue(rt::MovieClip* clip, int frame, std::function<void()> fn) {
  if (!clip) return;
  if (frame > clip->totalFrames()) {
    rt::log("the art's " + clip->className() + " has no frame " + std::to_string(frame) + "; its step follows at once");
    rt::Runtime::get().loop().post(std::move(fn), levelToken());
    return;
  }
  // The script must know its own id to remove itself, but the id exists only once the script is
  // added; the shared value is filled in afterwards.
  auto id = std::make_shared<std::uint64_t>(0);
  // The clip holds the script, so a strong pointer inside it would keep the clip alive for ever.
  std::weak_ptr<rt::DisplayObject> weak = clip->self();
  *id = clip->addFrameScript(frame, [this, weak, id, fn = std::move(fn)] {
    // Removed on the first run, or a looping clip would run the step again on each pass.
    if (auto c = std::dynamic_pointer_cast<rt::MovieClip>(weak.lock())) c->removeFrameScript(*id);
    rt::Runtime::get().loop().post(fn, levelToken());
  }, levelToken());
}

void PlainGame::playSound(const std::string& path) {
  if (!path.empty()) rt::playSound(path, levelToken());
}

void PlainGame::playOn(std::shared_ptr<rt::SoundChannel>& channel, const std::string& path) {
  // The old sound is stopped even when the path is empty, so an empty path silences the channel
  // and leaves it null.
  stopChannel(channel);
  if (path.empty()) return;
  channel = rt::Sound::load(path)->play(0, 1, levelToken());
}

void PlainGame::stopChannel(std::shared_ptr<rt::SoundChannel>& channel) {
  if (channel) channel->stop();
  channel.reset();
}

}  // namespace frames::plain
