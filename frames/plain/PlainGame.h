#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frames/common/SelectionScreen.h"
#include "frames/plain/PlainProgress.h"
#include "platform/Geometry.h"
#include "platform/Loaders.h"
#include "platform/MovieClip.h"
#include "platform/Scope.h"
#include "platform/Sound.h"
#include "platform/Stage.h"
#include "shell/GameContract.h"
#include "shell/ScrollController.h"

namespace pugi {
class xml_document;
}

namespace shell {
class loadFont;
}

namespace frames::plain {

// The values every plain game gives its frame.
struct PlainValues {
  std::string recordName;      // the progress record (the class name in the path-tile games)
  rt::FileRef levelFile;       // "Xml/..."
  std::string gameName;        // the title's key in the game text table
  std::string music;           // path from the data folder ("CommonSounds/...")
  int numberOfLevels = 30;     // bound of the unlock rule
  CreatedLevel created = CreatedLevel::Unset;
  // Notched screen: width / height at least 1.8, only the two exact sizes
  // 2436 x 1125 and 1218 x 563, or either.
  enum class Notch { Ratio, ExactSizes, Either };
  Notch notch = Notch::Ratio;
  // A pressed level button shrinks with a click and Back clicks; some arrow
  // games have neither.
  bool clickSounds = true;
  // After a win the next level opens, except after the fifteenth and every
  // later one (the selection screen returns), only after the fifteenth, or never.
  enum class AfterWin { BackFromSixteenth, BackAtSixteenth, NextAlways };
  AfterWin afterWin = AfterWin::BackFromSixteenth;
  // When adverts may show, Back reports and then waits this long before the
  // selection screen shows, so that the shell's interstitial comes first
  // (0: at once).
  int backAdvertPauseMs = 0;
  // The shell's home button keeps the size the shell gave it (else 0.1 of
  // the height); the own back button's place on other and on notched
  // screens (else the home button's).
  bool homeKeepsSize = false;
  std::optional<rt::Point> backAt, backAtNotched;
  // The level selection's layout (shares of the screen height): the scroll
  // area's top, screen 1's y (and the spacer's before the screens' run);
  // the first scroll brings the saved screen's y less this share of its
  // height to the top (unset: its drawn top edge); Reset's inset from the
  // right edge (of the width), on other and on notched screens.
  struct Selection {
    double top = 0.17, firstY = 0.45, spacerY = 0.3;
    std::optional<double> scrollBack;
    double scrolledTopBelow = 0;  // unset `scrollBack`: the drawn top this far (of the height) under the list's top
    double resetInset = 0.01, resetInsetNotched = 0.01;
  };
  Selection selection{};
  // The category title reads this text key whatever the tile (else the tile's own).
  std::string categoryTitleKey;
};

// The common frame of the plain games: the game contract (construction with
// the stage, `setHome`, `removeAllStuff`, reports), the screen measure, the
// music loop, the level file, the progress record with its unlock rule, the
// level selection screen with its press-shrink, locked-level and
// reset-progress dialogs, the game's own back button and the tear-down.
//
// A game's frame derives from it: it reads the level file into its levels
// (`processedXML`), builds a level (`buildLevel`) and stops what a level
// runs (`stopLevel`). Each level visit has its own scope (`levelToken()`);
// leaving the level cancels it, so nothing of a left level runs afterwards.
class PlainGame : public shell::MiniGame {
 public:
  PlainGame(rt::Stage& stage, PlainValues values);
  ~PlainGame() override;
  PlainGame(const PlainGame&) = delete;
  PlainGame& operator=(const PlainGame&) = delete;

  void setHome(rt::ClipPtr mc, rt::ClipPtr bt, const std::string& typ, std::shared_ptr<const shell::GameTexts> ldata,
               const std::string& font, const std::string& fontclass, shell::loadFont* loadfont) override;
  void removeAllStuff() override;
  // The click of the game's own back button.
  void backBtnPress();

  [[nodiscard]] const PlainValues& values() const { return m_values; }
  [[nodiscard]] const PlainProgress& progress() const { return *m_progress; }
  [[nodiscard]] bool inLevel() const { return m_inLevel; }
  [[nodiscard]] int level() const { return lvl_number; }
  [[nodiscard]] bool notched() const { return iphoneX; }
  [[nodiscard]] double layoutWidth() const { return _width; }
  [[nodiscard]] double layoutHeight() const { return _height; }
  [[nodiscard]] const rt::ClipPtr& mainClip() const { return _mc; }
  [[nodiscard]] const rt::ClipPtr& ownBackButton() const { return backBtn; }
  [[nodiscard]] const rt::ClipPtr& homeButton() const { return _bt; }
  [[nodiscard]] shell::ScrollController* levelList() const { return m_list.scroller(); }
  [[nodiscard]] const std::vector<rt::MovieClip*>& selectionScreens() const { return SelectionArr; }
  [[nodiscard]] bool levelsRead() const { return m_levelsRead; }
  [[nodiscard]] int curSelectionScreen() const { return curSelction; }

