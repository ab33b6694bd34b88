/*
 * Turns consent statuses into their text names and back, so that a name written by one function is
 * read by the other as the same status.
 */
#include "services/ConsentService.h"

namespace services {

const char* consentStatusName(ConsentStatus s) {
  switch (s) {
    case ConsentStatus::Unknown: return "unknown";
    case ConsentStatus::Required: return "required";
    case ConsentStatus::NotRequired: return "notRequired";
    case ConsentStatus::Obtained: return "obtained";
  }
  return "unknown";
}

ConsentStatus parseConsentStatus(const std::string& text, bool* ok) {
  if (ok) *ok = true;
  if (text == "required") return ConsentStatus::Required;
  if (text == "notRequired") return ConsentStatus::NotRequired;
  if (text == "obtained") return ConsentStatus::Obtained;
  // "unknown" is itself a valid name, so only other text clears the flag, though both give
  // Unknown.
  if (text != "unknown" && ok) *ok = false;
  return ConsentStatus::Unknown;
}

}  // namespace services
