// The two downloaders of other apps' lists against a loopback host: what
// they fetch, what they keep, and when they give up.
#include <cmath>

#include "PromoFixture.h"
#include "support/LogCapture.h"

namespace {

using promo::MoreApps;
using promo::SplashScreenMoreApps;
using promotest::PromoTest;
using promotest::kPanelList;
using promotest::kPanelVersion;
using promotest::kStripList;
using promotest::kStripVersion;

TEST(MoreAppsVersion, ParsesAsANumberOrNaN) {
  struct Case {
    const char* text;
    double want;  // NaN: not a number
  } cases[] = {{"", 0}, {"  \n", 0}, {"3", 3}, {" 2.0\n", 2}, {"1e2", 100}, {"-1", -1},
               {"abc", NAN}, {"0x10", NAN}, {"inf", NAN}, {"nan", NAN}, {"1 2", NAN}, {"2.", 2}};
  for (const Case& c : cases) {
    const double got = promo::parseVersion(c.text);
    if (std::isnan(c.want)) EXPECT_TRUE(std::isnan(got)) << '"' << c.text << '"';
    else EXPECT_EQ(got, c.want) << '"' << c.text << '"';
  }
}

TEST(MoreAppsList, ReadsEntriesByPositionAndRefusesShortLists) {
  promo::ThumbsList list;
  std::string error;
  ASSERT_TRUE(promo::parseThumbsList(
      "<any><download><list>http://h/a.png</list></download><download><list>http://h/b.png</list></download>"
      "<functions><Img Image='a.png' type='html' scale='0.2' ImageClicklink='http://p' id='7' Name='A'/>"
      "<Img Image='b.png' scale='0.3'/><Img Image='extra.png'/></functions>"
      "<section><set><subset>x,y,z</subset></set></section></any>",
      true, list, error))
      << error;
  ASSERT_EQ(list.entries.size(), 2u);
  EXPECT_EQ(list.entries[0].downloadLink, "http://h/a.png");
  EXPECT_EQ(list.entries[0].type, "html");
  EXPECT_EQ(list.entries[0].appName, "A");
  EXPECT_EQ(list.entries[1].name, "b.png");
  EXPECT_EQ(list.entries[1].type, "");  // a missing attribute is empty text
  ASSERT_EQ(list.sets.size(), 1u);
  EXPECT_EQ(list.sets[0], (std::vector<std::string>{"x", "y", "z"}));

  for (const char* bad : {"<root><download>", "<root/>",
                          "<r><download><list>a</list><list>b</list></download><functions><Img/></functions></r>"}) {
    promo::ThumbsList out;
    EXPECT_FALSE(promo::parseThumbsList(bad, true, out, error)) << bad;
  }
}

TEST_F(PromoTest, FirstStartDownloadsBothListsAndLoadsEveryIcon) {
  servePanel("1", apps(4));
  serveStrip("1", apps(3, "strip"));
  SplashScreenMoreApps::init();
  MoreApps::init();
  finish(SplashScreenMoreApps::downloader());
  finish(MoreApps::downloader());
  ASSERT_TRUE(SplashScreenMoreApps::isLoadingDone());
  ASSERT_TRUE(MoreApps::isLoadingDone());
  EXPECT_EQ(SplashScreenMoreApps::getLoadedImages().size(), 4u);
  ASSERT_EQ(MoreApps::getLoadedImages().size(), 3u);
  EXPECT_EQ(MoreApps::getLoadedImages()[2].data.name, "strip3.png");
  // Icons one each, in list order.
  std::vector<std::string> icons;
  for (const auto& p : server.asked())
    if (p.starts_with("/icons/app")) icons.push_back(p);
  EXPECT_EQ(icons, (std::vector<std::string>{"/icons/app1.png", "/icons/app2.png", "/icons/app3.png",
                                             "/icons/app4.png"}));
  rt::Record& panel = rt::records("SplashScreenMoreApps");
  EXPECT_EQ(panel.getNumber("versionNumber", -1), 1);
  EXPECT_EQ(panel.getList("Data").size(), 4u);
  EXPECT_EQ(panel.get("Data").at(0).get("appName").asText(""), "App 1");
  EXPECT_TRUE(rt::records("DynamicMoreApps").get("Data").at(0).get("appName").isAbsent());
  EXPECT_EQ(filesIn(cache("DynamicMoreApps")),
            (std::vector<std::string>{"DynamicMoreApps.xml", "strip1.png", "strip2.png", "strip3.png"}));
}

TEST_F(PromoTest, AnUnchangedVersionUsesTheCacheAndFetchesOnlyTheVersion) {
  servePanel("2", apps(2));
  serveStrip("2", apps(2, "strip"));
  SplashScreenMoreApps::init();
  MoreApps::init();
  finish(SplashScreenMoreApps::downloader());
  finish(MoreApps::downloader());
  newRun();
  server.forget();
  server.put(kPanelVersion, " 2.0\n");  // the same number written otherwise
  SplashScreenMoreApps::init();
  MoreApps::init();
  finish(SplashScreenMoreApps::downloader());
  finish(MoreApps::downloader());
  EXPECT_TRUE(SplashScreenMoreApps::isLoadingDone());
  EXPECT_TRUE(MoreApps::isLoadingDone());
  auto asked = server.asked();
  std::sort(asked.begin(), asked.end());
  EXPECT_EQ(asked, (std::vector<std::string>{std::string(kStripVersion), std::string(kPanelVersion)}));
}

TEST_F(PromoTest, TheStripRefreshesOnlyWhenItsVersionGrows) {
  serveStrip("2", apps(2, "old"));
  MoreApps::init();
  finish(MoreApps::downloader());
  ASSERT_TRUE(MoreApps::isLoadingDone());

  // A lower version: the cache stays and is shown.
  newRun();
  server.forget();
  serveStrip("1", apps(1, "new"));
  MoreApps::init();
  finish(MoreApps::downloader());
  EXPECT_TRUE(MoreApps::isLoadingDone());
  EXPECT_EQ(MoreApps::getLoadedImages().size(), 2u);
  EXPECT_EQ(askedFor(kStripList), 0);

  // A greater one: downloaded; the old icons stay in the folder.
  newRun();
  serveStrip("3", apps(1, "new"));
  MoreApps::init();
  finish(MoreApps::downloader());
  ASSERT_TRUE(MoreApps::isLoadingDone());
  ASSERT_EQ(MoreApps::getLoadedImages().size(), 1u);
  EXPECT_EQ(MoreApps::getLoadedImages()[0].data.name, "new1.png");
  EXPECT_EQ(filesIn(cache("DynamicMoreApps")),
            (std::vector<std::string>{"DynamicMoreApps.xml", "new1.png", "old1.png", "old2.png"}));

  // A version that is not a number never refreshes the strip.
  newRun();
  server.forget();
  server.put(kStripVersion, "soon");
  MoreApps::init();
  finish(MoreApps::downloader());
  EXPECT_TRUE(MoreApps::isLoadingDone());
  EXPECT_EQ(askedFor(kStripList), 0);
}

TEST_F(PromoTest, APanelVersionChangeClearsTheOldFolderFirst) {
  servePanel("5", apps(2, "old"));
  SplashScreenMoreApps::init();
  finish(SplashScreenMoreApps::downloader());
  ASSERT_TRUE(SplashScreenMoreApps::isLoadingDone());

  // Lower, but different: the panel downloads again from an empty folder.
  newRun();
  servePanel("4", apps(1, "new"));
  SplashScreenMoreApps::init();
  finish(SplashScreenMoreApps::downloader());
  ASSERT_TRUE(SplashScreenMoreApps::isLoadingDone());
  EXPECT_EQ(filesIn(cache("SplashScreenMoreApps")), (std::vector<std::string>{"DynamicMoreApps.xml", "new1.png"}));
  EXPECT_EQ(rt::records("SplashScreenMoreApps").getNumber("versionNumber", -1), 4);

  // Not a number: stored as such, and every start refreshes.
  for (int run = 0; run < 2; ++run) {
    newRun();
    server.forget();
    server.put(kPanelVersion, "x");
    SplashScreenMoreApps::init();
    finish(SplashScreenMoreApps::downloader());
    EXPECT_TRUE(SplashScreenMoreApps::isLoadingDone());
    EXPECT_EQ(askedFor(kPanelList), 1) << "run " << run;
    EXPECT_TRUE(std::isnan(rt::records("SplashScreenMoreApps").get("versionNumber").asNumber(0)));
  }
}

TEST_F(PromoTest, AFailurePartWayStoresNothingShowsNothingAndIsNotRetried) {
  auto three = apps(3);
  servePanel("1", three);
  serveStrip("1", three);
  server.remove("/icons/app2.png");
  SplashScreenMoreApps::init();
  MoreApps::init();
  finish(SplashScreenMoreApps::downloader());
  finish(MoreApps::downloader());
  for (promo::Downloader* d : {&SplashScreenMoreApps::downloader(), &MoreApps::downloader()}) {
    EXPECT_FALSE(d->isLoadingDone()) << d->kind().record;
    EXPECT_TRUE(rt::records(d->kind().record).get("Data").isAbsent()) << d->kind().record;
  }
  // The panel's record was cleared for the refresh; the strip's keeps its version.
  EXPECT_FALSE(rt::records("SplashScreenMoreApps").has("versionNumber"));
  EXPECT_EQ(rt::records("DynamicMoreApps").getNumber("versionNumber", -1), 0);
  // One try each in this run: the third icon is never asked for.
  settle(60000);
  EXPECT_EQ(askedFor("/icons/app2.png"), 2);
  EXPECT_EQ(askedFor("/icons/app3.png"), 0);
  EXPECT_EQ(askedFor(kPanelVersion), 1);

  // The next start tries again and gets everything.
  newRun();
  serveIcons(three);
  SplashScreenMoreApps::init();
  finish(SplashScreenMoreApps::downloader());
  EXPECT_TRUE(SplashScreenMoreApps::isLoadingDone());
}

// A cached icon is decoded on a worker: one whose PNG chunk claims more bytes
// than the file holds is refused there with a log line, and the list shows
// nothing rather than a broken picture.
TEST_F(PromoTest, ACachedIconThatDoesNotDecodeStopsTheListWithALogLine) {
  servePanel("1", apps(2));
  SplashScreenMoreApps::init();
  finish(SplashScreenMoreApps::downloader());
  ASSERT_TRUE(SplashScreenMoreApps::isLoadingDone());
  std::string damaged = promotest::pngBytes(10, 10, 0xff0000ff);
  // The header chunk's length field (bytes 8..11) now claims about 2 GB.
  damaged[8] = '\x7a';
  damaged[9] = '\x7a';
  {
    std::ofstream out(cache("SplashScreenMoreApps") / "app2.png", std::ios::binary | std::ios::trunc);
    out << damaged;
  }
  newRun();
  cgtest::LogCapture log;
  SplashScreenMoreApps::init();
  finish(SplashScreenMoreApps::downloader());
  EXPECT_FALSE(SplashScreenMoreApps::isLoadingDone());
  EXPECT_EQ(log.count({"cached icon 2", "is not a picture"}), 1) << log.all();
}

TEST_F(PromoTest, NoNetworkShowsNothingEvenWithAFullCache) {
  servePanel("1", apps(2));
  SplashScreenMoreApps::init();
  finish(SplashScreenMoreApps::downloader());
  ASSERT_TRUE(SplashScreenMoreApps::isLoadingDone());
  newRun();
  std::string error;
  // A port nobody listens on.
  ASSERT_TRUE(rt::settings().applyOverride("promo.moreAppsHost=http://127.0.0.1:9/", error));
  SplashScreenMoreApps::init();
  finish(SplashScreenMoreApps::downloader());
  EXPECT_FALSE(SplashScreenMoreApps::isLoadingDone());
  EXPECT_EQ(rt::records("SplashScreenMoreApps").getList("Data").size(), 2u);
}

TEST_F(PromoTest, WithoutAHostNothingIsFetchedOrWritten) {
  std::string error;
  ASSERT_TRUE(rt::settings().applyOverride("promo.moreAppsHost=\"\"", error));
  servePanel("1", apps(1));
  SplashScreenMoreApps::init();
  MoreApps::init();
  settle(1000);
  EXPECT_TRUE(server.asked().empty());
  EXPECT_FALSE(SplashScreenMoreApps::isLoadingDone());
  EXPECT_FALSE(rt::records("SplashScreenMoreApps").has("versionNumber"));
  EXPECT_FALSE(std::filesystem::exists(cache("SplashScreenMoreApps")));
}

TEST_F(PromoTest, AHostileListWritesNothingOutsideItsFolderAndOpensNothing) {
  // Names that climb out of the folder are made plain names inside it; a
  // link that is not http or https is never opened.
  std::vector<promotest::App> hostile{{"../../escape.png", "appstore", "0.25", "javascript:alert(1)"},
                                      {"/etc/passwd", "appstore", "0.25", "file:///etc/passwd"}};
  server.put(kPanelVersion, "1");
  server.put(kPanelList, list(hostile));
  server.put("/icons/../../escape.png", promotest::pngBytes(10, 10, 0xff0000ff));
  server.put("/icons//etc/passwd", promotest::pngBytes(10, 10, 0xff00ff00));
  // The names reach the server as the list spells them; serve what it asks.
  for (const auto& a : hostile) server.put("/icons/" + a.image, promotest::pngBytes(10, 10, 0xff00ff00));
  const auto before = filesIn(rt::storageRoot());
  SplashScreenMoreApps::init();
  finish(SplashScreenMoreApps::downloader());
  const auto after = filesIn(rt::storageRoot());
  for (const auto& f : after) {
    if (std::find(before.begin(), before.end(), f) == before.end()) {
      EXPECT_TRUE(f.starts_with("SplashScreenMoreApps/")) << f;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(rt::storageRoot()).parent_path() / "escape.png"));
  for (const auto& app : SplashScreenMoreApps::getLoadedImages()) {
    EXPECT_FALSE(promo::openOutside(app.data.clickLink, "test link"));
  }
  EXPECT_TRUE(opened().empty());

  // An "icon" that is a web page stops the refresh: nothing stored, nothing shown.
  newRun();
  auto one = apps(1, "page");
  servePanel("2", one);
  server.put("/icons/page1.png", "<html><script>alert(1)</script></html>");
  SplashScreenMoreApps::init();
  finish(SplashScreenMoreApps::downloader());
  EXPECT_FALSE(SplashScreenMoreApps::isLoadingDone());
  EXPECT_TRUE(rt::records("SplashScreenMoreApps").get("Data").isAbsent());
  EXPECT_FALSE(std::filesystem::exists(cache("SplashScreenMoreApps") / "page1.png"));
}

// Numbers and names of a downloaded list are bounded before anything is
// fetched for them: a scale no screen can show, or a file name that would
// replace the cached list, a version file or a file of another kind, drops
// the entry with a log line; the rest of the list goes on.
TEST_F(PromoTest, EntriesWithScalesOrNamesOutOfBoundsAreLeftOutWithALogLine) {
  cgtest::LogCapture log;
  const std::vector<promotest::App> entries{
      {"big.png", "appstore", "3", "https://store.example/x"},
      {"huge.png", "appstore", "1e9", "https://store.example/x"},
      {"negative.png", "appstore", "-0.25", "https://store.example/x"},
      {"overflow.png", "appstore", "1e400", "https://store.example/x"},
      {"nan.png", "appstore", "nan", "https://store.example/x"},
      {"DynamicMoreApps.xml", "appstore", "0.15", "https://store.example/x"},
      {"dynamicmoreapps.XML", "appstore", "0.15", "https://store.example/x"},
      {"Didirazodez-BottomMoreapps_Android.txt", "appstore", "0.15", "https://store.example/x"},
      {"notes.txt", "appstore", "0.15", "https://store.example/x"},
      {"ok.png", "appstore", "0.15", "https://store.example/ok"},
  };
  server.put(kStripVersion, "1");
  const std::string xml = list(entries, false);
  server.put(kStripList, xml);
  // Every name is served a real picture, so only the name could stop it.
  for (const auto& a : entries) server.put("/icons/" + a.image, promotest::pngBytes(20, 20, 0xff0000ff));
  MoreApps::init();
  finish(MoreApps::downloader());
  ASSERT_TRUE(MoreApps::isLoadingDone());
  ASSERT_EQ(MoreApps::getLoadedImages().size(), 1u);
  EXPECT_EQ(MoreApps::getLoadedImages()[0].data.name, "ok.png");
  EXPECT_EQ(filesIn(cache("DynamicMoreApps")), (std::vector<std::string>{"DynamicMoreApps.xml", "ok.png"}));
  std::ifstream in(cache("DynamicMoreApps") / "DynamicMoreApps.xml", std::ios::binary);
  std::stringstream kept;
  kept << in.rdbuf();
  EXPECT_EQ(kept.str(), xml) << "the cached list was replaced";
  EXPECT_EQ(rt::records("DynamicMoreApps").getList("Data").size(), 1u);
  EXPECT_EQ(log.count({"left out", "scale"}), 5) << log.all();
  EXPECT_EQ(log.count({"left out", "file name is refused"}), 4) << log.all();
  for (const auto& a : entries)
    if (a.image != "ok.png") {
      EXPECT_EQ(askedFor("/icons/" + a.image), 0) << a.image;
    }

  // A record written before these checks is read with the same rules.
  rt::Value::List data = rt::records("DynamicMoreApps").getList("Data");
  promo::Entry stale = promo::Entry::fromValue(data[0]);
  stale.name = "DynamicMoreApps.xml";
  data.push_back(stale.toValue(false));
  rt::records("DynamicMoreApps").set("Data", data);
  newRun();
  MoreApps::init();
  finish(MoreApps::downloader());
  ASSERT_TRUE(MoreApps::isLoadingDone());
  EXPECT_EQ(MoreApps::getLoadedImages().size(), 1u);
}

TEST(MoreAppsList, ReadsAtMostSixtyEntries) {
  std::string xml = "<r><download>";
  for (int i = 0; i < 500; ++i) xml += "<list>http://h/" + std::to_string(i) + ".png</list>";
  xml += "</download><functions>";
  for (int i = 0; i < 500; ++i) xml += "<Img Image='" + std::to_string(i) + ".png' scale='0.2'/>";
  xml += "</functions></r>";
  promo::ThumbsList list;
  std::string error;
  ASSERT_TRUE(promo::parseThumbsList(xml, false, list, error)) << error;
  EXPECT_EQ(list.entries.size(), promo::kMaxEntries);
}

TEST_F(PromoTest, AListThatDoesNotParseLeavesTheStripCacheAsItWas) {
  serveStrip("1", apps(2, "strip"));
  MoreApps::init();
  finish(MoreApps::downloader());
  ASSERT_TRUE(MoreApps::isLoadingDone());
  const auto data = rt::records("DynamicMoreApps").getList("Data");
  newRun();
  server.put(kStripVersion, "2");
  server.put(kStripList, "<root><download><list>");
  MoreApps::init();
  finish(MoreApps::downloader());
  EXPECT_FALSE(MoreApps::isLoadingDone());
  EXPECT_EQ(rt::records("DynamicMoreApps").getList("Data"), data);
  EXPECT_EQ(rt::records("DynamicMoreApps").getNumber("versionNumber", -1), 1);
}

TEST_F(PromoTest, TwoEntriesSharingAnImageShareOneCacheFile) {
  std::vector<promotest::App> two{{"same.png", "appstore", "0.25", "https://a"}, {"same.png", "appstore", "0.25", "https://b"}};
  server.put(kStripVersion, "1");
  server.put(kStripList, list(two, false));
  server.put("/icons/same.png", promotest::pngBytes(30, 20, 0xff0000ff));
  MoreApps::init();
  finish(MoreApps::downloader());
  ASSERT_TRUE(MoreApps::isLoadingDone());
  ASSERT_EQ(MoreApps::getLoadedImages().size(), 2u);
  EXPECT_EQ(filesIn(cache("DynamicMoreApps")), (std::vector<std::string>{"DynamicMoreApps.xml", "same.png"}));
  EXPECT_EQ(askedFor("/icons/same.png"), 2);
}

}  // namespace
