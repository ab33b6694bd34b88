// The settings page behind the gate and the rate dialog: the sound switch,
// the language, the consent button, the page's layout, the mails and the
// store page.
#include <algorithm>

#include "ScreensFixture.h"
#include "platform/Sound.h"
#include "screens/RateDialog.h"
#include "screens/SupportMail.h"
#include "services/UMPConsent.h"
#include "support/LogCapture.h"

namespace {

using screenstest::ScreensTest;

// The decoded text of one field of a mailto address ("subject" or "body").
std::string mailField(const std::string& address, const std::string& field) {
  const size_t at = address.find((field == "subject" ? "?" : "&") + field + "=");
  if (at == std::string::npos) return "(no " + field + ")";
  const size_t from = at + field.size() + 2;
  const size_t to = field == "subject" ? address.find('&', from) : address.size();
  std::string out;
  for (size_t i = from; i < to; ++i) {
    if (address[i] == '%' && i + 2 < to + 1) {
      out += static_cast<char>(std::stoi(address.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += address[i];
    }
  }
  return out;
}

class SettingsTest : public ScreensTest {
 protected:
  void toSettings() {
    rt::records("rateshared").set("rating", true);
    toCategories();
    openGateFromSettingsButton();
    type("1980");
    ASSERT_TRUE(waitFor([this] { return doc->root->currentFrame() == 4; }, 1000));
    settle(50);
  }
  rt::DisplayObject* onPage(const std::string& name) { return doc->settingsCanvas()->getChildByName(name); }
};

TEST_F(SettingsTest, TheSoundSwitchSilencesTheAppAndTheBackgroundKeepsItSilent) {
  toSettings();
  auto* sound = dynamic_cast<rt::MovieClip*>(onPage("soundButton"));
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->currentFrame(), 1);
  tap(sound);
  EXPECT_EQ(sound->currentFrame(), 2);
  EXPECT_EQ(rt::SoundMixer::get().volume(), 0);
  rt::Device::get().deactivate();
  rt::Device::get().activate();
  EXPECT_EQ(rt::SoundMixer::get().volume(), 0);
  tap(sound);
  EXPECT_EQ(sound->currentFrame(), 1);
  EXPECT_EQ(rt::SoundMixer::get().volume(), 1);
}

TEST_F(SettingsTest, TheRowAndTheConsentButtonAreLaidOutAndArmedOnceEachVisit) {
  toSettings();
  // Adverts allowed from now on: the switch is read at each showing.
  rt::records("UserDetails").set("canShowAds", "true");
  for (int visit = 0; visit < 3; ++visit) {
    // Through the feedback page and back: the page is set up again.
    tap(onPage("FeedBackBtn"));
    settle(200);
    ASSERT_EQ(doc->root->currentFrame(), 6);
    tap(doc->settings().backBtn.get());
    settle(50);
    ASSERT_EQ(doc->root->currentFrame(), 4);
  }
  auto* sound = onPage("soundButton");
  auto* consent = onPage("ConsentButton");
  ASSERT_TRUE(consent->visible()) << "adverts allowed and the form loaded";
  EXPECT_DOUBLE_EQ(consent->x(), sound->x());
  EXPECT_DOUBLE_EQ(consent->y(), sound->y() + 1.4 * sound->height());
  rt::Container* page = doc->settingsCanvas();
  const rt::Rect lang = onPage("setLanguage")->getBounds(page), feedback = onPage("FeedBackBtn")->getBounds(page),
                 rate = onPage("restoreBtn")->getBounds(page);
  EXPECT_LT(lang.x + lang.width, feedback.x) << "language, feedback, rate from left to right";
  EXPECT_LT(feedback.x + feedback.width, rate.x);
  EXPECT_DOUBLE_EQ(onPage("setLanguage")->y(), onPage("FeedBackBtn")->y());
  EXPECT_DOUBLE_EQ(onPage("restoreBtn")->y(), onPage("FeedBackBtn")->y());
  EXPECT_LE(rate.x + rate.width, page->findPath("panel")->getBounds(page).x +
                                     page->findPath("panel")->getBounds(page).width);
  // One tap asks for the form once, however often the page was shown.
  ASSERT_TRUE(services::UMPConsent::m_isFormLoaded);
  cgtest::LogCapture consentLog;
  tap(consent);
  EXPECT_TRUE(services::UMPConsent::formOnScreen());
  EXPECT_EQ(consentLog.count("consent: the form is already on screen"), 0);
}

TEST_F(SettingsTest, TheSupportMailEndsWithTheVersionAndEveryTextIsEncoded) {
  rt::Device::get().setAppVersion("2.5&x=1?\n");
  toSettings();
  tap(onPage("vembylink"));
  ASSERT_FALSE(opened().empty());
  const std::string address = opened().back();
  EXPECT_EQ(address.rfind("mailto:support@example.com?subject=", 0), 0u) << address;
  EXPECT_EQ(address.find_first_of(" \n\b"), std::string::npos) << "nothing unencoded";
  EXPECT_EQ(std::count(address.begin(), address.end(), '&'), 1) << "the version adds no field";
  EXPECT_EQ(mailField(address, "subject"), "Feedback for Vemby Coding Android");
  EXPECT_EQ(mailField(address, "body"), std::string("Hello,\n\nYour feedback for us : \n\n\n\n\b----- DO NOT EDIT "
                                                    "BELOW -----\n") +
                                            std::string(38, '*') + " \nVemby Coding Version : 2.5&x=1?\n\n");
  // The store page: no sound, no event.
  (void)events();
  tap(onPage("restoreBtn"));
  EXPECT_EQ(opened().back(), rt::settings().text("app.storePage"));
  EXPECT_TRUE(events().empty());
}

TEST_F(SettingsTest, TheLanguageSwitchRedrawsThePageInSpanish) {
  toSettings();
  EXPECT_EQ(text(doc->settingsCanvas()->findPath("FeedBackBtn/txt")), "Feedback");
  tap(onPage("setLanguage"));
  settle(100);
  tap(find("lang2"));
  settle(1000);
  EXPECT_EQ(text(doc->settingsCanvas()->findPath("FeedBackBtn/txt")), "Opinión");
  EXPECT_EQ(text(doc->settingsCanvas()->findPath("restoreBtn/txt")), "Valóranos");
  EXPECT_EQ(text(doc->settingsCanvas()->findPath("vembylink/emailtxt")), "Escríbenos por correo");
  EXPECT_EQ(dynamic_cast<rt::MovieClip*>(onPage("setLanguage"))->currentFrame(), 2);
}

TEST_F(ScreensTest, RatingInTwoOpeningsFlushesOnceAndOpensTheStoreEachTime) {
  toCategories();
  (void)events();
  for (int opening = 0; opening < 2; ++opening) {
    doc->rateTheApp();
    doc->rateTheApp();  // asked again while it opens: still one dialog
    settle(100);
    auto* rate = screens::SideScreens::current();
    ASSERT_NE(rate, nullptr);
    ASSERT_NE(rate->rateDialog().rateOptionDialogs, nullptr);
    int dialogs = 0;
    for (const auto& c : runtime.stage().children()) dialogs += c->name() == "rateOptionDialog";
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(text(find("descriptionText")), "Do you like playing these coding games?");
    tap(find("rating"));
    EXPECT_EQ(rate->rateDialog().rateOptionDialogs, nullptr);
    EXPECT_FALSE(onStage("rateUsCloseBtn"));
    EXPECT_EQ(opened().back(), rt::settings().text("app.storePage"));
    EXPECT_TRUE(rt::records("ratingDone").get("inventory").get("isRatingDone").asBool(false));
  }
  EXPECT_EQ(eventsNamed(events(), "User_Rated"), 2);
}

TEST_F(ScreensTest, TheFeedbackChoiceClosesWithTheClickAndMailsTheDevice) {
  rt::Device::get().setAppVersion("3.1");
  toCategories();
  doc->rateTheApp();
  settle(100);
  (void)events();
  rt::SoundMixer::get().stopAll();
  tap(find("feedback"));
  EXPECT_FALSE(onStage("rateOptionDialog"));
  EXPECT_TRUE(playingNow(shell::CLICK_SOUND3));
  EXPECT_EQ(eventsNamed(events(), "Feedback_Click"), 1);
  EXPECT_FALSE(rt::records("ratingDone").get("inventory").get("isRatingDone").asBool(false));
  const std::string body = mailField(opened().back(), "body");
  EXPECT_EQ(mailField(opened().back(), "subject"), "Feedback for RuruzUzir Coding School");
  const std::string tail = std::string(52, '*') + "\nRuruzUzir Coding School Version : 3.1\nDevice Type : " +
                           screens::mail::deviceDescription() + "\niOS Version : " + screens::mail::osVersion() +
                           "\n";
  ASSERT_GE(body.size(), tail.size());
  EXPECT_EQ(body.substr(body.size() - tail.size()), tail);
  // The close button: the click and no event.
  doc->rateTheApp();
  settle(100);
  (void)events();
  tap(find("rateUsCloseBtn"));
  EXPECT_FALSE(onStage("rateOptionDialog"));
  EXPECT_TRUE(events().empty());
}

}  // namespace
