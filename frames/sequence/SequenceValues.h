#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/ClassRegistry.h"
#include "platform/Loaders.h"
#include "platform/Tween.h"

namespace pugi {
class xml_document;
}

namespace frames {

class SequenceModel;
struct BoardRules;
struct SequenceLevel;
struct LevelRules;
struct Cell;

// The two ways a sequence game's character moves. Turning: it has a facing,
// "up" steps forward and "left"/"right" turn a quarter. Absolute: "up",
// "down", "left" and "right" move one cell that way and "w" is the game's
// action on the cell underneath.
enum class MoveModel { Turning, Absolute };

// Which screens count as notched for the game's own back button and layout.
enum class NotchRule {
  RatioOrExactSizes,  // width / height >= 2, or 2436 x 1125 or 1218 x 563
  ExactSizesOnly,     // only those two sizes
};

// What a run does on meeting a slot that still shows a hint ghost.
enum class GhostInRun { EndsRun, Skipped };

// Frames of the board's cell clips: what set-up draws and what the run reads.
struct BoardFrames {
  int open = 1;                // every cell, before the level's kinds are drawn
  int goal = 2;                // a `stars` cell: a goal item still to take
  int walls = 3, floors = 1, stairs = 5, spikes = 3;
  int taken = 1;               // a goal item taken on arrival or done by the action
  std::set<int> blocking{3};   // a move onto these frames does not happen
  // A move onto one of these (blocking) frames while goal items are left
  // crashes and loses the run instead of stopping (the car's off-road).
  std::set<int> crash;
};

// One tutorial card: its English wording (the text table's key) and the
// picture frame of the overlay's `animTUT`.
struct CardDef {
  CardDef() = default;
  CardDef(std::string wording, int pictureFrame, std::string keyFace = {})
      : text(std::move(wording)), picture(pictureFrame), key(std::move(keyFace)) {}
  std::string text;
  int picture = 1;
  std::string key;  // face of the command key the card is about; the tutorial hand points at it
};

// Sound files of play (paths under the data folder; empty means none).
struct SequenceSounds {
  std::string keyRelease = "CommonSounds/rightleftbutton_v2.mp3";  // every key and slot release
  std::string keyDelete = "CommonSounds/removingbutton.mp3";       // a placed key dragged off the strip
  std::string finish = "CommonSounds/finish.mp3";                  // a win, with the victory animation
  std::string step;     // every move command, moved or not (effects channel)
  std::string arrival;  // a glide that ends on a goal item (instruction channel, over what plays)
  std::map<std::string, std::string> voices;  // per move word (instruction channel)
  std::string action;   // every "w" command (instruction channel)
  std::string hit;      // the action animation reaches its hit frame (effects channel)
  std::string failure;  // a run judged lost, on a channel of its own (none when empty)
  std::string moving;   // a move that happens, once over whatever plays (none when empty)
  std::string restart;  // a result dialog's button sets the level up again
  // The key clicks, the finish and the action's hit sound play over what
  // plays and stop nothing; a key dropped on the strip clicks a second time,
  // and a placed key clicks only when it moves to another slot.
  bool overWhatPlays = false;
  bool failureOnEffects = false;  // the failure sound plays on the effects channel, not its own
  std::string lockedClose;  // the tap that closes the locked-level dialog
  std::string card;         // each tutorial card as it shows
};

// Where the play and selection screens put their parts, as fractions of the
// screen height H and width W.
struct SequenceLayout {
  NotchRule notchRule = NotchRule::RatioOrExactSizes;
  bool layoutOnDeviceSize = false;  // lay out by the measured screen, not the stage
  double slateRaiseNotched = 0.05;  // the strip panel stands this much higher when notched
  double resetBelowSlate = 0.05;    // the reset button's y below the strip panel's centre
  double resetXNotched = 0.1;       // the reset button's x on a notched screen, in its own widths (0.1 elsewhere)
  bool coverBelowDialog = true;     // the cover moves directly under the result dialog while it shows
  bool backHidesAtWin = false;      // the back button goes at a win, before the victory animation
  bool verticalScroll = true;       // the level list scrolls up and down
  double listTop = 0.17;            // the level list's top edge
  double hintX = 0.93, hintY = 0.15; // the hint button's centre; hintX 0 puts it 10 px in from the left edge
  double victoryHeight = 1.01;      // the victory animation's height
  double victoryY = 0.5;            // and its centre's y
  double gridTop = 0.5;             // the board's y, in its own heights below the top edge
  bool hintInCorner = false;        // the hint button at the top right corner, by its own width
  double slateHeight = 0.41;        // the strip panel's height
  // A point of `grid`: the palette `inputPanel` is then a child of the root,
  // fitted to `paletteHeight` and placed at that point's screen position
  // (empty: the palette lies in the strip panel, as the art draws it).
  std::string paletteAt;
  double paletteHeight = 0.17;
  // The parts of `grid` (paths) that make the board; empty: the cells. Where
  // the strip panel would cover them, set-up shrinks the board toward the
  // top edge until they end above the panel (the keys keep their size).
  std::vector<std::string> boardParts;
  // The board keeps clear of the top right corner's buttons ("Show
  // Tutorial", the hint): lowered where the panel leaves room, else shrunk,
  // for a board whose parts reach that corner (an order bubble).
  bool clearOfTopRight = false;
};

// Everything a sequence game states about itself; the frame does the rest.
// Start from turningFrameValues() or absoluteFrameValues() and change what
// differs.
struct SequenceValues {
  // Identity, files and size.
  std::string recordName;    // the progress record ("CarGame")
  rt::FileRef levelFile;     // "Xml/ZodureRorav.xml"
  std::string gameName;      // `_gameName`: the game's title key in the text table
  std::string music;         // looped from set-up to tear-down
  int numberOfLevels = 30;
  int rows = 4, cols = 4;
  bool colourTitle = true;   // the category title in the category colour (else the art's)

