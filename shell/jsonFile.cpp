#include "shell/jsonFile.h"

#include "platform/Loaders.h"
#include "platform/Log.h"

namespace shell {

jsonFile::jsonFile(rt::Stage& stage, std::string path) : m_stage(stage.weak_from_this()) {
  rt::loadText(
      path,
      [this](std::string text) {
        gamelangData = std::move(text);
        m_arrived = true;
        if (auto st = m_stage.lock()) st->dispatchEvent(COMPLETE);
      },
      [path](const std::string& message) { rt::log("game text table " + path + " not loaded: " + message); },
      m_scope.token());
}

}  // namespace shell
