#include "games/sequence/ZodureRorav.h"

#include <memory>

#include "shell/GameContract.h"

namespace games {
namespace {

const shell::GameRegistry::Registrar reg("ZodureRorav", [](rt::Stage& s) { return std::make_shared<ZodureRorav>(s); });
const frames::SequenceValuesRegistrar values("ZodureRorav", &ZodureRorav::carrotValues);

}  // namespace

frames::SequenceValues ZodureRorav::carrotValues() {
  // The turning model as the frame gives it: the hop beeps on the effects
  // channel, a carrot chimes over what plays when the hop lands on it, rocks
  // (`spikes` and `walls`, cell frame 3) block, the cover moves under the
  // result dialog, and leaving a level empties the art.
  frames::SequenceValues v = frames::turningFrameValues();
  v.recordName = "CarGame";  // the name stored progress is found under
  v.levelFile = rt::FileRef::data("Xml/ZodureRorav.xml");
  v.gameName = "Zodure Rorav";
  v.music = "BgSounds/balloonbgloop.mp3";
  v.numberOfLevels = 30;
  v.rows = 4;
  v.cols = 4;
  v.moveSpeed = 0.5;
  v.layout.boardParts = {"fence"};
  v.tuts.assign(30, {});
  v.tuts[0] = {{"Use Up key to move character one step ahead", 2, "up"},
               {"Use Left/Right turn Arrow key to turn one step Left or Right.", 3, "left"},
               {"Collect all the Carrots and Win the Game", 4}};
  return v;
}

ZodureRorav::ZodureRorav(rt::Stage& stage) : frames::SequenceGame(stage, carrotValues()) {}

}  // namespace games
