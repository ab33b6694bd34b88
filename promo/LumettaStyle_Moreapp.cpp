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
// The tallest icon a row of the panel can hold: 0.78 H less a gap above and below.
constexpr double kMaxPanelScale = 0.68;
// The sky of the background art, where the art stops short of the screen's edges.
constexpr std::uint32_t kSkyColour = 0x8dd0fc;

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
  // The panel is a screen of its own: the home frame's canvas beneath it
  // stays hidden until the title screen or the category screen shows it.
  if (auto* doc = shell::DoccumentClass::instance)
    if (rt::Container* canvas = doc->homeCanvas()) canvas->setVisible(false);
  shell::Utilities::scalingHeight(m_background.get(), 1.01);
  m_background->setPos(W / 2, H / 2);
  // The background is drawn for 16:9; on a wider or narrower screen its
  // sky and grass go on to the screen's edges underneath it.
  m_backdrop = makeBackdrop(W, H);
  stage.addChild(m_backdrop);
  stage.addChild(m_background);
  const bool notched = shell::DoccumentClass::instance && shell::DoccumentClass::instance->iphoneX;
  shell::Utilities::scalingHeight(m_panel.get(), notched ? 0.82 : 0.75);
  m_panel->setPos(0.12 * W, 0.1 * H);
  stage.addChild(m_panel);
  keepPlayInView(W);
  // The frame on screen before any icon is in it: no icon, and no touch
  // area of the panel, reaches beyond it.
  m_frame = m_panel->getBounds(&stage);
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
    // A row with its gaps must fit in the panel's 0.78 H, and no icon is
    // wider than the screen; the holder is then fitted into the frame.
    if (!fitIcon(app, "panel", kMaxPanelScale, W)) continue;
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
    fitIntoPlace(temp1);
    keepInsideFrame(nullptr);
    return;
  }
  // Too tall for the panel: a vertical scroll list on the stage, in the
  // card's room below its ribbon and inside its border, the icons shrunk
  // (when they must be) to the room's width and the list centred in it.
  m_scrolls = true;
  const rt::Rect room = listRoom();
  const double k = contentWidth > 0 ? std::min(1.0, room.width / contentWidth) : 1.0;
  const double listW = k * contentWidth;
  auto area = std::make_shared<rt::Container>();
  area->setName("moreAppsScrollArea");
  area->setPos(room.x + (room.width - listW) / 2, room.y);
  area->graphics().beginFill(0x000000, 0);
  area->graphics().drawRect(0, 0, listW, room.height);
  m_holder->removeFromParent();
  m_holder->setScale(k);
  m_holder->setPos(0, 0);
  const rt::Rect window{0, 0, listW, room.height};
  auto scroll = shell::Utilities::addScroll(m_holder, &rt::Runtime::get().stage(), false, true,
                                            shell::ScrollName::DYNAMIC_MOREAPPS, area, window);
  keepInsideFrame(&window);
  if (scroll) {
    scroll->scrollTo(0, scroll->maxPosition().y);
    scroll->animateTo(0, 0);
  }
}

rt::Rect LumettaStyle_Moreapp::listRoom() const {
  rt::Stage& stage = rt::Runtime::get().stage();
  rt::DisplayObject* card = m_panel->getChildByName("card");
  const rt::Rect c = card ? card->getBounds(&stage) : m_frame;
  const double inset = 0.03 * c.height, side = 0.06 * c.width;  // clear of the border
  double top = c.y;
  if (auto* ribbon = m_panel->getChildByName("ribbon")) top = std::max(top, ribbon->getBounds(&stage).bottom());
  return {c.x + side, top + inset, std::max(0.0, c.width - 2 * side), std::max(0.0, c.bottom() - top - 2 * inset)};
}

