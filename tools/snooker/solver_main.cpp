// snooker-solver: checks a snooker level file in the game's own model. For
// every level it searches the fewest coordinate pairs (each in line with the
// cue ball) that pot every ball, plays them and prints them with the cue
// ball's moves, or the level's problem: unreadable data, no win within
// --max pairs, a win with fewer than --min pairs.
// Exit status 1 when any level has a problem, 2 on a bad command line.
#include <iostream>
#include <pugixml.hpp>
#include <string>

#include "games/snooker/SnookerModel.h"
#include "tools/common/SolverCli.h"

namespace {

const char* kUsage =
    "usage: snooker-solver [--min N] [--max N] [--levels N] [--json] FILE\n"
    "  --min/--max: pairs a level's fewest may be (1 to 5)\n"
    "  --levels: how many levels the file must hold\n"
    "  --json: one JSON object per level: level, pairs [\"B,2\"...], moves, balls, problem\n";

const char* moveWord(games::snooker::Step::Kind k) {
  using K = games::snooker::Step::Kind;
  switch (k) {
    case K::Free: return "free";
    case K::Push: return "push";
    case K::Hurdle: return "hurdle";
    case K::IntoPocket: return "pocket";
  }
  return "?";
}

}  // namespace

int main(int argc, char** argv) {
  using namespace games::snooker;
  int minPairs = 1, maxPairs = kPairs, wantLevels = -1;
  bool json = false;
  std::string file;
  const auto stop = tools::readCommandLine(argc, argv, kUsage, file, [&](const std::string& a, tools::OptionReader& r) {
    if (a == "--min") minPairs = r.number();
    else if (a == "--max") maxPairs = r.number();
    else if (a == "--levels") wantLevels = r.number();
    else if (a == "--json") json = true;
    else return false;
    return true;
  });
  if (stop) return *stop;
  if (maxPairs < 1 || maxPairs > kPairs) {
    std::cerr << kUsage;
    return 2;
  }
  pugi::xml_document doc;
  if (!tools::loadLevelFile(doc, file)) return 1;
  const auto levels = readSnookerLevels(doc, file);
  bool bad = false;
  if (wantLevels >= 0 && static_cast<int>(levels.size()) != wantLevels) {
    const std::string what = file + ": " + std::to_string(levels.size()) + " levels, not " + std::to_string(wantLevels);
    std::cout << (json ? "{\"problem\": \"" + tools::jsonEscaped(what) + "\"}" : what) << "\n";
    bad = true;
  }
  for (size_t i = 0; i < levels.size(); ++i) {
    const SnookerLevel& L = levels[i];
    std::string problem;
    std::optional<std::vector<Cell>> answer;
    if (!L.valid) problem = L.problem;
    else if (!(answer = solve(L, maxPairs))) problem = "no win with up to " + std::to_string(maxPairs) + " pairs";
    else if (static_cast<int>(answer->size()) < minPairs)
      problem = "won with " + std::to_string(answer->size()) + " pairs, fewer than " + std::to_string(minPairs);
    std::string pairs, moves;
    if (answer) {
      Pairs p{};
      for (size_t k = 0; k < answer->size(); ++k) {
        p[k] = {(*answer)[k].col, (*answer)[k].row};
        const std::string t = pairText((*answer)[k]);
        tools::appendItem(pairs, t, json);
      }
      for (const Step& s : play(L, p).steps) {
        const std::string m = std::string(moveWord(s.kind)) + ">" + pairText(s.target);
        tools::appendItem(moves, m, json);
      }
    }
    if (!problem.empty()) bad = true;
    const size_t balls = L.balls.size();
    if (json)
      std::cout << "{\"level\": " << i + 1 << ", \"pairs\": [" << pairs << "], \"moves\": [" << moves
                << "], \"balls\": " << balls << ", \"problem\": \"" << tools::jsonEscaped(problem) << "\"}\n";
    else
      std::cout << "level " << i + 1 << ": " << (problem.empty() ? "" : problem + "; ")
                << (answer ? std::to_string(answer->size()) + " pairs" + pairs + " | moves" + moves : "") << "\n";
  }
  return bad ? 1 : 0;
}
