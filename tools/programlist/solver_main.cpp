// programlist-solver: checks the levels of a program-list level file with
// the frame's board rules and block interpreter. See frames/programlist/README.md.
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "frames/programlist/ProgramLevels.h"
#include "frames/programlist/ProgramRun.h"
#include "frames/programlist/ProgramSolver.h"
#include "platform/Log.h"
#include "games/programlist/VeraruzUderozuRules.h"

namespace {

void usage() {
  std::cerr << "usage: programlist-solver [options] LEVELFILE\n"
               "  --from G --to G       global levels to check (from 1; default every level)\n"
               "  --rows R --cols C     the grid (4 x 7)\n"
               "  --slots N             program strip slots (8)\n"
               "  --fn-slots N          function strip slots (4; 0 offers no function)\n"
               "  --keys LIST           blocks the palette offers: up,right,down,left,w,loop,fn\n"
               "  --counter-frames T    frames of the loop counter (5): loops run 2..T times\n"
               "  --counter-reaches-last  the counter reaches frame T (loops run 2..T+1 times)\n"
               "  --loops N             brackets: loops shown at once (4)\n"
               "  --goal F --taken F --blocking F,F   the cells' frames (2, 4, 6)\n"
               "  --game NAME           a game's own board rules and level form\n"
               "  --debug               fix each level's given program by moving and deleting blocks\n"
               "  --check-answers       run each level's `answer` (a program as the solver prints it)\n"
               "                        in place of a search and report whether it wins within the strips\n"
               "  --json                one JSON object per level\n"
               "  --rules teeth         the teeth game's board, tools (w,P,s) and Xml/Loop.xml\n"
               "  --max-nodes N         search limit per level\n"
               "Exit status 1 when a level is invalid or has no program (or fix) within the limits.\n";
}

// Empty parts are dropped, so "up,,down" gives two entries and an empty text gives none.
std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::stringstream ss(s);
  for (std::string part; std::getline(ss, part, sep);)
    if (!part.empty()) out.push_back(part);
  return out;
}

