#pragma once
#include <memory>
#include <vector>

namespace rt {

struct ScopeState {
  bool cancelled = false;
  std::vector<std::weak_ptr<ScopeState>> children;
};

// A token says whether the scope that issued it is still live. A default
// token belongs to no scope and is always live.
class Token {
 public:
  Token() = default;
  explicit Token(std::shared_ptr<ScopeState> s) : m_state(std::move(s)) {}
  [[nodiscard]] bool alive() const { return !m_state || !m_state->cancelled; }
  [[nodiscard]] bool scoped() const { return m_state != nullptr; }

 private:
  std::shared_ptr<ScopeState> m_state;
};

// Owns callbacks: every timer, delay, tween, frame script, listener and
// completion registered with this scope's token is dropped when the scope is
// cancelled, and none of them ever runs afterwards. Cancelling a scope
// cancels its child scopes. `renew` cancels and starts a fresh, live scope
// (one scope per level visit).
class Scope {
 public:
  // One process-wide listener, called on the loop's thread each time a live
  // scope is cancelled (the sound player stops the plays it owned at once).
  static void setCancelListener(void (*listener)());

  Scope();
  explicit Scope(const Scope& parent, int /*childTag*/);
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  void cancel();
  void renew();
  [[nodiscard]] bool cancelled() const { return m_state->cancelled; }
  [[nodiscard]] Token token() const { return Token(m_state); }
  // A new scope that is cancelled with this one (and may be cancelled alone).
  [[nodiscard]] std::unique_ptr<Scope> child() const;

 private:
  void attachTo(const std::shared_ptr<ScopeState>& parent);
  std::shared_ptr<ScopeState> m_state;
  std::weak_ptr<ScopeState> m_parent;
};

}  // namespace rt
