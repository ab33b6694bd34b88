// Launching a mini-game from its tile, taking the child back, the game
// reports and the advert gap.
#include <algorithm>

#include "platform/Art.h"
#include "platform/Log.h"
#include "platform/Records.h"
#include "platform/Runtime.h"
#include "services/AdsHandler.h"
#include "services/FirebaseHandler.h"
#include "services/RateBox.h"
#include "services/RemoteConfigFirebase.h"
#include "services/UsageAnalytics.h"
#include "shell/Clips.h"
#include "shell/DoccumentClass.h"
#include "shell/Utilities.h"

namespace shell {

namespace {

constexpr double kRatingDelayMs = 1800;

}  // namespace

// ---- Launch ----------------------------------------------------------------------------

void DoccumentClass::loadGame(const std::string& tileName) {
  if (gameInstance) {
    rt::log("loadGame " + tileName + ": a game is already running; ignored");
    return;
  }
  step("loadGame");
  takeOff(iconBack);
  stopAllSounds();
  addLoadScreen();
  backgrndSoundChannel.reset();
  splitTileName(tileName);
  if (_iconselectionScroll) _iconselectionScrollPos = _iconselectionScroll->position();
  takeOff(backBtn);
  if (_iconContainer) {
    if (_iconScroll) _iconScrollPos = _iconScroll->position();
    removeIconStrip();
  }
  if (_iconselectionContainer) removeCategoryBar();
  if (rt::Container* canvas = homeCanvas()) canvas->setVisible(false);
  // The home frame's banner and title would show through a game's see-through parts.
  if (root)
    for (const char* name : {"infoPanel", "TitleText"})
      if (auto* o = root->getChildByName(name)) o->setVisible(false);

  gameInstance = GameRegistry::instance().create(gameName, stage());
  if (!gameInstance) {
    launchFailed("no game class is named " + gameName);
    return;
  }
  m_launch = m_scope.child();
  const rt::Token tok = m_launch->token();
  loadArt(std::string(GAME_FOLDER) + gameName + ART_SUFFIX, [this, tok](bool ok) {
    if (tok.alive()) postloader(ok);
  });
}

void DoccumentClass::splitTileName(const std::string& tileName) {
  const size_t cut = tileName.find('_');
  gameName = tileName.substr(0, cut);
  m_typSet = cut != std::string::npos;
  typ.clear();
  if (m_typSet) {
    const size_t next = tileName.find('_', cut + 1);
    typ = tileName.substr(cut + 1, next == std::string::npos ? std::string::npos : next - cut - 1);
  }
  // The tutorial tile plays the video of the category on show.
  if (typ == "TUT") typ = currentSelection;
}

void DoccumentClass::postloader(bool ok) {
  step("postloader");
  removeLoadScreen();
  rt::ClipPtr art = ok ? rt::ArtLibrary::instance().create(gameName) : nullptr;
  if (!art) {
    launchFailed("the art of " + gameName + " (" + GAME_FOLDER + gameName + ART_SUFFIX + ") did not load");
    return;
  }
  // The loaded art stays in the holder until the next launch loads over it.
  Utilities::clean(swf_Loader.get());
  clip = art;
  swf_Loader->addChild(clip);
  stage().addChild(swf_Loader);
  if (bt) bt->removeFromParent();
  bt = makeBackButton(0.12, iphoneX ? rt::Point{30, 20} : rt::Point{10, 10});
  if (!m_typSet) typ.clear();
  if (fireEvent)
    fireEvent(services::FirebaseHandler::events.GAME_OPENED_SUBSCRIBED,
              {{services::FirebaseHandler::params.GAME_NAME_SUBSCRIBED, gameName + " " + typ}});
  if (bt) {
    bt->setName("bt");
    rt::ListenOptions o;
    o.token = bt->ownScope().token();
    bt->addEventListener(rt::ev::CLICK, [this](rt::Event&) { goHome(); }, o);
  }
  stopAllSounds();
  backgrndSoundChannel.reset();
  if (gameName == "video")
    gameInstance->setHome(clip, bt, typ, jsongamedata, customFont, customFontClass, fontLoader.get(), language);
  else
    gameInstance->setHome(clip, bt, typ, jsongamedata, customFont, customFontClass, fontLoader.get());
}

void DoccumentClass::launchFailed(const std::string& why) {
  // The child stays where they were: the game-selection screen comes back.
  rt::log("game launch: " + why + "; back to the game-selection screen");
  if (m_launch) m_launch->cancel();
  releaseGame();
  removeLoadScreen();
  callIconScreen();
}

void DoccumentClass::releaseGame() {
  if (!gameInstance) return;
  // The game may be in the middle of one of its own handlers: it goes once they return.
  rt::Runtime::get().loop().post([game = std::move(gameInstance)] {});
  gameInstance.reset();
}

// ---- Return -----------------------------------------------------------------------------

void DoccumentClass::goHome() {
  step("goHome");
  if (m_launch) m_launch->cancel();
  if (gameInstance) {
    gameInstance->removeAllStuff();
    releaseGame();
  }
  if (!iconBack) {
    if (swf_Loader) swf_Loader->removeFromParent();
    takeOff(bt);
  }
  takeOff(mainBackBtn);
  if (root) root->gotoAndStop(1);
  backgrndSoundChannel.reset();
  if (iconBack) {
    takeOff(iconBack);
    stopAllSounds();
    playClickSound3();
    call_mainScreen();
  } else if (currentScreen == "iconScreen") {
    playClickSound3();
    callIconScreen();
  } else if (currentScreen == "mainScreen") {
    playClickSound3();
    call_mainScreen();
  }
}

// ---- Game reports --------------------------------------------------------------------------

void DoccumentClass::fluryHandler(rt::Event&) {
  if (!gameInstance) return;  // no game running: nothing to report
  const std::string event = gameInstance->FlurryEvent;
  const std::string action = gameInstance->FluryAction;
  if (event == "Level Started") ++m_gameCounter;
  if ((event == "Level Copmpleted" || event == "Back Button Pressed") && !isRatingDone() && m_gameCounter == 5) {
    m_gameCounter = 0;
    if (services::RemoteConfigFirebase::canShowAds())
      rt::delayCall(kRatingDelayMs, [] { services::RateBox::showRateBox(); }, m_scope.token());
    else
      services::RateBox::showRateBox();
  }
  if (event == "Back Button Pressed" && services::RemoteConfigFirebase::canShowAds() && _isTimerCompleted) {
    services::AdsHandler::showInterstitialAd();
    _isTimerCompleted = false;
  }
  usageAnalytics->track(gameName + " " + typ, {{"Action", event + " " + action}});
}

bool DoccumentClass::isRatingDone() {
  return rt::records("ratingDone").get("inventory").get("isRatingDone").asBool(false);
}

// ---- Advert gap -----------------------------------------------------------------------------

void DoccumentClass::AdsTimer() {
  // Timers that have ended are dropped here, never inside their own listener.
  std::erase_if(m_gapTimers, [](const std::shared_ptr<rt::Timer>& t) { return !t->running(); });
  auto timer = std::make_shared<rt::Timer>(ADVERT_GAP_MS, 1, m_scope.token());
  rt::ListenOptions o;
  o.token = timer->ownScope().token();
  timer->addEventListener(rt::ev::TIMER_COMPLETE, [this](rt::Event&) { AdsTimerEnded(); }, o);
  MyTimer = timer;
  m_gapTimers.push_back(timer);
  timer->start();
}

void DoccumentClass::AdsTimerEnded() {
  _isTimerCompleted = true;
  // The latest timer is stopped for good; timers between it and this one go on.
  if (MyTimer) {
    MyTimer->reset();
    MyTimer->removeAllListeners();
  }
}

}  // namespace shell
