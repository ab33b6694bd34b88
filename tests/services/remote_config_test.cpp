// The remote switch: one fetch per run stored in "UserDetails", read anew at
// each use and true only for the exact text "true"; fetched from the settings
// file or from a local address.
#include <gtest/gtest.h>

#include <chrono>

#include "Support.h"
#include "support/LoopbackServer.h"

namespace {

using cgtest::ServicesTest;
using services::RemoteConfigFirebase;

// Follows the advert switch from a fetch to the stored record and on to canShowAds(), which reads
// that record. setup() only starts the fetch, so tests move the clock on before they look at the
// result. newRun() permits another fetch but keeps the record, which is how an earlier answer can
// still hold when a later fetch fails. The tests with a local server also wait in real time,
// because its answer does not follow the virtual clock.
class RemoteConfigTest : public ServicesTest {
 protected:
  // The fixed delay of 400 ms gives the tests an exact moment of completion: at 399 ms nothing has
  // arrived, at 400 ms it has.
  void SetUp() override {
    ServicesTest::SetUp();
    set("remoteConfig.delayMs=400");
  }
  // Returns the raw value, so that an absent entry, a text and a boolean stay distinguishable.
  [[nodiscard]] static rt::Value stored() { return rt::records("UserDetails").get("canShowAds"); }
};

TEST_F(RemoteConfigTest, OnlyTheExactTextTrueAllowsAdverts) {
  struct Case {
    rt::Value value;
    bool allowed;
  };
  // The comparison neither trims nor ignores case, and it looks at the type too: a stored boolean
  // true or number 1 does not count as the text "true".
  const std::vector<Case> cases = {{rt::Value(), false},      {"true", true},   {"false", false},
                                   {"TRUE", false},           {"True", false},  {"1", false},
                                   {" true", false},          {true, false},    {1, false},
                                   {rt::Value::null(), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(rt::toJson(c.value));
    rt::Record& r = rt::records("UserDetails");
    r.set("canShowAds", c.value);
    r.flush();
    EXPECT_EQ(RemoteConfigFirebase::canShowAds(), c.allowed);
  }
}

TEST_F(RemoteConfigTest, AFreshInstallationWithoutAFetchKeepsAdvertsOffAndStoresNothing) {
  for (const char* s : {"remoteConfig.fetchSucceeds=false", "remoteConfig.fetchHangs=true"}) {
    SCOPED_TRACE(s);
    newRun();
    ASSERT_TRUE(rt::settings().load(std::string(CG_TEST_SOURCE_DIR) + "/data/settings.json"));
    set(s);
    RemoteConfigFirebase::setup();
    advance(10000);
    EXPECT_FALSE(RemoteConfigFirebase::canShowAds());
    // Absent, not "false": the default is stored only when a fetch completes without the switch.
    EXPECT_TRUE(stored().isAbsent());
  }
}

TEST_F(RemoteConfigTest, AFetchedTrueHoldsFromItsCompletionAndAtTheNextOfflineStart) {
  set(R"(remoteConfig.values={"show_ads":"true"})");
  RemoteConfigFirebase::setup();
  advance(399);
  EXPECT_FALSE(RemoteConfigFirebase::canShowAds()) << "read before the fetch completes";
  advance(1);
  EXPECT_TRUE(RemoteConfigFirebase::canShowAds());
  EXPECT_EQ(stored(), rt::Value("true"));

  newRun();
  set("remoteConfig.fetchSucceeds=false");
  // This fetch fails and leaves the record alone, so the "true" from the previous run still
  // decides.
  RemoteConfigFirebase::setup();
  advance(1000);
  EXPECT_TRUE(RemoteConfigFirebase::canShowAds());
}

TEST_F(RemoteConfigTest, TheFetchedTextIsStoredAsItCameAndAMissingSwitchStoresTheDefault) {
  struct Case {
    const char* values;
    const char* storedText;
  };
  const std::vector<Case> cases = {{R"({"show_ads":"TRUE"})", "TRUE"},
                                   {R"({"show_ads":"1"})", "1"},
                                   {R"({"other":"x"})", "false"},
                                   {R"({})", "false"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.values);
    // Each case needs its own run, since a second setup() in the same run would not fetch again.
    newRun();
    set(std::string("remoteConfig.values=") + c.values);
    RemoteConfigFirebase::setup();
    advance(400);
    EXPECT_EQ(stored(), rt::Value(c.storedText));
    EXPECT_FALSE(RemoteConfigFirebase::canShowAds());
  }
}

TEST_F(RemoteConfigTest, ThereIsOneFetchPerRun) {
  set(R"(remoteConfig.values={"show_ads":"true"})");
  RemoteConfigFirebase::setup();
  advance(400);
  // Overwrites the fetched "true" by hand; a second fetch would bring it back and make the last
  // check fail.
  rt::records("UserDetails").set("canShowAds", "false");
  RemoteConfigFirebase::setup();
  advance(1000);
  EXPECT_FALSE(RemoteConfigFirebase::canShowAds());
}

TEST_F(RemoteConfigTest, TheVoiceOverSwitchIsAlwaysOn) {
  // Checked once before any fetch and once after one that delivers "false", so neither the missing
  // nor the fetched value has an influence.
  EXPECT_TRUE(RemoteConfigFirebase::VO_Active_GP());
  set(R"(remoteConfig.values={"show_ads":"true","VO_Active":"false"})");
  RemoteConfigFirebase::setup();
  advance(400);
  EXPECT_TRUE(RemoteConfigFirebase::VO_Active_GP());
}

TEST_F(RemoteConfigTest, TheSwitchCanComeFromALocalAddress) {
  struct Case {
    int status;
    std::string body;
    rt::Value expected;
  };
  // A JSON boolean true is stored as the text "true" and so would allow adverts. A 500 status
  // stores nothing, even with a valid body.
  const std::vector<Case> cases = {{200, R"({"show_ads":"true"})", "true"},
                                   {200, R"({"show_ads":true})", "true"},
                                   {200, "not json", rt::Value()},
                                   {500, R"({"show_ads":"true"})", rt::Value()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body + " " + std::to_string(c.status));
    newRun();
    // Removes what the previous case stored; otherwise its "true" would still be there when a
    // failing case expects nothing.
    rt::records("UserDetails").clear();
    cgtest::LoopbackServer server(c.status, c.body, 0, "application/json");
    set("remoteConfig.address=\"" + server.url("/config.json") + "\"");
    RemoteConfigFirebase::setup();
    // The limit uses the real clock, because advance() moves virtual time at once while the server
    // needs real time to answer.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!m_log.has("remote config: fetch") || (!m_log.has("fetched;") && !m_log.has("fetch failed"))) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline);
      advance(50);
      // Gives the threads real time to deliver the answer, which the next advance() can then
      // process.
      m_rt.loop().waitForThreads(10);
    }
    EXPECT_EQ(stored(), c.expected);
    // The wait loop looks for log lines, so lines left from this case would end the next case's
    // wait too early.
    m_log.clear();
  }
}

}  // namespace

