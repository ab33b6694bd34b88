// The services' part of a start with adverts allowed, with a stand-in shell
// that runs its start-up steps in order: the consent form shows, the user
// accepts it, and start-up goes on once.
#include <gtest/gtest.h>

#include "Support.h"

namespace {

using cgtest::ServicesTest;
using namespace services;

class StartTest : public ServicesTest {
 protected:
  // The shell's constructor, as far as the services go.
  void constructShell() {
    RemoteConfigFirebase::setup();
    startAds();  // AdsHandler.init, then the advert timer starts
    RateBox::init();
    FirebaseHandler::init();
    UsageAnalytics().track("App Started ");
  }
  // The end of the brand splash and the consent or intro-video choice.
  void splashEnds() {
    if (RemoteConfigFirebase::canShowAds()) {
      AdsHandler::loadInterstitialAd();
      gapOpen = true;
    }
    if (RemoteConfigFirebase::canShowAds() && !rt::records("UMPStatus").getBool("status", false))
      UMPLoadingScene::addLoadingScene();
    else if (RemoteConfigFirebase::canShowAds())
      ++callEntry;
    else
      introVideo = true;
  }
  bool gapOpen = false, introVideo = false;
};

TEST_F(StartTest, AStartWithAdvertsAllowedShowsTheConsentFormAndGoesOnOnceItIsAccepted) {
  set(R"(remoteConfig.values={"show_ads":"true"})");
  constructShell();
  advance(6000);  // the splash ends; the fetch and the consent cycle are done
  splashEnds();
  ASSERT_TRUE(UMPLoadingScene::checkForLoadingActive());
  advance(2000);
  ASSERT_NE(find("consentFormLayer"), nullptr);
  tap("consentBtn");
  EXPECT_EQ(callEntry, 1);
  EXPECT_FALSE(UMPLoadingScene::checkForLoadingActive());
  EXPECT_TRUE(rt::records("UMPStatus").getBool("status", false));
  EXPECT_EQ(adsTimer, 1) << "the advert preloaded at the splash's end was dropped";
  EXPECT_EQ(rt::EventLog::instance().take().front(), R"({"service":"usage","event":"App Started ","params":{}})");

  // The next start goes straight on.
  newRun();
  callEntry = 0;
  linkShell();
  constructShell();
  advance(6000);
  splashEnds();
  EXPECT_FALSE(UMPLoadingScene::checkForLoadingActive());
  EXPECT_EQ(callEntry, 1);
}

TEST_F(StartTest, AStartWithAdvertsOffNeverShowsTheConsentScene) {
  constructShell();
  advance(6000);
  splashEnds();
  EXPECT_TRUE(introVideo);
  EXPECT_FALSE(UMPLoadingScene::checkForLoadingActive());
  EXPECT_EQ(AdsHandler::m_interstitialAd, nullptr);
  EXPECT_TRUE(UMPConsent::m_isFormLoaded) << "consent information is still requested at every start";
}

}  // namespace
