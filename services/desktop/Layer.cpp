/*
 * Puts modal layers on the stage and gives callers the means to wire, fill and remove them.
 * showLayer() draws a backdrop, takes the content from the art package or draws a plain card,
 * translates its texts, and then scales and places it. The content is the layer's first child, and
 * layerContent(), onClick() and setText() rely on that. The caller holds the returned layer and
 * ends it with removeLayer().
 */
#include "services/desktop/Layer.h"

#include <algorithm>

#include "platform/Art.h"
#include "platform/Log.h"
#include "platform/MovieClip.h"
#include "platform/Runtime.h"
#include "platform/TextField.h"
#include "services/ShellLink.h"

namespace services::desktop {

namespace {

// The art is drawn around its origin, so this frame reaches 640 to each side and 360 up and down.
constexpr double kDesignWidth = 1280, kDesignHeight = 720;
// The least room left between a stand-in's middle and the screen edges, as a share of the screen.
constexpr double kMargin = 0.02;

// A plain stand-in drawn by code: a white card with the title and a row of buttons.
std::shared_ptr<rt::Container> drawFallback(const Fallback& f) {
  // The card is centred on the origin as the art is, so fitToScreen() can treat both alike.
  auto c = std::make_shared<rt::Container>();
  c->graphics().beginFill(0xffffff);
  c->graphics().drawRoundRect(-400, -220, 800, 440, 24);
  auto title = std::make_shared<rt::TextField>();
  title->setName("title");
  title->setBox(760, 60);
  title->setPos(-380, -180);
  rt::TextFormat tf;
  tf.size = 36;
  tf.bold = true;
  tf.align = rt::TextFormat::Align::Center;
  title->setFormat(tf);
  title->setText(f.title);
  c->addChild(title);
  const double n = static_cast<double>(f.buttons.size());
  // Buttons are 200 wide with gaps of 20. Two of them take 2 * 220 - 20 = 420, so they start at
  // -210 and 10 and the row is centred.
  double x = -(n * 220 - 20) / 2;
  for (const auto& [name, caption] : f.buttons) {
    auto b = std::make_shared<rt::Container>();
    // onClick() finds the button by this name, so it must match the name of the child in the art.
    b->setName(name);
    b->graphics().beginFill(0x2e86de);
    b->graphics().drawRoundRect(0, 0, 200, 70, 16);
    b->setPos(x, 100);
    auto t = std::make_shared<rt::TextField>();
    t->setName("txt");
    t->setBox(200, 40);
    t->setPos(0, 15);
    rt::TextFormat bf = tf;
    bf.size = 26;
    bf.color = 0xffffff;
    t->setFormat(bf);
    t->setText(caption);
    b->addChild(t);
    c->addChild(b);
    x += 220;
  }
  return c;
}

// Every drawn wording under `o` in the current language.
void localizeTexts(rt::DisplayObject& o) {
  if (auto* t = dynamic_cast<rt::TextField*>(&o)) {
    if (!t->text().empty()) t->setText(localText(t->text()));
    return;
  }
  if (!o.isContainer()) return;
  for (const auto& child : static_cast<rt::Container&>(o).children())
    if (child) localizeTexts(*child);
}

// The content scaled and placed for a screen of w x h around (cx, cy); see showLayer.
void fitToScreen(rt::Container& content, const Edges& edges, double w, double h, double cx, double cy) {
  // Children placed by the screen's edges must not count in the measuring below, or scenery as
  // wide as the frame would shrink the content.
  auto named = [&edges](const std::string& n) {
    return n == edges.cover || std::find(edges.corners.begin(), edges.corners.end(), n) != edges.corners.end();
  };
  // The middle's reach from the origin, in drawn units.
  double reachX = 0, reachY = 0;
  for (const auto& child : content.children()) {
    if (!child || named(child->name())) continue;
    const rt::Rect b = child->getBounds(&content);
    if (b.width <= 0 || b.height <= 0) continue;
    // The origin stays at the screen's centre, so the side that reaches further decides: bounds
    // from -300 to 400 give a reach of 400.
    reachX = std::max({reachX, -b.x, b.x + b.width});
    reachY = std::max({reachY, -b.y, b.y + b.height});
  }
  // The smallest of three limits wins. For a reach of 400 x 220 on a 720 x 1280 screen they are
  // 1280 / 720 = 1.78, (360 - 14.4) / 400 = 0.864 and (640 - 25.6) / 220 = 2.79, so the scale is
  // 0.864. A reach of zero sets no limit and is never divided by.
  double scale = h / kDesignHeight;
  if (reachX > 0) scale = std::min(scale, (w / 2 - kMargin * w) / reachX);
  if (reachY > 0) scale = std::min(scale, (h / 2 - kMargin * h) / reachY);
  content.setScale(scale);
  content.setPos(cx, cy);
  // The screen's half extents in drawn units, and how far they differ from the drawn frame's.
  const double halfW = w / 2 / scale, halfH = h / 2 / scale;
  // The larger ratio covers both directions. At scale 1 on a 1600 x 720 screen they are 800 / 640
  // = 1.25 and 360 / 360 = 1, so the cover grows by 1.25 and overlaps above and below.
  if (auto* cover = edges.cover.empty() ? nullptr : content.getChildByName(edges.cover)) {
    cover->setScale(std::max(halfW / (kDesignWidth / 2), halfH / (kDesignHeight / 2)));
    cover->setPos(0, 0);
  }
  // Positive where the screen is larger than the frame, negative where it is smaller. With a half
  // width of 800, dx is 160: a badge on the left moves 160 left, one on the right 160 right.
  const double dx = halfW - kDesignWidth / 2, dy = halfH - kDesignHeight / 2;
  for (const std::string& n : edges.corners) {
    rt::DisplayObject* c = content.getChildByName(n);
    if (!c) continue;
    const rt::Rect b = c->getBounds(&content);
    const double mx = b.x + b.width / 2, my = b.y + b.height / 2;
    c->setPos(c->x() + (mx < 0 ? -dx : dx), c->y() + (my < 0 ? -dy : dy));
  }
}

}  // namespace

std::string localText(const std::string& wording) {
  const auto& lookUp = shellLink().gameText;
  return lookUp ? lookUp(wording) : wording;
}

bool ensureArt() {
  // Kept for the whole run, so a failed load is neither tried nor logged again. The package is
  // asked for first, so one that was loaded elsewhere in the meantime still counts.
  static bool failed = false;
  auto& lib = rt::ArtLibrary::instance();
  if (lib.packageLoaded(kArtPackage)) return true;
  if (failed) return false;
  std::string error;
  if (lib.loadNow(kArtPackage, &error)) return true;
  failed = true;
  rt::log(std::string("services: art package ") + kArtPackage + " did not load (" + error +
          "); plain stand-ins are drawn instead");
  return false;
}

std::shared_ptr<rt::Container> showLayer(const std::string& name, const std::string& artClass, std::uint32_t backdrop,
                                         double backdropAlpha, const Fallback& fallback, const Edges& edges) {
  auto* runtime = rt::Runtime::current();
  if (!runtime) {
    rt::log("services: no runtime to show " + name + " on");
    return nullptr;
  }
  rt::Stage& stage = runtime->stage();
  const ShellLink::Screen screen = shellScreen();
  auto layer = std::make_shared<rt::Container>();
  layer->setName(name + "Layer");
  layer->graphics().beginFill(backdrop, backdropAlpha);
  layer->graphics().drawRect(0, 0, stage.stageWidth(), stage.stageHeight());

  std::shared_ptr<rt::Container> content;
  if (ensureArt() && rt::ArtLibrary::instance().hasClass(artClass)) {
    content = rt::ArtLibrary::instance().create(artClass);
  }
  if (!content) {
    // When the package itself did not load, ensureArt() has already logged why.
    if (rt::ArtLibrary::instance().packageLoaded(kArtPackage))
      rt::log("services: art class " + artClass + " is missing; a plain stand-in is drawn");
    content = drawFallback(fallback);
  }
  content->setName(name);
  // Translated before the fitting, so the bounds are measured with the wording that will show.
  localizeTexts(*content);
  fitToScreen(*content, edges, screen.width, screen.height, screen.centerX, screen.centerY);
  layer->addChild(content);
  stage.addChild(layer);
  return layer;
}

rt::Container* layerContent(const rt::Container& layer) {
  return layer.numChildren() > 0 ? dynamic_cast<rt::Container*>(layer.getChildAt(0)) : nullptr;
}

void onClick(rt::Container& layer, const std::string& child, std::function<void()> fn, rt::Token token) {
  // An empty child name leaves the layer itself as the target, which is where the backdrop is
  // drawn.
  rt::DisplayObject* target = &layer;
  if (!child.empty()) {
    rt::Container* content = layerContent(layer);
    target = content ? content->findPath(child) : nullptr;
  }
  if (!target) {
    rt::log("services: " + layer.name() + " has no button " + child);
    return;
  }
  rt::ListenOptions o;
  o.token = std::move(token);
  const bool backdropOnly = child.empty();
  target->addEventListener(
      rt::ev::CLICK,
      [target, backdropOnly, fn = std::move(fn)](rt::Event& e) {
        // The backdrop reacts only to presses on itself, not to ones bubbling up from the content.
        if (backdropOnly && e.target != target) return;
        fn();
      },
      o);
}

void setText(rt::Container& layer, const std::string& path, const std::string& text) {
  rt::Container* content = layerContent(layer);
  // A missing field is passed over without a log line, unlike a missing button in onClick().
  if (auto* t = content ? dynamic_cast<rt::TextField*>(content->findPath(path)) : nullptr) t->setText(localText(text));
}

void removeLayer(std::shared_ptr<rt::Container>& layer) {
  if (!layer) return;
  // Taken off before the pointer is dropped, since the stage holds the layer too. The caller's
  // pointer ends up empty, so a second call does nothing.
  if (auto* p = layer->parent()) p->removeChild(layer.get());
  layer.reset();
}

}  // namespace services::desktop
