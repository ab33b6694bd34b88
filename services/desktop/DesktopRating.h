#pragma once
#include <memory>
#include <string>

#include "platform/Display.h"
#include "services/RatingService.h"
#include "services/ServiceScope.h"

namespace services::desktop {

// What the desktop rating service was asked, for logs and tests.
struct RatingStats {
  int inits = 0;
  int launches = 0;
  int reviewRequests = 0;
  int dialogShows = 0;
  RatingSettings settings;
};

// The rating service without a phone: review.supported,
// review.inAppReviewSupported, review.requestFails. The in-app review is a
// placeholder card on top of the stage (`inAppReview`, five stars `star1`..
// `star5`, `submitBtn`, `notNowBtn`) that reports nothing back, as the
// store's does. The rating dialog (`ratingDialog`) shows the title, message
// and labels it was configured with on `rateBtn`, `declineBtn` and
// `laterBtn`; a tap on the backdrop cancels it.
class DesktopRating : public RatingService {
 public:
  ~DesktopRating() override;
  [[nodiscard]] bool isSupported() const override;
  void init() override;
  void configure(const RatingSettings& s) override;
  void applicationLaunched() override;
  [[nodiscard]] bool isInAppReviewSupported() const override;
  void requestReview() override;
  void setDialogListeners(RatingDialogListeners l) override { m_listeners = std::move(l); }
  void clearDialogListeners() override { m_listeners = {}; }
  void showRatingDialog() override;

  [[nodiscard]] const RatingStats& stats() const { return m_stats; }

 private:
  // Closes the rating dialog, then raises the chosen event in a later callback.
  void choose(Notice RatingDialogListeners::*event, const char* what);
  void closeReview(const char* how);
  // Throws unless the service exists and was initialised.
  void checkUsable(const char* what) const;

  RatingStats m_stats;
  RatingDialogListeners m_listeners;
  std::shared_ptr<rt::Container> m_dialog, m_review;
  int m_stars = 0;
  ServiceScope m_scope, m_dialogScope, m_reviewScope;
};

}  // namespace services::desktop
