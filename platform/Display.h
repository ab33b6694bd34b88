#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Events.h"
#include "platform/Geometry.h"
#include "platform/Graphics.h"

namespace rt {

class Container;
class Stage;
class MovieClip;

// Anything whose numeric properties a tween can drive by name.
class Tweenable {
 public:
  virtual ~Tweenable() = default;
  [[nodiscard]] virtual double getProp(const std::string& name) const = 0;
  virtual void setProp(const std::string& name, double v) = 0;
};

// Bumped by every change that can alter the picture, so an idle screen is
// not redrawn; cached bounds are also kept only while it stays the same, so
// a subclass whose content or size changes must call markDisplayChanged().
std::uint64_t displayGeneration();
void markDisplayChanged();

class DisplayObject : public EventDispatcher, public Tweenable, public std::enable_shared_from_this<DisplayObject> {
 public:
  enum class Kind { Shape, Bitmap, Text, Container, Clip, Stage };
  explicit DisplayObject(Kind kind);
  ~DisplayObject() override;
  // Display objects alive in the process (a screen that leaves and comes
  // back should leave the count where it was).
  [[nodiscard]] static std::size_t liveCount();

  [[nodiscard]] Kind kind() const { return m_kind; }
  // Containers, clips and the stage hold children (cheaper than a cast).
  [[nodiscard]] bool isContainer() const { return m_isContainer; }
  [[nodiscard]] const std::string& name() const { return m_name; }
  void setName(std::string n) { m_name = std::move(n); }
  // The art class this object was made from ("" for plain objects).
  [[nodiscard]] const std::string& className() const { return m_className; }
  void setClassName(std::string n) { m_className = std::move(n); }

  [[nodiscard]] Container* parent() const { return m_parent; }
  [[nodiscard]] Stage* stage() const;
  [[nodiscard]] bool onStage() const { return stage() != nullptr; }
  [[nodiscard]] std::shared_ptr<DisplayObject> self() { return shared_from_this(); }
  // Takes the object off its parent; returns it (empty when it had none).
  std::shared_ptr<DisplayObject> removeFromParent();
  // Moves the object over every sibling; nothing when it has no parent.
  void bringToFront();

  [[nodiscard]] double x() const { return m_x; }
  [[nodiscard]] double y() const { return m_y; }
  [[nodiscard]] double scaleX() const { return m_sx; }
  [[nodiscard]] double scaleY() const { return m_sy; }
  [[nodiscard]] double rotation() const { return m_rot; }
  [[nodiscard]] double alpha() const { return m_alpha; }
  [[nodiscard]] bool visible() const { return m_visible; }
  void setX(double v) { set(m_x, v); }
  void setY(double v) { set(m_y, v); }
  void setPos(double x, double y) { setX(x), setY(y); }
  void setScaleX(double v) { set(m_sx, v); }
  void setScaleY(double v) { set(m_sy, v); }
  void setScale(double v) { setScaleX(v), setScaleY(v); }
  // Rotation in degrees, kept in (-180, 180] as the display runtime reads it.
  void setRotation(double deg);
  void setAlpha(double v) { set(m_alpha, v); }
  void setVisible(bool v);

  // The transformed bounds in the parent's space; setting scales the object
  // so that this side comes out exactly as asked: scaleX for the width and
  // scaleY for the height (the other scale only when the object is turned so
  // far that its own scale cannot reach it, e.g. the width at 90 degrees).
  [[nodiscard]] double width() const;
  [[nodiscard]] double height() const;
  void setWidth(double w);
  void setHeight(double h);

  // Presses: a blind object (mouseEnabled false) is never the target.
  [[nodiscard]] bool mouseEnabled() const { return m_mouseEnabled; }
  void setMouseEnabled(bool v) { m_mouseEnabled = v; }

  // Content outside this local rectangle is neither drawn nor hit (masks,
  // scroll viewports).
  void setClipRect(std::optional<Rect> r);
  [[nodiscard]] const std::optional<Rect>& clipRect() const { return m_clip; }

  // Local space to the parent's; kept until a transform property changes.
  [[nodiscard]] const Matrix& localMatrix() const {
    if (m_matrixDirty) updateMatrix();
    return m_matrix;
  }
  // The parent's space to local space; false when the object is squashed
  // flat (a scale of 0) and so covers no point.
  [[nodiscard]] bool invertible() const {
    if (m_matrixDirty) updateMatrix();
    return m_invertible;
  }
  [[nodiscard]] const Matrix& localInverse() const {
    if (m_matrixDirty) updateMatrix();
    return m_inverse;
  }
  // Local space to the stage (or to the root of a tree that is off stage).
  [[nodiscard]] Matrix concatenatedMatrix() const;
  // Local space to `space`'s local space (nullptr means the stage/root).
  // For an ancestor it multiplies up the chain, so no inverse is needed.
  [[nodiscard]] Matrix transformTo(const DisplayObject* space) const;

