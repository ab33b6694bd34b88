// Hostile icons from a loopback more-apps host: pictures far larger than
// they are drawn, a progressive JPEG of thousands of scans, a transparent
// icon and over-long texts. Each is left out with a log line, the rest are
// kept no larger than they are drawn, and no tap outside a visible icon
// opens anything.
#include <cstring>

#include "PromoFixture.h"
#include "platform/ImageFile.h"
#include "support/LogCapture.h"

namespace {

using promo::LumettaStyle_Moreapp;
using promo::MoreApps;
using promo::SplashScreenMoreApps;
using promotest::App;
using promotest::PromoTest;

void put32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xff);
}

// A PNG that declares w x h pixels with one small data chunk: its header is
// all the bounds need to refuse it (the decoder never sees it).
std::string pngDeclaring(std::uint32_t w, std::uint32_t h) {
  std::string b = "\x89PNG\r\n\x1a\n";
  put32(b, 13);
  b += "IHDR";
  put32(b, w);
  put32(b, h);
  b += std::string("\x08\x06\x00\x00\x00", 5);
  put32(b, 0);  // CRC
  put32(b, 4);
  b += "IDAT";
  b += std::string(4, '\0');
  put32(b, 0);
  put32(b, 0);
  b += "IEND";
  put32(b, 0xae426082);
  return b;
}

// A progressive JPEG of `scans` one-byte scans, as the scan bomb is made.
std::string progressiveJpeg(int scans, int side) {
  std::string b = "\xff\xd8";
  b += std::string("\xff\xc2\x00\x0b\x08", 5);  // SOF2, 8 bits
  b += static_cast<char>(side >> 8);
  b += static_cast<char>(side & 0xff);
  b += static_cast<char>(side >> 8);
  b += static_cast<char>(side & 0xff);
  b += std::string("\x01\x01\x11\x00", 4);  // one component
  for (int i = 0; i < scans; ++i) {
    b += std::string("\xff\xda\x00\x08\x01\x01\x00\x00\x00\x00", 10);
    b += '\x00';
  }
  b += "\xff\xd9";
  return b;
}

// A w x h PNG of which the left `opaqueShare` is opaque and the rest clear.
std::string partlyClearPng(int w, int h, double opaqueShare) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, 0);
  SDL_Rect left{0, 0, static_cast<int>(w * opaqueShare), h};
  SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 40, 120, 200, 255));
  return promotest::pngOf(s);
}

class HostileIconsTest : public PromoTest {
 protected:
  static double H() { return shell::Global::_height; }
  // Serves these icons (name -> bytes) as both lists, in order.
  void serveBoth(const std::vector<std::pair<App, std::string>>& icons) {
    std::vector<App> apps;
    for (const auto& [app, bytes] : icons) {
      apps.push_back(app);
      server.put("/icons/" + app.image, bytes);
    }
    server.put(promotest::kPanelVersion, "1");
    server.put(promotest::kPanelList, list(apps, true));
    server.put(promotest::kStripVersion, "1");
    server.put(promotest::kStripList, list(apps, false));
  }
  void download() {
    SplashScreenMoreApps::init();
    MoreApps::init();
    finish(SplashScreenMoreApps::downloader());
    finish(MoreApps::downloader());
  }
  static std::vector<std::string> names(const std::vector<promo::LoadedIcon>& icons) {
    std::vector<std::string> out;
    for (const auto& i : icons) out.push_back(i.data.name);
    return out;
  }
  // Taps a grid over the stage area (x0, y0)-(x1, y1); every tap that opens
  // an address must land on a loaded icon that is on the stage.
  void tapsOpenOnlyOnIcons(const std::vector<promo::LoadedIcon>& icons, double y0, double y1, int* opens) {
    const double W = shell::Global::_width;
    for (double y = y0 + 6; y < y1; y += 24)
      for (double x = 6; x < W; x += 24) {
        const std::size_t before = opened().size();
        tapAt(x, y);
        if (opened().size() == before) continue;
        ++*opens;
        bool onIcon = false;
        for (const auto& i : icons)
          if (i.icon->onStage() && i.icon->getBounds(nullptr).contains(x, y)) onIcon = true;
        EXPECT_TRUE(onIcon) << "a tap at " << x << ", " << y << " opened " << opened().back();
      }
  }
};

