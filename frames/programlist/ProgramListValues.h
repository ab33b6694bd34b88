#pragma once
#include <functional>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <utility>
#include <vector>

#include "frames/programlist/BlockStrip.h"
#include "frames/programlist/ProgramBoard.h"
#include "frames/programlist/ProgramRun.h"
#include "platform/Loaders.h"
#include "platform/Tween.h"

namespace frames {

// A category code's band of the level file: level n of the category is the
// global level `base` + n.
struct CategoryBand {
  std::string code;
  int base = 0;
  int levels = 15;
};

// What the palette shows for global levels `from` .. `to`.
struct PaletteBand {
  int from = 1, to = 1 << 30;
  bool panel = true;      // the whole `inputPanel`
  bool loopKey = false;   // `loop1`
  bool callKey = false;   // `btnFn`
};

// Which screens count as notched for the game's own back button and layout.
enum class PlNotchRule {
  ExactSizesOnly,     // 2436 x 1125 or 1218 x 563
  RatioOrExactSizes,  // also width / height >= 2
};

// The tutorial cards of one global level, by their text as written.
struct TutorialSet {
  int lvl = 0;
  std::vector<std::string> cards;
};

// Sound files of a program-list game (paths under the data folder; "" means none).
struct ProgramListSounds {
  std::string music = "firetrucksounds/fire truck.mp3";
  std::string drop = "firetrucksounds/drop to main.mp3";      // placing, Play, Reset, releasing a program block
  std::string remove = "firetrucksounds/delete.mp3";          // a block dropped on the bin
  bool functionDeleteSound = true;                             // the delete sound for function blocks too
  std::string failure = "firetrucksounds/try again.mp3";
  std::string victory = "CommonSounds/finish.mp3";
  std::string levelStart = "SoundsVembyCoder/click2 good.mp3";  // a level button's tap
  std::string moveEffect = "CommonSounds/fire truck movement.mp3";
  std::string takeEffect = "CommonSounds/garbage1.mp3";
  std::string play;   // Play's tap ("": the drop sound)
  std::string reset;  // Reset ("": the drop sound)
  // The spoken instruction of each block code (voice channel).
  std::map<int, std::string> voices{{kUp, "CommonSounds/up_v3.mp3"},
                                    {kRight, "CommonSounds/right_v3.mp3"},
                                    {kDown, "CommonSounds/down_v3.mp3"},
                                    {kLeft, "CommonSounds/left_v3.mp3"},
                                    {kAction, "CommonSounds/collect_v3.mp3"}};
};

// Everything a program-list game states about itself; the frame does the
// rest. Start from programListFrameValues() and change what differs.
struct ProgramListValues {
  // Identity and files.
  std::string recordName;     // the progress record's name before the category code
  rt::FileRef levelFile;      // "Xml/GarbageTruckXml.xml"
  std::string gameName;       // `_gameName`: the title key in the game text table
  bool colourTitle = true;    // the category title in the category colour (else the art's)
  std::string captionColour = "0xFFFFFF";  // the level caption on the board

  // Bands and what each global level shows.
  std::vector<CategoryBand> bands;
  CategoryBand otherBand{"", 0, 35};  // any code the table lacks
  std::vector<PaletteBand> palette;
  std::vector<std::string> functionStripCodes{"FNC", "ADV"};
  std::vector<std::pair<int, int>> functionStripLevels{{46, 60}, {76, 120}};

  // The board and its rules' frames.
  int rows = 4, cols = 7;
  CellFrames cells;
  // The level file's own element names (its name -> the frame's) and the
  // number of its first row and column; the grid's cell clips are
  // `cellPrefix` row "_" column, counted from `cellBase` too.
  std::map<std::string, std::string> levelAliases;
  int cellBase = 0;
  std::string cellPrefix = "g_";
  std::string exitChild = "dumpp";  // the first `stairs` cell's child: 1 closed, 2 open ("" for none)

  // Keys of `inputPanel` and the block each writes (`loop1` a whole loop).
  std::map<std::string, int> keys{{"up1", kUp},      {"down1", kDown},     {"left1", kLeft},  {"right1", kRight},
                                  {"waterBtn", kAction}, {"loop1", kLoopStart}, {"btnFn", kCall}};

  // The editor.
  double parkY = 9999;                  // where empty slots wait, below every drop point
  bool counterReachesLast = false;      // a counter tap reaches the counter's last frame T
  bool functionMoveNeedsTravel = true;  // a function block moves only after more than a slot's height
  bool releaseMustOverlapSlate = false; // a block released off the slate does not move
  bool functionKeyGuard = false;        // the function strip takes drops only while `btnFn` shows
  bool binShown = true;                 // the bin shows while a placed block is held
  bool functionDeleteOffStrips = false; // a function block on the bin is deleted only off both strip areas
  bool editsDuringVictory = true;       // the strips take edits from a win until the dialog shows

  // The run.
  RunTimings timings;
  rt::Ease moveEase = rt::Ease::BounceOut;
  int idleFrame = 1, moveFrame = 2, actionFrame = 3;  // the character's frames
  std::string actionAnim = "fillBucket";              // its child that plays when the action takes an item
  double victoryWaitMs = 1000;                        // from a win to the victory animation
  bool cleanUpAfterVictory = true;                    // the victory's end stops the sounds and restarts the music
  bool unlockPastLastLevel = false;                   // a win at the band's last level stores last + 1 for both keys

  // Leaving.
  PlNotchRule notchRule = PlNotchRule::ExactSizesOnly;
  rt::Point backNotched{35, 20}, backPlain{10, 10};
  double advertPauseMs = 1500;

  // The level selection screen: one clip `selectionScreen` with fifteen
  // buttons at the screen's own scale and no list to scroll, the unlock
  // rule (`ProgramListProgress::catchUp`) applied at each showing.
  bool oneSelectionScreen = false;

  std::vector<TutorialSet> tut;
  ProgramListSounds sounds;

  // A level file of a game's own element names and cells counted from 1
  // (see ProgramLevelRules).
  int levelCellBase = 0;
  std::map<std::string, std::string> levelElementNames;

  // A level file of a form of its own (a grid-action file): the game's
  // reader in place of the frame's, one level per entry, invalid ones kept
  // at their place.
  std::function<std::vector<ProgramLevel>(const pugi::xml_document&, const std::string& fileName)> readLevels;
  // The heights of the palette and of the wood panel under it (of the screen height).
  double inputPanelHeight = 0.195, woodPanelHeight = 0.21;
  // The level selection list (of the screen height): its top, the first
  // screen's centre, the header's height, and whether the list starts
  // scrolled to the first screen.
  double listTop = 0.17, firstScreenY = 0.45, headerHeight = 0.22;
  bool scrollToFirstScreen = true;
  // "Level Started" goes out at every set-up of the board (a level start,
  // Reset, another try) rather than once when a level is opened.
  bool levelStartedAtSetUp = false;
  // Reports whose action is a blank and then the level number (" 3").
  std::vector<std::string> spacedReports;
};

// The frame's values: GarbageTruck1's bands, palette and timings.
[[nodiscard]] ProgramListValues programListFrameValues();
[[nodiscard]] bool isPlNotchedScreen(double width, double height, PlNotchRule rule);

}  // namespace frames
