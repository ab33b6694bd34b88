/*
 * Sets up the line-drawing game without diagonal blocks, as a set of values over the shared
 * line-drawing defaults. The constructor passes them to LineDrawingGame, and the registrars enter
 * the game and its rules, built with `false`, under one name.
 */
#include "games/programlist/RuzevuvezaDozi1.h"

#include "frames/programlist/ProgramSolver.h"
#include "shell/GameContract.h"

namespace games {
namespace {

const shell::GameRegistry::Registrar reg("RuzevuvezaDozi1",
                                         [](rt::Stage& s) { return std::make_shared<RuzevuvezaDozi1>(s); });
const frames::ProgramModelRegistrar model("RuzevuvezaDozi1",
                                          {[] { return std::make_shared<LineDrawingRules>(false); },
                                           LineDrawingRules::levelForm(false)});

}  // namespace

LineDrawingValues RuzevuvezaDozi1::dotsValues() {
  LineDrawingValues d;
  frames::ProgramListValues& v = d.frame;
  v = lineFrameValues();
  // Progress is kept under this name, not the registered one.
  v.recordName = "ZerivezEdoVere";
  v.levelFile = rt::FileRef::data("Xml/ZerivezedoVere.xml");
  v.gameName = "Zerivez edo Vere";
  v.bands = {{"SEQ", 0, 15}, {"FNC", 15, 15}, {"LOOP", 30, 15}, {"DEB", 45, 15}, {"ADV", 60, 15}};
  v.otherBand = {"", 0, 15};
  v.palette = {{1, 15, true, false, false},
               {16, 30, true, false, true},
               {31, 45, true, true, false},
               {46, 60, false, false, false},
               {61, 1 << 30, true, true, true}};
  v.functionStripCodes = {"FNC", "ADV"};
  // These ranges are file levels and match the "FNC" and "ADV" bands, 15 + 1 to 30 and 60 + 1 to
  // 75, so they must move with the bands.
  v.functionStripLevels = {{16, 30}, {61, 75}};
  v.oneSelectionScreen = true;
  v.sounds.victory = "CommonSounds/finish.mp3";
  v.backNotched = {30, 20};
  d.resetLevels = {{46, 75}};
  d.dialogAlpha = 0.6;
  return d;
}

RuzevuvezaDozi1::RuzevuvezaDozi1(rt::Stage& stage) : LineDrawingGame(stage, dotsValues()) {}

}  // namespace games
