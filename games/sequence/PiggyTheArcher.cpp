/*
 * Stages an archery shot as a chain of delayed steps on a grid of cans. Jump turns and draws the
 * bow, the bow's last frame calls release, release sends the arrow off with a tween, and the
 * tween's end calls hit, which bursts the fruit and passes nextStep on as the callback. The frame
 * script, the tween and the burst carry the run token, and onRunStopped halts whichever is under
 * way before it puts the shooter back at rest. Where clips are absent, the chain takes a shortcut
 * but still goes on to the next step.
 */
#include "games/sequence/PiggyTheArcher.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "frames/gridaction/GridActionValues.h"
#include "platform/Log.h"
#include "shell/GameContract.h"

namespace games {
namespace {

const shell::GameRegistry::Registrar reg("PiggyTheArcher",
                                         [](rt::Stage& s) { return std::make_shared<PiggyTheArcher>(s); });
const frames::SequenceValuesRegistrar values("PiggyTheArcher", &PiggyTheArcher::archerValues);

const std::string kTarget = "green";  // the cell frame of a can with its fruit
const std::string kHitSound = "CommonSounds/SfxHit5.mp3";

// A null parent or a child of another type gives null, so lookups can be nested (cell, can, fruit,
// blast) with no check in between.
rt::MovieClip* childClip(rt::Container* parent, const std::string& name) {
  return parent ? dynamic_cast<rt::MovieClip*>(parent->getChildByName(name)) : nullptr;
}

}  // namespace

// Static, so the registrar above can hand out the values without a game; the constructor passes
// the same set to the base class.
frames::SequenceValues PiggyTheArcher::archerValues() {
  frames::SequenceValues v = frames::gridaction::gridActionValues(3, 4, {kTarget});
  v.recordName = "PiggyTheArcher";
  v.levelFile = rt::FileRef::data("Xml/PiggyTheArcher.xml");
  v.gameName = "Piggy The Archer";
  v.armedKeys = {"up1", "down1", "left1", "right1", "markrBtn"};
  v.keyFaces["markrBtn"] = "markrBtn";
  v.makeModel = [](const frames::BoardRules& rules) {
    return std::make_shared<const frames::gridaction::ShootModel>(rules, std::vector<std::string>{kTarget});
  };
  v.hint = true;
  v.hintCount = 3;
  v.backResetsHint = false;  // the count carries over to the next level chosen
  v.tapFillsGhosts = true;
  v.ghostInRun = frames::GhostInRun::EndsRun;
  v.layout.listTop = 0.18;
  v.slotReleaseClicks = false;  // only emptying a slot makes a sound
  v.tuts[0] = {{"Use 'Arrow Keys' to Move the 'Aim Cursor' Left/Right.", 7, "right"},
               {"Position 'Aim Cursor' on the object to shoot.", 8},
               {"Use 'Purple Aim Button' to shoot the Object.", 9, "markrBtn"}};
  v.layout.boardParts = {"grid"};
  return v;
}

PiggyTheArcher::PiggyTheArcher(rt::Stage& stage) : frames::SequenceGame(stage, archerValues()) {}

int PiggyTheArcher::randomRange(int minNum, int maxNum) {
  // The distribution needs its lower bound to be no greater than the upper, so a reversed range
  // must be caught first: a clip with 0 frames asks for 1 to 0 and gets 1.
  if (maxNum < minNum) return minNum;
  return std::uniform_int_distribution<int>(minNum, maxNum)(m_random);
}

rt::MovieClip* PiggyTheArcher::shooterPart(const std::string& name) const { return childClip(boardClip(), name); }

void PiggyTheArcher::setUpBoard() {
  SequenceGame::setUpBoard();  // the model's board and the cursor on the start cell, facing right
  idleShooter();
  const int rowCount = values().rows, colCount = values().cols;
  // All cells are cleared first, so a can from the previous level does not stay where the new one
  // has none.
  for (int r = 0; r < rowCount; ++r)
    for (int c = 0; c < colCount; ++c) frames::gridaction::showCell(cellAt(r, c), "");
  // Every target gets a new look at each level start.
  for (int r = 0; r < rowCount; ++r)
    for (int c = 0; c < colCount; ++c) {
      if (model().frameAt(board(), {r, c}) == frames::gridaction::GridModel::kEmpty) continue;
      rt::MovieClip* cell = cellAt(r, c);
      frames::gridaction::showCell(cell, kTarget);
      if (auto* can = childClip(cell, "can")) {
        can->gotoAndStop(randomRange(1, can->totalFrames()));
        // Fetched after the can has changed frame, because the fruit is a child of the look now
        // shown. Frame 1 is the whole fruit; hit moves it to frame 2 for the burst.
        if (auto* fruit = childClip(can, "fruit")) fruit->gotoAndStop(1);
      }
    }
}

// Brings the shooter to rest from any stage of a shot, so it serves both a new board and a stopped
// run.
void PiggyTheArcher::idleShooter() {
  m_shooting = false;
  if (auto* pig = shooterPart("pig")) pig->setVisible(false);
  if (auto* arrow = shooterPart("arrow")) arrow->setVisible(false);
  if (auto* hands = shooterPart("hands")) hands->setVisible(false);
  if (auto* bow = shooterPart("bow")) {
    // A draw cut short still has its release script on the last frame; without this, a later play
    // to that frame could fire the old shot.
    bow->setFrameScript(bow->totalFrames(), nullptr);
    bow->gotoAndStop(1);
  }
}

void PiggyTheArcher::Jump(const frames::Outcome& o) {
  if (o.changed.empty()) return nextStep(0);  // a shot at an empty cell
  const frames::Cell at = o.changed.front();
  rt::MovieClip* cell = cellAt(at.row, at.col);
  rt::MovieClip* bow = shooterPart("bow");
  // A target whose cell or bow clip is absent also takes this branch, so the run goes on without
  // the animation.
  if (o.kind != frames::Outcome::Kind::Took || !cell || !bow) {
    // Another face empties the cell under the cursor at once.
    frames::gridaction::showCell(cell, "");
    return nextStep(0);
  }
  m_shooting = true;
  bow->gotoAndStop(2);
  // The previous shot's release hid the nocked arrow, so it has to be shown again.
  if (auto* nocked = childClip(bow, "arrow")) nocked->setVisible(true);
  auto* hands = shooterPart("hands");
  if (auto* pig = shooterPart("pig")) pig->setVisible(true);
  if (hands) hands->setVisible(true);
  // The angle is in degrees from the bow to the cell, with y growing downwards: a cell 100 to the
  // right and 100 below gives 45. The positions are subtracted directly, so both clips must share
  // one coordinate space.
  const double angle = std::atan2(cell->y() - bow->y(), cell->x() - bow->x()) * 180 / std::numbers::pi;
  bow->setRotation(angle);
  if (hands) hands->setRotation(angle);
  const int last = bow->totalFrames();
  // Runs once, at the end of the draw: it removes itself and stops the clip before the arrow goes.
  // The cell and angle are copied because Jump has returned by then.
  bow->setFrameScript(last, [this, bow, last, at, angle] {
    bow->setFrameScript(last, nullptr);
    bow->stop();
    release(at, angle);
  }, runToken());
  bow->gotoAndPlay(2);
}

void PiggyTheArcher::release(frames::Cell at, double angle) {
  rt::MovieClip* bow = shooterPart("bow");
  rt::MovieClip* arrow = shooterPart("arrow");
  rt::MovieClip* cell = cellAt(at.row, at.col);
  if (auto* nocked = childClip(bow, "arrow")) nocked->setVisible(false);
  // With no arrow to fly, the shot counts as landed at once; returning without hit would leave the
  // run waiting.
  if (!arrow || !cell || !bow) return hit(at);
  arrow->setPos(bow->x(), bow->y());
  arrow->setRotation(angle);
  arrow->setVisible(true);
  rt::TweenOptions opts;
  opts.token = runToken();
  opts.onComplete = [this, at] { hit(at); };
  // The tween is kept so that onRunStopped can kill it in flight. The end point is shifted by half
  // the arrow's size: for a cell at x 300 and an arrow 40 wide, x ends at 280.
  m_arrowTween = rt::tweenTo(arrow, kArrowFlightMs,
                             {{"x", cell->x() - arrow->width() / 2}, {"y", cell->y() + arrow->height() / 2}},
                             std::move(opts));
}

void PiggyTheArcher::hit(frames::Cell at) {
  m_arrowTween.reset();
  rt::MovieClip* cell = cellAt(at.row, at.col);
  if (auto* arrow = shooterPart("arrow")) arrow->setVisible(false);
  if (auto* bow = shooterPart("bow")) {
    // The bow goes back to a level pose on the side it shot at: 0 for a cell at or right of the
    // bow, 180 for one to its left.
    bow->setRotation(cell && cell->x() >= bow->x() ? 0 : 180);
    bow->gotoAndStop(1);
  }
  if (auto* pig = shooterPart("pig")) pig->setVisible(false);
  if (auto* hands = shooterPart("hands")) hands->setVisible(false);
  // Cleared before the burst starts, so shooting() covers the draw and the flight but not the
  // burst.
  m_shooting = false;
  auto* can = childClip(cell, "can");
  auto* fruit = childClip(can, "fruit");
  auto* blast = childClip(fruit, "blast");
  if (fruit) fruit->gotoAndStop(2);
  blast = childClip(fruit, "blast");  // the burst frame's own
  playEffect(kHitSound);
  frames::gridaction::burstAndEmpty(cell, blast, runToken(), [this] { nextStep(0); });
}

void PiggyTheArcher::onRunStopped(bool) {
  // A flight that went on would end in hit and ask for a step of a run that has stopped.
  if (m_arrowTween) m_arrowTween->kill(false);
  m_arrowTween.reset();
  // Every burst under way stops where it is.
  const int rowCount = values().rows, colCount = values().cols;
  for (int r = 0; r < rowCount; ++r)
    for (int c = 0; c < colCount; ++c)
      frames::gridaction::stopBurst(childClip(childClip(childClip(cellAt(r, c), "can"), "fruit"), "blast"));
  idleShooter();
}

}  // namespace games
