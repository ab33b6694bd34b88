/*
 * Shows two desktop placeholders for store rating: an in-app review card with five stars and a
 * rating dialog with three choices. Both need the service to be supported and init to have been
 * called, and each keeps its own layer and click scope, renewed when it opens and when it closes.
 * The review only logs its outcome, whereas the dialog reports to m_listeners through m_scope.
 */
#include "services/desktop/DesktopRating.h"

#include "platform/Log.h"
#include "platform/MovieClip.h"
#include "platform/Settings.h"
#include "services/desktop/Layer.h"

namespace services::desktop {

DesktopRating::~DesktopRating() {
  removeLayer(m_dialog);
  removeLayer(m_review);
}

bool DesktopRating::isSupported() const { return rt::settings().boolean("review.supported", true); }

void DesktopRating::init() {
  ++m_stats.inits;
  rt::log("review: rating service initialised");
}

void DesktopRating::configure(const RatingSettings& s) {
  // Kept as a copy from which showRatingDialog takes its texts, so configure has to come before
  // the dialog for them to appear.
  m_stats.settings = s;
  // The application id may be private to the maker: only whether it is set.
  rt::log(std::string("review: configured; automatic prompt ") + (s.autoPrompt ? "on" : "off") + ", days " +
          std::to_string(s.daysUntilPrompt) + ", launches " + std::to_string(s.launchesUntilPrompt) +
          ", reminder " + std::to_string(s.timeBeforeReminding) + ", application id " +
          (s.applicationId.empty() ? "missing" : "set"));
}

void DesktopRating::applicationLaunched() {
  ++m_stats.launches;
  rt::log("review: application launch reported");
}

bool DesktopRating::isInAppReviewSupported() const { return rt::settings().boolean("review.inAppReviewSupported", true); }

// The text in what only completes the message. Support is checked before initialisation, so an
// unsupported service gives that reason even when init was not called.
void DesktopRating::checkUsable(const char* what) const {
  if (!isSupported()) throw ServiceError(std::string("no rating service for the ") + what + " (review.supported)");
  if (m_stats.inits == 0) throw ServiceError(std::string("the rating service is not initialised for the ") + what);
}

void DesktopRating::requestReview() {
  checkUsable("review request");
  if (rt::settings().boolean("review.requestFails", false)) throw ServiceError("the review request failed (review.requestFails)");
  // Counted before the on-screen check, so a repeated request raises the count without opening a
  // second card.
  ++m_stats.reviewRequests;
  if (m_review) {
    rt::log("review: in-app review requested; one is already on screen");
    return;
  }
  m_review = showLayer("inAppReview", "ServicesReviewDialog", 0x000000, 0.6,
                       Fallback{"Enjoying the app?", {{"submitBtn", "Submit"}, {"notNowBtn", "Not now"}}});
  // No stage is not an error here: the request simply shows nothing, whereas showRatingDialog
  // throws.
  if (!m_review) return;
  rt::log("review: in-app review shown");
  m_stars = 0;
  m_reviewScope.renew();
  for (int i = 1; i <= 5; ++i) {
    onClick(*m_review, "star" + std::to_string(i),
            [this, i] {
              // Tapping star 3 puts stars 1 to 3 on frame 2 and stars 4 and 5 on frame 1; a later
              // tap on star 2 puts star 3 back on frame 1. A star that is absent or not a
              // MovieClip is skipped by the cast.
              m_stars = i;
              // Stars up to the chosen one light up (frame 2).
              if (auto* c = m_review ? layerContent(*m_review) : nullptr)
                for (int k = 1; k <= 5; ++k)
                  if (auto* star = dynamic_cast<rt::MovieClip*>(c->getChildByName("star" + std::to_string(k))))
                    star->gotoAndStop(k <= i ? 2 : 1);
            },
            m_reviewScope.token());
  }
  onClick(*m_review, "submitBtn", [this] { closeReview("submitted"); }, m_reviewScope.token());
  onClick(*m_review, "notNowBtn", [this] { closeReview("closed"); }, m_reviewScope.token());
  // Like the store's own review sheet, a tap outside the card dismisses it;
  // otherwise the cover would swallow the tap and the next one too (the
  // result dialog's Next lies under the card's Submit).
  onClick(*m_review, "", [this] { closeReview("dismissed"); }, m_reviewScope.token());
}

// Submitting with no star tapped logs 0 stars, since requestReview resets m_stars for each card.
void DesktopRating::closeReview(const char* how) {
  m_reviewScope.renew();
  removeLayer(m_review);
  rt::log(std::string("review: in-app review ") + how + " (" + std::to_string(m_stars) + " stars)");
}

void DesktopRating::showRatingDialog() {
  checkUsable("rating dialog");
  if (rt::settings().boolean("review.requestFails", false)) throw ServiceError("the rating dialog failed (review.requestFails)");
  if (m_dialog) throw ServiceError("the rating dialog is already on screen");
  const RatingSettings& s = m_stats.settings;
  m_dialog = showLayer("ratingDialog", "ServicesRatingDialog", 0x000000, 0.6,
                       Fallback{s.title, {{"rateBtn", s.rateLabel}, {"declineBtn", s.declineLabel}, {"laterBtn", s.laterLabel}}});
  if (!m_dialog) throw ServiceError("there is no stage to show the rating dialog on");
  ++m_stats.dialogShows;
  // The title and button captions also went into the Fallback above; here they are set in the
  // layer by path, such as txt inside rateBtn.
  setText(*m_dialog, "title", s.title);
  setText(*m_dialog, "message", s.message);
  setText(*m_dialog, "rateBtn/txt", s.rateLabel);
  setText(*m_dialog, "declineBtn/txt", s.declineLabel);
  setText(*m_dialog, "laterBtn/txt", s.laterLabel);
  rt::log("review: rating dialog shown");
  m_dialogScope.renew();
  onClick(*m_dialog, "rateBtn", [this] { choose(&RatingDialogListeners::rate, "rate"); }, m_dialogScope.token());
  onClick(*m_dialog, "declineBtn", [this] { choose(&RatingDialogListeners::declined, "decline"); }, m_dialogScope.token());
  onClick(*m_dialog, "laterBtn", [this] { choose(&RatingDialogListeners::later, "later"); }, m_dialogScope.token());
  // The empty name takes taps outside the buttons, which count as cancelled rather than declined.
  onClick(*m_dialog, "", [this] { choose(&RatingDialogListeners::cancelled, "cancelled"); }, m_dialogScope.token());
  m_scope.later(
      0,
      [this] {
        const Notice displayed = m_listeners.displayed;
        if (displayed) displayed();
      },
      "the rating dialog's displayed event");
}

// The event argument points to a member of RatingDialogListeners, not to a listener: it is looked
// up in m_listeners when the event is delivered, so a listener replaced meanwhile gets the call.
// Renewing the dialog scope first lets only one choice through per showing.
void DesktopRating::choose(Notice RatingDialogListeners::*event, const char* what) {
  m_dialogScope.renew();
  removeLayer(m_dialog);
  rt::log(std::string("review: rating dialog: ") + what);
  if (std::string(what) == "rate") rt::log("review: the rating dialog would open the store page now");
  // On m_scope, since reopening the dialog renews m_dialogScope and would drop a waiting event.
  m_scope.later(
      0,
      [this, event] {
        const Notice n = m_listeners.*event;
        if (n) n();
      },
      std::string("the rating dialog's ") + what + " event");
}

}  // namespace services::desktop
