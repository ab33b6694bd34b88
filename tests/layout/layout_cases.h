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
    // ChompTheFruits
    {"ChompTheFruits", "", "2400x1080", "*", "covered: swf_Loader/-/grid/frame ~ swf_Loader/-/slate/panel"},
    {"ChompTheFruits", "", "2436x1125", "*", "covered: swf_Loader/-/grid/frame ~ swf_Loader/-/slate/panel"},
    {"ChompTheFruits", "", "2436x1125", "*", "covered: swf_Loader/-/grid/frame ~ swf_Loader/-/slate/refMainPallete/trough"},
    {"ChompTheFruits", "", "1024x768", "*", "covered: swf_Loader/-/grid/sun ~ backBtn"},
    {"ChompTheFruits", "", "1024x768", "*", "outside: swf_Loader/-/grid/sun"},
    {"ChompTheFruits", "", "1024x768", "*", "overlap: swf_Loader/-/slate/inputPanel/left1 ~ swf_Loader/-/btnReset"},
    {"ChompTheFruits", "", "*", "*", "uncovered: stage bottom"},
    {"ChompTheFruits", "", "*", "*", "uncovered: stage top"},
    // DeredorirEvedi
    {"DeredorirEvedi", "DeredorirEvedi retry", "1280x720", "*", "covered: swf_Loader/-/grid/sun ~ swf_Loader/-/shwTut"},
    {"DeredorirEvedi", "DeredorirEvedi retry", "2436x1125", "*", "covered: swf_Loader/-/grid/sun ~ swf_Loader/-/shwTut"},
    {"DeredorirEvedi", "", "*", "*", "uncovered: stage bottom"},
    {"DeredorirEvedi", "", "*", "*", "uncovered: stage top"},
    // DidoviDozo
    {"DidoviDozo", "", "1024x768", "*", "outside: swf_Loader/-/bg/leveltxt/txt"},
    {"DidoviDozo", "", "*", "*", "uncovered: stage bottom"},
    {"DidoviDozo", "", "*", "*", "uncovered: stage top"},
    // DivuzUde
    {"DivuzUde", "DivuzUde", "2400x1080", "*", "uncovered: stage top"},
    {"DivuzUde", "DivuzUde", "2436x1125", "*", "uncovered: stage top"},
    // DressUp
    {"DressUp", "", "1024x768", "*", "covered: swf_Loader/-/grid/g_0_0/tile ~ backBtn"},
    {"DressUp", "DressUp hint button", "1024x768", "*", "covered: swf_Loader/-/grid/g_0_0/tile ~ swf_Loader/-/hint"},
    {"DressUp", "", "1280x720", "*", "covered: swf_Loader/-/grid/wardrobe ~ backBtn"},
    {"DressUp", "", "1280x720", "*", "covered: swf_Loader/-/grid/wardrobe ~ swf_Loader/-/slate/panel"},
    {"DressUp", "", "2400x1080", "*", "covered: swf_Loader/-/grid/wardrobe ~ swf_Loader/-/slate/panel"},
    {"DressUp", "", "2436x1125", "*", "covered: swf_Loader/-/grid/wardrobe ~ swf_Loader/-/slate/panel"},
    {"DressUp", "", "2436x1125", "*", "covered: swf_Loader/-/grid/wardrobe ~ swf_Loader/-/slate/refMainPallete/trough"},
    {"DressUp", "DressUp hint", "*", "*", "hand: swf_Loader/-/tapHand"},
    {"DressUp", "", "1024x768", "*", "outside: swf_Loader/-/grid/g_0_0/tile"},
    {"DressUp", "DressUp play screen", "1024x768", "*", "overlap: swf_Loader/-/slate/inputPanel/left1 ~ swf_Loader/-/btnReset"},
    {"DressUp", "", "*", "*", "uncovered: stage bottom"},
    {"DressUp", "", "*", "*", "uncovered: stage top"},
    // FunwithCars
    {"FunwithCars", "FunwithCars level selection", "1024x768", "*", "covered: swf_Loader/-/gmeHeader/mascot/number ~ swf_Loader/-/resetGame"},
    {"FunwithCars", "", "1024x768", "*", "covered: swf_Loader/-/grid/sun ~ backBtn"},
    {"FunwithCars", "", "1024x768", "*", "outside: swf_Loader/-/grid/sun"},
    {"FunwithCars", "", "1024x768", "*", "outside: swf_Loader/-/inputPanel/right1"},
    {"FunwithCars", "", "*", "*", "uncovered: stage bottom"},
    {"FunwithCars", "", "*", "*", "uncovered: stage top"},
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
    // GarbageTruck
    {"GarbageTruck", "", "2400x1080", "*", "covered: swf_Loader/-/grid/street ~ swf_Loader/-/slate/panel"},
    {"GarbageTruck", "", "2436x1125", "*", "covered: swf_Loader/-/grid/street ~ swf_Loader/-/slate/panel"},
    {"GarbageTruck", "", "2436x1125", "*", "covered: swf_Loader/-/grid/street ~ swf_Loader/-/slate/refMainPallete/trough"},
    {"GarbageTruck", "", "1024x768", "*", "covered: swf_Loader/-/grid/sun ~ backBtn"},
    {"GarbageTruck", "", "1024x768", "*", "outside: swf_Loader/-/grid/sun"},
    {"GarbageTruck", "", "1024x768", "*", "overlap: swf_Loader/-/slate/inputPanel/left1 ~ swf_Loader/-/btnReset"},
    {"GarbageTruck", "", "*", "*", "uncovered: stage bottom"},
    {"GarbageTruck", "", "*", "*", "uncovered: stage top"},
    // Goal
    {"Goal", "", "*", "*", "uncovered: stage bottom"},
    {"Goal", "", "*", "*", "uncovered: stage top"},
    // HelicopterLanding
    {"HelicopterLanding", "", "*", "*", "uncovered: stage bottom"},
    {"HelicopterLanding", "", "*", "*", "uncovered: stage top"},
    // IceCreamTime
    {"IceCreamTime", "", "*", "*", "covered: swf_Loader/-/grid/awning ~ backBtn"},
    {"IceCreamTime", "", "*", "*", "covered: swf_Loader/-/grid/monster/m_in1/bob/- ~ swf_Loader/-/slate/panel"},
    {"IceCreamTime", "", "*", "*", "covered: swf_Loader/-/grid/monster/m_in1/bob/- ~ swf_Loader/-/slate/refMainPallete/trough"},
    {"IceCreamTime", "", "*", "*", "outside: swf_Loader/-/grid/awning"},
    {"IceCreamTime", "IceCreamTime play screen", "1024x768", "*", "overlap: swf_Loader/-/slate/inputPanel/left1 ~ swf_Loader/-/btnReset"},
    {"IceCreamTime", "", "*", "*", "uncovered: stage bottom"},
    {"IceCreamTime", "", "*", "*", "uncovered: stage top"},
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
    // PaintTheSquares
    {"PaintTheSquares", "", "2400x1080", "*", "covered: swf_Loader/-/grid/grid1/frame ~ swf_Loader/-/slate/panel"},
    {"PaintTheSquares", "", "2436x1125", "*", "covered: swf_Loader/-/grid/grid1/frame ~ swf_Loader/-/slate/panel"},
    {"PaintTheSquares", "", "2400x1080", "*", "covered: swf_Loader/-/grid/grid1/frame ~ swf_Loader/-/slate/refMainPallete/trough"},
    {"PaintTheSquares", "", "2436x1125", "*", "covered: swf_Loader/-/grid/grid1/frame ~ swf_Loader/-/slate/refMainPallete/trough"},
    {"PaintTheSquares", "PaintTheSquares retry", "1280x720", "*", "covered: swf_Loader/-/grid/sun ~ swf_Loader/-/shwTut"},
    {"PaintTheSquares", "PaintTheSquares retry", "2400x1080", "*", "covered: swf_Loader/-/grid/sun ~ swf_Loader/-/shwTut"},
    {"PaintTheSquares", "PaintTheSquares retry", "2436x1125", "*", "covered: swf_Loader/-/grid/sun ~ swf_Loader/-/shwTut"},
    {"PaintTheSquares", "", "1024x768", "*", "overlap: swf_Loader/-/slate/inputPanel/left1 ~ swf_Loader/-/btnReset"},
    {"PaintTheSquares", "", "*", "*", "uncovered: stage bottom"},
    {"PaintTheSquares", "", "*", "*", "uncovered: stage top"},
    // PiggyTheArcher
    {"PiggyTheArcher", "PiggyTheArcher hint button", "1280x720", "*", "covered: swf_Loader/-/grid/sun ~ swf_Loader/-/hint"},
    {"PiggyTheArcher", "", "1280x720", "*", "covered: swf_Loader/-/grid/sun ~ swf_Loader/-/shwTut"},
    {"PiggyTheArcher", "PiggyTheArcher hint", "*", "*", "hand: swf_Loader/-/tapHand"},
    {"PiggyTheArcher", "", "1024x768", "*", "outside: swf_Loader/-/grid/sun"},
    {"PiggyTheArcher", "", "1024x768", "*", "overlap: swf_Loader/-/slate/inputPanel/left1 ~ swf_Loader/-/btnReset"},
    {"PiggyTheArcher", "PiggyTheArcher hint", "1024x768", "*", "overlap: swf_Loader/-/slate/t1 ~ swf_Loader/-/btnReset"},
    {"PiggyTheArcher", "", "*", "*", "uncovered: stage bottom"},
    {"PiggyTheArcher", "", "*", "*", "uncovered: stage top"},
    // PopTheBalloons
    {"PopTheBalloons", "PopTheBalloons hint", "*", "*", "hand: swf_Loader/-/tapHand"},
    {"PopTheBalloons", "", "1024x768", "*", "overlap: swf_Loader/-/slate/inputPanel/left1 ~ swf_Loader/-/btnReset"},
    {"PopTheBalloons", "PopTheBalloons hint", "1024x768", "*", "overlap: swf_Loader/-/slate/t1 ~ swf_Loader/-/btnReset"},
    // PushTheBlock
    {"PushTheBlock", "", "2400x1080", "*", "covered: swf_Loader/-/grid/cone ~ swf_Loader/-/slate/panel"},
    {"PushTheBlock", "", "2436x1125", "*", "covered: swf_Loader/-/grid/cone ~ swf_Loader/-/slate/panel"},
    {"PushTheBlock", "", "1024x768", "*", "covered: swf_Loader/-/grid/sun ~ backBtn"},
    {"PushTheBlock", "", "2400x1080", "*", "covered: swf_Loader/-/grid/yard ~ swf_Loader/-/slate/refMainPallete/trough"},
    {"PushTheBlock", "", "2436x1125", "*", "covered: swf_Loader/-/grid/yard ~ swf_Loader/-/slate/refMainPallete/trough"},
    {"PushTheBlock", "", "1024x768", "*", "outside: swf_Loader/-/grid/sun"},
    {"PushTheBlock", "", "*", "*", "uncovered: stage bottom"},
    {"PushTheBlock", "", "*", "*", "uncovered: stage top"},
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
    // RuvedUvadizeVevedi
    {"RuvedUvadizeVevedi", "", "*", "*", "uncovered: stage bottom"},
    {"RuvedUvadizeVevedi", "", "*", "*", "uncovered: stage top"},
    // RuvodIvuVozir
    {"RuvodIvuVozir", "", "1024x768", "*", "outside: swf_Loader/-/bg/leveltxt/txt"},
    {"RuvodIvuVozir", "", "*", "*", "uncovered: stage bottom"},
    {"RuvodIvuVozir", "", "*", "*", "uncovered: stage top"},
    // SideScreens
    {"SideScreens", "", "1024x768", "*", "covered: root/feedBack/mainAct/queNum ~ backBtn"},
    {"SideScreens", "", "2400x1080", "*", "uncovered: stage bottom"},
    {"SideScreens", "", "2436x1125", "*", "uncovered: stage bottom"},
    {"SideScreens", "", "2400x1080", "*", "uncovered: stage top"},
    {"SideScreens", "", "2436x1125", "*", "uncovered: stage top"},
    // SmoothieMaker
    {"SmoothieMaker", "", "*", "*", "covered: swf_Loader/-/grid/machine/rail ~ swf_Loader/-/slate/panel"},
    {"SmoothieMaker", "", "*", "*", "covered: swf_Loader/-/grid/machine/rail ~ swf_Loader/-/slate/refMainPallete/trough"},
    {"SmoothieMaker", "SmoothieMaker hint", "*", "*", "hand: swf_Loader/-/tapHand"},
    {"SmoothieMaker", "", "1024x768", "*", "outside: swf_Loader/-/grid/machine/body"},
    {"SmoothieMaker", "", "*", "*", "outside: swf_Loader/-/slate/inputPanel/PlayBtn"},
    {"SmoothieMaker", "SmoothieMaker retry", "*", "*", "outside: swf_Loader/-/slate/inputPanel/left1"},
    {"SmoothieMaker", "SmoothieMaker retry", "*", "*", "outside: swf_Loader/-/slate/inputPanel/right1"},
    {"SmoothieMaker", "SmoothieMaker retry", "*", "*", "outside: swf_Loader/-/slate/inputPanel/waterBtn"},
    {"SmoothieMaker", "SmoothieMaker play screen", "1024x768", "*", "overlap: swf_Loader/-/slate/inputPanel/left1 ~ swf_Loader/-/btnReset"},
    {"SmoothieMaker", "", "*", "*", "uncovered: stage bottom"},
    {"SmoothieMaker", "", "*", "*", "uncovered: stage top"},
    // Snooker
    {"Snooker", "", "*", "*", "uncovered: stage bottom"},
    {"Snooker", "", "*", "*", "uncovered: stage top"},
    // StoneAgeMan
    {"StoneAgeMan", "", "1024x768", "*", "outside: swf_Loader/-/bg/leveltxt/txt"},
    {"StoneAgeMan", "", "*", "*", "uncovered: stage bottom"},
    {"StoneAgeMan", "", "*", "*", "uncovered: stage top"},
    // TutorialVideos
    {"TutorialVideos", "FNC video at frame 164", "1024x768", "*", "hand: swf_Loader/-/FNC/hand"},
    {"TutorialVideos", "LOOP video at frame 313", "1024x768", "*", "hand: swf_Loader/-/LOOP/hand"},
    {"TutorialVideos", "", "1024x768", "*", "outside: swf_Loader/-/DEB/a/b/c/box/txt"},
    {"TutorialVideos", "", "1024x768", "*", "outside: swf_Loader/-/FNC/a/b/cbox/txt"},
    {"TutorialVideos", "", "1024x768", "*", "outside: swf_Loader/-/LOOP/a/b/cbox/txt"},
    // VedeVuvOzu
    {"VedeVuvOzu", "", "*", "*", "covered: swf_Loader/-/grid/treeL2 ~ swf_Loader/-/slate/panel"},
    {"VedeVuvOzu", "", "*", "*", "covered: swf_Loader/-/grid/treeL2 ~ swf_Loader/-/slate/refMainPallete/trough"},
    {"VedeVuvOzu", "", "1024x768", "*", "outside: swf_Loader/-/grid/house-520"},
    {"VedeVuvOzu", "", "1280x720", "*", "outside: swf_Loader/-/grid/treeL"},
    {"VedeVuvOzu", "", "*", "*", "uncovered: stage bottom"},
    {"VedeVuvOzu", "", "*", "*", "uncovered: stage top"},
    // VedorudezAror
    {"VedorudezAror", "", "2400x1080", "*", "covered: swf_Loader/-/grid/barrel ~ swf_Loader/-/slate/panel"},
    {"VedorudezAror", "", "2436x1125", "*", "covered: swf_Loader/-/grid/barrel ~ swf_Loader/-/slate/panel"},
    {"VedorudezAror", "", "2436x1125", "*", "covered: swf_Loader/-/grid/bed ~ swf_Loader/-/slate/refMainPallete/trough"},
    {"VedorudezAror", "", "1024x768", "*", "covered: swf_Loader/-/grid/sun ~ backBtn"},
    {"VedorudezAror", "VedorudezAror hint", "*", "*", "hand: swf_Loader/-/tapHand"},
    {"VedorudezAror", "", "1024x768", "*", "outside: swf_Loader/-/grid/sun"},
    {"VedorudezAror", "", "1280x720", "*", "outside: swf_Loader/-/grid/sunflower3"},
    {"VedorudezAror", "", "*", "*", "uncovered: stage bottom"},
    {"VedorudezAror", "", "*", "*", "uncovered: stage top"},
    // ZedeZorero
    {"ZedeZorero", "", "1024x768", "*", "outside: swf_Loader/-/bg/leveltxt/txt"},
    {"ZedeZorero", "", "*", "*", "uncovered: stage bottom"},
    {"ZedeZorero", "", "*", "*", "uncovered: stage top"},
    // ZerivezedoVere
    {"ZerivezedoVere", "", "2400x1080", "*", "covered: swf_Loader/-/grid/frame ~ swf_Loader/-/slate/panel"},
    {"ZerivezedoVere", "", "2436x1125", "*", "covered: swf_Loader/-/grid/frame ~ swf_Loader/-/slate/panel"},
    {"ZerivezedoVere", "", "2400x1080", "*", "covered: swf_Loader/-/grid/frame ~ swf_Loader/-/slate/refMainPallete/trough"},
    {"ZerivezedoVere", "", "2436x1125", "*", "covered: swf_Loader/-/grid/frame ~ swf_Loader/-/slate/refMainPallete/trough"},
    {"ZerivezedoVere", "", "*", "*", "hand: swf_Loader/-/tapHand"},
    {"ZerivezedoVere", "", "1024x768", "*", "overlap: swf_Loader/-/slate/inputPanel/left1 ~ swf_Loader/-/btnReset"},
    {"ZerivezedoVere", "", "*", "*", "uncovered: stage bottom"},
    {"ZerivezedoVere", "", "*", "*", "uncovered: stage top"},
    // ZezaVodi
    {"ZezaVodi", "", "2400x1080", "*", "covered: swf_Loader/-/grid/grid/field ~ swf_Loader/-/slate/panel"},
    {"ZezaVodi", "", "2436x1125", "*", "covered: swf_Loader/-/grid/grid/field ~ swf_Loader/-/slate/panel"},
    {"ZezaVodi", "ZezaVodi hint button", "1280x720", "*", "covered: swf_Loader/-/grid/sun ~ swf_Loader/-/hint"},
    {"ZezaVodi", "ZezaVodi hint button", "2436x1125", "*", "covered: swf_Loader/-/grid/sun ~ swf_Loader/-/hint"},
    {"ZezaVodi", "", "1280x720", "*", "covered: swf_Loader/-/grid/sun ~ swf_Loader/-/shwTut"},
    {"ZezaVodi", "", "2400x1080", "*", "covered: swf_Loader/-/grid/sun ~ swf_Loader/-/shwTut"},
    {"ZezaVodi", "", "2436x1125", "*", "covered: swf_Loader/-/grid/sun ~ swf_Loader/-/shwTut"},
    {"ZezaVodi", "ZezaVodi hint", "*", "*", "hand: swf_Loader/-/tapHand"},
    {"ZezaVodi", "", "1024x768", "*", "overlap: swf_Loader/-/slate/inputPanel/left1 ~ swf_Loader/-/btnReset"},
    {"ZezaVodi", "ZezaVodi hint", "1024x768", "*", "overlap: swf_Loader/-/slate/t1 ~ swf_Loader/-/btnReset"},
    {"ZezaVodi", "", "*", "*", "uncovered: stage bottom"},
    {"ZezaVodi", "", "*", "*", "uncovered: stage top"},
    // ZodureRorav
    {"ZodureRorav", "", "1280x720", "*", "covered: swf_Loader/-/grid/flowers ~ swf_Loader/-/btnReset"},
    {"ZodureRorav", "", "1280x720", "*", "covered: swf_Loader/-/grid/flowers ~ swf_Loader/-/slate/panel"},
    {"ZodureRorav", "", "1280x720", "*", "covered: swf_Loader/-/grid/flowers ~ swf_Loader/-/slate/refMainPallete/trough"},
    {"ZodureRorav", "", "1024x768", "*", "outside: swf_Loader/-/grid/tree"},
    {"ZodureRorav", "", "*", "*", "uncovered: stage bottom"},
    {"ZodureRorav", "", "*", "*", "uncovered: stage top"},
    // ZozavAzivad
    {"ZozavAzivad", "", "1024x768", "*", "outside: swf_Loader/-/bg/leveltxt/txt"},
    {"ZozavAzivad", "", "*", "*", "uncovered: stage bottom"},
    {"ZozavAzivad", "", "*", "*", "uncovered: stage top"},
    // Found after the board fit of the sequence games: scenery the fit
    // leaves under the strip panel or the reset button.
    {"PushTheBlock", "PushTheBlock play screen", "1024x768", "en", "covered: swf_Loader/-/grid/crates ~ swf_Loader/-/btnReset"},
    {"PushTheBlock", "PushTheBlock play screen", "1024x768", "es", "covered: swf_Loader/-/grid/crates ~ swf_Loader/-/btnReset"},
    {"PushTheBlock", "PushTheBlock retry", "1024x768", "en", "covered: swf_Loader/-/grid/crates ~ swf_Loader/-/btnReset"},
    {"PushTheBlock", "PushTheBlock retry", "1024x768", "es", "covered: swf_Loader/-/grid/crates ~ swf_Loader/-/btnReset"},
    {"SmoothieMaker", "SmoothieMaker last level mid-run", "1280x720", "en", "covered: swf_Loader/-/grid/monkey/bob/- ~ swf_Loader/-/slate/panel"},
    {"SmoothieMaker", "SmoothieMaker last level mid-run", "1280x720", "es", "covered: swf_Loader/-/grid/monkey/bob/- ~ swf_Loader/-/slate/panel"},
    {"SmoothieMaker", "SmoothieMaker last level mid-run", "2400x1080", "en", "covered: swf_Loader/-/grid/monkey/bob/- ~ swf_Loader/-/slate/panel"},
    {"SmoothieMaker", "SmoothieMaker last level mid-run", "2400x1080", "es", "covered: swf_Loader/-/grid/monkey/bob/- ~ swf_Loader/-/slate/panel"},
    {"SmoothieMaker", "SmoothieMaker last level mid-run", "2436x1125", "en", "covered: swf_Loader/-/grid/monkey/bob/- ~ swf_Loader/-/slate/panel"},
    {"SmoothieMaker", "SmoothieMaker last level mid-run", "2436x1125", "es", "covered: swf_Loader/-/grid/monkey/bob/- ~ swf_Loader/-/slate/panel"},
    {"SmoothieMaker", "SmoothieMaker play screen", "1280x720", "en", "covered: swf_Loader/-/grid/monkey/bob/- ~ swf_Loader/-/slate/panel"},
    {"SmoothieMaker", "SmoothieMaker play screen", "1280x720", "es", "covered: swf_Loader/-/grid/monkey/bob/- ~ swf_Loader/-/slate/panel"},
    {"SmoothieMaker", "SmoothieMaker play screen", "2400x1080", "en", "covered: swf_Loader/-/grid/monkey/bob/- ~ swf_Loader/-/slate/panel"},
    {"SmoothieMaker", "SmoothieMaker play screen", "2400x1080", "es", "covered: swf_Loader/-/grid/monkey/bob/- ~ swf_Loader/-/slate/panel"},
    {"SmoothieMaker", "SmoothieMaker play screen", "2436x1125", "en", "covered: swf_Loader/-/grid/monkey/bob/- ~ swf_Loader/-/slate/panel"},
    {"SmoothieMaker", "SmoothieMaker play screen", "2436x1125", "es", "covered: swf_Loader/-/grid/monkey/bob/- ~ swf_Loader/-/slate/panel"},
    {"VedeVuvOzu", "VedeVuvOzu play screen", "1024x768", "en", "covered: swf_Loader/-/grid/house-380 ~ swf_Loader/-/btnReset"},
    {"VedeVuvOzu", "VedeVuvOzu play screen", "1024x768", "es", "covered: swf_Loader/-/grid/house-380 ~ swf_Loader/-/btnReset"},
    {"VedeVuvOzu", "VedeVuvOzu retry", "1024x768", "en", "covered: swf_Loader/-/grid/house-380 ~ swf_Loader/-/btnReset"},
    {"VedeVuvOzu", "VedeVuvOzu retry", "1024x768", "es", "covered: swf_Loader/-/grid/house-380 ~ swf_Loader/-/btnReset"},
    {"VedorudezAror", "VedorudezAror hint button", "1024x768", "en", "covered: swf_Loader/-/grid/shed ~ swf_Loader/-/btnReset"},
    {"VedorudezAror", "VedorudezAror hint button", "1024x768", "es", "covered: swf_Loader/-/grid/shed ~ swf_Loader/-/btnReset"},
    {"VedorudezAror", "VedorudezAror hint", "1024x768", "en", "covered: swf_Loader/-/grid/shed ~ swf_Loader/-/btnReset"},
    {"VedorudezAror", "VedorudezAror hint", "1024x768", "es", "covered: swf_Loader/-/grid/shed ~ swf_Loader/-/btnReset"},
    {"VedorudezAror", "VedorudezAror play screen", "1024x768", "en", "covered: swf_Loader/-/grid/shed ~ swf_Loader/-/btnReset"},
    {"VedorudezAror", "VedorudezAror play screen", "1024x768", "es", "covered: swf_Loader/-/grid/shed ~ swf_Loader/-/btnReset"},
    {"VedorudezAror", "VedorudezAror retry", "1024x768", "en", "covered: swf_Loader/-/grid/shed ~ swf_Loader/-/btnReset"},
    {"VedorudezAror", "VedorudezAror retry", "1024x768", "es", "covered: swf_Loader/-/grid/shed ~ swf_Loader/-/btnReset"},
    {"ZodureRorav", "ZodureRorav last level mid-run", "2400x1080", "en", "covered: swf_Loader/-/grid/flowers ~ swf_Loader/-/slate/panel"},
    {"ZodureRorav", "ZodureRorav last level mid-run", "2400x1080", "en", "covered: swf_Loader/-/grid/flowers ~ swf_Loader/-/slate/refMainPallete/trough"},
    {"ZodureRorav", "ZodureRorav last level mid-run", "2400x1080", "es", "covered: swf_Loader/-/grid/flowers ~ swf_Loader/-/slate/panel"},
    {"ZodureRorav", "ZodureRorav last level mid-run", "2400x1080", "es", "covered: swf_Loader/-/grid/flowers ~ swf_Loader/-/slate/refMainPallete/trough"},
    {"ZodureRorav", "ZodureRorav last level mid-run", "2436x1125", "en", "covered: swf_Loader/-/grid/flowers ~ swf_Loader/-/slate/panel"},
    {"ZodureRorav", "ZodureRorav last level mid-run", "2436x1125", "en", "covered: swf_Loader/-/grid/flowers ~ swf_Loader/-/slate/refMainPallete/trough"},
    {"ZodureRorav", "ZodureRorav last level mid-run", "2436x1125", "es", "covered: swf_Loader/-/grid/flowers ~ swf_Loader/-/slate/panel"},
    {"ZodureRorav", "ZodureRorav last level mid-run", "2436x1125", "es", "covered: swf_Loader/-/grid/flowers ~ swf_Loader/-/slate/refMainPallete/trough"},
    {"ZodureRorav", "ZodureRorav play screen", "1024x768", "en", "covered: swf_Loader/-/grid/tree ~ swf_Loader/-/btnReset"},
    {"ZodureRorav", "ZodureRorav play screen", "1024x768", "es", "covered: swf_Loader/-/grid/tree ~ swf_Loader/-/btnReset"},
    {"ZodureRorav", "ZodureRorav play screen", "2400x1080", "en", "covered: swf_Loader/-/grid/flowers ~ swf_Loader/-/slate/panel"},
    {"ZodureRorav", "ZodureRorav play screen", "2400x1080", "en", "covered: swf_Loader/-/grid/flowers ~ swf_Loader/-/slate/refMainPallete/trough"},
    {"ZodureRorav", "ZodureRorav play screen", "2400x1080", "es", "covered: swf_Loader/-/grid/flowers ~ swf_Loader/-/slate/panel"},
    {"ZodureRorav", "ZodureRorav play screen", "2400x1080", "es", "covered: swf_Loader/-/grid/flowers ~ swf_Loader/-/slate/refMainPallete/trough"},
    {"ZodureRorav", "ZodureRorav play screen", "2436x1125", "en", "covered: swf_Loader/-/grid/flowers ~ swf_Loader/-/slate/panel"},
    {"ZodureRorav", "ZodureRorav play screen", "2436x1125", "en", "covered: swf_Loader/-/grid/flowers ~ swf_Loader/-/slate/refMainPallete/trough"},
    {"ZodureRorav", "ZodureRorav play screen", "2436x1125", "es", "covered: swf_Loader/-/grid/flowers ~ swf_Loader/-/slate/panel"},
    {"ZodureRorav", "ZodureRorav play screen", "2436x1125", "es", "covered: swf_Loader/-/grid/flowers ~ swf_Loader/-/slate/refMainPallete/trough"},
    {"ZodureRorav", "ZodureRorav retry", "1024x768", "en", "covered: swf_Loader/-/grid/tree ~ swf_Loader/-/btnReset"},
    {"ZodureRorav", "ZodureRorav retry", "1024x768", "es", "covered: swf_Loader/-/grid/tree ~ swf_Loader/-/btnReset"},
    {"ZodureRorav", "ZodureRorav retry", "2400x1080", "en", "covered: swf_Loader/-/grid/flowers ~ swf_Loader/-/slate/panel"},
    {"ZodureRorav", "ZodureRorav retry", "2400x1080", "en", "covered: swf_Loader/-/grid/flowers ~ swf_Loader/-/slate/refMainPallete/trough"},
    {"ZodureRorav", "ZodureRorav retry", "2400x1080", "es", "covered: swf_Loader/-/grid/flowers ~ swf_Loader/-/slate/panel"},
    {"ZodureRorav", "ZodureRorav retry", "2400x1080", "es", "covered: swf_Loader/-/grid/flowers ~ swf_Loader/-/slate/refMainPallete/trough"},
    {"ZodureRorav", "ZodureRorav retry", "2436x1125", "en", "covered: swf_Loader/-/grid/flowers ~ swf_Loader/-/slate/panel"},
    {"ZodureRorav", "ZodureRorav retry", "2436x1125", "en", "covered: swf_Loader/-/grid/flowers ~ swf_Loader/-/slate/refMainPallete/trough"},
    {"ZodureRorav", "ZodureRorav retry", "2436x1125", "es", "covered: swf_Loader/-/grid/flowers ~ swf_Loader/-/slate/panel"},
    {"ZodureRorav", "ZodureRorav retry", "2436x1125", "es", "covered: swf_Loader/-/grid/flowers ~ swf_Loader/-/slate/refMainPallete/trough"},
    // Shown once the sun no longer counts as a board piece (it was folded
    // with these into one finding before).
    {"ChompTheFruits", "", "1024x768", "*", "outside: swf_Loader/-/grid/treeLeft/-"},
    {"GarbageTruck", "", "1024x768", "*", "outside: swf_Loader/-/grid/townRight/-"},
    {"PiggyTheArcher", "", "1024x768", "*", "outside: swf_Loader/-/grid/target"},
    {"PushTheBlock", "", "1024x768", "*", "outside: swf_Loader/-/grid/crates"},
    {"VedorudezAror", "", "1024x768", "*", "outside: swf_Loader/-/grid/shed"},
};

