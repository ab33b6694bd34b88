#include "games/sequence/PopTheBalloons.h"

#include <memory>

#include "platform/Runtime.h"
#include "shell/GameContract.h"

namespace games {
namespace {

const shell::GameRegistry::Registrar reg("PopTheBalloons",
                                         [](rt::Stage& s) { return std::make_shared<PopTheBalloons>(s); });
const frames::SequenceValuesRegistrar values("PopTheBalloons", &PopTheBalloons::balloonValues);

constexpr int kBalloonLooks = 7;

}  // namespace

frames::SequenceValues PopTheBalloons::balloonValues() {
  frames::SequenceValues v = frames::absoluteFrameValues();
  v.recordName = "PopTheBalloons";
  v.levelFile = rt::FileRef::data("Xml/PopTheBalloons.xml");
  v.gameName = "Pop the Balloons";
  v.music = "BgSounds/balloonbgloop.mp3";
  v.numberOfLevels = 45;  // positions 46 to 90 of the file are the program-list game's
  v.rows = 4;
  v.cols = 7;
  v.colourTitle = false;  // the category title keeps the art's colour
  v.moveSpeed = 0.5;
  // The pin: its spoken "pop" on every "w", the burst when it reaches a balloon.
  v.sounds.action = "CommonSounds/pop_v3.mp3";
  v.sounds.hit = "CommonSounds/BalloonBurst2.mp3";
  v.cellEffect.clear();  // a popped balloon has no animation of its own
  v.layout.layoutOnDeviceSize = false;
  v.layout.coverBelowDialog = true;
  v.layout.boardParts = {"frame"};
  v.tuts.assign(45, {});
  v.tuts[0] = {{"Let's use the pin to pop the balloon!", 3, "w"}};
  v.tuts[1] = {{"To remove any button, just drag it out of the circle!", 6}};
  v.tuts[30] = {{"Uh oh! A wall is blocking the way!", 1}, {"Go around the wall to reach the balloon.", 1}};
  return v;
}

PopTheBalloons::PopTheBalloons(rt::Stage& stage) : frames::SequenceGame(stage, balloonValues()) {}

void PopTheBalloons::setUpBoard() {
  frames::SequenceGame::setUpBoard();
  const frames::SequenceLevel* lv = currentLevel();
  if (!lv) return;
  for (const frames::Cell& c : lv->stars) {
    rt::MovieClip* cell = cellAt(c.row, c.col);
    if (!cell || model().frameAt(board(), c) != values().cells.goal) continue;  // drawn over by another kind
    if (auto* balloon = dynamic_cast<rt::MovieClip*>(cell->getChildByName("balloon")))
      balloon->gotoAndStop(rt::Runtime::get().random().range(1, kBalloonLooks));
  }
}

}  // namespace games
