#pragma once
// The walk through every screen the app can reach: the shell's screens, the
// side screens, and each game's level selection, dialogs, tutorial cards,
// play screen, run and result. A walk starts the whole app headless and goes
// where a child (or a parent) can go; at each screen it hands the screen to
// the test's Looker (the text-fit check, the layout check). A new screen or
// game is one more line in the tables below.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/App.h"
#include "app/Driver.h"
#include "frames/arrow/ArrowGame.h"
#include "frames/pathtile/PathTileGame.h"
#include "frames/plain/PlainGame.h"
#include "frames/programlist/ProgramListGame.h"
#include "frames/sequence/SequenceGame.h"
#include "frames/sequence/SequenceSolver.h"
#include "games/pathtile/RirezavozOviZare.h"
#include "games/snooker/Snooker.h"
#include "games/snooker/SnookerModel.h"
#include "platform/Device.h"
#include "platform/MovieClip.h"
#include "platform/Records.h"
#include "platform/Renderer.h"
#include "platform/TextField.h"
#include "screens/DivuzUde.h"
#include "promo/CrossPromotion.h"
#include "promo/MoreAppsData.h"
#include "screens/OnBoarding.h"
#include "screens/video.h"
#include "shell/CategoryScreen.h"
#include "shell/DoccumentClass.h"
#include "shell/GameLauncher.h"
#include "shell/GameSelection.h"
#include "shell/Lifecycle.h"
#include "shell/TitleScreen.h"
#include "support/AppRun.h"
#include "support/FileServer.h"

namespace cgwalk {

namespace fs = std::filesystem;

struct ScreenSize {
  int width, height;
};

class Walk;

// What a test does with each screen of a walk. `check` screens are ones the
// text-fit walk has always looked at (each shows some text); `glance`
// screens are looked at by the layout check alone (a run under way, a toy
// without texts).
class Looker {
 public:
  virtual ~Looker() = default;
  virtual void look(Walk& w, const std::string& screen, const rt::DisplayObject* only, bool glance) = 0;
  // A screen whose scrolling lists were seen from end to end.
  virtual void scrolledScreenDone(Walk&) {}
};

// A running app and the checker, with what a walk needs to get around.
class Walk {
 public:
  Walk(const std::string& lang, ScreenSize size, const std::vector<std::string>& sets, const fs::path& dir,
       Looker& looker)
      : m_dir(dir), m_lang(lang), m_tag(lang + "_" + std::to_string(size.width) + "x" + std::to_string(size.height)),
        m_looker(looker) {
    fs::remove_all(m_dir);
    app::Options o;
    o.headless = true;
    o.width = size.width;
    o.height = size.height;
    o.data = std::string(CG_TEST_SOURCE_DIR) + "/data";
    o.storage = (m_dir / "storage").string();
    o.seed = 5;
    o.sets = sets;
    o.deviceFlags = {{"--langs", lang == "es" ? "es-ES" : "en-US"}};
    m_options = o;
    m_app = std::make_unique<app::App>(o);
    std::string error;
    m_ok = m_app->start(error);
    EXPECT_TRUE(m_ok) << error;
  }
  // Starts the app anew on the same storage (the records the first start
  // wrote stay), with `extra` settings besides the route's.
  void restart(const std::vector<std::string>& extra) {
    m_app.reset();
    app::Options o = m_options;
    o.sets.insert(o.sets.end(), extra.begin(), extra.end());
    m_app = std::make_unique<app::App>(o);
    std::string error;
    m_ok = m_app->start(error);
    EXPECT_TRUE(m_ok) << error;
  }
  ~Walk() {
    m_app.reset();
    std::error_code ec;
    fs::remove_all(m_dir, ec);
  }
  Walk(const Walk&) = delete;
  Walk& operator=(const Walk&) = delete;

  [[nodiscard]] bool ok() const { return m_ok; }
  [[nodiscard]] const std::string& lang() const { return m_lang; }
  [[nodiscard]] std::string textAt(const std::string& path) {
    auto* t = dynamic_cast<rt::TextField*>(find(path));
    return t ? t->text() : "";
  }
  [[nodiscard]] shell::DoccumentClass& doc() { return *m_app->shellObject(); }
  [[nodiscard]] rt::Stage& stage() { return m_app->runtime().stage(); }
  [[nodiscard]] app::App& app() { return *m_app; }
  // The language and size, as "en_1280x720".
  [[nodiscard]] const std::string& tag() const { return m_tag; }
  // Whether the screen's lists are scrolled away from their start now.
  [[nodiscard]] bool scrolled() const { return m_scrolled; }

  void wait(double ms) { m_app->runtime().advance(ms); }
  // Advances 50 ms at a time until `done` holds; false after `limit` ms.
  bool waitFor(const std::function<bool()>& done, double limit = 20000) {
    for (double t = 0; t <= limit; t += 50) {
      if (done()) return true;
      wait(50);
    }
    return done();
  }
  [[nodiscard]] rt::DisplayObject* find(const std::string& path) { return m_app->driver().resolve(path); }
  void tap(const rt::DisplayObject* o) {
    ASSERT_TRUE(o);
    const rt::Rect b = o->getBounds(nullptr);
    tapAt(b.x + b.width / 2, b.y + b.height / 2);
  }
  void tapAt(double x, double y) {
    stage().pointerMove(x, y);
    stage().pointerDown(x, y);
    stage().pointerUp(x, y);
  }
  // Presses on `o`, moves in steps to the centre of `onto` and lets go there.
  void dragOnto(const rt::DisplayObject* o, const rt::DisplayObject* onto) {
    ASSERT_TRUE(o && onto);
    const rt::Rect a = o->getBounds(nullptr), b = onto->getBounds(nullptr);
    const double x0 = a.x + a.width / 2, y0 = a.y + a.height / 2, x1 = b.x + b.width / 2, y1 = b.y + b.height / 2;
    stage().pointerMove(x0, y0);
    stage().pointerDown(x0, y0);
    for (int i = 1; i <= 8; ++i) {
      stage().pointerMove(x0 + (x1 - x0) * i / 8, y0 + (y1 - y0) * i / 8);
      wait(20);
    }
    stage().pointerUp(x1, y1);
    wait(50);
  }

