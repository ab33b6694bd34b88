/*
 * Takes the child from a game tile into a running mini-game and back again. loadGame splits the
 * tile's name, clears the selection screen, makes the game object and asks for its art; postloader
 * then puts the art on the stage and hands it over through setHome. goHome, or launchFailed when
 * something is missing, ends the launch and brings a shell screen back. While a game runs, its
 * stage events feed the usage reports, the rating box and the adverts. gameInstance marks a game
 * in progress, and each launch has its own scope so that late art answers can be dropped.
 */
#include "shell/GameLauncher.h"
#include "shell/DamagedGameNotice.h"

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
#include "shell/BackgroundMusic.h"
#include "shell/CategoryScreen.h"
#include "shell/Clips.h"
#include "shell/DoccumentClass.h"
#include "shell/GameSelection.h"
#include "shell/SettingsActions.h"
#include "shell/ShellTexts.h"
#include "shell/Utilities.h"

namespace shell {

namespace {

// Milliseconds, so the rating box waits 1.8 seconds when adverts are on.
constexpr double kRatingDelayMs = 1800;

}  // namespace

GameLauncher::GameLauncher(DoccumentClass& shell) : m_shell(shell), swf_Loader(std::make_shared<rt::Container>()) {
  swf_Loader->setName("swf_Loader");
}

GameLauncher::~GameLauncher() {
  // The scope is cancelled first, so no listener or timer can call into the launcher while its
  // game and clips are being taken down.
  m_scope.cancel();
  if (m_launch) m_launch->cancel();
  gameInstance.reset();
  takeOffAsOwnerGoes({swf_Loader.get(), bt.get()});
}

void GameLauncher::listenForGameReports() {
  rt::ListenOptions o;
  o.key = "GameLauncher.fluryHandler";
  o.token = m_scope.token();
  m_shell.stage().addEventListener(DoccumentClass::FLURY_EVENT, [this](rt::Event& e) { fluryHandler(e); }, o);
  // A game that finds its own files damaged says so before it sends the
  // child back: the game selection then tells the child.
  rt::ListenOptions d;
  d.key = "GameLauncher.gameDamaged";
  d.token = m_scope.token();
  m_shell.stage().addEventListener(GAME_DAMAGED, [this](rt::Event&) { m_gameDamaged = true; }, d);
}

// ---- Launch ----------------------------------------------------------------------------

void GameLauncher::loadGame(const std::string& tileName) {
  // One game at a time: a second tap while the first game is still loading ends here too, because
  // gameInstance is set before the art arrives.
  if (gameInstance) {
    rt::log("loadGame " + tileName + ": a game is already running; ignored");
    return;
  }
  m_shell.stopAllSounds();
  m_shell.addLoadScreen();
  m_shell.music().forget();
  // Fills gameName and typ, which the registry lookup and the art path below depend on.
  splitTileName(tileName);
  leaveSelectionScreen();

  gameInstance = GameRegistry::instance().create(gameName, m_shell.stage());
  if (!gameInstance) {
    launchFailed("no game class is named " + gameName);
    return;
  }
  // A scope for this launch alone. goHome cancels it, so art that arrives after the child has left
  // no longer reaches postloader.
  m_launch = m_scope.child();
  const rt::Token tok = m_launch->token();
  m_shell.loadArt(std::string(GAME_FOLDER) + gameName + DoccumentClass::ART_SUFFIX, [this, tok](bool ok) {
    if (tok.alive()) postloader(ok);
  });
}

void GameLauncher::leaveSelectionScreen() {
  GameSelection& selection = m_shell.selection();
  selection.removeBackButton();
  // Positions are kept before the icon strip and category bar are removed, so the child can come
  // back to the same place.
  selection.keepPositions();
  m_shell.settings().removeBackButton();
  selection.removeIconStrip();
  selection.removeCategoryBar();
  if (rt::Container* canvas = m_shell.homeCanvas()) canvas->setVisible(false);
  // The home frame's banner and title would show through a game's see-through parts.
  if (m_shell.root)
    for (const char* name : {"infoPanel", "TitleText"})
      if (auto* o = m_shell.root->getChildByName(name)) o->setVisible(false);
}

void GameLauncher::splitTileName(const std::string& tileName) {
  // For "ZodureRorav_SEQ" the cut is at 11, giving the game "ZodureRorav" and typ "SEQ". A third
  // part after another underscore is dropped. Without an underscore the whole name is the game and
  // typ stays empty.
  const size_t cut = tileName.find('_');
  gameName = tileName.substr(0, cut);
  m_typSet = cut != std::string::npos;
  typ.clear();
  if (m_typSet) {
    const size_t next = tileName.find('_', cut + 1);
    typ = tileName.substr(cut + 1, next == std::string::npos ? std::string::npos : next - cut - 1);
  }
  // The tutorial tile plays the video of the category on show.
  if (typ == "TUT") typ = m_shell.selection().currentSelection;
}

void GameLauncher::postloader(bool ok) {
  // Done for both outcomes, so a failed load does not leave the load screen standing.
  m_shell.removeLoadScreen();
  rt::ClipPtr art = ok ? rt::ArtLibrary::instance().create(gameName) : nullptr;
  if (!art) {
    launchFailed("the art of " + gameName + " (" + GAME_FOLDER + gameName + DoccumentClass::ART_SUFFIX +
                 ") did not load");
    return;
  }
  // The loaded art stays in the holder until the next launch loads over it.
  Utilities::clean(swf_Loader.get());
  clip = art;
  swf_Loader->addChild(clip);
  m_shell.stage().addChild(swf_Loader);
  // The button has to exist before setHome, because the game receives it as an argument.
  m_shell.placeBackButton(bt, "bt", 0.12, m_shell.cornerButtonPlace(), [this] { goHome(); });
  if (!m_typSet) typ.clear();
  m_shell.sendEvent(services::FirebaseHandler::events.GAME_OPENED_SUBSCRIBED,
                    {{services::FirebaseHandler::params.GAME_NAME_SUBSCRIBED, gameName + " " + typ}});
  m_shell.stopAllSounds();
  m_shell.music().forget();
  const ShellTexts& t = m_shell.texts();
  // The tutorial player needs the language code to choose its video, so it gets the longer call;
  // the other games take the seven-argument form.
  if (gameName == "video")
    gameInstance->setHome(clip, bt, typ, t.jsongamedata, t.customFont, t.customFontClass, t.fontLoader.get(),
                          t.language);
  else
    gameInstance->setHome(clip, bt, typ, t.jsongamedata, t.customFont, t.customFontClass, t.fontLoader.get());
}

void GameLauncher::launchFailed(const std::string& why) {
  // The child stays where they were: the game-selection screen comes back.
  rt::log("game launch: " + why + "; back to the game-selection screen");
  // Cancelled first so that a pending art answer can't reach a game that is being given up.
  if (m_launch) m_launch->cancel();
  releaseGame();
  m_shell.removeLoadScreen();
  m_shell.callIconScreen();
  // The notice is shown right here, so the flag is cleared to keep goHome from showing it a second
  // time.
  m_gameDamaged = false;
  showDamagedGameNotice(m_shell);
}

void GameLauncher::releaseGame() {
  // Empties gameInstance at once, so reports are ignored and a new launch is accepted, while the
  // object itself lives on in the posted task.
  if (!gameInstance) return;
  // The game may be in the middle of one of its own handlers: it goes once they return.
  rt::Runtime::get().loop().post([game = std::move(gameInstance)] {});
  gameInstance.reset();
}

// ---- Return -----------------------------------------------------------------------------

void GameLauncher::goHome() {
  if (m_launch) m_launch->cancel();
  if (gameInstance) {
    // The game tears itself down while it is still whole; just then is it released.
    gameInstance->removeAllStuff();
    releaseGame();
  }
  rt::ClipPtr& iconBack = m_shell.selection().iconBack;
  if (!iconBack) {
    if (swf_Loader) swf_Loader->removeFromParent();
    takeOff(bt);
  }
  m_shell.categories().removeMainBackButton();
  if (m_shell.root) m_shell.root->gotoAndStop(1);
  m_shell.music().forget();
  // With the selection's back button on show the way leads to the main screen, whatever
  // currentScreen says. Without it, currentScreen tells which screen the game was started from.
  if (iconBack) {
    takeOff(iconBack);
    m_shell.stopAllSounds();
    shell::playClickSound3();
    m_shell.call_mainScreen();
  } else if (m_shell.currentScreen == "iconScreen") {
    shell::playClickSound3();
    m_shell.callIconScreen();
  } else if (m_shell.currentScreen == "mainScreen") {
    shell::playClickSound3();
    m_shell.call_mainScreen();
  }
  // Comes after the screen has been rebuilt, so the notice is not covered or cleared by it.
  if (m_gameDamaged) {
    m_gameDamaged = false;
    showDamagedGameNotice(m_shell);
  }
}

void GameLauncher::removeHomeButton() { takeOff(bt); }

// ---- Game reports --------------------------------------------------------------------------

void GameLauncher::fluryHandler(rt::Event&) {
  if (!gameInstance) return;  // no game running: nothing to report
  const std::string event = gameInstance->FlurryEvent;
  const std::string action = gameInstance->FluryAction;
  if (event == "Level Started") ++m_gameCounter;
  // The event names must match the games' strings letter for letter, odd spelling included. Five
  // "Level Started" reports followed by a completed level bring up the rating box and set the
  // count back to 0.
  if ((event == "Level Copmpleted" || event == "Back Button Pressed") && !isRatingDone() && m_gameCounter == 5) {
    m_gameCounter = 0;
    // With adverts on, the same back press may show an advert just below, so the box waits its
    // turn.
    if (services::RemoteConfigFirebase::canShowAds())
      rt::delayCall(kRatingDelayMs, [] { services::RateBox::showRateBox(); }, m_scope.token());
    else
      services::RateBox::showRateBox();
  }
  if (event == "Back Button Pressed" && services::RemoteConfigFirebase::canShowAds() && _isTimerCompleted) {
    services::AdsHandler::showInterstitialAd();
    // Closes the gap again: no further advert is shown until a timer from AdsTimer has run out.
    _isTimerCompleted = false;
  }
  if (m_shell.usageAnalytics) m_shell.usageAnalytics->track(gameName + " " + typ, {{"Action", event + " " + action}});
}

bool GameLauncher::isRatingDone() {
  return rt::records("ratingDone").get("inventory").get("isRatingDone").asBool(false);
}

// ---- Advert gap -----------------------------------------------------------------------------

void GameLauncher::AdsTimer() {
  // Timers that have ended are dropped here, never inside their own listener.
  std::erase_if(m_gapTimers, [](const std::shared_ptr<rt::Timer>& t) { return !t->running(); });
  auto timer = std::make_shared<rt::Timer>(ADVERT_GAP_MS, 1, m_scope.token());
  rt::ListenOptions o;
  o.token = timer->ownScope().token();
  timer->addEventListener(rt::ev::TIMER_COMPLETE, [this](rt::Event&) { AdsTimerEnded(); }, o);
  // MyTimer points to the newest timer, while m_gapTimers keeps the earlier ones alive until they
  // have ended.
  MyTimer = timer;
  m_gapTimers.push_back(timer);
  timer->start();
}

void GameLauncher::AdsTimerEnded() {
  // Any gap timer that ends opens the way for an advert. If A and then B were started, the end of
  // A sets the flag and stops B, which is then silent.
  _isTimerCompleted = true;
  // The latest timer is stopped for good; timers between it and this one go on.
  if (MyTimer) {
    MyTimer->reset();
    MyTimer->removeAllListeners();
  }
}

}  // namespace shell
