#pragma once
#include <memory>
#include <string>

#include "platform/Scope.h"
#include "platform/Stage.h"

namespace shell {

// Loads the game text file; when it has arrived its raw text is in
// `gamelangData` and the stage hears "gamejsonComplete". A file that cannot
// be read arrives as the copy built into the app. Destroying the
// object drops a load still under way.
class jsonFile {
 public:
  static constexpr const char* FILE = "Localization_Tutorials.txt";
  static constexpr const char* COMPLETE = "gamejsonComplete";

  explicit jsonFile(rt::Stage& stage, std::string path = FILE);

  std::string gamelangData;
  [[nodiscard]] bool arrived() const { return m_arrived; }

 private:
  std::weak_ptr<rt::DisplayObject> m_stage;
  bool m_arrived = false;
  rt::Scope m_scope;
};

}  // namespace shell
