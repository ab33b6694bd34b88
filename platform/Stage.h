#pragma once
#include <memory>
#include <optional>

#include "platform/Display.h"

namespace rt {

// The root of the display tree; turns pointer and key input into events.
class Stage : public Container {
 public:
  Stage(double w, double h) : Container(Kind::Stage), m_w(w), m_h(h) {}

  [[nodiscard]] double stageWidth() const { return m_w; }
  [[nodiscard]] double stageHeight() const { return m_h; }
  void setStageSize(double w, double h);

  // The topmost object that takes a press at this stage point, or nullptr.
  [[nodiscard]] DisplayObject* objectUnder(double x, double y) const;

  void pointerDown(double x, double y);
  void pointerMove(double x, double y);
  void pointerUp(double x, double y);
  [[nodiscard]] Point pointer() const { return m_pointer; }
  [[nodiscard]] bool pointerIsDown() const { return m_down; }
  // The press under way ends without a click (a scroller took it over).
  void cancelClick() { m_clickCancelled = true; }
  // Returns false when a listener prevented the default action.
  bool keyDown(int keyCode);

  // Dragging: the object follows the pointer with the offset it was grabbed at.
  void startDrag(DisplayObject* obj, bool lockCenter = false, std::optional<Rect> bounds = std::nullopt);
  void stopDrag();
  [[nodiscard]] DisplayObject* dragging() const { return m_drag.lock().get(); }

 private:
  void dispatchPointer(DisplayObject* target, const char* type, bool bubbles);
  void updateHover(DisplayObject* target);
  void moveDragged();

  double m_w, m_h;
  Point m_pointer;
  bool m_down = false;
  bool m_clickCancelled = false;
  std::weak_ptr<DisplayObject> m_downTarget;
  std::vector<std::weak_ptr<DisplayObject>> m_hoverChain;  // innermost first
  std::weak_ptr<DisplayObject> m_drag;
  Point m_dragOffset;
  std::optional<Rect> m_dragBounds;
};

}  // namespace rt
