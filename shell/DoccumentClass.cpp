#include "shell/Clips.h"
#include "shell/DoccumentClass.h"

#include <algorithm>
#include <cmath>

#include "platform/Art.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Sound.h"
#include "services/FirebaseHandler.h"
#include "services/ShellLink.h"
#include "services/UsageAnalytics.h"
#include "shell/Utilities.h"

namespace shell {

DoccumentClass* DoccumentClass::instance = nullptr;

DoccumentClass::DoccumentClass() {
  instance = this;
  rt::Stage& st = stage();
  _stage = &st;
  _width = std::max(st.stageWidth(), st.stageHeight());
  _height = std::min(st.stageWidth(), st.stageHeight());
  fireEvent = [](const std::string& event, const Params& params) {
    services::FirebaseHandler::fireEvent(event, params);
  };
}

DoccumentClass::~DoccumentClass() {
  m_scope.cancel();
  if (m_langLoad) m_langLoad->cancel();
  if (m_linked) services::shellLink() = {};
  gameInstance.reset();
  if (rt::Runtime::current() && !rt::Runtime::current()->closing()) {
    // Everything the shell put on the stage goes with it.
    std::vector<rt::DisplayObject*> shown = {
        selectLangMC.get(), loadingScreen.get(), root.get(),        splash.get(),      introVideo.get(),
        skipButton.get(),   logo.get(),          m_ratingBtn.get(), settingBtn.get(),  mainBackBtn.get(),
        backBtn.get(),      tut_fclip.get(),     tut_cvr.get(),     container.get(),   _iconContainer.get(),
        _iconselectionContainer.get(), _wspopup.get(), swf_Loader.get(), bt.get(), iconBack.get(),
        _exitPopup.get(),   pLock.get()};
    for (const auto& tile : _mainCategoryArray) shown.push_back(tile.get());
    for (rt::DisplayObject* o : shown)
      if (o) o->removeFromParent();
  }
  if (instance == this) instance = nullptr;
}

rt::Stage& DoccumentClass::stage() { return rt::Runtime::get().stage(); }

void DoccumentClass::loadShellArt(std::function<void(bool ok)> done) {
  rt::ArtLibrary::instance().load(
      SHELL_ART, [done] { if (done) done(true); },
      [done](const std::string& message) {
        rt::log(std::string("shell art ") + SHELL_ART + " not loaded: " + message);
        if (done) done(false);
      },
      m_scope.token());
}

// ---- Click sounds ---------------------------------------------------------

void DoccumentClass::playClickSound(rt::Event&) { playClickSound(); }
void DoccumentClass::playClickSound() { shell::playClickSound(); }
void DoccumentClass::playClickSound2() { shell::playClickSound2(); }
void DoccumentClass::playClickSound3() { shell::playClickSound3(); }

// ---- Load screen ----------------------------------------------------------

void DoccumentClass::addLoadScreen() {
  removeLoadScreen();
  rt::ClipPtr screen = rt::ArtLibrary::instance().create("loadScreen");
  if (!screen) return;  // logged by the library; nothing to show
  screen->setName("loadingScreen");
  screen->gotoAndStop(1);
  stage().addChild(screen);
  scalingheight(screen.get(), 1.01);
  screen->setPos(_width / 2, _height / 2);
  screen->play();
  loadingScreen = std::move(screen);
}

void DoccumentClass::removeLoadScreen() {
  if (!loadingScreen) return;
  takeOff(loadingScreen);
}

// ---- Fitting --------------------------------------------------------------

namespace {
void fitTo(rt::DisplayObject* clip, double current, double target, const char* what) {
  if (!clip) {
    rt::log(std::string(what) + ": no clip");
    return;
  }
  if (!(current > 0) || !std::isfinite(current)) {
    rt::log(std::string(what) + ": '" + clip->name() + "' has no size to fit");
    return;
  }
  const double factor = target / current;
  clip->setScaleX(clip->scaleX() * factor);
  clip->setScaleY(clip->scaleY() * factor);
}
}  // namespace

void DoccumentClass::scalingheight(rt::DisplayObject* obj, double fraction) const {
  fitTo(obj, obj ? obj->height() : 0, fraction * _height, "scalingheight");
}

void DoccumentClass::scalingwidth(rt::DisplayObject* obj, double fraction) const {
  fitTo(obj, obj ? obj->width() : 0, fraction * _width, "scalingwidth");
}

}  // namespace shell
