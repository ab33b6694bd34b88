/*
 * Exercises a settings store that is filled from JSON text, a file or "key=value" overrides and
 * read by dotted keys with a caller's default. Tests check what a read returns and also what a
 * LogCapture, made before the store, has gathered by then. One planted text, kSecret, runs through
 * the sample, the broken files and an override, so a single search of the log shows whether a
 * value leaked. The last test loads the packaged file and uses a silent log as proof that its keys
 * have the expected types.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "LogCapture.h"
#include "platform/Paths.h"
#include "platform/Settings.h"

namespace {

// An empty text fails, so a missing value can't pass as one made up of the permitted characters.
bool allOf(const std::string& s, const char* chars) {
  return !s.empty() && s.find_first_not_of(chars) == std::string::npos;
}

bool endsWith(const std::string& s, const std::string& tail) {
  // The size check must come first: sizes are unsigned, so a shorter s would wrap the subtraction
  // and compare() would throw.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// "https://" and a host under the reserved example domain, then a path or nothing.
bool exampleAddress(const std::string& v) {
  const std::string scheme = "https://";
  if (v.rfind(scheme, 0) != 0) return false;
  std::string host = v.substr(scheme.size(), v.find('/', scheme.size()) - scheme.size());
  // The character set has no digits, colon or "@", so a host with a port or a user name is refused
  // too.
  return allOf(host, "abcdefghijklmnopqrstuvwxyz.") && endsWith(host, ".example");
}

// Values a test plants; none may ever show in a log line.
constexpr const char* kSecret = "s3cret-value";

const char* kSample = R"({
  "_comment": "test",
  "ads": {"interstitialUnitId": "s3cret-value", "supported": false, "loadDelayMs": 250},
  "remoteConfig": {"values": {"show_ads": "false"}},
  "list": [1, 2]
})";

TEST(Settings, TypedReadsByDottedKey) {
  LogCapture logs;
  rt::Settings s;
  ASSERT_TRUE(s.loadText(kSample, "sample"));
  EXPECT_EQ(s.text("ads.interstitialUnitId"), kSecret);
  // The default is the opposite of the stored false, so a read that fell back would be noticed.
  EXPECT_FALSE(s.boolean("ads.supported", true));
  EXPECT_DOUBLE_EQ(s.number("ads.loadDelayMs", 500), 250);
  EXPECT_EQ(s.value("remoteConfig.values"), nlohmann::json({{"show_ads", "false"}}));
  EXPECT_TRUE(s.has("remoteConfig.values.show_ads"));
  // show_ads holds a text, so a path can't go on through it. Asking has() about a missing key must
  // also stay silent, as the empty log below requires.
  EXPECT_FALSE(s.has("remoteConfig.values.show_ads.deeper"));
  EXPECT_TRUE(logs.lines().empty()) << logs.all();
}

TEST(Settings, MissingKeysAndWrongTypesGiveTheDefaultWithTheKeyNameOnly) {
  LogCapture logs;
  rt::Settings s;
  ASSERT_TRUE(s.loadText(kSample, "sample"));

  EXPECT_EQ(s.text("ads.rewardedUnitId", "fallback"), "fallback");
  EXPECT_TRUE(s.boolean("consent.supported", true));
  // In the sample "list" sits at the top level, not under "ads", so this path breaks off at its
  // second step.
  EXPECT_DOUBLE_EQ(s.number("ads.list.x", 7), 7);
  EXPECT_TRUE(s.value("nothing.here").is_null());
  // Wrong types: a text read as a number, a number as true/false, an object as text.
  EXPECT_DOUBLE_EQ(s.number("ads.interstitialUnitId", 1), 1);
  EXPECT_TRUE(s.boolean("ads.loadDelayMs", true));
  EXPECT_EQ(s.text("ads", "d"), "d");
  EXPECT_EQ(s.text("list", "d"), "d");

  const std::string all = logs.all();
  for (const char* key : {"ads.rewardedUnitId", "consent.supported", "ads.list.x", "nothing.here",
                          "ads.interstitialUnitId", "ads.loadDelayMs"})
    EXPECT_NE(all.find(key), std::string::npos) << key << "\n" << all;
  EXPECT_EQ(all.find(kSecret), std::string::npos) << all;
  // 250 is the number that was read as true/false above; the complaint may name its key but not
  // quote it.
  EXPECT_EQ(all.find("250"), std::string::npos) << all;

  // Once per key: a read every frame does not flood the log.
  const size_t count = logs.lines().size();
  // This key was already reported by the first read above, so five more reads must add no line,
  // even with the default left out.
  for (int i = 0; i < 5; ++i) (void)s.text("ads.rewardedUnitId");
  EXPECT_EQ(logs.lines().size(), count);
}

TEST(Settings, BadFilesLogWithoutTheirValuesAndLeaveDefaults) {
  namespace fs = std::filesystem;
  fs::path dir = fs::path(CG_TEST_BINARY_DIR) / "settings-test";
  fs::create_directories(dir);
  struct Case {
    std::string name, text, expect;
  };
  const Case cases[] = {
      // The parser's own message would quote the text around the fault.
      {"broken.json", "{\n  \"ads\": {\n    \"interstitialUnitId\": \"s3cret-value\" oops\n  }\n}", "line 3"},
      {"truncated.json", "{\"ads\": {\"interstitialUnitId\": \"s3cret-value", "not valid JSON"},
      {"list.json", "[\"s3cret-value\"]", "does not hold an object"},
      {"empty.json", "", "not valid JSON"},
      {"huge.json", "{\"ads\": {\"interstitialUnitId\": \"s3cret-value\", \"loadDelayMs\": 481e4814}}",
       "number out of range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before load() opens it.
    std::ofstream(dir / c.name) << c.text;
    LogCapture logs;
    rt::Settings s;
    s.set("ads.supported", false);  // a bad file replaces what was there
    EXPECT_FALSE(s.load((dir / c.name).string()));
    // False was set before the load, so true can only be the default.
    EXPECT_TRUE(s.boolean("ads.supported", true));
    EXPECT_EQ(s.text("ads.interstitialUnitId", "def"), "def");
    // Taken after the two reads, so whatever they log is searched for the secret as well.
    const std::string all = logs.all();
    EXPECT_NE(all.find(c.name), std::string::npos) << all;
    EXPECT_NE(all.find(c.expect), std::string::npos) << all;
    EXPECT_EQ(all.find(kSecret), std::string::npos) << all;
    EXPECT_EQ(all.find("oops"), std::string::npos) << all;
  }

  LogCapture logs;
  rt::Settings s;
  EXPECT_FALSE(s.load((dir / "no-such.json").string()));
  EXPECT_NE(logs.all().find("cannot read"), std::string::npos);
  EXPECT_DOUBLE_EQ(s.number("ads.loadDelayMs", 500), 500);
  fs::remove_all(dir);
}

TEST(Settings, CommandLineOverrides) {
  LogCapture logs;
  rt::Settings s;
  ASSERT_TRUE(s.loadText(kSample, "sample"));
  std::string err;
  struct Case {
    std::string arg;
    std::string key;
    nlohmann::json expect;
  };
  // The right side counts as JSON when it parses and as plain text otherwise: 0 becomes a number,
  // "obtained" loses its quotes, other-s3cret-value stays as typed. Only the first "=" splits, so
  // new.deep.key gets "a=b", and nothing after it gives an empty text.
  const Case cases[] = {
      {"ads.supported=true", "ads.supported", true},
      {"ads.loadDelayMs=0", "ads.loadDelayMs", 0},
      {"ads.interstitialUnitId=other-s3cret-value", "ads.interstitialUnitId", "other-s3cret-value"},
      {"consent.status=\"obtained\"", "consent.status", "obtained"},
      {"remoteConfig.values={\"show_ads\":\"true\"}", "remoteConfig.values", {{"show_ads", "true"}}},
      {"new.deep.key=a=b", "new.deep.key", "a=b"},
      {"support.mail=", "support.mail", ""},
  };
  // All cases go into the same store, so the reads after the loop see every override together.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arg);
    EXPECT_TRUE(s.applyOverride(c.arg, err)) << err;
    EXPECT_EQ(s.value(c.key), c.expect);
  }
  EXPECT_TRUE(s.boolean("ads.supported", false));
  EXPECT_EQ(s.text("remoteConfig.values.show_ads"), "true");
  EXPECT_EQ(s.text("ads.interstitialUnitId"), "other-s3cret-value");

  // In turn: no "=", an empty key, an empty step in the middle, an empty step at the start, and a
  // path that would go through a boolean.
  for (const char* bad : {"noequals", "=value", "ads..x=1", ".ads=1", "ads.supported.deeper=1"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(s.applyOverride(bad, err));
    EXPECT_FALSE(err.empty());
  }
  EXPECT_TRUE(s.boolean("ads.supported", false)) << "a refused override changes nothing";

  const std::string all = logs.all();
  EXPECT_NE(all.find("ads.interstitialUnitId"), std::string::npos) << all;
  // The new unit id contains kSecret, so this one search catches both the loaded value and the
  // override.
  EXPECT_EQ(all.find(kSecret), std::string::npos) << all;
}

// The packaged file: it parses, holds every key the app reads with the type
// it reads, and only placeholder ids and addresses.
TEST(Settings, PackagedFileHasEveryKeyWithPlaceholderValues) {
  const std::string oldData = rt::dataRoot();
  rt::setDataRoot(std::string(CG_TEST_SOURCE_DIR) + "/data");
  LogCapture logs;
  rt::Settings s;
  ASSERT_TRUE(s.load(rt::Settings::defaultPath()));
  rt::setDataRoot(oldData);

  const char* texts[] = {
      "app.storePage",      "app.packageId",         "support.mail",        "legal.privacyPolicy",
      "legal.termsOfService", "books.storePages.US", "books.storePages.GB", "books.storePages.DE",
      "books.storePages.FR", "books.storePages.ES",  "books.storePages.IT", "books.storePages.JP",
      "promo.moreAppsPrefix",  "promo.storePageBase",
      "promo.tileStoreIds.cat_RuruzuzirVideo",       "promo.tileStoreIds.cat_VembyColoringVideo",
      "feedback.host",      "feedback.probeAddress", "ads.interstitialUnitId", "consent.status",
      "remoteConfig.values.show_ads", "usageAnalytics.token",
  };
  const char* booleans[] = {
      "ads.supported",          "ads.initSucceeds",       "ads.loadSucceeds",          "ads.showSucceeds",
      "consent.supported",      "consent.infoUpdateSucceeds", "consent.formAvailable", "consent.formLoadSucceeds",
      "consent.dismissWithConsent", "analytics.enabled", "remoteConfig.fetchSucceeds", "review.supported",
      "review.inAppReviewSupported",
  };
  const char* numbers[] = {"ads.loadDelayMs", "consent.delayMs", "remoteConfig.delayMs"};
  for (const char* k : texts) EXPECT_FALSE(s.text(k).empty()) << k;
  // has() alone would accept a value of any type. The read is made for its side effect: a wrong
  // type logs a line, which the empty-log check below turns into a failure.
  for (const char* k : booleans) {
    (void)s.boolean(k, false);
    EXPECT_TRUE(s.has(k)) << k;
  }
  // With -1 as the default, a missing key, a wrong type and a negative delay all fail, while 0
  // passes.
  for (const char* k : numbers) EXPECT_GE(s.number(k, -1), 0) << k;
  // No more-apps host is shipped: the app fetches nothing of other apps.
  EXPECT_TRUE(s.has("promo.moreAppsHost"));
  // The default "x" tells a stored empty text from a read that fell back.
  EXPECT_EQ(s.text("promo.moreAppsHost", "x"), "");
  EXPECT_TRUE(logs.lines().empty()) << logs.all();

  const std::string status = s.text("consent.status");
  EXPECT_TRUE(status == "required" || status == "obtained" || status == "unknown") << status;
  EXPECT_EQ(s.text("remoteConfig.values.show_ads"), "false");
  const std::string token = s.text("usageAnalytics.token");
  EXPECT_TRUE(token.size() == 32 && allOf(token, "0")) << "placeholder token";
  const std::string unit = s.text("ads.interstitialUnitId");
  EXPECT_EQ(unit.rfind("ca-app-pub-", 0), 0u);
  // 11 is the length of "ca-app-pub-", so only what follows the prefix is checked.
  EXPECT_TRUE(allOf(unit.substr(11), "0/")) << "placeholder unit id";

  // Every address points at a reserved example domain.
  for (const char* k : texts) {
    std::string v = s.text(k);
    // Matching just "http" also picks up plain http addresses, which exampleAddress() then refuses
    // because it demands https. Other texts, such as package ids, are passed over.
    if (v.rfind("http", 0) == 0) {
      EXPECT_TRUE(exampleAddress(v)) << k << " = " << v;
    }
  }
  EXPECT_TRUE(endsWith(s.text("support.mail"), "@example.com"));
}

}  // namespace
