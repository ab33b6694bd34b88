/*
 * Sets up the car game on ArrowGame and registers it under its name. Each placement draws a skin
 * frame for the mover and keeps its number, because the crash clip has to show the same car later.
 * Skin and facing sit on two nested clips: the mover's own frame is the skin, its child's frame
 * the direction, so a turn leaves the skin alone.
 */
#include "games/arrow/ReachTheLocation.h"

#include "platform/Runtime.h"
#include "shell/GameContract.h"

namespace games {
namespace {

const shell::GameRegistry::Registrar reg("ReachTheLocation",
                                         [](rt::Stage& s) { return std::make_shared<ReachTheLocation>(s); });

}  // namespace

frames::arrow::ArrowValues ReachTheLocation::carValues() {
  frames::arrow::ArrowValues v;
  v.plain.recordName = "ReachTheLocation";
  v.plain.levelFile = rt::FileRef::data("Xml/ReachTheLocation.xml");
  v.plain.gameName = "Reach The Location";
  v.plain.music = "CommonSounds/coding games car bg loop.mp3";
  v.plain.notch = frames::plain::PlainValues::Notch::ExactSizes;
  v.plain.clickSounds = false;
  v.rules.boardCols = 5;
  v.rules.lastCol = 4;
  v.rules.lastRow = 3;
  // Left, forward, right, back: the car's nose stops just short of the tree.
  v.rules.stopShort = {1.0 / 9, 1.0 / 6.3, 1.0 / 7, 1.0 / 4.3};
  v.engineSound = "CommonSounds/engine loop.mp3";
  v.crashSound = "CommonSounds/car crash.mp3";
  v.crashDelayMs = 300;
  v.raiseObstacle = true;
  v.arrivalFrame = 0;  // the flag stops where it is and goes
  v.endWaitingPlays = true;
  v.moverHeight = 0.1;
  v.cards = {"Car will only move in the direction it faces.",
             "Place Arrow buttons in the path of the Car to control its direction.",
             "Press Play button to see game in action"};
  v.copyLaterCards = true;
  return v;
}

ReachTheLocation::ReachTheLocation(rt::Stage& stage) : ArrowGame(stage, carValues()) {}

rt::MovieClip* ReachTheLocation::body() const {
  auto* ch = mover();
  return ch ? dynamic_cast<rt::MovieClip*>(ch->getChildByName("charcopy")) : nullptr;
}

// Does the whole placement itself, without calling the base method, so position, scale, visibility
// and stacking are all set here.
void ReachTheLocation::placeMover(const frames::arrow::ArrowLevel& level) {
  auto* ch = mover();
  if (!ch) return;
  const int skins = std::max(1, ch->totalFrames());
  // With 4 skins, a draw of 0.6 gives 1 + int(2.4) = 3. The check below caps a draw of exactly 1,
  // which would give 5.
  carSelect = 1 + static_cast<int>(rt::Runtime::get().random().next() * skins);
  if (carSelect > skins) carSelect = skins;
  ch->gotoAndStop(carSelect);
  // Looked up after the skin frame is shown, so the facing goes to the child present on that
  // frame. Making it visible undoes the hiding done by onCrash.
  if (auto* b = body()) {
    b->gotoAndStop(1);
    b->gotoAndStop(wordOf(level.facing));
    b->setVisible(true);
  }
  scalingheight(ch, arrowValues().moverHeight);
  const rt::Point p = boardPoint(level.start.row, level.start.col);
  ch->setPos(p.x, p.y);
  ch->setVisible(true);
  toFront(ch);
}

void ReachTheLocation::faceMover(frames::arrow::Dir d) {
  if (auto* b = body()) b->gotoAndStop(wordOf(d));
}

// Hides only the child, not the mover, so the next placeMover must show it again.
void ReachTheLocation::onCrash(const frames::arrow::Outcome& /*crash*/, rt::MovieClip* heli) {
  if (auto* b = body()) b->setVisible(false);
  // The crash shows the car that drove.
  if (auto* copy = heli ? dynamic_cast<rt::MovieClip*>(heli->getChildByName("helicopy")) : nullptr)
    copy->gotoAndStop(carSelect);
}

}  // namespace games
