#include "games/programlist/VeraruzUderozu.h"

#include "shell/GameContract.h"

namespace games {
namespace {

const shell::GameRegistry::Registrar reg("VeraruzUderozu",
                                         [](rt::Stage& s) { return std::make_shared<VeraruzUderozu>(s); });

}  // namespace

frames::ProgramListValues VeraruzUderozu::teethValues() {
  frames::ProgramListValues v = frames::programListFrameValues();
  v.recordName = "VeraruzUderozu";
  v.levelFile = rt::FileRef::data("Xml/Loop.xml");
  v.gameName = "Veraruz Uderozu";
  v.bands = {{"SEQ", 0, 15}, {"FNC", 15, 10}, {"LOOP", 25, 10}, {"DEB", 35, 15}};
  v.otherBand = {"SEQ", 0, 15};
  // By global level: the function key for FNC, the loop key for LOOP; the
  // debugging levels keep the panel for the tools only.
  v.palette = {{1, 15, true, false, false}, {16, 25, true, false, true}, {26, 35, true, true, false},
               {36, 1 << 30, true, false, false}};
  v.functionStripCodes = {"FNC"};
  v.functionStripLevels = {{16, 25}};
  v.rows = VeraruzUderozuRules::kRows;
  v.cols = VeraruzUderozuRules::kCols;
  const frames::ProgramLevelRules file = VeraruzUderozuRules::levelRules();
  v.levelCellBase = file.cellBase;
  v.levelElementNames = file.aliases;
  v.cells.plain = VeraruzUderozuRules::kClean;
  v.exitChild.clear();
  v.keys = {{"up1", frames::kUp},
            {"down1", frames::kDown},
            {"left1", frames::kLeft},
            {"right1", frames::kRight},
            {"waterBtn", VeraruzUderozuRules::kTube},
            {"plaqueBtn", VeraruzUderozuRules::kBrush},
            {"sprayBtn", VeraruzUderozuRules::kSpray},
            {"loop1", frames::kLoopStart},
            {"btnFn", frames::kCall}};
  // The cursor jumps from tooth to tooth; each block then waits 500 ms.
  v.timings.moveSpeed = 0.01;
  v.timings.blockedMs = 500;
  v.timings.afterActionMs = 500;
  v.timings.loopMarkerMs = 500;
  v.timings.functionReturnMs = 500;
  v.actionAnim = "tool";
  v.sounds.music = "BgSounds/live-island_GyJszWHO.mp3";
  v.sounds.remove = "dentistSounds/delete.mp3";
  v.sounds.failure = kWrong;
  v.sounds.moveEffect = kMove;
  v.sounds.takeEffect = kClean;
  v.sounds.voices[VeraruzUderozuRules::kBrush] = kBrushVoice;
  v.sounds.voices.erase(frames::kAction);
  return v;
}

VeraruzUderozu::VeraruzUderozu(rt::Stage& stage)
    : ProgramListGame(stage, teethValues(), std::make_shared<VeraruzUderozuRules>()) {}

}  // namespace games
