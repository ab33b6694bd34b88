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
    // The category bar over the game tiles steps each icon on by 0.975 of its
    // width (x = 2.8 w + t - 600 px, then t = t + 0.975 w): neighbours overlap
    // by 2.5 % of an icon.
    {"GameSelection", "game selection", "*", "*",
     "overlap: _iconselectionContainer/_iconselectionContent/cat_* ~ _iconselectionContainer/_iconselectionContent/cat_",
     "x = 2.8 w + t - 600 px; t = t + 0.975 w"},
    {"shot", "", "*", "*",
     "overlap: _iconselectionContainer/_iconselectionContent/cat_* ~ _iconselectionContainer/_iconselectionContent/cat_",
     "the same bar in the pictures of the other tests"},
    // The bar's icons, fitted to 0.3192 H and centred at y = 0.09 H, reach
    // down to 0.2496 H (the chosen one, on its taller frame 2, a little
    // more), past the bar's 0.2394 H; the back button below stands at
    // (10, 0.24 H). An icon scrolled to the left edge overlaps the button's
    // top by about 0.01 H (the button is drawn, and takes the tap, above).
    {"GameSelection", "game selection", "*", "*", "overlap: _iconselectionContainer/_iconselectionContent/cat_* ~ iconBack",
     "icons 0.3192 H high centred at 0.09 H reach 0.2496 H; the back button at (10, 0.24 H)"},
    {"shot", "", "*", "*", "overlap: _iconselectionContainer/_iconselectionContent/cat_* ~ iconBack",
     "icons 0.3192 H high centred at 0.09 H reach 0.2496 H; the back button at (10, 0.24 H)"},
    // Snooker's run reads one pair at a time: its letter slot and the number
    // slot below it grow to 110 % of slot 1's scale, which is more than the
    // art's step between the two rows of slots.
    {"Snooker", "mid-run", "*", "*", "overlap: swf_Loader/-/bg/hole* ~ swf_Loader/-/bg/hole",
     "the pair being read at 110 % of slot 1's noted scale"},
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
    // IceCreamTime
    {"IceCreamTime", "", "*", "*", "covered: swf_Loader/-/grid/awning ~ backBtn"},
    {"IceCreamTime", "", "*", "*", "covered: swf_Loader/-/grid/monster/m_in1/bob/- ~ swf_Loader/-/slate/panel"},
    {"IceCreamTime", "", "*", "*", "covered: swf_Loader/-/grid/monster/m_in1/bob/- ~ swf_Loader/-/slate/refMainPallete/trough"},
    {"IceCreamTime", "", "*", "*", "outside: swf_Loader/-/grid/awning"},
    {"IceCreamTime", "IceCreamTime play screen", "1024x768", "*", "overlap: swf_Loader/-/slate/inputPanel/left1 ~ swf_Loader/-/btnReset"},
    // PaintTheSquares
    {"PaintTheSquares", "", "2400x1080", "*", "covered: swf_Loader/-/grid/grid1/frame ~ swf_Loader/-/slate/panel"},
    {"PaintTheSquares", "", "2436x1125", "*", "covered: swf_Loader/-/grid/grid1/frame ~ swf_Loader/-/slate/panel"},
    {"PaintTheSquares", "", "2400x1080", "*", "covered: swf_Loader/-/grid/grid1/frame ~ swf_Loader/-/slate/refMainPallete/trough"},
    {"PaintTheSquares", "", "2436x1125", "*", "covered: swf_Loader/-/grid/grid1/frame ~ swf_Loader/-/slate/refMainPallete/trough"},
    {"PaintTheSquares", "PaintTheSquares retry", "1280x720", "*", "covered: swf_Loader/-/grid/sun ~ swf_Loader/-/shwTut"},
    {"PaintTheSquares", "PaintTheSquares retry", "2400x1080", "*", "covered: swf_Loader/-/grid/sun ~ swf_Loader/-/shwTut"},
    {"PaintTheSquares", "PaintTheSquares retry", "2436x1125", "*", "covered: swf_Loader/-/grid/sun ~ swf_Loader/-/shwTut"},
    {"PaintTheSquares", "", "1024x768", "*", "overlap: swf_Loader/-/slate/inputPanel/left1 ~ swf_Loader/-/btnReset"},
    // PushTheBlock
    {"PushTheBlock", "", "2400x1080", "*", "covered: swf_Loader/-/grid/cone ~ swf_Loader/-/slate/panel"},
    {"PushTheBlock", "", "2436x1125", "*", "covered: swf_Loader/-/grid/cone ~ swf_Loader/-/slate/panel"},
    {"PushTheBlock", "", "1024x768", "*", "covered: swf_Loader/-/grid/sun ~ backBtn"},
    {"PushTheBlock", "", "2400x1080", "*", "covered: swf_Loader/-/grid/yard ~ swf_Loader/-/slate/refMainPallete/trough"},
    {"PushTheBlock", "", "2436x1125", "*", "covered: swf_Loader/-/grid/yard ~ swf_Loader/-/slate/refMainPallete/trough"},
    {"PushTheBlock", "", "1024x768", "*", "outside: swf_Loader/-/grid/sun"},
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
    // VedorudezAror
    {"VedorudezAror", "", "2400x1080", "*", "covered: swf_Loader/-/grid/barrel ~ swf_Loader/-/slate/panel"},
    {"VedorudezAror", "", "2436x1125", "*", "covered: swf_Loader/-/grid/barrel ~ swf_Loader/-/slate/panel"},
    {"VedorudezAror", "", "2436x1125", "*", "covered: swf_Loader/-/grid/bed ~ swf_Loader/-/slate/refMainPallete/trough"},
    {"VedorudezAror", "", "1024x768", "*", "covered: swf_Loader/-/grid/sun ~ backBtn"},
    {"VedorudezAror", "VedorudezAror hint", "*", "*", "hand: swf_Loader/-/tapHand"},
    {"VedorudezAror", "", "1024x768", "*", "outside: swf_Loader/-/grid/sun"},
    {"VedorudezAror", "", "1280x720", "*", "outside: swf_Loader/-/grid/sunflower3"},
    {"VeraruzUderozu", "", "*", "*", "uncovered: stage bottom"},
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
    // ZodureRorav
    {"ZodureRorav", "", "1280x720", "*", "covered: swf_Loader/-/grid/flowers ~ swf_Loader/-/btnReset"},
    {"ZodureRorav", "", "1280x720", "*", "covered: swf_Loader/-/grid/flowers ~ swf_Loader/-/slate/panel"},
    {"ZodureRorav", "", "1280x720", "*", "covered: swf_Loader/-/grid/flowers ~ swf_Loader/-/slate/refMainPallete/trough"},
    {"ZodureRorav", "", "1024x768", "*", "outside: swf_Loader/-/grid/tree"},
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
    {"PushTheBlock", "", "1024x768", "*", "outside: swf_Loader/-/grid/crates"},
    {"VedorudezAror", "", "1024x768", "*", "outside: swf_Loader/-/grid/shed"},
};

