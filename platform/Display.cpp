/*
 * Keeps the tree of things on screen. A container owns its children through shared pointers, while
 * a child points back at its parent with a raw pointer that removal and the container's destructor
 * clear. Stage positions, bounds and hit tests come from combining the local matrices along that
 * tree. A process-wide generation counter is bumped when the picture may have changed, and
 * containers work out their cached bounds again once it has moved. Stage events go out only after
 * the tree has its new shape, because listeners may change it again.
 */
#include "platform/Display.h"

#include <atomic>
#include <cmath>
#include <string_view>

#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/MovieClip.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"
#include "platform/Tween.h"

namespace rt {
namespace {
// Starts at 1 because a new container's m_boundsGeneration is 0, so its first contentBounds() call
// never mistakes the empty cache for a current one.
std::atomic<std::uint64_t> g_generation{1};
}
std::uint64_t displayGeneration() { return g_generation.load(); }
void markDisplayChanged() { ++g_generation; }

namespace {
// Parents are listed before their children. An object that no shared pointer owns cannot be held,
// so it is left out, but its children are still visited.
void collectListening(DisplayObject* o, const char* type, std::vector<DisplayPtr>& out) {
  if (o->hasEventListener(type))
    if (auto sp = o->weak_from_this().lock()) out.push_back(std::move(sp));
  if (!o->isContainer()) return;
  for (const auto& k : static_cast<Container*>(o)->children()) collectListening(k.get(), type, out);
}

// Added to / removed from the stage: `root` and everything under it hears it
// (parents first). The list is taken first, since listeners may change the tree.
void sendStageEvent(DisplayObject* root, const char* type) {
  // While the runtime is closing, the tree comes apart without telling listeners.
  if (const Runtime* r = Runtime::current(); r && r->closing()) return;
  std::vector<DisplayPtr> got;
  collectListening(root, type, got);
  // Each object's state is checked again just before its turn: an earlier listener may have taken
  // it off the stage, or put it back, and then the event would no longer be true for it.
  const bool adding = std::string_view(type) == ev::ADDED_TO_STAGE;
  for (auto& o : got)
    if (o->onStage() == adding) o->dispatchEvent(type);
}
}  // namespace

namespace {
std::atomic<std::size_t> g_liveObjects{0};
}  // namespace

DisplayObject::DisplayObject(Kind kind) : m_kind(kind) { ++g_liveObjects; }

// The derived parts are already gone here, so the runtime may use the pointer to identify the
// object but not to call its overrides.
DisplayObject::~DisplayObject() {
  --g_liveObjects;
  if (auto* r = Runtime::current()) r->objectDestroyed(this);
}

std::size_t DisplayObject::liveCount() { return g_liveObjects.load(); }

// Walks to the root on each call, so nothing needs updating when a whole subtree moves. A root
// that is not a Stage means the tree is off stage.
Stage* DisplayObject::stage() const {
  const DisplayObject* o = this;
  while (o->m_parent) o = o->m_parent;
  return o->m_kind == Kind::Stage ? static_cast<Stage*>(const_cast<DisplayObject*>(o)) : nullptr;
}

// The matrix, its inverse and the invertible flag are refreshed together because one dirty flag
// covers all three. It is const since the getters call it lazily.
void DisplayObject::updateMatrix() const {
  m_matrix = Matrix::fromParts(m_x, m_y, m_sx, m_sy, m_rot);
  m_invertible = m_matrix.invertible();
  m_inverse = m_matrix.inverted();
  m_matrixDirty = false;
}

void DisplayObject::setRotation(double deg) {
  // fmod keeps the sign and leaves a value between -360 and 360, so one turn of correction is
  // enough: 270 becomes -90, 540 becomes 180 and -180 becomes 180.
  double r = std::fmod(deg, 360.0);
  if (r > 180) r -= 360;
  if (r <= -180) r += 360;
  set(m_rot, r);
}

void DisplayObject::setVisible(bool v) {
  if (m_visible != v) {
    m_visible = v;
    markDisplayChanged();
  }
}

void DisplayObject::setClipRect(std::optional<Rect> r) {
  // Not compared with the old rectangle, so setting the same one again still counts as a change.
  m_clip = r;
  markDisplayChanged();
}

// Also works without a parent: the null space then means the root, and the object's own matrix is
// the only one applied.
double DisplayObject::width() const { return getBounds(m_parent).width; }
double DisplayObject::height() const { return getBounds(m_parent).height; }

namespace {
// The box around a w x h rectangle turned by `deg` and scaled by (sx, sy) is
// |cos*sx|*w + |sin*sy|*h wide (and |sin*sx|*w + |cos*sy|*h high): linear in
// each scale. Solves for the scale along `own` (the one that mainly drives
// this side), else the other one, so the side comes out exactly `want`.
// Signs (mirroring) are kept. Returns false when neither can reach it.
bool solveSide(double want, double ownLen, double ownTrig, double& own, double otherLen, double otherTrig,
               double& other) {
  const double sgnOwn = own < 0 ? -1 : 1, sgnOther = other < 0 ? -1 : 1;
  const double ownPart = std::abs(ownTrig) * ownLen, otherPart = std::abs(otherTrig) * otherLen;
  if (ownPart > 1e-9) {
    // Takes off what the other scale already adds. For a 100x100 box at 45 degrees with both
    // scales 1, each part is about 70.7, so a side of 100 needs (100 - 70.7) / 70.7, about 0.41.
    const double s = (want - otherPart * std::abs(other)) / ownPart;
    if (s >= 0) {
      own = sgnOwn * s;
      return true;
    }
  }
  // Reached when the own scale has no effect or would have to be negative. At 90 degrees a box 40
  // high gets a width of 80 from a scaleY of 2.
  if (otherPart > 1e-9) {
    const double s = (want - ownPart * std::abs(own)) / otherPart;
    if (s >= 0) {
      other = sgnOther * s;
      return true;
    }
  }
  return false;
}
}  // namespace

void DisplayObject::setWidth(double w) {
  const Rect lb = localBounds();
  // An object with no extent cannot be scaled to a size. The negated comparison turns away NaN as
  // well as negative widths.
  if ((lb.width <= 0 && lb.height <= 0) || !(w >= 0)) return;
  const double r = m_rot * M_PI / 180.0;
  double sx = m_sx, sy = m_sy;
  if (sx == 0 && std::abs(std::cos(r)) > 1e-9) sx = 1;  // from nothing: start from an unscaled side
  // Works on copies, so when no scale can give the width the object keeps both of its old ones.
  if (!solveSide(w, lb.width, std::cos(r), sx, lb.height, std::sin(r), sy)) return;
  setScaleX(sx);
  setScaleY(sy);
}

// The mirror of setWidth: scaleY is tried first and scaleX is the fallback. At 90 degrees a box
// 100 wide gets a height of 50 from a scaleX of 0.5.
void DisplayObject::setHeight(double h) {
  const Rect lb = localBounds();
  if ((lb.width <= 0 && lb.height <= 0) || !(h >= 0)) return;
  const double r = m_rot * M_PI / 180.0;
  double sx = m_sx, sy = m_sy;
  if (sy == 0 && std::abs(std::cos(r)) > 1e-9) sy = 1;
  if (!solveSide(h, lb.height, std::cos(r), sy, lb.width, std::sin(r), sx)) return;
  setScaleX(sx);
  setScaleY(sy);
}

Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m = localMatrix();
  // Each parent goes on the left, so a point passes through the innermost matrix first. A Stage
  // parent's own matrix is left out, which makes the result stage coordinates.
  for (const DisplayObject* p = m_parent; p && p->m_kind != Kind::Stage; p = p->m_parent) m = p->localMatrix() * m;
  return m;
}

