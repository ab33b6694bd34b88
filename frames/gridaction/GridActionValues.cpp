/*
 * Sets up the sequence frame for a grid-action game and drives the cell clips and bursts on its
 * board. gridActionValues starts from the absolute frame's values, overrides what differs and
 * hands over a reader that turns a level document into checked levels. showCell switches a cell's
 * frame; burstAndEmpty puts that off to the burst's last frame through a frame script, which
 * stopBurst takes off again.
 */
#include "frames/gridaction/GridActionValues.h"

#include "frames/gridaction/GridLevels.h"
#include "platform/MovieClip.h"

namespace frames::gridaction {

LevelReader levelReader(GridRules rules) {
  // The rules are captured by value, so the reader stays usable after this call returns. The
  // frame's own LevelRules are ignored.
  return [rules](const pugi::xml_document& doc, const LevelRules&, const std::string& file) {
    return sequenceLevels(doc, rules, file);
  };
}

SequenceValues gridActionValues(int rows, int cols, const std::vector<std::string>& labels) {
  SequenceValues v = absoluteFrameValues();
  v.rows = rows;
  v.cols = cols;
  v.numberOfLevels = 15;
  v.colourTitle = false;
  v.hint = false;
  v.tapFillsGhosts = false;
  v.armedKeys = {"up1", "down1", "left1", "right1"};
  // The last value is `needsTarget`; the facing, start-cell and distinct-cell checks stay off, so
  // a game that needs them sets its own reader.
  v.readLevels = levelReader(GridRules{rows, cols, labels, true});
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
  // One empty entry per level: keep the count equal to `numberOfLevels`.
  v.tuts.assign(15, {});
  return v;
}

void showCell(rt::MovieClip* cell, const std::string& label) {
  if (!cell) return;
  if (label.empty()) cell->gotoAndStop(1);
  else cell->gotoAndStop(label);
  if (auto* cover = cell->getChildByName("cover")) cover->setVisible(false);
}

void burstAndEmpty(rt::MovieClip* cell, rt::MovieClip* burst, rt::Token token, const std::function<void()>& then) {
  if (!burst) {
    showCell(cell, "");
    return then();
  }
  const int last = burst->totalFrames();
  // The script takes itself off when it runs, so playing the clip again does not repeat `then`.
  burst->setFrameScript(last, [burst, last, cell, then] {
    burst->setFrameScript(last, nullptr);
    burst->stop();
    showCell(cell, "");
    then();
  }, token);
  burst->gotoAndPlay(1);
}

void stopBurst(rt::MovieClip* burst) {
  if (!burst) return;
  // With the script gone neither `then` nor the emptying happens; the cell keeps the frame it
  // shows.
  burst->setFrameScript(burst->totalFrames(), nullptr);
  burst->stop();
}

}  // namespace frames::gridaction
