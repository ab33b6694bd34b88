/*
 * Drives one frame of the display tree: the constructor hands frame() to the loop as its handler
 * and framesWanted() as the gate. Within a frame, playheads move first, then clip scripts run,
 * then ENTER_FRAME listeners, then tweens. The lists of new clips and listeners hold raw pointers,
 * which clipDestroyed and objectDestroyed set to null, so readers of those lists must skip nulls.
 */
#include "platform/Runtime.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "platform/MovieClip.h"
#include "platform/Tween.h"

namespace rt {

Runtime* Runtime::s_current = nullptr;

Runtime::Runtime(Loop::Mode mode, double stageW, double stageH)
    : m_loop(std::make_unique<Loop>(mode)), m_tweens(std::make_unique<TweenEngine>(*m_loop)) {
  s_current = this;
  m_stage = std::make_shared<Stage>(stageW, stageH);
  m_stage->setName("stage");
  m_loop->setFrameHandler([this] { frame(); });
  m_loop->setFrameGate([this] { return framesWanted(); });
}

// The stage goes first, while the tweens and lists that objectDestroyed and clipDestroyed touch
// still exist. The tween engine was built on the loop, so it goes before it. A later Runtime may
// have taken over s_current, hence the test.
Runtime::~Runtime() {
  m_closing = true;
  m_stage->removeChildren();
  m_stage.reset();
  m_tweens.reset();
  m_loop.reset();
  m_newClips.clear();
  m_frameListeners.clear();
  if (s_current == this) s_current = nullptr;
}

Runtime& Runtime::get() {
  if (!s_current) throw std::logic_error("no runtime");
  return *s_current;
}

// Nulling the slot instead of erasing it keeps iterators into the list valid.
void Runtime::clipDestroyed(MovieClip* c) { std::replace(m_newClips.begin(), m_newClips.end(), c, static_cast<MovieClip*>(nullptr)); }

void Runtime::frameListenerAdded(DisplayObject* o) {
  if (std::find(m_frameListeners.begin(), m_frameListeners.end(), o) == m_frameListeners.end())
    m_frameListeners.push_back(o);
}

void Runtime::objectDestroyed(DisplayObject* o) {
  std::replace(m_frameListeners.begin(), m_frameListeners.end(), o, static_cast<DisplayObject*>(nullptr));
  if (m_tweens) m_tweens->targetGone(o);
}

namespace {
// A clip that may move this frame: a playing timeline, or a new clip that
// has not shown its first frame.
bool movesThisFrame(const MovieClip& c) { return c.scriptsPending() || (c.isPlaying() && c.totalFrames() > 1); }

// The clips that may move this frame, held by shared pointers, since any
// script may drop any object.
void collectClips(DisplayObject* o, std::vector<std::shared_ptr<MovieClip>>& out) {
  // A parent lands before its children, and a stopped clip is left out while its children are
  // still searched.
  if (o->kind() == DisplayObject::Kind::Clip) {
    auto* c = static_cast<MovieClip*>(o);
    if (movesThisFrame(*c)) out.push_back(std::static_pointer_cast<MovieClip>(c->shared_from_this()));
  }
  if (o->isContainer())
    for (auto& k : static_cast<Container*>(o)->children()) collectClips(k.get(), out);
}
}  // namespace

void Runtime::frame() {
  if (m_beforeFrame) m_beforeFrame();
  // Weak handles first: any callback below may drop any object.
  auto takeNew = [this] {
    std::vector<std::shared_ptr<MovieClip>> out;
    for (MovieClip* c : m_newClips)
      if (c)
        if (auto sp = c->weak_from_this().lock()) out.push_back(std::static_pointer_cast<MovieClip>(sp));
    m_newClips.clear();
    return out;
  };
  // Clips made since the last frame show their first frame now: its scripts
  // run and the playhead stays.
  auto born = takeNew();
  m_clips.clear();
  collectClips(m_stage.get(), m_clips);
  for (auto& c : m_clips) {
    if (!born.empty() && std::find(born.begin(), born.end(), c) != born.end()) continue;
    // An earlier clip's advance may have taken this one off the stage.
    if (c->onStage()) c->advancePlayhead();
  }
  for (auto& c : born) c->runPendingScripts();
  for (auto& c : m_clips) c->runDueScripts();
  // Letting go here allows clips the scripts dropped to die before the listeners run. The loop
  // below is bounded: if each new clip's script makes another, eight run now and the ninth stays
  // in m_newClips, which makes framesWanted() ask for another frame.
  born.clear();
  m_clips.clear();
  // Timeline children born during this frame run their first scripts in it.
  for (int round = 0; round < 8 && !m_newClips.empty(); ++round)
    for (auto& c : takeNew()) c->runPendingScripts();

  // Listeners added during dispatch wait for the next frame, as the weak copies are taken
  // beforehand.
  std::vector<std::weak_ptr<DisplayObject>> listeners;
  std::erase_if(m_frameListeners, [](DisplayObject* o) { return !o || !o->hasEventListener(ev::ENTER_FRAME); });
  for (DisplayObject* o : m_frameListeners) listeners.push_back(o->weak_from_this());
  for (auto& w : listeners)
    if (auto o = w.lock()) {
      Event e(ev::ENTER_FRAME);
      e.target = o.get();
      e.phase = Event::Phase::Target;
      o->invokeListeners(e, false);
    }
  m_tweens->update();
  if (m_afterFrame) m_afterFrame();
  // Read last, so changes made by this frame don't by themselves call for another.
  m_generationAfterFrame = displayGeneration();
}

namespace {
bool anyClipMoves(const DisplayObject* o) {
  if (o->kind() == DisplayObject::Kind::Clip && movesThisFrame(*static_cast<const MovieClip*>(o))) return true;
  if (o->isContainer())
    for (const auto& k : static_cast<const Container*>(o)->children())
      if (k && anyClipMoves(k.get())) return true;
  return false;
}
}  // namespace

// The cheap tests come first; the walk over the whole tree runs only when they all fail.
bool Runtime::framesWanted() const {
  if (displayGeneration() != m_generationAfterFrame) return true;
  if (std::any_of(m_newClips.begin(), m_newClips.end(), [](const MovieClip* c) { return c != nullptr; })) return true;
  for (const DisplayObject* o : m_frameListeners)
    if (o && o->hasEventListener(ev::ENTER_FRAME)) return true;
  if (m_tweens && m_tweens->running()) return true;
  return anyClipMoves(m_stage.get());
}

// Throws std::logic_error when no Runtime is alive, through get().
Task delayCall(double ms, Callback cb, Token token) { return Runtime::get().loop().delay(ms, std::move(cb), std::move(token)); }
double now() { return Runtime::get().now(); }

}  // namespace rt