Matrix DisplayObject::transformTo(const DisplayObject* space) const {
  if (space == this) return Matrix{};
  if (!space || space->m_kind == Kind::Stage) return concatenatedMatrix();
  Matrix m = localMatrix();
  for (const DisplayObject* p = m_parent; p && p->m_kind != Kind::Stage; p = p->m_parent) {
    // Returns before multiplying in the matrix of `space` itself, since the result must be in its
    // local coordinates and not its parent's.
    if (p == space) return m;
    m = p->localMatrix() * m;
  }
  // Not an ancestor: through the common root.
  return space->concatenatedMatrix().inverted() * m;
}

Rect DisplayObject::getBounds(const DisplayObject* space) const {
  const Rect lb = localBounds();
  if (space == this) return lb;
  return transformTo(space).applyRect(lb);
}

Point DisplayObject::localToGlobal(Point p) const { return concatenatedMatrix().apply(p.x, p.y); }
Point DisplayObject::globalToLocal(Point p) const { return concatenatedMatrix().inverted().apply(p.x, p.y); }
// (A flattened object maps every stage point to its origin; hit tests below
// check for that instead of trusting the point.)

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
  return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

// Without shapeFlag this is only a box test. With it, the point is brought into local space and
// hitLocal() decides; the clip rects of ancestors are not consulted.
bool DisplayObject::hitTestPoint(double sx, double sy, bool shapeFlag) const {
  if (!shapeFlag) return getBounds(nullptr).contains(sx, sy);
  const Matrix m = concatenatedMatrix();
  if (!m.invertible()) return false;
  const Point lp = m.inverted().apply(sx, sy);
  return hitLocal(lp.x, lp.y);
}

