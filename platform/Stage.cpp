/*
 * Turns pointer positions and key codes into events on the display tree. Each pointer call stores
 * the position, finds the object under it through `pick`, and sends events that carry that stored
 * position, so it has to be set first. A press and a move also refresh the hover chain, while a
 * release compares its object with the pressed one to choose between a click and a release
 * outside. The pressed, hovered and dragged objects are held weakly, so the stage keeps none of
 * them alive.
 */
#include "platform/Stage.h"

#include <algorithm>

#include "platform/Graphics.h"

namespace rt {
namespace {

// The clip rectangle is in the object's own space, so the point must already be converted to it.
// An object without one clips nothing.
bool clippedOut(const DisplayObject* o, double lx, double ly) {
  return o->clipRect() && !o->clipRect()->contains(lx, ly);
}

// The object that takes a press at local point (lx, ly) of `o`, or nullptr
// when the press passes through. Shapes and pictures are not interactive:
// they hand the press to the container that holds them.
DisplayObject* pick(DisplayObject* o, double lx, double ly) {
  if (!o->visible() || clippedOut(o, lx, ly)) return nullptr;
  if (!o->isContainer()) {
    if (o->kind() == DisplayObject::Kind::Text) return o->mouseEnabled() && o->hitLocal(lx, ly) ? o : nullptr;
    return nullptr;
  }
  auto* c = static_cast<Container*>(o);
  // Nothing outside the box around all of it can be hit (the stage itself
  // takes no press, and may be pressed outside its children's box).
  if (c->kind() != DisplayObject::Kind::Stage && !c->contentBounds().contains(lx, ly)) return nullptr;
  const bool takes = c->mouseEnabled() && c->kind() != DisplayObject::Kind::Stage;
  // With its children switched off, the container answers for its whole area as one target, and no
  // child is ever returned.
  if (!c->mouseChildren()) return takes && c->hitLocal(lx, ly) ? c : nullptr;
  const auto& kids = c->children();
  // Later children lie on top, so the search runs backwards and the first hit wins.
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    DisplayObject* k = it->get();
    if (!k->visible()) continue;
    if (!k->invertible()) continue;  // squashed flat: covers nothing
    const Point p = k->localInverse().apply(lx, ly);
    if (k->kind() == DisplayObject::Kind::Shape || k->kind() == DisplayObject::Kind::Bitmap) {
      // When this container takes no presses, a hit on its shape does not end the search: the
      // siblings below still get their chance.
      if (takes && !clippedOut(k, p.x, p.y) && k->hitLocal(p.x, p.y)) return c;
      continue;
    }
    if (DisplayObject* t = pick(k, p.x, p.y)) return t;
  }
  // The container's own drawing lies behind its children, so it is tested only after all of them
  // have missed.
  if (takes && c->graphicsIfAny() && c->graphicsIfAny()->hit(lx, ly)) return c;
  return nullptr;
}

}  // namespace

void Stage::setStageSize(double w, double h) {
  m_w = w;
  m_h = h;
  markDisplayChanged();
}

DisplayObject* Stage::objectUnder(double x, double y) const {
  return pick(const_cast<Stage*>(this), x, y);
}

// A null target means the pointer is over no interactive object; the stage then receives the event
// itself.
void Stage::dispatchPointer(DisplayObject* target, const char* type, bool bubbles) {
  Event e(type, bubbles);
  e.stageX = m_pointer.x;
  e.stageY = m_pointer.y;
  (target ? target : this)->dispatchEvent(e);
}

void Stage::updateHover(DisplayObject* target) {
  std::vector<DisplayObject*> chain;
  for (DisplayObject* o = target; o && o != this; o = o->parent()) chain.push_back(o);
  // Strong references keep the objects being left alive while listeners run, even if one of them
  // drops its object from the tree.
  std::vector<DisplayPtr> old;
  for (auto& w : m_hoverChain)
    if (auto p = w.lock()) old.push_back(p);
  // If the innermost object has died, the nearest living one in the old chain counts as the one
  // being left.
  DisplayObject* oldTarget = old.empty() ? nullptr : old.front().get();
  if (oldTarget != target) {
    if (oldTarget) {
      Event e(ev::MOUSE_OUT, true);
      e.stageX = m_pointer.x, e.stageY = m_pointer.y, e.relatedObject = target;
      oldTarget->dispatchEvent(e);
    }
    // Roll events go only to objects whose hover state changes. Moving from child B to child C of
    // the same parent A sends a roll-out to B and a roll-over to C, and A hears neither.
    for (auto& o : old) {
      if (std::find(chain.begin(), chain.end(), o.get()) != chain.end()) continue;
      Event e(ev::ROLL_OUT, false);
      e.stageX = m_pointer.x, e.stageY = m_pointer.y, e.relatedObject = target;
      e.target = o.get();
      e.phase = Event::Phase::Target;
      o->invokeListeners(e, false);
    }
    // The chain is stored innermost first, so walking it backwards lets a parent hear the
    // roll-over before its child.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      const bool had = std::any_of(old.begin(), old.end(), [&](const DisplayPtr& p) { return p.get() == *it; });
      if (had) continue;
      Event e(ev::ROLL_OVER, false);
      e.stageX = m_pointer.x, e.stageY = m_pointer.y, e.relatedObject = oldTarget;
      e.target = *it;
      e.phase = Event::Phase::Target;
      (*it)->invokeListeners(e, false);
    }
    if (target) {
      Event e(ev::MOUSE_OVER, true);
      e.stageX = m_pointer.x, e.stageY = m_pointer.y, e.relatedObject = oldTarget;
      target->dispatchEvent(e);
    }
  }
  // The chain is stored even when the target is the same, because its ancestors may have changed
  // since the last call.
  m_hoverChain.clear();
  for (DisplayObject* o : chain) m_hoverChain.push_back(o->weak_from_this());
}

