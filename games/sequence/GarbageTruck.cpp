#include "games/sequence/GarbageTruck.h"

#include <memory>

#include "games/common/GarbageStreet.h"
#include "shell/GameContract.h"

namespace games {
namespace {

const shell::GameRegistry::Registrar reg("GarbageTruck", [](rt::Stage& s) { return std::make_shared<GarbageTruck>(s); });
const frames::SequenceValuesRegistrar values("GarbageTruck", &GarbageTruck::truckValues);

}  // namespace

frames::SequenceValues GarbageTruck::truckValues() {
  frames::SequenceValues v = frames::absoluteFrameValues();
  v.recordName = "GarbageTruck";
  v.levelFile = rt::FileRef::data("Xml/GarbageTruckXml.xml");
  v.gameName = "Garbage Truck";
  v.music = "BgSounds/garbagetruckbgloop.mp3";
  v.numberOfLevels = 45;  // the levels after them are the program-list truck game's
  v.rows = 4;
  v.cols = 7;
  v.colourTitle = true;
  v.cells = street::sequenceCells();
  v.endOnStairs = true;  // a level with a dump is won on the dump
  v.hint = false;
  v.tapFillsGhosts = false;
  // A move: 1 s with a bounce, then 500 ms; a blocked move 501 ms (500 plus
  // the move time read as milliseconds, as the game has always waited).
  v.moveSpeed = 1;
  v.moveEase = rt::Ease::BounceOut;
  v.afterMoveMs = 500;
  v.afterBlockedMs = 501;
  v.standFrame = 1;
  v.walkFrame = 2;
  // The action: the can goes at once, the bucket animation, then 200 ms.
  v.actionFrame = 3;
  v.actionAnim = "fillBucket";
  v.actionHitFrame = 1;
  v.afterActionMs = 200;
  v.standsAfterAction = true;
  v.cellEffect.clear();
  v.sounds.step.clear();  // no sound for a blocked move; the engine for one that happens
  v.sounds.moving = street::kEngine;
  v.sounds.action = street::kCollectVoice;
  v.sounds.hit = street::kCollected;
  // The clicks, the collecting and the finish play over what plays.
  v.sounds.overWhatPlays = true;
  v.showTutorialOnlyAtStart = true;
  v.tapHandShows = false;  // the cards speak for themselves
  v.layout.boardParts = {"street"};
  v.tuts.assign(45, {});
  v.tuts[0] = {{"Let's collect all the garbage!", 2}, {"You need to be ON the trash can to collect it!", 3}};
  v.tuts[1] = {{"To remove any button, just drag it out of the circle!", 6}};
  v.tuts[2] = {{"The trash can is one square down.", 4}};
  v.tuts[10] = {{"Collect the 2 trash cans to clear the level!", 1}};
  v.tuts[15] = {{"Look! There's a house blocking the way!", 1}, {"Go around the house to reach the trash can.", 1}};
  v.tuts[30] = {{"Collect the trash can and put it in the Dump.", 5}};
  return v;
}

GarbageTruck::GarbageTruck(rt::Stage& stage) : frames::SequenceGame(stage, truckValues()) {}

rt::MovieClip* GarbageTruck::dumpLid(const frames::Cell& c) const { return street::lidOf(cellAt(c.row, c.col)); }

void GarbageTruck::setUpBoard() {
  frames::SequenceGame::setUpBoard();
  if (const frames::SequenceLevel* lv = currentLevel())
    for (const frames::Cell& c : lv->stairs)
      if (rt::MovieClip* lid = dumpLid(c)) lid->gotoAndStop(kDumpClosed);
}

void GarbageTruck::beforeStep() {
  const frames::SequenceLevel* lv = currentLevel();
  if (!lv || !street::dumpOpens(!lv->stairs.empty(), board().taken, board().needed)) return;
  if (rt::MovieClip* lid = dumpLid(lv->stairs.front())) lid->gotoAndStop(kDumpOpen);
}

}  // namespace games
