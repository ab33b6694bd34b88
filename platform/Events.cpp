/*
 * Holds one object's listeners as shared entries and runs the matching ones when an event is
 * dispatched. Removal first sets an entry's removed flag and then erases it from m_entries,
 * because a dispatch in progress may still hold the entry in its snapshot. Listener ids start at
 * 1, so an id of 0 means that nothing was registered.
 */
#include "platform/Events.h"

#include <algorithm>

#include "platform/Log.h"

namespace rt {

ListenerId EventDispatcher::s_nextId = 1;

EventDispatcher::~EventDispatcher() {
  for (auto& e : m_entries) e->removed = true;
}

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener fn, ListenOptions opts) {
  if (!opts.token.alive()) return 0;
  if (!fn) {
    log("ignored an empty listener for '" + type + "'");
    return 0;
  }
  // Entries whose scope has ended are dead weight: drop them here, so a
  // listener re-armed on every level visit does not pile up.
  for (auto& e : m_entries)
    if (!e->token.alive()) e->removed = true;
  std::erase_if(m_entries, [](const auto& e) { return e->removed; });
  if (!opts.key.empty()) {
    // The purge above must come first, or an entry whose scope has ended could match here and
    // block the new listener. On a match the new function is dropped and onListenerAdded is not
    // called.
    for (auto& e : m_entries)
      if (e->type == type && e->key == opts.key && e->capture == opts.capture) return e->id;
  }
  auto entry = std::make_shared<Entry>(Entry{s_nextId++, type, std::move(opts.key), opts.capture,
                                             std::move(opts.token), std::move(fn)});
  m_entries.push_back(entry);
  onListenerAdded(type);
  return entry->id;
}

// An empty key matches the unkeyed listeners of this type and phase, so they are removed together.
void EventDispatcher::removeEventListener(const std::string& type, const std::string& key, bool capture) {
  for (auto& e : m_entries)
    if (e->type == type && e->key == key && e->capture == capture) e->removed = true;
  std::erase_if(m_entries, [](const auto& e) { return e->removed; });
  onListenersChanged();
}

void EventDispatcher::removeListener(ListenerId id) {
  for (auto& e : m_entries)
    if (e->id == id) e->removed = true;
  std::erase_if(m_entries, [](const auto& e) { return e->removed; });
  onListenersChanged();
}

void EventDispatcher::removeAllListeners() {
  for (auto& e : m_entries) e->removed = true;
  m_entries.clear();
  onListenersChanged();
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  return std::any_of(m_entries.begin(), m_entries.end(), [&](const auto& e) {
    return !e->removed && e->type == type && e->token.alive();
  });
}

void EventDispatcher::invokeListeners(Event& e, bool capturePhase) {
  // A snapshot: listeners added during dispatch wait for the next event, and
  // ones removed during dispatch are skipped through their flag.
  std::vector<std::shared_ptr<Entry>> snapshot;
  for (auto& en : m_entries)
    if (en->type == e.type && en->capture == capturePhase) snapshot.push_back(en);
  if (snapshot.empty()) return;
  e.currentTarget = this;
  for (auto& en : snapshot) {
    if (en->removed) continue;
    if (!en->token.alive()) {
      en->removed = true;
      continue;
    }
    // The snapshot keeps this function alive even if it removes its own entry or destroys the
    // dispatcher.
    en->fn(e);
    if (e.immediateStopped()) break;
  }
}

bool EventDispatcher::dispatchEvent(Event& e) {
  e.target = this;
  e.phase = Event::Phase::Target;
  // Capture listeners do not run here. The result is false once a listener has called
  // preventDefault().
  invokeListeners(e, false);
  return !e.isDefaultPrevented();
}

}  // namespace rt
