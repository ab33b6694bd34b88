#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frames/programlist/BlockStrip.h"
#include "frames/programlist/ProgramBoard.h"
#include "frames/programlist/ProgramLevels.h"

namespace frames {

// What a program may hold: the strips' slots, the blocks the palette offers
// (the frame's codes; `kLoopStart` offers loops, `kCall` the function
// strip), the counter's frames T and how far a tap takes it, the brackets.
struct ProgramLimits {
  int programSlots = 10;
  int functionSlots = 0;
  std::vector<int> keys{kUp, kRight, kDown, kLeft, kAction};
  int counterFrames = 4;          // T: a loop runs 2 .. T times (2 .. T + 1 with counterReachesLast)
  bool counterReachesLast = false;
  int maxLoops = 3;               // loops the strip can show at once (brackets)
  std::size_t nodeLimit = 3'000'000;
};

// A winning program: the program strip's blocks (loop counters set) and the
// function strip's codes.
struct ProgramSolution {
  std::vector<Block> program;
  std::vector<int> function;
  [[nodiscard]] int slots() const { return static_cast<int>(program.size() + function.size()); }
  // "lpStart*3_up_lpEnd_right | fn: up_w" (a loop start shows its runs),
  // in the labels of `names` (the game's rules' `blockNames`).
  [[nodiscard]] std::string text(const BlockNames& names = frameBlockNames()) const;
  // The program that text() writes, or nothing for a text naming no block
  // (a loop start without "*N" runs twice).
  [[nodiscard]] static std::optional<ProgramSolution> parse(const std::string& text,
                                                            const BlockNames& names = frameBlockNames());
};

// The shortest winning program (fewest slots of both strips together), in
// the rules' moves and win test, or nothing when none fits the limits;
// `cutShort` (when given) says the search stopped at `nodeLimit` first.
[[nodiscard]] std::optional<ProgramSolution> solveProgram(const ProgramRules& rules, const ProgramLevel& level,
                                                          const ProgramLimits& limits, bool* cutShort = nullptr);

// A debugging level: the fewest edits (a block moved within the strip or
// dropped on the bin, as the editor does them) that make the given program
// win; `edits` 0 when it wins as given.
struct GivenFix {
  std::vector<Block> program;
  int edits = 0;
};
[[nodiscard]] std::optional<GivenFix> fixGivenProgram(const ProgramRules& rules, const ProgramLevel& level,
                                                      int programSlots, std::size_t nodeLimit = 500'000);

// A game's own board rules and level file form, registered under the
// game's name so that the solver tool (`--game NAME`) searches with them.
struct ProgramGameModel {
  using LevelReader = std::function<std::vector<ProgramLevel>(const pugi::xml_document&, const std::string& fileName)>;
  ProgramGameModel() = default;
  ProgramGameModel(std::function<std::shared_ptr<const ProgramRules>()> r, ProgramLevelRules form,
                   LevelReader read = nullptr)
      : rules(std::move(r)), levelForm(std::move(form)), readLevels(std::move(read)) {}
  std::function<std::shared_ptr<const ProgramRules>()> rules;
  ProgramLevelRules levelForm;
  // A level file of a form of its own, read in place of `levelForm`.
  LevelReader readLevels;
};
class ProgramModelRegistrar {
 public:
  ProgramModelRegistrar(const std::string& name, ProgramGameModel model);
  [[nodiscard]] static const ProgramGameModel* find(const std::string& name);
  [[nodiscard]] static std::vector<std::string> names();
};

}  // namespace frames