  // Hands the screen as it is now to the looker (`only`: the part of the
  // stage the screen is, when it lies over another).
  void check(const std::string& screen, const rt::DisplayObject* only = nullptr) {
    clearReviewPrompt(screen);
    m_looker.look(*this, screen, only, false);
  }
  // A screen for the layout check alone.
  void glance(const std::string& screen) {
    clearReviewPrompt(screen);
    m_looker.look(*this, screen, nullptr, true);
  }
  // The review prompt that the fifth level start brings up over whatever
  // shows (a win dialog, a result): looked at as a screen of its own, then
  // put away with "Not now" ("Later"), so the screen under it is seen too.
  // A screen named for a review is the prompt itself and keeps it.
  void clearReviewPrompt(const std::string& screen) {
    if (screen.find("review") != std::string::npos) return;
    const std::pair<const char*, const char*> prompts[] = {{"//inAppReviewLayer", "//inAppReview/notNowBtn"},
                                                           {"//ratingDialogLayer", "//ratingDialog/laterBtn"}};
    for (const auto& [layer, button] : prompts) {
      rt::DisplayObject* over = find(layer);
      if (!over) continue;
      m_looker.look(*this, "review prompt over the " + screen, over, false);
      tap(find(button));
      wait(300);
      EXPECT_EQ(find(layer), nullptr) << "the review prompt over the " << screen << " did not close";
    }
  }
  // Keeps the screen as a picture in `folder` (first look at each screen only).
  void keepPicture(const std::string& folder, const std::string& screen) {
    if (!m_shot.insert(folder + "\n" + screen).second) return;
    std::string file = m_tag + "_" + screen + ".png";
    for (char& ch : file)
      if (ch == ' ' || ch == '\'') ch = '_';
    fs::create_directories(folder);
    m_app->renderer()->draw();
    EXPECT_TRUE(m_app->renderer()->savePng((fs::path(folder) / file).string()));
  }
  // Checks the screen at every stop of its scrolling lists, from start to end.
  void checkScrolled(const std::string& screen, const std::vector<shell::ScrollController*>& lists) {
    check(screen);
    for (shell::ScrollController* list : lists) {
      if (!list) continue;
      const rt::Point start = list->position(), end = list->maxPosition();
      const double stepX = std::max(1.0, stage().stageWidth() / 3), stepY = std::max(1.0, stage().stageHeight() / 3);
      for (double x = 0, y = 0;; x = std::min(end.x, x + stepX), y = std::min(end.y, y + stepY)) {
        list->scrollTo(x, y);
        wait(50);
        m_scrolled = x > 0 || y > 0;
        check(screen);
        m_scrolled = false;
        if (x >= end.x && y >= end.y) break;
      }
      list->scrollTo(start.x, start.y);
      wait(50);
    }
    m_looker.scrolledScreenDone(*this);
  }

  // Start-up through the splash and intro to the title screen.
  void toTitle() {
    rt::records("onBoarding").set("FirstTime", true);
    rt::records("onBoarding").flush();
    ASSERT_TRUE(waitFor([this] { return m_app->shellObject() && doc().title().logo; }, 30000)) << "no title screen";
    wait(4000);  // the logo has typed its word
  }
  // From the title to the category screen (the first-run hand already seen).
  void toCategories() {
    rt::records(shell::DoccumentClass::TUT_RECORD).set("tutObj", true);
    tap(doc().title().logo.get());
    wait(1000);
  }
  // Launches a game from its tile name as a tap on the tile does.
  std::shared_ptr<frames::SequenceGame> launch(const std::string& tile) {
    return std::dynamic_pointer_cast<frames::SequenceGame>(launchGame(tile));
  }
  std::shared_ptr<shell::MiniGame> launchGame(const std::string& tile) {
    const std::string code = tile.substr(tile.find('_') + 1);
    doc().callIconScreen("cat_" + code);
    wait(1000);
    doc().loadGame(tile);
    EXPECT_TRUE(waitFor([this] { return doc().launcher().gameInstance && doc().launcher().swf_Loader && doc().launcher().swf_Loader->numChildren(); }))
        << tile << " did not launch";
    wait(500);
    return doc().launcher().gameInstance;
  }

