// The consent loading scene and the consent cycle: when the form shows, when
// the scene closes, what a dismissal stores, and that start-up goes on
// exactly once whatever the consent service does.
#include <gtest/gtest.h>

#include "Support.h"

namespace {

using cgtest::ServicesTest;
using services::UMPConsent;
using services::UMPLoadingScene;

// Advert service ready at 200 ms, consent information at 500 ms, form at 800 ms.
class ConsentSceneTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    freshSettings();
  }
  // The shipped settings with the timings above.
  void freshSettings() {
    ASSERT_TRUE(rt::settings().load(std::string(CG_TEST_SOURCE_DIR) + "/data/settings.json"));
    set("ads.initDelayMs=200");
    set("consent.delayMs=300");
    set("consent.status=\"required\"");
  }
  // A new run with fresh settings and a fresh count of callEntry.
  void restart() {
    newRun();
    freshSettings();
    callEntry = 0;
  }
  [[nodiscard]] bool sceneUp() const { return UMPLoadingScene::checkForLoadingActive(); }
  [[nodiscard]] bool formUp() { return find("consentFormLayer") != nullptr; }
  [[nodiscard]] rt::Value storedStatus() const { return rt::records("UMPStatus").get("status"); }
};

TEST_F(ConsentSceneTest, AFormLoadedBeforeTheSceneShowsTwoSecondsAfterItOpens) {
  startAds();
  advance(1000);
  ASSERT_TRUE(UMPConsent::m_isFormLoaded);

  UMPLoadingScene::addLoadingScene();
  EXPECT_TRUE(sceneUp());
  EXPECT_NE(find("umpLoading"), nullptr);
  advance(1999);
  EXPECT_FALSE(formUp());
  advance(1);
  EXPECT_TRUE(formUp());
  EXPECT_TRUE(sceneUp()) << "the form shows over the scene";
  EXPECT_EQ(callEntry, 0);
}

TEST_F(ConsentSceneTest, AFormStillLoadingShowsTheMomentItLoads) {
  startAds();
  advance(100);
  UMPLoadingScene::addLoadingScene();
  advance(699);  // t = 799
  EXPECT_FALSE(formUp());
  advance(1);  // t = 800: the form has loaded
  EXPECT_TRUE(formUp());
  EXPECT_EQ(callEntry, 0);
}

TEST_F(ConsentSceneTest, ConsentObtainedStoresItClosesTheSceneDropsTheHeldAdvertAndStartsANewCycle) {
  startAds();
  services::AdsHandler::loadInterstitialAd();
  advance(1000);  // the advert has loaded, the form too
  ASSERT_NE(services::AdsHandler::m_interstitialAd, nullptr);
  ASSERT_TRUE(services::AdsHandler::m_interstitialAd->isLoaded());
  UMPLoadingScene::addLoadingScene();
  advance(2000);
  ASSERT_TRUE(formUp());

  tap("consentBtn");
  EXPECT_FALSE(formUp());
  EXPECT_FALSE(sceneUp());
  EXPECT_EQ(find("umpLoading"), nullptr);
  EXPECT_EQ(callEntry, 1);
  EXPECT_EQ(storedStatus(), rt::Value(true));
  // The held advert was destroyed: the gap opens later and a new one loads at once.
  EXPECT_EQ(adsTimer, 1);
  EXPECT_EQ(desktopAds().stats().destroyed, 1);
  EXPECT_EQ(desktopAds().stats().loadsRequested, 2);
  // A new consent cycle, which does not bring the form back on its own.
  EXPECT_EQ(desktopConsent().stats().updatesRequested, 2);
  advance(5000);
  EXPECT_TRUE(UMPConsent::m_isFormLoaded);
  EXPECT_FALSE(formUp());
  EXPECT_EQ(callEntry, 1);

  // Flushed: the next run reads it from disk.
  newRun();
  EXPECT_EQ(storedStatus(), rt::Value(true));
}

// A cycle that failed before the scene opened: it closes 2000 ms after opening.
TEST_F(ConsentSceneTest, ACycleThatFailedBeforeClosesTheSceneTwoSecondsAfterItOpens) {
  const std::vector<std::string> cases = {
      "consent.infoUpdateSucceeds=false", "consent.formAvailable=false", "consent.formLoadSucceeds=false",
      "consent.supported=false",
      // No advert service, or one that cannot start: no cycle can run at all.
      "ads.supported=false", "ads.initSucceeds=false"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c);
    restart();
    set(c);
    startAds();
    advance(1000);
    ASSERT_TRUE(UMPConsent::m_isLoadingFail);

    UMPLoadingScene::addLoadingScene();
    advance(1999);
    EXPECT_TRUE(sceneUp());
    EXPECT_EQ(callEntry, 0);
    advance(1);
    EXPECT_FALSE(sceneUp());
    EXPECT_EQ(callEntry, 1);
    EXPECT_TRUE(storedStatus().isAbsent());
    advance(100000);
    EXPECT_EQ(callEntry, 1);
  }
}

