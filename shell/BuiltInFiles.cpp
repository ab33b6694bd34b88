/*
 * Looks up packaged files in a small table of byte arrays linked into the program, and logs when
 * such a copy stands in for a file.
 */
#include "shell/BuiltInFiles.h"

#include <cstddef>

#include "platform/Log.h"

namespace shell {

// Made at build time from the data folder (shell/CMakeLists.txt).
extern const char kBuiltInLangXml[];
// The arrays are declared without a length, so sizeof cannot give it and each needs its size
// beside it.
extern const std::size_t kBuiltInLangXmlSize;
extern const char kBuiltInListing[];
extern const std::size_t kBuiltInListingSize;
extern const char kBuiltInGameTexts[];
extern const std::size_t kBuiltInGameTextsSize;
extern const char kBuiltInFonts[];
extern const std::size_t kBuiltInFontsSize;
extern const char kBuiltInOnBoarding[];
extern const std::size_t kBuiltInOnBoardingSize;

// The view points at the arrays themselves, which last for the whole run, so it outlives the local
// table.
std::string_view builtInFile(std::string_view path) {
  struct Entry {
    std::string_view path;
    const char* bytes;
    std::size_t size;
  };
  const Entry entries[] = {
      {"langXML.xml", kBuiltInLangXml, kBuiltInLangXmlSize},
      {"Xml/Listing.xml", kBuiltInListing, kBuiltInListingSize},
      {"Localization_Tutorials.txt", kBuiltInGameTexts, kBuiltInGameTextsSize},
      {"loadFonts.xml", kBuiltInFonts, kBuiltInFontsSize},
      {"Xml/onBoardingXML.xml", kBuiltInOnBoarding, kBuiltInOnBoardingSize},
  };
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  // Leading slashes are gone by now, so "/Xml/Listing.xml" matches "Xml/Listing.xml"; the
  // comparison is otherwise exact, including case.
  for (const Entry& e : entries)
    if (e.path == path) return {e.bytes, e.size};
  return {};
}

std::string useBuiltInCopy(std::string_view path, const std::string& why) {
  rt::log(std::string(path) + ": " + why + "; the copy built into the app is used");
  return std::string(builtInFile(path));
}

}  // namespace shell
