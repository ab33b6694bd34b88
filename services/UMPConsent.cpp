/*
 * Runs the consent flow as a chain of callbacks: information request, form load, form display,
 * dismissal. The request and load callbacks carry the number of their cycle and are dropped when a
 * newer one has begun, so late answers cannot disturb it. Failures in these two steps meet in
 * fail, which also ends a loading scene that is up. A dismissal with consent stores it, drops the
 * current interstitial and starts the next cycle.
 */
#include "services/UMPConsent.h"

#include "platform/Log.h"
#include "platform/Records.h"
#include "services/AdsHandler.h"
#include "services/ServiceBackends.h"
#include "services/UMPLoadingScene.h"

namespace services {

std::shared_ptr<ConsentInformation> UMPConsent::m_consentInformation;
bool UMPConsent::m_isFormLoaded = false;
bool UMPConsent::m_isLoadingFail = false;
unsigned UMPConsent::s_cycle = 0;
bool UMPConsent::s_formShown = false;

void UMPConsent::getConsentData() {
  m_isFormLoaded = false;
  m_isLoadingFail = false;
  // The number moves on before the new request is made, so older callbacks no longer match: once
  // cycle 2 has begun, an answer to cycle 1 is ignored.
  const unsigned cycle = ++s_cycle;
  rt::log("consent: cycle " + std::to_string(cycle) + " started");
  try {
    if (m_consentInformation) m_consentInformation->clearUpdateListeners();
    m_consentInformation = Backends::consent().getConsentInformation();
    // Caught just below, so missing information ends the cycle in the same way as a failing call.
    if (!m_consentInformation) throw ServiceError("no consent information");
    m_consentInformation->requestUpdate([cycle] { onUpdateSuccess(cycle); },
                                        [cycle](const std::string& e) { onUpdateFailure(cycle, e); });
  } catch (const std::exception& e) {
    fail(std::string("the consent information could not be requested: ") + e.what());
  }
}

bool UMPConsent::isCurrent(unsigned cycle, const char* event) {
  if (cycle == s_cycle) return true;
  rt::log(std::string("consent: ") + event + " of an earlier cycle; ignored");
  return false;
}

void UMPConsent::fail(const std::string& why) {
  rt::log("consent: cycle failed: " + why);
  m_isLoadingFail = true;
  // A cycle can also fail with no scene up, for example one started after a dismissal; then only
  // the flag is set.
  if (UMPLoadingScene::checkForLoadingActive()) UMPLoadingScene::removeLoadingScene();
}

void UMPConsent::onUpdateSuccess(unsigned cycle) {
  if (!isCurrent(cycle, "information update")) return;
  // Not null here: a callback of the current cycle comes from the request made on this object, and
  // reset, which drops the object, also moves the number on.
  m_consentInformation->clearUpdateListeners();
  rt::log(std::string("consent: information updated; status ") +
          consentStatusName(m_consentInformation->consentStatus()));
  if (!m_consentInformation->isConsentFormAvailable()) {
    fail("no consent form is available");
    return;
  }
  try {
    Backends::consent().loadForm([cycle] { onFormLoaded(cycle); },
                                 [cycle](const std::string& e) { onFormLoadFailed(cycle, e); });
  } catch (const std::exception& e) {
    m_isFormLoaded = false;
    fail(std::string("the form could not be loaded: ") + e.what());
  }
}

void UMPConsent::onUpdateFailure(unsigned cycle, const std::string& error) {
  if (!isCurrent(cycle, "information update failure")) return;
  m_consentInformation->clearUpdateListeners();
  fail("the information update failed: " + error);
}

void UMPConsent::onFormLoaded(unsigned cycle) {
  if (!isCurrent(cycle, "form load")) return;
  Backends::consent().clearLoadListeners();
  m_isFormLoaded = true;
  rt::log("consent: form loaded");
  // With the scene up the form opens at once, whatever the status; otherwise it waits for a later
  // showForm call.
  if (UMPLoadingScene::checkForLoadingActive()) showForm(true);
}

void UMPConsent::onFormLoadFailed(unsigned cycle, const std::string& error) {
  if (!isCurrent(cycle, "form load failure")) return;
  Backends::consent().clearLoadListeners();
  m_isFormLoaded = false;
  fail("the form did not load: " + error);
}

void UMPConsent::showForm(bool isCompulsory) {
  if (!m_isFormLoaded) {
    rt::log("consent: no form has loaded; nothing shown");
    return;
  }
  if (s_formShown) {
    rt::log("consent: the form is already on screen");
    return;
  }
  const ConsentStatus status =
      m_consentInformation ? m_consentInformation->consentStatus() : ConsentStatus::Unknown;
  // Without compulsion, Obtained and NotRequired stop here. Missing information counts as Unknown,
  // so the form is still shown.
  if (!isCompulsory && status != ConsentStatus::Required && status != ConsentStatus::Unknown) {
    rt::log(std::string("consent: form not needed (status ") + consentStatusName(status) + ")");
    return;
  }
  try {
    Backends::consent().showForm([] { onFormDismissed(); });
    // Set only after the call has returned, so an exception leaves the flag false and a later call
    // can try again.
    s_formShown = true;
    UMPLoadingScene::formShown();
  } catch (const std::exception& e) {
    rt::log(std::string("consent: the form could not be shown: ") + e.what());
  }
}

// Carries no cycle number, so a dismissal counts even when a new cycle began while the form was
// up; the status is then read from the newest information.
void UMPConsent::onFormDismissed() {
  s_formShown = false;
  Backends::consent().clearFormListeners();
  const ConsentStatus status =
      m_consentInformation ? m_consentInformation->consentStatus() : ConsentStatus::Unknown;
  if (status != ConsentStatus::Obtained) {
    rt::log(std::string("consent: form dismissed without consent (status ") + consentStatusName(status) +
            "); nothing stored");
    // The scene has no other way out: it ends as a failed cycle would.
    if (UMPLoadingScene::checkForLoadingActive()) UMPLoadingScene::removeLoadingScene();
    return;
  }
  rt::log("consent: obtained; stored");
  rt::Record& r = rt::records(RECORD);
  r.set(KEY, true);
  r.flush();
  if (UMPLoadingScene::checkForLoadingActive()) UMPLoadingScene::removeLoadingScene();
  AdsHandler::destroyInterstitialAd();
  // The new cycle clears m_isFormLoaded, so showForm shows nothing until another form has loaded.
  getConsentData();
}

void UMPConsent::markUnavailable(const std::string& why) { fail(why); }

void UMPConsent::reset() {
  if (m_consentInformation) m_consentInformation->clearUpdateListeners();
  m_consentInformation.reset();
  m_isFormLoaded = false;
  m_isLoadingFail = false;
  s_formShown = false;
  // Moved on, not set back to 0, so callbacks from before the reset stay outdated: after cycle 2
  // this gives 3, and the next cycle is 4.
  ++s_cycle;
}

}  // namespace services
