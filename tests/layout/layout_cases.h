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
// The sequence games' level list: pages fitted to 0.8 of the height from 0.17
// of it down, so the next page's first row starts at the bottom edge, cut,
// and scrolls into view.
inline constexpr const char* kNextPage = "pages 0.8 H high from 0.17 H: the next page begins at the bottom edge";

inline const Case kByDesign[] = {
    {"", "", "", "", "", ""},  // (placeholder so the table is never empty)
    {"ZodureRorav", "level selection", "*", "*", "outside: swf_Loader/-/levelListContainer/levelList/selectionScreen2/", kNextPage},
    {"VedeVuvOzu", "level selection", "*", "*", "outside: swf_Loader/-/levelListContainer/levelList/selectionScreen2/", kNextPage},
    {"VedorudezAror", "level selection", "*", "*", "outside: swf_Loader/-/levelListContainer/levelList/selectionScreen2/", kNextPage},
    {"PopTheBalloons", "level selection", "*", "*", "outside: swf_Loader/-/levelListContainer/levelList/selectionScreen2/", kNextPage},
    {"PushTheBlock", "level selection", "*", "*", "outside: swf_Loader/-/levelListContainer/levelList/selectionScreen2/", kNextPage},
    {"GarbageTruck", "level selection", "*", "*", "outside: swf_Loader/-/levelListContainer/levelList/selectionScreen2/", kNextPage},
    {"ZezaVodi", "level selection", "*", "*", "outside: swf_Loader/-/levelListContainer/levelList/selectionScreen2/", kNextPage},
    {"IceCreamTime", "level selection", "*", "*", "outside: swf_Loader/-/levelListContainer/levelList/selectionScreen2/", kNextPage},
    {"SmoothieMaker", "level selection", "*", "*", "outside: swf_Loader/-/levelListContainer/levelList/selectionScreen2/", kNextPage},
    {"ChompTheFruits", "level selection", "*", "*", "outside: swf_Loader/-/levelListContainer/levelList/selectionScreen2/", kNextPage},
    {"FunwithCars", "level selection", "*", "*", "outside: swf_Loader/-/levelListContainer/levelList/selectionScreen2/", kNextPage},
};

// ---- KNOWN OPEN: found on today's layout and being fixed on other branches.
// Each is (route, screen, size, language, finding). When a fix lands and the
// case no longer shows, the test prints "known layout case now passes" with
// the line to remove.
inline const Case kKnownOpen[] = {
    {"", "", "", "", ""},  // (placeholder so the table is never empty)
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
