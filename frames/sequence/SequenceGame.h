#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frames/sequence/GameChannel.h"
#include "frames/sequence/SequenceLevels.h"
#include "frames/sequence/SequenceProgress.h"
#include "frames/sequence/SequenceValues.h"
#include "platform/Loop.h"
#include "platform/MovieClip.h"
#include "platform/Scope.h"
#include "platform/Sound.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "shell/GameContract.h"
#include "shell/ScrollController.h"

namespace pugi {
class xml_document;
}

namespace frames {

// The sequence game frame: a level selection screen of numbered buttons, a
// grid with a character, a program strip filled from a command palette, a
// run of that program step by step, the result dialog, tutorial cards, the
// hint and the progress record. A game derives from it, hands its values to
// the constructor and overrides the steps in which it differs.
//
// The art clip's frame 1 is the level selection screen and frame 2 the play
// screen; every part is found by its name. Each level visit has its own
// scope (and each run a scope inside it): leaving the level cancels it, so
// nothing of a left level runs afterwards.
class SequenceGame : public shell::MiniGame {
 public:
  // Where a level stands: editing its program, running it, in the victory
  // animation, or showing the result dialog.
  enum class LevelState { None, Editing, Running, Victory, Dialog };

  SequenceGame(rt::Stage& stage, SequenceValues values);
  ~SequenceGame() override;
  SequenceGame(const SequenceGame&) = delete;
  SequenceGame& operator=(const SequenceGame&) = delete;

  // ---- The game contract.
  void setHome(rt::ClipPtr mc, rt::ClipPtr bt, const std::string& typ, std::shared_ptr<const shell::GameTexts> ldata,
               const std::string& font, const std::string& fontclass, shell::loadFont* loadfont) override;
  void removeAllStuff() override;
  // The tap on the game's own back button.
  void backBtnPress();

  // ---- What the game shows (read by tests and the games).
  [[nodiscard]] const SequenceValues& values() const { return m_values; }
  [[nodiscard]] const std::vector<SequenceLevel>& levels() const { return m_levels; }
  [[nodiscard]] const SequenceProgress& progress() const { return m_progress; }
  [[nodiscard]] LevelState state() const { return m_state; }
  [[nodiscard]] bool inLevel() const { return m_inLevel; }
  [[nodiscard]] bool leaving() const { return m_leaving; }
  [[nodiscard]] int level() const { return lvl; }
  [[nodiscard]] int goalsTaken() const { return starsTaken; }
  [[nodiscard]] int hintCount() const { return hint_count; }
  [[nodiscard]] bool notched() const { return iphoneX; }
  [[nodiscard]] double layoutWidth() const { return _width; }
  [[nodiscard]] double layoutHeight() const { return _height; }
  [[nodiscard]] const rt::ClipPtr& mainClip() const { return _mainMc; }
  [[nodiscard]] const rt::ClipPtr& ownBackButton() const { return backBtn; }
  [[nodiscard]] const std::vector<rt::MovieClip*>& strip() const { return dispArr; }
  [[nodiscard]] shell::ScrollController* levelList() const { return m_scroller.get(); }

 protected:
  // ---- Set-up (the game contract's side).
  virtual void displaySettings();
  // Fits a clip's height to `fraction` of the layout height (or of `ref`),
  // keeping its aspect ratio.
  void scalingheight(rt::DisplayObject* clip, double fraction, double ref = 0) const;
  void startMusic();
  void loopSound();
  void loadXml();
  void processXML(const pugi::xml_document& doc);

  // ---- Level selection screen.
  virtual void call_ShiftSelScreen();
  void armLevelButton(rt::MovieClip* button, int page, int position);
  void onMouseDown(rt::MovieClip* button);
  void onMouseUp(rt::MovieClip* button);
  void popUpFunction();
  void rstPopup();
  void resetLevels();
  // Whether a level (index from 0) can be played when its button is open.
  [[nodiscard]] virtual bool playable(int levelIndex) const;

