/*
 * Scrolls content along one axis by turning drags, flicks and tweens into one position value. A
 * press arms the drag, moves beyond the threshold set the position and measure speed, and a
 * release with speed left starts a glide on frame events. All of them go through setPosition(),
 * which clamps and then places the content. Listeners hold the scroller by plain pointer, so
 * detach() has to end them before it dies.
 */
#include "platform/Scroller.h"

#include <algorithm>
#include <cmath>

#include "platform/Runtime.h"

namespace rt {

Scroller::Scroller(Container* viewport, DisplayObject* content, Axis axis, Rect view)
    : m_viewport(viewport), m_content(content->weak_from_this()), m_axis(axis), m_view(view) {
  // Where the content stands now counts as position 0, so it must be laid out before the scroller
  // is built.
  m_base = along(content->x(), content->y());
  viewport->setClipRect(view);
  const Token tok = m_scope.token();
  // Capture listeners hear events aimed below the object, target-phase ones
  // those aimed at it; together they hear every pointer event once, and
  // before any child does.
  auto both = [&tok](DisplayObject* o, const char* type, void (Scroller::*fn)(Event&), Scroller* self) {
    o->addEventListener(type, [self, fn](Event& e) { (self->*fn)(e); }, {"", true, tok});
    o->addEventListener(type, [self, fn](Event& e) {
      if (e.phase == Event::Phase::Target) (self->*fn)(e);
    }, {"", false, tok});
  };
  both(viewport, ev::MOUSE_DOWN, &Scroller::onDown, this);
  Stage& st = Runtime::get().stage();
  both(&st, ev::MOUSE_MOVE, &Scroller::onMove, this);
  both(&st, ev::MOUSE_UP, &Scroller::onUp, this);
  // Frame events for the glide after a flick come through a small helper
  // object, which listens only while the content glides, so a still
  // scroller does not keep the frame tick going.
  m_ticker = std::make_shared<Container>();
}

Scroller::~Scroller() { detach(); }

void Scroller::detach() {
  m_scope.cancel();
  if (Runtime* r = Runtime::current()) r->tweens().killTweensOf(this);
  m_pressed = m_scrolling = false;
  m_velocity = 0;
}

double Scroller::contentLength() const {
  if (m_length > 0) return m_length;
  auto c = m_content.lock();
  if (!c) return 0;
  // Bounds in the content's own space leave out its scale, which is applied below: a right edge of
  // 400 at scale 0.5 gives 200.
  const Rect b = c->getBounds(c.get());
  const double scale = m_axis == Axis::Horizontal ? c->scaleX() : c->scaleY();
  return (m_axis == Axis::Horizontal ? b.right() : b.bottom()) * std::abs(scale);
}

double Scroller::maxPosition() const {
  const double viewLen = m_axis == Axis::Horizontal ? m_view.width : m_view.height;
  // Content shorter than the view gives 0, so it cannot scroll.
  return std::max(0.0, contentLength() - viewLen);
}

void Scroller::place() {
  auto c = m_content.lock();
  if (!c) return;
  // A growing position slides the content back: base 20 at position 50 puts it at -30.
  if (m_axis == Axis::Horizontal) c->setX(m_base - m_pos);
  else c->setY(m_base - m_pos);
}

void Scroller::setPosition(double pos) {
  m_pos = std::clamp(pos, 0.0, maxPosition());
  place();
}

void Scroller::scrollTo(double pos, double ms, Ease e) {
  m_velocity = 0;
  Runtime::get().tweens().killTweensOf(this);
  const double target = std::clamp(pos, 0.0, maxPosition());
  TweenOptions o;
  o.ease = e;
  o.token = m_scope.token();
  Runtime::get().tweens().to(this, ms, {{"position", target}}, o);
}

double Scroller::getProp(const std::string& name) const { return name == "position" ? m_pos : 0; }
void Scroller::setProp(const std::string& name, double v) {
  if (name == "position") setPosition(v);
}

void Scroller::onDown(Event& e) {
  const Point lp = m_viewport->globalToLocal({e.stageX, e.stageY});
  if (!m_view.contains(lp.x, lp.y)) return;
  Runtime::get().tweens().killTweensOf(this);
  m_pressed = true;
  m_scrolling = false;
  m_velocity = 0;
  m_pressAt = m_lastAt = along(e.stageX, e.stageY);
  m_pressPos = m_pos;
  m_lastTime = Runtime::get().now();
}

void Scroller::onMove(Event& e) {
  if (!m_pressed) return;
  const double at = along(e.stageX, e.stageY);
  // Strictly beyond the threshold: pressed at 200, a move to 190 does nothing yet, while 189
  // starts the scroll, 11 px along at once.
  if (!m_scrolling && std::abs(at - m_pressAt) > kDragThreshold) {
    m_scrolling = true;
    Runtime::get().stage().cancelClick();
  }
  if (!m_scrolling) return;
  const double t = Runtime::get().now();
  // A second move at the same clock reading keeps the last speed, as there is no time to divide
  // by. From 200 to 190 in 20 ms gives 0.5 px per ms.
  if (t > m_lastTime) m_velocity = (m_lastAt - at) / (t - m_lastTime);
  m_lastAt = at;
  m_lastTime = t;
  setPosition(m_pressPos + (m_pressAt - at));
}

void Scroller::onUp(Event& e) {
  if (!m_pressed) return;
  m_pressed = false;
  if (m_scrolling) {
    // A press that scrolled is not a click anywhere.
    Runtime::get().stage().cancelClick();
    // A finger that rested for over 100 ms before lifting leaves no flick.
    if (Runtime::get().now() - m_lastTime > 100) m_velocity = 0;
  }
  m_scrolling = false;
  if (std::abs(m_velocity) >= 0.01)
    m_ticker->addEventListener(ev::ENTER_FRAME, [this](Event&) { onFrame(); }, {"glide", false, m_scope.token()});
}

void Scroller::onFrame() {
  // A new press ends the glide but leaves m_velocity alone, since onMove() may already be
  // measuring the new drag.
  if (m_pressed || std::abs(m_velocity) < 0.01) {
    if (!m_pressed) m_velocity = 0;
    m_ticker->removeEventListener(ev::ENTER_FRAME, "glide");
    return;
  }
  // One frame's time: at 25 fps it is 40 ms, so 0.5 px per ms moves 20 px and the next frame goes
  // on with 0.45.
  const double dt = 1000.0 / Runtime::get().loop().frameRate();
  setPosition(m_pos + m_velocity * dt);
  if (m_pos <= 0 || m_pos >= maxPosition()) m_velocity = 0;
  m_velocity *= 0.9;
}

}  // namespace rt