bool DisplayObject::hitLocal(double lx, double ly) const { return localBounds().contains(lx, ly); }

bool DisplayObject::dispatchEvent(Event& e) {
  // The path is held by shared pointers so a listener may remove or drop
  // any object on it without pulling the rest out from under the dispatch.
  std::vector<DisplayPtr> path;
  // The path is fixed before any listener runs and holds the nearest parent first, the root last.
  // Moving an object during the dispatch does not change who hears the event.
  for (Container* p = m_parent; p; p = p->m_parent) {
    auto sp = p->weak_from_this().lock();
    if (sp) path.push_back(std::move(sp));
  }
  // Keeps this object alive too, in case a listener drops the last other reference to it.
  auto keep = weak_from_this().lock();
  e.target = this;
  // localX and localY are worked out again for each object on the way, so every listener reads the
  // point in the space of the object it was added to.
  auto localise = [&](DisplayObject* o) {
    const Point lp = o->globalToLocal({e.stageX, e.stageY});
    e.localX = lp.x;
    e.localY = lp.y;
  };
  // For a button in a panel on the stage the order is stage, panel, button, then panel and stage
  // again if the event bubbles. Events that do not bubble still go through capture.
  e.phase = Event::Phase::Capture;
  for (auto it = path.rbegin(); it != path.rend() && !e.propagationStopped(); ++it) {
    localise(it->get());
    (*it)->invokeListeners(e, true);
  }
  if (!e.propagationStopped()) {
    e.phase = Event::Phase::Target;
    localise(this);
    invokeListeners(e, false);
  }
  if (e.bubbles) {
    e.phase = Event::Phase::Bubble;
    for (auto it = path.begin(); it != path.end() && !e.propagationStopped(); ++it) {
      localise(it->get());
      (*it)->invokeListeners(e, false);
    }
  }
  return !e.isDefaultPrevented();
}

void DisplayObject::onListenerAdded(const std::string& type) {
  if (type == ev::ENTER_FRAME)
    if (auto* r = Runtime::current()) r->frameListenerAdded(this);
}

double DisplayObject::getProp(const std::string& n) const {
  if (n == "x") return m_x;
  if (n == "y") return m_y;
  if (n == "scaleX") return m_sx;
  if (n == "scaleY") return m_sy;
  // Setting "scale" writes both scales but reading gives scaleX alone, so the two differ when the
  // object is scaled unevenly.
  if (n == "scale") return m_sx;
  if (n == "rotation") return m_rot;
  if (n == "alpha") return m_alpha;
  if (n == "width") return width();
  if (n == "height") return height();
  return 0;
}

// Goes through the public setters, so their rules hold here as well: a rotation set to 270 reads
// back as -90, and a width changes the scales.
void DisplayObject::setProp(const std::string& n, double v) {
  if (n == "x") setX(v);
  else if (n == "y") setY(v);
  else if (n == "scaleX") setScaleX(v);
  else if (n == "scaleY") setScaleY(v);
  else if (n == "scale") setScale(v);
  else if (n == "rotation") setRotation(v);
  else if (n == "alpha") setAlpha(v);
  else if (n == "width") setWidth(v);
  else if (n == "height") setHeight(v);
  else log("no property '" + n + "' on " + (m_name.empty() ? std::string("an object") : m_name));
}

// ---- Container -------------------------------------------------------------

Container::~Container() {
  // A child that someone else still holds outlives the container, and its raw parent pointer would
  // dangle. No stage event is sent on this path.
  for (auto& c : m_children) c->m_parent = nullptr;
}

Graphics& Container::graphics() {
  if (!m_graphics) m_graphics = std::make_unique<Graphics>();
  // Asking for the drawing counts as a change even if nothing is then drawn; graphicsIfAny() reads
  // it without bumping the generation.
  markDisplayChanged();
  return *m_graphics;
}

