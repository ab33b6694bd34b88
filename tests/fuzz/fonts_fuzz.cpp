// The font package (loadFonts.xml), read by the text service.
#include "FuzzWorld.h"
#include "shell/loadFont.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::World& w = fuzz::world();
  fuzz::writeAsData("loadFonts.xml", data, size);
  shell::loadFont fonts;
  w.runtime.advance(1);
  (void)fonts.fontClass("LilitaOneFont");
  return 0;
}