// Joins the blocks' labels with "_" for the printed fix of --debug; found solutions print through
// their own text() instead.
std::string labels(const std::vector<frames::Block>& blocks, const frames::BlockNames& names) {
  std::string s;
  for (const frames::Block& b : blocks) s += (s.empty() ? "" : "_") + names.label(b.code);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  // Comes before any other call, so that log output does not mix with the messages this tool
  // writes to stderr itself.
  rt::setLogToStderr(false);
  frames::ProgramLimits limits;
  limits.programSlots = 8;
  limits.functionSlots = 4;
  limits.counterFrames = 5;
  limits.maxLoops = 4;
  // The palette when --keys is not given; a --keys list replaces it whole rather than adding to
  // it.
  limits.keys = {frames::kUp, frames::kRight, frames::kDown, frames::kLeft, frames::kAction, frames::kLoopStart,
                 frames::kCall};
  frames::CellFrames cells;
  // The huge upper bound stands for "to the last level": the level loop cuts it to the number of
  // levels read.
  int rows = 4, cols = 7, from = 1, to = 1 << 30;
  bool debug = false, json = false, checkAnswers = false;
  std::string file, game;
  std::string keyList;
  std::unique_ptr<games::VeraruzUderozuRules> teeth;  // --rules teeth: also names the tool blocks for --keys
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Moves the loop's own index on, so the value is not read again as an option. It takes the
    // next word whatever it looks like, even one beginning with a dash, and ends the program with
    // status 2 when there is none.
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::cerr << a << " needs a value\n";
        std::exit(2);
      }
      return argv[++i];
    };
    auto number = [&]() -> int {
      const std::string v = next();
      try {
        // Throws for text that does not begin with a number and for one too large for an int; both
        // end with status 2.
        return std::stoi(v);
      } catch (...) {
        std::cerr << a << ": not a number: " << v << "\n";
        std::exit(2);
      }
    };
    if (a == "--from") from = number();
    else if (a == "--to") to = number();
    else if (a == "--rows") rows = number();
    else if (a == "--cols") cols = number();
    else if (a == "--slots") limits.programSlots = number();
    else if (a == "--fn-slots") limits.functionSlots = number();
    else if (a == "--counter-frames") limits.counterFrames = number();
    else if (a == "--counter-reaches-last") limits.counterReachesLast = true;
    else if (a == "--loops") limits.maxLoops = number();
    else if (a == "--goal") cells.goal = number();
    else if (a == "--taken") cells.taken = number();
    else if (a == "--blocking") {
      // The given frames replace the default ones: --blocking 4,6 leaves just 4 and 6.
      cells.blocking.clear();
      for (const auto& f : split(next(), ',')) cells.blocking.insert(std::stoi(f));
    } else if (a == "--max-nodes") limits.nodeLimit = static_cast<std::size_t>(number());
    else if (a == "--debug") debug = true;
    else if (a == "--check-answers") checkAnswers = true;
    else if (a == "--game") game = next();
    else if (a == "--json") json = true;
    else if (a == "--rules") {
      const std::string r = next();
      if (r != "teeth") {
        std::cerr << "--rules: unknown rules " << r << "\n";
        return 2;
      }
      teeth = std::make_unique<games::VeraruzUderozuRules>();
      rows = games::VeraruzUderozuRules::kRows;
      cols = games::VeraruzUderozuRules::kCols;
    }
    else if (a == "--keys") keyList = next();
    else if (a == "-h" || a == "--help") {
      usage();
      return 0;
    } else if (!a.empty() && a[0] == '-') {
      std::cerr << "unknown option " << a << "\n";
      usage();
      return 2;
    } else {
      // When several plain words are given, the last one is the level file.
      file = a;
    }
  }
  if (file.empty()) {
    usage();
    return 2;
  }
  // Opened in binary so that the parser gets the file's bytes without line-end conversion.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::cerr << file << ": cannot be read\n";
    return 1;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  std::string error;
  // The form and rules built from the grid and cell options are the defaults; --game or --rules
  // below put their own in their place.
  frames::ProgramLevelRules form{rows, cols, {}, {}, 0};
  std::shared_ptr<const frames::ProgramRules> rules = std::make_shared<frames::ProgramRules>(rows, cols, cells);
  frames::ProgramGameModel::LevelReader reader;
  if (!game.empty()) {
    const frames::ProgramGameModel* model = frames::ProgramModelRegistrar::find(game);
    if (!model) {
      std::cerr << "--game: no game " << game << " has board rules of its own\n";
      return 2;
    }
    // The game's model supplies form, rules and reader together, so the grid and cell frame
    // options no longer count. The search limits and the palette still come from the command line.
    form = model->levelForm;
    rules = model->rules();
    reader = model->readLevels;
  }
  if (teeth) {
    form = games::VeraruzUderozuRules::levelRules();
    // Ownership moves into the shared pointer and leaves teeth empty. This is the last change of
    // rules, and it has to come before the block names are taken from them.
    rules = std::shared_ptr<const frames::ProgramRules>(std::move(teeth));
  }
  // The rules name a game's own blocks, which --keys and the answers may list.
  const frames::BlockNames& names = rules->blockNames();
  if (!keyList.empty()) {
    // The list is resolved only here, not while the options are read, because the names depend on
    // the rules chosen, whichever order --keys and --rules came in. The word "loop" is matched
    // first and stands for the loop's start block; other words are looked up in the names.
    limits.keys.clear();
    for (const auto& k : split(keyList, ',')) {
      if (k == "loop") limits.keys.push_back(frames::kLoopStart);
      else if (auto code = names.code(k)) limits.keys.push_back(*code);
      else {
        std::cerr << "--keys: unknown block " << k << "\n";
        return 2;
      }
    }
  }
  std::vector<frames::ProgramLevel> levels;
  if (reader) {
    // The game's own form: its reader takes the whole document.
    pugi::xml_document doc;
    // The parse result converts to false on a syntax error; levels then stays empty and the
    // parser's description is kept for the message below.
    if (const pugi::xml_parse_result res = doc.load_string(ss.str().c_str()); res) levels = reader(doc, file);
    else error = res.description();
  } else {
    levels = frames::readProgramLevelText(ss.str(), form, file, &error);
  }
  // Covers both a failed read and a document that holds no levels; the reason is added only when
  // there is one.
  if (levels.empty()) {
    std::cerr << file << ": no levels" << (error.empty() ? "" : ": " + error) << "\n";
    return 1;
  }
  bool allOk = true;
  // Level numbers are 1-based and both ends are clamped: --from 3 --to 10 on a file of five checks
  // 3, 4 and 5, and a --from below 1 starts at 1.
  for (int g = std::max(1, from); g <= std::min(to, static_cast<int>(levels.size())); ++g) {
    const frames::ProgramLevel& lv = levels[static_cast<size_t>(g - 1)];
    nlohmann::json out{{"level", g}};
    std::string line = "level " + std::to_string(g) + ": ";
    bool ok = false;
    // The first matching branch decides: an invalid level is never run or searched, and
    // --check-answers goes before --debug when both are given.
    if (!lv.valid) {
      out["problem"] = lv.problem;
      line += "invalid: " + lv.problem;
    } else if (checkAnswers) {
      ok = true;  // the answer alone is checked below, without a search
      line += "valid";
    } else if (debug) {
      // Only the program strip's length and the node limit bind this search; the palette and the
      // function strip's length are not passed.
      if (auto fix = frames::fixGivenProgram(*rules, lv, limits.programSlots, limits.nodeLimit)) {
        ok = true;
        out["edits"] = fix->edits;
        out["program"] = labels(fix->program, names);
        line += std::to_string(fix->edits) + " edits: " + labels(fix->program, names);
      } else {
        line += "the given program cannot be fixed";
      }
    } else if (bool cut = false; auto s = frames::solveProgram(*rules, lv, limits, &cut)) {
      ok = true;
      out["slots"] = s->slots();
      out["program"] = s->text(names);
      line += std::to_string(s->slots()) + " slots: " + s->text(names);
    } else {
      // The variable cut, declared in the condition above, is still in scope here. It separates a
      // search that stopped at the node limit, which leaves the level undecided, from one that
      // found nothing within the strips.
      out["problem"] = cut ? "search limit reached" : "no program fits";
      line += out["problem"].get<std::string>();
    }
    if (checkAnswers && lv.valid) {
      // If a level has several answer elements, the last one counts.
      std::string answer;
      for (const auto& [name, text] : lv.elements)
        if (name == "answer") answer = text;
      const auto given = frames::ProgramSolution::parse(answer, names);
      // The tests run left to right: a text that does not parse is never dereferenced, and the
      // sizes are compared before the loop brackets. With the default 8 slots, a program of nine
      // blocks fails here.
      const bool fits = given && static_cast<int>(given->program.size()) <= limits.programSlots &&
                        static_cast<int>(given->function.size()) <= limits.functionSlots &&
                        frames::BlockStrip::balanced(given->program);
      // The program is run only when it fits, so an answer that would win but is too long is still
      // reported as not winning.
      const bool wins = fits && frames::runOnModel(*rules, lv, given->program, given->function).won;
      out["answer_wins"] = wins;
      line += wins ? "; answer wins" : "; answer \"" + answer + "\" does not win within the strips";
      ok = ok && wins;
    }
    out["ok"] = ok;
    // One failed level settles the exit status, yet the loop goes on, so each level in the range
    // gets its line.
    allOk = allOk && ok;
    std::cout << (json ? out.dump() : line) << "\n";
  }
  return allOk ? 0 : 1;
}
