#include "frames/gridaction/GridActionValues.h"

#include "frames/gridaction/GridLevels.h"
#include "platform/MovieClip.h"

namespace frames::gridaction {

SequenceValues gridActionValues(int rows, int cols, const std::vector<std::string>& labels) {
  SequenceValues v = absoluteFrameValues();
  v.rows = rows;
  v.cols = cols;
  v.numberOfLevels = 15;
  v.colourTitle = false;
  v.hint = false;
  v.tapFillsGhosts = false;
  v.armedKeys = {"up1", "down1", "left1", "right1"};
  v.readLevels = [rows, cols, labels](const pugi::xml_document& doc, const LevelRules&, const std::string& file) {
    return sequenceLevels(doc, GridRules{rows, cols, labels, true}, file);
  };
  v.boardChild = "grid";
  v.cellName = [](const Cell& c) { return gridCellName(c); };
  v.objectKeyPanel = true;
  v.rearmAfterVerdict = true;
  v.releaseHidesShowTutorial = false;
  v.moveSpeed = 0.5;
  v.moveEase = rt::Ease::Linear;
  v.afterMoveMs = 0;       // the next step follows the glide at once
  v.afterBlockedMs = 400;  // the edge: nothing moves, the run goes on later
  v.voiceBlockedMoves = false;
  v.standFrame = v.walkFrame = 1;  // the character keeps its frame while it glides
  v.sounds.step.clear();
  v.sounds.voices = {{"right", "CommonSounds/right_v3.mp3"},
                     {"left", "CommonSounds/left_v3.mp3"},
                     {"up", "CommonSounds/up_v3.mp3"},
                     {"down", "CommonSounds/down_v3.mp3"}};
  v.sounds.action.clear();
  v.sounds.finish = "CommonSounds/Cheerkids1.mp3";
  v.sounds.restart = "CommonSounds/Sfx pick.mp3";
  v.music = "BgSounds/live-island_GyJszWHO.mp3";
  v.layout.verticalScroll = false;
  v.tuts.assign(15, {});
  return v;
}

void showCell(rt::MovieClip* cell, const std::string& label) {
  if (!cell) return;
  if (label.empty()) cell->gotoAndStop(1);
  else cell->gotoAndStop(label);
  if (auto* cover = cell->getChildByName("cover")) cover->setVisible(false);
}

}  // namespace frames::gridaction
