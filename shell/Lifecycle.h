#pragma once
#include "platform/Events.h"
#include "platform/MovieClip.h"
#include "platform/Scope.h"

namespace shell {

class DoccumentClass;

// The shell's answer to the device: keep-awake, background mute and
// restore, and the exit pop-up that the back key opens.
class Lifecycle {
 public:
  explicit Lifecycle(DoccumentClass& shell) : m_shell(shell) {}
  ~Lifecycle();
  Lifecycle(const Lifecycle&) = delete;
  Lifecycle& operator=(const Lifecycle&) = delete;
  // Cancels every listener, timer and load this concern has pending.
  void cancelPending() { m_scope.cancel(); }

  // Keeps the screen awake; on an ARM processor (a phone's) the back key and
  // the activation handlers are set up; the app asks to run in the background.
  void setUpLifecycle();
  void registerActivationHandlers();
  void handleDeactivate();
  void handleActivate();
  void onKeyDown(rt::Event& e);
  void addExitPopup();
  void onExitNo();
  void removeExitPopup();
  void onExitYes();
  [[nodiscard]] bool backgroundExecution() const { return m_backgroundExecution; }

  rt::ClipPtr _exitPopup;

 private:
  DoccumentClass& m_shell;
  bool m_backgroundExecution = false;
  rt::Scope m_scope;
};

}  // namespace shell
