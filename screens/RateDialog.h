#pragma once
#include <string>

#include "platform/MovieClip.h"
#include "platform/Scope.h"

namespace shell {
class DoccumentClass;
}

namespace screens {

class SideScreens;

// The app's own request for a rating, over whatever screen shows: rate the
// app in the store (which also marks the user as having rated) or write to
// the makers, and a close button. At most one is open.
class RateDialog {
 public:
  explicit RateDialog(SideScreens& screens);
  ~RateDialog();
  RateDialog(const RateDialog&) = delete;
  RateDialog& operator=(const RateDialog&) = delete;

  void rateTheApp();
  // Either choice, by the name of its text field ("rating" rates).
  void ratePopup(const std::string& choice);
  void addRateDialogOption();
  void removeRateDialogOption();
  void EmailHyperlink();

  rt::ClipPtr rateOptionDialogs;
  rt::ClipPtr closebtnmore;
  int ratebtnsound = 0;

 private:
  SideScreens& m_screens;
  shell::DoccumentClass& m_shell;
  bool m_opening = false;  // waiting for the art
  rt::Scope m_scope;
};

}  // namespace screens
