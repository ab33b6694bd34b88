/*
 * Joins a relative name to the data folder once isSafeFolder() accepts it; an empty name, which
 * that check allows, is refused here.
 */
#include "platform/SafePath.h"

#include "platform/Paths.h"
#include "platform/SafeName.h"

namespace rt {

std::optional<std::string> packagedFilePath(const std::string& rel) {
  if (rel.empty() || !isSafeFolder(rel)) return std::nullopt;
  return dataPath(rel);
}

}  // namespace rt
