// Analytics and usage events: one JSON line each in the storage folder's
// analytics log and in the driver's event list, failures only in the debug
// log, secrets nowhere.
#include <gtest/gtest.h>

#include <sstream>

#include "Support.h"

namespace {

using cgtest::ServicesTest;
using services::FirebaseHandler;
using services::UsageAnalytics;

// Sends events through the two analytics front ends and compares what comes out. An accepted event
// from either one has to appear as the same JSON line in analytics.log and in the driver's event
// list, while a refused one leaves only a debug message. FirebaseHandler needs initAnalytics
// before it sends, whereas UsageAnalytics works as soon as it is constructed. Taking the event
// list also empties it, so a test that needs the lines twice keeps a copy.
class AnalyticsTest : public ServicesTest {
 protected:
  // Runs the analytics initialisation through.
  void initAnalytics() {
    FirebaseHandler::init();
    // Runs what init has posted, without moving the clock.
    advance(0);
  }
  // Reads the file afresh on each call. A file that does not exist reads as an empty string and so
  // gives no lines, which lets a test check that nothing was written.
  [[nodiscard]] std::vector<std::string> logFileLines() const {
    std::vector<std::string> out;
    std::istringstream in(storageFile("analytics.log"));
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
  }
};

TEST_F(AnalyticsTest, AnEventIsOneJsonLineInTheLogFileAndInTheDriversEvents) {
  initAnalytics();
  const auto& ev = FirebaseHandler::events;
  const auto& pr = FirebaseHandler::params;
  FirebaseHandler::fireEvent(ev.CATEGORY_OPENED_SUBSCRIBED, services::Params{{pr.CATEGORY_NAME_SUBSCRIBED, "cat_SEQ"}});
  FirebaseHandler::fireEvent(ev.GAME_OPENED_SUBSCRIBED, services::Params{{pr.GAME_NAME_SUBSCRIBED, "ZodureRorav SEQ"}});
  FirebaseHandler::fireEvent("No_Params");
  // Whole lines are compared, so key order, spacing and the spelling of the parameter names all
  // count. An event without parameters still carries an empty params object.
  const std::vector<std::string> expected = {
      R"({"service":"analytics","event":"Category_Opened_Subscribed","params":{"category_name_subscriped":"cat_SEQ"}})",
      R"({"service":"analytics","event":"Game_Opened_Subscribed","params":{"game_name_subscriped":"ZodureRorav SEQ"}})",
      R"({"service":"analytics","event":"No_Params","params":{}})"};
  EXPECT_EQ(logFileLines(), expected);
  EXPECT_EQ(rt::EventLog::instance().take(), expected);
  EXPECT_TRUE(rt::EventLog::instance().take().empty()) << "each event is printed once";
}

TEST_F(AnalyticsTest, AnEventThatCannotBeSentOnlyReachesTheDebugLog) {
  struct Case {
    const char* setting;
    bool init;
  };
  const std::vector<Case> cases = {{"analytics.supported=false", true},
                                   {"analytics.enabled=false", true},
                                   {"analytics.enabled=true", false}};  // fired before init
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.setting) + (c.init ? "" : ", no init"));
    // Undoes the initialisation of the case before, which the case without init depends on.
    services::resetAll();
    set(c.setting);
    if (c.init) initAnalytics();
    // Drops earlier messages, so the one looked for below must come from this case's event.
    m_log.clear();
    FirebaseHandler::fireEvent(FirebaseHandler::events.SETTING,
                               services::Params{{FirebaseHandler::params.TOOL_NAME, "Setting_Button"}});
    EXPECT_TRUE(rt::EventLog::instance().take().empty());
    EXPECT_TRUE(m_log.has("event Setting_Btn_Click not sent"));
  }
  // The cases share one storage folder, so a single look after the loop covers them all.
  EXPECT_TRUE(logFileLines().empty());
}

