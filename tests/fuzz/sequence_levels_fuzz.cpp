// Sequence games' level files, read with the rules of both move models.
#include <pugixml.hpp>

#include "FuzzWorld.h"
#include "frames/sequence/SequenceLevels.h"

// Reads one document twice for a board of 4 rows and 7 columns: first with the answer read and no
// direction needed, then the reverse. Only valid levels have their answers split into words.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::world();
  pugi::xml_document doc;
  if (!doc.load_buffer(data, size)) return 0;
  for (const bool turning : {false, true}) {
    frames::LevelRules rules;
    rules.rows = 4;
    rules.cols = 7;
    rules.needsDirection = turning;
    rules.readsAnswer = !turning;
    for (const frames::SequenceLevel& lv : frames::readSequenceLevels(doc, rules, "Fuzzed.xml"))
      if (lv.valid) (void)frames::answerWords(lv.answer);
  }
  return 0;
}
