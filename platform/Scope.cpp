/*
 * Cancels callbacks through shared state: tokens hold the same ScopeState as their scope, so
 * setting one flag ends them all. A parent's state lists its children weakly, and cancelling walks
 * that tree. renew() swaps in a fresh state, so tokens issued earlier stay dead.
 */
#include "platform/Scope.h"

namespace rt {
namespace {
void cancelTree(ScopeState& s) {
  s.cancelled = true;
  auto kids = std::move(s.children);
  s.children.clear();
  for (auto& w : kids)
    if (auto k = w.lock()) cancelTree(*k);
}
void (*g_cancelListener)() = nullptr;

void notifyCancelled() {
  if (g_cancelListener) g_cancelListener();
}
}  // namespace

void Scope::setCancelListener(void (*listener)()) { g_cancelListener = listener; }

Scope::Scope() : m_state(std::make_shared<ScopeState>()) {}

Scope::Scope(const Scope& parent, int) : m_state(std::make_shared<ScopeState>()) {
  attachTo(parent.m_state);
}

Scope::~Scope() { cancelTree(*m_state); }

void Scope::attachTo(const std::shared_ptr<ScopeState>& parent) {
  m_parent = parent;
  // A child of a cancelled parent starts dead, and renewing it under such a parent leaves it dead
  // too.
  if (parent->cancelled) {
    m_state->cancelled = true;
    return;
  }
  // Drop entries of child scopes that are gone so the list stays short.
  auto& kids = parent->children;
  std::erase_if(kids, [](const std::weak_ptr<ScopeState>& w) { return w.expired(); });
  kids.push_back(m_state);
}

void Scope::cancel() {
  // Read before cancelling, so a repeated cancel() does not notify again.
  const bool wasLive = !m_state->cancelled;
  cancelTree(*m_state);
  if (wasLive) notifyCancelled();
}

void Scope::renew() {
  const bool wasLive = !m_state->cancelled;
  cancelTree(*m_state);
  if (wasLive) notifyCancelled();
  m_state = std::make_shared<ScopeState>();
  if (auto p = m_parent.lock()) attachTo(p);
}

std::unique_ptr<Scope> Scope::child() const { return std::make_unique<Scope>(*this, 0); }

}  // namespace rt