 private:
  fs::path m_dir;
  std::string m_lang, m_tag;
  std::set<std::string> m_shot;
  app::Options m_options;
  std::unique_ptr<app::App> m_app;
  Looker& m_looker;
  bool m_scrolled = false;
  bool m_ok = false;
};

// ---- Side screens' cards: whole on the screen, clear of its corner buttons.

inline bool wholeOnStage(Walk& w, const rt::Rect& b) {
  return b.x >= -1 && b.y >= -1 && b.x + b.width <= w.stage().stageWidth() + 1 &&
         b.y + b.height <= w.stage().stageHeight() + 1;
}
inline bool apart(const rt::Rect& a, const rt::Rect& b) {
  return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
}

// The settings page's card lies whole on the screen and clear of the back button.
inline void expectSettingsCardClear(Walk& w, const std::string& screen) {
  rt::Container* page = w.doc().settingsCanvas();
  rt::DisplayObject* card = page ? page->getChildByName("panel") : nullptr;
  ASSERT_TRUE(card) << screen << ": no card";
  const rt::Rect c = card->getBounds(nullptr);
  EXPECT_TRUE(wholeOnStage(w, c)) << screen << ": the card (" << c.x << "," << c.y << " " << c.width << "x" << c.height
                                  << ") runs off the screen";
  if (auto* back = w.find("//backBtn")) EXPECT_TRUE(apart(back->getBounds(nullptr), c)) << screen << ": the back button lies on the card";
}

// The rate dialog's card lies whole on the screen, clear of its close
// button, and each choice's caption sits in the middle of its button; the
// title screen's robot under it is whole too.
inline void expectRateDialogLaidOut(Walk& w) {
  if (auto* robot = w.find("//logo/robot")) EXPECT_TRUE(wholeOnStage(w, robot->getBounds(nullptr))) << "the title's robot runs off the screen";
  rt::DisplayObject* card = w.find("//rateOptionDialog/card");
  ASSERT_TRUE(card) << "no rate dialog card";
  const rt::Rect c = card->getBounds(nullptr);
  EXPECT_TRUE(wholeOnStage(w, c)) << "the rate dialog's card runs off the screen";
  if (auto* close = w.find("//rateUsCloseBtn")) {
    EXPECT_TRUE(wholeOnStage(w, close->getBounds(nullptr))) << "the rate dialog's close button runs off the screen";
    EXPECT_TRUE(apart(close->getBounds(nullptr), c)) << "the close button lies on the rate dialog's card";
  }
  for (const char* choice : {"ratingMc/rating", "feedbackMc/feedback"}) {
    auto* caption = dynamic_cast<rt::TextField*>(w.find(std::string("//rateOptionDialog/") + choice));
    rt::DisplayObject* face = caption && caption->parent() ? caption->parent()->getChildByName("face") : nullptr;
    ASSERT_TRUE(caption && face) << choice;
    // In the button's own units: the lines the caption takes, against its face.
    const rt::Rect f = face->getBounds(caption->parent());
    const double middle = caption->y() + caption->textHeight() * caption->scaleY() / 2;
    EXPECT_NEAR(middle, f.y + f.height / 2, 0.05 * f.height) << choice << ": the caption is not in the middle of its button";
  }
}

// ---- The shell's screens.

inline void walkTitleAndCategories(Walk& w) {
  w.toTitle();
  w.check("title screen");
  // The first visit: the hand points at Coding Basics over the dimmed row.
  w.tap(w.doc().title().logo.get());
  w.wait(1000);
  ASSERT_TRUE(w.doc().categories().tut_fclip) << "no first-run hand";
  w.check("category screen with the first-run hand");
  w.doc().selection().fakeClip_Clicked();
  w.wait(100);
  w.checkScrolled("category screen", {w.doc().categories()._scroll.get()});
  w.doc().lifecycle().addExitPopup();
  w.wait(100);
  w.check("exit pop-up");
  w.doc().lifecycle().onExitNo();
  w.wait(100);
  // Behind the parental gate: the settings page and its language dialog.
  w.doc().isSetting = true;
  w.doc().ftnok();
  w.wait(500);
  // The first visit asks for a review over the page.
  ASSERT_TRUE(w.find("//inAppReviewLayer")) << "no review stand-in on the first visit";
  w.check("in-app review", w.find("//inAppReviewLayer"));
  w.tap(w.find("//inAppReview/notNowBtn"));
  w.wait(300);
  w.check("settings page");
  expectSettingsCardClear(w, "settings page");
  w.doc().langSelectFN();
  w.wait(100);
  w.check("language dialog");
  // The other language, chosen there, restyles the page; the next screens follow it.
  w.tap(w.find(w.lang() == "es" ? "//selectLangMC/lang1" : "//selectLangMC/lang2"));
  w.wait(1000);
  w.check("settings page in the other language");
  expectSettingsCardClear(w, "settings page in the other language");
  w.doc().goHome();
  w.wait(1000);
  w.checkScrolled("category screen in the other language", {w.doc().categories()._scroll.get()});
}

inline void walkGameSelection(Walk& w) {
  w.toTitle();
  w.toCategories();
  for (const char* code : {"BASIC", "SIMPLE", "SEQ", "LOOP", "FNC", "DEB", "ADV", "ARR", "CRD", "WORK"}) {
    w.doc().callIconScreen(std::string("cat_") + code);
    w.wait(1000);
    w.checkScrolled(std::string("game selection ") + code,
                    {w.doc().selection()._iconScroll.get(), w.doc().selection()._iconselectionScroll.get()});
  }
  w.doc().selection().fn_workSheet();
  w.wait(200);
  w.check("worksheet pop-up");
}

// ---- A sequence game: level selection, its dialogs, cards, play and results.

struct SequenceGameWalk {
  const char* tile;
};

// Programs known to win levels whose search is long in a sanitizer build
// (FunwithCars' last level: 20 s a walk). A walk plays one of them when the
// model says it wins the level and it fits the strip; any other level, or one
// whose data changed so that none wins, is searched as before.
inline const std::vector<frames::Program>& knownWinningPrograms() {
  static const std::vector<frames::Program> programs = {
      {"||down", "|up|right", "|right|right", "|right|right", "|right|right", "|right|right", "right|right|right"},
  };
  return programs;
}

inline std::optional<frames::Program> winningProgram(const frames::SequenceLevel& lv, const frames::SequenceModel& model,
                                                     int maxLength) {
  for (const frames::Program& p : knownWinningPrograms())
    if (static_cast<int>(p.size()) <= maxLength && frames::playsToWin(lv, model, p)) return p;
  return frames::solveLevel(lv, model, maxLength);
}

inline void winLevel(Walk& w, frames::SequenceGame& game, const std::string& screen) {
  w.waitFor([&] { return !game.introRunning(); }, 30000);  // a game whose strip waits for its intro
  const frames::SequenceLevel& lv = game.levels()[static_cast<size_t>(game.level())];
  const auto program = winningProgram(lv, game.model(), static_cast<int>(game.strip().size()));
  ASSERT_TRUE(program) << screen << ": no winning program";
  if (!game.values().keyTapFillsSlot) {
    // No tap rule: each key is dragged onto its slot. A word of several rows
    // ("right||up") fills one column of them, in strip order.
    for (size_t i = 0; i < program->size(); ++i) {
      std::vector<std::string> faces;
      std::stringstream parts((*program)[i]);
      for (std::string face; std::getline(parts, face, '|');) faces.push_back(face);
      if ((*program)[i].back() == '|') faces.emplace_back();
      for (size_t k = 0; k < faces.size(); ++k) {
        const size_t at = i * faces.size() + k;
        if (faces[k].empty()) continue;
        ASSERT_LT(at, game.strip().size()) << screen << ": the program does not fit the strip";
        for (const auto& [name, face] : game.values().keyFaces)
          if (face == faces[k]) w.dragOnto(game.palette()->getChildByName(name), game.strip()[at]);
      }
    }
  }
  for (const std::string& word : game.values().keyTapFillsSlot ? *program : std::vector<std::string>{}) {
    bool palette = false;
    for (const auto& [name, face] : game.values().keyFaces)
      if (face == word && (palette = true)) w.tap(game.palette()->getChildByName(name));
    if (!palette) w.tap(game.mainClip()->findPath("slate/objPannel/" + word));  // an object key
  }
  w.tap(game.palette()->getChildByName("PlayBtn"));
  w.wait(600);
  w.glance(screen + " mid-run");
  ASSERT_TRUE(w.waitFor([&] { return game.state() == frames::SequenceGame::LevelState::Dialog; }, 60000)) << screen;
  w.wait(800);
}

inline void skipCards(Walk& w, frames::SequenceGame& game, const std::string& name) {
  for (int card = 1; card <= 10; ++card) {
    auto* overlay = game.mainClip()->findPath("covertut");
    if (!overlay || !overlay->visible()) return;
    w.check(name + " tutorial card " + std::to_string(card));
    w.tap(overlay);
    w.wait(100);
  }
}

inline void walkSequenceGame(Walk& w, const SequenceGameWalk& g) {
  w.toTitle();
  w.toCategories();
  auto game = w.launch(g.tile);
  ASSERT_TRUE(game) << g.tile << " is not a sequence game";
  const std::string name = std::string(g.tile).substr(0, std::string(g.tile).find('_'));
  auto* clip = game->mainClip().get();

  w.checkScrolled(name + " level selection", {game->levelList()});
  // The reset dialog, its confirmation, and the game again as the reset leaves it.
  w.tap(clip->findPath("resetGame"));
  w.wait(300);
  w.check(name + " reset dialog");
  w.tap(clip->findPath("resetPopup/Okbtn"));
  w.wait(300);
  w.check(name + " reset confirmation");
  w.tap(clip->findPath("resetPopup/OK"));
  w.wait(1000);
  game = w.launch(g.tile);
  ASSERT_TRUE(game);
  clip = game->mainClip().get();
  // A locked level's dialog.
  auto* page1 = dynamic_cast<rt::MovieClip*>(clip->findPath("levelListContainer/levelList/selectionScreen1"));
  ASSERT_TRUE(page1);
  w.tap(page1->getChildByName("lvl2"));
  w.wait(300);
  w.check(name + " locked level dialog");
  w.tapAt(5, w.stage().stageHeight() - 5);
  w.wait(300);

  // Level 1: its tutorial cards, the play screen, a win and a loss.
  w.tap(page1->getChildByName("lvl1"));
  w.wait(300);
  w.waitFor([&] { return !game->introRunning(); }, 30000);  // the cards follow a level's intro
  skipCards(w, *game, name);
  w.check(name + " play screen");
  w.tap(game->palette()->getChildByName("PlayBtn"));
  if (w.waitFor([&] { return game->state() == frames::SequenceGame::LevelState::Dialog; }, 30000)) {
    w.wait(800);
    w.check(name + " failure dialog");
    // The retry sets the level up again: "Show Tutorial" shows where the cards were seen.
    w.tap(clip->findPath("godialog/btnnxt"));
    w.wait(300);
    w.waitFor([&] { return !game->introRunning(); }, 30000);  // a game that plays its intro again
    w.check(name + " retry");
    // A hint game offers its hint after three failed runs (one that shows
    // the hint by itself on level 1 counts them anew at each start there).
    if (game->values().hint && !game->values().hintOnStart.count(0)) {
      for (int run = 0; run < 2; ++run) {
        w.waitFor([&] { return !game->introRunning(); }, 30000);  // a game whose strip waits for its intro
        w.tap(game->palette()->getChildByName("PlayBtn"));
        ASSERT_TRUE(w.waitFor([&] { return game->state() == frames::SequenceGame::LevelState::Dialog; }, 30000));
        w.wait(800);
        w.tap(clip->findPath("godialog/btnnxt"));
        w.wait(100);
      }
      w.waitFor([&] { return !game->introRunning(); }, 30000);
      auto* bulb = clip->findPath("hint");
      ASSERT_TRUE(bulb && bulb->visible()) << name << ": no hint after three failed runs";
      w.check(name + " hint button");
      w.tap(bulb);
      w.wait(300);
      w.check(name + " hint");
    }
  }
  // The last level, opened with every level unlocked, won.
  rt::records(game->values().recordName).set("unlockedLevels", rt::Value::List{15, 15, 15});
  w.doc().goHome();
  w.wait(500);
  game = w.launch(g.tile);
  ASSERT_TRUE(game);
  clip = game->mainClip().get();
  const int last = game->values().numberOfLevels;
  auto* lastPage = dynamic_cast<rt::MovieClip*>(
      clip->findPath("levelListContainer/levelList/selectionScreen" + std::to_string((last - 1) / 15 + 1)));
  ASSERT_TRUE(lastPage);
  game->levelList()->scrollTo(0, lastPage->y() - lastPage->height() / 2);
  w.wait(100);
  w.tap(lastPage->getChildByName("lvl" + std::to_string((last - 1) % 15 + 1)));
  w.wait(300);
  skipCards(w, *game, name);
  winLevel(w, *game, name + " last level");
  w.check(name + " last level's win dialog");
}

const SequenceGameWalk kSequenceGames[] = {
    {"ZodureRorav_SEQ"},
    {"VedeVuvOzu_SEQ"},
    {"VedorudezAror_SEQ"},
    {"PopTheBalloons_SEQ"},
    {"PushTheBlock_SEQ"},
    {"GarbageTruck_SEQ"},
    {"PaintTheSquares_SEQ"},
    {"PiggyTheArcher_SEQ"},
    {"DressUp_SEQ"},
    {"IceCreamTime_SEQ"},
    {"SmoothieMaker_SEQ"},
    {"ChompTheFruits_SEQ"},
    {"ZerivezedoVere_SEQ"},
    {"DeredorirEvedi_SEQ"},
    {"ZezaVodi_SEQ"},
    {"FunwithCars_ARR"},
};

// ---- A plain game's level selection and its locked-level dialog, then level 1.

inline void openFirstLevel(Walk& w, frames::plain::PlainGame& game, const std::string& name) {
  ASSERT_FALSE(game.selectionScreens().empty());
  rt::MovieClip* screen = game.selectionScreens().front();
  w.check(name + " level selection");
  w.tap(screen->getChildByName("lvl2"));
  w.wait(300);
  w.check(name + " locked level dialog");
  w.tapAt(5, w.stage().stageHeight() - 5);
  w.wait(300);
  w.tap(screen->getChildByName("lvl1"));
  w.wait(500);
  ASSERT_TRUE(game.inLevel()) << name << ": level 1 did not open";
}

// The tutorial cards over a level, one touch each (`screen` names them).
inline void dismissCards(Walk& w, const std::string& screen) {
  for (int card = 1; card <= 6; ++card) {
    auto* tuts = w.find("//covertut");
    if (!tuts || !tuts->visible()) break;
    w.check(screen + " tutorial card " + std::to_string(card));
    w.tap(tuts);
    w.wait(300);
  }
}

// ---- A plain game's last level: the game left by Back and the home button,
// launched again on a record with both selection screens open, the list
// scrolled to its end and the last open level button tapped (the band's
// last level; a band of fifteen levels ends on the first screen).
template <class Game>
inline void openLastLevel(Walk& w, std::shared_ptr<Game>& game, const char* tile, const std::string& name) {
  if (game->inLevel()) {
    // A won level hides Back until the next level is laid out.
    w.waitFor([&] { return game->ownBackButton() && game->ownBackButton()->visible(); }, 30000);
    w.tap(game->ownBackButton().get());
    ASSERT_TRUE(w.waitFor([&] { return !game->inLevel(); }, 5000)) << name << ": Back did not leave the level";
    w.wait(300);
  }
  const std::string record = game->values().recordName;
  w.tap(game->homeButton().get());
  w.wait(1000);
  game.reset();
  rt::records(record).set("unlockedLevels", rt::Value::List{15, 15, 0});
  rt::records(record).flush();
  game = std::dynamic_pointer_cast<Game>(w.launchGame(tile));
  ASSERT_TRUE(game) << tile << " did not launch again";
  ASSERT_TRUE(w.waitFor([&] { return !game->selectionScreens().empty(); }, 5000)) << name << ": no selection";
  rt::MovieClip* last = nullptr;
  for (auto s = game->selectionScreens().rbegin(); s != game->selectionScreens().rend() && !last; ++s)
    for (int j = 15; j >= 1 && !last; --j)
      if (auto* b = dynamic_cast<rt::MovieClip*>((*s)->getChildByName("lvl" + std::to_string(j))); b && b->currentFrame() == 1)
        last = b;
  ASSERT_TRUE(last) << name << ": no open level button";
  // The list scrolled to the button's screen (its top at the list's top),
  // or to its end where the button's row lies lower still.
  if (auto* list = game->levelList()) {
    const auto* page = last->parent();
    for (double y : {page->y() - page->height() / 2, list->maxPosition().y}) {
      list->scrollTo(0, std::clamp(y, 0.0, list->maxPosition().y));
      w.wait(100);
      const rt::Rect b = last->getBounds(nullptr);
      if (b.y >= 0 && b.y + b.height <= w.stage().stageHeight()) break;
    }
  }
  w.tap(last);
  ASSERT_TRUE(w.waitFor([&] { return game->inLevel(); }, 3000))
      << name << ": the last level did not open (" << last->parent()->name() << "/" << last->name() << " at "
      << last->getBounds(nullptr).x << "," << last->getBounds(nullptr).y << ")";
  w.wait(500);
  dismissCards(w, name + " last level");
}

// A plain game's walk: the level selection and its locked-level dialog,
// then level 1 and the last level, each with its cards dismissed, its board
// and `play` (a run to its result) on it.
template <class Game>
inline void walkPlainGame(Walk& w, const char* tile, void (*play)(Walk&, Game&, const std::string&)) {
  w.toTitle();
  w.toCategories();
  auto game = std::dynamic_pointer_cast<Game>(w.launchGame(tile));
  ASSERT_TRUE(game) << tile << " is not a game of this frame";
  const std::string name = std::string(tile).substr(0, std::string(tile).find('_'));
  openFirstLevel(w, *game, name);
  if (::testing::Test::HasFatalFailure()) return;
  dismissCards(w, name);
  w.check(name + " board");
  play(w, *game, name);
  if (::testing::Test::HasFatalFailure()) return;
  openLastLevel(w, game, tile, name);
  if (::testing::Test::HasFatalFailure()) return;
  w.check(name + " last level board");
  play(w, *game, name + " last level");
}

// ---- A path-tile game: level selection, its dialogs, the board, a run and
// the win, on level 1 and on the last level.

// The level's answer laid from the tray in path order (in a slot level onto
// the strip's marker), then the run to the win.
inline void winPathLevel(Walk& w, frames::pathtile::PathTileGame& game, const std::string& screen) {
  rt::DisplayObject* onto = game.marker();
  if (auto* truck = dynamic_cast<games::RirezavozOviZare*>(&game); truck && truck->slotLevel())
    onto = game.mainClip()->findPath("slate/tracker");
  for (const std::string& piece : game.board()->level().answer) {
    rt::MovieClip* from = nullptr;
    for (int i = 1; i <= game.tileValues().trayClips && !from; ++i)
      if (auto* t = game.trayClip(i); t && t->visible() && t->currentLabel() == piece) from = t;
    ASSERT_TRUE(from) << screen << ": no " << piece << " in the tray";
    w.dragOnto(from, onto);
  }
  w.wait(600);
  w.glance(screen + " mid-run");
  using Phase = frames::pathtile::PathTileGame::Phase;
  ASSERT_TRUE(w.waitFor([&] { return game.phase() == Phase::Victory; }, 30000)) << screen << ": no win";
  w.wait(800);
  w.check(screen + " victory");
}

inline void walkPathTileGame(Walk& w, const char* tile) {
  walkPlainGame<frames::pathtile::PathTileGame>(w, tile, winPathLevel);
}

const char* const kPathTileGames[] = {"RuvodIvuVozir_BASIC", "StoneAgeMan_BASIC", "AmbulanceRide_BASIC",
                                      "RabbitRun_BASIC",     "DidoviDozo_BASIC",  "ZozavAzivad_BASIC",
                                      "ZedeZorero_BASIC",
                                      "RariDorari_BASIC",
                                      "RuvedUvadizeVevedi_SIMPLE",
                                      "RirezavozOviZare_BASIC"};

// ---- An arrow game (and Snooker): level selection, its locked-level
// dialog, the first level's tutorial cards and its board, a run of the
// solver's answer and its result dialog; then the same on the last level.

// A press on `o`, moved in steps to the stage point `to` and let go there.
inline void dragToPoint(Walk& w, const rt::DisplayObject* o, rt::Point to) {
  ASSERT_TRUE(o);
  const rt::Rect a = o->getBounds(nullptr);
  const double x0 = a.x + a.width / 2, y0 = a.y + a.height / 2;
  w.stage().pointerMove(x0, y0);
  w.stage().pointerDown(x0, y0);
  for (int i = 1; i <= 8; ++i) {
    w.stage().pointerMove(x0 + (to.x - x0) * i / 8, y0 + (to.y - y0) * i / 8);
    w.wait(20);
  }
  w.stage().pointerUp(to.x, to.y);
  w.wait(50);
}

// Whether the result dialog stands on the screen.
inline bool resultShown(Walk& w, frames::plain::PlainGame& game) {
  auto* d = game.mainClip()->findPath("godialog");
  return d && d->visible() && d->x() > 0 && d->x() < w.stage().stageWidth() && d->y() > 0;
}

// Lays the solver's arrows (on each cell's own point: a cell's picture may
// reach beyond its square), presses Play, glances mid-run and looks at the
// result dialog.
inline void runArrowLevel(Walk& w, frames::arrow::ArrowGame& game, const std::string& screen) {
  const auto& level = game.levels().at(static_cast<size_t>(game.level()));
  const auto answer = frames::arrow::solve(level, game.arrowValues().rules, 6);
  ASSERT_TRUE(answer) << screen << ": no answer";
  for (const auto& p : *answer) {
    auto* cell = game.cellAt(p.cell);
    ASSERT_TRUE(cell) << screen << ": no cell";
    dragToPoint(w, game.trayTile(p.dir), cell->parent()->localToGlobal({cell->x(), cell->y()}));
  }
  w.tap(game.mainClip()->findPath("moveBtn"));
  w.wait(600);
  w.glance(screen + " mid-run");
  ASSERT_TRUE(w.waitFor([&] { return resultShown(w, game); }, 60000)) << screen << ": no result dialog";
  w.wait(300);
  w.check(screen + " result dialog");
}

// Snooker: the solver's pairs tapped in from the keys (each tap fills the
// first empty slot of its kind), Play, mid-run and the result dialog.
inline void runSnookerLevel(Walk& w, games::Snooker& game, const std::string& screen) {
  const auto answer = games::snooker::solve(game.levels().at(static_cast<size_t>(game.level())));
  ASSERT_TRUE(answer) << screen << ": no answer";
  for (const auto& cell : *answer) {
    const std::string pair = games::snooker::pairText(cell);
    w.tap(game.key(pair.substr(0, pair.find(','))));
    w.tap(game.key(pair.substr(pair.find(',') + 1)));
  }
  w.tap(game.tablePart("btnPlay"));
  w.wait(600);
  w.glance(screen + " mid-run");
  ASSERT_TRUE(w.waitFor([&] { return resultShown(w, game); }, 60000)) << screen << ": no result dialog";
  w.wait(300);
  w.check(screen + " result dialog");
}

inline void runPlainLevel(Walk& w, frames::plain::PlainGame& game, const std::string& screen) {
  if (auto* arrows = dynamic_cast<frames::arrow::ArrowGame*>(&game)) runArrowLevel(w, *arrows, screen);
  else if (auto* snooker = dynamic_cast<games::Snooker*>(&game)) runSnookerLevel(w, *snooker, screen);
}

inline void walkArrowGame(Walk& w, const char* tile) {
  walkPlainGame<frames::plain::PlainGame>(w, tile, runPlainLevel);
}

// ---- A program-list game: level selection, its dialogs, a level's board
// and the result dialog of a run of what the strip holds (a debugging
// level's given program, or nothing), which fails; then the same for the
// band's last level.

// An open level: its board, a glance at the run of what the strip holds
// and the result. A board without a level caption has no text of its own
// (the layout check alone looks at it); a board that opens with an intro
// shows once the intro is over; a game that shows no dialog after a failed
// run is back at its board, its panels maybe still sliding back in.
inline void playProgramListLevel(Walk& w, frames::ProgramListGame& game, const std::string& name,
                                 const std::string& which) {
  using State = frames::ProgramListGame::LevelState;
  auto* caption = game.mainClip()->findPath("grid/levelTxt");
  w.waitFor([&] { return !caption || !caption->parent() || caption->parent()->visible(); }, 5000);
  if (auto* intro = game.mainClip()->findPath("zoominAnim")) {
    w.waitFor([&] { return !intro->visible(); }, 10000);
    w.wait(800);  // the panels slide in after it
  }
  const bool captioned = caption && caption->visible();
  if (captioned) w.check(name + " " + which + "board");
  else w.glance(name + " " + which + "board");
  w.tap(game.mainClip()->findPath("btnStart"));
  w.wait(300);
  w.glance(name + " " + which + "mid-run");
  ASSERT_TRUE(w.waitFor([&] { return game.state() == State::Dialog || game.state() == State::Editing; }, 60000))
      << name << ": no result on level " << game.level();
  const bool dialog = game.state() == State::Dialog;
  w.wait(dialog ? 300 : 2000);
  if (dialog) w.check(name + " " + which + "result dialog");
  else if (captioned) w.check(name + " " + which + "result");
  else w.glance(name + " " + which + "result");
}

inline void walkProgramListGame(Walk& w, const char* tile) {
  w.toTitle();
  w.toCategories();
  auto game = std::dynamic_pointer_cast<frames::ProgramListGame>(w.launchGame(tile));
  ASSERT_TRUE(game) << tile << " is not a program-list game";
  const std::string name = std::string(tile).substr(0, std::string(tile).find('_'));
  w.checkScrolled(name + " level selection", {game->levelList()});
  w.tap(game->mainClip()->findPath("resetGame"));
  w.wait(300);
  w.check(name + " reset dialog");
  w.tap(game->mainClip()->findPath("resetPopup/Okbtn"));
  w.wait(300);
  w.check(name + " reset confirmation");
  w.tap(game->mainClip()->findPath("resetPopup/OK"));
  w.wait(1000);
  game = std::dynamic_pointer_cast<frames::ProgramListGame>(w.launchGame(tile));
  ASSERT_TRUE(game);
  ASSERT_FALSE(game->selectionPages().empty());
  rt::MovieClip* page = game->selectionPages().front();
  w.tap(page->getChildByName("lvl2"));
  w.wait(300);
  w.check(name + " locked level dialog");
  w.tapAt(5, w.stage().stageHeight() - 5);
  w.wait(300);
  w.tap(page->getChildByName("lvl1"));
  w.wait(800);
  ASSERT_TRUE(game->inLevel()) << name << ": level 1 did not open";
  playProgramListLevel(w, *game, name, "");
  if (::testing::Test::HasFatalFailure()) return;

  // The band's last level, opened with every level of the band unlocked.
  const int last = game->levelCount();
  rt::records(game->progress().recordName()).set("unlockedLevels", last);
  w.doc().goHome();
  w.wait(500);
  game = std::dynamic_pointer_cast<frames::ProgramListGame>(w.launchGame(tile));
  ASSERT_TRUE(game);
  ASSERT_FALSE(game->selectionPages().empty());
  const size_t pageOfLast = std::min(static_cast<size_t>((last - 1) / 15), game->selectionPages().size() - 1);
  rt::MovieClip* lastPage = game->selectionPages()[pageOfLast];
  if (auto* list = game->levelList(); list && pageOfLast > 0) {
    list->scrollTo(0, std::min(list->maxPosition().y, lastPage->y() - lastPage->height() / 2));
    w.wait(100);
  }
  auto* lastButton = lastPage->getChildByName("lvl" + std::to_string((last - 1) % 15 + 1));
  ASSERT_TRUE(lastButton) << name << ": no button for level " << last;
  w.tap(lastButton);
  w.wait(800);
  ASSERT_TRUE(game->inLevel() && game->level() == last) << name << ": level " << last << " did not open";
  playProgramListLevel(w, *game, name, "last level ");
}

const char* const kProgramListGames[] = {"GarbageTruck1_DEB", "PopTheBalloons1_LOOP", "LittleFireTruck_DEB",
                                         "VeraruzUderozu_DEB", "TrackBuilder_SEQ",
                                         "PaintTheSquares1_DEB", "ChompTheFruits1_DEB",
                                         "RuzevuvezaDozi1_DEB", "RizidudAzoduderez_SEQ"};
// (Snooker is a plain game with tutorial cards too: the same walk fits it.)
const char* const kArrowGames[] = {"HelicopterLanding_SIMPLE", "ReachTheLocation_SIMPLE",
                                   "Goal_SIMPLE", "Snooker_CRD"};

// ---- The side screens: the parental gate, the settings page behind it, the
// feedback survey page by page (no feedback host: its "no connection" note),
// and the intro video and title's rate dialog.

// The intro video (adverts off): the robot, the blocks and the flag lie
// whole on the screen from its first frame, before the robot walks, to its
// last, with the robot at the flag.
inline void expectIntroWhole(Walk& w) {
  rt::records("onBoarding").set("FirstTime", true);  // the title follows, as in toTitle
  rt::MovieClip* intro = nullptr;
  ASSERT_TRUE(w.waitFor([&] { return (intro = dynamic_cast<rt::MovieClip*>(w.find("//introVideo"))) != nullptr; }, 30000))
      << "no intro video";
  for (int frame : {1, 44, intro->totalFrames() - 4}) {
    w.waitFor([&] { return intro->currentFrame() >= frame; }, 10000);
    for (const char* part : {"robot", "flag", "pole", "b1", "b4"}) {
      rt::DisplayObject* o = intro->getChildByName(part);
      if (!o || !o->visible() || o->alpha() <= 0.01) continue;
      const rt::Rect b = o->getBounds(nullptr);
      EXPECT_TRUE(wholeOnStage(w, b)) << "the intro's " << part << " at frame " << intro->currentFrame() << " ("
                                      << b.x << "," << b.y << " " << b.width << "x" << b.height << ") runs off the screen";
    }
  }
}

inline void walkRateDialog(Walk& w) {
  expectIntroWhole(w);
  w.toTitle();
  w.tap(w.find("//ratingBtn"));
  w.wait(1000);
  w.check("rate dialog");
  expectRateDialogLaidOut(w);
}

inline void walkSideScreens(Walk& w) {
  w.toTitle();
  w.toCategories();
  w.tap(w.find("//settingBtn"));
  w.wait(1000);
  w.check("parental gate");
  for (const char* digit : {"one", "nine", "eight", "zero"}) w.tap(w.find(std::string("//numberPanel/") + digit));
  ASSERT_TRUE(w.waitFor([&] { return w.doc().root && w.doc().root->currentFrame() == 4; }, 3000)) << "no settings page";
  w.wait(500);
  if (auto* review = w.find("//inAppReview/notNowBtn")) w.tap(review), w.wait(300);
  w.check("settings page behind the gate");
  expectSettingsCardClear(w, "settings page behind the gate");
  w.tap(w.doc().settingsCanvas()->getChildByName("FeedBackBtn"));
  ASSERT_TRUE(w.waitFor([&] { return w.find("//nextQuestion") != nullptr; }, 3000)) << "no survey";
  w.wait(300);
  // One choice a page: a row's first button (a radio button or a check box).
  for (int page = 1; page <= 7; ++page) {
    w.check("survey page " + std::to_string(page));
    auto* pick = w.find("//radioBtn1");
    if (!pick || !pick->visible()) pick = w.find("//chkBoxBtn1");
    ASSERT_TRUE(pick) << "survey page " << page << " has no choice";
    w.tap(pick);
    auto* next = w.find("//nextQuestion");
    if (page < 7 && next && next->visible()) w.tap(next);
    w.wait(200);
  }
  w.tap(w.find("//finished"));
  w.waitFor([&] { return w.find("//feedbackCover") == nullptr; }, 5000);
  w.wait(300);
  w.check("survey after finishing");
}

// ---- The first-run questionnaire page by page and the tutorial videos at
// each caption. (The music loop toy shows no text at all.)

inline void walkOnBoarding(Walk& w) {
  ASSERT_TRUE(w.waitFor([&] { return w.find("//pages") != nullptr; }, 30000)) << "no questionnaire";
  w.wait(300);
  auto* pages = dynamic_cast<rt::MovieClip*>(w.find("//pages"));
  for (int page = 1; page <= 11; ++page) {
    ASSERT_EQ(pages->currentFrame(), page);
    // The shell's home screen waits under the pages.
    w.check("questionnaire page " + std::to_string(page), w.find("//onBoardingArt"));
    const std::string label = pages->currentLabel();
    if (label == "likes") w.tap(w.find("//pages/gamebtn1"));
    if (label == "chkbox") w.tap(w.find("//pages/chkBox1"));
    if (label.rfind("que", 0) == 0) w.tap(w.find("//pages/btnYes"));
    else if (label.rfind("Analyzing", 0) == 0) w.wait(label == "Analyzing1" ? 2000 : 5000);
    else if (page < 11) w.tap(w.find("//pages/btn"));
    w.wait(300);
  }
}

inline void walkTutorialVideos(Walk& w) {
  w.toTitle();
  w.toCategories();
  for (const char* category : {"LOOP", "FNC", "DEB"}) {
    w.doc().callIconScreen(std::string("cat_") + category);
    w.wait(1000);
    w.doc().loadGame("video_TUT");
    rt::MovieClip* anim = nullptr;
    ASSERT_TRUE(w.waitFor([&] {
      auto player = std::dynamic_pointer_cast<screens::video>(w.doc().launcher().gameInstance);
      return (anim = player ? player->animation() : nullptr) != nullptr;
    })) << category;
    for (const auto& c : screens::video::captions()) {
      if (c.category != std::string(category)) continue;
      ASSERT_TRUE(w.waitFor([&] { return anim->currentFrame() >= c.frame; }, 60000));
      w.check(std::string(category) + " video at frame " + std::to_string(c.frame));
    }
    w.doc().goHome();
    w.wait(1000);
  }
}

// ---- The desktop stand-ins of the phone services: consent form and advert.

inline void walkServices(Walk& w) {
  ASSERT_TRUE(w.waitFor([&] { return w.find("//consentForm") != nullptr; }, 30000)) << "no consent form";
  w.wait(500);
  // The form covers the screen: only its own texts show.
  w.check("consent form", w.find("//consentFormLayer"));
  EXPECT_EQ(w.textAt("//consentForm/title"), w.lang() == "es" ? "Nos importa tu privacidad" : "We care about your privacy");
  EXPECT_EQ(w.textAt("//consentForm/declineBtn/txt"), w.lang() == "es" ? "No aceptar" : "Do not consent");
  w.tap(w.find("//consentForm/consentBtn"));
  rt::records("onBoarding").set("FirstTime", true);
  ASSERT_TRUE(w.waitFor([&] { return w.doc().title().logo != nullptr; }, 30000)) << "no title screen";
  w.wait(8000);  // the advert gap opens after consent
  w.toCategories();
  auto game = w.launch("ZodureRorav_SEQ");
  ASSERT_TRUE(game);
  auto* page1 = game->mainClip()->findPath("levelListContainer/levelList/selectionScreen1/lvl1");
  w.tap(page1);
  w.wait(300);
  w.tap(game->ownBackButton().get());
  ASSERT_TRUE(w.waitFor([&] { return w.find("//interstitialAd") != nullptr; }, 10000)) << "no test advert";
  w.wait(300);
  w.check("test advert", w.find("//interstitialAdLayer"));
  EXPECT_EQ(w.textAt("//interstitialAd/title"), w.lang() == "es" ? "Anuncio de prueba" : "Test advert");
  // Its close button lies wholly on the screen, and a tap there closes it.
  auto* close = w.find("//interstitialAd/closeBtn");
  ASSERT_TRUE(close);
  const rt::Rect b = close->getBounds(nullptr);
  EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.width <= w.stage().stageWidth() && b.y + b.height <= w.stage().stageHeight())
      << "the advert's close button (" << b.x << "," << b.y << " " << b.width << "x" << b.height << ") is not on the screen";
  w.tap(close);
  w.wait(300);
  EXPECT_EQ(w.find("//interstitialAdLayer"), nullptr) << "the close button left the advert on screen";
  // The next advert (the gap opens 7500 ms after a close) gives way to the
  // back key, which never reaches the exit pop-up under it.
  w.wait(8000);
  w.tap(game->mainClip()->findPath("levelListContainer/levelList/selectionScreen1/lvl1"));
  w.wait(300);
  w.tap(game->ownBackButton().get());
  ASSERT_TRUE(w.waitFor([&] { return w.find("//interstitialAd") != nullptr; }, 10000)) << "no second test advert";
  w.wait(300);
  EXPECT_TRUE(rt::Device::get().backKey());
  w.wait(300);
  EXPECT_EQ(w.find("//interstitialAdLayer"), nullptr) << "the back key left the advert on screen";
  EXPECT_EQ(w.find("//exitPopup"), nullptr) << "the back key reached the app under the advert";
}

