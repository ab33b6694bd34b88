// The stand-ins really draw: the advert, the consent form and the rating
// dialogs put their own colours on the screen over what was there.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Support.h"
#include "platform/Renderer.h"

namespace {

using cgtest::ServicesTest;

class RenderTest : public ServicesTest {
 protected:
  // Draws a frame; with CG_SERVICES_SHOTS set, also saves it there for a look.
  std::uint32_t pixel(rt::Renderer& r, const std::string& shot, int x, int y) {
    advance(50);
    r.draw();
    if (const char* dir = std::getenv("CG_SERVICES_SHOTS")) r.savePng(std::string(dir) + "/" + shot + ".png");
    return r.pixelAt(x, y);
  }
  // The stage point at the centre of the named object.
  rt::Point centre(const std::string& name) {
    const rt::Rect b = find(name)->getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
};

TEST_F(RenderTest, TheStandInsDrawOverTheScreen) {
  rt::Renderer r(m_rt.stagePtr());
  ASSERT_TRUE(r.ok());
  r.setBackground(0xff00ff);
  set("review.inAppReviewSupported=false");
  startAds();
  services::RateBox::init();
  services::AdsHandler::loadInterstitialAd();
  advance(2000);

  services::AdsHandler::showInterstitialAd();
  EXPECT_EQ(pixel(r, "interstitial", 640, 30), 0x7fd3ffu);
  const rt::Point close = centre("closeBtn");
  EXPECT_EQ(pixel(r, "interstitial", static_cast<int>(close.x) - 20, static_cast<int>(close.y) + 15), 0xffffffu);
  tap("closeBtn");

  services::UMPLoadingScene::addLoadingScene();
  EXPECT_EQ(pixel(r, "scene", 20, 20), 0x3aa0e8u);
  services::UMPConsent::showForm(true);
  const rt::Point consent = centre("consentBtn");
  EXPECT_EQ(pixel(r, "consent", static_cast<int>(consent.x) - 80, static_cast<int>(consent.y) - 20), 0x2e86deu);
  EXPECT_NE(pixel(r, "consent", 20, 20), 0x3aa0e8u) << "the form's backdrop dims the scene";
  tap("consentBtn");

  services::RateBox::showRateBox();
  const rt::Point rate = centre("rateBtn");
  EXPECT_EQ(pixel(r, "rating", static_cast<int>(rate.x) - 100, static_cast<int>(rate.y) - 20), 0x2e86deu);
  tap("laterBtn");

  set("review.inAppReviewSupported=true");
  services::RateBox::showRateBox();
  tap("star4");
  const rt::Point star = centre("star4");
  EXPECT_EQ(pixel(r, "review", static_cast<int>(star.x), static_cast<int>(star.y)), 0xffd23fu);
  const rt::Point star5 = centre("star5");
  EXPECT_EQ(pixel(r, "review", static_cast<int>(star5.x), static_cast<int>(star5.y)), 0xe3e7eeu);
}

}  // namespace