  // ---- Level set-up.
  // From a level button (page and position from 1), or for `lvl` as it
  // stands; with `keepStrip` the program stays in the strip.
  void setGame(std::optional<std::pair<int, int>> button, bool keepStrip);
  virtual void layOutPlayScreen();
  virtual void setUpBoard();
  virtual void placeCharacter();
  virtual void setUpHint();
  virtual void buildStrip();
  virtual void armKeys();
  virtual void disarmKeys();
  void armResetButton();
  // What a game adds once a level is set up (an intro, an automatic hint).
  virtual void onLevelSetUp() {}

  // ---- Program strip and command palette.
  void fn_down(rt::MovieClip* key);
  void fn_up();
  void fn_o_down(rt::MovieClip* slot);
  void fn_o_up();
  void fn_deleteEffect();
  void addListenr();
  void removeListenr();
  void resetInput();
  void resetDeleteEffect();
  // The sounds of letting go of a key or a placed key, and of deleting one.
  virtual void playReleaseClick();
  virtual void playDeleteSound();
  // The face a key writes into a slot ("" when it has none).
  [[nodiscard]] virtual std::string faceOfKey(const rt::MovieClip& key) const;
  [[nodiscard]] static bool isGhost(const rt::MovieClip& slot);
  [[nodiscard]] static bool isEmpty(const rt::MovieClip& slot) { return slot.currentFrame() == 1; }
  [[nodiscard]] bool tapTarget(const rt::MovieClip& slot) const;
  // The slots' places in the strip panel, in strip order.
  [[nodiscard]] std::vector<rt::Point> slotPositions() const;

  // ---- Tutorial cards and hint.
  [[nodiscard]] virtual std::vector<CardDef> cardsOf(int levelIndex) const;
  void layOutShowTutorial();
  void tutorial_1();
  void showIcon(const CardDef& card);
  // Puts the tutorial hand's fingertip on the palette key with that face
  // (the palette is laid out for the screen, so the art cannot place it).
  void pointHandAt(const std::string& face);
  void nextTut();
  void showTUT();
  void showHint();

  // ---- Run.
  virtual void onplatBtnPress();
  // At the play press, once the run's program is taken and before its first step.
  virtual void onRunStarted() {}
  virtual void onPlay();
  // Runs one command by its face; each command ends in nextStep (or the
  // game's own completion).
  virtual void runCommand(const std::string& face);
  // Work at the start of every step and at the end of the run (the turning
  // model takes a goal item under the character here).
  virtual void onStepStart();
  // Schedules the next step after `ms` (at once for 0 or less).
  void nextStep(double ms);
  void moveUp();
  void moveDown();
  void moveLeft();
  void moveRight();
  void moveForward();
  // One cell by (dRow, dCol); `word` is the command's face.
  virtual void move(int dRow, int dCol, const std::string& word);
  virtual void moveSounds(const std::string& word);
  [[nodiscard]] virtual bool isBlocking(const rt::MovieClip& cell) const;
  virtual void glide(rt::MovieClip* target, const std::string& word);
  virtual void arrived(rt::MovieClip* target);
  virtual void moveBlocked(rt::MovieClip* target, const std::string& word);
  // A quarter turn: +1 to the right, -1 to the left.
  virtual void turn(int quarter);
  virtual void Jump();
  virtual void actionHit(rt::MovieClip* cell);
  [[nodiscard]] virtual bool isWon() const;
  virtual void checkGameOver();
  virtual void win();
  virtual void loss();
  virtual void showWinDialog();
  void openDialog(int frame, const std::string& heading);
  // Frame 1 of the result dialog follows a loss, and in a game that offers
  // its last level again also a win: its stars show which.
  void showDialogWon(bool won);
  void closeDialog();
  void resetAll(bool keepStrip);
  void fn_replay();
  virtual void stopRun(bool leaving);

  // ---- Leaving and tear-down.
  void forAdsDelay();
  // What a game adds to leaving a level, before the selection screen shows.
  virtual void onLevelLeft() {}

