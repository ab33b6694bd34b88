#pragma once
#include "platform/MovieClip.h"
#include "platform/Scope.h"

namespace shell {

class DoccumentClass;

// The settings page's actions of the shell (sound switch, feedback page,
// store page) and the shell's plain stand-ins for the settings and feedback
// pages while the side screens do not provide them (frames 4 and 6 of the
// root clip).
class SettingsActions {
 public:
  explicit SettingsActions(DoccumentClass& shell) : m_shell(shell) {}
  ~SettingsActions();
  SettingsActions(const SettingsActions&) = delete;
  SettingsActions& operator=(const SettingsActions&) = delete;

  void AppSound_event();
  void FeedBackClick();
  void rateApp();
  // The root clip entered frame 4 (settings page) or 6 (feedback page).
  void settingsPageAction();
  // What the shell itself does on the settings page: the page fitted, the
  // first visit's rating prompt, the screens under it gone, its buttons
  // armed once each and its back button (the side screens add the rest).
  void setUpPage();
  void feedbackPageAction();
  void removeBackButton();

  int SoundButtonFrame = 1;  // settings sound switch: 1 on, 2 muted
  rt::ClipPtr backBtn;       // the settings and feedback pages' back button

 private:
  void askForRatingOnFirstVisit();
  void clearScreensUnderPage();
  void armPageButtons(rt::Container* page);

  DoccumentClass& m_shell;
  bool m_settingsOpened = false;  // the settings page has been shown in this run
};

}  // namespace shell