DisplayObject* Container::addChild(DisplayPtr child) { return addChildAt(std::move(child), numChildren()); }

DisplayObject* Container::addChildAt(DisplayPtr child, int index) {
  if (!child || child.get() == this) return nullptr;
  // Starts at this container and goes up to the root. Adding an ancestor would close a loop that
  // the walks up the parent chain could never leave.
  for (const DisplayObject* p = this; p; p = p->m_parent)
    if (p == child.get()) {
      log("cannot add an object inside itself: " + child->name());
      return nullptr;
    }
  DisplayObject* raw = child.get();
  if (raw->m_parent == this) {
    // Already here: move it to the index, as the display runtime does.
    setChildIndex(raw, std::clamp(index, 0, numChildren() - 1));
    return raw;
  }
  // Taken from its old parent first (which tells it it left the stage), so
  // it always hears that it came onto the stage here.
  if (raw->m_parent) raw->m_parent->removeChild(raw);
  if (raw->m_parent) return nullptr;  // a listener put it somewhere else meanwhile
  // Clamped only now because listeners that ran during the removal may have changed the number of
  // children. Unlike a move, an insert may use the index one past the last.
  index = std::clamp(index, 0, numChildren());
  m_children.insert(m_children.begin() + index, child);
  raw->m_parent = this;
  markDisplayChanged();
  // Sent last, so listeners find the child in place. One of them may remove it again, so the
  // returned pointer does not prove that it is still here.
  if (onStage()) sendStageEvent(raw, ev::ADDED_TO_STAGE);
  return raw;
}

DisplayPtr DisplayObject::removeFromParent() {
  return m_parent ? m_parent->removeChild(this) : nullptr;
}

void DisplayObject::bringToFront() {
  if (m_parent && m_parent->getChildIndex(this) != m_parent->numChildren() - 1)
    m_parent->setChildIndex(this, m_parent->numChildren() - 1);
}

MovieClip* Container::clip(const std::string& name) const { return dynamic_cast<MovieClip*>(getChildByName(name)); }

DisplayPtr Container::removeChild(DisplayObject* child) {
  const int i = getChildIndex(child);
  if (i < 0) return nullptr;
  return removeChildAt(i);
}

DisplayPtr Container::removeChildAt(int index) {
  if (index < 0 || index >= numChildren()) return nullptr;
  // This copy keeps the child alive once it is erased from the list, through the hook and the
  // listeners, and hands ownership to the caller.
  DisplayPtr c = m_children[static_cast<size_t>(index)];
  // Must be read before the parent pointer is cleared, since onStage() finds the stage through it.
  const bool wasOnStage = c->onStage();
  m_children.erase(m_children.begin() + index);
  c->m_parent = nullptr;
  // Whatever removes a timeline child takes it out of the timeline's hands.
  c->timelineOwner = nullptr;
  markDisplayChanged();
  onChildRemoved(c.get());
  if (wasOnStage) sendStageEvent(c.get(), ev::REMOVED_FROM_STAGE);
  return c;
}

// Removes from the top down. The list is tested again after each removal, so children that a
// listener adds meanwhile are removed as well.
void Container::removeChildren() {
  while (!m_children.empty()) removeChildAt(numChildren() - 1);
}

DisplayObject* Container::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return m_children[static_cast<size_t>(index)].get();
}

// Turns a raw pointer to a direct child into an owning one; empty when it is not a child here.
DisplayPtr Container::childPtr(const DisplayObject* child) const {
  for (auto& c : m_children)
    if (c.get() == child) return c;
  return nullptr;
}

// Looks at direct children only; when a name occurs twice, the one lower in the stack wins.
DisplayObject* Container::getChildByName(const std::string& n) const {
  for (auto& c : m_children)
    if (c->name() == n) return c.get();
  return nullptr;
}

DisplayObject* Container::findPath(const std::string& path) const {
  const Container* cur = this;
  DisplayObject* found = nullptr;
  size_t pos = 0;
  // For "panel.ok" the parts are "panel" at 0 and "ok" at 6, then pos becomes 9, past the size of
  // 8, and the loop ends. Empty parts are skipped, so "/a//b" equals "a/b", and an empty path
  // finds nothing.
  while (pos <= path.size()) {
    size_t next = path.find_first_of("/.", pos);
    if (next == std::string::npos) next = path.size();
    const std::string part = path.substr(pos, next - pos);
    if (!part.empty()) {
      // The part before this one named an object that cannot hold children, so the rest of the
      // path leads nowhere.
      if (!cur) return nullptr;
      found = cur->getChildByName(part);
      if (!found) return nullptr;
      cur = found->isContainer() ? static_cast<const Container*>(found) : nullptr;
    }
    pos = next + 1;
  }
  return found;
}