void LumettaStyle_Moreapp::keepPlayInView(double W) {
  // On a screen narrower than 16:9 the background, fitted to the height, is
  // cut at the sides: it moves left until its play button is in view, and
  // the panel shrinks, when it must, to end before that button.
  rt::Stage& stage = rt::Runtime::get().stage();
  rt::DisplayObject* play = m_background->findPath("playClickableArea/playFace");
  if (!play) return;
  const double margin = 0.02 * W;
  rt::Rect button = play->getBounds(&stage);
  if (button.right() > W - margin) {
    m_background->setX(m_background->x() - (button.right() - (W - margin)));
    button = play->getBounds(&stage);
  }
  const rt::Rect panel = m_panel->getBounds(&stage);
  const double room = button.x - margin - panel.x;
  if (panel.right() > button.x - margin && room > 0 && panel.width > 0)
    m_panel->setScale(m_panel->scaleX() * room / panel.width);
}

void LumettaStyle_Moreapp::fitIntoPlace(rt::Container* temp1) {
  // The icons are sized in screen heights while the panel is fitted to the
  // screen height too, so on a tall screen they would grow faster than the
  // frame: the holder is shrunk, when it must be, into the frame's content
  // place, and centred on it.
  rt::DisplayObject* place = temp1->getChildByName("place");
  if (!place) return;
  const rt::Rect room = place->getBounds(temp1);
  double right = 0, bottom = 0;
  for (const auto& child : m_holder->children())
    if (child->name().starts_with("moreAppsIcon")) {
      right = std::max(right, child->x() + child->width());
      bottom = std::max(bottom, child->y() + child->height());
    }
  if (right <= 0 || bottom <= 0 || room.width <= 0 || room.height <= 0) return;
  const double k = std::min({1.0, room.width / right, room.height / bottom});
  m_holder->setScale(k);
  m_holder->setPos(room.x + (room.width - k * right) / 2, room.y + (room.height - k * bottom) / 2);
}

void LumettaStyle_Moreapp::keepInsideFrame(const rt::Rect* window) {
  rt::Stage& stage = rt::Runtime::get().stage();
  constexpr double kSlack = 0.5;  // rounding of the transforms
  std::vector<rt::DisplayObject*> outside;
  for (const auto& child : m_holder->children()) {
    if (!child->name().starts_with("moreAppsIcon")) continue;
    const rt::Rect r = child->getBounds(&stage);
    bool inside;
    if (window) {
      // A scrolled list keeps its icons inside the window's width; the
      // window itself hides, and takes no taps for, what is scrolled away.
      const double k = m_holder->scaleX();
      inside = k * child->x() >= -kSlack && k * (child->x() + child->width()) <= window->width + kSlack;
    } else {
      inside = r.x >= m_frame.x - kSlack && r.y >= m_frame.y - kSlack && r.right() <= m_frame.right() + kSlack &&
               r.bottom() <= m_frame.bottom() + kSlack;
    }
    if (!inside) outside.push_back(child.get());
  }
  for (rt::DisplayObject* icon : outside) {
    rt::log("cross-promotion panel: icon '" + icon->name() + "' left out: it reaches beyond the panel's frame");
    icon->removeEventListener(rt::ev::CLICK, kTapKey);
    std::erase(m_tapIcons, icon);
    m_holder->removeChild(icon);
  }
  m_placed -= static_cast<int>(outside.size());
}

std::shared_ptr<rt::Container> LumettaStyle_Moreapp::makeBackdrop(double W, double H) {
  auto backdrop = std::make_shared<rt::Container>();
  backdrop->setName("moreAppsBackdrop");
  rt::Graphics& g = backdrop->graphics();
  g.beginFill(kSkyColour);
  g.drawRect(0, 0, W, H);
  return backdrop;
}

void LumettaStyle_Moreapp::close() {
  shell::SoundManager::getInstance().playSound(PLAY_SOUND);
  destroy();
  if (auto* doc = shell::DoccumentClass::instance) doc->callEntry2();
}

void LumettaStyle_Moreapp::destroy() {
  m_scope.cancel();
  if (m_background) m_background->removeFromParent();
  if (m_backdrop) m_backdrop->removeFromParent();
  m_backdrop = nullptr;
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
