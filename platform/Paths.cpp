/*
 * Holds two process-wide root folders and joins relative names to them at call time, so changing a
 * root affects only paths built afterwards.
 */
#include "platform/Paths.h"

#include <filesystem>

namespace rt {
namespace {
std::string g_data = CG_SOURCE_DATA_DIR;
std::string g_storage = (std::filesystem::temp_directory_path() / "coding-games").string();

std::string join(const std::string& root, const std::string& rel) {
  // Without this, operator/ would drop the root for a rel such as "/a.xml", since appending an
  // absolute path replaces the left side.
  size_t i = 0;
  while (i < rel.size() && (rel[i] == '/' || rel[i] == '\\')) ++i;
  return (std::filesystem::path(root) / rel.substr(i)).string();
}
}  // namespace

void setDataRoot(const std::string& dir) { g_data = dir; }
const std::string& dataRoot() { return g_data; }
void setStorageRoot(const std::string& dir) { g_storage = dir; }
const std::string& storageRoot() { return g_storage; }
std::string dataPath(const std::string& rel) { return join(g_data, rel); }
std::string storagePath(const std::string& rel) { return join(g_storage, rel); }

}  // namespace rt
