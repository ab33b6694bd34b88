/*
 * Gives the default bands and palette of a program-list game, and tells from a screen's size and a
 * rule whether it counts as notched.
 */
#include "frames/programlist/ProgramListValues.h"

#include <cmath>

namespace frames {

ProgramListValues programListFrameValues() {
  ProgramListValues v;
  v.bands = {{"SEQ", 0, 15}, {"FNC", 45, 15}, {"LOOP", 60, 15}, {"DEB", 75, 45}, {"ADV", 120, 15}};
  // These ranges are global levels, a band's base plus its own level: LOOP level 3 is 60 + 3 = 63,
  // so it gets the 61 to 75 entry.
  v.palette = {{1, 45, true, false, false},
               {46, 60, true, false, true},
               {61, 75, true, true, false},
               {76, 120, false, false, false},
               {121, 1 << 30, true, true, true}};
  return v;
}

bool isPlNotchedScreen(double width, double height, PlNotchRule rule) {
  double w = width, h = height;
  // Puts the longer side first, so 1125 x 2436 matches too.
  if (h > w) std::swap(w, h);
  auto is = [&](double a, double b) { return std::abs(w - a) < 0.5 && std::abs(h - b) < 0.5; };
  if (is(2436, 1125) || is(1218, 563)) return true;
  return rule == PlNotchRule::RatioOrExactSizes && h > 0 && w / h >= 2;
}

}  // namespace frames
