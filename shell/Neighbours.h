#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Stage.h"

namespace shell {

class loadFont;

// The onboarding questionnaire as the shell drives it: made with the stage,
// started by setHome; it tells the shell how it ends through the stage
// events "maybeLater_OnBoarding" and "mainScreen_OnBoarding".
class OnBoardingScreen {
 public:
  virtual ~OnBoardingScreen() = default;
  virtual void setHome(const std::string& font, const std::string& fontClass, loadFont* fonts,
                       const std::string& language, bool allow, bool iphoneX) = 0;
  // Its art loader; the shell's screens take it off the stage when it is still there.
  rt::DisplayPtr swf_Loader;
};

// What the shell calls of the side screens (the parental gate, the rate
// dialog, the settings and feedback pages, the onboarding questionnaire).
// The side screens set these hooks; while one is missing the shell uses a
// plain stand-in of its own and says so in the debug log. A side screen
// reaches the shell through DoccumentClass::instance: its fields named for
// them (pLock, isSetting, open_Url, root) and its concern objects (the
// settings page, for one, hides categories().settingBtn and removes
// categories().mainBackBtn and selection().iconBack).
struct SideScreens {
  // Nothing: onboarding counts as done and start-up goes on.
  std::function<std::shared_ptr<OnBoardingScreen>(rt::Stage& stage)> makeOnBoarding;
  // Opens the parental gate; on success it runs DoccumentClass::ftnok.
  std::function<void()> setParentalLock;
  // Opens the shell's rate dialog over whatever screen shows.
  std::function<void()> rateTheApp;
  // The actions of the root clip's frame 4 (settings page) and 6 (feedback page).
  std::function<void()> settingsPage;
  std::function<void()> feedbackPage;
};

// What the shell calls of the cross-promotion of other apps. Missing hooks
// mean no promotion: no panel, no strip, nothing loaded.
struct CrossPromotion {
  // SplashScreenMoreApps.init: the start-up panel's downloads (before the shell exists).
  std::function<void()> splashInit;
  // SplashScreenMoreApps.isLoadingDone.
  std::function<bool()> splashIsLoadingDone;
  // LumettaStyle_Moreapp.GetInstance().show(): its close leads to callEntry2.
  std::function<void()> showSplashPanel;
  // MoreApps.init: the title strip's downloads.
  std::function<void()> moreAppsInit;
  // The title strip (addDynamicMoreApps / removeDymanicMoreApps), the promo
  // animation of a promo tile and the never-shown scrollable strip.
  std::function<void()> addDynamicMoreApps;
  std::function<void()> removeDymanicMoreApps;
  std::function<void()> unloadMoreAppsVideo;
  std::function<void(rt::DisplayObject* tapped)> playMoreApps;
  std::function<void()> removeScrollMoreApps;
};

// The process-wide hooks.
SideScreens& sideScreens();

// Shows that the app's files are damaged in place of every screen: for a
// packaged file the shell cannot do without that has no built-in copy (its
// art). Set by the app; `path` is the file, `why` what is wrong with it.
using DamagedFilesHook = std::function<void(const std::string& path, const std::string& why)>;
DamagedFilesHook& damagedFilesHook();
CrossPromotion& crossPromotion();

}  // namespace shell
