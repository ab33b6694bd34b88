#pragma once
#include <string>
#include <string_view>

namespace shell {

// Copies of the packaged files the shell cannot do without, built into the
// program as they were when it was built: the catalogue, the game text table,
// the font package, the interface text table and the questionnaire's texts.
// A packaged file that is missing or damaged is replaced by its copy, so the
// screens are whole either way.
//
// The built-in copy of a file by its path in the data folder ("Xml/Listing.xml");
// empty for any other file.
[[nodiscard]] std::string_view builtInFile(std::string_view path);

// The log line (and the copy) for a packaged file that cannot be used:
// "FILE: WHY; the copy built into the app is used".
[[nodiscard]] std::string useBuiltInCopy(std::string_view path, const std::string& why);

}  // namespace shell
