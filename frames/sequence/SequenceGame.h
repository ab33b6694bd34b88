#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frames/common/SelectionScreen.h"
#include "frames/sequence/GameChannel.h"
#include "frames/sequence/SequenceLevels.h"
#include "frames/sequence/SequenceModel.h"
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
// the constructor and overrides the few hooks in which it differs. The board
// and its rules are the model's (SequenceModel.h); the run animates what the
// model says each command did, and the frame alone highlights, judges and
// opens the result dialog.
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

  // How much the run enlarges the slot whose command it carries out.
  static constexpr double kRunHighlightScale = 1.2;
  // How long the hint's looping hand glides from the key to the slot.
  static constexpr double kHandGlideMs = 3000;

  // ---- What the game shows (read by tests and the games).
  [[nodiscard]] const SequenceValues& values() const { return m_values; }
  [[nodiscard]] const SequenceModel& model() const { return *m_model; }
  // The model's board of the level being played.
  [[nodiscard]] const BoardState& board() const { return m_board; }
  [[nodiscard]] const std::vector<SequenceLevel>& levels() const { return m_levels; }
  [[nodiscard]] const SequenceProgress& progress() const { return m_progress; }
  [[nodiscard]] LevelState state() const { return m_state; }
  [[nodiscard]] bool inLevel() const { return m_inLevel; }
  [[nodiscard]] bool leaving() const { return m_leaving; }
  // The level's intro plays (values().introBeforePlay): the reset button and the cards wait for its end.
  [[nodiscard]] bool introRunning() const { return m_introRunning; }
  [[nodiscard]] int level() const { return lvl; }
  // Goal items the screen shows taken (an action's counts at its animation's end).
  [[nodiscard]] int goalsTaken() const { return m_shownTaken; }
  [[nodiscard]] int hintCount() const { return hint_count; }
  [[nodiscard]] bool notched() const { return iphoneX; }
  [[nodiscard]] double layoutWidth() const { return _width; }
  [[nodiscard]] double layoutHeight() const { return _height; }
  [[nodiscard]] const rt::ClipPtr& mainClip() const { return _mainMc; }
  [[nodiscard]] const rt::ClipPtr& ownBackButton() const { return backBtn; }
  // The board's parts (values().layout.boardParts, else the cells) on the stage.
  [[nodiscard]] rt::Rect boardBounds() const;
  [[nodiscard]] const std::vector<rt::MovieClip*>& strip() const { return dispArr; }
  // The channel of the sound of a lost run (values().sounds.failure).
  [[nodiscard]] const GameChannel& failureChannel() const { return tryAgainSndChannel; }
  // The level list's pages, in order (empty while a level is played).
  [[nodiscard]] const std::vector<rt::MovieClip*>& levelPages() const { return SelectionArr; }
  [[nodiscard]] shell::ScrollController* levelList() const { return m_list.scroller(); }
  // A named clip of the art's root, a board cell, the character; nullptr when missing.
  [[nodiscard]] rt::MovieClip* playPart(const std::string& name) const { return part(_mainMc.get(), name); }
  [[nodiscard]] rt::MovieClip* cellAt(int row, int col) const;
  // The clip that holds the cells and the character (`grid`, or its `boardChild`).
  [[nodiscard]] rt::MovieClip* boardClip() const;
  // The command palette `inputPanel`: in the strip panel, or on the root (layout.paletteAt).
  [[nodiscard]] rt::MovieClip* palette() const;
  [[nodiscard]] rt::MovieClip* player() const;
  [[nodiscard]] const SequenceLevel* currentLevel() const;
  // Whether the last set-up kept the program in the strip (Play Again).
  [[nodiscard]] bool stripKept() const { return m_stripKept; }

 protected:
  // ---- What a game may change, besides its values.
  // Level selection: whether a level (index from 0) can be played when its button is open.
  [[nodiscard]] virtual bool playable(int levelIndex) const;
  // Level set-up: the board as the model draws it (a game may dress its cells
  // after calling this), and what a game adds once a level is set up.
  virtual void setUpBoard();
  virtual void onLevelSetUp() {}
  // The face a key writes into a slot ("" when it has none).
  [[nodiscard]] virtual std::string faceOfKey(const rt::MovieClip& key) const;
  // Tutorial cards of a level.
  [[nodiscard]] virtual std::vector<CardDef> cardsOf(int levelIndex) const;

  // The run. At the play press, once the run's program is taken and before
  // its first step; at its end, before the judgement (a crash included); and
  // when a run is stopped without a judgement (a new set-up, Back, leaving).
  // At the start of every step and at the end of the run, just before the
  // judgement (not after a crash): what a game shows of the board as it
  // stands (a finish that opens once every goal item is taken).
  virtual void beforeStep() {}
  virtual void onRunStarted() {}
  virtual void onRunEnded() {}
  virtual void onRunStopped(bool leaving) {}
  // The judgement of a run that ended: the model's `won`, or the game's own test.
  [[nodiscard]] virtual bool runWon() { return m_model->won(m_board); }
  // The sound of a lost run ("" for none); a game may tell its losses apart.
  [[nodiscard]] virtual std::string failureSound() const { return m_values.sounds.failure; }
  // The reset button was pressed; the level is set up again right after.
  virtual void onResetInput() {}
  // The slots of the strip panel in strip order (the frame's: t1, t2, ...).
  [[nodiscard]] virtual std::vector<rt::MovieClip*> slotsOf(rt::MovieClip& slate) const;
  // A game that paces its run itself: at the play press, after onRunStarted,
  // it takes over instead of the frame's steps, and ends in endRun().
  [[nodiscard]] virtual bool runsItsOwnSteps() const { return false; }
  // How each outcome of the model shows. Each ends in nextStep(ms), or a
  // crash in endRun(RunEnd::Crashed), which judges the run.
  virtual void glide(const Outcome& moved);
  virtual void arrived(const Outcome& moved);
  virtual void moveBlocked(const Outcome& blocked);
  virtual void turn(const Outcome& turned);
  virtual void Jump(const Outcome& action);
  virtual void actionHit(const std::vector<Cell>& cells);
  virtual void crash(const Outcome& crashed);
  // A goal item the model's settle took at the start of a step (an arrival
  // on it): a game that animates it returns true and calls nextStep(0) at
  // the animation's end; no command runs before. The frame shows it at once.
  [[nodiscard]] virtual bool holdsArrival(const Outcome&) { return false; }
  // A step begins on a board the model has lost (a game whose crash hook
  // animated the losing move and then called nextStep): the run stops here.
  // The frame judges at once, as after a crash.
  virtual void afterLostMove() { endRun(RunEnd::Crashed); }
  // Schedules the next step after `ms` (at once for 0 or less).
  void nextStep(double ms);
  // The run is over: un-highlight, judge, show the result. After a program
  // that ran out the whole editor is armed again under a loss's dialog;
  // after a crash only the strip is, and the keys wait for the retry.
  enum class RunEnd { Finished, Crashed };
  void endRun(RunEnd how = RunEnd::Finished);

  // Leaving: what a game adds before the selection screen shows.
  virtual void onLevelLeft() {}

  // Intros (values().introBeforePlay): played after every set-up, under
  // runToken(); the game calls introEnded() at its end, which arms the reset
  // button (unless a run has started meanwhile) and shows the level's cards.
  virtual void playIntro() { introEnded(); }
  void introEnded();
  // Between a won judgement and the victory animation: a game's own scene
  // (an eating scene, a circle transition) that calls `then` at its end.
  virtual void beforeVictory(std::function<void()> then) { then(); }
  // Whether the last set-up restarted the level being played (Reset, "Play
  // Again"), not a level button, Next or Replay.
  [[nodiscard]] bool lastSetUpRestarted() const { return m_restarted; }

  // ---- Helpers for games.
  // Fits a clip's height to `fraction` of the layout height (or of `ref`),
  // keeping its aspect ratio.
  void scalingheight(rt::DisplayObject* clip, double fraction, double ref = 0) const;
  // A named child clip of `parent`; nullptr with one log line when missing.
  rt::MovieClip* part(rt::Container* parent, const std::string& name) const;
  [[nodiscard]] rt::Token levelToken() const { return m_levelScope ? m_levelScope->token() : m_gameScope.token(); }
  [[nodiscard]] rt::Token runToken() const { return m_runScope ? m_runScope->token() : levelToken(); }
  [[nodiscard]] rt::Token gameToken() const { return m_gameScope.token(); }
  // A scope inside the level visit's (the game's while no level is played):
  // cancelled with it when the level is left.
  [[nodiscard]] std::unique_ptr<rt::Scope> levelChildScope() const;
  void setHintCount(int count) { hint_count = count; }
  // Plays a sound on the effects channel, stopping the effect it played; it ends with the level.
  void playEffect(const std::string& path) { tutSndChannel.play(path, levelToken()); }
  // Plays a sound on the instruction channel (the move voices'), stopping what it played.
  void playInstruction(const std::string& path) { instructionSndChannel.play(path, levelToken()); }

 private:
  // ---- Set-up (the game contract's side).
  // Measures the screen: the layout size and whether it is notched. Runs once, in the constructor.
  void displaySettings();
  void startMusic();
  void loopSound();
  void loadXml();
  void processXML(const pugi::xml_document& doc);

  // ---- Level selection screen.
  void call_ShiftSelScreen();
  void armLevelButton(rt::MovieClip* button, int page, int position);
  // The locked-level dialog; `damaged`: the level cannot be read.
  void popUpFunction(bool damaged = false);
  void rstPopup();
  void resetLevels();

  // ---- Level set-up, in the order setGame takes the steps.
  // From a level button (page and position from 1), or for `lvl` as it
  // stands; with `keepStrip` the program stays in the strip.
  void setGame(std::optional<std::pair<int, int>> button, bool keepStrip);
  bool enterLevel(int page, int position);
  void closeLevelList();
  void showPlayScreen();
  void hideResult();
  void layOutPlayScreen();
  void setUpHint();
  void buildStrip();
  void layOutShowTutorial();
  void armKeys();
  void disarmKeys();
  void placeCharacter();
  void startCards();
  void armResetButton();
  // Shows the model's frame on each of `cells`.
  void showCells(const std::vector<Cell>& cells);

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
  void playReleaseClick();
  void playDeleteSound();
  [[nodiscard]] static bool isGhost(const rt::MovieClip& slot);
  [[nodiscard]] static bool isEmpty(const rt::MovieClip& slot) { return slot.currentFrame() == 1; }
  [[nodiscard]] bool tapTarget(const rt::MovieClip& slot) const;
  // Keys and slots take presses: while editing, and in the victory
  // animation of a game whose keys are re-armed at the judgement.
  [[nodiscard]] bool editable() const {
    if (m_values.keysWaitForIntro && m_introRunning) return false;
    return m_state == LevelState::Editing || (m_values.rearmAfterVerdict && m_state == LevelState::Victory);
  }
  // The object keys of `slate.objPannel` (its children that show a frame of their own name).
  [[nodiscard]] std::vector<rt::MovieClip*> objectKeys() const;
  // The slots' places in the strip panel, in strip order.
  [[nodiscard]] std::vector<rt::Point> slotPositions() const;

  // ---- Tutorial cards and hint.
  void tutorial_1();
  void showIcon(const CardDef& card);
  // Puts the tutorial hand's fingertip on the palette key with that face
  // (the palette is laid out for the screen, so the art cannot place it).
  void pointHandAt(const std::string& face);
  void nextTut();
  void showTUT();
  void showHint();
  // The hint's looping tutorial hand (values().hintHandLoops): its tap at
  // `from`, then a glide to `to`, again and again; stopHand ends it.
  void handTween(rt::Point from, rt::Point to);
  void startHandLoop();
  void stopHand();
  // How far the hand, where it stands, runs below the screen's bottom edge.
  [[nodiscard]] double bottomOverflow(const rt::MovieClip& hand) const;

  // ---- Run.
  void onplatBtnPress();
  void onPlay();
  // The start of every step and the end of the run: what the model settles
  // (the turning model takes a goal item under the character).
  // At the start of a step (`mayHold`) true when the game holds the step
  // for an arrival it animates.
  bool settleBoard(bool mayHold = false);
  void unhighlight();
  // Runs one command by its face: asks the model, then animates the outcome.
  void runCommand(const std::string& face);
  // A move's sounds and the turning character's stepping frame.
  void startMove(const Outcome& o);
  // The end of an action's animation: counted, the character standing where the game says so, the next step.
  void endAction();
  void checkGameOver();
  void win();
  void playVictory();
  void slateLeavesThenRetry();
  void loss();
  // A win's victory animation and dialog, and a loss's dialog, report and sound.
  void showVictory();
  void showLoss();
  // After a loss the editor is armed again under the dialog.
  void armAfterVerdict();
  void showWinDialog();
  // The "Play Again" dialog whose button sets the level up again with its program.
  void offerRetry();
  void openDialog(int frame, const std::string& heading);
  // Frame 1 of the result dialog follows a loss, and in a game that offers
  // its last level again also a win: its stars show which.
  void showDialogWon(bool won);
  void pointHandAtFirstKey();
  // The board shrunk about the middle of the top edge until its parts end
  // above the strip panel, inside the screen and clear of the back button.
  void fitBoardAbovePanel(rt::MovieClip& grid);
  // A backdrop of the board that ends a sliver short of the stage's top or
  // bottom edge (its art's bounds reach past it, e.g. a cloud over the sky)
  // is stretched to that edge, so no band of the bare stage shows.
  void stretchBackdropsToEdges(rt::MovieClip& grid);
  // Holds a board part's place and scale once, to be restored at the next layout.
  void holdBackdrop(rt::MovieClip& grid, rt::DisplayObject* part);
  static constexpr double kBoardGap = 0.01;       // between the board and the panel, in screen heights
  static constexpr double kMinBoardScale = 0.6;   // the board never shrinks further
  void closeDialog();
  void resetAll(bool keepStrip);
  void fn_replay();
  void stopRun(bool leaving);

  // ---- Leaving and tear-down.
  void forAdsDelay();

  // ---- Helpers.
  void report(const std::string& event);
  [[nodiscard]] std::string gameText(const std::string& key) const;
  // The game font as the shared dialogs draw with it.
  [[nodiscard]] GameFont gameFont() const;
  // Sets a field's text and styles it with the game's font (the text shows
  // even when the font service is missing).
  void setText(rt::DisplayObject* field, const std::string& text, double size,
               std::optional<std::string> colour = std::nullopt) const;

  // ---- Fields (named as the frame's games have them).
  SequenceValues m_values;
  std::shared_ptr<const SequenceModel> m_model;
  BoardState m_board;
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
  std::vector<int> m_openButtons;  // open buttons per page, past the levels that cannot be played
  PressShrink m_pressShrink;
  LevelList m_list;
  std::weak_ptr<rt::DisplayObject> m_fakeClip;
  // The board's backdrops held at their screen place while the board is
  // shrunk (fitBoardAbovePanel), with the place and scale they had.
  struct HeldBackdrop {
    std::weak_ptr<rt::DisplayObject> part;
    double x, y, scaleX, scaleY;
  };
  std::vector<HeldBackdrop> m_heldBackdrops;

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
  int m_shownTaken = 0;
  std::vector<rt::MovieClip*> mainRuntimeArray;
  int index = 0, prevPosMain = -1;
  rt::Task tmr;
  rt::TweenPtr moveTween;
  double moveSpeed = 0.5;
  std::optional<int> coverInd;
  int m_wonLevel = -1;
  GameChannel tutSndChannel, instructionSndChannel, tryAgainSndChannel;

  LevelState m_state = LevelState::None;
  bool m_inLevel = false;   // from a level button until the level is left
  bool m_leaving = false;   // Back was pressed: the level's input is dead
  bool m_tornDown = false;
  bool m_introRunning = false;  // the level's intro plays
  bool m_restarted = false;     // the last set-up restarted the level (Reset, "Play Again")
  bool m_restartNext = false;   // the set-up about to run does
  bool m_stripKept = false;  // the last set-up kept the program
  // A key was pressed since the level was entered: the hand was parked off
  // the screen and comes back only with the hint.
  bool m_handParked = false;

  rt::Scope m_gameScope;                     // the game's life: music, level file, advert pause
  std::unique_ptr<rt::Scope> m_levelScope;   // one level visit
  std::unique_ptr<rt::Scope> m_runScope;     // one set-up of the board and its run
  std::unique_ptr<rt::Scope> m_dialogScope;  // one showing of the result dialog
};

}  // namespace frames
