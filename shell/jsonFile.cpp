/*
 * Loads a text on construction and reports success and failure through the same stage event, so
 * listeners need only one path.
 */
#include "shell/jsonFile.h"

#include "platform/Loaders.h"
#include "platform/Log.h"
#include "shell/BuiltInFiles.h"

namespace shell {

jsonFile::jsonFile(rt::Stage& stage, std::string path) : m_stage(stage.weak_from_this()) {
  rt::loadText(
      path,
      [this](std::string text) {
        // Text and flag are set before the event, so its listeners can read both.
        gamelangData = std::move(text);
        m_arrived = true;
        if (auto st = m_stage.lock()) st->dispatchEvent(COMPLETE);
      },
      [this, path](const std::string& message) {
        // The texts are still there, from the copy built into the app.
        gamelangData = useBuiltInCopy(FILE, "game text table " + path + " not loaded: " + message);
        m_arrived = true;
        if (auto st = m_stage.lock()) st->dispatchEvent(COMPLETE);
      },
      m_scope.token());
}

}  // namespace shell