void Stage::pointerDown(double x, double y) {
  m_pointer = {x, y};
  m_down = true;
  m_clickCancelled = false;
  DisplayObject* t = objectUnder(x, y);
  updateHover(t);
  m_downTarget = t ? t->weak_from_this() : std::weak_ptr<DisplayObject>();
  dispatchPointer(t, ev::MOUSE_DOWN, true);
}

void Stage::moveDragged() {
  auto d = m_drag.lock();
  if (!d) return;
  Point p = m_pointer;
  // A position is relative to the parent, so the pointer has to be converted to the parent's space
  // before the offset is added.
  if (d->parent()) p = d->parent()->globalToLocal(p);
  double nx = p.x + m_dragOffset.x, ny = p.y + m_dragOffset.y;
  if (m_dragBounds) {
    // The bounds limit the object's position, not its edges, and need a width and height that are
    // not negative for `std::clamp`.
    nx = std::clamp(nx, m_dragBounds->x, m_dragBounds->right());
    ny = std::clamp(ny, m_dragBounds->y, m_dragBounds->bottom());
  }
  d->setPos(nx, ny);
}

void Stage::pointerMove(double x, double y) {
  m_pointer = {x, y};
  moveDragged();
  DisplayObject* t = objectUnder(x, y);
  updateHover(t);
  dispatchPointer(t, ev::MOUSE_MOVE, true);
}

void Stage::pointerUp(double x, double y) {
  m_pointer = {x, y};
  m_down = false;
  // The dragged object takes its final place before the hit test, so the release is judged against
  // what is really under the pointer.
  moveDragged();
  DisplayObject* t = objectUnder(x, y);
  auto keepT = t ? t->weak_from_this().lock() : nullptr;
  dispatchPointer(t, ev::MOUSE_UP, true);
  auto down = m_downTarget.lock();
  m_downTarget.reset();
  // Read after the release event, so a listener of that event can still cancel the click.
  const bool cancelled = m_clickCancelled;
  m_clickCancelled = false;
  if (down && keepT && down == keepT && !cancelled && t->onStage()) {
    dispatchPointer(t, ev::CLICK, true);
  } else if (!down && !keepT && !cancelled) {
    dispatchPointer(nullptr, ev::CLICK, true);
  }
  auto* downBox = down && down->isContainer() ? static_cast<Container*>(down.get()) : nullptr;
  // Releasing over a descendant of the pressed container does not count as outside. A cancelled
  // click does not suppress this event.
  if (down && down != keepT && !(downBox && downBox->contains(t))) {
    Event e(ev::RELEASE_OUTSIDE, false);
    e.stageX = x, e.stageY = y;
    e.target = down.get();
    e.phase = Event::Phase::Target;
    down->invokeListeners(e, false);
  }
}

bool Stage::keyDown(int keyCode) {
  Event e(ev::KEY_DOWN, true);
  e.keyCode = keyCode;
  dispatchEvent(e);
  return !e.isDefaultPrevented();
}

void Stage::startDrag(DisplayObject* obj, bool lockCenter, std::optional<Rect> bounds) {
  if (!obj) return;
  m_drag = obj->weak_from_this();
  m_dragBounds = bounds;
  if (lockCenter) {
    m_dragOffset = {0, 0};
  } else {
    Point p = m_pointer;
    if (obj->parent()) p = obj->parent()->globalToLocal(p);
    // Grabbing an object at x 50 with the pointer at 60 stores -10, so moving the pointer to 80
    // puts the object at 70.
    m_dragOffset = {obj->x() - p.x, obj->y() - p.y};
  }
}

void Stage::stopDrag() { m_drag.reset(); }

}  // namespace rt
