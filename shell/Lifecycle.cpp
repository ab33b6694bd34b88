#include "shell/Lifecycle.h"

#include <string>

#include "platform/Art.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Sound.h"
#include "shell/Clips.h"
#include "shell/DoccumentClass.h"

namespace shell {

namespace {

// The processor families whose devices get the key and lifecycle handlers
// at start-up. The device may report the architecture as the phone platform
// names it ("ARM", "ARM64") or by the kernel's machine names.
bool armArchitecture(const std::string& cpu) {
  for (const char* name : {"ARM", "ARM64", "arm64", "aarch64", "armv7l", "armv8l", "armhf"})
    if (cpu == name) return true;
  return false;
}

}  // namespace

Lifecycle::~Lifecycle() {
  m_scope.cancel();
  takeOffAsOwnerGoes({_exitPopup.get()});
}

void Lifecycle::setUpLifecycle() {
  rt::Device::get().keepAwake(true);
  if (armArchitecture(rt::Device::get().cpuArchitecture())) {
    rt::ListenOptions o;
    o.key = "Lifecycle.onKeyDown";
    o.token = m_scope.token();
    m_shell.stage().addEventListener(rt::ev::KEY_DOWN, [this](rt::Event& e) { onKeyDown(e); }, o);
    registerActivationHandlers();
  }
  // The desktop keeps running in the background by itself; the request is noted.
  m_backgroundExecution = true;
}

void Lifecycle::registerActivationHandlers() {
  rt::ListenOptions o;
  o.token = m_scope.token();
  o.key = "Lifecycle.handleDeactivate";
  m_shell.stage().addEventListener(rt::ev::DEACTIVATE, [this](rt::Event&) { handleDeactivate(); }, o);
  o.key = "Lifecycle.handleActivate";
  m_shell.stage().addEventListener(rt::ev::ACTIVATE, [this](rt::Event&) { handleActivate(); }, o);
}

void Lifecycle::handleDeactivate() {
  // Sounds, timers and loads go on, silently.
  rt::SoundMixer::get().setVolume(0);
}

void Lifecycle::handleActivate() {
  m_shell.closeParentalLock();
  rt::SoundMixer::get().setVolume(m_shell.SoundButtonFrame() == 2 ? 0 : 1);
}

void Lifecycle::onKeyDown(rt::Event& e) {
  if (e.keyCode != rt::KEY_BACK) return;
  // The system neither closes the app nor sends it away; the child is asked first.
  e.preventDefault();
  e.stopImmediatePropagation();
  addExitPopup();
}

void Lifecycle::addExitPopup() {
  if (_exitPopup) return;
  _exitPopup = rt::ArtLibrary::instance().create("exitPopup");
  if (!_exitPopup) return;  // logged by the library
  _exitPopup->setName("exitPopup");
  m_shell.scalingheight(_exitPopup.get(), 1.01);
  _exitPopup->setPos(m_shell._width / 2, m_shell._height / 2);
  m_shell.stage().addChild(_exitPopup);
  const rt::Token tok = _exitPopup->ownScope().token();
  auto listen = [&tok](rt::DisplayObject* button, const char* name, std::function<void()> fn) {
    if (!button) {
      rt::log(std::string("exitPopup has no ") + name);
      return;
    }
    rt::ListenOptions o;
    o.token = tok;
    button->addEventListener(rt::ev::CLICK, [fn = std::move(fn)](rt::Event&) { fn(); }, o);
  };
  listen(_exitPopup->getChildByName("yes"), "yes", [this] { onExitYes(); });
  listen(_exitPopup->getChildByName("no"), "no", [this] { onExitNo(); });
  // Screens go on under it and may add clips later (a splash, a game's
  // dialog): the question stays on top until it is answered.
  rt::ListenOptions o;
  o.token = tok;
  _exitPopup->addEventListener(rt::ev::ENTER_FRAME, [this](rt::Event&) {
    if (_exitPopup) _exitPopup->bringToFront();
  }, o);
}

void Lifecycle::onExitNo() { removeExitPopup(); }

void Lifecycle::removeExitPopup() {
  if (!_exitPopup) return;
  takeOff(_exitPopup);
}

void Lifecycle::onExitYes() {
  removeExitPopup();
  rt::SoundMixer::get().stopAll();
  rt::Device::get().exitApp();
}

}  // namespace shell
