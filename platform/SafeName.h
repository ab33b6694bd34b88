#pragma once
#include <string>

namespace rt {

// Reduces a name that came from outside input (a server, a file, a player)
// to one plain file name that stays inside the folder it is used in: path
// separators and other characters outside [A-Za-z0-9._ -()] become '_', runs
// of dots become one dot, leading dots, blanks, '_' and '-' and trailing dots
// and blanks go, device names such as "con" get a '_' in front, and the
// result is at most kMaxSafeNameLength bytes (the extension is kept when it
// can be). It is never empty: a name with nothing usable left becomes "file".
// Names that are already safe come back unchanged.
inline constexpr std::size_t kMaxSafeNameLength = 120;
std::string safeName(const std::string& outsideName);

// True when `rel` is a folder path that cannot leave its root: no "..", no
// backslashes and no NUL. "" (or "/") means the root; leading '/' are ignored.
[[nodiscard]] bool isSafeFolder(const std::string& rel);

}  // namespace rt
