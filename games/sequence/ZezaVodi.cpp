/*
 * Sets up and runs a 4 x 6 grid game in which a tank drives, turns and fires at monsters, with the
 * run itself stepped by the shared sequence frame. tankValues supplies the settings, the level
 * reader and the board model, and setUpBoard paints the cells from that model's state. A shot
 * passes from Jump to arrive, which must end in exactly one nextStep call for the program to go
 * on. The bullet's tween in m_shot is shared with stopShot, which clears an unfinished shot at
 * board set-up and when a run is stopped.
 */
#include "games/sequence/ZezaVodi.h"

#include <memory>

#include "frames/gridaction/GridActionValues.h"
#include "frames/gridaction/GridLevels.h"
#include "platform/Log.h"
#include "platform/Records.h"
#include "shell/GameContract.h"

namespace games {
namespace {

using frames::gridaction::TankModel;

const shell::GameRegistry::Registrar reg("ZezaVodi", [](rt::Stage& s) { return std::make_shared<ZezaVodi>(s); });
const frames::SequenceValuesRegistrar values("ZezaVodi", &ZezaVodi::tankValues);

const std::string kFireSound = "CommonSounds/BubblePop1.mp3";
const std::string kHitSound = "CommonSounds/SfxHit5.mp3";

// Gives null for a null parent, a missing child or a child that is no movie clip, so lookups can
// be nested and tested once at the end.
rt::MovieClip* childClip(rt::Container* parent, const std::string& name) {
  return parent ? dynamic_cast<rt::MovieClip*>(parent->getChildByName(name)) : nullptr;
}

}  // namespace

frames::SequenceValues ZezaVodi::tankValues() {
  const std::vector<std::string> labels{TankModel::kWall, TankModel::kMonster};
  frames::SequenceValues v = frames::gridaction::gridActionValues(4, 6, labels);
  // The reader's size and labels must agree with those passed to gridActionValues above; a new
  // board size has to be changed in both calls.
  frames::gridaction::GridRules checks{4, 6, labels, true};
  checks.needsFacing = true;
  checks.startOnEmptyCell = true;
  checks.distinctCells = true;
  v.readLevels = frames::gridaction::levelReader(checks);
  v.model = frames::MoveModel::Turning;
  v.recordName = "ZezaVodi";
  v.levelFile = rt::FileRef::data("Xml/ZezaVodi.xml");
  v.gameName = "Zeza Vodi";
  v.numberOfLevels = 30;
  v.armedKeys = {"up1", "left1", "right1", "markrBtn"};
  v.keyFaces["markrBtn"] = "markrBtn";
  v.makeModel = [](const frames::BoardRules& rules) { return std::make_shared<const TankModel>(rules); };
  v.sounds.voices.clear();  // the tank drives and turns in silence
  v.afterTurnMs = 400;
  v.hint = true;
  v.hintCount = 3;
  v.tapFillsGhosts = true;
  v.ghostInRun = frames::GhostInRun::Skipped;
  v.advertPauseMs = 2000;
  v.layout.verticalScroll = true;
  v.layout.slateRaiseNotched = 0.04;
  v.layout.resetBelowSlate = 0;
  v.layout.listTop = 0.17;
  v.sounds.lockedClose = "CommonSounds/Sfx pick.mp3";
  v.sounds.card = "Select puzzle piece- Click.mp3";
  v.resetPlaysRestart = true;
  v.slotReleaseClicks = false;  // only emptying a slot makes a sound
  v.layout.boardParts = {"grid"};
  // The list gets its 30 entries, one per level, before entries 0 and 2 are filled by index; those
  // are levels 1 and 3.
  v.tuts.assign(30, {});
  v.tuts[0] = {{"Use 'Forward Key' to Move the Tank one step forward.", 7, "up"},
               {"Use 'Rotate Keys' to Rotate/Turn the tank one step in any direction.", 8, "right"},
               {"Use 'Purple Bullet Key' to Hit the Monster.", 9, "markrBtn"}};
  v.tuts[2] = {{"Kill all monsters to complete the level", 10}};
  return v;
}

ZezaVodi::ZezaVodi(rt::Stage& stage) : frames::SequenceGame(stage, tankValues()), m_stage(stage) {
  (void)rt::records(kRateRecord);  // opened with the game, as its progress record is
}

// Both ends are included. An empty range gives minNum, because the distribution requires its lower
// bound not to exceed the upper: (3, 2) returns 3.
int ZezaVodi::randomRange(int minNum, int maxNum) {
  if (maxNum < minNum) return minNum;
  return std::uniform_int_distribution<int>(minNum, maxNum)(m_random);
}

rt::MovieClip* ZezaVodi::tankPart(const std::string& name) const { return childClip(player(), name); }

void ZezaVodi::setUpBoard() {
  SequenceGame::setUpBoard();  // the model's board and the tank on its start cell and facing
  // The unchecked cast holds only while makeModel in tankValues builds a TankModel.
  const auto& m = static_cast<const TankModel&>(model());
  for (int r = 0; r < values().rows; ++r)
    for (int c = 0; c < values().cols; ++c) {
      rt::MovieClip* cell = cellAt(r, c);
      const std::string label = m.labelOf(m.frameAt(board(), {r, c}));
      frames::gridaction::showCell(cell, label);
      // Each monster gets a look drawn afresh at every level start.
      if (label == TankModel::kMonster)
        if (auto* can = childClip(cell, "can")) can->gotoAndStop(randomRange(3, can->totalFrames()));
    }
  stopShot();
}

void ZezaVodi::onLevelSetUp() {
  if (rt::MovieClip* hint = playPart("hint")) hint->setX(0.9 * layoutWidth());
  // The rate request, the first time level 6 is set up; the record is
  // written when the store next saves it.
  if (level() != 5) return;
  rt::Record& rate = rt::records(kRateRecord);
  if (rate.has("popup")) return;
  m_stage.dispatchEvent(std::string("RatePopUp"));
  rate.set("popup", "done");
}

void ZezaVodi::Jump(const frames::Outcome& o) {
  rt::MovieClip* p = player();
  rt::MovieClip* fire = tankPart("fire");
  rt::MovieClip* target = cellAt(o.to.row, o.to.col);
  playEffect(kFireSound);
  // The firing animation plays once beside the bullet's flight: the script on its last frame
  // removes itself and rests the body on frame 1. The step doesn't wait for it.
  if (auto* body = tankPart("tank")) {
    const int last = body->totalFrames();
    body->setFrameScript(last, [body, last] {
      body->setFrameScript(last, nullptr);
      body->gotoAndStop(1);
    }, runToken());
    body->gotoAndPlay(1);
  }
  // With a part missing there is no flight, but the outcome is still settled, or the run would
  // wait forever for its next step.
  if (!p || !fire || !target) return arrive(o);
  // The bullet flies in the tank's own space, from its origin to the cell.
  const rt::Point to = p->globalToLocal(target->localToGlobal({0, 0}));
  fire->setPos(0, 0);
  rt::TweenOptions opts;
  opts.ease = rt::Ease::QuadOut;
  opts.token = runToken();
  // The outcome is captured by value, since the flight outlasts this call and its reference
  // parameter.
  opts.onComplete = [this, o] { arrive(o); };
  // The flight time is the same for every distance, so a bullet to a farther cell moves faster.
  m_shot = rt::tweenTo(fire, kShotFlightMs, {{"x", to.x}, {"y", to.y}}, std::move(opts));
}

void ZezaVodi::arrive(const frames::Outcome& o) {
  m_shot.reset();
  if (auto* fire = tankPart("fire")) fire->setPos(0, 0);
  // Only a shot that took something goes on to the burst; any other outcome moves straight to the
  // next step.
  if (o.kind != frames::Outcome::Kind::Took || o.changed.empty()) return nextStep(0);  // a wall or nothing
  const frames::Cell at = o.changed.front();
  rt::MovieClip* cell = cellAt(at.row, at.col);
  auto* can = childClip(cell, "can");
  if (can) can->gotoAndStop(2);
  auto* blast = childClip(can, "blast");
  playEffect(kHitSound);
  // The next step is handed over as the burst's continuation, not called here.
  frames::gridaction::burstAndEmpty(cell, blast, runToken(), [this] { nextStep(0); });
}

void ZezaVodi::stopShot() {
  // The tween goes first, so that it can't move the bullet again after the reset to the tank's
  // origin below.
  if (m_shot) m_shot->kill(false);
  m_shot.reset();
  if (auto* fire = tankPart("fire")) fire->setPos(0, 0);
  if (auto* body = tankPart("tank")) {
    body->setFrameScript(body->totalFrames(), nullptr);
    body->gotoAndStop(1);
  }
}

// The flag is ignored: the shot and the bursts are stopped the same way whatever its value.
void ZezaVodi::onRunStopped(bool) {
  stopShot();
  // A burst under way stops, so its end continues nothing.
  for (int r = 0; r < values().rows; ++r)
    for (int c = 0; c < values().cols; ++c)
      frames::gridaction::stopBurst(childClip(childClip(cellAt(r, c), "can"), "blast"));
}

}  // namespace games
