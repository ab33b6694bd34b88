#pragma once
#include <memory>
#include <string>

#include "services/ConsentService.h"

namespace services {

// The consent information and form that gate the adverts. A consent cycle
// asks for the consent information, then loads the form when one is
// available; the form is shown by the consent loading scene or by the
// settings page. A dismissal with consent obtained is stored in the record
// "UMPStatus" (`status` true).
class UMPConsent {
 public:
  static constexpr const char* RECORD = "UMPStatus";
  static constexpr const char* KEY = "status";

  // The consent information of the latest request.
  static std::shared_ptr<ConsentInformation> m_consentInformation;
  // A consent form has loaded and may be shown.
  static bool m_isFormLoaded;
  // The latest consent cycle failed (no information, no form available, or
  // the form did not load); it stays so until a new cycle starts.
  static bool m_isLoadingFail;

  // Starts a consent cycle. Events of an earlier cycle are ignored.
  static void getConsentData();
  // Shows the loaded form when `isCompulsory` or the status is required or
  // unknown; otherwise nothing.
  static void showForm(bool isCompulsory);

  // No consent cycle can run (no advert service): counts as a failed cycle,
  // and a consent scene that is up ends.
  static void markUnavailable(const std::string& why);

  // True while the form is on screen.
  [[nodiscard]] static bool formOnScreen() { return s_formShown; }

  static void reset();

 private:
  static void onUpdateSuccess(unsigned cycle);
  static void onUpdateFailure(unsigned cycle, const std::string& error);
  static void onFormLoaded(unsigned cycle);
  static void onFormLoadFailed(unsigned cycle, const std::string& error);
  static void onFormDismissed();
  // The cycle is the latest one; otherwise logs that its event is ignored.
  static bool isCurrent(unsigned cycle, const char* event);
  // Fails the cycle and ends a consent scene that is up.
  static void fail(const std::string& why);

  static unsigned s_cycle;
  static bool s_formShown;
};

}  // namespace services
