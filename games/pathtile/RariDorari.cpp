/*
 * Sets up the boat game on PathTileGame with the ride rules and its own ending. The leg into the
 * goal starts two things side by side: a timer that opens the chest before the boat is there, and
 * a tween that reports the arrival at its end. The chest chain, through the coins, is what calls
 * gameCompleted(); arrive() only records and reports.
 */
#include "games/pathtile/RariDorari.h"

#include "frames/pathtile/RideRun.h"
#include "platform/Runtime.h"
#include "platform/Tween.h"
#include "shell/GameContract.h"

namespace games {
namespace {

using frames::pathtile::Cell;
using frames::pathtile::Dir;

const shell::GameRegistry::Registrar reg("RariDorari", [](rt::Stage& s) { return std::make_shared<RariDorari>(s); });

constexpr const char* kChestSound = "CommonSounds/WhistleShort14.mp3";
constexpr const char* kCoinSound = "CommonSounds/3_RightAnswerSound.mp3";

}  // namespace

frames::pathtile::PathTileValues RariDorari::boatValues() {
  // Starts from the shared ride values, so whatever is not set below keeps its value from there.
  frames::pathtile::PathTileValues v = frames::pathtile::rideValues();
  v.plain.recordName = "RariDorari";
  v.plain.levelFile = rt::FileRef::data("Xml/RariDorari.xml");
  v.plain.gameName = "Rari Dorari";
  v.plain.music = "CommonSounds/bgwaterboat.mp3";
  // The list reaches the top edge, screen 1 lower, the first scroll further back.
  v.plain.selection.top = 0;
  v.plain.selection.firstY = 0.55;
  v.plain.selection.scrollBack = 0.7;
  v.trayClips = 8;
  v.decoys = true;
  v.walkSound = "CommonSounds/boat water sound.mp3";
  v.charHeight = 0.17;
  v.failSound = "CommonSounds/WhistleShort10.mp3";
  return v;
}

RariDorari::RariDorari(rt::Stage& stage) : RariDorari(stage, boatValues()) {}
RariDorari::RariDorari(rt::Stage& stage, frames::pathtile::PathTileValues values) : PathTileGame(stage, std::move(values)) {}

std::unique_ptr<frames::pathtile::StraightRun> RariDorari::makeRun() const {
  return std::make_unique<frames::pathtile::RideRun>(*m_board, m_tile.rules);
}

// Odd and even piece counts have separate steps and separate limits on the blanks. Off the iphoneX
// layout, 7 pieces with 6 blanks give 1.95 and with 5 blanks 2.5; 8 pieces with 7 blanks give 1 /
// 1.18, about 0.85, and with 6 blanks about 1.18.
std::optional<double> RariDorari::trayStep(int pieces) const {
  const int blanks = static_cast<int>(currentLevel().cells.size());
  if (pieces % 2 == 1) return iphoneX ? (blanks > 5 ? 2.7 : 3.0) : (blanks > 5 ? 1.95 : 2.5);
  return iphoneX ? (blanks > 6 ? 1 / 0.8 : 1 / 0.7) : (blanks > 6 ? 1 / 1.18 : 1 / 0.85);
}

// The boat shows its drawn side, never mirrored: "left" on a left leg,
// "right" on a right one and at the start unless it starts facing left.
void RariDorari::faceBoat(Dir d) {
  auto* ch = character();
  if (!ch) return;
  ch->setScaleX(originalScaleX);
  // A leg that is neither left nor right matches no test, so the boat keeps the side it last
  // showed.
  if (d == Dir::Left) ch->gotoAndStop("left");
  else if (d == Dir::Right) ch->gotoAndStop("right");
}

void RariDorari::onLevelBuilt() {
  m_arrived = false;
  // Only the start cell gets the start mark.
  if (auto* m = markAt(currentLevel().goal)) m->setVisible(false);
  faceBoat(currentLevel().facing == Dir::Left ? Dir::Left : Dir::Right);
  if (auto* coins = mcPart("coinAnime")) {
    // The coins are scaled while frame 2 is showing, then go back to frame 1 and wait two widths
    // left of the origin until chestAnime() moves them to the goal.
    coins->gotoAndStop(2);
    scalingheight(coins, 0.03);
    coins->gotoAndStop(1);
    coins->setPos(-2 * _width, 0);
  }
}

void RariDorari::onReset() { onLevelBuilt(); }

void RariDorari::animateLeg(const frames::pathtile::Outcome& leg, bool first) {
  // Started on the first leg only, so later legs do not restart the sound; arrive() stops it.
  if (first) playOn(sndChannel, m_tile.walkSound);
  faceBoat(leg.dir);
  const Cell goal = currentLevel().goal;
  if (leg.to != goal) {
    legTween(leg);
    return;
  }
  // The leg into the goal: the chest opens at 0.6 of it, the arrival is reported at its end.
  const double ms = leg.cells * m_tile.timr * 1000.0;
  // For 3 cells at a timr of 0.5 the leg takes 1500 ms, so the chest opens at 900 ms.
  rt::Runtime::get().loop().delay(ms * 0.6, [this, goal] { chestAnime(goal); }, levelToken());
  auto* ch = character();
  if (!ch) return;
  const rt::Point p = cellCentre(goal);
  rt::TweenOptions opt;
  opt.ease = m_tile.legEase;
  opt.token = levelToken();
  opt.onComplete = [this] { arrive(); };
  rt::tweenTo(ch, ms, {{"x", p.x}, {"y", p.y}}, opt);
}

void RariDorari::arrive() {
  m_arrived = true;
  isPathComplete = true;
  if (mytimer) mytimer->stop();
  stopChannel(sndChannel);
  report("Level Copmpleted");
}

// Each missing clip on the way ends the level at once, since the cue that would do it could never
// be set.
void RariDorari::chestAnime(Cell goal) {
  m_phase = Phase::Goal;
  auto* cell = cellAt(goal);
  auto* victory = childClip(cell, "victory");
  if (!victory) {
    gameCompleted();
    return;
  }
  // Frame 2 comes before the lookup of `inner`, which is searched for on the frame now showing.
  victory->gotoAndStop(2);
  playSound(kChestSound);
  auto* inner = childClip(victory, "inner");
  if (!inner) {
    gameCompleted();
    return;
  }
  inner->gotoAndPlay(1);
  cue(inner, inner->totalFrames(), [this, goal] {
    if (auto* in = childClip(childClip(cellAt(goal), "victory"), "inner")) in->stop();
    auto* coins = mcPart("coinAnime");
    if (!coins) {
      gameCompleted();
      return;
    }
    const rt::Point p = cellCentre(goal);
    coins->setPos(p.x, p.y);
    // Brought forward so that the board's clips do not cover the coins.
    toFront(coins);
    coins->gotoAndPlay(1);
    playSound(kCoinSound);
    cue(coins, coins->totalFrames(), [this] {
      if (auto* c = mcPart("coinAnime")) c->gotoAndStop(1);
      gameCompleted();
    });
  });
}

}  // namespace games
