#pragma once

namespace rt {
class Container;
}
namespace shell {
class DoccumentClass;
}

namespace screens {

class SideScreens;

// The settings page (frame 4 of the shell's root clip): the shell's own
// set-up (sound switch, language, consent, feedback, store page, back
// button), the card kept clear of the back button on narrow screens, the
// row of the language, feedback and rate buttons with the consent button
// under the sound switch, and the support mail link.
class SettingsPage {
 public:
  explicit SettingsPage(SideScreens& screens);

  // Each arrival at frame 4.
  void show();
  // The support link: a mail to the makers with the app's version.
  void dialog_mailQuestion();

 private:
  void layOut(rt::Container* page);
  void keepClearOfBackButton(rt::Container* page);

  shell::DoccumentClass& m_shell;
};

}  // namespace screens
