#include "games/programlist/GarbageTruck1.h"

#include "games/common/GarbageStreet.h"
#include "shell/GameContract.h"

namespace games {
namespace {

const shell::GameRegistry::Registrar reg("GarbageTruck1",
                                         [](rt::Stage& s) { return std::make_shared<GarbageTruck1>(s); });

}  // namespace

frames::ProgramListValues GarbageTruck1::truckValues() {
  // The frame's values are the truck's: its bands (FNC 46-60, LOOP 61-75,
  // DEB 76-120 with given programs and no palette, ADV 121-135), a move of
  // 0.6 s with a bounce then 500 ms, 500.6 ms for a move not made, 200 ms
  // after the collecting, and the fire truck's sounds.
  frames::ProgramListValues v = frames::programListFrameValues();
  v.recordName = "GarbageTruck1";
  v.levelFile = rt::FileRef::data("Xml/GarbageTruckXml.xml");
  v.gameName = "Garbage Truck";
  v.cells = street::programListCells();  // the frame's rules play on them
  v.exitChild = street::kLidChild;
  v.actionAnim = "fillBucket";
  v.sounds.moveEffect = street::kEngine;
  v.sounds.takeEffect = street::kCollected;
  v.sounds.voices[frames::kAction] = street::kCollectVoice;
  return v;
}

GarbageTruck1::GarbageTruck1(rt::Stage& stage) : ProgramListGame(stage, truckValues()) {}

}  // namespace games
