// pathtile-solver: checks a path-tile level file in the frame's own model.
// For every level it lays the answer's pieces on the path, runs the
// straight-run movement and prints the legs to the goal, or the level's
// problems: unreadable data, the path and its pieces out of step, a right
// corner with a piece straight beyond it (which the run passes), the goal
// not reached from the last piece's side, the piece count out of range and,
// with --sets, odd levels not of set T or even ones not of set A.
// With --onestep hop (the character lands on the goal) or --onestep ahead
// (the goal is found from the cell before it) it plays the one-cell-step
// movement instead: one cell per piece, and no other tray piece may win in
// a cell that is not its own.
// With --ride it plays the ride into the goal (the boat and the train):
// decoys may follow the answer and, with --unique, no other filling of the
// blank cells from the tray may win. With --fire it plays the fire truck's drive: the
// fire directly right of the last blank cell.
// Exit status 1 when any level has a problem, 2 on a bad command line.
#include <iostream>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>

#include "frames/pathtile/OneStepRun.h"
#include "frames/pathtile/PathModel.h"
#include "frames/pathtile/RideRun.h"
#include "tools/common/SolverCli.h"

namespace {

const char* kUsage =
    "usage: pathtile-solver [--row R] [--col C] [--rows R] [--cols C] [--min N] [--max N] [--levels N] [--sets]\n"
    "                       [--onestep hop|ahead | --ride [--unique] | --fire] FILE\n"
    "  --row/--col: the game's scan bounds (6 and 6 unless told); --rows/--cols: the board (5 x 5 unless told)\n"
    "  --onestep: the one-cell-step movement, landing on the goal (hop) or finding it ahead (ahead)\n"
    "  --ride: the ride into the goal, with decoys (--unique: no other filling from the tray wins); --fire: the fire truck's drive to the fire on its right\n"
    "  --min/--max: pieces a level may have (2 to 8); --levels: how many levels the file must hold\n";

}  // namespace

int main(int argc, char** argv) {
  using namespace frames::pathtile;
  RunRules rules;
  int minPieces = 2, maxPieces = 8, wantLevels = -1;
  bool sets = false, ride = false, fire = false, unique = false;
  std::optional<OneStepRules> oneStep;
  std::string file;
  const auto stop = tools::readCommandLine(argc, argv, kUsage, file, [&](const std::string& a, tools::OptionReader& r) {
    if (a == "--row") rules.row = r.number();
    else if (a == "--col") rules.col = r.number();
    else if (a == "--min") minPieces = r.number();
    else if (a == "--max") maxPieces = r.number();
    else if (a == "--levels") wantLevels = r.number();
    else if (a == "--rows") rules.boardRows = r.number();
    else if (a == "--cols") rules.boardCols = r.number();
    else if (a == "--sets") sets = true;
    else if (a == "--ride") ride = true;
    else if (a == "--fire") fire = true;
    else if (a == "--unique") unique = true;
    else if (a == "--onestep") {
      const std::string mode = r.word();
      if (mode != "hop" && mode != "ahead") return false;
      oneStep = OneStepRules{mode == "hop", OneStepRules::Mirror::Never};
    } else return false;
    return true;
  });
  if (stop) return *stop;
  pugi::xml_document doc;
  if (!tools::loadLevelFile(doc, file)) return 1;
  const auto levels = readPathLevels(doc, rules.boardRows, rules.boardCols, maxPieces + (ride ? 1 : 0), file, ride);
  bool bad = false;
  if (wantLevels >= 0 && static_cast<int>(levels.size()) != wantLevels) {
    std::cout << file << ": " << levels.size() << " levels, not " << wantLevels << "\n";
    bad = true;
  }
  for (size_t i = 0; i < levels.size(); ++i) {
    const PathLevel& L = levels[i];
    auto problems = oneStep ? oneStepProblems(L, rules, *oneStep, minPieces, maxPieces)
                    : ride  ? rideProblems(L, rules, minPieces, maxPieces, unique)
                    : fire  ? fireProblems(L, rules, minPieces, maxPieces)
                            : levelProblems(L, rules, minPieces, maxPieces);
    if (sets && L.valid && L.set != ((i % 2 == 0) ? "T" : "A"))
      problems.push_back("set " + L.set + " where level " + std::to_string(i + 1) + " wants " + (i % 2 == 0 ? "T" : "A"));
    std::cout << "level " << i + 1 << ": ";
    if (!problems.empty()) {
      bad = true;
      for (size_t k = 0; k < problems.size(); ++k) std::cout << (k ? "; " : "") << problems[k];
      std::cout << "\n";
      continue;
    }
    PathBoard board(L);
    for (int k = 0; k < board.size(); ++k) board.place(k, L.answer[k], k + 1);
    if (oneStep) {
      OneStepRun run(board, rules, *oneStep);
      const auto outcomes = simulate(run);
      std::cout << "ok, steps";
      for (const Outcome& o : outcomes)
        if (o.kind == Outcome::Kind::Leg) std::cout << " " << wordOf(o.dir);
      std::cout << ", then the goal " << (oneStep->landsOnGoal ? "landed on" : "ahead") << "\n";
      continue;
    }
    std::unique_ptr<StraightRun> played;
    if (ride) played = std::make_unique<RideRun>(board, rules);
    else if (fire) played = std::make_unique<FireRun>(board, rules);
    else played = std::make_unique<StraightRun>(board, rules);
    StraightRun& run = *played;
    std::cout << "ok, legs";
    int cells = 0;
    for (const Outcome& o : simulate(run))
      if (o.kind == Outcome::Kind::Leg) {
        std::cout << " " << wordOf(o.dir) << ":" << o.cells;
        cells += o.cells;
      }
    std::cout << ", " << cells << " cells, then "
              << (ride ? "on the goal" : fire ? "the fire on the right" : "the goal ahead moving ") << (ride || fire ? "" : wordOf(run.movement())) << "\n";
  }
  return bad ? 1 : 0;
}
