// The start-up panel, the title strip and the promo tiles in a launched shell.
#include "PromoFixture.h"
#include "promo/PromoTiles.h"
#include "shell/ScrollName.h"
#include "services/Services.h"

namespace {

using promo::LumettaStyle_Moreapp;
using promo::MoreApps;
using promo::SplashScreenMoreApps;
using promotest::App;
using promotest::PromoTest;

class PromoScreensTest : public PromoTest {
 protected:
  // Both lists downloaded before the shell reaches its first screen.
  void downloadFirst() {
    SplashScreenMoreApps::init();
    MoreApps::init();
    finish(SplashScreenMoreApps::downloader());
    finish(MoreApps::downloader());
  }
  void launchToPanel() {
    downloadFirst();
    ASSERT_TRUE(SplashScreenMoreApps::isLoadingDone());
    onboardingDone();
    launch();
    ASSERT_TRUE(waitFor([] { return LumettaStyle_Moreapp::GetInstance().open(); })) << "no panel";
    settle(100);
  }
  void launchToStrip() {
    downloadFirst();
    ASSERT_TRUE(MoreApps::isLoadingDone());
    launchToTitle();
    ASSERT_TRUE(waitFor([] { return promo::currentStrip() != nullptr; })) << "no strip";
  }
  [[nodiscard]] static rt::Point at(const promo::LoadedIcon& app) { return {app.icon->x(), app.icon->y()}; }
  static double H() { return shell::Global::_height; }
  static double W() { return shell::Global::_width; }
};

TEST_F(PromoScreensTest, PanelShowsRowsOfThreeOpensStoresAndClosesIntoTheTitle) {
  auto four = apps(4);
  four[3].scale = "0.3";  // a taller icon starting a row moves that row down by its own height
  servePanel("1", four);
  launchToPanel();
  LumettaStyle_Moreapp& panel = LumettaStyle_Moreapp::GetInstance();
  EXPECT_EQ(panel.placed(), 4);
  EXPECT_FALSE(panel.scrolls());
  const auto& icons = SplashScreenMoreApps::getLoadedImages();
  const double g = 0.05 * H(), w = 0.25 * H();
  EXPECT_NEAR(at(icons[0]).x, 0, 1e-6);
  EXPECT_NEAR(at(icons[0]).y, g, 1e-6);
  EXPECT_NEAR(at(icons[1]).x, w + g, 1e-6);
  EXPECT_NEAR(at(icons[2]).x, 2 * (w + g), 1e-6);
  EXPECT_NEAR(at(icons[2]).y, g, 1e-6);
  EXPECT_NEAR(at(icons[3]).x, 0, 1e-6);
  EXPECT_NEAR(at(icons[3]).y, g + 0.3 * H() + g, 1e-6);
  EXPECT_EQ(doc->title().logo, nullptr);

  tap(icons[1].icon.get());
  EXPECT_EQ(opened(), (std::vector<std::string>{"https://store.example/app2"}));
  EXPECT_TRUE(panel.open()) << "an icon's tap leaves the panel up";

  // The play area beside the panel closes it into the title screen.
  rt::DisplayObject* face = find("playFace");
  ASSERT_NE(face, nullptr);
  tap(face);
  EXPECT_TRUE(playingNow(LumettaStyle_Moreapp::PLAY_SOUND));
  EXPECT_FALSE(panel.open());
  EXPECT_EQ(panel.webView(), nullptr);
  ASSERT_TRUE(waitFor([this] { return doc->title().logo != nullptr; }));
  EXPECT_FALSE(icons[0].icon->onStage());
  // Once a run: the title screen built again shows no panel.
  doc->fn_callEntry2();
  settle(500);
  EXPECT_FALSE(panel.open());
}

TEST_F(PromoScreensTest, ALongPanelScrollsAndOpensAtItsTop) {
  servePanel("1", apps(12));
  launchToPanel();
  LumettaStyle_Moreapp& panel = LumettaStyle_Moreapp::GetInstance();
  ASSERT_TRUE(panel.scrolls());
  const auto* entry = shell::Utilities::scrollEntry(shell::ScrollName::DYNAMIC_MOREAPPS);
  ASSERT_NE(entry, nullptr);
  // The list's window lies inside the card, below its ribbon, and every
  // icon left in it fits the window's width.
  rt::Stage& stage = runtime.stage();
  rt::Container* frame = nullptr;  // the panel's art: its card and ribbon
  for (int i = 0; i < stage.numChildren() && !frame; ++i)
    if (auto* c = dynamic_cast<rt::Container*>(stage.getChildAt(i)); c && c->getChildByName("ribbon")) frame = c;
  ASSERT_NE(frame, nullptr);
  const rt::Rect card = frame->getChildByName("card")->getBounds(&stage);
  const rt::Rect ribbon = frame->getChildByName("ribbon")->getBounds(&stage);
  const rt::Rect window = entry->container->getBounds(&stage);
  EXPECT_GE(window.x, card.x);
  EXPECT_LE(window.right(), card.right());
  EXPECT_GE(window.y, ribbon.bottom());
  EXPECT_LE(window.bottom(), card.bottom());
  EXPECT_GT(panel.placed(), 9);
  for (const auto& icon : SplashScreenMoreApps::getLoadedImages())
    if (icon.icon->onStage()) {
      const rt::Rect r = icon.icon->getBounds(&stage);
      EXPECT_GE(r.x, window.x - 0.5);
      EXPECT_LE(r.right(), window.right() + 0.5);
    }
  settle(1000);
  EXPECT_NEAR(entry->controller->position().y, 0, 1e-6);
  EXPECT_GT(entry->controller->maxPosition().y, 0);
  tap(find("playFace"));
  EXPECT_EQ(shell::Utilities::scrollEntry(shell::ScrollName::DYNAMIC_MOREAPPS), nullptr);
}

TEST_F(PromoScreensTest, AnHtmlEntryOnThePanelLoadsItsPageAndDoesNothingWhenTapped) {
  std::vector<App> list{{"a.png", "html", "0.25", server.url("/pages/a.html")},
                        {"b.png", "appstore", "0.25", "https://store.example/b"}};
  server.put("/pages/a.html", "<html>A</html>");
  servePanel("1", list);
  launchToPanel();
  LumettaStyle_Moreapp& panel = LumettaStyle_Moreapp::GetInstance();
  ASSERT_NE(panel.webView(), nullptr);
  EXPECT_EQ(panel.webView()->location(), server.url("/pages/a.html"));
  tap(SplashScreenMoreApps::getLoadedImages()[0].icon.get());
  EXPECT_TRUE(opened().empty());
  EXPECT_TRUE(panel.open());
  const int live = promo::WebView::liveCount();
  tap(find("playFace"));
  EXPECT_EQ(promo::WebView::liveCount(), live - 1) << "closing the panel disposes of its page";
}

TEST_F(PromoScreensTest, TheStripPlacesIconsAndHandlesStoreAndPageTaps) {
  std::vector<App> list{{"s1.png", "appstore", "0.15", "https://store.example/s1"},
                        {"s2.png", "html", "0.15", server.url("/pages/one.html")},
                        {"s3.png", "html", "0.15", server.url("/pages/two.html")}};
  server.put("/pages/one.html", "<html>1</html>");
  server.put("/pages/two.html", "<html>2</html>");
  serveStrip("1", list);
  launchToStrip();
  promo::DynamicMoreApps* strip = promo::currentStrip();
  const auto& icons = MoreApps::getLoadedImages();
  const double w = icons[0].icon->width();
  EXPECT_NEAR(at(icons[0]).x, W() / 40, 1e-6);
  EXPECT_NEAR(at(icons[1]).x, W() / 40 + 1.4 * w + W() / 40, 1e-6);
  EXPECT_NEAR(at(icons[0]).y, 0.1 * H() - icons[0].icon->height() / 2, 1e-6);
  ASSERT_NE(strip->band(), nullptr);
  EXPECT_NEAR(strip->band()->height(), 0.2 * H(), 1e-6);
  EXPECT_NEAR(strip->band()->width(), W(), 1e-6);
  auto* label = dynamic_cast<rt::TextField*>(strip->label()->getChildByName("newApps"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), doc->texts().langValArr[105]);

  tap(icons[0].icon.get());
  EXPECT_EQ(opened(), (std::vector<std::string>{"https://store.example/s1"}));
  // Both page icons show the one web view, each with its own entry's page.
  for (std::size_t i : {1u, 2u, 1u}) {
    SCOPED_TRACE(i);
    strip->webView()->hide();
    tap(icons[i].icon.get());
    EXPECT_TRUE(strip->webView()->shown());
    EXPECT_EQ(strip->webView()->location(), icons[i].data.clickLink);
    EXPECT_EQ(opened().back(), icons[i].data.clickLink);
  }
  const std::size_t before = opened().size();

  // A store link of the page: cancelled, the store app's link refused on the
  // desktop (logged), the page shown again.
  {
    shelltest::Logs capture;
    EXPECT_FALSE(strip->webView()->navigate(server.url("/store/item?asin=B00TEST1")));
    EXPECT_NE(capture.all().find("'amzn'"), std::string::npos) << capture.all();
  }
  EXPECT_EQ(promo::DynamicMoreApps::storeAppLink("x?asin=B1asin=B2"), "amzn://apps/android?asin=B1");
  EXPECT_TRUE(strip->webView()->shown());
  EXPECT_EQ(opened().size(), before);
  // Any other address hides the page and stays in the app.
  EXPECT_FALSE(strip->webView()->navigate("http://elsewhere.example/back"));
  EXPECT_FALSE(strip->webView()->shown());
  EXPECT_EQ(opened().size(), before);
}

TEST_F(PromoScreensTest, EachTitleScreenGetsAFreshStripFromItsFirstIcon) {
  auto twelve = apps(12, "s");
  for (App& a : twelve) a.scale = "0.15";  // inside the band
  serveStrip("1", twelve);
  launchToStrip();
  const auto* entry = shell::Utilities::scrollEntry(promo::DynamicMoreApps::SCROLL_NAME);
  ASSERT_NE(entry, nullptr);
  entry->controller->scrollTo(300, 0);
  tap(doc->title().logo.get());
  settle(400);
  ASSERT_EQ(doc->currentScreen, "mainScreen");
  EXPECT_EQ(promo::currentStrip(), nullptr);
  EXPECT_FALSE(MoreApps::getLoadedImages()[0].icon->onStage());
  tap(doc->categories().mainBackBtn.get());
  ASSERT_TRUE(waitFor([] { return promo::currentStrip() != nullptr; }));
  entry = shell::Utilities::scrollEntry(promo::DynamicMoreApps::SCROLL_NAME);
  ASSERT_NE(entry, nullptr);
  EXPECT_NEAR(entry->controller->position().x, 0, 1e-6);
  EXPECT_TRUE(MoreApps::getLoadedImages()[0].icon->onStage());
}

// Scales no screen can show leave their entries out; the icons that stay
// and every touch area of the panel lie inside the panel's frame, so a tap
// on the play button or beside the panel never opens a store page.
TEST_F(PromoScreensTest, NoIconOrTouchAreaOfThePanelReachesBeyondItsFrame) {
  std::vector<App> list{{"big.png", "appstore", "3", "https://store.example/x"},
                        {"huge.png", "appstore", "1e9", "https://store.example/x"},
                        {"negative.png", "appstore", "-0.25", "https://store.example/x"},
                        {"tall.png", "appstore", "0.6", "https://store.example/tall"},
                        {"a.png", "appstore", "0.25", "https://store.example/a"},
                        {"b.png", "appstore", "0.25", "https://store.example/b"},
                        {"c.png", "appstore", "0.25", "https://store.example/c"}};
  servePanel("1", list);
  launchToPanel();
  LumettaStyle_Moreapp& panel = LumettaStyle_Moreapp::GetInstance();
  EXPECT_EQ(panel.placed(), 4);
  rt::Stage& stage = runtime.stage();
  // The frame as the art draws it: the panel less the icon holder.
  rt::Container* holder = panel.iconHolder();
  ASSERT_NE(holder, nullptr);
  rt::Container* temp1 = holder->parent();
  ASSERT_NE(temp1, nullptr);
  const auto kept = holder->self();
  holder->removeFromParent();
  const rt::Rect frame = temp1->parent()->getBounds(&stage);
  temp1->addChild(kept);
  for (const auto& app : SplashScreenMoreApps::getLoadedImages()) {
    const rt::Rect r = app.icon->getBounds(&stage);
    EXPECT_GE(r.x, frame.x - 0.5) << app.data.name;
    EXPECT_GE(r.y, frame.y - 0.5) << app.data.name;
    EXPECT_LE(r.right(), frame.right() + 0.5) << app.data.name;
    EXPECT_LE(r.bottom(), frame.bottom() + 0.5) << app.data.name;
  }
  tapAt(640, 680);
  tapAt(1110, 400);
  EXPECT_TRUE(opened().empty()) << opened().front();
}

TEST_F(PromoScreensTest, TheStripLeavesOutIconsTallerThanItsBand) {
  std::vector<App> list{{"s1.png", "appstore", "0.5", "https://store.example/s1"},
                        {"s2.png", "appstore", "1e9", "https://store.example/s2"},
                        {"s3.png", "appstore", "0.15", "https://store.example/s3"}};
  serveStrip("1", list);
  launchToStrip();
  const auto& icons = MoreApps::getLoadedImages();
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_FALSE(icons[0].icon->onStage());
  ASSERT_TRUE(icons[1].icon->onStage());
  const rt::Rect r = icons[1].icon->getBounds(&runtime.stage());
  EXPECT_GE(r.y, 0.8 * H() - 0.5);
  EXPECT_LE(r.bottom(), H() + 0.5);
  EXPECT_NEAR(r.x, W() / 40, 1e-6) << "the first icon shown starts the row";
}

// The logo lies above the strip's band and icons, its play button whole
// above the band; the label stays in view and clear of the robot.
TEST_F(PromoScreensTest, TheTitleLogoLiesAboveTheStripWithItsPlayButtonWhole) {
  auto three = apps(3, "s");
  for (App& a : three) a.scale = "0.15";
  serveStrip("1", three);
  launchToStrip();
  settle(6000);  // the logo's animation has ended
  rt::Stage& stage = runtime.stage();
  promo::DynamicMoreApps* strip = promo::currentStrip();
  rt::MovieClip* logo = doc->title().logo.get();
  ASSERT_NE(logo, nullptr);
  const auto* entry = shell::Utilities::scrollEntry(promo::DynamicMoreApps::SCROLL_NAME);
  ASSERT_NE(entry, nullptr);
  const int logoAt = stage.getChildIndex(logo);
  EXPECT_LT(stage.getChildIndex(strip->band()), logoAt);
  EXPECT_LT(stage.getChildIndex(entry->container.get()), logoAt);
  EXPECT_GT(stage.getChildIndex(strip->label()), logoAt);
  rt::DisplayObject* play = logo->findPath("play");
  ASSERT_NE(play, nullptr);
  EXPECT_LE(play->getBounds(&stage).bottom(), 0.8 * H() + 0.5);
  EXPECT_LE(logo->getBounds(&stage).bottom(), 0.8 * H() + 0.5) << "the logo's art stops at the band";
  if (rt::DisplayObject* robot = logo->findPath("robot")) {
    const rt::Rect a = robot->getBounds(&stage), b = strip->label()->getBounds(&stage);
    EXPECT_TRUE(a.bottom() <= b.y + 0.5 || a.x >= b.right() - 0.5) << "the label covers the robot";
  }
  // A tap on the play button goes on to the categories.
  tap(play);
  settle(400);
  EXPECT_EQ(doc->currentScreen, "mainScreen");
}

// At every screen shape the panel's sky covers the screen, its play button
// is whole on it, and every icon lies in the frame, clear of that button.
TEST_F(PromoScreensTest, ThePanelFitsEveryScreenShape) {
  servePanel("1", apps(6));
  forEachScreenShape([this](double w, double h) {
    struct {
      double w, h;
    } c{w, h};
    LumettaStyle_Moreapp::resetInstance();
    newRun();
    launchToPanel();
    rt::Stage& stage = runtime.stage();
    rt::DisplayObject* backdrop = find("moreAppsBackdrop");
    ASSERT_NE(backdrop, nullptr);
    const rt::Rect b = backdrop->getBounds(&stage);
    EXPECT_TRUE(b.x <= 0 && b.y <= 0 && b.right() >= c.w && b.bottom() >= c.h);
    const rt::Rect play = find("playFace")->getBounds(&stage);
    EXPECT_TRUE(play.x >= 0 && play.y >= 0 && play.right() <= c.w && play.bottom() <= c.h);
    EXPECT_EQ(LumettaStyle_Moreapp::GetInstance().placed(), 6);
    for (const auto& app : SplashScreenMoreApps::getLoadedImages()) {
      const rt::Rect r = app.icon->getBounds(&stage);
      EXPECT_LE(r.bottom(), c.h) << app.data.name;
      EXPECT_TRUE(r.right() <= play.x || r.bottom() <= play.y || r.y >= play.bottom()) << app.data.name << " on play";
    }
  });
}

TEST_F(PromoScreensTest, NoStripWhileTheIconsAreNotLoaded) {
  server.put(promotest::kStripVersion, "1");  // its list is missing
  launchToTitle();
  settle(2000);
  EXPECT_EQ(promo::currentStrip(), nullptr);
}

}  // namespace
