// Grid-action level files: the frame's reader and checks, and the three
// sequence games that play them.
#include "GameLevels.h"
#include "frames/gridaction/GridLevels.h"
#include "games/sequence/DeredorirEvedi.h"
#include "games/sequence/PaintTheSquares.h"
#include "games/sequence/ZezaVodi.h"

// Input that does not parse as XML ends the run at once; anything else goes through the grid
// reader first and then through each game's own values. Results are thrown away, so only a crash
// or the trap reports a problem.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::world();
  pugi::xml_document doc;
  if (!fuzz::parse(doc, data, size)) return 0;
  const frames::gridaction::GridLevelFile file = frames::gridaction::processedXML(doc);
  // Answers and levels are matched by index, so the two lists must have equal length.
  if (file.answers.size() != file.levelArray.size()) __builtin_trap();
  // All three optional checks are switched on.
  frames::gridaction::GridRules strict;
  strict.needsFacing = strict.startOnEmptyCell = strict.distinctCells = true;
  for (const auto& level : file.levelArray) (void)frames::gridaction::levelProblem(level, strict);
  static const frames::SequenceValues games[] = {games::PaintTheSquares::paintValues(),
                                                 games::DeredorirEvedi::townValues(), games::ZezaVodi::tankValues()};
  for (const auto& v : games) fuzz::readAsSequenceGame(v, doc);
  return 0;
}
