// The store rating prompt: requests counted over all runs, in-app review or
// the rating service's dialog for the first three, the shell's rate dialog
// from the fourth; the dialog's rate choice never marks the rating as done.
#include <gtest/gtest.h>

#include "Support.h"
#include "platform/TextField.h"

namespace {

using cgtest::ServicesTest;
using services::RateBox;

// Plays the rating prompt through one or more app runs and checks what each leaves behind: the
// stored "ratingDone" record, the desktop service's counters and the layers on the stage. newRun()
// marks the border between runs: the record and the settings carry over it, while the service's
// counters start again from zero. Checks on those counters therefore cover the current run, and
// checks on the stored count cover all runs so far.
class RatingTest : public ServicesTest {
 protected:
  // The fallback of -1 keeps a count that was never stored apart from a stored zero.
  [[nodiscard]] static double shownTimes() { return rt::records("ratingDone").getNumber("ratingsShownTimes", -1); }
  [[nodiscard]] const services::desktop::RatingStats& stats() { return desktopRating().stats(); }
};

// The package id is set before init() because init() hands the settings over; the last check finds
// it again as the application id.
TEST_F(RatingTest, SetUpGivesTheRatingServiceItsSettingsAndOneLaunch) {
  set("app.packageId=\"example.codinggames\"");
  RateBox::init();
  const auto& s = stats().settings;
  EXPECT_EQ(stats().inits, 1);
  EXPECT_EQ(stats().launches, 1);
  EXPECT_FALSE(s.autoPrompt);
  EXPECT_EQ(s.daysUntilPrompt, 0);
  EXPECT_EQ(s.launchesUntilPrompt, 1);
  EXPECT_EQ(s.timeBeforeReminding, 0);
  EXPECT_EQ(s.title, "Do You Love Vemby Coding ?");
  EXPECT_EQ(s.message, "Give us 5 stars to help make this app even MORE awesome!");
  EXPECT_EQ(s.rateLabel, "Yes, I love it!");
  EXPECT_EQ(s.declineLabel, "No, Thanks!");
  EXPECT_EQ(s.laterLabel, "Ask Me Later");
  EXPECT_EQ(s.applicationId, "example.codinggames");
}

// The stored count goes 1 and 2 in the first run, 3 in the second and 4 in the third. Both ways of
// closing the review, "not now" and submit, leave the counting unaffected.
TEST_F(RatingTest, TheFourthRequestAcrossRunsOpensTheShellsRateDialog) {
  RateBox::init();
  RateBox::showRateBox();
  EXPECT_EQ(stats().reviewRequests, 1);
  EXPECT_NE(find("inAppReviewLayer"), nullptr);
  tap("notNowBtn");
  RateBox::showRateBox();
  tap("submitBtn");
  EXPECT_EQ(stats().reviewRequests, 2);

  newRun();
  RateBox::init();
  RateBox::showRateBox();
  EXPECT_EQ(stats().reviewRequests, 1);
  EXPECT_EQ(rateTheApp, 0);
  tap("notNowBtn");

  newRun();
  RateBox::init();
  RateBox::showRateBox();
  EXPECT_EQ(shownTimes(), 4);
  EXPECT_EQ(rateTheApp, 1);
  // The counter restarted with this run, so zero shows that the fourth request went to the shell
  // without asking the service.
  EXPECT_EQ(stats().reviewRequests, 0);
  RateBox::showRateBox();
  EXPECT_EQ(rateTheApp, 2);
  EXPECT_EQ(find("inAppReviewLayer"), nullptr);
}

TEST_F(RatingTest, TheCountStartsFromZeroWhenMissingZeroOrUnreadable) {
  struct Case {
    rt::Value stored;
    double after;
    int rateDialogs;
  };
  // A stored text "3" is not read as a number, so it restarts at 1; the number 3 becomes 4 and is
  // already past the three service prompts.
  const std::vector<Case> cases = {{rt::Value(), 1, 0}, {0, 1, 0}, {"3", 1, 0}, {3, 4, 1}, {7, 8, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(rt::toJson(c.stored));
    // The shell's counter carries over between cases, so it is cleared here to count this case
    // alone.
    rateTheApp = 0;
    rt::Record& r = rt::records("ratingDone");
    r.set("ratingsShownTimes", c.stored);
    r.flush();
    RateBox::showRateBox();
    EXPECT_EQ(shownTimes(), c.after);
    EXPECT_EQ(rateTheApp, c.rateDialogs);
    // A fresh run reads the record back from storage, which shows that showRateBox() saved the new
    // count itself.
    newRun();
    EXPECT_EQ(shownTimes(), c.after) << "flushed";
  }
}

TEST_F(RatingTest, RateInTheServicesDialogLeavesTheRatingNotDone) {
  struct Case {
    rt::Value inventory;
    rt::Value after;
  };
  const rt::Value notDone = rt::Value::Object{{"isRatingDone", false}};
  const rt::Value done = rt::Value::Object{{"isRatingDone", true}};
  // Choosing "rate" writes isRatingDone as false when nothing is stored, but a stored true is left
  // as it is.
  const std::vector<Case> cases = {{rt::Value(), notDone}, {notDone, notDone}, {done, done}};
  set("review.inAppReviewSupported=false");
  for (const auto& c : cases) {
    SCOPED_TRACE(rt::toJson(c.inventory));
    newRun();
    rt::Record& r = rt::records("ratingDone");
    r.set("inventory", c.inventory);
    // Puts every case at its first request, well inside the three that go to the service.
    r.set("ratingsShownTimes", 0);
    r.flush();
    RateBox::init();
    RateBox::showRateBox();
    // Runs the work already due without moving the clock; the dialog is looked up only after that.
    advance(0);
    ASSERT_NE(find("ratingDialogLayer"), nullptr);
    auto* dialog = dynamic_cast<rt::Container*>(find("ratingDialog"));
    ASSERT_NE(dialog, nullptr);
    auto* title = dynamic_cast<rt::TextField*>(dialog->findPath("title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Do You Love Vemby Coding ?");
    tap("rateBtn");
    EXPECT_EQ(find("ratingDialogLayer"), nullptr);
    newRun();
    EXPECT_EQ(rt::records("ratingDone").get("inventory"), c.after);
  }
}

TEST_F(RatingTest, TheOtherChoicesOfTheServicesDialogCloseItAndWriteNothing) {
  set("review.inAppReviewSupported=false");
  RateBox::init();
  // Three choices use up requests 1 to 3 of this run; a fourth choice here would open the shell's
  // dialog instead.
  for (const char* choice : {"laterBtn", "declineBtn", "ratingDialogLayer"}) {
    SCOPED_TRACE(choice);
    RateBox::showRateBox();
    advance(0);
    ASSERT_NE(find("ratingDialogLayer"), nullptr);
    if (std::string(choice) == "ratingDialogLayer") tapAt(10, 10);  // the backdrop: cancelled
    else tap(choice);
    EXPECT_EQ(find("ratingDialogLayer"), nullptr);
    // The "rate" choice would have created this entry, so its absence tells these choices apart
    // from it.
    EXPECT_FALSE(rt::records("ratingDone").has("inventory"));
  }
  EXPECT_TRUE(m_log.has("rating dialog later"));
  EXPECT_TRUE(m_log.has("rating dialog declined"));
  EXPECT_TRUE(m_log.has("rating dialog cancelled"));
}

TEST_F(RatingTest, AFailingOrMissingRatingServiceStillCountsRequests) {
  for (const char* s : {"review.requestFails=true", "review.supported=false"}) {
    SCOPED_TRACE(s);
    newRun();
    rt::records("ratingDone").clear();
    // Starts each case from the settings file, so that the failing request of the first case is
    // not carried into the second.
    ASSERT_TRUE(rt::settings().load(std::string(CG_TEST_SOURCE_DIR) + "/data/settings.json"));
    set(s);
    rateTheApp = 0;
    RateBox::init();
    for (int i = 0; i < 3; ++i) RateBox::showRateBox();
    EXPECT_EQ(shownTimes(), 3);
    EXPECT_EQ(rateTheApp, 0);
    RateBox::showRateBox();
    EXPECT_EQ(rateTheApp, 1);
    // A request that fails, or finds no service, is missing from this counter although the stored
    // count has risen.
    EXPECT_EQ(stats().reviewRequests, 0);
    EXPECT_EQ(find("inAppReviewLayer"), nullptr);
  }
  EXPECT_TRUE(m_log.has("review: the request failed: the review request failed"));
  EXPECT_TRUE(m_log.has("review: the request failed: no rating service"));
}

}  // namespace
