// The catalogue (Xml/Listing.xml): the shell reads its tile names and asks
// for each tile's art.
#include <pugixml.hpp>

#include "FuzzWorld.h"
#include "shell/DoccumentClass.h"
#include "shell/StartUp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::world();
  static shell::DoccumentClass* doc = [] {
    auto* d = new shell::DoccumentClass;
    d->artLoader = [](const std::string&, std::function<void(bool)>) {};
    return d;
  }();
  pugi::xml_document xml;
  if (!xml.load_buffer(data, size)) return 0;
  doc->startUp().processedXML(xml);
  return 0;
}
