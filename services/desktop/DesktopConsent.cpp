/*
 * Acts out the consent cycle on the desktop: update the information, load the form, show it, and
 * report its dismissal. The settings that decide success are read when an answer is due, so they
 * can still change the outcome of a request already made. The status lives in a State shared by
 * the service and the information objects it hands out, so consent given in the form is seen
 * through each of them. Buttons and the automatic dismissal belong to m_formScope, which is
 * renewed for each showing, while form load answers and the dismissed event use m_scope.
 */
#include "services/desktop/DesktopConsent.h"

#include "platform/Log.h"
#include "platform/Settings.h"
#include "services/desktop/Layer.h"

namespace services::desktop {

namespace {

// The information of one update request.
class DesktopConsentInformation : public ConsentInformation {
 public:
  explicit DesktopConsentInformation(std::shared_ptr<DesktopConsent::State> state) : m_state(std::move(state)) {}

  void requestUpdate(Notice success, ErrorNotice failure) override {
    m_success = std::move(success);
    m_failure = std::move(failure);
    ++m_state->stats.updatesRequested;
    const auto& s = rt::settings();
    if (s.boolean("consent.updateHangs", false)) {
      rt::log("consent: information update requested; it will not answer (consent.updateHangs)");
      return;
    }
    rt::log("consent: information update requested");
    m_scope.later(
        s.number("consent.delayMs", 300),
        [this] {
          const auto& st = rt::settings();
          // Copies: a listener may drop this object.
          const Notice onSuccess = m_success;
          const ErrorNotice onFailure = m_failure;
          // Lack of support is tested first, so it is the reason given when both settings are
          // false.
          if (!st.boolean("consent.supported", true)) {
            if (onFailure) onFailure("the consent service is not supported (consent.supported)");
          } else if (!st.boolean("consent.infoUpdateSucceeds", true)) {
            if (onFailure) onFailure("the information update failed (consent.infoUpdateSucceeds)");
          } else {
            // Set before the listener runs, so that it can ask isConsentFormAvailable() at once.
            m_updated = true;
            if (onSuccess) onSuccess();
          }
        },
        "the consent information update");
  }
  // An update already under way can still succeed and set m_updated; it just tells nobody.
  void clearUpdateListeners() override {
    m_success = nullptr;
    m_failure = nullptr;
  }
  [[nodiscard]] ConsentStatus consentStatus() const override { return m_state->status; }
  [[nodiscard]] bool isConsentFormAvailable() const override {
    // m_updated belongs to this object, so a newly handed-out one reports no form until its own
    // update succeeds.
    return m_updated && rt::settings().boolean("consent.formAvailable", true);
  }

 private:
  std::shared_ptr<DesktopConsent::State> m_state;
  Notice m_success;
  ErrorNotice m_failure;
  bool m_updated = false;
  ServiceScope m_scope;
};

}  // namespace

DesktopConsent::DesktopConsent() {
  bool ok = true;
  // A missing consent.status counts as required; text that names no status clears ok.
  m_state->status = parseConsentStatus(rt::settings().text("consent.status", "required"), &ok);
  if (!ok) rt::log("consent: consent.status names no status; unknown is used");
}

DesktopConsent::~DesktopConsent() { removeLayer(m_layer); }

std::shared_ptr<ConsentInformation> DesktopConsent::getConsentInformation() {
  return std::make_shared<DesktopConsentInformation>(m_state);
}

void DesktopConsent::loadForm(Notice success, ErrorNotice failure) {
  m_loadSuccess = std::move(success);
  m_loadFailure = std::move(failure);
  ++m_state->stats.formLoads;
  const auto& s = rt::settings();
  if (s.boolean("consent.formLoadHangs", false)) {
    rt::log("consent: form load requested; it will not answer (consent.formLoadHangs)");
    return;
  }
  rt::log("consent: form load requested");
  m_scope.later(
      s.number("consent.delayMs", 300),
      [this] {
        const Notice onSuccess = m_loadSuccess;
        const ErrorNotice onFailure = m_loadFailure;
        if (rt::settings().boolean("consent.formLoadSucceeds", true)) {
          // Set before the listener runs, because showForm() throws without it.
          m_formLoaded = true;
          if (onSuccess) onSuccess();
        } else {
          m_formLoaded = false;
          if (onFailure) onFailure("the form did not load (consent.formLoadSucceeds)");
        }
      },
      "the consent form load");
}

void DesktopConsent::clearLoadListeners() {
  m_loadSuccess = nullptr;
  m_loadFailure = nullptr;
}

void DesktopConsent::showForm(Notice dismissed) {
  if (!m_formLoaded) throw ServiceError("no consent form has loaded");
  if (m_layer) throw ServiceError("the consent form is already on screen");
  m_layer = showLayer("consentForm", "ServicesConsentForm", 0x0b1a2a, 0.85,
                      Fallback{"We care about your privacy", {{"consentBtn", "Consent"}, {"declineBtn", "Do not consent"}}});
  if (!m_layer) throw ServiceError("there is no stage to show the consent form on");
  // Stored only once the layer exists, so a failed show keeps the earlier listener and count.
  m_dismissed = std::move(dismissed);
  ++m_state->stats.formShows;
  rt::log("consent: form shown");
  m_formScope.renew();
  onClick(*m_layer, "consentBtn", [this] { dismiss(true); }, m_formScope.token());
  onClick(*m_layer, "declineBtn", [this] { dismiss(false); }, m_formScope.token());
  const double autoDismiss = rt::settings().number("consent.autoDismissMs", 0);
  if (autoDismiss > 0)
    m_formScope.later(
        autoDismiss, [this] { dismiss(rt::settings().boolean("consent.dismissWithConsent", true)); },
        "the consent form's automatic dismissal");
}

void DesktopConsent::clearFormListeners() { m_dismissed = nullptr; }

// Both buttons and the timer end here; the first to arrive removes the layer and ends the others.
// Declining leaves the status as it was: required stays required, and obtained stays obtained.
void DesktopConsent::dismiss(bool withConsent) {
  if (!m_layer) return;
  m_formScope.renew();
  removeLayer(m_layer);
  if (withConsent) m_state->status = ConsentStatus::Obtained;
  rt::log(std::string("consent: form dismissed ") + (withConsent ? "with consent" : "without consent") +
          "; status " + consentStatusName(m_state->status));
  // Queued on m_scope because the next showForm renews m_formScope, which would drop an event
  // still waiting there.
  m_scope.later(
      0,
      [this] {
        const Notice dismissed = m_dismissed;
        if (dismissed) dismissed();
      },
      "the consent form's dismissed event");
}

}  // namespace services::desktop