  // Bounds of the content in this object's own space.
  [[nodiscard]] virtual Rect localBounds() const = 0;
  [[nodiscard]] Rect getBounds(const DisplayObject* space) const;
  [[nodiscard]] Point localToGlobal(Point p) const;
  [[nodiscard]] Point globalToLocal(Point p) const;
  // Bounding boxes in stage space overlap; hidden objects count too.
  [[nodiscard]] bool hitTestObject(const DisplayObject& other) const;
  // Stage point inside the bounds, or (shapeFlag) inside the drawn shape.
  [[nodiscard]] bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
  // Whether the drawn content contains a point of this object's space.
  [[nodiscard]] virtual bool hitLocal(double lx, double ly) const;

  // Dispatch with capture (stage down), target and bubble (up to the stage).
  bool dispatchEvent(Event& e) override;
  using EventDispatcher::dispatchEvent;

  [[nodiscard]] double getProp(const std::string& name) const override;
  void setProp(const std::string& name, double v) override;

  // Timeline bookkeeping: the clip whose timeline created this child.
  MovieClip* timelineOwner = nullptr;
  int timelineSlot = -1;

 protected:
  void set(double& field, double v) {
    if (field != v) {
      field = v;
      m_matrixDirty = true;
      markDisplayChanged();
    }
  }
  void onListenerAdded(const std::string& type) override;

 private:
  friend class Container;
  Kind m_kind;
  bool m_isContainer = false;
  std::string m_name;
  std::string m_className;
  Container* m_parent = nullptr;
  double m_x = 0, m_y = 0, m_sx = 1, m_sy = 1, m_rot = 0, m_alpha = 1;
  bool m_visible = true;
  bool m_mouseEnabled = true;
  std::optional<Rect> m_clip;
  void updateMatrix() const;
  mutable Matrix m_matrix, m_inverse;
  mutable bool m_matrixDirty = true, m_invertible = true;
};

using DisplayPtr = std::shared_ptr<DisplayObject>;

class Container : public DisplayObject {
 public:
  Container() : DisplayObject(Kind::Container) { m_isContainer = true; }
  ~Container() override;

  DisplayObject* addChild(DisplayPtr child);
  DisplayObject* addChildAt(DisplayPtr child, int index);
  DisplayPtr removeChild(DisplayObject* child);
  DisplayPtr removeChildAt(int index);
  void removeChildren();
  [[nodiscard]] int numChildren() const { return static_cast<int>(m_children.size()); }
  [[nodiscard]] DisplayObject* getChildAt(int index) const;
  [[nodiscard]] DisplayPtr childPtr(const DisplayObject* child) const;
  [[nodiscard]] DisplayObject* getChildByName(const std::string& name) const;
  // The child of that name when it is a timeline clip, else nullptr.
  [[nodiscard]] MovieClip* clip(const std::string& name) const;
  // Follows names joined by "/" or "." through nested containers.
  [[nodiscard]] DisplayObject* findPath(const std::string& path) const;
  [[nodiscard]] int getChildIndex(const DisplayObject* child) const;
  void setChildIndex(DisplayObject* child, int index);
  void swapChildren(DisplayObject* a, DisplayObject* b);
  // Moves `child` to sit directly under / over `other` (both children here).
  void placeBelow(DisplayObject* child, DisplayObject* other);
  void placeAbove(DisplayObject* child, DisplayObject* other);
  [[nodiscard]] bool contains(const DisplayObject* obj) const;
  [[nodiscard]] const std::vector<DisplayPtr>& children() const { return m_children; }

  // Presses on children are taken by this container when false.
  [[nodiscard]] bool mouseChildren() const { return m_mouseChildren; }
  void setMouseChildren(bool v) { m_mouseChildren = v; }

  // Vector drawing of the container itself, under its children.
  Graphics& graphics();
  [[nodiscard]] const Graphics* graphicsIfAny() const { return m_graphics.get(); }

  [[nodiscard]] Rect localBounds() const override { return contentBounds(); }
  // The box around the drawing and every child (hidden ones too), cut by the
  // clip rect. Kept until anything on the display changes; presses are
  // looked for only inside it.
  [[nodiscard]] const Rect& contentBounds() const;
  [[nodiscard]] bool hitLocal(double lx, double ly) const override;

  template <typename T>
  T* childAs(const std::string& name) const {
    return dynamic_cast<T*>(getChildByName(name));
  }

 protected:
  explicit Container(Kind k) : DisplayObject(k) { m_isContainer = true; }
  virtual void onChildRemoved(DisplayObject* child) {}

 private:
  std::vector<DisplayPtr> m_children;
  bool m_mouseChildren = true;
  std::unique_ptr<Graphics> m_graphics;
  mutable Rect m_bounds;
  mutable std::uint64_t m_boundsGeneration = 0;  // displayGeneration() when m_bounds was worked out
};

using ContainerPtr = std::shared_ptr<Container>;

class Shape : public DisplayObject {
 public:
  Shape() : DisplayObject(Kind::Shape) {}
  Graphics& graphics() {
    markDisplayChanged();
    return m_g;
  }
  [[nodiscard]] const Graphics& graphics() const { return m_g; }
  [[nodiscard]] Rect localBounds() const override { return m_g.bounds(); }
  [[nodiscard]] bool hitLocal(double lx, double ly) const override { return m_g.hit(lx, ly); }

 private:
  Graphics m_g;
};



}  // namespace rt
