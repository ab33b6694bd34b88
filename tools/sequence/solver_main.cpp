// sequence-solver: checks a sequence game's level file. For every level it
// prints a shortest winning program of at most --max commands in the frame's
// board rules (the model's values, or with --game a registered game's own
// for its number of levels, changed by the options), or why there is
// none; with --check-answers it also plays each level's answer. The exit
// status is 1 when a level is invalid, unsolvable or has a failing answer.
#include <algorithm>
#include <iostream>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "frames/sequence/SequenceSolver.h"

namespace {

// Splits at commas and drops empty parts, so "up,,left" gives two words and an empty string gives
// an empty list.
std::vector<std::string> split(const std::string& s) {
  std::vector<std::string> out;
  std::stringstream in(s);
  for (std::string part; std::getline(in, part, ',');)
    if (!part.empty()) out.push_back(part);
  return out;
}

// Builds on split(), so stray commas are harmless, and repeated numbers merge in the set.
// std::stoi throws on a part that doesn't start with a number; main's try block around the options
// turns that into exit status 2.
std::set<int> numbers(const std::string& s) {
  std::set<int> out;
  for (const std::string& p : split(s)) out.insert(std::stoi(p));
  return out;
}

const char* kUsage =
    "usage: sequence-solver [--game NAME | --model turning|absolute] [--rows R] [--cols C] [--max N]\n"
    "                       [--words up,left,right] [--goal F] [--taken F] [--open F]\n"
    "                       [--walls F] [--floors F] [--stairs F] [--spikes F]\n"
    "                       [--blocking F,F] [--crash F,F] [--check-answers]\n"
    "                       [--all-levels] FILE\n"
    "Frames default to the model's values of the sequence game frame, or with --game\n"
    "to the values of that game class (VedeVuvOzu, ZodureRorav, ...); --max to 10.\n"
    "With --game only the game's own number of levels is read, since a file may\n"
    "hold another game's levels after them; --all-levels reads every level.\n";

}  // namespace

// Works in two passes over the options: the first picks the base values, the second lays the
// single changes over them. Only then is the file read. Status 2 means a bad command line, 1 an
// unreadable file or a level with a problem, 0 neither.
int main(int argc, char** argv) {
  frames::SequenceValues values = frames::turningFrameValues();
  int maxLength = 10;
  bool checkAnswers = false;
  bool allLevels = false;
  std::string file;
  // Options that take a value wait here in command-line order, because the base values must be
  // known before any change is applied. That way "--rows 5 --game X" and "--game X --rows 5" give
  // the same rules.
  std::vector<std::pair<std::string, std::string>> opts;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--check-answers") {
      checkAnswers = true;
    } else if (a == "--all-levels") {
      allLevels = true;
    } else if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (a.rfind("--", 0) == 0 && i + 1 < argc) {
      // Takes the next argument as the value whatever it looks like and steps past it. An option
      // at the very end has no value, so it falls through to the usage message.
      opts.emplace_back(a, argv[++i]);
    } else if (file.empty() && a.rfind("--", 0) != 0) {
      file = a;
    } else {
      std::cerr << kUsage;
      return 2;
    }
  }
  bool haveGame = false, haveModel = false;
  for (const auto& [k, v] : opts) {
    if (k == "--model") {
      values = v == "absolute" ? frames::absoluteFrameValues() : frames::turningFrameValues();
      haveModel = true;
    } else if (k == "--game") {
      const auto game = frames::SequenceValuesRegistry::instance().create(v);
      if (!game) {
        std::cerr << "no sequence game \"" << v << "\"; known:";
        for (const std::string& name : frames::SequenceValuesRegistry::instance().names()) std::cerr << ' ' << name;
        std::cerr << "\n";
        return 2;
      }
      values = *game;
      haveGame = true;
    }
  }
  // Both options replace the whole of values, so with both given the later one would silently win.
  if (haveGame && haveModel) {
    std::cerr << "--game brings its own model; give --game or --model\n" << kUsage;
    return 2;
  }
  if (file.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  // The changes go into this copy of the rules, while values keeps the base settings, including
  // the number of levels used for trimming below.
  frames::BoardRules rules = frames::boardRulesOf(values);
  try {
    // A repeated option overwrites the earlier one, so the last wins. Names are first checked
    // here, so an unknown option that came with a value is reported at this point.
    for (const auto& [k, v] : opts) {
      if (k == "--model" || k == "--game") continue;
      if (k == "--rows") rules.rows = std::stoi(v);
      else if (k == "--cols") rules.cols = std::stoi(v);
      else if (k == "--max") maxLength = std::stoi(v);
      else if (k == "--words") rules.words = split(v);
      else if (k == "--goal") rules.cells.goal = std::stoi(v);
      else if (k == "--taken") rules.cells.taken = std::stoi(v);
      else if (k == "--open") rules.cells.open = std::stoi(v);
      else if (k == "--walls") rules.cells.walls = std::stoi(v);
      else if (k == "--floors") rules.cells.floors = std::stoi(v);
      else if (k == "--stairs") rules.cells.stairs = std::stoi(v);
      else if (k == "--spikes") rules.cells.spikes = std::stoi(v);
      else if (k == "--blocking") rules.cells.blocking = numbers(v);
      else if (k == "--crash") rules.crashFrames = numbers(v);
      else {
        std::cerr << "unknown option " << k << "\n" << kUsage;
        return 2;
      }
    }
  } catch (const std::exception&) {
    // std::stoi throws both for text that isn't a number and for one too large for an int; either
    // ends up here.
    std::cerr << "a number was expected\n" << kUsage;
    return 2;
  }
  pugi::xml_document doc;
  const pugi::xml_parse_result res = doc.load_file(file.c_str());
  if (!res) {
    std::cerr << file << ": " << res.description() << "\n";
    return 1;
  }
  const auto model = frames::modelOf(values, rules);
  auto levels = frames::readLevelsOf(values, doc, frames::levelRulesOf(rules, checkAnswers), file);
  // A game plays only its own levels; a file may hold another game's after them.
  if (haveGame && !allLevels && static_cast<int>(levels.size()) > values.numberOfLevels)
    levels.resize(static_cast<size_t>(std::max(0, values.numberOfLevels)));
  // Counts levels, not faults: each level adds at most one, since the first two failures skip the
  // rest of the loop body.
  int bad = 0;
  for (size_t i = 0; i < levels.size(); ++i) {
    const frames::SequenceLevel& lv = levels[i];
    std::cout << "level " << i + 1 << ": ";
    if (!lv.valid) {
      std::cout << "invalid: " << lv.problem << "\n";
      ++bad;
      continue;
    }
    // Without a program the level's own answer isn't played, even with --check-answers.
    const auto program = frames::solveLevel(lv, *model, maxLength);
    if (!program) {
      std::cout << "no program of at most " << maxLength << " commands\n";
      ++bad;
      continue;
    }
    for (const std::string& w : *program) std::cout << w << ' ';
    std::cout << "(" << program->size() << ")";
    if (checkAnswers) {
      const auto answer = frames::answerWords(lv.answer);
      // Winning isn't enough: with --max 10, a winning answer of 12 commands still fails.
      const bool ok = frames::playsToWin(lv, *model, answer) && static_cast<int>(answer.size()) <= maxLength;
      std::cout << (ok ? "; answer wins" : "; answer \"" + lv.answer + "\" does not win within the strip");
      bad += !ok;
    }
    std::cout << "\n";
  }
  // The total is taken after any trimming to the game's own number of levels.
  std::cout << levels.size() << " levels, " << bad << " with problems\n";
  return bad ? 1 : 0;
}
