/*
 * Holds start-up behind a load screen and a spinner while the consent cycle settles, then hands
 * control to the shell through callEntry. Opening the scene takes one of three paths: show a form
 * that has already loaded, close after a recorded failure, or wait under a time limit for the
 * cycle to act. The clips and the generation counter are static, so there is one scene at a time.
 * Putting the scene up, closing it and resetting it each advance the counter, and a delayed
 * callback acts only while the number it captured is still current.
 */
#include "services/UMPLoadingScene.h"

#include "platform/Art.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Settings.h"
#include "services/ServiceScope.h"
#include "services/ShellLink.h"
#include "services/UMPConsent.h"
#include "services/desktop/Layer.h"

namespace services {

rt::ClipPtr UMPLoadingScene::m_bg;
rt::ClipPtr UMPLoadingScene::m_loading;
unsigned UMPLoadingScene::s_generation = 0;

namespace {

constexpr double kSceneDelayMs = 2000;

// The 2000 ms delays: never cancelled while the run lasts.
ServiceScope& delays() {
  static ServiceScope s;
  return s;
}
// The waiting limit, cancelled when the form shows or the scene goes.
ServiceScope& limit() {
  static ServiceScope s;
  return s;
}

// Fits the clip to `fraction` of the screen height, keeping its aspect
// ratio, and centres its bounds on the screen centre.
void fitAndCentre(rt::DisplayObject& o, double fraction) {
  const ShellLink::Screen s = shellScreen();
  const double h = o.height();
  // One factor serves both axes, which keeps the shape. With fraction 1.01, screen height 800,
  // clip height 400 and scale 1, the new scale is 2.02 and the clip is 808 high. A zero height
  // skips the division.
  if (h > 0) o.setScale(o.scaleX() * fraction * s.height / h);
  // Measured after scaling, in the parent's coordinates, so the shift is right wherever the clip's
  // origin lies within its art.
  const rt::Rect b = o.getBounds(o.parent());
  o.setPos(o.x() + s.centerX - (b.x + b.width / 2), o.y() + s.centerY - (b.y + b.height / 2));
}

}  // namespace

bool UMPLoadingScene::checkForLoadingActive() { return m_bg && m_bg->onStage(); }

rt::ClipPtr UMPLoadingScene::makeArt(const char* artClass, const char* fallbackClass) {
  auto& lib = rt::ArtLibrary::instance();
  if (lib.hasClass(artClass)) return lib.create(artClass);
  desktop::ensureArt();
  if (lib.hasClass(fallbackClass)) return lib.create(fallbackClass);
  rt::log(std::string("consent scene: art classes ") + artClass + " and " + fallbackClass + " are missing");
  return std::make_shared<rt::MovieClip>();
}

void UMPLoadingScene::addLoadingScene() {
  auto* runtime = rt::Runtime::current();
  if (!runtime) {
    rt::log("consent scene: no stage; start-up goes on");
    if (shellLink().callEntry) shellLink().callEntry();
    return;
  }
  if (checkForLoadingActive()) {
    rt::log("consent scene: already up");
    return;
  }
  rt::Stage& stage = runtime->stage();
  // The shell's load screen when its art is there, else the stand-ins' own.
  desktop::ensureArt();
  m_bg = makeArt("loadScreen", "ServicesLoadScreen");
  m_bg->setName("umpLoadScreen");
  stage.addChild(m_bg);
  fitAndCentre(*m_bg, 1.01);
  m_loading = makeArt("CircularLoading", "CircularLoading");
  m_loading->setName("umpLoading");
  stage.addChild(m_loading);
  fitAndCentre(*m_loading, 1.01);
  m_loading->gotoAndPlay(1);
  // Captured by value below: a callback left over from scene 1 holds 1 and does nothing once the
  // counter has moved to 2.
  const unsigned gen = ++s_generation;
  rt::log("consent scene: up");

  if (UMPConsent::m_isFormLoaded) {
    delays().later(
        kSceneDelayMs,
        [gen] {
          if (gen == s_generation && checkForLoadingActive()) UMPConsent::showForm(true);
        },
        "the consent scene's form delay");
  } else if (UMPConsent::m_isLoadingFail) {
    delays().later(
        kSceneDelayMs,
        [gen] {
          if (gen == s_generation) removeLoadingScene();
        },
        "the consent scene's close delay");
  } else {
    // The consent cycle's handlers show the form or close the scene.
    const double limitMs = rt::settings().number("consent.sceneTimeoutMs", 30000);
    if (limitMs > 0) {
      limit().renew();
      limit().later(
          limitMs,
          [gen] {
            if (gen != s_generation || !checkForLoadingActive() || UMPConsent::formOnScreen()) return;
            rt::log("consent scene: the consent service did not answer in time; start-up goes on");
            removeLoadingScene();
          },
          "the consent scene's waiting limit");
    }
  }
}

void UMPLoadingScene::formShown() { limit().renew(); }

void UMPLoadingScene::removeLoadingScene() {
  if (!m_bg) {
    rt::log("consent scene: not up; nothing to remove");
    return;
  }
  limit().renew();
  ++s_generation;
  if (auto* p = m_bg->parent()) p->removeChild(m_bg.get());
  if (m_loading)
    if (auto* p = m_loading->parent()) p->removeChild(m_loading.get());
  // Both pointers are empty before callEntry runs, so a call back into this method from there
  // stops at the check at the top.
  m_bg.reset();
  m_loading.reset();
  rt::log("consent scene: closed; start-up goes on");
  if (shellLink().callEntry) shellLink().callEntry();
  else rt::log("consent scene: the shell's callEntry is not linked");
}

// Tears the scene down without calling callEntry. The counter moves on rather than returning to 0,
// so that callbacks from an earlier scene do not match a new one.
void UMPLoadingScene::reset() {
  delays().renew();
  limit().renew();
  ++s_generation;
  if (m_bg)
    if (auto* p = m_bg->parent()) p->removeChild(m_bg.get());
  if (m_loading)
    if (auto* p = m_loading->parent()) p->removeChild(m_loading.get());
  m_bg.reset();
  m_loading.reset();
}

}  // namespace services