namespace {

class HostileRemoteConfigTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    set("remoteConfig.delayMs=10");
  }
};

// A hostile answer leaves the app running with a log line: nested without
// end (printing it once overflowed the stack), far too large, or holding a
// value no switch needs. Nothing of it is stored or logged whole.
TEST_F(HostileRemoteConfigTest, DeepOrHugeAnswersAreRefusedWithALogLine) {
  std::string deep = R"({"show_ads":)";
  // 100,000 nested arrays, against a limit of 64 levels; the brackets are balanced, so depth is
  // the only thing wrong with the answer.
  deep += std::string(100000, '[') + std::string(100000, ']') + "}";
  const std::string huge = R"({"show_ads":")" + std::string(60u * 1024 * 1024, 'x') + R"("})";
  // 900 KB is 921,600 bytes, which stays below the body limit of 1,048,576. The answer is
  // therefore read, and it is the single value that gets refused.
  const std::string longValue = R"({"show_ads":")" + std::string(900 * 1024, 'y') + R"(","other":"true"})";
  struct Case {
    const char* what;
    // The cases point to the strings above to avoid copying 60 MB, so those strings must outlive
    // the list.
    const std::string* body;
    const char* logged;
    rt::Value stored;
  };
  // A refused answer counts as a failed fetch and stores nothing. An answer whose value is left
  // out counts as one without the switch, so the default "false" is stored.
  const std::vector<Case> cases = {{"nested 100,000 deep", &deep, "the answer nests deeper than 64", rt::Value()},
                                   {"60 MB", &huge, "the body is larger than 1048576 bytes", rt::Value()},
                                   {"a 900 KB value", &longValue, "the value of 'show_ads' is left out", "false"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    newRun();
    rt::records("UserDetails").clear();
    m_log.clear();
    cgtest::LoopbackServer server(200, *c.body, 0, "application/json");
    set("remoteConfig.address=\"" + server.url("/config.json") + "\"");
    RemoteConfigFirebase::setup();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!m_log.has("fetched;") && !m_log.has("fetch failed")) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline);
      advance(50);
      m_rt.loop().waitForThreads(10);
    }
    EXPECT_TRUE(m_log.has(c.logged)) << m_log.all().substr(0, 3000);
    EXPECT_EQ(rt::records("UserDetails").get("canShowAds"), c.stored);
    // Holds for all lines of the case, so no part of a large answer can slip into the log at
    // length.
    for (const std::string& line : m_log.lines()) EXPECT_LT(line.size(), 1000u) << line.substr(0, 200);
  }
}

}  // namespace