// ---- The start-up cross-promotion panel and the title's more-apps strip,
// fed by a more-apps host on this machine that serves the sample files
// tools/promo makes: six apps for each, or more apps on the panel than its
// frame holds, so that it scrolls.

inline void walkPromotion(Walk& w, int panelApps) {
  w.toTitle();  // the first start records the questionnaire as seen
  cgtest::FileServer server;
  const fs::path sample = fs::path(CG_TEST_BINARY_DIR) / "promo-sample" / (w.tag() + "-" + std::to_string(::getpid()));
  const auto made = cgtest::runCommand("python3 " + std::string(CG_TEST_SOURCE_DIR) + "/tools/promo/promo_server.py --make " +
                                           (sample / "files").string() + " --base " + server.url("/") +
                                           " --panel-icons " + std::to_string(panelApps),
                                       sample / "make");
  ASSERT_EQ(made.status, 0) << made.err;
  for (const auto& e : fs::recursive_directory_iterator(sample / "files")) {
    if (!e.is_regular_file()) continue;
    std::stringstream bytes;
    bytes << std::ifstream(e.path(), std::ios::binary).rdbuf();
    server.put("/" + fs::relative(e.path(), sample / "files").generic_string(), bytes.str());
  }
  fs::remove_all(sample);
  // This run's downloads start afresh with the new start.
  promo::install();
  w.restart({"promo.moreAppsHost=" + server.url("/"), "promo.moreAppsPrefix=" + server.url("/store/")});
  ASSERT_TRUE(w.ok());
  // The answers come in real time: the clock barely moves until both lists are in.
  for (int i = 0; i < 1000 && !(promo::SplashScreenMoreApps::isLoadingDone() && promo::MoreApps::isLoadingDone()); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    w.wait(1);
  }
  ASSERT_TRUE(promo::SplashScreenMoreApps::isLoadingDone()) << "the start-up panel's apps did not load";
  ASSERT_TRUE(w.waitFor([&] { return w.find("//moreAppsHolder") != nullptr; }, 30000)) << "no start-up panel";
  w.wait(1000);
  w.check("start-up panel");
  w.tap(w.find("//playClickableArea/playFace"));
  ASSERT_TRUE(w.waitFor([&] { return w.doc().title().logo != nullptr; }, 10000)) << "no title screen";
  w.wait(4000);
  ASSERT_TRUE(w.find("//dynamicMoreAppsHolder")) << "no more-apps strip on the title screen";
  w.check("title screen with the more-apps strip");
}

