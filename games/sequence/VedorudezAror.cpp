#include "games/sequence/VedorudezAror.h"

#include <memory>

#include "shell/GameContract.h"

namespace games {
namespace {

const shell::GameRegistry::Registrar reg("VedorudezAror",
                                         [](rt::Stage& s) { return std::make_shared<VedorudezAror>(s); });
const frames::SequenceValuesRegistrar values("VedorudezAror", &VedorudezAror::gardenValues);

}  // namespace

frames::SequenceValues VedorudezAror::gardenValues() {
  // The absolute model as the frame gives it: spoken directions and steps,
  // rocks (`spikes`, frame 6) block while stepping stones (`walls`) do not,
  // watered plants (and `floors`) show frame 4 with their growing `plant`,
  // the hint after three failures, and leaving a level keeps the art.
  frames::SequenceValues v = frames::absoluteFrameValues();
  v.recordName = "VedorudezAror";
  v.levelFile = rt::FileRef::data("Xml/VedorudezAror.xml");
  v.gameName = "Vedorudez ARor";  // the text table's key, spelt so
  v.music = "BgSounds/balloonbgloop.mp3";
  v.numberOfLevels = 45;
  v.rows = 4;
  v.cols = 7;
  v.moveSpeed = 0.5;
  v.sounds.action = "CommonSounds/WaterVesselFilling1_edited.mp3";
  v.sounds.hit = "CommonSounds/Sfx4.mp3";
  v.layout.layoutOnDeviceSize = true;  // lays out by the device's landscape size
  v.layout.boardParts = {"bed"};
  return v;
}

VedorudezAror::VedorudezAror(rt::Stage& stage) : frames::SequenceGame(stage, gardenValues()) {}

}  // namespace games
