#include "games/sequence/VedeVuvOzu.h"

#include <memory>

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "shell/GameContract.h"

namespace games {
namespace {

const shell::GameRegistry::Registrar reg("VedeVuvOzu", [](rt::Stage& s) { return std::make_shared<VedeVuvOzu>(s); });

const std::string kEngine = "CommonSounds/car engine loop.mp3";
const std::string kCrash = "CommonSounds/car crash(1).mp3";
const std::string kCollect = "CommonSounds/collectible.mp3";
constexpr double kCrashSoundDelayMs = 400;

int cellNumber(const std::vector<std::string>& parts, size_t at) {
  if (parts.size() <= at) return -1000;
  try {
    return std::stoi(parts[at]);
  } catch (...) {
    return -1000;
  }
}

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
  v.stepChild = "carCopy";  // 1 standing, 2 driving, 3 crashed
  // Moves and turns make no sound of their own; the fuel can, the engine
  // and the crash play on channels of their own.
  v.sounds.step.clear();
  v.sounds.arrival.clear();
  // The layout takes these from the gardening game's side of the frame.
  v.layout.slateRaiseNotched = 0.04;
  v.layout.xpattiOnEveryScreen = true;
  v.layout.resetBelowSlate = 0;
  v.layout.coverBelowDialog = true;
  v.cardTextSize = 34;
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
  return p ? dynamic_cast<rt::MovieClip*>(p->getChildByName(m_values.stepChild)) : nullptr;
}

// ---- The engine ------------------------------------------------------------------

void VedeVuvOzu::onRunStarted() { startEngine(); }

void VedeVuvOzu::startEngine() {
  stopEngine();
  m_engineScope = m_levelScope ? m_levelScope->child() : m_gameScope.child();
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

// ---- Moves, turns and the crash ----------------------------------------------------

void VedeVuvOzu::move(int dRow, int dCol, const std::string& word) {
  const int row = cellNumber(cbArr, 1), col = cellNumber(cbArr, 2);
  nxtBox = cellAt(row + dRow, col + dCol);
  if (auto* car = carCopy()) car->gotoAndStop(2);
  if (nxtBox && !isBlocking(*nxtBox)) glide(nxtBox, word);
  else crashAnime(nxtBox);
}

void VedeVuvOzu::arrived(rt::MovieClip* target) {
  if (target->currentFrame() == m_values.cells.goal) {
    if (!collectSnd) collectSnd = rt::Sound::load(kCollect);
    collectSndChannel = collectSnd->play(0, 1, levelToken());
  }
  nextStep(m_values.afterMoveMs);
}

void VedeVuvOzu::turn(int quarter) {
  frames::SequenceGame::turn(quarter);
  if (auto* car = carCopy()) car->gotoAndStop(2);  // still driving after a turn
}

void VedeVuvOzu::crashAnime(rt::MovieClip* target) {
  const frames::SequenceLevel* lv = currentLevel();
  const bool cansLeft = lv && starsTaken < static_cast<int>(lv->stars.size());
  if (!target || !cansLeft) {
    // The edge of the board, or off-road with the tank full: the car stays.
    nextStep(m_values.afterBlockedMs);
    return;
  }
  rt::MovieClip* car = carCopy();
  auto* inner = car ? (car->gotoAndStop(3), dynamic_cast<rt::MovieClip*>(car->getChildByName("inner"))) : nullptr;
  m_crashing = true;
  crashSnd = rt::Sound::load(kCrash);
  tmr2 = rt::Runtime::get().loop().delay(kCrashSoundDelayMs, [this] { sndCrashPlay(); }, runToken());
  auto judge = [this] {
    m_crashing = false;
    if (prevPosMain >= 0 && prevPosMain < static_cast<int>(mainRuntimeArray.size())) {
      rt::MovieClip* was = mainRuntimeArray[prevPosMain];
      was->setScaleX(was->scaleX() / 1.2);
      was->setScaleY(was->scaleY() / 1.2);
      prevPosMain = -1;
    }
    checkGameOver();
    addListenr();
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

// ---- Judgement -------------------------------------------------------------------------

bool VedeVuvOzu::isWon() const {
  // Every can taken; no cell is one the car must end on.
  const frames::SequenceLevel* lv = currentLevel();
  return lv && starsTaken == static_cast<int>(lv->stars.size());
}

void VedeVuvOzu::win() {
  // The back button goes and the engine stops before the victory animation.
  if (backBtn) backBtn->setVisible(false);
  stopEngine();
  frames::SequenceGame::win();
}

void VedeVuvOzu::showWinDialog() {
  if (lvl + 1 < numberOfLevels) {
    frames::SequenceGame::showWinDialog();
    return;
  }
  // The final level: nothing to unlock; the dialog offers the same level
  // again with the same program, as after a loss.
  m_wonLevel = lvl;
  openDialog(1, "Play Again");
  showDialogWon(true);
  auto* dialog = playPart("godialog");
  if (auto* again = dialog ? part(dialog, "btnnxt") : nullptr)
    again->addEventListener(rt::ev::CLICK, [this](rt::Event&) { resetAll(true); }, {"btnnxt", false, m_dialogScope->token()});
}

void VedeVuvOzu::loss() {
  stopEngine();
  frames::SequenceGame::loss();
}

// ---- Leaving ----------------------------------------------------------------------------

void VedeVuvOzu::stopRun(bool leaving) {
  frames::SequenceGame::stopRun(leaving);
  stopCrash();  // never judged, and no crash sound after this
  if (!leaving) return;
  if (auto* slate = playPart("slate"))
    if (auto* effect = dynamic_cast<rt::MovieClip*>(slate->getChildByName("deleteEffect"))) {
      effect->setFrameScript(effect->totalFrames(), nullptr);
      effect->gotoAndStop(1);
    }
  stopEngine();
  if (crashSndChannel) crashSndChannel->stop();
}

void VedeVuvOzu::removeAllStuff() {
  stopEngine();
  frames::SequenceGame::removeAllStuff();
  _mainMc.reset();  // the shell removes the art; the game keeps no hold on it
}

}  // namespace games
