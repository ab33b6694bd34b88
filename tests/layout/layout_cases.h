#pragma once
// The case table of the layout check: for each walk (route), screen, size
// and language, what the check may find there without failing.
//
// A case matches a finding when its route is the walk's, its screen is part
// of the screen's name, its size and language are the run's ("*" for any),
// and its finding text is part of the finding ("rule: object", with " ~ "
// before the other object of a pair, e.g. "covered: .../grid/g_4_1 ~ .../slate").
#include <cstddef>
#include <iterator>
#include <set>
#include <string>

#include "support/LayoutCheck.h"

namespace layoutcases {

struct Case {
  const char* route;
  const char* screen;
  const char* size;
  const char* lang;
  const char* finding;
  const char* why = "";  // for kByDesign: the layout numbers that put the two things there
};

// Which screens may show a tutorial hand: the ones a level's first look,
// its cards, its hint or a first run lead to. Level selections, dialogs,
// victories and the later levels have none.
inline cglayout::Expect expectFor(const std::string& screen) {
  cglayout::Expect e;
  for (const char* none : {"level selection", "dialog", "victory", "confirmation", "last level", "win"})
    if (screen.find(none) != std::string::npos) e.handAllowed = false;
  return e;
}

// ---- As laid out: the game's own layout numbers put these on top of each other.
inline const Case kByDesign[] = {
    {"", "", "", "", "", ""},  // (placeholder so the table is never empty)
    // The program-list level list: screens fitted to 0.8 h, the first at
    // 0.45 h, each next one 0.9 x its height lower.
    {"GarbageTruck1", "level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen",
     "screen k of the list stands at 0.45 h + k x 0.9 x its height: neighbouring screens overlap by a tenth"},
    {"GarbageTruck1", "level selection", "*", "*", "outside: swf_Loader/-/levelListContainer/levelList/selectionScreen",
     "a scrolled list of screens 0.8 h high: the later screens lie below the stage until scrolled up"},
    {"ChompTheFruits1", "level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen",
     "screen k of the list stands at 0.45 h + k x 0.9 x its height: neighbouring screens overlap by a tenth"},
    {"ChompTheFruits1", "level selection", "*", "*", "outside: swf_Loader/-/levelListContainer/levelList/selectionScreen",
     "a scrolled list of screens 0.8 h high: the later screens lie below the stage until scrolled up"},
    {"RizidudAzoduderez", "level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen",
     "screen k of the list stands at 0.45 h + k x 0.9 x its height: neighbouring screens overlap by a tenth"},
    {"RizidudAzoduderez", "level selection", "*", "*", "outside: swf_Loader/-/levelListContainer/levelList/selectionScreen",
     "a scrolled list of screens 0.8 h high: the later screens lie below the stage until scrolled up"},
    {"TrackBuilder", "level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen",
     "screen k of the list stands at 0.45 h + k x 0.9 x its height: neighbouring screens overlap by a tenth"},
    {"TrackBuilder", "level selection", "*", "*", "outside: swf_Loader/-/levelListContainer/levelList/selectionScreen",
     "a scrolled list of screens 0.8 h high: the later screens lie below the stage until scrolled up"},
    {"PaintTheSquares1", "level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen",
     "screen k of the list stands at 0.45 h + k x 0.9 x its height: neighbouring screens overlap by a tenth"},
    {"PaintTheSquares1", "level selection", "*", "*", "outside: swf_Loader/-/levelListContainer/levelList/selectionScreen",
     "a scrolled list of screens 0.8 h high: the later screens lie below the stage until scrolled up"},
    {"VeraruzUderozu", "board", "*", "*", "~ swf_Loader/-/zoominAnim",
     "the level opens with the zoom-in intro over the mouth; the panels slide in after it"},
};

// ---- KNOWN OPEN: found on today's layout and being fixed on other branches.
// Each is (route, screen, size, language, finding). When a fix lands and the
// case no longer shows, the test prints "known layout case now passes" with
// the line to remove.
inline const Case kKnownOpen[] = {
    {"", "", "", "", ""},  // (placeholder so the table is never empty)
    // Program-list selections: a strip along the bottom edge that the
    // background's box covers but the check finds bare.
    {"GarbageTruck1", "level selection", "*", "*", "uncovered: stage bottom"},
    {"GarbageTruck1", "locked level dialog", "*", "*", "uncovered: stage bottom"},
    {"GarbageTruck1", "reset dialog", "*", "*", "uncovered: stage bottom"},
    {"GarbageTruck1", "reset confirmation", "*", "*", "uncovered: stage bottom"},
    {"ChompTheFruits1", "level selection", "*", "*", "uncovered: stage bottom"},
    {"ChompTheFruits1", "locked level dialog", "*", "*", "uncovered: stage bottom"},
    {"ChompTheFruits1", "reset dialog", "*", "*", "uncovered: stage bottom"},
    {"ChompTheFruits1", "reset confirmation", "*", "*", "uncovered: stage bottom"},
    {"RizidudAzoduderez", "level selection", "*", "*", "uncovered: stage bottom"},
    {"RizidudAzoduderez", "locked level dialog", "*", "*", "uncovered: stage bottom"},
    {"RizidudAzoduderez", "reset dialog", "*", "*", "uncovered: stage bottom"},
    {"RizidudAzoduderez", "reset confirmation", "*", "*", "uncovered: stage bottom"},
    {"TrackBuilder", "level selection", "*", "*", "uncovered: stage bottom"},
    {"TrackBuilder", "locked level dialog", "*", "*", "uncovered: stage bottom"},
    {"TrackBuilder", "reset dialog", "*", "*", "uncovered: stage bottom"},
    {"TrackBuilder", "reset confirmation", "*", "*", "uncovered: stage bottom"},
    {"PaintTheSquares1", "level selection", "*", "*", "uncovered: stage bottom"},
    {"PaintTheSquares1", "locked level dialog", "*", "*", "uncovered: stage bottom"},
    {"PaintTheSquares1", "reset dialog", "*", "*", "uncovered: stage bottom"},
    {"PaintTheSquares1", "reset confirmation", "*", "*", "uncovered: stage bottom"},
    {"PopTheBalloons1", "level selection", "*", "*", "uncovered: stage bottom"},
    {"PopTheBalloons1", "locked level dialog", "*", "*", "uncovered: stage bottom"},
    {"PopTheBalloons1", "reset dialog", "*", "*", "uncovered: stage bottom"},
    {"PopTheBalloons1", "reset confirmation", "*", "*", "uncovered: stage bottom"},
    {"LittleFireTruck", "level selection", "*", "*", "uncovered: stage bottom"},
    {"LittleFireTruck", "locked level dialog", "*", "*", "uncovered: stage bottom"},
    {"LittleFireTruck", "reset dialog", "*", "*", "uncovered: stage bottom"},
    {"LittleFireTruck", "reset confirmation", "*", "*", "uncovered: stage bottom"},
    {"VeraruzUderozu", "level selection", "*", "*", "uncovered: stage bottom"},
    {"VeraruzUderozu", "locked level dialog", "*", "*", "uncovered: stage bottom"},
    {"VeraruzUderozu", "reset dialog", "*", "*", "uncovered: stage bottom"},
    {"VeraruzUderozu", "reset confirmation", "*", "*", "uncovered: stage bottom"},
    {"RuzevuvezaDozi1", "level selection", "*", "*", "uncovered: stage bottom"},
    {"RuzevuvezaDozi1", "locked level dialog", "*", "*", "uncovered: stage bottom"},
    {"RuzevuvezaDozi1", "reset dialog", "*", "*", "uncovered: stage bottom"},
    {"RuzevuvezaDozi1", "reset confirmation", "*", "*", "uncovered: stage bottom"},
    {"VeraruzUderozu", "", "*", "*", "uncovered: stage right"},
    {"VeraruzUderozu", "", "*", "*", "uncovered: stage bottom"},
};

inline bool sameRun(const Case& c, const std::string& route, const std::string& size, const std::string& lang) {
  return *c.route && route == c.route && (std::string(c.size) == "*" || size == c.size) &&
         (std::string(c.lang) == "*" || lang == c.lang);
}

// Whether a case of `table` covers the finding; marks the case used.
template <size_t N>
bool matches(const Case (&table)[N], const std::string& route, const std::string& screen, const std::string& size,
             const std::string& lang, const std::string& finding, std::set<size_t>& used) {
  for (size_t i = 0; i < N; ++i) {
    const Case& c = table[i];
    if (!sameRun(c, route, size, lang)) continue;
    if (screen.find(c.screen) == std::string::npos || finding.find(c.finding) == std::string::npos) continue;
    used.insert(i);
    return true;
  }
  return false;
}

}  // namespace layoutcases