  // Play.
  MoveModel model = MoveModel::Turning;
  std::vector<std::string> armedKeys;            // command keys of `inputPanel` that react
  std::map<std::string, std::string> keyFaces{   // key name -> slot face (frame label)
      {"up1", "up"}, {"down1", "down"}, {"left1", "left"}, {"right1", "right"}, {"waterBtn", "w"}};
  double moveSpeed = 0.5;                        // seconds per one-cell glide
  rt::Ease moveEase = rt::Ease::QuadOut;
  double afterMoveMs = 200, afterBlockedMs = 400, afterTurnMs = 400;
  BoardFrames cells;
  bool endOnStairs = true;  // on a level with stairs the run must end on them
  // Kinds whose level-file cells carry a mark after "_" ("1,3_red"), with the
  // marks allowed (SequenceLevels.h); the game's model reads them.
  std::map<std::string, std::set<std::string>> cellMarks;
  bool mirrorsFacing = true;  // absolute model: the character faces left (mirrored) after a move left
  bool lastWinPlaysAgain = false;  // winning the last level offers it again with the same program
  // The game's board model, for a game whose board steps differently; empty
  // for the frame's own (SequenceModel.h).
  std::function<std::shared_ptr<const SequenceModel>(const BoardRules&)> makeModel;
  std::string stepChild = "anim";  // turning model: the character's child, 1 standing / 2 stepping
  int stepFrameAfterTurn = 1;      // the step child's frame after a turn
  int standFrame = 1, walkFrame = 2;             // absolute model: the character's frames
  int actionFrame = 6;                           // the character doing the action
  std::string actionAnim = "pinblast";           // its child that plays the action
  int actionHitFrame = 26;                       // where the action reaches the cell (1: at once)
  double afterActionMs = 0;                      // the wait after an action, done or on nothing
  bool standsAfterAction = false;                // the character shows `standFrame` when its action ends
  std::string cellEffect = "plant";              // the done cell's child that plays once
  double levelLabelSize = 40;
  bool voiceBlockedMoves = true;   // a move that does not happen still speaks its direction

  // Board art and level file of games whose levels are named cells.
  // The level file's reader; empty for the frame's own (SequenceLevels.h).
  std::function<std::vector<SequenceLevel>(const pugi::xml_document&, const LevelRules&, const std::string& file)>
      readLevels;
  std::string boardChild;          // the cells and the character stand in grid.<boardChild> ("" for grid)
  std::function<std::string(const Cell&)> cellName;  // a cell clip's name; empty for "g_<row>_<col>"
  // Object keys: every child of `slate.objPannel` with a frame labelled by its
  // own name is a command key whose face is that name. `objectKeys` names the
  // ones the art holds, so the solver offers their faces.
  bool objectKeyPanel = false;
  std::vector<std::string> objectKeys;
  // The keys and the strip take input again as soon as a run is judged, a
  // win included (the win dialog disarms them); a second run still waits
  // for the next set-up.
  bool rearmAfterVerdict = false;
  bool releaseHidesShowTutorial = true;  // a key release hides "Show Tutorial"
  // "Show Tutorial" of a level whose cards are done shows only at the level's
  // start (card position 0) and hides at the play press (else it stays as it is).
  bool showTutorialOnlyAtStart = false;

