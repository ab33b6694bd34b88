// Interstitial adverts: set-up for a child audience, the pacing of loads by
// the failure counter and the advert timer, showing and dismissing, and
// replaced adverts whose events must not touch the current one.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Support.h"
#include "platform/Device.h"
#include "services/AdService.h"
#include "services/ShellLink.h"

namespace {

using cgtest::ServicesTest;
using services::AdsHandler;

class AdsTest : public ServicesTest {
 protected:
  void SetUp() override {
    // The base set-up loads the settings file, so it has to run before the two overrides that give
    // these tests their round delays.
    ServicesTest::SetUp();
    set("ads.initDelayMs=200");
    set("ads.loadDelayMs=500");
  }
  // Goes through a dynamic_cast to a reference, which throws std::bad_cast when another backend is
  // installed, so a test that calls setAds cannot use it.
  [[nodiscard]] const services::desktop::AdStats& stats() { return desktopAds().stats(); }
  [[nodiscard]] bool adUp() { return find("interstitialAdLayer") != nullptr; }
};

TEST_F(AdsTest, SetUpConfiguresRequestsForChildrenAndStartsAConsentCycle) {
  startAds();
  EXPECT_EQ(stats().setups, 1);
  EXPECT_EQ(desktopConsent().stats().updatesRequested, 0) << "not before the service is initialised";
  // Set-up itself is counted at once, but the request configuration and the consent update wait
  // for the 200 ms initialisation.
  advance(200);
  EXPECT_TRUE(stats().childDirected);
  EXPECT_EQ(stats().maxAdContentRating, "G");
  EXPECT_EQ(desktopConsent().stats().updatesRequested, 1);
  EXPECT_FALSE(services::RemoteConfigFirebase::canShowAds()) << "the cycle runs whatever the remote switch says";
}

TEST_F(AdsTest, AFailedLoadWaitsForTheAdvertTimerBeforeTheNextRequest) {
  set("ads.loadSucceeds=false");
  startAds();
  // Loading at 1000 instead of 0 keeps two deadlines apart: the launch timer would end at 90000,
  // the one restarted by the failure at 1500 + 90000 = 91500.
  advance(1000);
  AdsHandler::loadInterstitialAd();
  advance(500);  // t = 1500: the load fails
  EXPECT_EQ(AdsHandler::m_interstitialAd, nullptr);
  EXPECT_EQ(AdsHandler::interstetial_counter, 1);
  EXPECT_EQ(adsTimer, 1) << "a failed load still opens the gap later";
  EXPECT_EQ(stats().loadsRequested, 1);
  // The timer restarted at 1500, so the launch timer's 90000 passes quietly.
  advance(89999);  // t = 91499
  EXPECT_EQ(stats().loadsRequested, 1);
  advance(1);  // t = 91500
  // The expiry makes the second request and takes the failure counter back to 0 in the same step.
  EXPECT_EQ(stats().loadsRequested, 2);
  EXPECT_EQ(AdsHandler::interstetial_counter, 0);
  // That one fails too: again 90000 ms of quiet.
  advance(500);
  // The second load fails at 92000, so the next request is due at 182000; the two steps below stop
  // at 181999 and then reach it.
  EXPECT_EQ(AdsHandler::interstetial_counter, 1);
  advance(89999);
  EXPECT_EQ(stats().loadsRequested, 2);
  advance(1);
  EXPECT_EQ(stats().loadsRequested, 3);
}

// Unlike a failed load, a dismissal leaves the failure counter alone, so the next request does not
// wait for the timer.
TEST_F(AdsTest, ADismissedAdvertIsFollowedByANewRequestAtOnce) {
  startAds();
  AdsHandler::loadInterstitialAd();
  advance(500);
  ASSERT_TRUE(AdsHandler::m_interstitialAd->isLoaded());
  AdsHandler::showInterstitialAd();
  advance(0);
  EXPECT_TRUE(adUp());
  EXPECT_TRUE(AdsHandler::adOnScreen());
  EXPECT_EQ(AdsHandler::interstetial_counter, 0);

  // tap ends with advance(0), which runs posted callbacks without moving the clock. The equal
  // times show that the new request came with no delay.
  const double before = now();
  tap("closeBtn");
  EXPECT_EQ(now(), before);
  EXPECT_FALSE(adUp());
  EXPECT_EQ(adsTimer, 1);
  EXPECT_EQ(stats().destroyed, 1);
  EXPECT_EQ(stats().loadsRequested, 2);
  ASSERT_NE(AdsHandler::m_interstitialAd, nullptr);
  advance(500);
  EXPECT_TRUE(AdsHandler::m_interstitialAd->isLoaded());
}

TEST_F(AdsTest, AnAdvertSetToCloseByItselfIsDismissedAfterItsTime) {
  set("ads.autoCloseMs=5000");
  startAds();
  AdsHandler::loadInterstitialAd();
  advance(500);
  AdsHandler::showInterstitialAd();
  // The advert is shown at 500 and has to stay until 5500; stopping one millisecond short pins the
  // exact moment.
  advance(4999);
  EXPECT_TRUE(adUp());
  advance(1);
  EXPECT_FALSE(adUp());
  EXPECT_EQ(adsTimer, 1);
  EXPECT_EQ(stats().loadsRequested, 2);
}

TEST_F(AdsTest, TheAdvertTakesEveryTapSoNothingUnderItReacts) {
  int clicks = 0;
  auto under = std::make_shared<rt::Container>();
  under->graphics().beginFill(0xff0000);
  under->graphics().drawRect(0, 0, 1280, 720);
  under->addEventListener(rt::ev::CLICK, [&](rt::Event&) { ++clicks; });
  // Added before the advert, so the advert's layer lies above it.
  m_rt.stage().addChild(under);
  startAds();
  AdsHandler::loadInterstitialAd();
  advance(500);
  AdsHandler::showInterstitialAd();
  // No advance comes between the show and this tap, so the layer must already be catching taps
  // when showInterstitialAd returns.
  tapAt(640, 360);
  tapAt(5, 715);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(adUp());
  tap("closeBtn");
  tapAt(640, 360);
  // The same point now counts, which proves that the container was clickable and that the advert
  // was what held the earlier taps back.
  EXPECT_EQ(clicks, 1);
}

// Phones and tablets come in many shapes: on each, the advert covers the
// screen with its scenery, its close button and badge lie whole at the top
// corners, its panel in the middle, and nothing of it runs off an edge.
TEST_F(AdsTest, TheAdvertFitsEveryScreenShapeAndItsCloseButtonIsWholeOnIt) {
  struct Shape {
    double w, h;
  };
  // The shapes run from 4:3 (1024 x 768) to 20:9 (2400 x 1080), so both spare height and spare
  // width are tried.
  const Shape shapes[] = {{1280, 720},  {2400, 1080}, {2436, 1125}, {1024, 768},  {2048, 1536}, {1280, 800},
                          {2560, 1600}, {1920, 1280}, {1280, 768},  {3200, 1440}, {2960, 1440}, {2340, 1080}};
  startAds();
  for (const Shape& sh : shapes) {
    SCOPED_TRACE(std::to_string(static_cast<int>(sh.w)) + "x" + std::to_string(static_cast<int>(sh.h)));
    // The link keeps this lambda beyond the loop pass, so sh is captured by value; a reference
    // would dangle once the array is gone.
    services::shellLink().screen = [sh] { return services::ShellLink::Screen{sh.w, sh.h, sh.w / 2, sh.h / 2}; };
    AdsHandler::loadInterstitialAd();
    // Twelve passes of 500 ms make 6000 ms, far from the 90000 ms timer, so no timed replacement
    // gets into the loop.
    advance(500);
    AdsHandler::showInterstitialAd();
    advance(0);
    ASSERT_TRUE(adUp());
    // ASSERT macros need a function returning void, so a missing object is reported with EXPECT
    // and measured as an empty rectangle.
    auto box = [&](const char* name) {
      rt::DisplayObject* o = find(name);
      EXPECT_NE(o, nullptr) << name;
      return o ? o->getBounds(nullptr) : rt::Rect{};
    };
    // Half a unit of slack absorbs rounding from scaling: on a 1024 wide screen a right edge at
    // 1024.5 still passes.
    auto onScreen = [&](const rt::Rect& b) {
      return b.x >= -0.5 && b.y >= -0.5 && b.x + b.width <= sh.w + 0.5 && b.y + b.height <= sh.h + 0.5;
    };
    const rt::Rect close = box("closeBtn"), badge = box("badge"), panel = box("panel");
    for (const char* n : {"closeBtn", "badge", "badgeTxt", "panel", "title", "message"}) EXPECT_TRUE(onScreen(box(n))) << n;
    const rt::Rect scene = box("scene");
    // The opposite test to onScreen: the scenery may run past the edges but must not stop more
    // than half a unit short of one.
    EXPECT_TRUE(scene.x <= 0.5 && scene.y <= 0.5 && scene.x + scene.width >= sh.w - 0.5 && scene.y + scene.height >= sh.h - 0.5)
        << "the scenery leaves a band";
    // On 1280 x 720 the button has to start right of 1024 and above 144, be at least 43.2 wide,
    // and the badge has to end left of 256.
    EXPECT_GT(close.x, sh.w * 0.8) << "the close button keeps to the right corner";
    EXPECT_LT(close.y, sh.h * 0.2);
    EXPECT_LT(badge.x + badge.width, sh.w * 0.2) << "the badge keeps to the left corner";
    // Either is enough: wholly to the right of the panel or wholly above it.
    EXPECT_TRUE(close.x > panel.x + panel.width || close.y + close.height < panel.y) << "the close button is clear of the panel";
    EXPECT_GE(close.width, 0.06 * sh.h) << "big enough to tap";
    tapAt(close.x + close.width / 2, close.y + close.height / 2);
    EXPECT_FALSE(adUp()) << "its close button did not close it";
    advance(0);
  }
}

TEST_F(AdsTest, TheBackKeyClosesTheAdvertAndGoesNoFurther) {
  int keys = 0;
  m_rt.stage().addEventListener(rt::ev::KEY_DOWN, [&](rt::Event& e) {
    ++keys;
    e.preventDefault();
  });
  startAds();
  AdsHandler::loadInterstitialAd();
  advance(500);
  AdsHandler::showInterstitialAd();
  advance(0);
  ASSERT_TRUE(adUp());
  // backKey returns true both here and with no advert up, so the count of keys is what tells who
  // took the key.
  EXPECT_TRUE(rt::Device::get().backKey());
  advance(0);
  EXPECT_FALSE(adUp());
  EXPECT_EQ(keys, 0) << "the key reached the app under the advert";
  EXPECT_EQ(adsTimer, 1) << "dismissed as by its button";
  // With no advert up, the key is the app's again.
  EXPECT_TRUE(rt::Device::get().backKey());
  EXPECT_EQ(keys, 1);
}

TEST_F(AdsTest, ShowDoesNothingWithoutALoadedAdvertAndAFailedShowKeepsItCurrent) {
  startAds();
  AdsHandler::showInterstitialAd();  // none yet
  AdsHandler::loadInterstitialAd();
  AdsHandler::showInterstitialAd();  // still loading
  advance(0);
  EXPECT_FALSE(adUp());

  set("ads.showSucceeds=false");
  advance(500);
  auto ad = AdsHandler::m_interstitialAd;
  AdsHandler::showInterstitialAd();
  // Leaves time for a late effect of the failed show; at 1500 in total the advert timer is still
  // far off, so a second request could only come from the show.
  advance(1000);
  EXPECT_FALSE(adUp());
  EXPECT_EQ(AdsHandler::m_interstitialAd, ad);
  EXPECT_EQ(adsTimer, 0) << "no destroy, so the gap stays closed";
  EXPECT_EQ(stats().loadsRequested, 1);
}

TEST_F(AdsTest, TheAdvertTimerRequestsANewAdvertEvenWithAdvertsOffAndReplacesTheCurrentOne) {
  ASSERT_FALSE(services::RemoteConfigFirebase::canShowAds());
  startAds();
  AdsHandler::loadInterstitialAd();
  advance(1000);
  auto first = AdsHandler::m_interstitialAd;
  ASSERT_TRUE(first->isLoaded());
  // A successful load at 500 does not restart the timer; if it did, the replacement would come at
  // 90500 and the counts below would still be 1 and 0.
  advance(89000);  // t = 90000: the launch timer ends
  EXPECT_EQ(stats().interstitialsCreated, 2);
  EXPECT_NE(AdsHandler::m_interstitialAd, first);
  EXPECT_EQ(stats().destroyed, 1) << "the replaced one is released";
  EXPECT_EQ(adsTimer, 0) << "a replacement is not a destroy of the current advert";
  advance(500);
  EXPECT_TRUE(AdsHandler::m_interstitialAd->isLoaded());
}

TEST_F(AdsTest, AnAdvertOnScreenIsNotReplacedByTheTimerAndItsDismissalLoadsTheNext) {
  startAds();
  AdsHandler::loadInterstitialAd();
  advance(89000);
  AdsHandler::showInterstitialAd();
  advance(1000);  // t = 90000 while the advert shows
  EXPECT_TRUE(adUp());
  // The timer ran out without creating anything; the second advert appears only with the dismissal
  // below.
  EXPECT_EQ(stats().interstitialsCreated, 1);
  tap("closeBtn");
  EXPECT_EQ(adsTimer, 1);
  EXPECT_EQ(stats().interstitialsCreated, 2);
}

TEST_F(AdsTest, NothingIsLoadedWhereInterstitialsAreMissing) {
  for (const char* s : {"ads.supported=false", "ads.interstitialSupported=false"}) {
    SCOPED_TRACE(s);
    newRun();
    // Loaded again so that the second case departs from the shipped values by its own override and
    // not by the first one's.
    ASSERT_TRUE(rt::settings().load(std::string(CG_TEST_SOURCE_DIR) + "/data/settings.json"));
    set(s);
    startAds();
    AdsHandler::loadInterstitialAd();
    advance(1000);
    EXPECT_EQ(AdsHandler::m_interstitialAd, nullptr);
    EXPECT_EQ(stats().interstitialsCreated, 0);
    EXPECT_TRUE(m_log.has("interstitials are not supported"));
  }
}

// An advert service that still delivers events an advert had queued before
// it was replaced and released.
class LateEventAds : public services::AdService {
 public:
  // Keeps the listeners as public members, so the test fires each event by hand and in the order
  // it wants.
  struct Ad : services::Interstitial {
    services::Notice loaded, shown, dismissed;
    services::ErrorNotice error;
    // Set by the test, because load does nothing here and the handler shows only an advert that
    // reports itself loaded.
    bool isLoadedFlag = false;
    void setAdUnitId(const std::string&) override {}
    void setLoadListeners(services::Notice l, services::ErrorNotice e) override {
      loaded = std::move(l);
      error = std::move(e);
    }
    void clearLoadListeners() override {}  // the queued events still come
    void setShowListeners(services::Notice s, services::Notice d) override {
      shown = std::move(s);
      dismissed = std::move(d);
    }
    void clearShowListeners() override {}
    void load() override {}
    [[nodiscard]] bool isLoaded() const override { return isLoadedFlag; }
    void show() override {}
    void destroy() override {}
  };
  // Shares ownership of the adverts, so one that the handler has let go stays alive to send its
  // late events.
  std::vector<std::shared_ptr<Ad>> made;

