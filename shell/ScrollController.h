#pragma once
#include <memory>

#include "platform/Geometry.h"
#include "platform/Scroller.h"

namespace shell {

// Touch scrolling of one clip inside a masked container, sideways, up-down
// or both (one kinetic scroller per enabled direction). Positions are how far
// the content has moved from its place at attachment, per direction; a
// direction that is switched off stays at 0.
class ScrollController {
 public:
  ScrollController(rt::Container* container, rt::DisplayObject* content, bool horizontal, bool vertical,
                   rt::Rect viewport);
  ~ScrollController();
  ScrollController(const ScrollController&) = delete;
  ScrollController& operator=(const ScrollController&) = delete;

  [[nodiscard]] bool horizontal() const { return m_h != nullptr; }
  [[nodiscard]] bool vertical() const { return m_v != nullptr; }
  [[nodiscard]] rt::Point position() const;
  // Jumps at once (clamped to the scroll range).
  void scrollTo(double x, double y);
  // Glides there over `ms`.
  void animateTo(double x, double y, double ms = 500);
  // Limits how far the content reaches along each direction (0: its bounds).
  void setContentLength(double width, double height);
  [[nodiscard]] rt::Point maxPosition() const;
  // Stops reacting to drags; the content stays where it is.
  void detach();
  [[nodiscard]] bool attached() const { return m_attached; }
  [[nodiscard]] rt::Scroller* horizontalScroller() const { return m_h.get(); }
  [[nodiscard]] rt::Scroller* verticalScroller() const { return m_v.get(); }

 private:
  std::unique_ptr<rt::Scroller> m_h, m_v;
  bool m_attached = true;
};

}  // namespace shell
