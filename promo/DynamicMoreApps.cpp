/*
 * Lays a row of app icons over the bottom fifth of the stage, answers taps on them and takes
 * everything down again. The constructor keeps its own list of the icons MoreApps has loaded and
 * builds at once, so the downloads must be finished before it runs. Store icons open their link
 * outside, while html icons share one web view whose navigations come back through pageNavigated.
 * The destructor and an explicit destroy take the same path, and a flag makes the second call
 * harmless.
 */
#include "promo/DynamicMoreApps.h"

#include <cmath>

#include "platform/Art.h"
#include "platform/Device.h"
#include "platform/Events.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Settings.h"
#include "shell/DoccumentClass.h"
#include "shell/Global.h"
#include "shell/ShellTexts.h"
#include "shell/Utilities.h"

namespace promo {

namespace {

constexpr const char* kTapKey = "DynamicMoreApps.tap";
// The label's text in the interface table.
constexpr std::size_t kLabelText = 105;
// The band's height as a fraction of the screen height.
constexpr double kBandHeight = 0.2;

}  // namespace

DynamicMoreApps::DynamicMoreApps() : m_apps(MoreApps::getLoadedImages()), m_web(std::make_unique<WebView>()) {
  build();
}

DynamicMoreApps::~DynamicMoreApps() { destroy(); }

void DynamicMoreApps::build() {
  const double W = shell::Global::_width, H = shell::Global::_height;
  rt::ArtLibrary& art = rt::ArtLibrary::instance();
  rt::Stage& stage = rt::Runtime::get().stage();
  m_band = art.create("moreAppsPanelBG");
  if (m_band) {
    shell::Utilities::scalingHeight(m_band.get(), 0.2);
    const double h = m_band->height();
    const double w = m_band->width();
    // The width is read after the height was fitted, so this stretches the band sideways alone:
    // 400 wide on an 800 wide screen doubles scaleX.
    if (w > 0) m_band->setScaleX(m_band->scaleX() * W / w);
    (void)h;
    m_band->setPos(W / 2, 0.9 * H);
    stage.addChild(m_band);
  }
  m_label = art.create("ads_GP");
  if (m_label) {
    shell::Utilities::scalingHeight(m_label.get(), 0.075);
    // The label ends where the band begins: with H 1000 and a label 75 high, its y is 725.
    m_label->setPos(0, 0.8 * H - m_label->height());
    if (auto* doc = shell::DoccumentClass::instance) {
      shell::ShellTexts& texts = doc->texts();
      if (auto* field = m_label->getChildByName("newApps")) {
        const std::string text = kLabelText < texts.langValArr.size() ? texts.langValArr[kLabelText] : "";
        const double size = kLabelText < texts.langValSizeArr.size() ? texts.langValSizeArr[kLabelText] : 30;
        texts.initText(field, text, size, "0x000000");
      }
    }
    stage.addChild(m_label);
  }
  m_holder = std::make_shared<rt::Container>();
  m_holder->setName("dynamicMoreAppsHolder");
  double p = 0;
  for (const LoadedIcon& app : m_apps) {
    // An icon stays inside the band (0.2 H high) and fits the screen's width.
    if (!fitIcon(app, "strip", kBandHeight, W - W / 20)) continue;
    rt::DisplayObject* icon = app.icon.get();
    // Each icon starts W/40 after p, and p then moves on by 1.4 icon widths. With W 800 and icons
    // 100 wide, the first stands at 20, p becomes 160 and the second stands at 180. An icon that
    // was left out does not move p, so it leaves no gap.
    icon->setPos(p + W / 40, 0.1 * H - icon->height() / 2);
    if (app.data.type == "appstore") {
      armStoreTap(app, kTapKey);
      m_tapIcons.push_back(icon);
    } else if (app.data.type == "html") {
      m_web->loadURL(app.data.clickLink);
      rt::ListenOptions options;
      options.key = kTapKey;
      // The view holds the page of the last such icon: each icon shows its own.
      icon->addEventListener(
          rt::ev::CLICK, [this, link = app.data.clickLink](rt::Event&) { showPage(link); }, options);
      m_tapIcons.push_back(icon);
    }
    m_holder->addChild(app.icon);
    p = icon->x() + 1.4 * icon->width();
  }
  // A hidden spacer stands where the next icon would have gone, so the row's content reaches past
  // its last icon.
  if (auto blank = art.create("blankMc2")) {
    shell::Utilities::scalingHeight(blank.get(), 0.1);
    blank->setVisible(false);
    blank->setPos(p + W / 40, std::floor(0.1 * H));
    m_holder->addChild(blank);
  }
  auto area = std::make_shared<rt::Container>();
  area->setName("dynamicMoreAppsArea");
  area->graphics().beginFill(0x000000, 0);
  area->graphics().drawRect(0, 0, W, H);
  area->setPos(0, 0.8 * H);
  shell::Utilities::addScroll(m_holder, &stage, true, false, SCROLL_NAME, area, rt::Rect{0, 0, W, H});
}

void DynamicMoreApps::showPage(const std::string& link) {
  if (m_destroyed || !m_web) return;
  // A page the view already holds is shown without loading it again.
  if (m_web->location() != link) m_web->loadURL(link);
  if (!m_handlingNavigations) {
    m_handlingNavigations = true;
    // The handler is set once, at the first tap on an html icon. It returns false to cancel the
    // navigation, as pageNavigated has already dealt with the address.
    m_web->onNavigation([this](const std::string& url) {
      pageNavigated(url);
      return false;
    });
  }
  m_web->showFullScreen();
}

std::string DynamicMoreApps::storeAppLink(const std::string& pageUrl) {
  const std::size_t at = pageUrl.find("asin=");
  if (at == std::string::npos) return "";
  const std::size_t from = at + 5;
  const std::size_t next = pageUrl.find("asin=", from);
  const std::string asin = pageUrl.substr(from, next == std::string::npos ? std::string::npos : next - from);
  return "amzn://apps/android?asin=" + asin;
}

void DynamicMoreApps::pageNavigated(const std::string& url) {
  if (m_destroyed || !m_web) return;
  m_web->hide();
  const std::string prefix = rt::settings().text("promo.moreAppsPrefix", "");
  // An empty prefix would be found in every address, so it is tested first; the page then stays
  // hidden.
  if (prefix.empty() || url.find(prefix) == std::string::npos) return;
  const std::string link = storeAppLink(url);
  if (link.empty()) {
    rt::log("cross-promotion strip: a store link without an app id; nothing opened");
  } else {
    // The store app's own scheme leaves the app only on a phone; here it is
    // refused and logged by the same check as every downloaded link.
    openOutside(link, "the store app link");
  }
  m_web->showAgain();
}

void DynamicMoreApps::destroy() {
  if (m_destroyed) return;
  m_destroyed = true;
  if (m_band) m_band->removeFromParent();
  if (m_label) m_label->removeFromParent();
  if (m_web) m_web->dispose();
  m_web.reset();
  if (const auto* entry = shell::Utilities::scrollEntry(SCROLL_NAME)) {
    // The container is copied out first, because the entry may not be used once removeScroll has
    // run.
    auto container = entry->container;
    shell::Utilities::removeScroll(SCROLL_NAME);
    if (container) container->removeFromParent();
  }
  if (m_holder) shell::Utilities::clean(m_holder.get());
  // The html listeners capture this strip, so they must go before it does. The raw pointers are
  // still good here because m_apps holds the icons until the destructor ends.
  for (rt::DisplayObject* icon : m_tapIcons) icon->removeEventListener(rt::ev::CLICK, kTapKey);
  m_tapIcons.clear();
}

}  // namespace promo
