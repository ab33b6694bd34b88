// The settings page's actions of the shell (sound switch, feedback page,
// store page) and the shell's plain stand-ins for the settings and feedback
// pages while the side screens do not provide them.
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Records.h"
#include "platform/Settings.h"
#include "platform/Sound.h"
#include "services/RateBox.h"
#include "services/RemoteConfigFirebase.h"
#include "services/UMPConsent.h"
#include "shell/Clips.h"
#include "shell/DoccumentClass.h"
#include "shell/Neighbours.h"

namespace shell {

namespace {

}  // namespace

// ---- The shell's actions -----------------------------------------------------------

void DoccumentClass::AppSound_event() {
  // SoundButtonFrame is both the button's frame and the sound state: 1 means on, 2 means muted. A
  // tap at 1 sets the mixer volume to 0 and the field to 2; the next tap puts both back to 1.
  if (SoundButtonFrame == 1) {
    rt::SoundMixer::get().setVolume(0);
    SoundButtonFrame = 2;
  } else {
    rt::SoundMixer::get().setVolume(1);
    SoundButtonFrame = 1;
  }
  // The state has already changed by now, so a missing page or button costs just the redraw.
  if (rt::Container* page = settingsCanvas())
    if (auto* button = page->clip("soundButton")) button->gotoAndStop(SoundButtonFrame);
}

void DoccumentClass::FeedBackClick() {
  // The button goes before the jump because frame 6 runs feedbackPageAction, which puts its own
  // back button into the same field.
  takeOff(backBtn);
  if (root) root->gotoAndStop(6);
}

void DoccumentClass::rateApp() {
  // The page itself lies behind the parental gate: no further gate.
  rt::Device::get().openAddress(rt::settings().text("app.storePage"));
}

// ---- Stand-in pages ----------------------------------------------------------------

void DoccumentClass::settingsPageAction() {
  if (auto& page = sideScreens().settingsPage) {
    page();
    return;
  }
  rt::Container* page = settingsCanvas();
  if (!page) {
    rt::log("the settings page canvas bg is missing on frame 4");
    return;
  }
  scalingheight(page, 1.01);
  page->setPos(_width / 2, _height / 2);
  rt::Record& rateshared = rt::records("rateshared");
  // The flag is stored before the box is shown, so later visits to this page, also after a
  // restart, do not bring the box up again from here.
  if (!rateshared.getBool("rating", false)) {
    rateshared.set("rating", true);
    rateshared.flush();
    services::RateBox::showRateBox();
  }
  if (settingBtn) settingBtn->setVisible(false);
  for (rt::ClipPtr* b : {&mainBackBtn, &iconBack}) {
    takeOff(*b);
  }
  // The screens under the page go without keeping their positions.
  removeCategoryRow(false);
  removeIconStrip();
  removeCategoryBar(true);

  const rt::Token tok = root->ownScope().token();
  // Wires a tap to a child of the page and returns that child, or null when the art lacks it. The
  // key is built from the child's name because this action runs again on each visit: without it a
  // second visit could add a second listener, and one tap would switch the sound off and on again.
  auto onTap = [&tok, page](const char* name, std::function<void()> fn) -> rt::DisplayObject* {
    rt::DisplayObject* o = page->getChildByName(name);
    if (!o) {
      rt::log(std::string("the settings page has no ") + name);
      return nullptr;
    }
    rt::ListenOptions opt;
    opt.token = tok;
    opt.key = std::string("DoccumentClass.settings.") + name;
    o->addEventListener(rt::ev::CLICK, [fn = std::move(fn)](rt::Event&) { fn(); }, opt);
    return o;
  };
  // The cast of a null result is null too, so a page without this button simply skips the frame
  // choice.
  if (auto* lang = dynamic_cast<rt::MovieClip*>(onTap("setLanguage", [this] { langSelectFN(); }))) lang->gotoAndStop(languagectr);
  if (auto* f = page->findPath("restoreBtn/txt")) styleLangText(f, 51, "0xFFFFFF");
  if (auto* f = page->findPath("vembylink/emailtxt")) styleLangText(f, 53, "0x000000");
  if (auto* f = page->findPath("FeedBackBtn/txt")) styleLangText(f, 70, "0xFFFFFF");
  auto* sound = dynamic_cast<rt::MovieClip*>(onTap("soundButton", [this] { AppSound_event(); }));
  onTap("FeedBackBtn", [this] {
    playClickSound();
    FeedBackClick();
  });
  onTap("restoreBtn", [this] { rateApp(); });
  // The first opening shows frame 1; later openings show the frame that AppSound_event last
  // stored.
  if (sound) sound->gotoAndStop(m_settingsOpened ? SoundButtonFrame : 1);
  m_settingsOpened = true;
  if (auto* consent = page->getChildByName("ConsentButton")) {
    // The button stays hidden when adverts are off or when the consent form failed to load, as a
    // tap would have no form to show.
    consent->setVisible(services::RemoteConfigFirebase::canShowAds() && !services::UMPConsent::m_isLoadingFail);
    onTap("ConsentButton", [] { services::UMPConsent::showForm(true); });
  }
  // The old button leaves the display before the field is overwritten, since afterwards nothing
  // here could reach it.
  if (backBtn) backBtn->removeFromParent();
  backBtn = makeBackButton(0.12, {10, 10});
  if (!backBtn) return;
  backBtn->setName("backBtn");
  rt::ListenOptions o;
  o.token = backBtn->ownScope().token();
  // The listener hangs on the button's own scope and ends with it. The way back depends on
  // currentScreen at the time of the tap; a value other than these two does nothing.
  backBtn->addEventListener(rt::ev::MOUSE_DOWN, [this](rt::Event&) {
    if (currentScreen == "iconScreen") fn_btnClose();
    else if (currentScreen == "mainScreen") fn_btnClose1();
  }, o);
}

void DoccumentClass::feedbackPageAction() {
  if (auto& page = sideScreens().feedbackPage) {
    page();
    return;
  }
  rt::log("the feedback survey is not part of this build; its page offers the way back only");
  takeOff(mainBackBtn);
  if (backBtn) backBtn->removeFromParent();
  backBtn = makeBackButton(0.12, iphoneX ? rt::Point{30, 20} : rt::Point{10, 10});
  if (!backBtn) return;
  backBtn->setName("backBtn");
  rt::ListenOptions o;
  o.token = backBtn->ownScope().token();
  // Going back to frame 4 runs settingsPageAction again, which builds the settings page's own back
  // button, so this one is taken off first.
  backBtn->addEventListener(rt::ev::CLICK, [this](rt::Event&) {
    playClickSound3();
    takeOff(backBtn);
    if (root) root->gotoAndStop(4);
  }, o);
}

}  // namespace shell
