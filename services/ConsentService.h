#pragma once
#include <memory>
#include <string>

#include "services/ServiceTypes.h"

namespace services {

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

// "unknown", "required", "notRequired", "obtained".
const char* consentStatusName(ConsentStatus s);
// Unknown for text that names no status.
ConsentStatus parseConsentStatus(const std::string& text, bool* ok = nullptr);

// The consent information of one request.
class ConsentInformation {
 public:
  virtual ~ConsentInformation() = default;
  // Asks for an update with default parameters; one of the two follows later.
  virtual void requestUpdate(Notice success, ErrorNotice failure) = 0;
  virtual void clearUpdateListeners() = 0;
  [[nodiscard]] virtual ConsentStatus consentStatus() const = 0;
  [[nodiscard]] virtual bool isConsentFormAvailable() const = 0;
};

// The user-messaging consent service reached through the advert service.
class ConsentService {
 public:
  virtual ~ConsentService() = default;
  virtual std::shared_ptr<ConsentInformation> getConsentInformation() = 0;
  // Loads the consent form; one of the two follows later.
  virtual void loadForm(Notice success, ErrorNotice failure) = 0;
  virtual void clearLoadListeners() = 0;
  // Shows the loaded form; `dismissed` follows when the user closes it.
  // Throws ServiceError when no form has loaded.
  virtual void showForm(Notice dismissed) = 0;
  virtual void clearFormListeners() = 0;
};

}  // namespace services
