#pragma once
#include <string>

#include "services/ServiceTypes.h"

namespace services {

// What the rating service is told at set-up.
struct RatingSettings {
  bool autoPrompt = false;
  int daysUntilPrompt = 0;
  int launchesUntilPrompt = 1;
  int timeBeforeReminding = 0;
  std::string title, message;
  std::string rateLabel, declineLabel, laterLabel;
  std::string applicationId;  // a setting; never logged
};

// The five events of the rating service's own dialog.
struct RatingDialogListeners {
  Notice displayed, cancelled, declined, later, rate;
};

// The store rating service: the store's in-app review, with the service's own
// rating dialog where in-app review is missing. Failing calls throw
// ServiceError.
class RatingService {
 public:
  virtual ~RatingService() = default;
  [[nodiscard]] virtual bool isSupported() const = 0;
  virtual void init() = 0;
  virtual void configure(const RatingSettings& s) = 0;
  virtual void applicationLaunched() = 0;
  [[nodiscard]] virtual bool isInAppReviewSupported() const = 0;
  // Asks the store for a review; nothing comes back.
  virtual void requestReview() = 0;
  virtual void setDialogListeners(RatingDialogListeners l) = 0;
  virtual void clearDialogListeners() = 0;
  virtual void showRatingDialog() = 0;
};

}  // namespace services
