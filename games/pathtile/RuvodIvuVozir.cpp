#include "games/pathtile/RuvodIvuVozir.h"

#include "shell/GameContract.h"

namespace games {
namespace {

const shell::GameRegistry::Registrar reg("RuvodIvuVozir", [](rt::Stage& s) { return std::make_shared<RuvodIvuVozir>(s); });

}  // namespace

frames::pathtile::PathTileValues RuvodIvuVozir::truckValues() {
  // The frame's goal animation as it is: eating on the last piece, the slurp
  // at its 20th frame.
  frames::pathtile::PathTileValues v;
  v.plain.recordName = "RuvodIvuVozir";
  v.plain.levelFile = rt::FileRef::data("Xml/Ice_Cream_Truck.xml");
  v.plain.gameName = "Tasty Ice Cream";
  v.plain.music = "CommonSounds/icecream game bg.mp3";
  v.rules.row = 6;
  v.rules.col = 6;
  v.timr = 1.0;
  v.legEase = rt::Ease::SineOut;
  v.walkSound = "CommonSounds/footstep1.mp3";
  v.walkRestartsEachLeg = true;
  v.goalSound = "CommonSounds/Slurp3 edited.mp3";
  v.goalSoundFrame = 20;
  v.charHeight = 0.13;
  v.idlePlays = false;
  v.goalPlays = true;
  return v;
}

RuvodIvuVozir::RuvodIvuVozir(rt::Stage& stage) : PathTileGame(stage, truckValues()) {}

}  // namespace games