// ---- The walks, each in both languages on each size.

// ---- The music loop toy: its one screen, and with a loop playing.

inline void walkMusicLoopToy(Walk& w) {
  w.toTitle();
  w.toCategories();
  auto toy = std::dynamic_pointer_cast<screens::DivuzUde>(w.launchGame("DivuzUde_SEQ"));
  ASSERT_TRUE(toy) << "DivuzUde_SEQ is not the music loop toy";
  w.wait(1000);
  w.glance("DivuzUde");
  // An instrument on the first slot of each track: both loops play.
  ASSERT_GE(toy->slotsPerTrack(), 1);
  w.dragOnto(w.find("//inputPanel/btn1"), toy->slot(0, 0));
  w.dragOnto(w.find("//inputPanel/btn3"), toy->slot(1, 0));
  w.wait(2000);
  w.glance("DivuzUde playing");
}

struct Route {
  std::string name;
  std::function<void(Walk&)> walk;
  std::vector<std::string> sets;  // settings of the run
  bool layoutOnly = false;        // shows no text: nothing for the text-fit check
};

inline std::vector<Route> routes() {
  std::vector<Route> r = {
      {"TitleCategoriesSettings", walkTitleAndCategories, {}},
      {"GameSelection", walkGameSelection, {}},
      {"ServiceStandIns", walkServices, {R"(remoteConfig.values={"show_ads":"true"})"}},
      {"RateDialog", walkRateDialog, {}},
      {"SideScreens", walkSideScreens, {}},
      {"OnBoarding", walkOnBoarding, {}},
      {"TutorialVideos", walkTutorialVideos, {}},
      {"Promotion", [](Walk& w) { walkPromotion(w, 6); }, {}},
      {"PromotionScrolling", [](Walk& w) { walkPromotion(w, 20); }, {}},
      {"DivuzUde", walkMusicLoopToy, {}, true},
  };
  for (const SequenceGameWalk& g : kSequenceGames) {
    std::string name = g.tile;
    name = name.substr(0, name.find('_'));
    r.push_back({name, [g](Walk& w) { walkSequenceGame(w, g); }, {}});
  }
  for (const char* tile : kArrowGames) {
    std::string name = tile;
    name = name.substr(0, name.find('_'));
    r.push_back({name, [tile](Walk& w) { walkArrowGame(w, tile); }, {}});
  }
  for (const char* tile : kProgramListGames) {
    std::string name = tile;
    name = name.substr(0, name.find('_'));
    r.push_back({name, [tile](Walk& w) { walkProgramListGame(w, tile); }, {}});
  }
  for (const char* tile : kPathTileGames) {
    std::string name = tile;
    name = name.substr(0, name.find('_'));
    r.push_back({name, [tile](Walk& w) { walkPathTileGame(w, tile); }, {}});
  }
  return r;
}
// ---- The test cases of a walking test: each route in one language at one size.

