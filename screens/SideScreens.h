#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/MovieClip.h"
#include "platform/Scope.h"

namespace shell {
class DoccumentClass;
}

namespace screens {

class ParentalGate;
class SettingsPage;
class RateDialog;
class FeedbackPage;

// The side screens of one shell: the parental gate, the settings page, the
// rate dialog and the feedback page. One set lives per root clip of the
// shell; a new shell (or a new root clip) gets a fresh set, so nothing of an
// earlier run's screens reaches the next.
class SideScreens {
 public:
  // The package with the gate's, the rate dialog's and the thank-you note's art.
  static constexpr const char* ART = "ScreensSwf/SideScreens.art";

  explicit SideScreens(shell::DoccumentClass& shell);
  ~SideScreens();
  SideScreens(const SideScreens&) = delete;
  SideScreens& operator=(const SideScreens&) = delete;

  // The set of the current shell, made when it is first asked for.
  static SideScreens& of(shell::DoccumentClass& shell);
  // The set made for the current shell, if any (tests).
  static SideScreens* current();

  // Runs `then` once the side screens' art is in the class name space: at
  // once when it is, else when the package has loaded; when it cannot load,
  // that is logged, `failed` runs and the screen stays closed.
  void withArt(std::function<void()> then, std::function<void()> failed = nullptr);

  [[nodiscard]] shell::DoccumentClass& shell() const { return m_shell; }
  [[nodiscard]] ParentalGate& gate() const { return *m_gate; }
  [[nodiscard]] SettingsPage& settings() const { return *m_settings; }
  [[nodiscard]] RateDialog& rateDialog() const { return *m_rate; }
  [[nodiscard]] FeedbackPage& feedback() const { return *m_feedback; }

 private:
  [[nodiscard]] bool serves(const shell::DoccumentClass& shell) const;

  shell::DoccumentClass& m_shell;
  std::weak_ptr<rt::MovieClip> m_root;  // the root clip this set was made for
  rt::Scope m_scope;
  std::unique_ptr<ParentalGate> m_gate;
  std::unique_ptr<SettingsPage> m_settings;
  std::unique_ptr<RateDialog> m_rate;
  std::unique_ptr<FeedbackPage> m_feedback;
};

// Points the shell's side-screen hooks (shell/Neighbours.h) at these screens.
void install();

}  // namespace screens
