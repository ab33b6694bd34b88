#pragma once
#include <string>

namespace rt {

// The packaged data folder and the app's storage folder (saved records,
// downloads, the debug log). Paths that name packaged files are relative to
// the data folder; a leading "/" still means that folder.
void setDataRoot(const std::string& dir);
const std::string& dataRoot();
void setStorageRoot(const std::string& dir);
const std::string& storageRoot();

// A packaged file's full path ("/Xml/a.xml" and "Xml/a.xml" are the same).
std::string dataPath(const std::string& rel);
std::string storagePath(const std::string& rel);

}  // namespace rt
