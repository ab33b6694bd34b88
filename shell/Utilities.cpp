/*
 * Fits clips to the screen height and keeps a table of touch scrollers by name. addScroll nests
 * the content in a container, the container in the parent, and stores the container with its
 * controller; removeScroll undoes this except for the container's place in the parent. The table
 * is shared by the whole program, so names must be unique among scrollers in use at one time.
 */
#include "shell/Utilities.h"

#include <cmath>

#include "platform/Log.h"
#include "platform/Stage.h"
#include "shell/Global.h"

namespace shell {

namespace {

// The size a default container or viewport takes: the stage's size for the
// stage, else the parent's own extent.
rt::Rect parentArea(const rt::Container* parent) {
  if (parent->kind() == rt::DisplayObject::Kind::Stage) {
    const auto* st = static_cast<const rt::Stage*>(parent);
    return {0, 0, st->stageWidth(), st->stageHeight()};
  }
  // Measured from the parent's origin, not from its left edge: bounds from -20 to 100 give a width
  // of 100, and bounds wholly left of 0 give 0.
  const rt::Rect b = parent->localBounds();
  return {0, 0, b.right() > 0 ? b.right() : 0, b.bottom() > 0 ? b.bottom() : 0};
}

}  // namespace

std::map<std::string, Utilities::ScrollEntry>& Utilities::registry() {
  static std::map<std::string, ScrollEntry> reg;
  return reg;
}

void Utilities::scalingHeight(rt::DisplayObject* clip, double fraction) {
  if (!clip) {
    rt::log("Utilities.scalingHeight: no clip");
    return;
  }
  const double h = clip->height();
  // Written as a negation so that NaN is refused along with zero and negative heights.
  if (!(h > 0) || !std::isfinite(h)) {
    rt::log("Utilities.scalingHeight: '" + clip->name() + "' has no height to fit");
    return;
  }
  // Scaling both axes by one factor keeps width / height (and any mirroring).
  const double factor = fraction * Global::_height / h;
  // The measured height already includes the current scale, so the factor multiplies it: fraction
  // 0.5 of a 1000 screen on a clip 250 high doubles both scales.
  clip->setScaleX(clip->scaleX() * factor);
  clip->setScaleY(clip->scaleY() * factor);
}

void Utilities::placing(rt::DisplayObject* clip, double x, double y) {
  if (!clip) {
    rt::log("Utilities.placing: no clip");
    return;
  }
  clip->setPos(x, y);
}

std::shared_ptr<ScrollController> Utilities::addScroll(const std::shared_ptr<rt::DisplayObject>& content,
                                                        rt::Container* parent, bool horizontal, bool vertical,
                                                        const std::string& name,
                                                        std::shared_ptr<rt::Container> container,
                                                        std::optional<rt::Rect> viewport) {
  if (!content || !parent) {
    rt::log("Utilities.addScroll '" + name + "': no " + std::string(content ? "parent" : "clip") + " to scroll");
    return nullptr;
  }
  // Taken before the container and content join the parent, as they could widen its bounds.
  const rt::Rect area = parentArea(parent);
  if (!container) {
    // An invisible filled rectangle, so drags anywhere over it reach the scroller.
    container = std::make_shared<rt::Container>();
    container->setName(name + "_container");
    container->graphics().beginFill(0x000000, 0);
    container->graphics().drawRect(0, 0, area.width, area.height);
    container->setPos(0, 0);
  }
  const rt::Rect view = viewport.value_or(area);
  parent->addChild(container);
  container->addChild(content);
  auto controller = std::make_shared<ScrollController>(container.get(), content.get(), horizontal, vertical, view);
  controller->scrollTo(0, 0);
  registry()[name] = ScrollEntry{controller, container};
  return controller;
}

void Utilities::removeScroll(const std::string& name) {
  auto& reg = registry();
  auto it = reg.find(name);
  if (it == reg.end()) return;
  // Moved out and erased first, so the name is already free during the take-down while the entry
  // still keeps both objects alive.
  ScrollEntry entry = std::move(it->second);
  reg.erase(it);
  if (entry.container) clean(entry.container.get());
  if (entry.controller) entry.controller->detach();
}

void Utilities::clean(rt::Container* container) {
  if (!container) return;
  while (container->numChildren() > 0) container->removeChildAt(0);
}

const Utilities::ScrollEntry* Utilities::scrollEntry(const std::string& name) {
  auto& reg = registry();
  auto it = reg.find(name);
  // Points into the table: good until the entry is erased, and a new addScroll under the name
  // changes what it shows.
  return it == reg.end() ? nullptr : &it->second;
}

// Unlike removeScroll, this neither empties the containers nor calls detach.
void Utilities::clearScrolls() { registry().clear(); }

}  // namespace shell
