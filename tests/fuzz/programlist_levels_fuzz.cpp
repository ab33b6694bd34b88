// Program-list games' level files: read as text (a byte-order mark allowed)
// and as a parsed document, on the frame's grid and with a game's extra
// block labels.
#include <pugixml.hpp>

#include <string>

#include "FuzzWorld.h"
#include "frames/programlist/ProgramLevels.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::world();
  frames::ProgramLevelRules rules;
  rules.extraLabels = {"rightUp", "leftDown"};
  std::string error;
  (void)frames::readProgramLevelText(std::string(reinterpret_cast<const char*>(data), size), rules, "Fuzzed.xml",
                                     &error);
  pugi::xml_document doc;
  if (doc.load_buffer(data, size)) (void)frames::readProgramLevels(doc, rules, "Fuzzed.xml");
  return 0;
}