// ---- KNOWN OPEN in the picture steps of the other tests (route "shot"; the
// screen is the picture's file name without its folder and ".png").
inline const Case kKnownShots[] = {
    {"", "", "", "", ""},  // (placeholder so the table is never empty)
    {"shot", "AmbulanceRide_en_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"VeraruzUderozu", "", "*", "*", "uncovered: stage bottom"},
    {"shot", "VedorudezAror_hint", "1280x720", "*", "hand: -/tapHand"},
    {"shot", "VedorudezAror_hint", "1280x720", "*", "outside: -/grid/sunflower3"},
    {"shot", "VedorudezAror_play", "1280x720", "*", "outside: -/grid/sunflower3"},
    {"shot", "VedorudezAror_rocks", "1280x720", "*", "outside: -/grid/sunflower3"},
    {"shot", "VedorudezAror_running", "1280x720", "*", "outside: -/grid/sunflower3"},
    {"shot", "VedorudezAror_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "VedorudezAror_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "VedorudezAror_victory", "1280x720", "*", "outside: -/grid/sunflower3"},
    {"shot", "VedorudezAror_watering", "1280x720", "*", "outside: -/grid/sunflower3"},
    {"shot", "ZodureRorav_play", "1280x720", "*", "covered: -/grid/flowers ~ -/btnReset"},
    {"shot", "ZodureRorav_play", "1280x720", "*", "covered: -/grid/flowers ~ -/slate/panel"},
    {"shot", "ZodureRorav_play", "1280x720", "*", "covered: -/grid/flowers ~ -/slate/refMainPallete/trough"},
    {"shot", "ZodureRorav_running", "1280x720", "*", "covered: -/grid/flowers ~ -/slate/panel"},
    {"shot", "ZodureRorav_running", "1280x720", "*", "covered: -/grid/flowers ~ -/slate/refMainPallete/trough"},
    {"shot", "ZodureRorav_selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "ZodureRorav_selection", "1280x720", "*", "uncovered: stage top"},
    {"shot", "ZodureRorav_victory", "1280x720", "*", "covered: -/grid/flowers ~ -/slate/panel"},
    {"shot", "ZodureRorav_victory", "1280x720", "*", "covered: -/grid/flowers ~ -/slate/refMainPallete/trough"},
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
    {"shot", "push_selection_en", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "push_selection_en", "1280x720", "*", "uncovered: stage top"},
    {"shot", "push_selection_es", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "push_selection_es", "1280x720", "*", "uncovered: stage top"},
    {"shot", "reset_dialog", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "reset_dialog", "1280x720", "*", "uncovered: stage top"},
    {"shot", "selection", "1280x720", "*", "uncovered: stage bottom"},
    {"shot", "selection", "1280x720", "*", "uncovered: stage top"},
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
    {"shot", "tutorial_card", "1280x720", "*", "uncovered: stage top"},
    {"shot", "victory", "1280x720", "*", "uncovered: stage top"},
    {"shot", "win_dialog", "1280x720", "*", "uncovered: stage top"},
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
