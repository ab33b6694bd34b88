#include "games/arrow/HelicopterLanding.h"

#include "shell/GameContract.h"

namespace games {
namespace {

const shell::GameRegistry::Registrar reg("HelicopterLanding",
                                         [](rt::Stage& s) { return std::make_shared<HelicopterLanding>(s); });

}  // namespace

frames::arrow::ArrowValues HelicopterLanding::heliValues() {
  frames::arrow::ArrowValues v;
  v.plain.recordName = "HelicopterLanding";
  v.plain.levelFile = rt::FileRef::data("Xml/HelicopterLanding.xml");
  v.plain.gameName = "Helicopter Landing";
  v.plain.music = "BgSounds/the-adventure_helicopter.mp3";
  v.listAtTopEdge = false;  // the plain frame's list, a little lower than the other arrow games'
  v.plain.notch = frames::plain::PlainValues::Notch::ExactSizes;
  // Four rows by five columns; the class's `row` of 5 bounds both scans
  // (column 4 going right, row 3 going down).
  v.rules.boardCols = 5;
  v.rules.lastCol = 4;
  v.rules.lastRow = 3;
  // The helicopter stops on the edge of an obstacle cell.
  v.rules.stopShort = {0.5, 0.5, 0.5, 0.5};
  v.engineSound = "CommonSounds/helicopter.mp3";
  v.crashSound = "CommonSounds/dry-leaves_helicopter.mp3";
  v.crashDelayMs = 0;
  v.raiseObstacle = false;
  v.arrivalFrame = 2;
  v.moverHeight = 0.16;
  v.cards = {"Helicopter will only move in the direction it faces.",
             "Place Arrow buttons in the path of the helicopter to control its direction.",
             "Press Play button to see game in action"};
  return v;
}

HelicopterLanding::HelicopterLanding(rt::Stage& stage) : ArrowGame(stage, heliValues()) {}

rt::MovieClip* HelicopterLanding::rotor() const {
  auto* ch = mover();
  auto* inner = ch ? dynamic_cast<rt::MovieClip*>(ch->getChildByName("inner")) : nullptr;
  return inner ? dynamic_cast<rt::MovieClip*>(inner->getChildByName("blades")) : nullptr;
}

void HelicopterLanding::placeMover(const frames::arrow::ArrowLevel& level) {
  ArrowGame::placeMover(level);
  if (auto* b = rotor()) b->gotoAndStop(1);
}

void HelicopterLanding::onLegStart(const frames::arrow::Outcome& /*leg*/, bool /*first*/) {
  // Each direction frame holds its own helicopter, so the rotor turns on
  // whichever the leg shows.
  if (auto* b = rotor()) b->play();
}

void HelicopterLanding::pathCompleted() {
  if (auto* b = rotor()) b->gotoAndStop(1);
  ArrowGame::pathCompleted();
}

}  // namespace games
