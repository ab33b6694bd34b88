// Path-tile games' level files, read on the boards and trays the games use.
#include <pugixml.hpp>

#include "FuzzWorld.h"
#include "frames/pathtile/PathModel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::world();
  pugi::xml_document doc;
  if (!doc.load_buffer(data, size)) return 0;
  (void)frames::pathtile::readPathLevels(doc, 5, 6, 8, "Fuzzed.xml");
  (void)frames::pathtile::readPathLevels(doc, 6, 6, 8, "Fuzzed.xml");
  return 0;
}
