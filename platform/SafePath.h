#pragma once
#include <optional>
#include <string>

namespace rt {

// The full path of a packaged file whose name was read from another packaged
// file (a catalogue's tile name, an art package's include), or nullopt when
// the name could lead out of the data folder: a ".." part, a backslash or a
// NUL. A leading "/" still means the data folder, as everywhere else.
[[nodiscard]] std::optional<std::string> packagedFilePath(const std::string& rel);

}  // namespace rt