// A cycle still running when the scene opens and failing while it is up:
// the scene closes at the failure.
TEST_F(ConsentSceneTest, ACycleThatFailsWhileTheSceneIsUpClosesItAtOnce) {
  struct Case {
    std::string setting;
    double failsAt;
  };
  const std::vector<Case> cases = {{"consent.infoUpdateSucceeds=false", 500},
                                   {"consent.formAvailable=false", 500},
                                   {"consent.formLoadSucceeds=false", 800}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    restart();
    set(c.setting);
    const double t0 = now();
    startAds();
    advance(100);
    UMPLoadingScene::addLoadingScene();
    advance(c.failsAt - 101);
    EXPECT_TRUE(sceneUp());
    advance(1);
    EXPECT_EQ(now() - t0, c.failsAt);
    EXPECT_FALSE(sceneUp());
    EXPECT_EQ(callEntry, 1);
    EXPECT_TRUE(UMPConsent::m_isLoadingFail);
    advance(100000);
    EXPECT_EQ(callEntry, 1);
  }
}

TEST_F(ConsentSceneTest, ADismissalWithoutConsentStoresNothingAndEndsTheSceneOnce) {
  startAds();
  services::AdsHandler::loadInterstitialAd();
  advance(1000);
  UMPLoadingScene::addLoadingScene();
  advance(2000);
  ASSERT_TRUE(formUp());

  tap("declineBtn");
  EXPECT_FALSE(formUp());
  EXPECT_FALSE(sceneUp());
  EXPECT_EQ(callEntry, 1);
  EXPECT_TRUE(storedStatus().isAbsent());
  // Nothing else: the advert stays, no new cycle, and the form can be shown again.
  EXPECT_EQ(adsTimer, 0);
  EXPECT_NE(services::AdsHandler::m_interstitialAd, nullptr);
  EXPECT_EQ(desktopConsent().stats().updatesRequested, 1);
  EXPECT_FALSE(UMPConsent::m_isLoadingFail);
  UMPConsent::showForm(true);
  EXPECT_TRUE(formUp());
  advance(100000);
  EXPECT_EQ(callEntry, 1);
}

TEST_F(ConsentSceneTest, AConsentServiceThatNeverAnswersStillLetsStartUpGoOn) {
  set("consent.updateHangs=true");
  set("consent.sceneTimeoutMs=30000");
  startAds();
  UMPLoadingScene::addLoadingScene();
  advance(29999);
  EXPECT_TRUE(sceneUp());
  advance(1);
  EXPECT_FALSE(sceneUp());
  EXPECT_EQ(callEntry, 1);
}

TEST_F(ConsentSceneTest, TheWaitingLimitDoesNotCutAFormTheUserIsAnswering) {
  set("consent.sceneTimeoutMs=3000");
  startAds();
  UMPLoadingScene::addLoadingScene();
  advance(20000);
  EXPECT_TRUE(formUp());
  EXPECT_TRUE(sceneUp());
  EXPECT_EQ(callEntry, 0);
  tap("consentBtn");
  EXPECT_EQ(callEntry, 1);
}

TEST_F(ConsentSceneTest, ShowFormWithoutCompulsionShowsOnlyWhenConsentIsRequiredOrUnknown) {
  struct Case {
    const char* status;
    bool compulsory;
    bool shows;
  };
  const std::vector<Case> cases = {{"required", false, true},  {"unknown", false, true},
                                   {"obtained", false, false}, {"notRequired", false, false},
                                   {"obtained", true, true},   {"notRequired", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.status) + (c.compulsory ? " compulsory" : ""));
    restart();
    set(std::string("consent.status=\"") + c.status + "\"");
    startAds();
    advance(1000);
    ASSERT_TRUE(UMPConsent::m_isFormLoaded);
    UMPConsent::showForm(c.compulsory);
    EXPECT_EQ(formUp(), c.shows);
  }
}

TEST_F(ConsentSceneTest, TheSettingsPageFormStoresConsentWithoutAnyScene) {
  rt::records("UMPStatus").set("status", true);
  startAds();
  advance(1000);
  UMPConsent::showForm(true);
  ASSERT_TRUE(formUp());
  tap("consentBtn");
  EXPECT_EQ(storedStatus(), rt::Value(true));
  EXPECT_EQ(callEntry, 0);
  EXPECT_EQ(desktopConsent().stats().updatesRequested, 2);
}

TEST_F(ConsentSceneTest, TheFormTakesEveryTapSoNothingUnderItReacts) {
  int clicks = 0;
  auto under = std::make_shared<rt::Container>();
  under->graphics().beginFill(0xff0000);
  under->graphics().drawRect(0, 0, 1280, 720);
  under->addEventListener(rt::ev::CLICK, [&](rt::Event&) { ++clicks; });
  m_rt.stage().addChild(under);
  startAds();
  advance(1000);
  UMPConsent::showForm(true);
  tapAt(20, 20);
  tapAt(640, 60);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(formUp());
}

}  // namespace

namespace {

// Unattended runs: the form can close by itself, with or without consent.
TEST_F(ConsentSceneTest, AFormThatClosesByItselfFollowsTheSettingForConsent) {
  for (bool withConsent : {true, false}) {
    SCOPED_TRACE(withConsent);
    restart();
    rt::records("UMPStatus").clear();
    set("consent.autoDismissMs=1500");
    set(std::string("consent.dismissWithConsent=") + (withConsent ? "true" : "false"));
    startAds();
    advance(1000);
    UMPLoadingScene::addLoadingScene();
    advance(2000 + 1499);
    EXPECT_TRUE(formUp());
    advance(1);
    EXPECT_FALSE(formUp());
    EXPECT_FALSE(sceneUp());
    EXPECT_EQ(callEntry, 1);
    EXPECT_EQ(storedStatus().isAbsent(), !withConsent);
  }
}

}  // namespace
