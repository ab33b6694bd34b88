#include "shell/DoccumentClass.h"

#include <algorithm>
#include <cmath>

#include "platform/Art.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Sound.h"
#include "services/FirebaseHandler.h"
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
  if (rt::Runtime::current() && !rt::Runtime::current()->closing()) {
    if (selectLangMC && selectLangMC->parent()) selectLangMC->parent()->removeChild(selectLangMC.get());
    if (loadingScreen && loadingScreen->parent()) loadingScreen->parent()->removeChild(loadingScreen.get());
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
void DoccumentClass::playClickSound() { rt::playSound(CLICK_SOUND); }
void DoccumentClass::playClickSound2() { rt::playSound(CLICK_SOUND2); }
void DoccumentClass::playClickSound3() { rt::playSound(CLICK_SOUND3); }

// ---- Load screen ----------------------------------------------------------

void DoccumentClass::addLoadScreen() {
  removeLoadScreen();
  rt::ClipPtr clip = rt::ArtLibrary::instance().create("loadScreen");
  if (!clip) return;  // logged by the library; nothing to show
  clip->setName("loadingScreen");
  clip->gotoAndStop(1);
  stage().addChild(clip);
  scalingheight(clip.get(), 1.01);
  clip->setPos(_width / 2, _height / 2);
  clip->play();
  loadingScreen = std::move(clip);
}

void DoccumentClass::removeLoadScreen() {
  if (!loadingScreen) return;
  if (auto* p = loadingScreen->parent()) p->removeChild(loadingScreen.get());
  loadingScreen.reset();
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

void DoccumentClass::scalingheight(rt::DisplayObject* clip, double fraction) const {
  fitTo(clip, clip ? clip->height() : 0, fraction * _height, "scalingheight");
}

void DoccumentClass::scalingwidth(rt::DisplayObject* clip, double fraction) const {
  fitTo(clip, clip ? clip->width() : 0, fraction * _width, "scalingwidth");
}

}  // namespace shell
