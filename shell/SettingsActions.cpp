/*
 * Runs the settings and feedback pages on frames 4 and 6 of the root clip. Each page action first
 * offers the page to its side-screen hook and otherwise builds the shell's own version. The two
 * pages lead to each other by moving the root clip, and both keep their back button in the one
 * field `backBtn`, so the old button has to go before the frame changes. The sound state outlives
 * the page and is shown again at the next visit.
 */
#include "shell/SettingsActions.h"

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Records.h"
#include "platform/Settings.h"
#include "platform/Sound.h"
#include "services/RateBox.h"
#include "services/RemoteConfigFirebase.h"
#include "services/UMPConsent.h"
#include "shell/Clips.h"
#include "shell/CategoryScreen.h"
#include "shell/DoccumentClass.h"
#include "shell/GameSelection.h"
#include "shell/ShellTexts.h"
#include "shell/Neighbours.h"

namespace shell {

namespace {

}  // namespace

SettingsActions::~SettingsActions() {
  takeOffAsOwnerGoes({backBtn.get()});
}

// ---- The shell's actions -----------------------------------------------------------

void SettingsActions::AppSound_event() {
  // The volume and the frame number change together, also when no page is showing: from 1 a tap
  // gives volume 0 and frame 2, the next tap volume 1 and frame 1.
  if (SoundButtonFrame == 1) {
    rt::SoundMixer::get().setVolume(0);
    SoundButtonFrame = 2;
  } else {
    rt::SoundMixer::get().setVolume(1);
    SoundButtonFrame = 1;
  }
  if (rt::Container* page = m_shell.settingsCanvas())
    if (auto* button = page->clip("soundButton")) button->gotoAndStop(SoundButtonFrame);
}

void SettingsActions::FeedBackClick() {
  // Taken off before the jump, because frame 6 puts its own button into the same field and a later
  // removal could hit that one.
  takeOff(backBtn);
  if (m_shell.root) m_shell.root->gotoAndStop(6);
}

void SettingsActions::rateApp() {
  // The page itself lies behind the parental gate: no further gate.
  rt::Device::get().openAddress(rt::settings().text("app.storePage"));
}

void SettingsActions::removeBackButton() { takeOff(backBtn); }

// ---- Stand-in pages ----------------------------------------------------------------

void SettingsActions::settingsPageAction() {
  // With a hook set, nothing of setUpPage is run from here.
  if (auto& page = sideScreens().settingsPage) {
    page();
    return;
  }
  setUpPage();
}

void SettingsActions::setUpPage() {
  rt::Container* page = m_shell.settingsCanvas();
  // Leaving here keeps the screens underneath and does not use up the first-visit rating prompt.
  if (!page) {
    rt::log("the settings page canvas bg is missing on frame 4");
    return;
  }
  m_shell.scalingheight(page, 1.01);
  page->setPos(m_shell._width / 2, m_shell._height / 2);
  clearScreensUnderPage();
  armPageButtons(page);
  // The current screen is looked up at the press, not now; a name other than these two leaves the
  // press without effect.
  m_shell.placeBackButton(backBtn, "backBtn", 0.12, {10, 10}, [this] {
    if (m_shell.currentScreen == "iconScreen") m_shell.fn_btnClose();
    else if (m_shell.currentScreen == "mainScreen") m_shell.fn_btnClose1();
  }, rt::ev::MOUSE_DOWN);
  // After the back button, so the prompt lies above it: the page cannot be
  // left under an open prompt, which would then stay over the next screen.
  askForRatingOnFirstVisit();
}

void SettingsActions::askForRatingOnFirstVisit() {
  rt::Record& rateshared = rt::records("rateshared");
  if (rateshared.getBool("rating", false)) return;
  // The mark is written out before the prompt shows, so a run that ends with the prompt open does
  // not ask again.
  rateshared.set("rating", true);
  rateshared.flush();
  services::RateBox::showRateBox();
}

void SettingsActions::clearScreensUnderPage() {
  CategoryScreen& categories = m_shell.categories();
  GameSelection& selection = m_shell.selection();
  if (categories.settingBtn) categories.settingBtn->setVisible(false);
  categories.removeMainBackButton();
  selection.removeBackButton();
  // The screens under the page go without keeping their positions.
  categories.removeCategoryRow(false);
  selection.removeIconStrip();
  selection.removeCategoryBar(true);
}

void SettingsActions::armPageButtons(rt::Container* page) {
  const rt::Token tok = m_shell.root->ownScope().token();
  // Returns the button only if it is a movie clip. Another kind of object still gets its listener,
  // but the null result tells the caller that there is no frame to set.
  auto onTap = [&tok, page](const char* name, std::function<void()> fn) -> rt::MovieClip* {
    rt::DisplayObject* o = page->getChildByName(name);
    if (!o) {
      rt::log(std::string("the settings page has no ") + name);
      return nullptr;
    }
    rt::ListenOptions opt;
    opt.token = tok;
    // The key depends on the button's name alone, so each visit to the page gives the same one,
    // such as "SettingsActions.restoreBtn".
    opt.key = std::string("SettingsActions.") + name;
    o->addEventListener(rt::ev::CLICK, [fn = std::move(fn)](rt::Event&) { fn(); }, opt);
    return dynamic_cast<rt::MovieClip*>(o);
  };
  if (auto* lang = onTap("setLanguage", [this] { m_shell.langSelectFN(); })) lang->gotoAndStop(m_shell.languagectr());
  m_shell.texts().styleSettingsCaptions(page);
  rt::MovieClip* sound = onTap("soundButton", [this] { AppSound_event(); });
  onTap("FeedBackBtn", [this] {
    shell::playClickSound();
    FeedBackClick();
  });
  onTap("restoreBtn", [this] { rateApp(); });
  // The first visit shows frame 1, the value the switch starts with; later visits show the kept
  // state, so a page reopened after muting stands at 2.
  if (sound) sound->gotoAndStop(m_settingsOpened ? SoundButtonFrame : 1);
  m_settingsOpened = true;
  if (auto* consent = page->getChildByName("ConsentButton")) {
    // Both conditions are read when the page is armed, so a change shows at the next visit. The
    // listener is added even while the button is hidden.
    consent->setVisible(services::RemoteConfigFirebase::canShowAds() && !services::UMPConsent::m_isLoadingFail);
    onTap("ConsentButton", [] { services::UMPConsent::showForm(true); });
  }
}

void SettingsActions::feedbackPageAction() {
  if (auto& page = sideScreens().feedbackPage) {
    page();
    return;
  }
  rt::log("the feedback survey is not part of this build; its page offers the way back only");
  m_shell.categories().removeMainBackButton();
  m_shell.placeBackButton(backBtn, "backBtn", 0.12, m_shell.cornerButtonPlace(), [this] {
    shell::playClickSound3();
    // Same order as in FeedBackClick: frame 4 fills `backBtn` again.
    takeOff(backBtn);
    if (m_shell.root) m_shell.root->gotoAndStop(4);
  });
}

}  // namespace shell