int Container::getChildIndex(const DisplayObject* child) const {
  for (size_t i = 0; i < m_children.size(); ++i)
    if (m_children[i].get() == child) return static_cast<int>(i);
  return -1;
}

void Container::setChildIndex(DisplayObject* child, int index) {
  const int cur = getChildIndex(child);
  if (cur < 0) return;
  // The index is the child's final place: moving A to 2 in A B C D erases it first, then inserts
  // it into B C D, giving B C A D.
  index = std::clamp(index, 0, numChildren() - 1);
  if (cur == index) return;
  DisplayPtr c = m_children[static_cast<size_t>(cur)];
  m_children.erase(m_children.begin() + cur);
  m_children.insert(m_children.begin() + index, c);
  markDisplayChanged();
}

// In A B C, placing A below C moves it to index 1, giving B A C.
void Container::placeBelow(DisplayObject* child, DisplayObject* other) {
  const int cur = getChildIndex(child), at = getChildIndex(other);
  if (cur < 0 || at < 0 || child == other) return;
  // Taking `child` out first shifts `other` down by one when it was above.
  setChildIndex(child, cur < at ? at - 1 : at);
}

void Container::placeAbove(DisplayObject* child, DisplayObject* other) {
  const int cur = getChildIndex(child), at = getChildIndex(other);
  if (cur < 0 || at < 0 || child == other) return;
  // In A B C, placing C above A uses index 1, giving A C B. When the child starts lower, taking it
  // out moves `other` down, so `at` itself is already the place above it.
  setChildIndex(child, cur < at ? at : at + 1);
}

void Container::swapChildren(DisplayObject* a, DisplayObject* b) {
  const int ia = getChildIndex(a), ib = getChildIndex(b);
  if (ia < 0 || ib < 0) return;
  std::swap(m_children[static_cast<size_t>(ia)], m_children[static_cast<size_t>(ib)]);
  markDisplayChanged();
}

// An object counts as containing itself; null is contained nowhere.
bool Container::contains(const DisplayObject* obj) const {
  for (const DisplayObject* o = obj; o; o = o->parent())
    if (o == this) return true;
  return false;
}

const Rect& Container::contentBounds() const {
  const std::uint64_t gen = displayGeneration();
  // The counter is global, so a change anywhere on the display makes this cache stale, not just
  // one below this container.
  if (m_boundsGeneration == gen) return m_bounds;
  BoundsBuilder bb;
  if (m_graphics && !m_graphics->empty()) bb.add(m_graphics->bounds());
  for (auto& c : m_children) {
    const Rect lb = c->localBounds();
    // Skips only children with no extent both ways; a flat line still has a length that belongs in
    // the box.
    if (lb.width <= 0 && lb.height <= 0) continue;
    bb.add(c->localMatrix().applyRect(lb));
  }
  Rect r = bb.rect();
  if (clipRect()) {
    const Rect& cr = *clipRect();
    // Keeps the overlap with the clip rect: content from 50 to 150 under a clip from 0 to 100
    // leaves 50 to 100. With no overlap the bounds are empty.
    const double x0 = std::max(r.x, cr.x), y0 = std::max(r.y, cr.y);
    const double x1 = std::min(r.right(), cr.right()), y1 = std::min(r.bottom(), cr.bottom());
    r = (x1 > x0 && y1 > y0) ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
  }
  m_bounds = r;
  m_boundsGeneration = gen;
  return m_bounds;
}

bool Container::hitLocal(double lx, double ly) const {
  if (clipRect() && !clipRect()->contains(lx, ly)) return false;
  if (m_graphics && m_graphics->hit(lx, ly)) return true;
  for (auto& c : m_children) {
    // Hidden children cannot be hit, although contentBounds() still counts them.
    if (!c->visible()) continue;
    // A child squashed flat has no usable inverse, and the mapped point could wrongly land inside
    // it.
    if (!c->invertible()) continue;
    const Point p = c->localInverse().apply(lx, ly);
    if (c->hitLocal(p.x, p.y)) return true;
  }
  return false;
}

}  // namespace rt
