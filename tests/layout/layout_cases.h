#pragma once
// The case table of the layout check: for each walk (route), screen, size
// and language, what the check may find there without failing.
//
// A case matches a finding when its route is the walk's, its screen is part
// of the screen's name, its size (or one of its sizes, separated by blanks)
// and language are the run's ("*" for any),
// and its finding text is part of the finding ("rule: object", with " ~ "
// before the other object of a pair, e.g. "covered: .../grid/g_4_1 ~ .../slate");
// a "*" in the finding text stands for any run of characters.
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
// (The sequence games' next page of levels, cut at the bottom edge, lies in
// the scrolling list, whose content the check lets run past the edge.)

inline const Case kByDesign[] = {
    // The category bar over the game tiles steps each icon on by 0.975 of its
    // width (x = 2.8 w + t - 600 px, then t = t + 0.975 w): neighbours overlap
    // by 2.5 % of an icon.
    {"GameSelection", "game selection", "*", "*",
     "overlap: _iconselectionContainer/_iconselectionContent/cat_* ~ _iconselectionContainer/_iconselectionContent/cat_",
     "x = 2.8 w + t - 600 px; t = t + 0.975 w"},
    {"shot", "", "*", "*",
     "overlap: _iconselectionContainer/_iconselectionContent/cat_* ~ _iconselectionContainer/_iconselectionContent/cat_",
     "the same bar in the pictures of the other tests"},
    // The bar's icons, fitted to 0.3192 H and centred at y = 0.09 H, reach
    // down to 0.2496 H (the chosen one, on its taller frame 2, a little
    // more), past the bar's 0.2394 H; the back button below stands at
    // (10, 0.24 H). An icon scrolled to the left edge overlaps the button's
    // top by about 0.01 H (the button is drawn, and takes the tap, above).
    {"GameSelection", "game selection", "*", "*", "overlap: _iconselectionContainer/_iconselectionContent/cat_* ~ iconBack",
     "icons 0.3192 H high centred at 0.09 H reach 0.2496 H; the back button at (10, 0.24 H)"},
    {"shot", "", "*", "*", "overlap: _iconselectionContainer/_iconselectionContent/cat_* ~ iconBack",
     "icons 0.3192 H high centred at 0.09 H reach 0.2496 H; the back button at (10, 0.24 H)"},
    // Snooker's run reads one pair at a time: its letter slot and the number
    // slot below it grow to 110 % of slot 1's scale, which is more than the
    // art's step between the two rows of slots.
    // (At 1024x768 the slots are small enough that the overlap stays within the two pixels of a touch.)
    {"Snooker", "mid-run", "1280x720 2400x1080 2436x1125", "*", "overlap: swf_Loader/-/bg/hole* ~ swf_Loader/-/bg/hole",
     "the pair being read at 110 % of slot 1's noted scale"},
};

// ---- KNOWN OPEN: a finding whose fix has not landed yet (none today).
// Each is (route, screen, size, language, finding); an empty screen stands
// for every screen of the walk where the finding shows. When a fix lands and
// the case no longer shows, the walk fails with "known open, now passes"
// and the line to remove (a by-design row that matches nothing fails the
// same way). The list was made from the test's own output (CG_LAYOUT_LIST=1
// prints each finding in this form).
inline const Case kKnownOpen[] = {
    {"", "", "", "", ""},  // (placeholder so the table is never empty)
};

// ---- KNOWN OPEN in the picture steps of the other tests (route "shot"; the
// screen is the picture's file name without its folder and ".png").
inline const Case kKnownShots[] = {
    {"", "", "", "", ""},  // (placeholder so the table is never empty)
};

// Whether the pieces of `pattern` between its "*"s are in `text`, in order.
inline bool contains(const std::string& text, const std::string& pattern) {
  size_t at = 0, from = 0;
  while (true) {
    const size_t star = pattern.find('*', from);
    const std::string piece = pattern.substr(from, star == std::string::npos ? std::string::npos : star - from);
    const size_t hit = text.find(piece, at);
    if (hit == std::string::npos) return false;
    at = hit + piece.size();
    if (star == std::string::npos) return true;
    from = star + 1;
  }
}

// A case's size is "*", one size, or sizes separated by blanks.
inline bool sameRun(const Case& c, const std::string& route, const std::string& size, const std::string& lang) {
  return *c.route && route == c.route &&
         (std::string(c.size) == "*" || (" " + std::string(c.size) + " ").find(" " + size + " ") != std::string::npos) &&
         (std::string(c.lang) == "*" || lang == c.lang);
}

// Whether a case of `table` covers the finding; marks every case that does
// as used (a general line and a narrower one may both cover it). A picture
// (route "shot") is named whole: "play" is not "play_wide_es".
template <size_t N>
bool matches(const Case (&table)[N], const std::string& route, const std::string& screen, const std::string& size,
             const std::string& lang, const std::string& finding, std::set<size_t>& used) {
  bool hit = false;
  for (size_t i = 0; i < N; ++i) {
    const Case& c = table[i];
    if (!sameRun(c, route, size, lang)) continue;
    const bool screenOk = route == "shot" && *c.screen ? screen == c.screen : screen.find(c.screen) != std::string::npos;
    if (!screenOk || !contains(finding, c.finding)) continue;
    used.insert(i);
    hit = true;
  }
  return hit;
}

}  // namespace layoutcases
