// arrow-solver: checks an arrow level file in the frame's own model. For
// every level it searches the fewest arrows that win it, lays them, runs the
// arrow run and prints the arrows and the legs, or the level's problem:
// unreadable data, no win within --max arrows, a win with fewer than --min
// arrows (the first --teaching levels may be won with none).
// Exit status 1 when any level has a problem, 2 on a bad command line.
#include <iostream>
#include <pugixml.hpp>
#include <string>

#include "frames/arrow/ArrowModel.h"
#include "tools/common/SolverCli.h"

namespace {

const char* kUsage =
    "usage: arrow-solver [--cols C] [--last-col C] [--goal] [--min N] [--max N] [--teaching N]\n"
    "                    [--levels N] [--offered N] [--json] FILE\n"
    "  --cols: board columns (5; 4 rows); --last-col: the last column a scan reaches (cols - 1)\n"
    "  --goal: the end cell is a goal entered only in its facing\n"
    "  --min/--max: arrows a level's fewest may be (1 to 8); --teaching: first levels exempt from --min\n"
    "  --levels: how many levels the file must hold; --offered: how many of them are checked (all)\n"
    "  --json: one JSON object per level: level, arrows [[row,col,dir]...], legs, problem\n";

}  // namespace

int main(int argc, char** argv) {
  using namespace frames::arrow;
  ArrowRules rules;
  // The -1 defaults mean "not given": the level count is then not compared, every level is checked
  // and the last column follows from the board's width.
  int minArrows = 1, maxArrows = 8, teaching = 0, wantLevels = -1, offered = -1, lastCol = -1;
  bool json = false;
  std::string file;
  // The first word without "--" becomes the file before this callback is asked, so a second one
  // ends up here, is unknown and stops the program with status 2. A missing or non-numeric value
  // throws inside r.number() and ends the same way.
  const auto stop = tools::readCommandLine(argc, argv, kUsage, file, [&](const std::string& a, tools::OptionReader& r) {
    if (a == "--cols") rules.boardCols = r.number();
    else if (a == "--last-col") lastCol = r.number();
    else if (a == "--goal") rules.directionalGoal = true;
    else if (a == "--min") minArrows = r.number();
    else if (a == "--max") maxArrows = r.number();
    else if (a == "--teaching") teaching = r.number();
    else if (a == "--levels") wantLevels = r.number();
    else if (a == "--offered") offered = r.number();
    else if (a == "--json") json = true;
    else return false;
    return true;
  });
  if (stop) return *stop;
  // Checked before the rules are used for reading or searching.
  if (rules.boardCols < 1 || rules.boardCols > 9) {
    std::cerr << kUsage;
    return 2;
  }
  // Worked out after all options are read, so --cols and --last-col may come in either order. With
  // --cols 7 alone it is 6; an explicit 0 is kept.
  rules.lastCol = lastCol >= 0 ? lastCol : rules.boardCols - 1;
  pugi::xml_document doc;
  if (!tools::loadLevelFile(doc, file)) return 1;
  const auto levels = readArrowLevels(doc, rules, file);
  bool bad = false;
  // A wrong count fails the run but does not end it; the levels that are there are still checked.
  if (wantLevels >= 0 && static_cast<int>(levels.size()) != wantLevels) {
    const std::string what = file + ": " + std::to_string(levels.size()) + " levels, not " + std::to_string(wantLevels);
    std::cout << (json ? "{\"problem\": \"" + tools::jsonEscaped(what) + "\"}" : what) << "\n";
    bad = true;
  }
  // --offered 0 checks none, and a number above the file's count is cut down to it. The --levels
  // comparison above still counts the whole file.
  const size_t checked = offered >= 0 ? std::min(levels.size(), static_cast<size_t>(offered)) : levels.size();
  for (size_t i = 0; i < checked; ++i) {
    const ArrowLevel& L = levels[i];
    std::string problem;
    std::optional<std::vector<Placement>> answer;
    // The order matters: an invalid level is never searched, and the size is read only once an
    // answer exists. With --min 2 --teaching 3, a one-arrow win is accepted at level 3 (i = 2) but
    // is a problem at level 4 (i = 3).
    if (!L.valid) problem = L.problem;
    else if (!(answer = solve(L, rules, maxArrows))) problem = "no win with up to " + std::to_string(maxArrows) + " arrows";
    else if (static_cast<int>(answer->size()) < minArrows && static_cast<int>(i) >= teaching)
      problem = "won with " + std::to_string(answer->size()) + " arrows, fewer than " + std::to_string(minArrows);
    std::string arrows, legs;
    // An answer with too few arrows is still laid and printed beside its problem; only invalid or
    // unwon levels have empty lists.
    if (answer) {
      ArrowBoard board(L, rules);
      for (const Placement& p : *answer) {
        board.drop({p.cell}, p.dir);
        if (json) arrows += std::string(arrows.empty() ? "" : ", ") + "[" + std::to_string(p.cell.row) + ", " +
                            std::to_string(p.cell.col) + ", \"" + wordOf(p.dir) + "\"]";
        else arrows += " " + std::to_string(p.cell.row) + "," + std::to_string(p.cell.col) + "_" + wordOf(p.dir);
      }
      // The run starts after the last arrow is dropped, so the legs belong to the complete answer.
      // Outcomes of other kinds are left out of the print.
      for (const Outcome& o : simulate(board, L))
        if (o.kind == Outcome::Kind::Leg) {
          const std::string leg = std::to_string(o.from.row) + "," + std::to_string(o.from.col) + ">" +
                                  std::to_string(o.to.row) + "," + std::to_string(o.to.col);
          tools::appendItem(legs, leg, json);
        }
    }
    if (!problem.empty()) bad = true;
    if (json)
      std::cout << "{\"level\": " << i + 1 << ", \"arrows\": [" << arrows << "], \"legs\": [" << legs
                << "], \"problem\": \"" << tools::jsonEscaped(problem) << "\"}\n";
    else
      std::cout << "level " << i + 1 << ": " << (problem.empty() ? "" : problem + "; ")
                << (answer ? std::to_string(answer->size()) + " arrows" + arrows + " | legs" + legs : "") << "\n";
  }
  return bad ? 1 : 0;
}
