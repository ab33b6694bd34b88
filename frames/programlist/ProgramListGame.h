#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frames/common/FrameText.h"
#include "frames/common/SelectionScreen.h"
#include "frames/programlist/BlockStrip.h"
#include "frames/programlist/ProgramBoard.h"
#include "frames/programlist/ProgramLevels.h"
#include "frames/programlist/ProgramListProgress.h"
#include "frames/programlist/ProgramListValues.h"
#include "frames/programlist/ProgramRun.h"
#include "frames/sequence/GameChannel.h"
#include "platform/Loop.h"
#include "platform/MovieClip.h"
#include "platform/Scope.h"
#include "platform/Sound.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "shell/GameContract.h"

namespace frames {

// What `o` draws, in the space of `space`: the box round its shown parts
// (hidden children, such as the slots parked far below the slate, are left
// out); empty for a hidden object.
[[nodiscard]] rt::Rect shownBounds(const rt::DisplayObject& o, const rt::DisplayObject* space);
// Scales `o` up, keeping its shape, until what it draws covers the
// rectangle (0, 0, w, h) of `space`, and centres it there; one that covers
// it already stays as it is.
void coverUniformly(rt::DisplayObject& o, const rt::DisplayObject* space, double w, double h);

// The program-list game frame: a level selection screen of a category band,
// a board with a character, a program strip and a function strip filled
// from a command palette (loops with counters, calls), the run of the
// program block by block, the result dialog and the progress record. A game
// derives from it, hands its values (and its board rules, when they differ
// from the frame's) to the constructor and overrides the steps in which it
// differs.
//
// The art clip's frame 2 is the level selection screen and frame 3 the play
// screen. Each level visit has its own scope and each run (and each showing
// of a dialog) a scope inside it: leaving the level cancels them, so nothing
// of a left level runs afterwards.
class ProgramListGame : public shell::MiniGame {
 public:
  // Where a level stands. From a win until the next level starts, Play and
  // Reset stay dead (WinWait, Victory, Dialog).
  enum class LevelState { None, Editing, Running, WinWait, Victory, Dialog };

  ProgramListGame(rt::Stage& stage, ProgramListValues values, std::shared_ptr<const ProgramRules> rules = nullptr);
  ~ProgramListGame() override;
  ProgramListGame(const ProgramListGame&) = delete;
  ProgramListGame& operator=(const ProgramListGame&) = delete;

  // ---- The game contract.
  void setHome(rt::ClipPtr mc, rt::ClipPtr bt, const std::string& typ, std::shared_ptr<const shell::GameTexts> ldata,
               const std::string& font, const std::string& fontclass, shell::loadFont* loadfont) override;
  void removeAllStuff() override;
  // The own back button: with `tapped` a report and the advert pause; without
  // it the selection screen comes at once (a game's way back after a win).
  void backBtnPress(bool tapped = true);

  // ---- What the game shows (read by tests and games).
  [[nodiscard]] const ProgramListValues& values() const { return m_values; }
  [[nodiscard]] const ProgramRules& rules() const { return *m_rules; }
  [[nodiscard]] const std::vector<ProgramLevel>& levels() const { return m_levels; }
  [[nodiscard]] bool levelsRead() const { return m_levelsRead; }
  [[nodiscard]] const ProgramListProgress& progress() const { return m_progress; }
  [[nodiscard]] LevelState state() const { return m_state; }
  [[nodiscard]] bool inLevel() const { return m_inLevel; }
  [[nodiscard]] bool leaving() const { return m_leaving; }
  [[nodiscard]] int level() const { return currentselLevel; }
  [[nodiscard]] int globalLevel() const { return _base + currentselLevel; }
  [[nodiscard]] int base() const { return _base; }
  [[nodiscard]] int levelCount() const { return numberOfLevels; }
  [[nodiscard]] bool notched() const { return iphoneX; }
  [[nodiscard]] const rt::ClipPtr& mainClip() const { return _mainMc; }
  [[nodiscard]] const rt::ClipPtr& ownBackButton() const { return _backBtn; }
  [[nodiscard]] const BlockStrip& programStrip() const { return m_program; }
  [[nodiscard]] const BlockStrip& functionStrip() const { return m_function; }
  [[nodiscard]] const ProgramState& board() const { return m_board; }
  [[nodiscard]] shell::ScrollController* levelList() const { return m_list.scroller(); }
  [[nodiscard]] const std::vector<rt::MovieClip*>& selectionPages() const { return SelectionArr; }
  [[nodiscard]] const std::vector<rt::MovieClip*>& programSlots() const { return dispArr; }
  [[nodiscard]] const std::vector<rt::MovieClip*>& functionSlots() const { return displayArr; }
  // A step's continuation is scheduled (at most one at a time).
  [[nodiscard]] bool stepPending() const { return m_stepPending; }

