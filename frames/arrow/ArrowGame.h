#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frames/arrow/ArrowModel.h"
#include "frames/arrow/ArrowValues.h"
#include "frames/plain/PlainGame.h"
#include "frames/plain/TutorialOverlay.h"
#include "platform/Loop.h"

namespace frames::arrow {

// The arrow frame on the plain games' frame: the board of a level (start,
// end and obstacle cells, the mover, the tray of four arrow tiles), dropping
// arrows from the tray (one drop can give several cells an arrow), moving
// and removing placed ones with the puff, Play and the run the model plans
// leg by leg, the crash, the win with its victory animation and unlock, the
// result dialog, and the tutorial overlay of level 1.
//
// The rules live in the model (`ArrowBoard`, `ArrowRun`); this class
// animates what they say. A game sets its values and overrides the hooks
// where its figures differ.
class ArrowGame : public plain::PlainGame {
 public:
  enum class Phase { None, Editing, Running, Won, Over };

  ArrowGame(rt::Stage& stage, ArrowValues values);
  ~ArrowGame() override;

  [[nodiscard]] const ArrowValues& arrowValues() const { return m_arrow; }
  [[nodiscard]] const std::vector<ArrowLevel>& levels() const { return lvl_arr; }
  [[nodiscard]] const ArrowBoard* board() const { return m_board.get(); }
  [[nodiscard]] Phase phase() const { return m_phase; }
  [[nodiscard]] const plain::TutorialOverlay& tutorial() const { return m_tutorial; }
  [[nodiscard]] rt::MovieClip* cellAt(Cell c) const;
  [[nodiscard]] rt::MovieClip* trayTile(Dir d) const;
  [[nodiscard]] rt::MovieClip* mover() const { return mcPart("char"); }
  [[nodiscard]] rt::MovieClip* boardClip() const { return mcPart("grid"); }

 protected:
  void processedXML(const pugi::xml_document& doc) override;
  [[nodiscard]] bool playable(int index) const override;
  void buildLevel() override;
  void stopLevel() override;
  void lastLevelWon() override {}

  // ---- Hooks of a game.
  // The mover at the level start, on the start cell (the default: `char`
  // at the facing's label, `inner` at frame 1).
  virtual void placeMover(const ArrowLevel& level);
  // The game's own figures at the level start.
  virtual void onLevelBuilt() {}
  // Play was pressed and the inputs are locked: start the first leg with
  // `startRun()` (Goal kicks first).
  virtual void beforeFirstLeg() { startRun(); }
  // The mover shows its direction of travel.
  virtual void faceMover(Dir d);
  // The crash animation `heli` of the obstacle is about to play.
  virtual void onCrash(const Outcome& /*crash*/, rt::MovieClip* /*heli*/) {}
  // A leg starts (the first one after the engine sound).
  virtual void onLegStart(const Outcome& /*leg*/, bool /*first*/) {}
  // The mover stands on the end cell and the model says won.
  virtual void pathCompleted();
  // The mover reached a directional goal from another side.
  virtual void goalCrash(const Outcome& /*end*/) { gameOver(); }
  // Before the victory animation starts.
  virtual void onVictoryStart() {}
  // What a game stops besides the frame's channels as the level is left.
  virtual void onLevelStopped() {}

  // ---- Placement.
  void onDown(Dir d);
  void onUp();
  void ondowninner(Cell c);
  void onStageUP();
  void armTray(bool on);
  void armPlaced(bool on);

  // ---- Run, its end and the dialog.
  void onStartBtn();
  void startRun();
  void nextLeg(bool first);
  void treeClash(const Outcome& crash);
  void gameCompleted();
  void gameOver();
  void GameOverBtn();
  void btnNext();
  void btnReplay();

  // ---- Helpers.
  // A point of the board in the root clip's space: cell centres at whole
  // rows and columns, parts of cells between them.
  [[nodiscard]] rt::Point boardPoint(double row, double col) const;
  void showCell(Cell c, CellState s);
  [[nodiscard]] const ArrowLevel& currentLevel() const { return lvl_arr.at(static_cast<size_t>(lvl_number)); }
  // The cells of the grid in display order that overlap `o`; `innerOnly`
  // tests each cell's `inner` rather than the whole cell.
  [[nodiscard]] std::vector<Cell> overlapped(const rt::DisplayObject& o, bool innerOnly) const;

  ArrowValues m_arrow;
  std::vector<ArrowLevel> lvl_arr;
  std::unique_ptr<ArrowBoard> m_board;
  std::unique_ptr<ArrowRun> m_run;
  Phase m_phase = Phase::None;
  bool isPathComplete = false;
  Dir charMovement = Dir::Right;
  Outcome m_lastLeg;

  rt::MovieClip* currTarget = nullptr;
  Dir m_dragDir = Dir::Left;
  rt::Point m_tileHome;
  rt::MovieClip* tempTarget = nullptr;
  Cell m_dragCell;
  rt::Point m_arrowHome;
  int m_removals = 0;
  bool m_trayArmed = false, m_placedArmed = false;

  std::shared_ptr<rt::SoundChannel> sndChannel, sndChanne2;
  rt::Task tmr;
  plain::TutorialOverlay m_tutorial;
};

}  // namespace frames::arrow
