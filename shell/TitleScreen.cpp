/*
 * Puts the title on the stage and takes it off again. callEntry2 clears what other screens left,
 * asks the shell for the strip of other apps, then adds the logo and the rating button. The strip
 * can report through stripBuilt before or after the logo exists, so both paths end in
 * arrangeStrip, which does nothing until there is a logo on the stage and a band. The first tap on
 * the logo leads to the category screen after a short delay.
 */
#include "shell/TitleScreen.h"

#include <string>

#include "platform/Art.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Tween.h"
#include "shell/BackgroundMusic.h"
#include "shell/CategoryScreen.h"
#include "shell/Clips.h"
#include "shell/DoccumentClass.h"
#include "shell/GameLauncher.h"
#include "shell/GameSelection.h"
#include "shell/SoundManager.h"
#include "shell/StartUp.h"

namespace shell {

namespace {

constexpr const char* kKeyboard1 = "SoundsVembyCoder/keyboard 1.mp3";
constexpr const char* kKeyboard2 = "SoundsVembyCoder/keyboard 2.mp3";
constexpr int kLogoMusicFrame = 71;
constexpr double kCategoryDelayMs = 300;

}  // namespace

TitleScreen::~TitleScreen() {
  // The delayed call made in onButtonClick uses this object, so it is cancelled before the clips
  // go.
  m_scope.cancel();
  takeOffAsOwnerGoes({logo.get(), m_ratingBtn.get()});
}

void TitleScreen::callEntry2(rt::Event* tap) {
  SoundManager::getInstance().playSound(DoccumentClass::CLICK_SOUND3);
  if (tap) shell::playClickSound3();
  clearForTitle();
  m_shell.removeDymanicMoreApps();
  m_shell.stopAllSounds();
  m_shell.categories()._scrollPos = {0, 0};
  m_shell.music().forget();  // the logo starts the music again
  // The strip of other apps first, so the logo lies above it (the strip may
  // also come later; it then goes under the logo, see stripBuilt).
  m_stripUnder.clear();
  // Emptied before addDynamicMoreApps, as stripBuilt may run during that call; a reset after it
  // would lose the new strip.
  m_stripAbove.reset();
  m_bandTop = 0;
  m_shell.addDynamicMoreApps();
  showLogo();
  arrangeStrip();
  if (rt::Container* canvas = m_shell.homeCanvas()) canvas->setVisible(false);
  m_shell.categories().hideInfoPanel();
  if (auto& settingBtn = m_shell.categories().settingBtn) settingBtn->setVisible(false);
  showRatingButton();
}

void TitleScreen::clearForTitle() {
  CategoryScreen& categories = m_shell.categories();
  categories.removeFirstRunHand();
  categories.removeMainBackButton();
  m_shell.launcher().removeHomeButton();
  m_shell.selection().removeBackButton();
  categories.removeCategoryRow(false);
}

void TitleScreen::showLogo() {
  if (logo) logo->removeFromParent();
  logo = rt::ArtLibrary::instance().create("entrylogo");
  m_logoTapped = false;
  if (!logo) return;  // logged by the library
  logo->setName("logo");
  m_shell.stage().addChild(logo);
  rt::MovieClip* mc = logo.get();
  // addFRMScript is given frame numbers counted from 0, so 34 goes in as 33; setFrameScript below
  // takes them counted from 1.
  for (int frame : {34, 41, 51}) DoccumentClass::addFRMScript(mc, frame - 1, kKeyboard1);
  for (int frame : {47, 58, 63}) DoccumentClass::addFRMScript(mc, frame - 1, kKeyboard2);
  const rt::Token tok = mc->ownScope().token();
  mc->setFrameScript(kLogoMusicFrame, [this, mc] {
    // Taken off first, so the music starts once per logo even if the frame is passed again.
    mc->setFrameScript(kLogoMusicFrame, nullptr);
    m_shell.startBackgroundMusic();
  }, tok);
  const int last = mc->totalFrames();
  if (last <= kLogoMusicFrame) rt::log("entrylogo has " + std::to_string(last) + " frames; its music frame is 71");
  mc->setFrameScript(last, [mc] {
    mc->setFrameScript(mc->totalFrames(), nullptr);
    mc->stop();
  }, tok);
  mc->gotoAndStop(1);
  m_shell.scalingheight(mc, 1.01);
  mc->setPos(m_shell._width / 2, m_shell._height / 2);
  mc->play();
  rt::ListenOptions o;
  o.token = tok;
  mc->addEventListener(rt::ev::CLICK, [this](rt::Event&) { onButtonClick(); }, o);
}

void TitleScreen::stripBuilt(const std::vector<rt::DisplayObject*>& underLogo, rt::DisplayObject* aboveLogo,
                             double bandTop) {
  // Only weak references are kept, so a strip taken down elsewhere is not held alive; arrangeStrip
  // skips parts that are gone or no longer directly on the stage.
  m_stripUnder.clear();
  for (rt::DisplayObject* part : underLogo)
    if (part) m_stripUnder.push_back(part->self());
  m_stripAbove = aboveLogo ? aboveLogo->self() : std::weak_ptr<rt::DisplayObject>();
  m_bandTop = bandTop;
  arrangeStrip();
}

void TitleScreen::arrangeStrip() {
  if (!logo || !logo->onStage() || m_bandTop <= 0) return;
  rt::Stage& stage = m_shell.stage();
  // A part above the logo takes the logo's index and pushes the logo up one, so the parts keep
  // their order: with the logo at 3 and parts at 4 and 5, they end at 3 and 4 with the logo at 5.
  for (const auto& weak : m_stripUnder)
    if (auto part = weak.lock(); part && part->parent() == &stage)
      if (stage.getChildIndex(part.get()) > stage.getChildIndex(logo.get()))
        stage.setChildIndex(part.get(), stage.getChildIndex(logo.get()));
  if (auto label = m_stripAbove.lock(); label && label->parent() == &stage)
    if (stage.getChildIndex(label.get()) < stage.getChildIndex(logo.get()))
      stage.setChildIndex(label.get(), stage.getChildIndex(logo.get()));
  // The logo's art fills the screen: it is fitted to the part above the band.
  m_shell.scalingheight(logo.get(), m_bandTop / m_shell._height);
  // On a screen 1000 high with the band at 800, the logo is fitted to 0.8 of the height and placed
  // at y 400.
  logo->setPos(m_shell._width / 2, m_bandTop / 2);
}

void TitleScreen::showRatingButton() {
  removeRatingBtn();
  m_ratingBtn = rt::ArtLibrary::instance().create("ratingBtn");
  if (!m_ratingBtn) return;
  m_ratingBtn->setName("ratingBtn");
  m_shell.stage().addChild(m_ratingBtn);
  m_shell.scalingheight(m_ratingBtn.get(), 0.12);
  // The height is read after the scaling: on a screen 1000 high the button is 120 high, so y is
  // 1000 - 360 = 640.
  m_ratingBtn->setPos(0.97 * m_shell._width, m_shell._height - 3 * m_ratingBtn->height());
  rt::ListenOptions o;
  o.token = m_ratingBtn->ownScope().token();
  m_ratingBtn->addEventListener(rt::ev::CLICK, [this](rt::Event& e) {
    DoccumentClass::playClickSound(e);
    m_shell.rateTheApp();
  }, o);
}

// showRatingButton calls this even before the first button exists, so takeOff has to accept an
// empty pointer.
void TitleScreen::removeRatingBtn() { takeOff(m_ratingBtn); }

void TitleScreen::removeLogo() {
  if (!logo) return;
  logo->gotoAndStop(1);
  takeOff(logo);
}

void TitleScreen::onButtonClick() {
  // Only the first tap on this logo counts.
  if (m_logoTapped) return;
  // Only showLogo clears this flag, so a logo gets one tap even if cancelPending drops the delayed
  // call.
  m_logoTapped = true;
  SoundManager::getInstance().playSound(DoccumentClass::PLAY_SOUND);
  rt::delayCall(kCategoryDelayMs, [this] { m_shell.call_mainScreen(); }, m_scope.token());
}

void TitleScreen::fn_callEntry2() {
  if (m_shell.root) m_shell.root->gotoAndStop(1);
  m_shell.correctLandscape();
  m_shell.removeOnBoardingArt();
  CategoryScreen& categories = m_shell.categories();
  if (categories._scroll) categories._scroll->detach();
  rt::Runtime::get().setFrameRate(DoccumentClass::FRAME_RATE);
  m_shell.selection().closePopup();
  categories.removeCategoryRow(false);
  m_shell.startUp().showPanelOrTitle();
}

}  // namespace shell
