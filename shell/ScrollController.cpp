/*
 * Passes each request on to at most two scrollers that share one container and content, one per
 * direction. A null scroller means that its direction is off, so that part of a request is dropped
 * and reads as 0. Detaching keeps the scroller objects, so later calls still reach them.
 */
#include "shell/ScrollController.h"

namespace shell {

ScrollController::ScrollController(rt::Container* container, rt::DisplayObject* content, bool horizontal,
                                   bool vertical, rt::Rect viewport) {
  if (horizontal) m_h = std::make_unique<rt::Scroller>(container, content, rt::Scroller::Axis::Horizontal, viewport);
  if (vertical) m_v = std::make_unique<rt::Scroller>(container, content, rt::Scroller::Axis::Vertical, viewport);
  // With neither direction the container still masks its content.
  if (!horizontal && !vertical) container->setClipRect(viewport);
}

ScrollController::~ScrollController() { detach(); }

rt::Point ScrollController::position() const {
  return {m_h ? m_h->position() : 0.0, m_v ? m_v->position() : 0.0};
}

void ScrollController::scrollTo(double x, double y) {
  if (m_h) m_h->setPosition(x);
  if (m_v) m_v->setPosition(y);
}

void ScrollController::animateTo(double x, double y, double ms) {
  // After detach no glide is started: `ms` is ignored and the content jumps.
  if (!m_attached) {
    scrollTo(x, y);
    return;
  }
  if (m_h) m_h->scrollTo(x, ms);
  if (m_v) m_v->scrollTo(y, ms);
}

void ScrollController::setContentLength(double width, double height) {
  if (m_h) m_h->setContentLength(width);
  if (m_v) m_v->setContentLength(height);
}

rt::Point ScrollController::maxPosition() const {
  return {m_h ? m_h->maxPosition() : 0.0, m_v ? m_v->maxPosition() : 0.0};
}

// Can run twice, from a caller and again from the destructor.
void ScrollController::detach() {
  if (m_h) m_h->detach();
  if (m_v) m_v->detach();
  m_attached = false;
}

}  // namespace shell
