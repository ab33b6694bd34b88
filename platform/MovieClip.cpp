/*
 * Plays a timeline: a playhead moves over frames, child objects come and go with their frame
 * spans, keyframes animate them, and scripts run for the frame reached. Both playing and jumping
 * go through moveTo, which updates the children first and then calls the definition's frame hook.
 * A jump runs the new frame's scripts at once, while tick moves the playhead first and runs them
 * as a second step. Hooks and scripts may move the clip again, so a generation counter, raised on
 * each move, tells callers that their frame has been left.
 */
#include "platform/MovieClip.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Runtime.h"

namespace rt {
namespace {
const std::vector<std::pair<int, std::string>> kNoLabels;

bool inSpan(const TimelineChildDef& d, int f) { return f >= d.first && f <= d.last; }

std::array<double, 6> readProps(const DisplayObject& o) {
  return {o.x(), o.y(), o.scaleX(), o.scaleY(), o.rotation(), o.alpha()};
}
}  // namespace

MovieClip::MovieClip(std::shared_ptr<const ClipDef> def) : Container(Kind::Clip), m_def(std::move(def)) {
  if (m_def) {
    setClassName(m_def->className);
    m_slots.resize(m_def->children.size());
    // An old frame of 0 means there was none, so children whose span covers frame 1 count as newly
    // entered and are made here.
    updateChildren(0, 1);
    if (m_def->stopFrames.count(1)) m_playing = false;
    if (m_def->onFrameEntered) m_def->onFrameEntered(*this, 1);
  }
  if (auto* r = Runtime::current()) r->clipCreated(this);
}

MovieClip::~MovieClip() {
  for (auto& s : m_scripts) s->removed = true;
  // Children that outlive the clip (held elsewhere) are no longer timeline children.
  for (const auto& c : children())
    if (c->timelineOwner == this) c->timelineOwner = nullptr;
  if (auto* r = Runtime::current()) r->clipDestroyed(this);
}

const std::vector<std::pair<int, std::string>>& MovieClip::labels() const {
  return m_def ? m_def->labels : kNoLabels;
}

std::string MovieClip::currentLabel() const {
  std::string best;
  // The last match in list order wins, so labels must be sorted by frame: with "a" on 1 and "b" on
  // 10, frame 5 gives "a" and frame 12 gives "b".
  for (const auto& [f, l] : labels())
    if (f <= m_frame) best = l;
  return best;
}

std::string MovieClip::currentFrameLabel() const {
  for (const auto& [f, l] : labels())
    if (f == m_frame) return l;
  return "";
}

int MovieClip::frameOfLabel(const std::string& label) const {
  for (const auto& [f, l] : labels())
    if (l == label) return f;
  return 0;
}

void MovieClip::gotoAndStop(int frame) {
  m_playing = false;
  goTo(frame);
}

void MovieClip::gotoAndPlay(int frame) {
  // Set before the move so that the target frame has the last word: a stop frame or a script there
  // can still halt the clip.
  m_playing = true;
  goTo(frame);
}

// Going to the frame already shown neither rebuilds children nor repeats scripts, and a stop frame
// is not applied again. Otherwise the new frame's scripts have run by the time this returns, even
// when the call comes from inside another script.
void MovieClip::goTo(int frame) {
  if (frame < 1 || frame > totalFrames()) {
    log("frame " + std::to_string(frame) + " is outside 1.." + std::to_string(totalFrames()) + " of " +
        (className().empty() ? name() : className()));
    frame = std::clamp(frame, 1, totalFrames());
  }
  if (frame != m_frame) {
    // Leaving the first frame before its scripts ran drops them for this visit.
    m_pending = false;
    enterFrame(frame);
  } else if (m_pending) {
    // Still showing its first frame, whose scripts have not run yet: now they do.
    runPendingScripts();
  }
}

void MovieClip::gotoAndStop(const std::string& label) {
  const int f = frameOfLabel(label);
  if (!f) {
    log("no label '" + label + "' in " + (className().empty() ? name() : className()));
    return;
  }
  gotoAndStop(f);
}

void MovieClip::gotoAndPlay(const std::string& label) {
  const int f = frameOfLabel(label);
  if (!f) {
    log("no label '" + label + "' in " + (className().empty() ? name() : className()));
    return;
  }
  gotoAndPlay(f);
}

void MovieClip::nextFrame() { gotoAndStop(std::min(m_frame + 1, totalFrames())); }
void MovieClip::prevFrame() { gotoAndStop(std::max(m_frame - 1, 1)); }

std::uint64_t MovieClip::addFrameScript(int frame, Callback fn, Token token) {
  static std::uint64_t next = 1;
  // Ids start at 1, so 0 tells the caller that nothing was added.
  if (!fn || !token.alive()) return 0;
  if (frame < 1 || frame > totalFrames())
    log("frame script on frame " + std::to_string(frame) + " of " + (className().empty() ? name() : className()) +
        ", which has " + std::to_string(totalFrames()) + " frames");
  // Dead scripts are flagged as well as erased, because a runScripts call in progress may still
  // hold them in its own list and checks the flag.
  std::erase_if(m_scripts, [](const auto& s) {
    if (!s->token.alive()) s->removed = true;
    return s->removed;
  });
  auto s = std::make_shared<Script>(Script{next++, frame, std::move(fn), std::move(token)});
  m_scripts.push_back(s);
  return s->id;
}

void MovieClip::setFrameScript(int frame, Callback fn, Token token) {
  for (auto& s : m_scripts)
    if (s->frame == frame) s->removed = true;
  std::erase_if(m_scripts, [](const auto& s) { return s->removed; });
  if (fn) addFrameScript(frame, std::move(fn), std::move(token));
}

void MovieClip::removeFrameScript(std::uint64_t id) {
  for (auto& s : m_scripts)
    if (s->id == id) s->removed = true;
  std::erase_if(m_scripts, [](const auto& s) { return s->removed; });
}

void MovieClip::tick() {
  advancePlayhead();
  runDueScripts();
}

void MovieClip::advancePlayhead() {
  // While the first frame's scripts are pending the playhead waits, so runDueScripts can run them
  // before the clip moves on. After the last frame it wraps to 1.
  if (m_pending || !m_playing || totalFrames() <= 1) return;
  const int next = m_frame >= totalFrames() ? 1 : m_frame + 1;
  // False means the frame hook moved the clip elsewhere; that inner move has dealt with its own
  // scripts, so none are marked due here.
  if (moveTo(next)) {
    m_scriptsDue = true;
    m_dueGen = m_gen;
  }
}

void MovieClip::runDueScripts() {
  if (m_pending) {
    runPendingScripts();
    return;
  }
  if (!m_scriptsDue) return;
  m_scriptsDue = false;
  if (m_dueGen == m_gen) runScripts(m_frame);
}

void MovieClip::runPendingScripts() {
  if (!m_pending) return;
  m_pending = false;
  runScripts(m_frame);
}

bool MovieClip::moveTo(int frame) {
  const int old = m_frame;
  m_frame = frame;
  ++m_gen;
  // Scripts still due for the frame being left are dropped, so a jump between advancePlayhead and
  // runDueScripts does not run them late.
  m_scriptsDue = false;
  updateChildren(old, frame);
  // Playing stops before the hook is called, which lets the hook start the clip again.
  if (m_def && m_def->stopFrames.count(frame)) m_playing = false;
  markDisplayChanged();
  const std::uint64_t gen = m_gen;
  if (m_def && m_def->onFrameEntered) m_def->onFrameEntered(*this, frame);
  return gen == m_gen;
}

void MovieClip::enterFrame(int frame) {
  if (moveTo(frame)) runScripts(frame);
}

void MovieClip::runScripts(int frame) {
  // Collected into a separate list because a script may add or remove scripts, which would
  // invalidate a loop over m_scripts.
  std::vector<std::shared_ptr<Script>> due;
  for (auto& s : m_scripts)
    if (s->frame == frame && !s->removed) due.push_back(s);
  if (due.empty()) return;
  // The clip may be dropped by one of its own scripts; hold it until done.
  auto keep = weak_from_this().lock();
  const std::uint64_t gen = m_gen;
  for (auto& s : due) {
    if (gen != m_gen) break;  // a script moved the clip: the rest belong to a frame it left
    if (s->removed || !s->token.alive()) continue;
    s->fn();
  }
}

DisplayObject* MovieClip::owned(const Slot& s) const {
  DisplayObject* o = s.instance.lock().get();  // the clip's child list keeps it alive
  // An instance that code has re-parented or removed fails these checks, and from then on the
  // timeline neither moves nor removes it.
  return o && o->timelineOwner == this && o->parent() == this ? o : nullptr;
}

// Compares each child's span with both frames. For a span of 5 to 10, going from 4 to 5 makes the
// child, 7 to 9 keeps it and animates it, and 10 to 11 removes it. Only the two end points count,
// so a jump from 10 back to 5 keeps the same instance.
void MovieClip::updateChildren(int oldFrame, int newFrame) {
  if (!m_def) return;
  for (size_t i = 0; i < m_def->children.size(); ++i) {
    const TimelineChildDef& d = m_def->children[i];
    Slot& slot = m_slots[i];
    DisplayObject* mine = owned(slot);
    if (!mine) slot.instance.reset();
    const bool wasIn = oldFrame > 0 && inSpan(d, oldFrame);
    const bool isIn = inSpan(d, newFrame);
    if (!isIn) {
      if (mine) removeChild(mine);
      slot = Slot{};
      continue;
    }
    if (wasIn) {
      // Within one visit of the span the instance is kept; one that code
      // removed or re-parented stays gone until the span is entered again.
      if (mine) applyKeys(static_cast<int>(i), newFrame);
      continue;
    }
    // Entering the span: a fresh instance.
    if (mine) removeChild(mine);
    DisplayPtr child = d.make ? d.make() : nullptr;
    if (!child) continue;
    child->setName(d.name);
    // Owner and slot are set before the child is added, so that listeners called by addChildAt,
    // and the owned check after it, already see a timeline child.
    child->timelineOwner = this;
    child->timelineSlot = static_cast<int>(i);
    // Depth: under the first timeline child of a higher slot, else above the
    // last timeline child of a lower slot, else at the bottom.
    int at = -1, afterLower = -1;
    // Children added by code are skipped in the search. With slot 0, a code child and slot 2 in
    // the list, a new slot 1 goes to index 2: above the code child and just under slot 2.
    for (int k = 0; k < numChildren(); ++k) {
      DisplayObject* o = getChildAt(k);
      if (o->timelineOwner != this) continue;
      if (o->timelineSlot > static_cast<int>(i)) {
        at = k;
        break;
      }
      afterLower = k + 1;
    }
    if (at < 0) at = afterLower >= 0 ? afterLower : 0;
    // The starting values are recorded before the child is added, so a listener that moves it
    // during addChildAt is noticed by applyKeys as a change made by code.
    slot = Slot{child, false, readProps(*child)};
    addChildAt(child, at);
    // An added-to-stage listener may already have taken it elsewhere.
    if (owned(slot)) applyKeys(static_cast<int>(i), newFrame);
  }
}

void MovieClip::applyKeys(int si, int frame) {
  Slot& slot = m_slots[static_cast<size_t>(si)];
  const TimelineChildDef& d = m_def->children[static_cast<size_t>(si)];
  DisplayObject* inst = owned(slot);
  if (!inst || d.keys.empty() || slot.codeControlled) return;
  DisplayObject& o = *inst;
  // Exact comparison works because slot.applied was read back from the object itself, not taken
  // from the computed values. One changed property ends the animation of all six until the span is
  // entered again.
  if (readProps(o) != slot.applied) {
    // Code has moved this child: the timeline no longer animates it.
    slot.codeControlled = true;
    return;
  }
  const Keyframe* k0 = nullptr;
  const Keyframe* k1 = nullptr;
  // Keys must be in ascending frame order: k0 ends as the last one at or before the frame, k1 as
  // the first one after it. Before the first key both are that key, which gives t = 0 and holds
  // its values.
  for (const auto& k : d.keys) {
    if (k.frame <= frame) k0 = &k;
    else if (!k1) k1 = &k;
  }
  if (!k0) k0 = &d.keys.front();
  // With keys on frames 1 and 5, frame 2 gives t = 0.25, so an x going from 10 to 50 is set to 20.
  const double t = (k0->interpolate && k1 && k1->frame > k0->frame)
                       ? static_cast<double>(frame - k0->frame) / (k1->frame - k0->frame)
                       : 0.0;
  auto value = [&](const std::optional<double>& a, const std::optional<double>& b, double cur) {
    // A property the current key leaves out keeps the object's present value; one that only the
    // next key leaves out holds the current key's value.
    if (!a) return cur;
    if (t > 0 && b) return *a + (*b - *a) * t;
    return *a;
  };
  const KeyProps& p0 = k0->props;
  static const KeyProps none;
  const KeyProps& p1 = (t > 0 && k1) ? k1->props : none;
  o.setX(value(p0.x, p1.x, o.x()));
  o.setY(value(p0.y, p1.y, o.y()));
  o.setScaleX(value(p0.scaleX, p1.scaleX, o.scaleX()));
  o.setScaleY(value(p0.scaleY, p1.scaleY, o.scaleY()));
  o.setRotation(value(p0.rotation, p1.rotation, o.rotation()));
  o.setAlpha(value(p0.alpha, p1.alpha, o.alpha()));
  slot.applied = readProps(o);
}

}  // namespace rt
