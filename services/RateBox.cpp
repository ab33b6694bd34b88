/*
 * Counts the rating requests in a stored record and picks the prompt from that count. init
 * prepares the rating service once; showRateBox counts first and then chooses between the shell's
 * dialog, the store's review and the service's own dialog. The listeners of that last dialog lead
 * to dialogEnded or dialogRate, which both release them again.
 */
#include "services/RateBox.h"

#include <exception>
#include <string>

#include "platform/Log.h"
#include "platform/Records.h"
#include "platform/Settings.h"
#include "services/ServiceBackends.h"
#include "services/ShellLink.h"

namespace services {

void RateBox::init() {
  RatingService& r = Backends::rating();
  if (!r.isSupported()) {
    rt::log("review: the rating service is not supported; requests only count");
    return;
  }
  try {
    r.init();
    RatingSettings s;
    s.autoPrompt = false;
    s.daysUntilPrompt = 0;
    s.launchesUntilPrompt = 1;
    s.timeBeforeReminding = 0;
    s.title = "Do You Love Vemby Coding ?";
    s.message = "Give us 5 stars to help make this app even MORE awesome!";
    s.rateLabel = "Yes, I love it!";
    s.declineLabel = "No, Thanks!";
    s.laterLabel = "Ask Me Later";
    s.applicationId = rt::settings().text("app.packageId", "");
    r.configure(s);
    r.applicationLaunched();
  } catch (const std::exception& e) {
    rt::log(std::string("review: set-up failed: ") + e.what());
  }
}

void RateBox::showRateBox() {
  rt::Record& rec = rt::records(RECORD);
  double shown = rec.getNumber("ratingsShownTimes", 0);
  // A stored value that is not a number restarts the count at 0, whatever getNumber returned for
  // it.
  if (!rec.get("ratingsShownTimes").isNumber() || shown == 0) {
    shown = 0;
    rec.set("ratingsShownTimes", 0);
    rec.flush();
  }
  shown += 1;
  rec.set("ratingsShownTimes", shown);
  // Stored before anything is shown, so a request that fails further down still uses up one of the
  // first three.
  rec.flush();
  rt::log("review: rating request " + std::to_string(static_cast<long long>(shown)));
  // A stored 2 becomes 3 here and still goes to the rating service; a stored 3 becomes 4 and goes
  // to the shell.
  if (shown > 3) {
    if (shellLink().rateTheApp) shellLink().rateTheApp();
    else rt::log("review: the shell's rateTheApp is not linked");
    return;
  }
  try {
    RatingService& r = Backends::rating();
    if (r.isInAppReviewSupported()) {
      r.requestReview();
    } else {
      RatingDialogListeners l;
      l.displayed = [] { rt::log("review: rating dialog displayed"); };
      l.cancelled = [] { dialogEnded("cancelled"); };
      l.declined = [] { dialogEnded("declined"); };
      l.later = [] { dialogEnded("later"); };
      l.rate = [] { dialogRate(); };
      // The listeners are in place before the dialog opens, so that its first event, `displayed`,
      // finds them.
      r.setDialogListeners(std::move(l));
      r.showRatingDialog();
    }
  } catch (const std::exception& e) {
    rt::log(std::string("review: the request failed: ") + e.what());
  }
}

// Called from the listeners it clears; they capture nothing and `how` is a literal, so nothing
// used here belongs to them.
void RateBox::dialogEnded(const char* how) {
  rt::log(std::string("review: rating dialog ") + how);
  Backends::rating().clearDialogListeners();
}

void RateBox::dialogRate() {
  rt::log("review: rating dialog: rate chosen");
  Backends::rating().clearDialogListeners();
  // Only makes sure the holder exists: a rating here never sets isRatingDone.
  rt::Record& rec = rt::records(RECORD);
  if (!rec.has("inventory")) {
    rec.set("inventory", rt::Value::Object{{"isRatingDone", false}});
    rec.flush();
  }
}

void RateBox::reset() {}

}  // namespace services
