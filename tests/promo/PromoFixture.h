/*
 * Serves scripted more-apps lists from a loopback server and drives the downloaders against them.
 * A test publishes a version, a list and icons, starts a downloader, and calls finish, which
 * alternates short real sleeps with steps of the virtual clock until the work ends. It then looks
 * at the requests the server saw, the records and the cache folder. Calling newRun in between
 * plays a restart: the records and cached files stay, so a second download can be compared with
 * the first.
 */
#pragma once
// A shell on the virtual clock with the cross-promotion installed and a
// loopback more-apps host holding two lists of other apps.
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/Device.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "promo/CrossPromotion.h"
#include "promo/LumettaStyle_Moreapp.h"
#include "promo/MoreAppsData.h"
#include "promo/WebView.h"
#include "shell/LaunchFixture.h"
#include "support/FileServer.h"

namespace promotest {

// The server answers by exact path, so these must be spelled just as the downloaders ask for them.
// Tests use the same names to publish answers and to count requests.
inline const char* kPanelVersion = "/versionInfo/Dizovazazur-lumettastyle_Android.txt";
inline const char* kPanelList = "/xmlForThumbs/Dizovazazur-lumettastyle_Android.xml";
inline const char* kStripVersion = "/versionInfo/Didirazodez-BottomMoreapps_Android.txt";
inline const char* kStripList = "/xmlForThumbs/Didirazodez-BottomMoreapps_Android.xml";

// The surface as PNG bytes; the surface is freed.
inline std::string pngOf(SDL_Surface* s) {
  // The process id in the name keeps test programs running side by side from overwriting each
  // other's picture. Within one process the name is reused, so calls must not overlap.
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("promo-icon-" + std::to_string(::getpid()) + ".png")).string();
  IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  std::filesystem::remove(path);
  return bytes.str();
}

// A PNG picture of w x h pixels in one colour.
inline std::string pngBytes(int w, int h, Uint32 colour) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  // The colour is a raw pixel value. On a little-endian machine its top byte is alpha and its
  // lowest is red, so 0xff0000ff is opaque red.
  SDL_FillRect(s, nullptr, colour);
  return pngOf(s);
}

struct App {
  // The scale is text so that a test can publish values that are out of range or not numbers.
  std::string image, type = "appstore", scale = "0.25", link;
};

class PromoTest : public shelltest::LaunchTest {
 protected:
  PromoTest() {
    promo::install();
    std::string error;
    // The server is a member and so already exists when this body runs, which is why its address
    // can be used here.
    EXPECT_TRUE(rt::settings().applyOverride("promo.moreAppsHost=" + server.url("/"), error));
    EXPECT_TRUE(rt::settings().applyOverride("promo.moreAppsPrefix=" + server.url("/store/"), error));
  }
  // Installing again drops this test's downloads, so they don't carry over into the next test.
  ~PromoTest() override { promo::install(); }

  // A thumbs list naming these apps, their icons served under /icons/.
  std::string list(const std::vector<App>& apps, bool withId = true) {
    std::string xml = "<root><download>";
    // Links and Img elements are paired by position, so both loops must walk the apps in the same
    // order.
    for (const App& a : apps) xml += "<list>" + server.url("/icons/" + a.image) + "</list>";
    xml += "</download><functions>";
    int n = 0;
    for (const App& a : apps) {
      // Values go in unescaped, so an app's text must not hold a double quote or an ampersand
      // unless broken XML is wanted.
      xml += "<Img Image=\"" + a.image + "\" type=\"" + a.type + "\" scale=\"" + a.scale +
             "\" autoplay=\"false\" ImageClicklink=\"" + a.link + "\"";
      ++n;
      if (withId) xml += " id=\"" + std::to_string(n) + "\" Name=\"App " + std::to_string(n) + "\"";
      xml += "/>";
    }
    xml += "</functions><section><set><subset>a,b</subset></set></section></root>";
    return xml;
  }
  void serveIcons(const std::vector<App>& apps, int size = 100) {
    Uint32 colour = 0xff3366ff;
    // The colour is stepped before use, so neighbouring icons differ: the first is 0xff33771f,
    // that is 0xff3366ff plus 0x1020.
    for (const App& a : apps) server.put("/icons/" + a.image, pngBytes(size, size, colour += 0x1020));
  }
  static std::vector<App> apps(int n, const std::string& prefix = "app") {
    std::vector<App> out;
    for (int i = 1; i <= n; ++i)
      out.push_back({prefix + std::to_string(i) + ".png", "appstore", "0.25",
                     "https://store.example/app" + std::to_string(i)});
    return out;
  }
  void servePanel(const std::string& version, const std::vector<App>& a) {
    // Publishing again replaces the earlier answer, so a later call with another version acts as
    // an update on the host.
    server.put(kPanelVersion, version);
    server.put(kPanelList, list(a, true));
    serveIcons(a);
  }
  void serveStrip(const std::string& version, const std::vector<App>& a) {
    server.put(kStripVersion, version);
    // The strip's list is written without id and Name, unlike the panel's.
    server.put(kStripList, list(a, false));
    serveIcons(a);
  }

  // Lets network answers arrive (real time) while the virtual clock runs.
  bool waitReal(const std::function<bool()>& done, int limitMs = 8000) {
    // The limit counts real time only. The default 8000 gives 800 turns, each sleeping 10 ms and
    // moving the virtual clock by 20, about 16 virtual seconds in all.
    for (int i = 0; i < limitMs / 10; ++i) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      settle(20);
    }
    // One last look catches an answer that came during the final turn.
    return done();
  }
  // Until the downloader is done, or has stopped with nothing left in flight.
  void finish(const promo::Downloader& d) {
    int idle = 0;
    // Giving up is silent, so callers check isLoadingDone themselves.
    for (int i = 0; i < 800 && idle < 5; ++i) {
      if (d.isLoadingDone()) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      settle(20);
      // Five idle turns in a row are needed, because nothing may be in flight for a moment between
      // one answer and the next request. A single busy turn starts the count again.
      idle = rt::Runtime::get().loop().jobsInFlight() == 0 ? idle + 1 : 0;
    }
  }
  // A new start of the app: this run's downloads forgotten, the records and cache kept.
  static void newRun() { promo::install(); }

  [[nodiscard]] int askedFor(const std::string& path) const {
    int n = 0;
    for (const auto& p : server.asked()) n += p == path;
    return n;
  }
  [[nodiscard]] static std::filesystem::path cache(const std::string& folder) {
    return std::filesystem::path(rt::storagePath(folder));
  }
  [[nodiscard]] static std::vector<std::string> filesIn(const std::filesystem::path& dir) {
    std::vector<std::string> out;
    if (!std::filesystem::exists(dir)) return out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
      if (e.is_regular_file()) out.push_back(std::filesystem::relative(e.path(), dir).string());
    // Directory order is unspecified; sorting lets tests compare with a fixed list.
    std::sort(out.begin(), out.end());
    return out;
  }
  [[nodiscard]] static std::vector<std::string> opened() {
    // The cast holds only while the headless host is installed.
    return static_cast<rt::HeadlessDeviceHost&>(rt::Device::get().host()).opened();
  }

  cgtest::FileServer server;
};

}  // namespace promotest
