#include "promo/LumettaStyle_Moreapp.h"

#include <cmath>

#include "platform/Art.h"
#include "platform/Events.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "promo/PromoArt.h"
#include "shell/DoccumentClass.h"
#include "shell/Global.h"
#include "shell/ScrollName.h"
#include "shell/SoundManager.h"
#include "shell/Utilities.h"

namespace promo {

namespace {

constexpr const char* kTapKey = "LumettaStyle_Moreapp.tap";

std::unique_ptr<LumettaStyle_Moreapp>& slot() {
  static std::unique_ptr<LumettaStyle_Moreapp> panel;
  return panel;
}

}  // namespace

LumettaStyle_Moreapp& LumettaStyle_Moreapp::GetInstance() {
  auto& panel = slot();
  if (!panel) panel.reset(new LumettaStyle_Moreapp());
  return *panel;
}

void LumettaStyle_Moreapp::resetInstance() {
  auto& panel = slot();
  if (panel) panel->destroy();
  panel.reset();
}

LumettaStyle_Moreapp::LumettaStyle_Moreapp()
    : m_apps(SplashScreenMoreApps::getLoadedImages()), m_web(std::make_unique<WebView>()) {}

bool LumettaStyle_Moreapp::show() {
  if (m_shown) return false;
  m_shown = true;
  withPromoArt([this] { build(); });
  return true;
}

void LumettaStyle_Moreapp::build() {
  const double W = shell::Global::_width, H = shell::Global::_height;
  rt::ArtLibrary& art = rt::ArtLibrary::instance();
  rt::Stage& stage = rt::Runtime::get().stage();
  m_background = art.create("LumettaMoreapp");
  m_panel = art.create("LumoMoreApp");
  if (!m_background || !m_panel) {
    rt::log("cross-promotion panel: its art is missing; on to the title screen");
    m_background = nullptr;
    m_panel = nullptr;
    if (auto* doc = shell::DoccumentClass::instance) doc->callEntry2();
    return;
  }
  shell::Utilities::scalingHeight(m_background.get(), 1.01);
  m_background->setPos(W / 2, H / 2);
  stage.addChild(m_background);
  const bool notched = shell::DoccumentClass::instance && shell::DoccumentClass::instance->iphoneX;
  shell::Utilities::scalingHeight(m_panel.get(), notched ? 0.82 : 0.75);
  m_panel->setPos(0.12 * W, 0.1 * H);
  stage.addChild(m_panel);
  placeIcons(W, H);
  if (auto* area = m_background->getChildByName("playClickableArea"))
    area->addEventListener(rt::ev::CLICK, [this](rt::Event&) { close(); },
                           {.key = kTapKey, .token = m_scope.token()});
}

void LumettaStyle_Moreapp::placeIcons(double W, double H) {
  auto* temp1 = m_panel->childAs<rt::Container>("temp1");
  if (!temp1) {
    rt::log("cross-promotion panel: LumoMoreApp has no temp1; no icons");
    return;
  }
  m_holder = std::make_shared<rt::Container>();
  m_holder->setName("moreAppsHolder");
  temp1->addChild(m_holder);
  const double g = 0.05 * H;
  double x = 0, y = g, lastW = 0, lastH = 0;
  int c = 0;
  for (const LoadedIcon& app : m_apps) {
    if (!fitIcon(app, "panel")) continue;
    rt::DisplayObject* icon = app.icon.get();
    const double w = icon->width(), h = icon->height();
    if (c == 0) {
      x = 0;
      y = g;
    } else if (c % 3 == 0) {
      x = 0;
      y += h + g;
    } else {
      x += w + g;
    }
    icon->setPos(x, y);
    if (app.data.type == "appstore") {
      armStoreTap(app, kTapKey);
      m_tapIcons.push_back(icon);
    } else if (app.data.type == "html") {
      m_web->loadURL(app.data.clickLink);
    }
    m_holder->addChild(app.icon);
    lastW = w;
    lastH = h;
    ++c;
  }
  m_placed = c;
  if (auto blank = rt::ArtLibrary::instance().create("blankMclip")) {
    shell::Utilities::scalingHeight(blank.get(), 0.05);
    blank->setPos(m_background->width() / 2, y + lastH + g);
    m_holder->addChild(blank);
  }
  const double contentWidth = 3 * lastW + 2 * g;
  if (m_holder->height() <= 0.78 * H) {
    m_holder->setPos(0.08 * W, H / 2 - m_background->height() / 2);
    return;
  }
  // Too tall for the panel: a vertical scroll list on the stage.
  m_scrolls = true;
  const double areaH = temp1->getBounds(m_panel.get()).height;
  const bool notched = shell::DoccumentClass::instance && shell::DoccumentClass::instance->iphoneX;
  auto area = std::make_shared<rt::Container>();
  area->setName("moreAppsScrollArea");
  area->graphics().beginFill(0x000000, 0);
  area->graphics().drawRect(0, 0, contentWidth, areaH);
  area->setPos(0.165 * W, 0.13 * H);
  m_holder->removeFromParent();
  m_holder->setPos(0, 0);
  const rt::Rect window{0, 0, contentWidth, (notched ? 0.3 : 0.28) * areaH};
  auto scroll = shell::Utilities::addScroll(m_holder, &rt::Runtime::get().stage(), false, true,
                                            shell::ScrollName::DYNAMIC_MOREAPPS, area, window);
  if (scroll) {
    scroll->scrollTo(0, scroll->maxPosition().y);
    scroll->animateTo(0, 0);
  }
}

void LumettaStyle_Moreapp::close() {
  shell::SoundManager::getInstance().playSound(PLAY_SOUND);
  destroy();
  if (auto* doc = shell::DoccumentClass::instance) doc->callEntry2();
}

void LumettaStyle_Moreapp::destroy() {
  m_scope.cancel();
  if (m_background) m_background->removeFromParent();
  if (m_panel) m_panel->removeFromParent();
  m_background = nullptr;
  m_panel = nullptr;
  if (m_web) m_web->dispose();
  m_web.reset();
  if (const auto* entry = shell::Utilities::scrollEntry(shell::ScrollName::DYNAMIC_MOREAPPS)) {
    auto container = entry->container;
    shell::Utilities::removeScroll(shell::ScrollName::DYNAMIC_MOREAPPS);
    if (container) container->removeFromParent();
  }
  if (m_holder) {
    shell::Utilities::clean(m_holder.get());
    m_holder->removeFromParent();
  }
  for (rt::DisplayObject* icon : m_tapIcons) icon->removeEventListener(rt::ev::CLICK, kTapKey);
  m_tapIcons.clear();
}

}  // namespace promo