  // ---- Helpers.
  void report(const std::string& event);
  [[nodiscard]] std::string gameText(const std::string& key) const;
  // Sets a field's text and styles it with the game's font (the text shows
  // even when the font service is missing).
  void setText(rt::DisplayObject* field, const std::string& text, double size,
               std::optional<std::string> colour = std::nullopt) const;
  // A named child clip of `parent`; nullptr with one log line when missing.
  rt::MovieClip* part(rt::Container* parent, const std::string& name) const;
  [[nodiscard]] rt::MovieClip* playPart(const std::string& name) const { return part(_mainMc.get(), name); }
  [[nodiscard]] rt::MovieClip* cellAt(int row, int col) const;
  [[nodiscard]] rt::MovieClip* player() const;
  [[nodiscard]] const SequenceLevel* currentLevel() const;
  [[nodiscard]] rt::Token levelToken() const { return m_levelScope ? m_levelScope->token() : m_gameScope.token(); }
  [[nodiscard]] rt::Token runToken() const { return m_runScope ? m_runScope->token() : levelToken(); }
  [[nodiscard]] rt::Token gameToken() const { return m_gameScope.token(); }

  // ---- Fields (named as the frame's games have them).
  SequenceValues m_values;
  rt::Stage& _stage;
  double _width = 0, _height = 0;
  bool iphoneX = false;
  int numberOfLevels = 0, rows = 0, cols = 0;
  int lvl = 0;
  SequenceProgress m_progress;
  std::vector<SequenceLevel> m_levels;
  bool m_levelsRead = false;

  rt::ClipPtr _mainMc, homeBtn, backBtn;
  std::string gametyp, gtype, color, _gameName;
  std::shared_ptr<const shell::GameTexts> jsonData;
  shell::loadFont* fontLoader = nullptr;
  std::string customFont, customFontClass;
  std::shared_ptr<rt::Sound> bgSound;
  std::shared_ptr<rt::SoundChannel> bgsoundChannel;
  static constexpr double SCALE_DOWN = 0.8;

  // Level selection.
  std::vector<rt::MovieClip*> SelectionArr;
  int m_pageCount = 0;  // pages at the last building of the list
  double ButtonScaleX = 1, ButtonScaleY = 1;
  std::shared_ptr<rt::Container> m_listContainer, m_listContent;
  std::unique_ptr<shell::ScrollController> m_scroller;
  std::weak_ptr<rt::DisplayObject> m_fakeClip;

  // Strip and palette.
  std::vector<rt::MovieClip*> dispArr;
  rt::MovieClip* m_dragKey = nullptr;
  rt::Point m_dragKeyHome;
  rt::MovieClip* m_dragSlot = nullptr;
  rt::Point m_dragSlotHome;
  bool m_slotsArmed = false;

  // Tutorial and hint.
  int itr = 0;
  bool showTutPress = false;
  int hint_count = 3;

  // Run.
  rt::MovieClip* currbox = nullptr;
  rt::MovieClip* nxtBox = nullptr;
  std::vector<std::string> cbArr;
  int starsTaken = 0;
  std::vector<rt::MovieClip*> mainRuntimeArray;
  int index = 0, prevPosMain = -1;
  rt::Task tmr;
  rt::TweenPtr moveTween;
  double moveSpeed = 0.5;
  std::optional<int> coverInd;
  int m_wonLevel = -1;
  GameChannel tutSndChannel, instructionSndChannel;

  LevelState m_state = LevelState::None;
  bool m_inLevel = false;   // from a level button until the level is left
  bool m_leaving = false;   // Back was pressed: the level's input is dead
  bool m_tornDown = false;

  rt::Scope m_gameScope;                     // the game's life: music, level file, advert pause
  std::unique_ptr<rt::Scope> m_levelScope;   // one level visit
  std::unique_ptr<rt::Scope> m_runScope;     // one set-up of the board and its run
  std::unique_ptr<rt::Scope> m_dialogScope;  // one showing of the result dialog
};

}  // namespace frames
