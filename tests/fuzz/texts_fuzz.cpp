// The two text tables: the interface texts (langXML.xml) and the game texts
// (Localization_Tutorials.txt), each read by the shell in both languages.
// Every input goes through both readers.
#include <pugixml.hpp>

#include "FuzzWorld.h"
#include "shell/DoccumentClass.h"
#include "shell/jsonFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::World& w = fuzz::world();
  static shell::DoccumentClass* doc = new shell::DoccumentClass;
  pugi::xml_document xml;
  const bool isXml = static_cast<bool>(xml.load_buffer(data, size));
  fuzz::writeAsData("Localization_Tutorials.txt", data, size);
  for (const char* lang : {"en", "es"}) {
    doc->language = lang;
    if (isXml) {
      doc->processXMLang(xml);
      (void)doc->langText(0);
    }
    doc->localize = std::make_shared<shell::jsonFile>(w.runtime.stage());
    w.runtime.advance(1);
    doc->ongamejsonComplete();
    (void)doc->gameText("Level");
  }
  return 0;
}
