#pragma once
#include <vector>
#include "platform/Events.h"
#include "platform/MovieClip.h"
#include "platform/Scope.h"

namespace shell {

class DoccumentClass;

// The title screen: the animated logo whose first tap opens the category
// screen, the rating button and the title strip of the cross-promotion.
class TitleScreen {
 public:
  explicit TitleScreen(DoccumentClass& shell) : m_shell(shell) {}
  ~TitleScreen();
  TitleScreen(const TitleScreen&) = delete;
  TitleScreen& operator=(const TitleScreen&) = delete;
  // Cancels every listener, timer and load this concern has pending.
  void cancelPending() { m_scope.cancel(); }

  // Shows the title screen (a tap, when given, plays the back click).
  void callEntry2(rt::Event* tap = nullptr);
  // The onboarding's "maybe later": home frame, then the panel or the title.
  void fn_callEntry2();
  void removeRatingBtn();
  void onButtonClick();
  // Takes the logo off (the category screen replaces it).
  void removeLogo();
  // The strip of other apps has been built (perhaps later, in a callback):
  // its band and icons go under the logo, and the logo is fitted to the
  // screen above the band, so that its play button is whole and in view.
  // Its label stays above the logo.
  void stripBuilt(const std::vector<rt::DisplayObject*>& underLogo, rt::DisplayObject* aboveLogo, double bandTop);

  rt::ClipPtr logo;
  rt::ClipPtr m_ratingBtn;

 private:
  void clearForTitle();
  void showLogo();
  void showRatingButton();

  DoccumentClass& m_shell;
  bool m_logoTapped = false;
  void arrangeStrip();
  // The parts of this title screen's strip, once it has been built.
  std::vector<std::weak_ptr<rt::DisplayObject>> m_stripUnder;
  std::weak_ptr<rt::DisplayObject> m_stripAbove;
  double m_bandTop = 0;  // the logo on show has had its tap
  rt::Scope m_scope;
};

}  // namespace shell