  [[nodiscard]] bool isSupported() const override { return true; }
  void setup() override {}
  // Calls neither notice, so the service never becomes initialised and no consent cycle mixes into
  // the counts.
  void initialise(services::Notice, services::ErrorNotice) override {}
  void setRequestConfiguration(bool, const std::string&) override {}
  [[nodiscard]] bool isInterstitialSupported() const override { return true; }
  std::shared_ptr<services::Interstitial> createInterstitial() override {
    made.push_back(std::make_shared<Ad>());
    return made.back();
  }
};

TEST_F(AdsTest, EventsOfAReplacedAdvertAreIgnored) {
  auto owned = std::make_unique<LateEventAds>();
  // Moving the unique_ptr hands over ownership but not the object's place in memory, so this
  // reference stays valid while the backend is installed.
  LateEventAds& fake = *owned;
  services::Backends::setAds(std::move(owned));
  startAds();

  AdsHandler::loadInterstitialAd();
  auto first = fake.made.at(0);
  first->isLoadedFlag = true;
  first->loaded();
  AdsHandler::showInterstitialAd();
  AdsHandler::destroyInterstitialAd();  // as consent does, with the first one still showing on the platform
  ASSERT_EQ(adsTimer, 1);
  // Destroying the current advert asks for its successor at once, so the second one exists before
  // the first one's late events arrive.
  ASSERT_EQ(fake.made.size(), 2u);
  auto second = fake.made.at(1);
  ASSERT_EQ(AdsHandler::m_interstitialAd, second);

  // The first one's late events: a dismissal and an error.
  first->dismissed();
  first->error("late");
  EXPECT_EQ(AdsHandler::m_interstitialAd, second);
  EXPECT_EQ(adsTimer, 1);
  EXPECT_EQ(AdsHandler::interstetial_counter, 0);
  EXPECT_EQ(fake.made.size(), 2u);

  // The current one's own events still count.
  second->error("no fill");
  // The same kind of event as the late error above, but from the current advert: it is dropped,
  // the shell is called again and the failure is counted.
  EXPECT_EQ(AdsHandler::m_interstitialAd, nullptr);
  EXPECT_EQ(adsTimer, 2);
  EXPECT_EQ(AdsHandler::interstetial_counter, 1);
}

}  // namespace