struct Case {
  std::string route, lang;
  ScreenSize size;
};

inline void PrintTo(const Case& c, std::ostream* out) {
  *out << c.route << " " << c.lang << " " << c.size.width << "x" << c.size.height;
}
// The case's test name: "Route_lang_WxH".
inline std::string caseName(const Case& c) {
  return c.route + "_" + c.lang + "_" + std::to_string(c.size.width) + "x" + std::to_string(c.size.height);
}

// Every route in each language at each size (`withTexts`: only the routes
// whose screens show texts).
inline std::vector<Case> cases(const std::vector<ScreenSize>& sizes, bool withTexts) {
  std::vector<Case> out;
  for (const Route& r : routes())
    if (!withTexts || !r.layoutOnly)
      for (const char* lang : {"en", "es"})
        for (ScreenSize s : sizes) out.push_back({r.name, lang, s});
  return out;
}

inline const Route* routeNamed(const std::string& name) {
  static const std::vector<Route> all = routes();
  for (const Route& r : all)
    if (r.name == name) return &r;
  return nullptr;
}

// A scratch folder for the case's run of the app, under `what` in the build folder.
inline fs::path scratchDir(const std::string& what, const Case& c) {
  return fs::path(CG_TEST_BINARY_DIR) / what / (caseName(c) + "-" + std::to_string(::getpid()));
}

}  // namespace cgwalk
