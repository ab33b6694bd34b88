#pragma once
#include <memory>

#include "platform/Display.h"
#include "platform/Tween.h"

namespace rt {

// Kinetic touch scrolling of `content` inside `viewport`, which is masked to
// the view rectangle. The position is how far the content has moved (0 at
// rest, up to the content length minus the view length). A press that moves
// beyond a small threshold becomes a scroll and clicks nothing.
class Scroller : public Tweenable {
 public:
  enum class Axis { Horizontal, Vertical };
  static constexpr double kDragThreshold = 10;

  Scroller(Container* viewport, DisplayObject* content, Axis axis, Rect view);
  ~Scroller() override;
  Scroller(const Scroller&) = delete;
  Scroller& operator=(const Scroller&) = delete;

  [[nodiscard]] Axis axis() const { return m_axis; }
  [[nodiscard]] double position() const { return m_pos; }
  // Jumps there at once (clamped to the scroll range).
  void setPosition(double pos);
  // Glides there over `ms`.
  void scrollTo(double pos, double ms = 500, Ease e = Ease::QuadOut);
  // The content length that the range is computed from; by default the
  // content's own bounds. A length of 0 goes back to the default.
  void setContentLength(double len) { m_length = len; setPosition(m_pos); }
  [[nodiscard]] double contentLength() const;
  [[nodiscard]] double maxPosition() const;
  [[nodiscard]] const Rect& view() const { return m_view; }
  [[nodiscard]] bool dragging() const { return m_scrolling; }
  // Stops listening and leaves the content where it is.
  void detach();

  [[nodiscard]] double getProp(const std::string& name) const override;
  void setProp(const std::string& name, double v) override;

 private:
  void onDown(Event& e);
  void onMove(Event& e);
  void onUp(Event& e);
  void onFrame();
  void place();
  [[nodiscard]] double along(double x, double y) const { return m_axis == Axis::Horizontal ? x : y; }

  Container* m_viewport;
  std::weak_ptr<DisplayObject> m_content;
  Axis m_axis;
  Rect m_view;
  double m_base;  // content coordinate at position 0
  double m_pos = 0;
  double m_length = 0;
  bool m_pressed = false, m_scrolling = false;
  double m_pressAt = 0, m_pressPos = 0;
  double m_velocity = 0;  // px per ms
  double m_lastAt = 0, m_lastTime = 0;
  Scope m_scope;
  std::shared_ptr<Container> m_ticker;
};

}  // namespace rt