 protected:
  // ---- Set-up.
  virtual void displaySettings();
  void scalingheight(rt::DisplayObject* clip, double percent) const { fitToHeight(clip, percent, _height); }
  void fn_bg_loop();
  void processXML(const pugi::xml_document& doc);
  // The art or the level file cannot carry the game: a log line, and the
  // child goes back to the game selection through the shell.
  void giveUp(const std::string& why);
  [[nodiscard]] virtual std::vector<std::string> missingParts();
  // The level file has been read into `m_levels` (a game's own records of it).
  virtual void onLevelsRead() {}

  // ---- Level selection screen.
  virtual void callSelectionScreen();
  // The selection screen of one clip `selectionScreen` (`oneSelectionScreen`).
  void callOneSelectionScreen();
  void armLevelButton(rt::MovieClip* button, int number);
  // The selection screen's Reset button and its reset-progress dialog.
  void armResetGame();
  void fitTitleBeforeIcon(rt::MovieClip& title, rt::MovieClip* header);
  // The locked-level dialog; `unreadable`: the level cannot be read.
  void popUpFunction(bool unreadable = false);
  void rstPopup();
  void resetLevels();
  // Level n of the band can be played: the file is read and the level valid.
  [[nodiscard]] virtual bool playable(int n) const;

  // ---- Level start.
  void startGame(int n, bool fromButton);
  void tutorialHandler();
  virtual void startPuzzle();
  virtual void layOutPlayScreen();
  // After the game's layout, at every screen shape: the play background
  // covers the stage, the wood panel fits left of the slate and holds the
  // key panel, and the board (scaled down where room is short) stands
  // clear of the buttons, the palette and the slate.
  void fitPlayScreen();
  // Draws the board from the model (cells, exit, character on its cell).
  virtual void setUpBoard();
  void buildStrips();
  void putGivenProgram();
  [[nodiscard]] virtual PaletteBand paletteFor(int g) const;
  [[nodiscard]] virtual bool functionStripShown(int g) const;
  // A game's own part of the level start, once the play screen stands.
  virtual void onLevelStarted() {}

  // ---- The strips on screen.
  void fn_down(rt::MovieClip* key);
  void fn_move_();
  void fn_up();
  void fn_o_down(int slot);
  void fn_o_up();
  // A held block let go: the slot back at its place, where the block was
  // released and what it overlapped there.
  struct Release {
    rt::MovieClip* held = nullptr;
    int from = -1;
    rt::Point drop;
    bool onBin = false, onSlate = false;
  };
  std::optional<Release> releaseHeld(const std::string& listener);
  // The block a release moves to: up past more than `least` (not above the
  // strip's top), the first place below the drop point; down, the last one
  // above it after the held block; -1 for none.
  [[nodiscard]] int moveTarget(const Release& r, int size, double least, bool skipSelf,
                               const std::function<double(int)>& place) const;
  void functionPart_down(int slot);
  void functionPart_up();
  void fn_xy_click(int slot);
  void fn_deleteEffect();
  void playDeleteEffect(rt::Point at);
  // Writes the model's blocks into the slots' faces and counters.
  void syncStrips();
  // Lays both strips out: indentation, brackets, places, parking.
  void placing();
  // Ends a drag under way and puts the held key or block back.
  void dropHeld();
  [[nodiscard]] bool editorOpen() const;
  [[nodiscard]] rt::MovieClip* slate() const;
  [[nodiscard]] rt::MovieClip* slatePart(const std::string& name) const;
  [[nodiscard]] double slotHeight() const;
  [[nodiscard]] double programPlace(int k) const;
  [[nodiscard]] double functionPlace(int k) const;
  [[nodiscard]] int codeOfKey(const rt::MovieClip& key) const;
  [[nodiscard]] rt::Point inSlate(const rt::DisplayObject& o) const;

