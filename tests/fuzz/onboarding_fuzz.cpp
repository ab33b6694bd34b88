// The onboarding questionnaire's text file, read in both languages by the
// questionnaire itself with its packaged art, and its pages walked through.
#include "FuzzWorld.h"
#include "screens/OnBoarding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::World& w = fuzz::world();
  fuzz::writeIntoData(screens::onBoarding::QUESTIONS, data, size);
  for (const char* lang : {"en", "es"}) {
    auto screen = std::make_unique<screens::onBoarding>(w.runtime.stage());
    screen->setHome("", "", nullptr, lang, false, false);
    w.runtime.advance(50);
    for (int page = 0; page < 12 && !screen->ended(); ++page) {
      screen->nextPage();
      w.runtime.advance(50);
    }
    screen.reset();
    w.runtime.stage().removeChildren();
    rt::ArtLibrary::instance().clear();
  }
  return 0;
}
