#pragma once
#include <memory>
#include <string>

#include "platform/Display.h"
#include "services/ConsentService.h"
#include "services/ServiceScope.h"

namespace services::desktop {

// What the desktop consent service was asked, for logs and tests.
struct ConsentStats {
  int updatesRequested = 0;
  int formLoads = 0;
  int formShows = 0;
};

// The consent service without a phone. The status starts as consent.status
// and becomes obtained when the user gives consent in the form.
// consent.supported, consent.infoUpdateSucceeds, consent.updateHangs,
// consent.formAvailable, consent.formLoadSucceeds, consent.formLoadHangs and
// consent.delayMs (before each answer) shape the answers. The form is a
// full-screen placeholder on top of the stage with `consentBtn` (gives
// consent) and `declineBtn` (dismisses without); with consent.autoDismissMs
// above 0 it closes by itself after that time, with consent when
// consent.dismissWithConsent is true.
class DesktopConsent : public ConsentService {
 public:
  DesktopConsent();
  ~DesktopConsent() override;

  std::shared_ptr<ConsentInformation> getConsentInformation() override;
  void loadForm(Notice success, ErrorNotice failure) override;
  void clearLoadListeners() override;
  void showForm(Notice dismissed) override;
  void clearFormListeners() override;

  [[nodiscard]] ConsentStatus status() const { return m_state->status; }
  [[nodiscard]] bool formOnScreen() const { return m_layer != nullptr; }
  [[nodiscard]] const ConsentStats& stats() const { return m_state->stats; }

  // Shared with the information objects handed out.
  struct State {
    ConsentStatus status = ConsentStatus::Unknown;
    ConsentStats stats;
  };

 private:
  void dismiss(bool withConsent);

  std::shared_ptr<State> m_state = std::make_shared<State>();
  bool m_formLoaded = false;
  Notice m_loadSuccess, m_dismissed;
  ErrorNotice m_loadFailure;
  std::shared_ptr<rt::Container> m_layer;
  ServiceScope m_scope, m_formScope;
};

}  // namespace services::desktop
