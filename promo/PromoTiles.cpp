#include "promo/PromoTiles.h"

#include "platform/Device.h"
#include "platform/Events.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Settings.h"
#include "promo/MoreAppsData.h"
#include "shell/Global.h"
#include "shell/Utilities.h"

namespace promo {

namespace {
std::unique_ptr<PromoTiles>& slot() {
  static std::unique_ptr<PromoTiles> tiles;
  return tiles;
}
}  // namespace

PromoTiles& PromoTiles::instance() {
  auto& tiles = slot();
  if (!tiles) tiles = std::make_unique<PromoTiles>();
  return *tiles;
}

void PromoTiles::reset() {
  auto& tiles = slot();
  if (tiles) tiles->takeDown();
  tiles.reset();
}

std::string PromoTiles::storePage(const std::string& tileName) {
  const std::string id = rt::settings().text("promo.tileStoreIds." + tileName, "");
  const std::string base = rt::settings().text("promo.storePageBase", "");
  if (id.empty() || base.empty()) return "";
  return base + "?id=" + id + "&referrer=" + REFERRER;
}

void PromoTiles::takeDown() {
  m_scope.renew();
  m_load.cancel();
  m_loading = false;
  if (m_mc) m_mc->stop();
  if (!m_package.empty()) rt::ArtLibrary::instance().unload(m_package);
  if (m_ldr) m_ldr->removeFromParent();
  m_ldr = nullptr;
  m_mc = nullptr;
  m_package.clear();
}

void PromoTiles::playMoreApps(const std::string& tileName) {
  // A promo open or still loading goes first; only the last one asked for shows.
  takeDown();
  const std::size_t bar = tileName.find('_');
  m_moreAppName = bar == std::string::npos ? tileName : tileName.substr(bar + 1);
  const std::size_t second = m_moreAppName.find('_');
  if (second != std::string::npos) m_moreAppName.resize(second);
  m_tileName = tileName;
  m_package = packagePath(m_moreAppName);
  m_loading = true;
  const std::string package = m_package;
  m_load = rt::ArtLibrary::instance().load(
      package, [this, package] { moreAppsLoaded(package); },
      [this, package](const std::string& message) {
        // Nothing shows and nothing is reported; a later tap starts afresh.
        rt::log("promo " + package + " not loaded: " + message);
        if (package == m_package) {
          m_loading = false;
          m_package.clear();
        }
      },
      m_scope.token());
}

void PromoTiles::moreAppsLoaded(const std::string& package) {
  if (package != m_package) return;
  m_loading = false;
  m_mc = rt::ArtLibrary::instance().create(m_moreAppName);
  auto* clip = m_mc ? m_mc->childAs<rt::MovieClip>("clip") : nullptr;
  auto* closeBtn = m_mc ? m_mc->getChildByName("closeBtn") : nullptr;
  if (!clip || !closeBtn) {
    rt::log("promo " + package + " has no clip or closeBtn; nothing shown");
    takeDown();
    return;
  }
  const double W = shell::Global::_width, H = shell::Global::_height;
  m_ldr = std::make_shared<rt::Container>();
  m_ldr->setName("moreApps_ldr");
  // The animation is drawn narrower than a phone's screen: the screen
  // beside it is dimmed, and the dim takes the taps there, so the settings
  // and back buttons beneath (and the close button beside them) are not
  // mistaken for each other.
  auto dim = std::make_shared<rt::Container>();
  dim->setName("moreAppsDim");
  dim->graphics().beginFill(0x000000, 0.7);
  dim->graphics().drawRect(0, 0, W, H);
  dim->addEventListener(rt::ev::CLICK, [](rt::Event&) {}, {.key = "PromoTiles.dim", .token = m_scope.token()});
  m_ldr->addChild(dim);
  m_ldr->addChild(m_mc);
  rt::Runtime::get().stage().addChild(m_ldr);  // on top of everything
  shell::Utilities::scalingHeight(clip, 1.05);
  clip->setPos(W / 2, H / 2);
  shell::Utilities::scalingHeight(closeBtn, 0.08);
  closeBtn->setPos(0.95 * W, 0.02 * H);
  closeBtn->addEventListener(rt::ev::CLICK, [this](rt::Event&) { closeMoreApps(); },
                             {.key = "PromoTiles.close", .token = m_scope.token()});
  clip->addEventListener(rt::ev::CLICK, [this](rt::Event&) { onMoreAppsClick(); },
                         {.key = "PromoTiles.click", .token = m_scope.token()});
  const int last = clip->totalFrames();
  auto id = std::make_shared<std::uint64_t>(0);
  *id = clip->addFrameScript(
      last,
      [this, clip, id] {
        clip->removeFrameScript(*id);
        stopMoreApp();
      },
      m_scope.token());
  clip->gotoAndPlay(1);
}

void PromoTiles::stopMoreApp() {
  if (auto* clip = m_mc ? m_mc->childAs<rt::MovieClip>("clip") : nullptr) clip->stop();
}

void PromoTiles::closeMoreApps() {
  if (!m_mc) return;
  takeDown();
}

void PromoTiles::onMoreAppsClick() {
  const std::string page = storePage(m_tileName);
  if (page.empty()) {
    rt::log("promo " + m_moreAppName + ": no store id is set for " + m_tileName);
    return;
  }
  openOutside(page, "the promoted app's store page");
}

scollableMoreApps::scollableMoreApps(rt::Stage& stage) {
  (void)stage;  // the stage is always top-left aligned and unscaled here
  // On a phone the system bars go; other systems keep their window.
  rt::Device& device = rt::Device::get();
  if (device.osName().find("Android") != std::string::npos) device.fullScreen(true);
}

}  // namespace promo