  // Order-matching games: an intro plays after every set-up (the game's
  // `playIntro`); the reset button and the cards wait for its end
  // (`introEnded`). With `keysWaitForIntro` the strip, keys and Play take no
  // input until then either.
  bool introBeforePlay = false;
  bool keysWaitForIntro = false;
  // The reset button sets the level up again (else it only empties the strip).
  bool resetRestartsLevel = true;
  // A restart of the level (Reset, "Play Again") reports "Level Started" as a new start does.
  bool restartReportsStart = true;
  // Pressing a filled slot hides "Show Tutorial" too (else only a key release does).
  bool slotPressHidesShowTutorial = false;
  // Back plays the shell's back click.
  bool backClicks = true;
  // "Level Completed" goes out as the victory animation starts, after the
  // scene before it (else at the won judgement).
  bool reportWithVictory = false;
  // A lost run first slides the strip panel below the screen in this time,
  // then the "Play Again" dialog opens (0: at once).
  double slateLeavesBeforeLossMs = 0;

  // Hint.
  bool hint = false;
  int hintCount = 3;             // failed runs before the hint button shows
  bool backResetsHint = true;
  bool tapFillsGhosts = false;   // a key tap fills the first empty or ghost slot
  GhostInRun ghostInRun = GhostInRun::EndsRun;
  bool ghostsDraggable = true;   // hint ghosts can be dragged like placed keys
  std::set<int> hintOnStart;     // level indexes whose every start shows the hint by itself
  // The hint's tutorial hand plays its tap, glides from the first ghost's key
  // to the first slot (3 s, easing out) and starts again, until a key is pressed.
  bool hintHandLoops = false;
  // The tutorial hand shows in this game: over the key of the card on show
  // and, until the child first presses a key in the level, of its first card.
  // Off: the hand stays hidden whatever the cards and the hint do.
  bool tapHandShows = true;
  // Several slot rows: a key let go anywhere counts only by its overlap with
  // the drop area (no tap rule), and a placed key moves by its straight-line
  // distance from its place (not the sideways one).
  bool keyTapFillsSlot = true;
  bool slotMovesStraight = false;
  std::string firstSlot = "t1";  // the strip panel's first slot, which the art must hold

  // Tutorial cards, by level index.
  std::vector<std::vector<CardDef>> tuts;
  double cardTextSize = 28;
  bool playAdvancesCards = true;  // the play press advances the card counter on a level with cards

  // Leaving and reports.
  bool emptyArtOnLeave = true;    // leaving a level removes the art clip's children
  bool pauseForAdverts = true;    // Back waits for the shell's interstitial when adverts may show
  double advertPauseMs = 1500;
  std::string completedReport = "Level Copmpleted";
  // After the last level is won, Next shows dimmed (alpha 0.5) and does nothing.
  bool lastNextDimmed = false;
  // The result shows this long after the run is judged (a win's report goes
  // at once, a loss's with its dialog); the editor stays locked meanwhile.
  double resultDelayMs = 0;
  double dialogAlpha = 1;  // the result dialog's alpha while it shows

  SequenceSounds sounds;
  SequenceLayout layout;

  bool resetPlaysRestart = false;  // the reset button plays `sounds.restart` as it sets the level up again
  bool slotReleaseClicks = true;   // letting go of a placed key clicks (a delete plays its own sound either way)
};

// The frame's values in the turning model (a forward key and two turn keys)
// and in the absolute model (four moves and the action key, with the hint).
[[nodiscard]] SequenceValues turningFrameValues();
[[nodiscard]] SequenceValues absoluteFrameValues();

// Each sequence game's values by its class name ("ZodureRorav"), so tools
// such as the solver take a game's rules without making its display.
using SequenceValuesRegistry = rt::ClassRegistry<const SequenceValues>;
// Registers a game's values function at static-initialisation time, beside
// the game's class: `const SequenceValuesRegistrar values("MyGame", &MyGame::values);`
struct SequenceValuesRegistrar {
  SequenceValuesRegistrar(const std::string& name, SequenceValues (*values)());
};

// The sequence games' own notched-screen rule, on a size in either orientation.
[[nodiscard]] bool isNotchedScreen(double width, double height, NotchRule rule = NotchRule::RatioOrExactSizes);

}  // namespace frames