TEST_F(HostileIconsTest, IconsOverABoundAreLeftOutAndTheRestKeptAtTheirDrawnSize) {
  const std::string big = pngDeclaring(4096, 4096);
  std::vector<std::pair<App, std::string>> icons = {
      {{"ok1.png", "appstore", "0.25", "https://store.example/ok1"}, promotest::pngBytes(100, 100, 0xff3366ff)},
      {{"large.png", "appstore", "0.25", "https://store.example/large"}, big},
      {{"bomb.jpg", "appstore", "0.25", "https://store.example/bomb"}, progressiveJpeg(5000, 1024)},
      {{"clear.png", "appstore", "0.25", "https://store.example/clear"}, partlyClearPng(100, 100, 0)},
      {{"faint.png", "appstore", "0.25", "https://store.example/faint"}, partlyClearPng(100, 100, 0.1)},
      {{"half.png", "appstore", "0.25", "https://store.example/half"}, partlyClearPng(100, 100, 0.5)},
      {{"wide.png", "appstore", "0.25", "https://store.example/wide"}, promotest::pngBytes(1200, 1200, 0xff00ff00)},
  };
  serveBoth(icons);
  cgtest::LogCapture log;
  download();
  ASSERT_TRUE(SplashScreenMoreApps::isLoadingDone()) << log.all();
  ASSERT_TRUE(MoreApps::isLoadingDone()) << log.all();
  const std::vector<std::string> kept{"ok1.png", "half.png", "wide.png"};
  EXPECT_EQ(names(SplashScreenMoreApps::getLoadedImages()), kept);
  EXPECT_EQ(names(MoreApps::getLoadedImages()), kept);
  struct Refusal {
    const char* name;
    const char* why;
  };
  for (const Refusal& r : {Refusal{"large.png", "4096 x 4096 pixels"}, Refusal{"bomb.jpg", "5000 scans"},
                           Refusal{"clear.png", "0% of its pixels can be seen"},
                           Refusal{"faint.png", "10% of its pixels can be seen"}}) {
    SCOPED_TRACE(r.name);
    // Once for each list.
    EXPECT_EQ(log.count({std::string("icon '") + r.name + "' left out", r.why}), 2) << log.all();
  }
  // Kept no higher than drawn: a quarter of the screen height.
  const int drawn = static_cast<int>(std::ceil(0.25 * H()));
  for (const auto& icon : SplashScreenMoreApps::getLoadedImages()) {
    SCOPED_TRACE(icon.data.name);
    const auto* bitmap = dynamic_cast<const rt::Bitmap*>(icon.icon->getChildAt(0));
    ASSERT_NE(bitmap, nullptr);
    EXPECT_LE(bitmap->naturalHeight(), drawn);
    std::string error;
    rt::ImageSurface surface = rt::loadImageFile(bitmap->path(), error);
    ASSERT_NE(surface, nullptr) << error;
    EXPECT_EQ(surface->h, static_cast<int>(bitmap->naturalHeight())) << "drawing takes the kept picture";
  }
  EXPECT_LE(rt::keptPicturePixels(), 6u * drawn * drawn);
}

