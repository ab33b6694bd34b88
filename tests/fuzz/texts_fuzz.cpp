// The two text tables: the interface texts (langXML.xml) and the game texts
// (Localization_Tutorials.txt), each read by the shell in both languages.
// Every input goes through both readers.
#include <pugixml.hpp>

#include "FuzzWorld.h"
#include "shell/DoccumentClass.h"
#include "shell/ShellTexts.h"
#include "shell/jsonFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::World& w = fuzz::world();
  static shell::DoccumentClass* doc = new shell::DoccumentClass;
  pugi::xml_document xml;
  const bool isXml = static_cast<bool>(xml.load_buffer(data, size));
  fuzz::writeAsData("Localization_Tutorials.txt", data, size);
  for (const char* lang : {"en", "es"}) {
    doc->texts().language = lang;
    if (isXml) {
      doc->texts().processXMLang(xml);
      // The screens read every position of the table: whatever the file,
      // it is whole (the built-in texts stand in), so no screen keeps the
      // art's placeholder texts.
      if (static_cast<int>(doc->texts().langValArr.size()) < shell::ShellTexts::LANG_TEXT_COUNT) __builtin_trap();
    }
    doc->texts().localize = std::make_shared<shell::jsonFile>(w.runtime.stage());
    w.runtime.advance(1);
    doc->texts().ongamejsonComplete();
    (void)doc->texts().gameText("Level");
  }
  return 0;
}