 protected:
  virtual void displaySettings();
  // Height to `percent` of the screen height, the width keeping the aspect.
  void scalingheight(rt::DisplayObject* clip, double percent) const;
  void loopSound();
  void loadXml();
  // Reads the arrived level file into the game's levels.
  virtual void processedXML(const pugi::xml_document& doc) = 0;
  // Whether a level index can be opened (it is in the file and valid).
  [[nodiscard]] virtual bool playable(int index) const = 0;

  // The level selection screen and its dialogs.
  void call_ShiftSelScreen();
  // The locked-level dialog; `unreadable`: the level cannot be read.
  void popUpFunction(bool unreadable = false);
  void rstPopup();
  void resetLevels();

  // Opens a level: from a button (screen and position from 1) or, without,
  // the record's `currentselLevel`; writes it, reports, swaps the buttons
  // and calls `buildLevel`.
  void startGame(std::optional<std::pair<int, int>> button);
  virtual void buildLevel() = 0;
  // Stops everything the level runs (sounds, timers, tweens, cues) as the
  // level is left by Back or tear-down.
  virtual void stopLevel() = 0;
  // After a win: the unlock rule for the next index, then `btnNext`.
  void unlockAfterWin();
  // The last of `numberOfLevels` was won: back to the selection screen (a
  // game with a "Play Again" dialog shows it instead).
  virtual void lastLevelWon() { leaveLevel(false); }
  // Opens the next level, or returns to the selection screen after the
  // last one of a screen as Back does (its report and click).
  void btnNext();
  // Leaves the level for the selection screen; `pressed` when by Back.
  void leaveLevel(bool pressed);
  // Back was pressed and the level waits out the advert pause: stop the run
  // and disarm the level's inputs now.
  virtual void disarmForBack() {}

  // The game cannot go on (no level file, art it cannot play without):
  // a log line, and the shell takes the child back to the game selection.
  void giveUp(const std::string& why);
  void report(const std::string& event);
  [[nodiscard]] std::string gameText(const std::string& key) const;
  void setText(rt::DisplayObject* field, const std::string& text, double size, const std::string& colour) const;
  // The game font as the shared dialogs draw with it.
  [[nodiscard]] GameFont gameFont() const;
  rt::MovieClip* part(rt::Container* parent, const std::string& name) const;
  [[nodiscard]] rt::MovieClip* mcPart(const std::string& name) const { return part(_mc.get(), name); }
  static void toFront(rt::DisplayObject* o);

  // Runs `fn` once when `clip` reaches `frame`, in a callback of its own
  // after the frame (so it may change or remove the clip), while the level lasts.
  void cue(rt::MovieClip* clip, int frame, std::function<void()> fn);
  // Plays the `victoryAnimation` over the screen from its first frame and
  // runs `then` at its last (at once, in a later callback, without the art).
  void playVictory(std::function<void()> then);
  // The result dialog `godialog` at the centre on `frame`, its text the game
  // text of `key`, above the tutorial overlay (so a replay of the cards
  // never hides it) and below the back button.
  void showResultDialog(int frame, const std::string& key);
  // Plays a sound once in the level's scope; `playOn` first stops what the
  // channel plays and keeps the new one there.
  void playSound(const std::string& path);
  void playOn(std::shared_ptr<rt::SoundChannel>& channel, const std::string& path);
  static void stopChannel(std::shared_ptr<rt::SoundChannel>& channel);

  [[nodiscard]] rt::Token gameToken() const { return m_gameScope.token(); }
  [[nodiscard]] rt::Token levelToken() const { return m_levelScope ? m_levelScope->token() : gameToken(); }

  PlainValues m_values;
  rt::Stage& _stage;
  double _width = 0, _height = 0;
  bool iphoneX = false;
  int numberOfLevels = 30;
  int lvl_number = 0;
  std::unique_ptr<PlainProgress> m_progress;

  rt::ClipPtr _mc, _bt, backBtn;
  std::string gametyp, gtype, color;
  std::shared_ptr<const shell::GameTexts> jsonData;
  shell::loadFont* fontLoader = nullptr;
  std::string customFont, customFontClass;
  std::shared_ptr<rt::Sound> m_music;
  std::shared_ptr<rt::SoundChannel> m_musicChannel;

  std::vector<rt::MovieClip*> SelectionArr;
  int curSelction = 0;
  static constexpr double SCALE_DOWN = 0.8;
  PressShrink m_pressShrink;
  LevelList m_list{"containerSelection", "content"};

  bool m_levelsRead = false;
  bool m_inLevel = false;
  bool m_tornDown = false;
  bool m_backPending = false;
  rt::Scope m_gameScope;
  std::unique_ptr<rt::Scope> m_levelScope;
};

}  // namespace frames::plain