TEST_F(HostileIconsTest, NoTapOutsideAVisibleIconOpensAnything) {
  std::vector<std::pair<App, std::string>> icons;
  for (int i = 1; i <= 6; ++i) {
    const bool clear = i % 2 == 0;
    icons.push_back({{"icon" + std::to_string(i) + ".png", "appstore", "0.2",
                      "https://store.example/app" + std::to_string(i)},
                     clear ? partlyClearPng(80, 80, 0) : promotest::pngBytes(80, 80, 0xff2288cc)});
  }
  serveBoth(icons);
  download();
  ASSERT_EQ(SplashScreenMoreApps::getLoadedImages().size(), 3u);
  ASSERT_EQ(MoreApps::getLoadedImages().size(), 3u);
  onboardingDone();
  launch();
  ASSERT_TRUE(waitFor([] { return LumettaStyle_Moreapp::GetInstance().open(); })) << "no panel";
  settle(100);
  int opens = 0;
  // Over the panel's card.
  rt::DisplayObject* card = find("temp1");
  ASSERT_NE(card, nullptr);
  const rt::Rect box = card->getBounds(nullptr);
  const auto& panelIcons = SplashScreenMoreApps::getLoadedImages();
  auto closesThePanel = [this](double x, double y) {
    for (const rt::DisplayObject* o = runtime.stage().objectUnder(x, y); o; o = o->parent())
      if (o->name() == "playClickableArea") return true;
    return false;
  };
  for (double y = box.y + 6; y < box.bottom(); y += 24)
    for (double x = box.x + 6; x < box.right(); x += 24) {
      // The play area beneath the whole panel closes it and opens nothing.
      if (closesThePanel(x, y)) continue;
      const std::size_t before = opened().size();
      tapAt(x, y);
      ASSERT_TRUE(LumettaStyle_Moreapp::GetInstance().open()) << "a tap at " << x << ", " << y << " closed the panel";
      if (opened().size() == before) continue;
      ++opens;
      bool onIcon = false;
      for (const auto& i : panelIcons) onIcon = onIcon || i.icon->getBounds(nullptr).contains(x, y);
      EXPECT_TRUE(onIcon) << "a tap at " << x << ", " << y << " opened " << opened().back();
    }
  EXPECT_GT(opens, 0) << "the visible icons open their pages";
  for (const std::string& link : opened()) EXPECT_EQ(link.back() % 2, 1) << link;  // only the odd, visible ones

  // The title strip across the bottom fifth.
  tap(find("playFace"));
  ASSERT_TRUE(waitFor([] { return promo::currentStrip() != nullptr; })) << "no strip";
  const std::size_t panelOpens = opened().size();
  opens = 0;
  tapsOpenOnlyOnIcons(MoreApps::getLoadedImages(), 0.8 * H(), H(), &opens);
  EXPECT_GT(opens, 0);
  for (std::size_t i = panelOpens; i < opened().size(); ++i) EXPECT_EQ(opened()[i].back() % 2, 1) << opened()[i];
}

TEST_F(HostileIconsTest, OverLongTextsLeaveTheirEntryOutAndStayOutOfTheLog) {
  const std::string longLink = "https://store.example/" + std::string(900 * 1024, 'a');
  std::vector<App> apps = {{"ok.png", "appstore", "0.25", "https://store.example/ok"},
                           {"long.png", "appstore", "0.25", longLink},
                           {std::string(3000, 'n') + ".png", "appstore", "0.25", "https://store.example/n"}};
  promo::ThumbsList parsed;
  std::string error;
  cgtest::LogCapture log;
  ASSERT_TRUE(promo::parseThumbsList(list(apps, true), true, parsed, error)) << error;
  ASSERT_EQ(parsed.entries.size(), 1u);
  EXPECT_EQ(parsed.entries[0].name, "ok.png");
  EXPECT_EQ(log.count("click link is 921622 bytes long"), 1) << log.all().substr(0, 2000);
  EXPECT_EQ(log.count("download link is"), 1);
  for (const std::string& line : log.lines()) EXPECT_LT(line.size(), 1000u) << line.substr(0, 200);
}

// Nested elements are refused before anything walks the tree.
TEST(MoreAppsList, ADeeplyNestedListIsRefused) {
  std::string deep = "<root><download><list>http://h/a.png</list></download><functions><Img Image='a.png' "
                     "scale='0.2'/></functions>";
  for (int i = 0; i < 100000; ++i) deep += "<x>";
  for (int i = 0; i < 100000; ++i) deep += "</x>";
  deep += "</root>";
  promo::ThumbsList out;
  std::string error;
  EXPECT_FALSE(promo::parseThumbsList(deep, true, out, error));
  EXPECT_NE(error.find("the thumbs list nests deeper than 64 elements"), std::string::npos) << error;
}

}  // namespace
