// The stand-ins' art package: it loads, and every class and named child the
// services reach for is in it, so no plain fallback is ever drawn.
#include <gtest/gtest.h>

#include "Support.h"
#include "platform/Art.h"
#include "platform/MovieClip.h"
#include "platform/TextField.h"
#include "services/desktop/Layer.h"

namespace {

using cgtest::ServicesTest;

TEST_F(ServicesTest, TheStandInArtHoldsEveryClassAndChildTheServicesUse) {
  auto& lib = rt::ArtLibrary::instance();
  std::string error;
  // Has to succeed before any create call below, hence ASSERT.
  ASSERT_TRUE(lib.loadNow(services::desktop::kArtPackage, &error)) << error;
  struct Need {
    const char* cls;
    std::vector<std::string> children;  // buttons are clips; "x/txt" are text fields
  };
  const std::vector<Need> needs = {
      {"ServicesInterstitial", {"closeBtn"}},
      {"ServicesConsentForm", {"consentBtn", "declineBtn"}},
      {"ServicesRatingDialog", {"title", "message", "rateBtn/txt", "declineBtn/txt", "laterBtn/txt"}},
      {"ServicesReviewDialog", {"star1", "star2", "star3", "star4", "star5", "submitBtn", "notNowBtn"}},
      {"ServicesLoadScreen", {}},
      {"CircularLoading", {"spinner"}},
  };
  for (const auto& n : needs) {
    SCOPED_TRACE(n.cls);
    rt::ClipPtr c = lib.create(n.cls);
    ASSERT_NE(c, nullptr);
    for (const auto& child : n.children) EXPECT_NE(c->findPath(child), nullptr) << child;
    // Drawn for a 1280 x 720 screen around the origin.
    const rt::Rect b = c->getBounds(nullptr);
    // Upper limits only, so a small clip such as the spinner passes too.
    EXPECT_LE(b.width, 1280.5);
    EXPECT_LE(b.height, 720.5);
    EXPECT_NEAR(b.x + b.width / 2, 0, 1);
  }
  // findPath proves only that the name exists; the cast proves that the child is a text field.
  EXPECT_NE(dynamic_cast<rt::TextField*>(lib.create("ServicesRatingDialog")->findPath("rateBtn/txt")), nullptr);
  EXPECT_EQ(lib.create("ServicesStar")->totalFrames(), 2);
  EXPECT_GT(lib.create("CircularLoading")->totalFrames(), 1) << "the spinner turns";
}

TEST_F(ServicesTest, EveryStandInOnScreenIsDrawnFromTheArtAndFillsTheScreen) {
  set("review.inAppReviewSupported=false");
  startAds();
  services::RateBox::init();
  services::AdsHandler::loadInterstitialAd();
  // Time for the advert and the consent form to load before they are shown.
  advance(2000);
  services::AdsHandler::showInterstitialAd();
  services::UMPConsent::showForm(true);
  services::RateBox::showRateBox();
  services::UMPLoadingScene::addLoadingScene();
  advance(0);
  for (const char* layer : {"interstitialAdLayer", "consentFormLayer", "ratingDialogLayer"}) {
    SCOPED_TRACE(layer);
    rt::DisplayObject* o = find(layer);
    ASSERT_NE(o, nullptr);
    const rt::Rect b = o->getBounds(nullptr);
    // A layer may reach past the screen but must not leave an edge uncovered.
    EXPECT_LE(b.x, 0);
    EXPECT_LE(b.y, 0);
    EXPECT_GE(b.x + b.width, 1280);
    EXPECT_GE(b.y + b.height, 720);
  }
  const rt::Rect spinner = find("umpLoading")->getBounds(nullptr);
  // The expected height is 727.2, one percent more than the screen, with a tolerance of 1.
  EXPECT_NEAR(spinner.height, 1.01 * 720, 1);
  EXPECT_NEAR(spinner.x + spinner.width / 2, 640, 1);
  EXPECT_FALSE(m_log.has("plain stand-in"));
  EXPECT_FALSE(m_log.has("are missing"));
}

}  // namespace
