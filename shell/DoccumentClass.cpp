/*
 * Builds one object per concern, passes the shell's public calls on to them, and does the work
 * they share: loading art, fitting clips to the landscape size, finding the home and settings
 * canvases, and placing back buttons and the load screen. A start goes through launch(), which
 * runs the start-up panel's hook, constructs the shell and only then runs the start-up. The screen
 * size measured in the constructor is the base of all later fitting. Library loads carry the token
 * of the front's own scope, which the destructor cancels before it takes the concerns down.
 */
#include "shell/DoccumentClass.h"

#include <algorithm>
#include <cmath>

#include "platform/Art.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Sound.h"
#include "services/FirebaseHandler.h"
#include "services/ShellLink.h"
#include "services/UsageAnalytics.h"
#include "shell/BackgroundMusic.h"
#include "shell/CategoryScreen.h"
#include "shell/Clips.h"
#include "shell/GameLauncher.h"
#include "shell/GameSelection.h"
#include "shell/Global.h"
#include "shell/Lifecycle.h"
#include "shell/Neighbours.h"
#include "shell/SettingsActions.h"
#include "shell/ShellTexts.h"
#include "shell/StartUp.h"
#include "shell/TitleScreen.h"

namespace shell {

// Null until a shell is constructed; the shell constructed last takes it over.
DoccumentClass* DoccumentClass::instance = nullptr;

// The concerns receive this shell before the constructor's body has run, so their own constructors
// cannot count on `instance`, `_stage`, the screen size or `fireEvent`.
DoccumentClass::DoccumentClass()
    : m_texts(std::make_unique<ShellTexts>(*this)),
      m_music(std::make_unique<BackgroundMusic>()),
      m_startUp(std::make_unique<StartUp>(*this)),
      m_title(std::make_unique<TitleScreen>(*this)),
      m_categories(std::make_unique<CategoryScreen>(*this)),
      m_selection(std::make_unique<GameSelection>(*this)),
      m_launcher(std::make_unique<GameLauncher>(*this)),
      m_settings(std::make_unique<SettingsActions>(*this)),
      m_lifecycle(std::make_unique<Lifecycle>(*this)) {
  instance = this;
  rt::Stage& st = stage();
  _stage = &st;
  // The longer side counts as the width whichever way the device is held: a 720 x 1280 stage gives
  // 1280 x 720.
  _width = std::max(st.stageWidth(), st.stageHeight());
  _height = std::min(st.stageWidth(), st.stageHeight());
  fireEvent = [](const std::string& event, const Params& params) {
    services::FirebaseHandler::fireEvent(event, params);
  };
}

// Defined here because deleting the concerns through their unique pointers needs their full types.
// Each cancelPending() comes before the first reset, so a callback of one concern cannot run into
// another that is already gone.
DoccumentClass::~DoccumentClass() {
  m_scope.cancel();
  // The hooks capture this shell and must not outlive it; they are cleared only when this shell
  // set them.
  if (m_linked) services::shellLink() = {};
  // Nothing pending runs while the concerns go: the running game first,
  // then each concern with its clips.
  m_texts->cancelPending();
  m_music->cancelPending();
  m_startUp->cancelPending();
  m_title->cancelPending();
  m_categories->cancelPending();
  m_selection->cancelPending();
  m_launcher->cancelPending();
  m_lifecycle->cancelPending();
  m_launcher.reset();
  m_lifecycle.reset();
  m_settings.reset();
  m_selection.reset();
  m_categories.reset();
  m_title.reset();
  m_startUp.reset();
  m_music.reset();
  m_texts.reset();
  takeOffAsOwnerGoes({loadingScreen.get(), root.get(), pLock.get()});
  // A newer shell may have taken the pointer over, and then it keeps it.
  if (instance == this) instance = nullptr;
}

std::unique_ptr<DoccumentClass> DoccumentClass::launch() {
  // The start-up panel's downloads begin before any shell object exists.
  if (auto& init = crossPromotion().splashInit) init();
  auto doc = std::make_unique<DoccumentClass>();
  // Runs on the finished object, since the start-up works through the shell's size and its other
  // concerns.
  doc->startUp().runStartUp();
  return doc;
}

rt::Stage& DoccumentClass::stage() { return rt::Runtime::get().stage(); }

// Here `done` may be empty, so both outcomes test it before calling.
void DoccumentClass::loadShellArt(std::function<void(bool ok)> done) {
  rt::ArtLibrary::instance().load(
      SHELL_ART, [done] { if (done) done(true); },
      [done](const std::string& message) {
        rt::log(std::string("shell art ") + SHELL_ART + " not loaded: " + message);
        if (done) done(false);
      },
      m_scope.token());
}

// Unlike loadShellArt, this calls `done` untested, so callers must pass one. A replacement loader
// gets no token from here, so a caller whose state may have ended by then has to check that in its
// own callback.
void DoccumentClass::loadArt(const std::string& path, std::function<void(bool ok)> done) {
  if (artLoader) {
    artLoader(path, std::move(done));
    return;
  }
  rt::ArtLibrary::instance().load(
      path, [done] { done(true); }, [done](const std::string&) { done(false); }, m_scope.token());
}

void DoccumentClass::linkServices() {
  auto& link = services::shellLink();
  link.callEntry = [this] { callEntry(); };
  link.AdsTimer = [this] { AdsTimer(); };
  link.rateTheApp = [this] { rateTheApp(); };
  link.loadingTimer = [] { return Global::loadingTimer.get(); };
  link.screen = [] {
    return services::ShellLink::Screen{Global::_width, Global::_height, Global::stageCenterX, Global::stageCenterY};
  };
  // Looked up at the time of the call, so the service gets the text of the language then in use.
  link.gameText = [this](const std::string& wording) { return texts().gameText(wording); };
  m_linked = true;
}

std::string DoccumentClass::getAppVersion() { return rt::Device::get().appVersion(); }

// ---- Click sounds ---------------------------------------------------------

void DoccumentClass::playClickSound(rt::Event&) { playClickSound(); }
// The qualifier is needed: without it the name would find this member again and recurse without
// end.
void DoccumentClass::playClickSound() { shell::playClickSound(); }
void DoccumentClass::playClickSound2() { shell::playClickSound2(); }
void DoccumentClass::playClickSound3() { shell::playClickSound3(); }

void DoccumentClass::addFRMScript(rt::MovieClip* mc, int num, const std::string& soundpath) {
  if (!mc) {
    rt::log("addFRMScript: no clip for " + soundpath);
    return;
  }
  // `num` counts from zero and frames from one, so 0 means frame 1.
  const int frame = num + 1;
  mc->setFrameScript(frame, [mc, frame, soundpath] {
    mc->setFrameScript(frame, nullptr);
    rt::playSound(soundpath, mc->ownScope().token());
  }, mc->ownScope().token());
}

// ---- Load screen ----------------------------------------------------------

void DoccumentClass::addLoadScreen() {
  removeLoadScreen();
  rt::ClipPtr screen = rt::ArtLibrary::instance().create("loadScreen");
  if (!screen) return;  // logged by the library; nothing to show
  screen->setName("loadingScreen");
  // Held on its first frame while it is measured and placed, because a clip's height can change
  // from frame to frame; it plays only once it is fitted.
  screen->gotoAndStop(1);
  stage().addChild(screen);
  // One per cent over the full height, 727.2 px on a 720 px screen.
  scalingheight(screen.get(), 1.01);
  screen->setPos(_width / 2, _height / 2);
  screen->play();
  loadingScreen = std::move(screen);
}

void DoccumentClass::removeLoadScreen() { takeOff(loadingScreen); }

// ---- Fitting and the home frame --------------------------------------------

namespace {
// Multiplies both scales by the same factor, so the proportions and any earlier scaling survive. A
// clip now 360 px high at scale 0.5 with a target of 720 gets factor 2 and ends at scale 1;
// fitting it again to the same target changes nothing.
void fitTo(rt::DisplayObject* clip, double current, double target, const char* what) {
  if (!clip) {
    rt::log(std::string(what) + ": no clip");
    return;
  }
  // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
  // Dividing by such a size would spoil the clip's scale for later fits too.
  if (!(current > 0) || !std::isfinite(current)) {
    rt::log(std::string(what) + ": '" + clip->name() + "' has no size to fit");
    return;
  }
  const double factor = target / current;
  clip->setScaleX(clip->scaleX() * factor);
  clip->setScaleY(clip->scaleY() * factor);
}

// The frame is checked first because a root clip on another frame may have a different `bg`, or
// none. The cast is valid only after isContainer(). Callers must be ready for nullptr.
rt::Container* canvasOn(const rt::ClipPtr& root, int frame) {
  if (!root || root->currentFrame() != frame) return nullptr;
  auto* bg = root->getChildByName("bg");
  return bg && bg->isContainer() ? static_cast<rt::Container*>(bg) : nullptr;
}
}  // namespace

void DoccumentClass::scalingheight(rt::DisplayObject* obj, double fraction) const {
  // A null clip is passed on with size 0, so fitTo logs it instead of this line reading through
  // it.
  fitTo(obj, obj ? obj->height() : 0, fraction * _height, "scalingheight");
}

void DoccumentClass::scalingwidth(rt::DisplayObject* obj, double fraction) const {
  fitTo(obj, obj ? obj->width() : 0, fraction * _width, "scalingwidth");
}

void DoccumentClass::correctLandscape() {
  if (_height > _width) {
    _height = stage().stageWidth();
    _width = stage().stageHeight();
  }
}

rt::Container* DoccumentClass::homeCanvas() const { return canvasOn(root, 1); }

rt::Container* DoccumentClass::settingsCanvas() const { return canvasOn(root, 4); }

rt::MovieClip* DoccumentClass::titleText() const {
  return root && root->currentFrame() == 1 ? root->clip("TitleText") : nullptr;
}

// Does nothing unless the root clip is on frame 1, so a caller coming from another page must send
// it there first.
void DoccumentClass::showHomeCanvas(double fraction, const char* innerLabel, bool hideTitles) {
  rt::Container* canvas = homeCanvas();
  if (!canvas) return;
  // This is a second `bg`, nested inside the canvas of the same name; a null label leaves it on
  // the frame it has.
  if (auto* inner = canvas->clip("bg"); inner && innerLabel) inner->gotoAndStop(innerLabel);
  // Passing false does not bring the titles back; they stay as an earlier call left them.
  if (hideTitles)
    for (const char* name : {"Title1", "Title2"})
      if (auto* t = canvas->getChildByName(name)) t->setVisible(false);
  scalingheight(canvas, fraction);
  canvas->setPos(_width / 2, _height / 2);
  canvas->setVisible(true);
}

// When the art cannot be made the old button is already gone and the slot stays empty, so callers
// must test it before use. `action` is called untested and must be set.
void DoccumentClass::placeBackButton(rt::ClipPtr& slot, const char* name, double fraction, rt::Point at,
                                     std::function<void()> action, const char* event) {
  takeOff(slot);
  slot = rt::ArtLibrary::instance().create("btnBack");
  if (!slot) return;  // logged by the library
  slot->setName(name);
  stage().addChild(slot);
  scalingheight(slot.get(), fraction);
  slot->setPos(at.x, at.y);
  rt::ListenOptions o;
  // Ties the listener to this one button rather than to the front's scope, so it belongs to the
  // button it was made for and not to its successor in the slot.
  o.token = slot->ownScope().token();
  slot->addEventListener(event, [action = std::move(action)](rt::Event&) { action(); }, o);
}

void DoccumentClass::closeParentalLock() { takeOff(pLock); }

void DoccumentClass::removeOnBoardingArt() {
  const auto& onboarding = m_startUp->_onBoardAs;
  // Only takes the art off the stage; the onboarding object keeps its loader.
  if (onboarding && onboarding->swf_Loader) onboarding->swf_Loader->removeFromParent();
}

// ---- The calls the Parts name ------------------------------------------------

void DoccumentClass::callEntry() { m_startUp->callEntry(); }
// These calls keep no state here and reach their concern unchecked, so they must not be made once
// the destructor has started resetting the concerns.
void DoccumentClass::callEntry2(rt::Event* tap) { m_title->callEntry2(tap); }
void DoccumentClass::fn_callEntry2() { m_title->fn_callEntry2(); }
void DoccumentClass::call_mainScreen() { m_categories->call_mainScreen(); }
void DoccumentClass::fn_btnClose1() { m_categories->fn_btnClose1(); }
void DoccumentClass::fn_btnClose() { m_categories->fn_btnClose(); }
void DoccumentClass::callIconScreen(std::optional<std::string> tapped) { m_selection->callIconScreen(std::move(tapped)); }
void DoccumentClass::loadGame(const std::string& tileName) { m_launcher->loadGame(tileName); }
void DoccumentClass::goHome() { m_launcher->goHome(); }
void DoccumentClass::AdsTimer() { m_launcher->AdsTimer(); }
void DoccumentClass::langSelectFN() { m_texts->langSelectFN(); }
void DoccumentClass::startBackgroundMusic() { m_music->startBackgroundMusic(); }
void DoccumentClass::stopAllSounds() { m_music->stopAllSounds(); }
void DoccumentClass::AppSound_event() { m_settings->AppSound_event(); }
void DoccumentClass::FeedBackClick() { m_settings->FeedBackClick(); }
void DoccumentClass::rateApp() { m_settings->rateApp(); }
// Read from the concern at each call, so there is no second copy here to keep in step.
int DoccumentClass::languagectr() const { return m_texts->languagectr; }
int DoccumentClass::SoundButtonFrame() const { return m_settings->SoundButtonFrame; }

}  // namespace shell
