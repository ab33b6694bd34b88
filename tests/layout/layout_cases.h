#pragma once
// The case table of the layout check: for each walk (route), screen, size
// and language, what the check may find there without failing.
//
// A case matches a finding when its route is the walk's, its screen is part
// of the screen's name, its size and language are the run's ("*" for any),
// and its finding text is part of the finding ("rule: object", with " ~ "
// before the other object of a pair, e.g. "covered: .../grid/g_4_1 ~ .../slate");
// a "*" in the finding text stands for any run of characters.
#include <cstddef>
#include <iterator>
#include <set>
#include <string>

#include "support/LayoutCheck.h"

namespace layoutcases {

struct Case {
  const char* route;
  const char* screen;
  const char* size;
  const char* lang;
  const char* finding;
  const char* why = "";  // for kByDesign: the layout numbers that put the two things there
};

// Which screens may show a tutorial hand: the ones a level's first look,
// its cards, its hint or a first run lead to. Level selections, dialogs,
// victories and the later levels have none.
inline cglayout::Expect expectFor(const std::string& screen) {
  cglayout::Expect e;
  for (const char* none : {"level selection", "dialog", "victory", "confirmation", "last level", "win"})
    if (screen.find(none) != std::string::npos) e.handAllowed = false;
  return e;
}

// ---- As laid out: the game's own layout numbers put these on top of each other.
// The sequence games' level list: pages fitted to 0.8 of the height from 0.17
// of it down, so the next page's first row starts at the bottom edge, cut,
// and scrolls into view.
inline constexpr const char* kNextPage = "pages 0.8 H high from 0.17 H: the next page begins at the bottom edge";

inline const Case kByDesign[] = {
    // The title screen's logo clip covers the whole stage; the home canvas
    // (its caption among it) waits beneath until the logo is tapped.
    {"shot", "title", "*", "*", "covered: root/infoPanel/word ~ logo/sky", "the logo fitted over the stage above the home canvas"},
    // The category bar over the game tiles steps each icon on by 0.975 of its
    // width (x = 2.8 w + t - 600 px, then t = t + 0.975 w): neighbours overlap
    // by 2.5 % of an icon.
    {"GameSelection", "game selection", "*", "*",
     "overlap: _iconselectionContainer/_iconselectionContent/cat_* ~ _iconselectionContainer/_iconselectionContent/cat_",
     "x = 2.8 w + t - 600 px; t = t + 0.975 w"},
    {"shot", "", "*", "*",
     "overlap: _iconselectionContainer/_iconselectionContent/cat_* ~ _iconselectionContainer/_iconselectionContent/cat_",
     "the same bar in the pictures of the other tests"},
    // The plain games' level list: screen k at y = 0.45 h + k x 0.9 x its height
    // (0.8 h) in a scroll area from 0.17 h (the train's from 0.18 h), so the
    // second screen's first row peeks in at the bottom edge until the list is
    // scrolled to it.
    {"DidoviDozo", "level selection", "*", "*", "outside: swf_Loader/-/containerSelection/content/selectionScreen2/lvl",
     "screen 2 at 0.45 h + 0.9 x 0.8 h below a list from 0.17 h"},
    {"RirezavozOviZare", "level selection", "*", "*",
     "outside: swf_Loader/-/containerSelection/content/selectionScreen2/lvl",
     "screen 2 at 0.45 h + 0.9 x 0.8 h below a list from 0.17 h"},
    {"RuvedUvadizeVevedi", "level selection", "*", "*",
     "outside: swf_Loader/-/containerSelection/content/selectionScreen2/lvl",
     "screen 2 at 0.45 h + 0.9 x 0.8 h below a list from 0.18 h"},
    // The program-list level list: screens fitted to 0.8 h, the first at
    // 0.45 h, each next one 0.9 x its height lower.
    {"GarbageTruck1", "level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen",
     "screen k of the list stands at 0.45 h + k x 0.9 x its height: neighbouring screens overlap by a tenth"},
    {"GarbageTruck1", "level selection", "*", "*", "outside: swf_Loader/-/levelListContainer/levelList/selectionScreen",
     "a scrolled list of screens 0.8 h high: the later screens lie below the stage until scrolled up"},
    {"ChompTheFruits1", "level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen",
     "screen k of the list stands at 0.45 h + k x 0.9 x its height: neighbouring screens overlap by a tenth"},
    {"ChompTheFruits1", "level selection", "*", "*", "outside: swf_Loader/-/levelListContainer/levelList/selectionScreen",
     "a scrolled list of screens 0.8 h high: the later screens lie below the stage until scrolled up"},
    {"RizidudAzoduderez", "level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen",
     "screen k of the list stands at 0.45 h + k x 0.9 x its height: neighbouring screens overlap by a tenth"},
    {"RizidudAzoduderez", "level selection", "*", "*", "outside: swf_Loader/-/levelListContainer/levelList/selectionScreen",
     "a scrolled list of screens 0.8 h high: the later screens lie below the stage until scrolled up"},
    {"TrackBuilder", "level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen",
     "screen k of the list stands at 0.45 h + k x 0.9 x its height: neighbouring screens overlap by a tenth"},
    {"TrackBuilder", "level selection", "*", "*", "outside: swf_Loader/-/levelListContainer/levelList/selectionScreen",
     "a scrolled list of screens 0.8 h high: the later screens lie below the stage until scrolled up"},
    {"PaintTheSquares1", "level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen",
     "screen k of the list stands at 0.45 h + k x 0.9 x its height: neighbouring screens overlap by a tenth"},
    {"PaintTheSquares1", "level selection", "*", "*", "outside: swf_Loader/-/levelListContainer/levelList/selectionScreen",
     "a scrolled list of screens 0.8 h high: the later screens lie below the stage until scrolled up"},
    {"VeraruzUderozu", "board", "*", "*", "~ swf_Loader/-/zoominAnim",
     "the level opens with the zoom-in intro over the mouth; the panels slide in after it"},
    {"ZodureRorav", "level selection", "*", "*", "outside: swf_Loader/-/levelListContainer/levelList/selectionScreen2/", kNextPage},
    {"VedeVuvOzu", "level selection", "*", "*", "outside: swf_Loader/-/levelListContainer/levelList/selectionScreen2/", kNextPage},
    {"VedorudezAror", "level selection", "*", "*", "outside: swf_Loader/-/levelListContainer/levelList/selectionScreen2/", kNextPage},
    {"PopTheBalloons", "level selection", "*", "*", "outside: swf_Loader/-/levelListContainer/levelList/selectionScreen2/", kNextPage},
    {"PushTheBlock", "level selection", "*", "*", "outside: swf_Loader/-/levelListContainer/levelList/selectionScreen2/", kNextPage},
    {"GarbageTruck", "level selection", "*", "*", "outside: swf_Loader/-/levelListContainer/levelList/selectionScreen2/", kNextPage},
    {"ZezaVodi", "level selection", "*", "*", "outside: swf_Loader/-/levelListContainer/levelList/selectionScreen2/", kNextPage},
    {"IceCreamTime", "level selection", "*", "*", "outside: swf_Loader/-/levelListContainer/levelList/selectionScreen2/", kNextPage},
    {"SmoothieMaker", "level selection", "*", "*", "outside: swf_Loader/-/levelListContainer/levelList/selectionScreen2/", kNextPage},
    {"ChompTheFruits", "level selection", "*", "*", "outside: swf_Loader/-/levelListContainer/levelList/selectionScreen2/", kNextPage},
    {"FunwithCars", "level selection", "*", "*", "outside: swf_Loader/-/levelListContainer/levelList/selectionScreen2/", kNextPage},
};

// ---- KNOWN OPEN: found on today's layout and being fixed on other branches.
// Each is (route, screen, size, language, finding); an empty screen stands
// for every screen of the walk where the finding shows. When a fix lands and
// the case no longer shows, the test prints "known layout case now passes"
// with the line to remove. The list was made from the test's own output
// (CG_LAYOUT_LIST=1 prints each finding in this form).
inline const Case kKnownOpen[] = {
    // AmbulanceRide
    {"AmbulanceRide", "", "1024x768", "*", "outside: swf_Loader/-/bg/leveltxt/txt"},
    {"AmbulanceRide", "", "*", "*", "uncovered: stage bottom"},
    {"AmbulanceRide", "", "*", "*", "uncovered: stage top"},
    // ChompTheFruits1
    {"ChompTheFruits1", "ChompTheFruits1 level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl11 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl1"},
    {"ChompTheFruits1", "ChompTheFruits1 level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl12 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl2"},
    {"ChompTheFruits1", "ChompTheFruits1 level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl13 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl3"},
    {"ChompTheFruits1", "ChompTheFruits1 level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl14 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl4"},
    {"ChompTheFruits1", "ChompTheFruits1 level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl15 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl5"},
    {"ChompTheFruits1", "ChompTheFruits1 level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl11 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen3/lvl1"},
    {"ChompTheFruits1", "ChompTheFruits1 level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl12 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen3/lvl2"},
    {"ChompTheFruits1", "ChompTheFruits1 level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl13 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen3/lvl3"},
    {"ChompTheFruits1", "ChompTheFruits1 level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl14 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen3/lvl4"},
    {"ChompTheFruits1", "ChompTheFruits1 level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl15 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen3/lvl5"},
    {"ChompTheFruits1", "", "*", "*", "uncovered: stage bottom"},
    {"ChompTheFruits1", "ChompTheFruits1 level selection", "1024x768", "*", "uncovered: stage left"},
    {"ChompTheFruits1", "ChompTheFruits1 level selection", "1024x768", "*", "uncovered: stage right"},
    {"ChompTheFruits1", "", "*", "*", "uncovered: stage top"},
    // DidoviDozo
    {"DidoviDozo", "", "1024x768", "*", "outside: swf_Loader/-/bg/leveltxt/txt"},
    {"DidoviDozo", "", "*", "*", "uncovered: stage bottom"},
    {"DidoviDozo", "", "*", "*", "uncovered: stage top"},
    // DivuzUde
    {"DivuzUde", "DivuzUde", "2400x1080", "*", "uncovered: stage top"},
    {"DivuzUde", "DivuzUde", "2436x1125", "*", "uncovered: stage top"},
    // GameSelection
    {"GameSelection", "", "*", "*", "covered: root/infoPanel/word ~ _iconselectionContainer"},
    {"GameSelection", "game selection BASIC", "1024x768", "*", "covered: root/infoPanel/word ~ _iconselectionContainer/_iconselectionContent/cat_BASIC"},
    {"GameSelection", "game selection BASIC", "2436x1125", "*", "covered: root/infoPanel/word ~ _iconselectionContainer/_iconselectionContent/cat_BASIC"},
    {"GameSelection", "", "1280x720", "*", "covered: root/infoPanel/word ~ _iconselectionContainer/_iconselectionContent/cat_SIMPLE"},
    {"GameSelection", "", "2400x1080", "*", "covered: root/infoPanel/word ~ _iconselectionContainer/_iconselectionContent/cat_SIMPLE"},
    {"GameSelection", "", "2436x1125", "*", "covered: root/infoPanel/word ~ _iconselectionContainer/_iconselectionContent/cat_SIMPLE"},
    {"GameSelection", "worksheet pop-up", "1024x768", "*", "outside: wspopup/closeBtn"},
    {"GameSelection", "game selection SEQ", "*", "*", "overlap: _iconContainer/_iconContent/DeredorirEvedi_SEQ ~ _iconContainer/_iconContent/DivuzUde_SEQ"},
    {"GameSelection", "", "1024x768", "*", "overlap: _iconselectionContainer/_iconselectionContent/cat_ADV ~ iconBack"},
    {"GameSelection", "", "1280x720", "*", "overlap: _iconselectionContainer/_iconselectionContent/cat_ADV ~ iconBack"},
    {"GameSelection", "", "2400x1080", "*", "overlap: _iconselectionContainer/_iconselectionContent/cat_ADV ~ iconBack"},
    {"GameSelection", "", "1024x768", "*", "overlap: _iconselectionContainer/_iconselectionContent/cat_ARR ~ iconBack"},
    {"GameSelection", "", "2400x1080", "*", "overlap: _iconselectionContainer/_iconselectionContent/cat_ARR ~ iconBack"},
    {"GameSelection", "", "2436x1125", "*", "overlap: _iconselectionContainer/_iconselectionContent/cat_ARR ~ iconBack"},
    {"GameSelection", "", "*", "*", "overlap: _iconselectionContainer/_iconselectionContent/cat_BASIC ~ iconBack"},
    {"GameSelection", "", "1024x768", "*", "overlap: _iconselectionContainer/_iconselectionContent/cat_CRD ~ iconBack"},
    {"GameSelection", "", "1280x720", "*", "overlap: _iconselectionContainer/_iconselectionContent/cat_CRD ~ iconBack"},
    {"GameSelection", "", "2436x1125", "*", "overlap: _iconselectionContainer/_iconselectionContent/cat_CRD ~ iconBack"},
    {"GameSelection", "", "*", "*", "overlap: _iconselectionContainer/_iconselectionContent/cat_DEB ~ iconBack"},
    {"GameSelection", "", "1024x768", "*", "overlap: _iconselectionContainer/_iconselectionContent/cat_FNC ~ iconBack"},
    {"GameSelection", "", "2400x1080", "*", "overlap: _iconselectionContainer/_iconselectionContent/cat_FNC ~ iconBack"},
    {"GameSelection", "", "2436x1125", "*", "overlap: _iconselectionContainer/_iconselectionContent/cat_FNC ~ iconBack"},
    {"GameSelection", "", "*", "*", "overlap: _iconselectionContainer/_iconselectionContent/cat_LOOP ~ iconBack"},
    {"GameSelection", "", "1024x768", "*", "overlap: _iconselectionContainer/_iconselectionContent/cat_RATE ~ iconBack"},
    {"GameSelection", "", "*", "*", "overlap: _iconselectionContainer/_iconselectionContent/cat_SEQ ~ iconBack"},
    {"GameSelection", "", "1024x768", "*", "overlap: _iconselectionContainer/_iconselectionContent/cat_SIMPLE ~ iconBack"},
    {"GameSelection", "", "2436x1125", "*", "overlap: _iconselectionContainer/_iconselectionContent/cat_SIMPLE ~ iconBack"},
    {"GameSelection", "", "1024x768", "*", "overlap: _iconselectionContainer/_iconselectionContent/cat_WORK ~ iconBack"},
    // GarbageTruck1
    {"GarbageTruck1", "", "1024x768", "*", "covered: swf_Loader/-/grid/g_0_0/tile ~ backBtn"},
    {"GarbageTruck1", "", "1024x768", "*", "covered: swf_Loader/-/grid/g_0_6/tile ~ swf_Loader/-/slate/board"},
    {"GarbageTruck1", "", "1024x768", "*", "covered: swf_Loader/-/grid/g_0_6/tile ~ swf_Loader/-/slate/refMainPallete/area"},
    {"GarbageTruck1", "", "1024x768", "*", "outside: swf_Loader/-/grid/g_0_0/tile"},
    {"GarbageTruck1", "GarbageTruck1 level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl11 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl1"},
    {"GarbageTruck1", "GarbageTruck1 level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl12 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl2"},
    {"GarbageTruck1", "GarbageTruck1 level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl13 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl3"},
    {"GarbageTruck1", "GarbageTruck1 level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl14 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl4"},
    {"GarbageTruck1", "GarbageTruck1 level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl15 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl5"},
    {"GarbageTruck1", "GarbageTruck1 level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl11 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen3/lvl1"},
    {"GarbageTruck1", "GarbageTruck1 level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl12 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen3/lvl2"},
    {"GarbageTruck1", "GarbageTruck1 level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl13 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen3/lvl3"},
    {"GarbageTruck1", "GarbageTruck1 level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl14 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen3/lvl4"},
    {"GarbageTruck1", "GarbageTruck1 level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl15 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen3/lvl5"},
    {"GarbageTruck1", "", "*", "*", "uncovered: stage bottom"},
    {"GarbageTruck1", "GarbageTruck1 level selection", "1024x768", "*", "uncovered: stage left"},
    {"GarbageTruck1", "GarbageTruck1 level selection", "1024x768", "*", "uncovered: stage right"},
    {"GarbageTruck1", "", "*", "*", "uncovered: stage top"},
    // Goal
    {"Goal", "", "*", "*", "uncovered: stage bottom"},
    {"Goal", "", "*", "*", "uncovered: stage top"},
    // HelicopterLanding
    {"HelicopterLanding", "", "*", "*", "uncovered: stage bottom"},
    {"HelicopterLanding", "", "*", "*", "uncovered: stage top"},
    // LittleFireTruck
    {"LittleFireTruck", "LittleFireTruck mid-run", "1024x768", "*", "covered: swf_Loader/-/grid/o1_7/road ~ swf_Loader/-/slate/board"},
    {"LittleFireTruck", "LittleFireTruck mid-run", "1024x768", "*", "covered: swf_Loader/-/grid/o1_7/road ~ swf_Loader/-/slate/refMainPallete/area"},
    {"LittleFireTruck", "LittleFireTruck mid-run", "1024x768", "*", "covered: swf_Loader/-/grid/o1_7/road ~ swf_Loader/-/slate/t2"},
    {"LittleFireTruck", "LittleFireTruck mid-run", "1024x768", "*", "covered: swf_Loader/-/grid/o1_7/road ~ swf_Loader/-/slate/t3"},
    {"LittleFireTruck", "LittleFireTruck mid-run", "1024x768", "*", "covered: swf_Loader/-/grid/o1_7/road ~ swf_Loader/-/slate/t4"},
    {"LittleFireTruck", "LittleFireTruck mid-run", "1024x768", "*", "covered: swf_Loader/-/grid/o2_7/road ~ swf_Loader/-/slate/t5"},
    {"LittleFireTruck", "LittleFireTruck mid-run", "1024x768", "*", "covered: swf_Loader/-/grid/roof1 ~ backBtn"},
    {"LittleFireTruck", "LittleFireTruck mid-run", "1024x768", "*", "outside: swf_Loader/-/grid/o1_1/road"},
    {"LittleFireTruck", "", "*", "*", "uncovered: stage bottom"},
    {"LittleFireTruck", "", "*", "*", "uncovered: stage top"},
    // OnBoarding
    // (the home canvas shows beside the pages: its unfinished tiles lie over
    // and past each other; one line a rule for all of them)
    {"OnBoarding", "questionnaire page", "2400x1080", "*", "covered: root/bg/cat_"},
    {"OnBoarding", "questionnaire page", "2436x1125", "*", "covered: root/bg/cat_"},
    {"OnBoarding", "questionnaire page", "2400x1080", "*", "outside: root/bg/cat_"},
    {"OnBoarding", "questionnaire page", "2436x1125", "*", "outside: root/bg/cat_"},
    {"OnBoarding", "questionnaire page 8", "1024x768", "*", "outside: onBoardingArt/-/pages/chkBox1"},
    {"OnBoarding", "questionnaire page 8", "1024x768", "*", "outside: onBoardingArt/-/pages/chkBox2"},
    {"OnBoarding", "questionnaire page 8", "1024x768", "*", "outside: onBoardingArt/-/pages/chkBox3"},
    {"OnBoarding", "questionnaire page 8", "1024x768", "*", "outside: onBoardingArt/-/pages/chkBox4"},
    {"OnBoarding", "questionnaire page 2", "1024x768", "*", "outside: onBoardingArt/-/pages/gamebtn1"},
    {"OnBoarding", "questionnaire page 2", "1024x768", "*", "outside: onBoardingArt/-/pages/gamebtn4"},
    {"OnBoarding", "questionnaire page 2", "1024x768", "*", "outside: onBoardingArt/-/pages/gamebtn5"},
    {"OnBoarding", "questionnaire page 2", "1024x768", "*", "outside: onBoardingArt/-/pages/gamebtn8"},
    {"OnBoarding", "questionnaire page 11", "1024x768", "*", "outside: onBoardingArt/-/pages/last_txt1"},
    {"OnBoarding", "questionnaire page 10", "1024x768", "*", "outside: onBoardingArt/-/pages/p10_txt1"},
    {"OnBoarding", "questionnaire page 1", "1024x768", "*", "outside: onBoardingArt/-/pages/p1_txt1"},
    {"OnBoarding", "questionnaire page 1", "1024x768", "*", "outside: onBoardingArt/-/pages/p1_txt2"},
    {"OnBoarding", "questionnaire page 11", "1024x768", "*", "outside: onBoardingArt/-/pages/pp"},
    {"OnBoarding", "questionnaire page 11", "1024x768", "*", "outside: onBoardingArt/-/pages/queTxt"},
    {"OnBoarding", "questionnaire page 11", "1024x768", "*", "outside: onBoardingArt/-/pages/skip"},
    {"OnBoarding", "", "2400x1080", "*", "uncovered: stage bottom"},
    {"OnBoarding", "", "2436x1125", "*", "uncovered: stage bottom"},
    {"OnBoarding", "", "2400x1080", "*", "uncovered: stage top"},
    {"OnBoarding", "", "2436x1125", "*", "uncovered: stage top"},
    // PaintTheSquares1
    {"PaintTheSquares1", "PaintTheSquares1 board", "1024x768", "*", "covered: swf_Loader/-/grid/playFrame ~ swf_Loader/-/btnStart"},
    {"PaintTheSquares1", "", "1024x768", "*", "covered: swf_Loader/-/grid/playFrame ~ swf_Loader/-/slate/board"},
    {"PaintTheSquares1", "", "1024x768", "*", "covered: swf_Loader/-/grid/playFrame ~ swf_Loader/-/slate/refMainPallete/area"},
    {"PaintTheSquares1", "", "1024x768", "*", "covered: swf_Loader/-/grid/targetFrame ~ backBtn"},
    {"PaintTheSquares1", "", "1024x768", "*", "outside: swf_Loader/-/grid/targetFrame"},
    {"PaintTheSquares1", "PaintTheSquares1 level selection", "1024x768", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl1 ~ bt"},
    {"PaintTheSquares1", "PaintTheSquares1 level selection", "1024x768", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl5 ~ swf_Loader/-/resetGame"},
    {"PaintTheSquares1", "PaintTheSquares1 level selection", "1024x768", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl6 ~ bt"},
    {"PaintTheSquares1", "", "*", "*", "uncovered: stage bottom"},
    {"PaintTheSquares1", "", "*", "*", "uncovered: stage top"},
    // PopTheBalloons1
    {"PopTheBalloons1", "PopTheBalloons1 board", "1024x768", "*", "covered: swf_Loader/-/grid/g_0_0/tile ~ backBtn"},
    {"PopTheBalloons1", "PopTheBalloons1 board", "1024x768", "*", "covered: swf_Loader/-/grid/g_0_6/tile ~ swf_Loader/-/slate/board"},
    {"PopTheBalloons1", "PopTheBalloons1 board", "1024x768", "*", "covered: swf_Loader/-/grid/g_0_6/tile ~ swf_Loader/-/slate/refMainPallete/area"},
    {"PopTheBalloons1", "PopTheBalloons1 board", "1024x768", "*", "outside: swf_Loader/-/grid/g_0_0/tile"},
    {"PopTheBalloons1", "", "*", "*", "uncovered: stage bottom"},
    {"PopTheBalloons1", "", "*", "*", "uncovered: stage top"},
    // RabbitRun
    {"RabbitRun", "", "1024x768", "*", "outside: swf_Loader/-/bg/leveltxt/txt"},
    {"RabbitRun", "", "*", "*", "uncovered: stage bottom"},
    {"RabbitRun", "", "*", "*", "uncovered: stage top"},
    // RariDorari
    {"RariDorari", "", "1024x768", "*", "outside: swf_Loader/-/bg/leveltxt/txt"},
    {"RariDorari", "", "*", "*", "uncovered: stage bottom"},
    {"RariDorari", "", "*", "*", "uncovered: stage top"},
    // ReachTheLocation
    {"ReachTheLocation", "", "*", "*", "uncovered: stage bottom"},
    {"ReachTheLocation", "", "*", "*", "uncovered: stage top"},
    // RirezavozOviZare
    {"RirezavozOviZare", "", "1024x768", "*", "outside: swf_Loader/-/bg/leveltxt/txt"},
    {"RirezavozOviZare", "", "*", "*", "uncovered: stage bottom"},
    {"RirezavozOviZare", "", "*", "*", "uncovered: stage top"},
    // RizidudAzoduderez
    {"RizidudAzoduderez", "RizidudAzoduderez board", "1024x768", "*", "covered: swf_Loader/-/grid/ledge ~ swf_Loader/-/btnReset"},
    {"RizidudAzoduderez", "RizidudAzoduderez board", "1024x768", "*", "covered: swf_Loader/-/grid/ledge ~ swf_Loader/-/btnStart"},
    {"RizidudAzoduderez", "RizidudAzoduderez board", "1024x768", "*", "covered: swf_Loader/-/grid/player/stand/body ~ backBtn"},
    {"RizidudAzoduderez", "RizidudAzoduderez level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl11 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl1"},
    {"RizidudAzoduderez", "RizidudAzoduderez level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl12 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl2"},
    {"RizidudAzoduderez", "RizidudAzoduderez level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl13 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl3"},
    {"RizidudAzoduderez", "RizidudAzoduderez level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl14 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl4"},
    {"RizidudAzoduderez", "RizidudAzoduderez level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl15 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl5"},
    {"RizidudAzoduderez", "RizidudAzoduderez level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl11 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen3/lvl1"},
    {"RizidudAzoduderez", "RizidudAzoduderez level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl12 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen3/lvl2"},
    {"RizidudAzoduderez", "RizidudAzoduderez level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl13 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen3/lvl3"},
    {"RizidudAzoduderez", "RizidudAzoduderez level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl14 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen3/lvl4"},
    {"RizidudAzoduderez", "RizidudAzoduderez level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl15 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen3/lvl5"},
    {"RizidudAzoduderez", "", "*", "*", "uncovered: stage bottom"},
    {"RizidudAzoduderez", "RizidudAzoduderez level selection", "1024x768", "*", "uncovered: stage left"},
    {"RizidudAzoduderez", "RizidudAzoduderez level selection", "1024x768", "*", "uncovered: stage right"},
    {"RizidudAzoduderez", "", "*", "*", "uncovered: stage top"},
    // RuvedUvadizeVevedi
    {"RuvedUvadizeVevedi", "", "*", "*", "uncovered: stage bottom"},
    {"RuvedUvadizeVevedi", "", "*", "*", "uncovered: stage top"},
    // RuvodIvuVozir
    {"RuvodIvuVozir", "", "1024x768", "*", "outside: swf_Loader/-/bg/leveltxt/txt"},
    {"RuvodIvuVozir", "", "*", "*", "uncovered: stage bottom"},
    {"RuvodIvuVozir", "", "*", "*", "uncovered: stage top"},
    // RuzevuvezaDozi1
    {"RuzevuvezaDozi1", "RuzevuvezaDozi1 board", "1024x768", "*", "covered: swf_Loader/-/grid/ledge ~ swf_Loader/-/btnStart"},
    {"RuzevuvezaDozi1", "", "*", "*", "uncovered: stage bottom"},
    {"RuzevuvezaDozi1", "", "*", "*", "uncovered: stage top"},
    // SideScreens
    {"SideScreens", "", "1024x768", "*", "covered: root/feedBack/mainAct/queNum ~ backBtn"},
    {"SideScreens", "", "2400x1080", "*", "uncovered: stage bottom"},
    {"SideScreens", "", "2436x1125", "*", "uncovered: stage bottom"},
    {"SideScreens", "", "2400x1080", "*", "uncovered: stage top"},
    {"SideScreens", "", "2436x1125", "*", "uncovered: stage top"},
    // Snooker
    {"Snooker", "", "*", "*", "uncovered: stage bottom"},
    {"Snooker", "", "*", "*", "uncovered: stage top"},
    // StoneAgeMan
    {"StoneAgeMan", "", "1024x768", "*", "outside: swf_Loader/-/bg/leveltxt/txt"},
    {"StoneAgeMan", "", "*", "*", "uncovered: stage bottom"},
    {"StoneAgeMan", "", "*", "*", "uncovered: stage top"},
    // TrackBuilder
    {"TrackBuilder", "TrackBuilder board", "1024x768", "*", "covered: swf_Loader/-/grid/g_1_1/tile ~ backBtn"},
    {"TrackBuilder", "TrackBuilder board", "1024x768", "*", "covered: swf_Loader/-/grid/g_1_7/tile ~ swf_Loader/-/slate/board"},
    {"TrackBuilder", "TrackBuilder board", "1024x768", "*", "covered: swf_Loader/-/grid/g_1_7/tile ~ swf_Loader/-/slate/refMainPallete/area"},
    {"TrackBuilder", "TrackBuilder board", "1024x768", "*", "covered: swf_Loader/-/grid/g_4_1/tile ~ swf_Loader/-/btnReset"},
    {"TrackBuilder", "TrackBuilder board", "1024x768", "*", "covered: swf_Loader/-/grid/g_4_6/tile ~ swf_Loader/-/btnStart"},
    {"TrackBuilder", "TrackBuilder board", "1024x768", "*", "outside: swf_Loader/-/grid/g_1_1/tile"},
    {"TrackBuilder", "TrackBuilder board", "1024x768", "*", "outside: swf_Loader/-/inputPanel/horizontal"},
    {"TrackBuilder", "TrackBuilder level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl11 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl1"},
    {"TrackBuilder", "TrackBuilder level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl12 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl2"},
    {"TrackBuilder", "TrackBuilder level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl13 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl3"},
    {"TrackBuilder", "TrackBuilder level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl14 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl4"},
    {"TrackBuilder", "TrackBuilder level selection", "*", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl15 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl5"},
    {"TrackBuilder", "", "*", "*", "uncovered: stage bottom"},
    {"TrackBuilder", "", "*", "*", "uncovered: stage top"},
    // TutorialVideos
    {"TutorialVideos", "FNC video at frame 164", "1024x768", "*", "hand: swf_Loader/-/FNC/hand"},
    {"TutorialVideos", "LOOP video at frame 313", "1024x768", "*", "hand: swf_Loader/-/LOOP/hand"},
    {"TutorialVideos", "", "1024x768", "*", "outside: swf_Loader/-/DEB/a/b/c/box/txt"},
    {"TutorialVideos", "", "1024x768", "*", "outside: swf_Loader/-/FNC/a/b/cbox/txt"},
    {"TutorialVideos", "", "1024x768", "*", "outside: swf_Loader/-/LOOP/a/b/cbox/txt"},
    // VeraruzUderozu
    {"VeraruzUderozu", "VeraruzUderozu board", "1024x768", "*", "covered: swf_Loader/-/grid/lips ~ swf_Loader/-/zoominAnim/monster/-"},
    {"VeraruzUderozu", "", "*", "*", "uncovered: stage bottom"},
    {"VeraruzUderozu", "", "*", "*", "uncovered: stage top"},
    // ZedeZorero
    {"ZedeZorero", "", "1024x768", "*", "outside: swf_Loader/-/bg/leveltxt/txt"},
    {"ZedeZorero", "", "*", "*", "uncovered: stage bottom"},
    {"ZedeZorero", "", "*", "*", "uncovered: stage top"},
    // IceCreamTime, SmoothieMaker: at 4:3 the order bubble still reaches under "Show Tutorial".
    {"IceCreamTime", "IceCreamTime retry", "1024x768", "*", "covered: swf_Loader/-/grid/bubble/cloud ~ swf_Loader/-/shwTut"},
    {"SmoothieMaker", "SmoothieMaker hint button", "1024x768", "*", "covered: swf_Loader/-/grid/bubble/cloud ~ swf_Loader/-/shwTut"},
    {"SmoothieMaker", "SmoothieMaker hint", "1024x768", "*", "covered: swf_Loader/-/grid/bubble/cloud ~ swf_Loader/-/shwTut"},
    {"SmoothieMaker", "SmoothieMaker retry", "1024x768", "*", "covered: swf_Loader/-/grid/bubble/cloud ~ swf_Loader/-/shwTut"},
    // ZozavAzivad
    {"ZozavAzivad", "", "1024x768", "*", "outside: swf_Loader/-/bg/leveltxt/txt"},
    {"ZozavAzivad", "", "*", "*", "uncovered: stage bottom"},
    {"ZozavAzivad", "", "*", "*", "uncovered: stage top"},
    // Found after the board fit of the sequence games: scenery the fit
    // leaves under the strip panel or the reset button.
    // Shown once the sun no longer counts as a board piece (it was folded
    // with these into one finding before).
};

// ---- KNOWN OPEN in the picture steps of the other tests (route "shot"; the
// screen is the picture's file name without its folder and ".png").
inline const Case kKnownShots[] = {
    {"", "", "", "", ""},  // (placeholder so the table is never empty)
    // Program-list selections: a strip along the bottom edge that the
    // background's box covers but the check finds bare.
    {"GarbageTruck1", "level selection", "*", "*", "uncovered: stage bottom"},
    {"GarbageTruck1", "locked level dialog", "*", "*", "uncovered: stage bottom"},
    {"GarbageTruck1", "reset dialog", "*", "*", "uncovered: stage bottom"},
    {"GarbageTruck1", "reset confirmation", "*", "*", "uncovered: stage bottom"},
    {"ChompTheFruits1", "level selection", "*", "*", "uncovered: stage bottom"},
    {"ChompTheFruits1", "locked level dialog", "*", "*", "uncovered: stage bottom"},
    {"ChompTheFruits1", "reset dialog", "*", "*", "uncovered: stage bottom"},
    {"ChompTheFruits1", "reset confirmation", "*", "*", "uncovered: stage bottom"},
    {"RizidudAzoduderez", "level selection", "*", "*", "uncovered: stage bottom"},
    {"RizidudAzoduderez", "locked level dialog", "*", "*", "uncovered: stage bottom"},
    {"RizidudAzoduderez", "reset dialog", "*", "*", "uncovered: stage bottom"},
    {"RizidudAzoduderez", "reset confirmation", "*", "*", "uncovered: stage bottom"},
    {"TrackBuilder", "level selection", "*", "*", "uncovered: stage bottom"},
    {"TrackBuilder", "locked level dialog", "*", "*", "uncovered: stage bottom"},
    {"TrackBuilder", "reset dialog", "*", "*", "uncovered: stage bottom"},
    {"TrackBuilder", "reset confirmation", "*", "*", "uncovered: stage bottom"},
    {"PaintTheSquares1", "level selection", "*", "*", "uncovered: stage bottom"},
    {"PaintTheSquares1", "locked level dialog", "*", "*", "uncovered: stage bottom"},
    {"PaintTheSquares1", "reset dialog", "*", "*", "uncovered: stage bottom"},
    {"PaintTheSquares1", "reset confirmation", "*", "*", "uncovered: stage bottom"},
    {"PopTheBalloons1", "level selection", "*", "*", "uncovered: stage bottom"},
    {"PopTheBalloons1", "locked level dialog", "*", "*", "uncovered: stage bottom"},
    {"PopTheBalloons1", "reset dialog", "*", "*", "uncovered: stage bottom"},
    {"PopTheBalloons1", "reset confirmation", "*", "*", "uncovered: stage bottom"},
    {"LittleFireTruck", "level selection", "*", "*", "uncovered: stage bottom"},
    {"LittleFireTruck", "locked level dialog", "*", "*", "uncovered: stage bottom"},
    {"LittleFireTruck", "reset dialog", "*", "*", "uncovered: stage bottom"},
    {"LittleFireTruck", "reset confirmation", "*", "*", "uncovered: stage bottom"},
    {"VeraruzUderozu", "level selection", "*", "*", "uncovered: stage bottom"},
    {"VeraruzUderozu", "locked level dialog", "*", "*", "uncovered: stage bottom"},
    {"VeraruzUderozu", "reset dialog", "*", "*", "uncovered: stage bottom"},
    {"VeraruzUderozu", "reset confirmation", "*", "*", "uncovered: stage bottom"},
    {"RuzevuvezaDozi1", "level selection", "*", "*", "uncovered: stage bottom"},
    {"RuzevuvezaDozi1", "locked level dialog", "*", "*", "uncovered: stage bottom"},
    {"RuzevuvezaDozi1", "reset dialog", "*", "*", "uncovered: stage bottom"},
    {"RuzevuvezaDozi1", "reset confirmation", "*", "*", "uncovered: stage bottom"},
    {"VeraruzUderozu", "", "*", "*", "uncovered: stage right"},
    {"VeraruzUderozu", "", "*", "*", "uncovered: stage bottom"},
    {"shot", "AmbulanceRide_en_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "AmbulanceRide_en_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "AmbulanceRide_es_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "AmbulanceRide_es_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "DidoviDozo_en_failure", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "DidoviDozo_en_failure", "1280x720", "*", "uncovered: stage top"},
    {"shot", "DidoviDozo_en_goal", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "DidoviDozo_en_goal", "1280x720", "*", "uncovered: stage top"},
    {"shot", "DidoviDozo_en_run", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "DidoviDozo_en_run", "1280x720", "*", "uncovered: stage top"},
    {"shot", "DidoviDozo_en_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "DidoviDozo_en_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "DidoviDozo_en_win", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "DidoviDozo_en_win", "1280x720", "*", "uncovered: stage top"},
    {"shot", "DidoviDozo_es_failure", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "DidoviDozo_es_failure", "1280x720", "*", "uncovered: stage top"},
    {"shot", "DidoviDozo_es_goal", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "DidoviDozo_es_goal", "1280x720", "*", "uncovered: stage top"},
    {"shot", "DidoviDozo_es_run", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "DidoviDozo_es_run", "1280x720", "*", "uncovered: stage top"},
    {"shot", "DidoviDozo_es_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "DidoviDozo_es_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "DidoviDozo_es_win", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "DidoviDozo_es_win", "1280x720", "*", "uncovered: stage top"},
    {"shot", "RabbitRun_en_goal", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "RabbitRun_en_goal", "1280x720", "*", "uncovered: stage top"},
    {"shot", "RabbitRun_en_run", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "RabbitRun_en_run", "1280x720", "*", "uncovered: stage top"},
    {"shot", "RabbitRun_en_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "RabbitRun_en_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "RabbitRun_en_win", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "RabbitRun_en_win", "1280x720", "*", "uncovered: stage top"},
    {"shot", "RabbitRun_es_goal", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "RabbitRun_es_goal", "1280x720", "*", "uncovered: stage top"},
    {"shot", "RabbitRun_es_run", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "RabbitRun_es_run", "1280x720", "*", "uncovered: stage top"},
    {"shot", "RabbitRun_es_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "RabbitRun_es_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "RabbitRun_es_win", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "RabbitRun_es_win", "1280x720", "*", "uncovered: stage top"},
    {"shot", "RariDorari_en_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "RariDorari_en_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "RariDorari_es_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "RariDorari_es_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "RirezavozOviZare_en_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "RirezavozOviZare_en_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "RirezavozOviZare_es_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "RirezavozOviZare_es_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "RuvedUvadizeVevedi_en_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "RuvedUvadizeVevedi_en_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "RuvedUvadizeVevedi_es_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "RuvedUvadizeVevedi_es_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "RuvodIvuVozir_en_goal", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "RuvodIvuVozir_en_goal", "1280x720", "*", "uncovered: stage top"},
    {"shot", "RuvodIvuVozir_en_run", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "RuvodIvuVozir_en_run", "1280x720", "*", "uncovered: stage top"},
    {"shot", "RuvodIvuVozir_en_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "RuvodIvuVozir_en_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "RuvodIvuVozir_en_win", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "RuvodIvuVozir_en_win", "1280x720", "*", "uncovered: stage top"},
    {"shot", "RuvodIvuVozir_es_goal", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "RuvodIvuVozir_es_goal", "1280x720", "*", "uncovered: stage top"},
    {"shot", "RuvodIvuVozir_es_run", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "RuvodIvuVozir_es_run", "1280x720", "*", "uncovered: stage top"},
    {"shot", "RuvodIvuVozir_es_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "RuvodIvuVozir_es_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "RuvodIvuVozir_es_win", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "RuvodIvuVozir_es_win", "1280x720", "*", "uncovered: stage top"},
    {"shot", "StoneAgeMan_en_goal", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "StoneAgeMan_en_goal", "1280x720", "*", "uncovered: stage top"},
    {"shot", "StoneAgeMan_en_run", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "StoneAgeMan_en_run", "1280x720", "*", "uncovered: stage top"},
    {"shot", "StoneAgeMan_en_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "StoneAgeMan_en_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "StoneAgeMan_en_win", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "StoneAgeMan_en_win", "1280x720", "*", "uncovered: stage top"},
    {"shot", "StoneAgeMan_es_goal", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "StoneAgeMan_es_goal", "1280x720", "*", "uncovered: stage top"},
    {"shot", "StoneAgeMan_es_run", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "StoneAgeMan_es_run", "1280x720", "*", "uncovered: stage top"},
    {"shot", "StoneAgeMan_es_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "StoneAgeMan_es_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "StoneAgeMan_es_win", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "StoneAgeMan_es_win", "1280x720", "*", "uncovered: stage top"},
    {"shot", "ZedeZorero_en_failure", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "ZedeZorero_en_failure", "1280x720", "*", "uncovered: stage top"},
    {"shot", "ZedeZorero_en_goal", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "ZedeZorero_en_goal", "1280x720", "*", "uncovered: stage top"},
    {"shot", "ZedeZorero_en_run", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "ZedeZorero_en_run", "1280x720", "*", "uncovered: stage top"},
    {"shot", "ZedeZorero_en_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "ZedeZorero_en_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "ZedeZorero_en_win", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "ZedeZorero_en_win", "1280x720", "*", "uncovered: stage top"},
    {"shot", "ZedeZorero_es_failure", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "ZedeZorero_es_failure", "1280x720", "*", "uncovered: stage top"},
    {"shot", "ZedeZorero_es_goal", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "ZedeZorero_es_goal", "1280x720", "*", "uncovered: stage top"},
    {"shot", "ZedeZorero_es_run", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "ZedeZorero_es_run", "1280x720", "*", "uncovered: stage top"},
    {"shot", "ZedeZorero_es_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "ZedeZorero_es_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "ZedeZorero_es_win", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "ZedeZorero_es_win", "1280x720", "*", "uncovered: stage top"},
    {"shot", "ZozavAzivad_en_failure", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "ZozavAzivad_en_failure", "1280x720", "*", "uncovered: stage top"},
    {"shot", "ZozavAzivad_en_goal", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "ZozavAzivad_en_goal", "1280x720", "*", "uncovered: stage top"},
    {"shot", "ZozavAzivad_en_run", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "ZozavAzivad_en_run", "1280x720", "*", "uncovered: stage top"},
    {"shot", "ZozavAzivad_en_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "ZozavAzivad_en_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "ZozavAzivad_en_win", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "ZozavAzivad_en_win", "1280x720", "*", "uncovered: stage top"},
    {"shot", "ZozavAzivad_es_failure", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "ZozavAzivad_es_failure", "1280x720", "*", "uncovered: stage top"},
    {"shot", "ZozavAzivad_es_goal", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "ZozavAzivad_es_goal", "1280x720", "*", "uncovered: stage top"},
    {"shot", "ZozavAzivad_es_run", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "ZozavAzivad_es_run", "1280x720", "*", "uncovered: stage top"},
    {"shot", "ZozavAzivad_es_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "ZozavAzivad_es_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "ZozavAzivad_es_win", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "ZozavAzivad_es_win", "1280x720", "*", "uncovered: stage top"},
    {"shot", "app_ct1_DEB_es_selection", "1280x720", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl11 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl1"},
    {"shot", "app_ct1_DEB_es_selection", "1280x720", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl12 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl2"},
    {"shot", "app_ct1_DEB_es_selection", "1280x720", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl13 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl3"},
    {"shot", "app_ct1_DEB_es_selection", "1280x720", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl14 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl4"},
    {"shot", "app_ct1_DEB_es_selection", "1280x720", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl15 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl5"},
    {"shot", "app_ct1_DEB_es_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "app_ct1_DEB_es_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "app_ct1_DEB_selection", "1280x720", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl11 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl1"},
    {"shot", "app_ct1_DEB_selection", "1280x720", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl12 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl2"},
    {"shot", "app_ct1_DEB_selection", "1280x720", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl13 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl3"},
    {"shot", "app_ct1_DEB_selection", "1280x720", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl14 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl4"},
    {"shot", "app_ct1_DEB_selection", "1280x720", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl15 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl5"},
    {"shot", "app_ct1_DEB_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "app_ct1_DEB_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "app_ct1_FNC_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "app_ct1_FNC_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "app_ct1_LOOP_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "app_ct1_LOOP_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "app_firetruck_ADV_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "app_firetruck_ADV_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "app_firetruck_DEB_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "app_firetruck_DEB_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "app_firetruck_FNC_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "app_firetruck_FNC_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "app_firetruck_LOOP_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "app_firetruck_LOOP_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "app_firetruck_SEQ_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "app_firetruck_SEQ_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "app_firetruck_en_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "app_firetruck_en_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "app_firetruck_es_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "app_firetruck_es_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "app_paint1_ADV_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "app_paint1_ADV_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "app_paint1_DEB_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "app_paint1_DEB_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "app_paint1_FNC_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "app_paint1_FNC_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "app_paint1_LOOP_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "app_paint1_LOOP_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "app_paint1_en_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "app_paint1_en_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "app_paint1_es_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "app_paint1_es_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "app_trackbuilder_FNC_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "app_trackbuilder_FNC_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "app_trackbuilder_LOOP_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "app_trackbuilder_LOOP_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "app_trackbuilder_SEQ_selection", "1280x720", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl11 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl1"},
    {"shot", "app_trackbuilder_SEQ_selection", "1280x720", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl12 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl2"},
    {"shot", "app_trackbuilder_SEQ_selection", "1280x720", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl13 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl3"},
    {"shot", "app_trackbuilder_SEQ_selection", "1280x720", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl14 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl4"},
    {"shot", "app_trackbuilder_SEQ_selection", "1280x720", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl15 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl5"},
    {"shot", "app_trackbuilder_SEQ_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "app_trackbuilder_SEQ_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "app_trackbuilder_en_selection", "1280x720", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl11 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl1"},
    {"shot", "app_trackbuilder_en_selection", "1280x720", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl12 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl2"},
    {"shot", "app_trackbuilder_en_selection", "1280x720", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl13 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl3"},
    {"shot", "app_trackbuilder_en_selection", "1280x720", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl14 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl4"},
    {"shot", "app_trackbuilder_en_selection", "1280x720", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl15 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl5"},
    {"shot", "app_trackbuilder_en_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "app_trackbuilder_en_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "app_trackbuilder_es_selection", "1280x720", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl11 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl1"},
    {"shot", "app_trackbuilder_es_selection", "1280x720", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl12 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl2"},
    {"shot", "app_trackbuilder_es_selection", "1280x720", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl13 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl3"},
    {"shot", "app_trackbuilder_es_selection", "1280x720", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl14 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl4"},
    {"shot", "app_trackbuilder_es_selection", "1280x720", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl15 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl5"},
    {"shot", "app_trackbuilder_es_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "app_trackbuilder_es_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "app_vu_seq_result", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "es_locked", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "es_locked", "1280x720", "*", "uncovered: stage top"},
    {"shot", "es_reset", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "es_reset", "1280x720", "*", "uncovered: stage top"},
    {"shot", "funwith_cars_app_tiles_en", "1280x720", "*", "covered: root/infoPanel/word ~ _iconselectionContainer"},
    {"shot", "funwith_cars_app_tiles_en", "1280x720", "*", "overlap: _iconselectionContainer/_iconselectionContent/cat_ADV ~ iconBack"},
    {"shot", "funwith_cars_app_tiles_es", "1280x720", "*", "covered: root/infoPanel/word ~ _iconselectionContainer"},
    {"shot", "funwith_cars_app_tiles_es", "1280x720", "*", "overlap: _iconselectionContainer/_iconselectionContent/cat_ADV ~ iconBack"},
    {"shot", "level37_hint_wide", "1560x720", "*", "hand: -/tapHand"},
    {"shot", "promo_kids", "1280x720", "*", "overlap: settingBtn ~ moreApps_ldr/-/closeBtn"},
    {"shot", "selection", "1280x720", "*", "covered: root/infoPanel/word ~ _iconselectionContainer"},
    {"shot", "selection", "1280x720", "*", "covered: root/infoPanel/word ~ _iconselectionContainer/_iconselectionContent/cat_SIMPLE"},
    {"shot", "selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "selection_ADV", "1280x720", "*", "covered: root/infoPanel/word ~ _iconselectionContainer"},
    {"shot", "selection_ADV", "1280x720", "*", "overlap: _iconselectionContainer/_iconselectionContent/cat_BASIC ~ iconBack"},
    {"shot", "selection_BASIC", "1280x720", "*", "covered: root/infoPanel/word ~ _iconselectionContainer"},
    {"shot", "selection_BASIC", "1280x720", "*", "overlap: _iconselectionContainer/_iconselectionContent/cat_BASIC ~ iconBack"},
    {"shot", "selection_DEB", "1280x720", "*", "covered: root/infoPanel/word ~ _iconselectionContainer"},
    {"shot", "selection_DEB", "1280x720", "*", "overlap: _iconselectionContainer/_iconselectionContent/cat_BASIC ~ iconBack"},
    {"shot", "selection_FNC", "1280x720", "*", "covered: root/infoPanel/word ~ _iconselectionContainer"},
    {"shot", "selection_FNC", "1280x720", "*", "overlap: _iconselectionContainer/_iconselectionContent/cat_BASIC ~ iconBack"},
    {"shot", "selection_LOOP", "1280x720", "*", "covered: root/infoPanel/word ~ _iconselectionContainer"},
    {"shot", "selection_LOOP", "1280x720", "*", "overlap: _iconselectionContainer/_iconselectionContent/cat_BASIC ~ iconBack"},
    {"shot", "selection_SEQ", "1280x720", "*", "covered: root/infoPanel/word ~ _iconselectionContainer"},
    {"shot", "selection_SEQ", "1280x720", "*", "covered: root/infoPanel/word ~ _iconselectionContainer/_iconselectionContent/cat_SEQ"},
    {"shot", "selection_SEQ", "1280x720", "*", "overlap: _iconselectionContainer/_iconselectionContent/cat_BASIC ~ iconBack"},
    {"shot", "selection_SEQ_notched", "1560x720", "*", "covered: root/infoPanel/word ~ _iconselectionContainer"},
    {"shot", "selection_SEQ_notched", "1560x720", "*", "covered: root/infoPanel/word ~ _iconselectionContainer/_iconselectionContent/cat_SEQ"},
    {"shot", "selection_SEQ_notched", "1560x720", "*", "overlap: _iconselectionContainer/_iconselectionContent/cat_BASIC ~ iconBack"},
    {"shot", "selection_SIMPLE", "1280x720", "*", "covered: root/infoPanel/word ~ _iconselectionContainer"},
    {"shot", "selection_SIMPLE", "1280x720", "*", "overlap: _iconselectionContainer/_iconselectionContent/cat_BASIC ~ iconBack"},
    {"shot", "selection_WORK", "1280x720", "*", "covered: root/infoPanel/word ~ _iconselectionContainer"},
    {"shot", "selection_WORK", "1280x720", "*", "overlap: _iconselectionContainer/_iconselectionContent/cat_BASIC ~ iconBack"},
    // The program-list level lists pictured by the launch tests.
    {"shot", "app_gt1_ADV_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "app_gt1_DEB_selection", "1280x720", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl11 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl1"},
    {"shot", "app_gt1_DEB_selection", "1280x720", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl12 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl2"},
    {"shot", "app_gt1_DEB_selection", "1280x720", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl13 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl3"},
    {"shot", "app_gt1_DEB_selection", "1280x720", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl14 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl4"},
    {"shot", "app_gt1_DEB_selection", "1280x720", "*", "overlap: swf_Loader/-/levelListContainer/levelList/selectionScreen1/lvl15 ~ swf_Loader/-/levelListContainer/levelList/selectionScreen2/lvl5"},
    {"shot", "app_gt1_DEB_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "app_gt1_FNC_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "app_gt1_LOOP_selection", "1280x720", "*", "uncovered: stage bottom"},
};

// Whether the pieces of `pattern` between its "*"s are in `text`, in order.
inline bool contains(const std::string& text, const std::string& pattern) {
  size_t at = 0, from = 0;
  while (true) {
    const size_t star = pattern.find('*', from);
    const std::string piece = pattern.substr(from, star == std::string::npos ? std::string::npos : star - from);
    const size_t hit = text.find(piece, at);
    if (hit == std::string::npos) return false;
    at = hit + piece.size();
    if (star == std::string::npos) return true;
    from = star + 1;
  }
}

inline bool sameRun(const Case& c, const std::string& route, const std::string& size, const std::string& lang) {
  return *c.route && route == c.route && (std::string(c.size) == "*" || size == c.size) &&
         (std::string(c.lang) == "*" || lang == c.lang);
}

// Whether a case of `table` covers the finding; marks every case that does
// as used (a general line and a narrower one may both cover it). A picture
// (route "shot") is named whole: "play" is not "play_wide_es".
template <size_t N>
bool matches(const Case (&table)[N], const std::string& route, const std::string& screen, const std::string& size,
             const std::string& lang, const std::string& finding, std::set<size_t>& used) {
  bool hit = false;
  for (size_t i = 0; i < N; ++i) {
    const Case& c = table[i];
    if (!sameRun(c, route, size, lang)) continue;
    const bool screenOk = route == "shot" && *c.screen ? screen == c.screen : screen.find(c.screen) != std::string::npos;
    if (!screenOk || !contains(finding, c.finding)) continue;
    used.insert(i);
    hit = true;
  }
  return hit;
}

}  // namespace layoutcases
