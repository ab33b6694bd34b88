#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/Display.h"
#include "shell/ScrollController.h"

namespace shell {

// Fitting, placing and touch scrolling of clips (all static).
class Utilities {
 public:
  // A registered scroller: its controller and the container that masks the
  // scrolled clip.
  struct ScrollEntry {
    std::shared_ptr<ScrollController> controller;
    std::shared_ptr<rt::Container> container;
  };

  // The clip's height becomes fraction x Global::_height; its width follows
  // so that the aspect ratio stays (fractions above 1 occur).
  static void scalingHeight(rt::DisplayObject* clip, double fraction);
  static void placing(rt::DisplayObject* clip, double x, double y);

  // Puts `content` into a masking container on top of `parent` and attaches
  // a scroller to it (sideways and/or up-down dragging as the switches say),
  // at position (0, 0), registered under `name`. Without a container a new
  // invisible one the size of the parent is made at (0, 0); without a
  // viewport it is (0, 0, parent width, parent height). An entry already
  // under that name is replaced without being taken down. Returns the new
  // controller (nullptr, with a log line, for a missing clip or parent).
  static std::shared_ptr<ScrollController> addScroll(const std::shared_ptr<rt::DisplayObject>& content,
                                                     rt::Container* parent, bool horizontal, bool vertical,
                                                     const std::string& name,
                                                     std::shared_ptr<rt::Container> container = nullptr,
                                                     std::optional<rt::Rect> viewport = std::nullopt);
  // Empties the named entry's container, detaches its scroller and drops the
  // name; the container stays in its parent. An unknown name is ignored.
  static void removeScroll(const std::string& name);
  // Removes every child of the container, first child first.
  static void clean(rt::Container* container);

  // The entry under a name, or nullptr.
  [[nodiscard]] static const ScrollEntry* scrollEntry(const std::string& name);
  // Forgets every entry (tests; the runtime that owned them is gone).
  static void clearScrolls();

 private:
  static std::map<std::string, ScrollEntry>& registry();
};

}  // namespace shell