  // ---- The run.
  void fn_start_moving();
  // One step of the interpreter: carries out what it says next.
  void fn_move();
  // The game's operation for one block: by default asks the rules and
  // animates their outcome; it must end in exactly one nextStep (or a judgement).
  virtual void runBlock(const RunStep& step);
  virtual void animateOutcome(const BlockOutcome& outcome, const RunStep& step);
  // Shows what the rules' `beforeStep` did (a `Took`); it must end in exactly
  // one nextStep, which starts the step again. By default the changed cells
  // show their frames and the step starts again at once.
  virtual void animateBeforeStep(const BlockOutcome& outcome);
  // The one continuation of the running step, `ms` later (at once for 0).
  void nextStep(double ms);
  virtual void endOfRun();
  virtual void judge(bool lost);
  virtual void win();
  virtual void loss();
  void resetEverything();
  // The victory animation's end: by default the clean-up and "Level Cleared".
  virtual void victoryEnded();
  void showDialog(int frame, const std::string& message);
  void closeDialog();
  void goDialogueAhead();
  void goDialogueRepeat();
  void fn_victory();
  // "Play Again" after a lost run: by default the board goes back and the
  // strips keep their blocks (fn_victory).
  virtual void playAgain() { fn_victory(); }
  void fn_reset();
  void stopRun();
  // A game's own part of Play (before the first step), of Reset (once the
  // level stands as it opened) and of a run's stop (Back, Reset, a new
  // level): e.g. the cursor back on its start, its own clips put away.
  virtual void onRunStarted() {}
  virtual void onLevelReset() {}
  virtual void onRunStopped() {}
  void lockButtons();
  void armButtons();

  // ---- Leaving.
  void forAdsDelay();
  void removeAllStuff2();
  void placeBackButton();

  // ---- Helpers.
  void report(const std::string& event);
  [[nodiscard]] std::string gameText(const std::string& key) const;
  void setText(rt::DisplayObject* field, const std::string& text, double size,
               std::optional<std::string> colour = std::nullopt) const;
  [[nodiscard]] rt::MovieClip* part(rt::Container* parent, const std::string& name) const;
  [[nodiscard]] rt::MovieClip* playPart(const std::string& name) const { return part(_mainMc.get(), name); }
  [[nodiscard]] rt::MovieClip* grid() const;
  [[nodiscard]] rt::MovieClip* cellAt(Cell c) const;
  [[nodiscard]] rt::MovieClip* player() const;
  [[nodiscard]] const ProgramLevel* currentLevel() const;
  void playSound(const std::string& path) const;
  [[nodiscard]] rt::Token levelToken() const { return m_levelScope ? m_levelScope->token() : m_gameScope.token(); }
  [[nodiscard]] rt::Token runToken() const { return m_runScope ? m_runScope->token() : levelToken(); }
  [[nodiscard]] rt::Token gameToken() const { return m_gameScope.token(); }

  // ---- Fields (named as the frame's games have them).
  ProgramListValues m_values;
  std::shared_ptr<const ProgramRules> m_rules;
  rt::Stage& _stage;
  double _width = 0, _height = 0;
  bool iphoneX = false;
  int _base = 0, numberOfLevels = 35;
  int currentselLevel = 1;
  ProgramListProgress m_progress;
  std::vector<ProgramLevel> m_levels;
  bool m_levelsRead = false;

  rt::ClipPtr _mainMc, _homeBtn, _backBtn;
  std::string gametyp, gtype, color;
  std::shared_ptr<const shell::GameTexts> jsonData;
  GameFont m_font;
  std::shared_ptr<rt::Sound> bgSound;
  std::shared_ptr<rt::SoundChannel> bgChannel;
  static constexpr double SCALE_DOWN = 0.8;

  // Level selection.
  std::vector<rt::MovieClip*> SelectionArr;
  LevelList m_list;
  PressShrink m_pressShrink;

  // Level and editor.
  const TutorialSet* tutObject = nullptr;
  int tutIndex = -1;
  BlockStrip m_program{BlockStrip::Kind::Program, 0}, m_function{BlockStrip::Kind::Function, 0};
  std::vector<rt::MovieClip*> dispArr, displayArr, stickArr;
  double slateElementPos = 0, stickLen = 0;
  rt::MovieClip* currentMc = nullptr;  // the held key
  rt::Point m_keyHome;
  bool isShifted = false;
  std::optional<rt::Point> pt1;
  rt::MovieClip* currMc = nullptr;  // the held block's slot
  int m_heldSlot = -1;
  bool m_heldInFunction = false;
  rt::Point m_heldHome;

  // Run.
  ProgramState m_board;
  std::unique_ptr<Interpreter> m_interpreter;
  bool m_stepPending = false;
  rt::TweenPtr moveTween;
  std::optional<int> coverInd;
  int m_wonLevel = 1;
  GameChannel instructionSndChannel;

  LevelState m_state = LevelState::None;
  bool m_inLevel = false;
  bool m_leaving = false;
  bool m_tornDown = false;

  rt::Scope m_gameScope;                     // the game's life: music, level file, advert pause
  std::unique_ptr<rt::Scope> m_levelScope;   // one level visit
  std::unique_ptr<rt::Scope> m_runScope;     // one run (and its judgement)
  std::unique_ptr<rt::Scope> m_dialogScope;  // one showing of the result dialog
};

}  // namespace frames
