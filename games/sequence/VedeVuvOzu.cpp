#include "games/sequence/VedeVuvOzu.h"

#include <memory>

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "shell/GameContract.h"

namespace games {
namespace {

const shell::GameRegistry::Registrar reg("VedeVuvOzu", [](rt::Stage& s) { return std::make_shared<VedeVuvOzu>(s); });
const frames::SequenceValuesRegistrar values("VedeVuvOzu", &VedeVuvOzu::carValues);

const std::string kEngine = "CommonSounds/car engine loop.mp3";
const std::string kCrash = "CommonSounds/car crash(1).mp3";
constexpr double kCrashSoundDelayMs = 400;

}  // namespace

frames::SequenceValues VedeVuvOzu::carValues() {
  frames::SequenceValues v = frames::turningFrameValues();
  v.recordName = "VedeVuvOzu";
  v.levelFile = rt::FileRef::data("Xml/VedeVuvOzu.xml");
  v.gameName = "Vede Vuv Ozu";
  v.music = "CommonSounds/cargamebg.mp3";
  v.numberOfLevels = 30;
  v.rows = 4;
  v.cols = 4;
  v.colourTitle = false;  // the category title keeps the art's colour
  v.moveSpeed = 0.5;
  // Road 10, a fuel can 11 (road again once taken), off-road 1: the only
  // frame that stops the car. Unused kinds would show 3, 5 and 6.
  v.cells.open = 10;
  v.cells.goal = 11;
  v.cells.taken = 10;
  v.cells.walls = 3;
  v.cells.floors = kOffRoad;
  v.cells.stairs = 5;
  v.cells.spikes = 6;
  v.cells.blocking = {kOffRoad};
  v.cells.crash = {kOffRoad};  // while cans are left; with a full tank it only stops the car
  v.endOnStairs = false;       // no cell is one the car must end on
  v.stepChild = "carCopy";  // 1 standing, 2 driving, 3 crashed
  v.stepFrameAfterTurn = 2;  // still driving after a turn
  // Moves and turns make no sound of their own; a fuel can chimes when the
  // car reaches it; the engine and the crash play on channels of their own.
  v.sounds.step.clear();
  v.sounds.arrival = "CommonSounds/collectible.mp3";
  v.layout.backHidesAtWin = true;  // before the victory animation
  v.lastWinPlaysAgain = true;      // winning level 30 offers it again with the same program
  // The layout takes these from the gardening game's side of the frame.
  v.layout.slateRaiseNotched = 0.04;
  v.layout.resetBelowSlate = 0;
  v.layout.coverBelowDialog = true;
  v.cardTextSize = 34;
  v.layout.boardParts = {"kerb"};
  v.tuts.assign(30, {});
  v.tuts[0] = {{"Use this button to move the car one block ahead", 2, "up"},
               {"Use these buttons to turn your car left or right", 3, "left"},
               {"Bring the car ON the fuel can. Its fuel tank will be filled!", 4}};
  return v;
}

VedeVuvOzu::VedeVuvOzu(rt::Stage& stage) : frames::SequenceGame(stage, carValues()) {}

VedeVuvOzu::~VedeVuvOzu() { m_engineScope.reset(); }

rt::MovieClip* VedeVuvOzu::carCopy() const {
  rt::MovieClip* p = player();
  return p ? dynamic_cast<rt::MovieClip*>(p->getChildByName(values().stepChild)) : nullptr;
}

// ---- The engine ------------------------------------------------------------------

void VedeVuvOzu::onRunStarted() { startEngine(); }

void VedeVuvOzu::onRunEnded() { stopEngine(); }  // at the judgement, a crash's included

void VedeVuvOzu::startEngine() {
  stopEngine();
  m_engineScope = levelChildScope();
  carSound = rt::Sound::load(kEngine);
  carLoopSound();
}

void VedeVuvOzu::carLoopSound() {
  if (!carSound || !m_engineScope) return;
  m_engineChannel = carSound->play(0, 1, m_engineScope->token());
  m_engineChannel->onComplete([this] { carLoopSound(); }, m_engineScope->token());
}

void VedeVuvOzu::stopEngine() {
  if (m_engineChannel) m_engineChannel->stop();
  m_engineChannel.reset();
  m_engineScope.reset();  // no restart comes
}

// ---- The crash -------------------------------------------------------------------------

void VedeVuvOzu::crash(const frames::Outcome&) {
  rt::MovieClip* car = carCopy();
  auto* inner = car ? (car->gotoAndStop(3), dynamic_cast<rt::MovieClip*>(car->getChildByName("inner"))) : nullptr;
  m_crashing = true;
  crashSnd = rt::Sound::load(kCrash);
  tmr2 = rt::Runtime::get().loop().delay(kCrashSoundDelayMs, [this] { sndCrashPlay(); }, runToken());
  auto judge = [this] {
    m_crashing = false;
    endRun(RunEnd::Crashed);
  };
  if (!inner) {
    rt::log("the car has no crash animation `inner`; the crash is judged at once");
    judge();
    return;
  }
  innerVal = inner->self();
  const int last = inner->totalFrames();
  inner->setFrameScript(last, [inner, last, judge] {
    inner->setFrameScript(last, nullptr);
    inner->stop();  // the animation stays on its last frame
    judge();
  }, runToken());
  inner->gotoAndPlay(1);
}

void VedeVuvOzu::sndCrashPlay() {
  if (!crashSnd) return;
  crashSndChannel = crashSnd->play(0, 1, levelToken());
}

void VedeVuvOzu::stopCrash() {
  tmr2.cancel();
  if (auto obj = innerVal.lock()) {
    if (auto* inner = dynamic_cast<rt::MovieClip*>(obj.get())) {
      inner->setFrameScript(inner->totalFrames(), nullptr);
      inner->gotoAndStop(1);
    }
  }
  innerVal.reset();
  m_crashing = false;
}

// ---- Leaving ----------------------------------------------------------------------------

void VedeVuvOzu::onRunStopped(bool leaving) {
  stopCrash();  // never judged, and no crash sound after this
  if (!leaving) return;
  stopEngine();
  if (crashSndChannel) crashSndChannel->stop();
}

void VedeVuvOzu::removeAllStuff() {
  stopEngine();
  frames::SequenceGame::removeAllStuff();
}

}  // namespace games
