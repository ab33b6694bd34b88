#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frames/pathtile/PathModel.h"
#include "frames/pathtile/PathTileValues.h"
#include "frames/plain/PlainGame.h"
#include "platform/Timer.h"

namespace frames::pathtile {

// The path-tile frame on the plain games' frame: the board of a level
// (blank path cells, start and goal, fill marker, shuffled tray), laying,
// moving and removing pieces by drag, the shake hint, the run that starts
// when the last blank cell is filled, the failure that flies the wrong
// pieces back, and the win that saves and opens the next level.
//
// The rules live in the model (`PathBoard`, `StraightRun`); this class
// animates what they say. A game sets its values and overrides the goal
// animation (`goalAnimation`), ending it with `pathCompleted()`.
class PathTileGame : public plain::PlainGame {
 public:
  enum class Phase { None, Placing, Running, Goal, Victory, Failing };

  PathTileGame(rt::Stage& stage, PathTileValues values);
  ~PathTileGame() override;

  void setHome(rt::ClipPtr mc, rt::ClipPtr bt, const std::string& typ, std::shared_ptr<const shell::GameTexts> ldata,
               const std::string& font, const std::string& fontclass, shell::loadFont* loadfont) override;
  // Back waiting for an advert (`advertPauseMs`) before the selection screen.
  [[nodiscard]] bool leavingForAdvert() const { return m_leavingForAds; }

  [[nodiscard]] const PathTileValues& tileValues() const { return m_tile; }
  [[nodiscard]] const std::vector<PathLevel>& levels() const { return lvl_arr; }
  [[nodiscard]] const PathBoard* board() const { return m_board.get(); }
  [[nodiscard]] Phase phase() const { return m_phase; }
  [[nodiscard]] const std::vector<std::string>& trayOrder() const { return ansArr2; }
  [[nodiscard]] bool shakeTimerRunning() const { return mytimer && mytimer->running(); }
  [[nodiscard]] rt::MovieClip* cellAt(Cell c) const;
  [[nodiscard]] rt::MovieClip* markAt(Cell c) const;
  [[nodiscard]] rt::MovieClip* trayClip(int number) const;
  [[nodiscard]] rt::MovieClip* character() const { return mcPart("char"); }
  [[nodiscard]] rt::MovieClip* marker() const;
  [[nodiscard]] rt::MovieClip* boardClip() const { return mcPart("grid"); }

 protected:
  void processedXML(const pugi::xml_document& doc) override;
  [[nodiscard]] bool playable(int index) const override;
  void buildLevel() override;
  void stopLevel() override;

  // ---- Hooks of a game.
  // The board's and the tray's place in this level (the game's values for
  // the screen; a level laid out otherwise gives its own).
  [[nodiscard]] virtual PathTileValues::Layout boardLayout() const {
    return iphoneX ? m_tile.notchedLayout : m_tile.layout;
  }
  // After the board is built (a game's own touches at the level start).
  virtual void onLevelBuilt() {}
  // The run's model; a game with other movement rules returns its own.
  [[nodiscard]] virtual std::unique_ptr<StraightRun> makeRun() const;
  // The character reached the cell before the goal (or, in another model,
  // the goal): play the goal animation, then call `pathCompleted()`.
  virtual void goalAnimation(const Outcome& end);
  // After a failure, once the character is back on the start cell.
  virtual void onReset() {}
  // What a game stops besides the frame's sounds when the level is left.
  virtual void onLevelStopped() {}
  // One leg of the run: the frame's form shows the character's frame 2
  // with the walking sound and tweens it there (`legTween`).
  virtual void animateLeg(const Outcome& leg, bool first);
  // The run failed on this outcome, just before the frame's failure sequence.
  virtual void onRunFailed(const Outcome&) {}
  // The step between tray pieces in widths of `t1`, for a game that spaces
  // them out from the tray's centre (t1 at 0, then -f, +f, -2f.. for an odd
  // count; +f, -f, +3f, -3f.. for an even one); nothing for the frame's
  // even spread across the screen.
  [[nodiscard]] virtual std::optional<double> trayStep(int pieces) const {
    (void)pieces;
    return std::nullopt;
  }
  // The art's tray of the level (its pieces t1, t2, ..).
  [[nodiscard]] virtual const char* trayName() const { return "dirHolder"; }
  // A wrong piece has flown back to the tray and its cell is blank again.
  virtual void onPieceBack() {}

  // ---- Placement.
  void onDown(int clip);
  void onUp();
  void ondowninner(int pos);
  void onStageUP();
  bool blinkCalc();
  void shakeFunc();
  void shakeTween(rt::DisplayObject* piece, int repeatCount);
  void armTray(bool on);
  void armPlaced(bool on);

  // ---- Run and its end.
  void onStartBtn();
  void nextLeg(bool first);
  // Faces the character as the leg says and tweens it to the leg's end,
  // the next leg following when it arrives.
  void legTween(const Outcome& leg);
  void pathCompleted();
  void gameCompleted();
  void gameOver();
  // The failure's sequence: the character fades, the wrong pieces fly back
  // and the board is reset 1000 ms later; a game with its own overrides it.
  virtual void GameOverBtn();
  void tweenFunc(int pos);
  void resetFunc();

  // ---- Helpers.
  // The screen point (in the root clip's space) of a cell's centre.
  [[nodiscard]] rt::Point cellCentre(Cell c) const;
  void faceStart();
  // The child clip `name` of `parent`, or nullptr.
  [[nodiscard]] static rt::MovieClip* childClip(rt::DisplayObject* parent, const char* name);
  [[nodiscard]] const PathLevel& currentLevel() const { return lvl_arr.at(lvl_number); }

  PathTileValues m_tile;
  std::vector<PathLevel> lvl_arr;
  std::unique_ptr<PathBoard> m_board;
  std::unique_ptr<StraightRun> m_run;
  std::vector<std::string> ansArr2;  // the tray's labels, t1 first
  Phase m_phase = Phase::None;
  std::unique_ptr<rt::Timer> mytimer;
  double originalScaleX = 1;
  Dir charMovement = Dir::Right;
  bool isPathComplete = false;
  double ogPosHeight = 0, ogPosWidth = 0;

  rt::MovieClip* currTarget = nullptr;
  int m_dragClip = 0;
  rt::Point m_trayHome;
  rt::MovieClip* tempTarget = nullptr;
  int m_dragPos = -1;
  rt::Point m_pieceHome;
  int m_removals = 0;        // removal effects playing
  bool m_trayArmed = false, m_placedArmed = false;
  bool m_blinkWaiting = false;  // hidden until a removal ends (no other blank cell)

  std::shared_ptr<rt::SoundChannel> sndChannel, starSndChannel, sndChannelnew;

 private:
  // The level caption made smaller where it would reach over the board.
  void keepCaptionOffBoard(const rt::DisplayObject& grid);
  void backForAdvert();
  bool m_leavingForAds = false;
};

}  // namespace frames::pathtile
