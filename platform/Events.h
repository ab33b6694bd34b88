#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Scope.h"

namespace rt {

class EventDispatcher;
class DisplayObject;

namespace ev {
inline constexpr const char* MOUSE_DOWN = "mouseDown";
inline constexpr const char* MOUSE_UP = "mouseUp";
inline constexpr const char* CLICK = "click";
inline constexpr const char* MOUSE_MOVE = "mouseMove";
inline constexpr const char* ROLL_OVER = "rollOver";
inline constexpr const char* ROLL_OUT = "rollOut";
inline constexpr const char* MOUSE_OVER = "mouseOver";
inline constexpr const char* MOUSE_OUT = "mouseOut";
inline constexpr const char* RELEASE_OUTSIDE = "releaseOutside";
inline constexpr const char* ENTER_FRAME = "enterFrame";
inline constexpr const char* ADDED_TO_STAGE = "addedToStage";
inline constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
inline constexpr const char* KEY_DOWN = "keyDown";
inline constexpr const char* KEY_UP = "keyUp";
inline constexpr const char* TIMER = "timer";
inline constexpr const char* TIMER_COMPLETE = "timerComplete";
inline constexpr const char* COMPLETE = "complete";
inline constexpr const char* ACTIVATE = "activate";
inline constexpr const char* DEACTIVATE = "deactivate";
inline constexpr const char* SOUND_COMPLETE = "soundComplete";
}  // namespace ev

inline constexpr int KEY_BACK = 0x01000016;  // the Android back key
inline constexpr int KEY_ESCAPE = 27;

struct Event {
  enum class Phase { None = 0, Capture = 1, Target = 2, Bubble = 3 };
  explicit Event(std::string t, bool bubbles_ = false) : type(std::move(t)), bubbles(bubbles_) {}

  std::string type;
  bool bubbles = false;
  EventDispatcher* target = nullptr;
  EventDispatcher* currentTarget = nullptr;
  Phase phase = Phase::None;
  // Pointer events: stage position, and the position in currentTarget.
  double stageX = 0, stageY = 0;
  double localX = 0, localY = 0;
  // For roll-over/out: the object on the other side of the move.
  DisplayObject* relatedObject = nullptr;
  int keyCode = 0;

  void stopPropagation() { m_stop = true; }
  void stopImmediatePropagation() { m_stop = m_stopNow = true; }
  void preventDefault() { m_prevented = true; }
  [[nodiscard]] bool isDefaultPrevented() const { return m_prevented; }
  [[nodiscard]] bool propagationStopped() const { return m_stop; }
  [[nodiscard]] bool immediateStopped() const { return m_stopNow; }

 private:
  bool m_stop = false, m_stopNow = false, m_prevented = false;
};

using Listener = std::function<void(Event&)>;
using ListenerId = std::uint64_t;

struct ListenOptions {
  // Listeners with the same non-empty key, type and phase count once: adding
  // one again keeps the first. This is how a handler that is re-armed many
  // times stays registered once.
  std::string key;
  bool capture = false;
  // The listener is dropped (and never runs) once this token's scope ends.
  Token token;
};

class EventDispatcher {
 public:
  EventDispatcher() = default;
  virtual ~EventDispatcher();
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  ListenerId addEventListener(const std::string& type, Listener fn, ListenOptions opts = {});
  void removeEventListener(const std::string& type, const std::string& key, bool capture = false);
  void removeListener(ListenerId id);
  void removeAllListeners();
  [[nodiscard]] bool hasEventListener(const std::string& type) const;

  // Dispatches to this object alone (display objects add capture and bubble).
  virtual bool dispatchEvent(Event& e);
  bool dispatchEvent(const std::string& type) {
    Event e(type);
    return dispatchEvent(e);
  }

  // The scope of everything this object owns; cancelled when it is destroyed.
  [[nodiscard]] Scope& ownScope() { return m_own; }

  // Runs this object's listeners for e's current phase (used by propagation).
  void invokeListeners(Event& e, bool capturePhase);

 protected:
  virtual void onListenerAdded(const std::string& type) {}
  virtual void onListenersChanged() {}

 private:
  struct Entry {
    ListenerId id;
    std::string type;
    std::string key;
    bool capture;
    Token token;
    Listener fn;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Entry>> m_entries;
  Scope m_own;
  static ListenerId s_nextId;
};

}  // namespace rt
