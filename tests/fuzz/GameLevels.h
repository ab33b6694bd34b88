#pragma once
// Level files read as the games read them: through a game's own values (its
// reader, rules and model), then each readable level set up on its board and
// its answer, if any, played, so a level the reader lets through is one the
// game can open.
#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>

#include "FuzzWorld.h"
#include "frames/programlist/ProgramLevels.h"
#include "frames/programlist/ProgramListValues.h"
#include "frames/sequence/SequenceLevels.h"
#include "frames/sequence/SequenceModel.h"
#include "frames/sequence/SequenceValues.h"

namespace fuzz {

// Parsed input, or nothing for bytes that are not XML.
inline bool parse(pugi::xml_document& doc, const std::uint8_t* data, std::size_t size) {
  return static_cast<bool>(doc.load_buffer(data, size));
}

inline void readAsSequenceGame(const frames::SequenceValues& values, const pugi::xml_document& doc) {
  const auto model = frames::modelOf(values, frames::boardRulesOf(values));
  const auto levels =
      frames::readLevelsOf(values, doc, frames::levelRulesOf(model->rules(), values.hint), "Fuzzed.xml");
  for (const frames::SequenceLevel& level : levels) {
    if (!level.valid) continue;
    frames::BoardState state = model->start(level);
    for (const std::string& word : frames::answerWords(level.answer)) (void)model->step(state, word);
    (void)model->won(state);
  }
}

inline void readAsProgramListGame(const frames::ProgramListValues& values, const pugi::xml_document& doc) {
  if (values.readLevels) {
    (void)values.readLevels(doc, "Fuzzed.xml");
    return;
  }
  frames::ProgramLevelRules rules;
  rules.rows = values.rows;
  rules.cols = values.cols;
  (void)frames::readProgramLevels(doc, rules, "Fuzzed.xml");
}

}  // namespace fuzz
