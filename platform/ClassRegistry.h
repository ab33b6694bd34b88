#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rt {

// Factories looked up by class name, so a caller can construct a class it
// knows only by the name a data file gives (a game tile names its game).
template <typename Base, typename... Args>
class ClassRegistry {
 public:
  using Factory = std::function<std::shared_ptr<Base>(Args...)>;

  static ClassRegistry& instance() {
    static ClassRegistry reg;
    return reg;
  }
  void add(const std::string& name, Factory f) { m_factories[name] = std::move(f); }
  void remove(const std::string& name) { m_factories.erase(name); }
  [[nodiscard]] bool has(const std::string& name) const { return m_factories.count(name) > 0; }
  // nullptr when no class of that name was registered.
  [[nodiscard]] std::shared_ptr<Base> create(const std::string& name, Args... args) const {
    auto it = m_factories.find(name);
    return it == m_factories.end() ? nullptr : it->second(std::forward<Args>(args)...);
  }
  [[nodiscard]] std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (auto& [n, f] : m_factories) out.push_back(n);
    return out;
  }

  // Registers at static-initialisation time: `static Registrar r("Name", make);`
  struct Registrar {
    Registrar(const std::string& name, Factory f) { ClassRegistry::instance().add(name, std::move(f)); }
  };

 private:
  std::map<std::string, Factory> m_factories;
};

}  // namespace rt
