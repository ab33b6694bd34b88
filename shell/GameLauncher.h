#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Events.h"
#include "platform/MovieClip.h"
#include "platform/Scope.h"
#include "platform/Timer.h"
#include "shell/GameContract.h"

namespace shell {

class DoccumentClass;

// Launching a mini-game from its tile, taking the child back, the game
// reports (usage analytics, the rating prompt, the interstitial on Back)
// and the advert gap.
class GameLauncher {
 public:
  static constexpr const char* GAME_FOLDER = "GameSwf/";
  static constexpr double ADVERT_GAP_MS = 7500;

  explicit GameLauncher(DoccumentClass& shell);
  ~GameLauncher();
  GameLauncher(const GameLauncher&) = delete;
  GameLauncher& operator=(const GameLauncher&) = delete;
  // Cancels every listener, timer and load this concern has pending.
  void cancelPending() { m_scope.cancel(); }

  // Listens for the games' reports on the stage ("FluryEvent").
  void listenForGameReports();
  // A tap on a game tile: the game class the tile names, with its art.
  void loadGame(const std::string& tileName);
  void postloader(bool ok);
  void goHome();
  void removeHomeButton();
  void fluryHandler(rt::Event& e);
  // Opens the advert gap 7500 ms later (each call its own timer).
  void AdsTimer();
  void AdsTimerEnded();
  [[nodiscard]] static bool isRatingDone();

 private:
  DoccumentClass& m_shell;  // first: the members below are made with it

 public:
  std::shared_ptr<MiniGame> gameInstance;  // the running game, or none
  std::string gameName, typ;
  std::shared_ptr<rt::Container> swf_Loader;  // holds a running game's art
  rt::ClipPtr clip;                           // the root clip of that art
  rt::ClipPtr bt;                             // the running game's home button
  std::shared_ptr<rt::Timer> MyTimer;         // the latest advert-gap timer
  bool _isTimerCompleted = false;             // the advert gap is open
  double m_gameCounter = 0;                   // "Level Started" reports since the last rating prompt

 private:
  void leaveSelectionScreen();
  void splitTileName(const std::string& tileName);
  void launchFailed(const std::string& why);
  void releaseGame();

  bool m_typSet = false;                 // the launched tile's name had a category code
  bool m_gameDamaged = false;            // the running game said its files are damaged
  std::unique_ptr<rt::Scope> m_launch;   // the game art load under way
  std::vector<std::shared_ptr<rt::Timer>> m_gapTimers;  // advert-gap timers still counting
  rt::Scope m_scope;
};

}  // namespace shell
