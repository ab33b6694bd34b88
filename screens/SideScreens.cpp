/*
 * Keeps the current set of side screens and ties the shell's hooks to it. Apart from
 * makeOnBoarding, which builds a new questionnaire, the hooks find the current shell and go
 * through of(), which replaces the set when the shell or its root clip has changed. The gate and
 * the rate dialog wait in withArt for their shared art.
 */
#include "screens/SideScreens.h"

#include "platform/Art.h"
#include "platform/Log.h"
#include "screens/FeedbackPage.h"
#include "screens/OnBoarding.h"
#include "screens/ParentalGate.h"
#include "screens/RateDialog.h"
#include "screens/SettingsPage.h"
#include "shell/DoccumentClass.h"
#include "shell/Neighbours.h"

namespace screens {

namespace {
std::unique_ptr<SideScreens>& currentSet() {
  static std::unique_ptr<SideScreens> set;
  return set;
}
}  // namespace

SideScreens::SideScreens(shell::DoccumentClass& shell)
    : m_shell(shell), m_root(shell.root), m_gate(std::make_unique<ParentalGate>(*this)),
      m_settings(std::make_unique<SettingsPage>(*this)),
      m_rate(std::make_unique<RateDialog>(*this)),
      m_feedback(std::make_unique<FeedbackPage>(*this)) {}

SideScreens::~SideScreens() { m_scope.cancel(); }

bool SideScreens::serves(const shell::DoccumentClass& shell) const {
  // Without the expired test, a dead root and a shell with no root would both be null and match.
  return &shell == &m_shell && !m_root.expired() && m_root.lock() == shell.root;
}

SideScreens& SideScreens::of(shell::DoccumentClass& shell) {
  auto& set = currentSet();
  if (!set || !set->serves(shell)) {
    // Destroys the old set before the new one is built; the assignment alone would let both exist
    // for a moment.
    set.reset();
    set = std::make_unique<SideScreens>(shell);
  }
  return *set;
}

SideScreens* SideScreens::current() { return currentSet().get(); }

void SideScreens::withArt(std::function<void()> then, std::function<void()> failed) {
  rt::ArtLibrary& art = rt::ArtLibrary::instance();
  if (art.packageLoaded(ART)) {
    then();
    return;
  }
  art.load(ART, std::move(then), [failed = std::move(failed)](const std::string& message) {
    rt::log(std::string("side screens: ") + ART + " not loaded: " + message);
    // `failed` may be empty, and calling an empty std::function throws.
    if (failed) failed();
  }, m_scope.token());
}

void install() {
  shell::SideScreens& hooks = shell::sideScreens();
  hooks.makeOnBoarding = [](rt::Stage& stage) { return std::make_shared<onBoarding>(stage); };
  hooks.setParentalLock = [] {
    // The shell is looked up at each call, so the hook outlives a change of shell and does nothing
    // without one.
    if (auto* doc = shell::DoccumentClass::instance) SideScreens::of(*doc).gate().setParentalLock();
  };
  hooks.rateTheApp = [] {
    if (auto* doc = shell::DoccumentClass::instance) SideScreens::of(*doc).rateDialog().rateTheApp();
  };
  hooks.settingsPage = [] {
    if (auto* doc = shell::DoccumentClass::instance) SideScreens::of(*doc).settings().show();
  };
  hooks.feedbackPage = [] {
    if (auto* doc = shell::DoccumentClass::instance) SideScreens::of(*doc).feedback().show();
  };
}

namespace {
// The app's side screens are these from its start.
const bool installed = (install(), true);
}  // namespace

}  // namespace screens