TEST_F(AnalyticsTest, UsageEventsKeepTheirNamesExactlyAndCarryTheirProperties) {
  const UsageAnalytics usage;
  usage.track("App Started ");
  // The double space has to survive, like the trailing space above.
  usage.track("ZodureRorav SEQ", {{"Action", "Level Started  3"}});
  usage.track("Ñandú \xff", {{"Acción", "niño"}});  // not valid UTF-8: replaced, not refused
  const std::vector<std::string> lines = rt::EventLog::instance().take();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], R"({"service":"usage","event":"App Started ","params":{}})");
  EXPECT_EQ(lines[1], R"({"service":"usage","event":"ZodureRorav SEQ","params":{"Action":"Level Started  3"}})");
  // Only the property name is looked for, so the test does not fix what the invalid byte is
  // replaced with.
  EXPECT_NE(lines[2].find("Acción"), std::string::npos);
  EXPECT_EQ(logFileLines(), lines);
}

TEST_F(AnalyticsTest, ABadOrMissingTokenStopsUsageEventsWithoutShowingIt) {
  // The first token has 32 characters but upper-case letters, and it is refused just like the
  // short one.
  for (const char* token : {"0123456789ABCDEF0123456789ABCDEF", "short", ""}) {
    SCOPED_TRACE(token);
    set(std::string("usageAnalytics.token=\"") + token + "\"");
    m_log.clear();
    // Built after the override, since without an argument the token has to come from the settings.
    const UsageAnalytics usage;
    usage.track("App Started ");
    EXPECT_TRUE(rt::EventLog::instance().take().empty());
    EXPECT_TRUE(m_log.has("\"App Started \" not sent"));
    // An empty search text is found at position 0 of any line, so this check would fail for the
    // empty token whatever was logged.
    if (*token) {
      for (const auto& l : m_log.lines()) EXPECT_EQ(l.find(token), std::string::npos) << l;
    }
  }
}

// A run through every service with private values in the settings: none of
// them appears in the debug log, the analytics log or the events.
TEST_F(AnalyticsTest, SecretsFromTheSettingsAreNeverWrittenAnywhere) {
  const std::string unit = "ca-app-pub-5555555555555555/4444444444";
  const std::string token = "0123456789abcdef0123456789abcdef";
  const std::string appId = "com.maker.private.app";
  set("ads.interstitialUnitId=\"" + unit + "\"");
  set("usageAnalytics.token=\"" + token + "\"");
  set("app.packageId=\"" + appId + "\"");
  set("review.inAppReviewSupported=false");
  services::RemoteConfigFirebase::setup();
  FirebaseHandler::init();
  startAds();
  services::RateBox::init();
  services::AdsHandler::loadInterstitialAd();
  // Lets the advert and the consent form finish loading, so that both can be shown below.
  advance(2000);
  services::AdsHandler::showInterstitialAd();
  advance(0);
  tap("closeBtn");
  services::UMPConsent::showForm(true);
  tap("consentBtn");
  services::RateBox::showRateBox();
  advance(0);
  tap("rateBtn");
  UsageAnalytics(token).track("App Started ");
  FirebaseHandler::fireEvent("User_Rated", services::Params{{"tool_name", "Rating_Button"}});
  // Carries the clock past the 90000 ms advert timer, so what the timer sets off is searched as
  // well.
  advance(100000);

  // A nearly empty log would pass the search below without proving anything.
  ASSERT_GT(m_log.lines().size(), 10u);
  std::vector<std::string> all = m_log.lines();
  for (auto& e : rt::EventLog::instance().take()) all.push_back(e);
  // The whole file goes in as one string, which is enough for a substring search.
  all.push_back(storageFile("analytics.log"));
  for (const auto& line : all)
    for (const std::string& secret : {unit, token, appId}) EXPECT_EQ(line.find(secret), std::string::npos) << line;
  // The rating service did get its id, and adverts their unit id.
  EXPECT_EQ(desktopRating().stats().settings.applicationId, appId);
  // One request is the explicit load, the other follows the dismissal; this shows that the unit id
  // was really in use during the run.
  EXPECT_GE(desktopAds().stats().loadsRequested, 2);
  EXPECT_FALSE(m_log.has("no ad unit id"));
}

}  // namespace
