/*
 * Sets up the line-drawing game with diagonal blocks. The registrars enter the game and its rules
 * under one name, the rules built with the same `true` that diagonalValues() sets in `diagonals`.
 * The constructor hands those values to LineDrawingGame, and layOutPlayScreen() then adjusts the
 * base class's finished layout.
 */
#include "games/programlist/RizidudAzoduderez.h"

#include "frames/programlist/ProgramSolver.h"
#include "shell/GameContract.h"

namespace games {
namespace {

const shell::GameRegistry::Registrar reg("RizidudAzoduderez",
                                         [](rt::Stage& s) { return std::make_shared<RizidudAzoduderez>(s); });
const frames::ProgramModelRegistrar model("RizidudAzoduderez",
                                          {[] { return std::make_shared<LineDrawingRules>(true); },
                                           LineDrawingRules::levelForm(true)});

}  // namespace

LineDrawingValues RizidudAzoduderez::diagonalValues() {
  LineDrawingValues d;
  d.diagonals = true;
  frames::ProgramListValues& v = d.frame;
  // `v` refers into `d`, and this assignment replaces the whole frame part, so each override must
  // follow it.
  v = lineFrameValues();
  v.recordName = "RizidudAzoduderez";
  v.levelFile = rt::FileRef::data("Xml/RizidudAzoduderez.xml");
  v.gameName = "Rizidud Azoduderez";
  // Bands give a base and a count: "FNC" level 1 is file level 45 + 1 = 46, where the palette and
  // function strip ranges below also change.
  v.bands = {{"SEQ", 0, 45}, {"FNC", 45, 30}, {"LOOP", 75, 30}, {"DEB", 105, 15}};
  v.otherBand = {"", 0, 45};
  v.palette = {{1, 45, true, false, false},
               {46, 75, true, false, true},
               {76, 105, true, true, false},
               {106, 1 << 30, false, false, false}};
  v.functionStripCodes.clear();
  v.functionStripLevels = {{46, 75}};
  v.keys["rightUp"] = LineDrawingRules::kRightUp;
  v.keys["rightDown"] = LineDrawingRules::kRightDown;
  v.keys["leftUp"] = LineDrawingRules::kLeftUp;
  v.keys["leftDown"] = LineDrawingRules::kLeftDown;
  v.sounds.victory.clear();
  v.backNotched = {40, 20};
  d.resetLevels = {{1, 1 << 30}};
  d.dialogAlpha = 1;
  return d;
}

RizidudAzoduderez::RizidudAzoduderez(rt::Stage& stage) : LineDrawingGame(stage, diagonalValues()) {}

// A taller palette than the frame's, for the two rows of keys, with Reset
// on the play button's line.
void RizidudAzoduderez::layOutPlayScreen() {
  LineDrawingGame::layOutPlayScreen();
  auto* s = playPart("slate");
  const double slateW = s ? s->width() : 0;
  auto* input = playPart("inputPanel");
  auto* wood = playPart("woodPanel");
  scalingheight(input, 0.29);
  scalingheight(wood, 0.3);
  const double y = iphoneX ? 0.97 * _height : _height;
  if (input) input->setPos((_width - slateW) / 2, y);
  if (wood) wood->setPos((_width - slateW) / 2, y);
  auto* play = playPart("btnStart");
  if (play && wood) {
    // The wood panel must be scaled and placed before this. With a screen height of 1000, panel
    // height 300 and button height 100, y is 690, or 970 - 300 - 10 - 30 = 630 on a notched
    // screen.
    play->setY(wood->y() - wood->height() - 0.1 * play->height() - (iphoneX ? 0.03 * _height : 0));
  }
  if (auto* reset = playPart("btnReset"); reset && play) reset->setPos(0.1 * reset->width(), play->y());
  if (auto* g = grid()) g->setX(wood ? wood->x() : g->x());
}

}  // namespace games