// ---- KNOWN OPEN in the picture steps of the other tests (route "shot"; the
// screen is the picture's file name without its folder and ".png").
inline const Case kKnownShots[] = {
    {"", "", "", "", ""},  // (placeholder so the table is never empty)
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
    {"shot", "VedeVuvOzu_crash", "1280x720", "*", "covered: -/grid/treeL2 ~ -/slate/panel"},
    {"shot", "VedeVuvOzu_crash", "1280x720", "*", "covered: -/grid/treeL2 ~ -/slate/refMainPallete/trough"},
    {"shot", "VedeVuvOzu_crash", "1280x720", "*", "outside: -/grid/treeL"},
    {"shot", "VedeVuvOzu_play", "1280x720", "*", "covered: -/grid/treeL2 ~ -/slate/panel"},
    {"shot", "VedeVuvOzu_play", "1280x720", "*", "covered: -/grid/treeL2 ~ -/slate/refMainPallete/trough"},
    {"shot", "VedeVuvOzu_play", "1280x720", "*", "outside: -/grid/treeL"},
    {"shot", "VedeVuvOzu_running", "1280x720", "*", "covered: -/grid/treeL2 ~ -/slate/panel"},
    {"shot", "VedeVuvOzu_running", "1280x720", "*", "covered: -/grid/treeL2 ~ -/slate/refMainPallete/trough"},
    {"shot", "VedeVuvOzu_running", "1280x720", "*", "outside: -/grid/treeL"},
    {"shot", "VedeVuvOzu_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "VedeVuvOzu_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "VedorudezAror_hint", "1280x720", "*", "hand: -/tapHand"},
    {"shot", "VedorudezAror_hint", "1280x720", "*", "outside: -/grid/sunflower3"},
    {"shot", "VedorudezAror_play", "1280x720", "*", "outside: -/grid/sunflower3"},
    {"shot", "VedorudezAror_rocks", "1280x720", "*", "outside: -/grid/sunflower3"},
    {"shot", "VedorudezAror_running", "1280x720", "*", "outside: -/grid/sunflower3"},
    {"shot", "VedorudezAror_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "VedorudezAror_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "VedorudezAror_victory", "1280x720", "*", "outside: -/grid/sunflower3"},
    {"shot", "VedorudezAror_watering", "1280x720", "*", "outside: -/grid/sunflower3"},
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
    {"shot", "ZodureRorav_play", "1280x720", "*", "covered: -/grid/flowers ~ -/btnReset"},
    {"shot", "ZodureRorav_play", "1280x720", "*", "covered: -/grid/flowers ~ -/slate/panel"},
    {"shot", "ZodureRorav_play", "1280x720", "*", "covered: -/grid/flowers ~ -/slate/refMainPallete/trough"},
    {"shot", "ZodureRorav_running", "1280x720", "*", "covered: -/grid/flowers ~ -/slate/panel"},
    {"shot", "ZodureRorav_running", "1280x720", "*", "covered: -/grid/flowers ~ -/slate/refMainPallete/trough"},
    {"shot", "ZodureRorav_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "ZodureRorav_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "ZodureRorav_victory", "1280x720", "*", "covered: -/grid/flowers ~ -/slate/panel"},
    {"shot", "ZodureRorav_victory", "1280x720", "*", "covered: -/grid/flowers ~ -/slate/refMainPallete/trough"},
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
    {"shot", "app_garden_level", "1280x720", "*", "outside: swf_Loader/-/grid/sunflower3"},
    {"shot", "chomp_selection_en", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "chomp_selection_en", "1280x720", "*", "uncovered: stage top"},
    {"shot", "chomp_selection_es", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "chomp_selection_es", "1280x720", "*", "uncovered: stage top"},
    {"shot", "dressup_run_en", "1280x720", "*", "covered: swf_Loader/-/grid/wardrobe ~ backBtn"},
    {"shot", "dressup_run_en", "1280x720", "*", "covered: swf_Loader/-/grid/wardrobe ~ swf_Loader/-/slate/panel"},
    {"shot", "dressup_run_es", "1280x720", "*", "covered: swf_Loader/-/grid/wardrobe ~ backBtn"},
    {"shot", "dressup_run_es", "1280x720", "*", "covered: swf_Loader/-/grid/wardrobe ~ swf_Loader/-/slate/panel"},
    {"shot", "dressup_selection_en", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "dressup_selection_en", "1280x720", "*", "uncovered: stage top"},
    {"shot", "dressup_selection_es", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "dressup_selection_es", "1280x720", "*", "uncovered: stage top"},
    {"shot", "es_locked", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "es_locked", "1280x720", "*", "uncovered: stage top"},
    {"shot", "es_reset", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "es_reset", "1280x720", "*", "uncovered: stage top"},
    {"shot", "funwith_cars_app_selection_en", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "funwith_cars_app_selection_en", "1280x720", "*", "uncovered: stage top"},
    {"shot", "funwith_cars_app_selection_es", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "funwith_cars_app_selection_es", "1280x720", "*", "uncovered: stage top"},
    {"shot", "funwith_cars_app_tiles_en", "1280x720", "*", "covered: root/infoPanel/word ~ _iconselectionContainer"},
    {"shot", "funwith_cars_app_tiles_en", "1280x720", "*", "overlap: _iconselectionContainer/_iconselectionContent/cat_ADV ~ iconBack"},
    {"shot", "funwith_cars_app_tiles_es", "1280x720", "*", "covered: root/infoPanel/word ~ _iconselectionContainer"},
    {"shot", "funwith_cars_app_tiles_es", "1280x720", "*", "overlap: _iconselectionContainer/_iconselectionContent/cat_ADV ~ iconBack"},
    {"shot", "icecream_run_en", "1280x720", "*", "covered: swf_Loader/-/grid/awning ~ backBtn"},
    {"shot", "icecream_run_en", "1280x720", "*", "covered: swf_Loader/-/grid/monster/m_in1/bob/- ~ swf_Loader/-/slate/panel"},
    {"shot", "icecream_run_en", "1280x720", "*", "covered: swf_Loader/-/grid/monster/m_in1/bob/- ~ swf_Loader/-/slate/refMainPallete/trough"},
    {"shot", "icecream_run_en", "1280x720", "*", "outside: swf_Loader/-/grid/awning"},
    {"shot", "icecream_run_es", "1280x720", "*", "covered: swf_Loader/-/grid/awning ~ backBtn"},
    {"shot", "icecream_run_es", "1280x720", "*", "covered: swf_Loader/-/grid/monster/m_in1/bob/- ~ swf_Loader/-/slate/panel"},
    {"shot", "icecream_run_es", "1280x720", "*", "covered: swf_Loader/-/grid/monster/m_in1/bob/- ~ swf_Loader/-/slate/refMainPallete/trough"},
    {"shot", "icecream_run_es", "1280x720", "*", "outside: swf_Loader/-/grid/awning"},
    {"shot", "icecream_selection_en", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "icecream_selection_en", "1280x720", "*", "uncovered: stage top"},
    {"shot", "icecream_selection_es", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "icecream_selection_es", "1280x720", "*", "uncovered: stage top"},
    {"shot", "level37_hint_wide", "1560x720", "*", "hand: -/tapHand"},
    {"shot", "locked_dialog", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "locked_dialog", "1280x720", "*", "uncovered: stage top"},
    {"shot", "locked_dialog_wide_es", "2400x1080", "*", "uncovered: stage bottom"},
    {"shot", "locked_dialog_wide_es", "2400x1080", "*", "uncovered: stage top"},
    {"shot", "loss_dialog", "1280x720", "*", "uncovered: stage top"},
    {"shot", "play", "1280x720", "*", "uncovered: stage top"},
    {"shot", "play_program", "1280x720", "*", "uncovered: stage top"},
    {"shot", "play_running", "1280x720", "*", "uncovered: stage top"},
    {"shot", "play_wide_es", "2400x1080", "*", "covered: -/grid/frame ~ -/slate/panel"},
    {"shot", "play_wide_es", "2400x1080", "*", "uncovered: stage top"},
    {"shot", "promo_kids", "1280x720", "*", "overlap: settingBtn ~ moreApps_ldr/-/closeBtn"},
    {"shot", "push_selection_en", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "push_selection_en", "1280x720", "*", "uncovered: stage top"},
    {"shot", "push_selection_es", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "push_selection_es", "1280x720", "*", "uncovered: stage top"},
    {"shot", "reset_dialog", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "reset_dialog", "1280x720", "*", "uncovered: stage top"},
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
    {"shot", "selection_wide_es", "2400x1080", "*", "uncovered: stage bottom"},
    {"shot", "selection_wide_es", "2400x1080", "*", "uncovered: stage top"},
    {"shot", "smoothie_intro_en", "1280x720", "*", "covered: swf_Loader/-/grid/monkey/bob/- ~ swf_Loader/-/slate/panel"},
    {"shot", "smoothie_intro_en", "1280x720", "*", "covered: swf_Loader/-/grid/monkey/bob/- ~ swf_Loader/-/slate/refMainPallete/trough"},
    {"shot", "smoothie_intro_es", "1280x720", "*", "covered: swf_Loader/-/grid/monkey/bob/- ~ swf_Loader/-/slate/panel"},
    {"shot", "smoothie_intro_es", "1280x720", "*", "covered: swf_Loader/-/grid/monkey/bob/- ~ swf_Loader/-/slate/refMainPallete/trough"},
    {"shot", "smoothie_selection_en", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "smoothie_selection_en", "1280x720", "*", "uncovered: stage top"},
    {"shot", "smoothie_selection_es", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "smoothie_selection_es", "1280x720", "*", "uncovered: stage top"},
    {"shot", "truck_selection_en", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "truck_selection_en", "1280x720", "*", "uncovered: stage top"},
    {"shot", "truck_selection_es", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "truck_selection_es", "1280x720", "*", "uncovered: stage top"},
    {"shot", "tutorial_card", "1280x720", "*", "uncovered: stage top"},
    {"shot", "victory", "1280x720", "*", "uncovered: stage top"},
    {"shot", "win_dialog", "1280x720", "*", "uncovered: stage top"},
    {"shot", "zerivezedo_selection_en", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "zerivezedo_selection_en", "1280x720", "*", "uncovered: stage top"},
    {"shot", "zerivezedo_selection_es", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "zerivezedo_selection_es", "1280x720", "*", "uncovered: stage top"},
    // The program-list level lists pictured by the launch tests.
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
