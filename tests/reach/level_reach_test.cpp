// Can a child reach every level a game offers from its level selection?
// For every launchable game class and each of its category bands (the
// catalogue's tiles), in the app as a child uses it:
//  - fresh progress: the level buttons show level 1 open and every other
//    level locked, and a locked one starts nothing;
//  - progress that opens every level, stored with the last screen as the
//    one to open at, after a restart: the selection opens on that screen
//    (where the frame keeps one), every offered level has exactly one button
//    across the selection screens, and a tap on it, after the drags of the
//    list that bring it into view, starts that very level (its "Level
//    Started" report names it); buttons beyond the offered levels stay locked.
// A level is known by the number its button shows; the offered levels are
// the game's own bound (`numberOfLevels`, the band's levels) cut to the
// levels its file holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <pugixml.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "frames/arrow/ArrowGame.h"
#include "frames/pathtile/PathTileGame.h"
#include "frames/plain/PlainGame.h"
#include "frames/programlist/ProgramListGame.h"
#include "frames/sequence/SequenceGame.h"
#include "games/snooker/Snooker.h"
#include "platform/Records.h"
#include "platform/TextField.h"
#include "shell/GameContract.h"
#include "support/FindByName.h"
#include "support/ScreenWalk.h"

namespace {

namespace fs = std::filesystem;

// What the check needs of a launched game, whatever its frame.
struct GameView {
  enum class Kind { NoLevels, Plain, Sequence, ProgramList };
  Kind kind = Kind::NoLevels;
  rt::MovieClip* root = nullptr;
  int offered = 0;
  std::string record;
  // The frame opens the selection at the record's `curSelction` (the
  // program-list frame always opens at its first screen).
  bool opensAtStoredScreen = false;
  std::function<bool()> ready, inLevel;
  rt::DisplayObject* back = nullptr;
};

int capped(int bound, size_t inFile) { return std::max(0, std::min(bound, static_cast<int>(inFile))); }

GameView viewOf(const std::shared_ptr<shell::MiniGame>& game) {
  GameView v;
  if (auto* g = dynamic_cast<frames::plain::PlainGame*>(game.get())) {
    v.kind = GameView::Kind::Plain;
    v.root = g->mainClip().get();
    size_t inFile = 0;
    if (auto* a = dynamic_cast<frames::arrow::ArrowGame*>(g)) inFile = a->levels().size();
    else if (auto* p = dynamic_cast<frames::pathtile::PathTileGame*>(g)) inFile = p->levels().size();
    else if (auto* s = dynamic_cast<games::Snooker*>(g)) inFile = s->levels().size();
    else ADD_FAILURE() << "a plain game of a frame this check does not know";
    v.offered = capped(g->values().numberOfLevels, inFile);
    v.record = g->values().recordName;
    v.opensAtStoredScreen = true;
    v.ready = [g] { return g->levelsRead() && !g->inLevel() && !g->selectionScreens().empty(); };
    v.inLevel = [g] { return g->inLevel(); };
    v.back = g->ownBackButton().get();
  } else if (auto* s = dynamic_cast<frames::SequenceGame*>(game.get())) {
    v.kind = GameView::Kind::Sequence;
    v.root = s->mainClip().get();
    v.offered = capped(s->values().numberOfLevels, s->levels().size());
    v.record = s->values().recordName;
    v.opensAtStoredScreen = true;
    v.ready = [s] { return !s->levels().empty() && !s->inLevel() && !s->levelPages().empty(); };
    v.inLevel = [s] { return s->inLevel(); };
    v.back = s->ownBackButton().get();
  } else if (auto* l = dynamic_cast<frames::ProgramListGame*>(game.get())) {
    v.kind = GameView::Kind::ProgramList;
    v.root = l->mainClip().get();
    const size_t inFile = l->levels().size() > static_cast<size_t>(l->base()) ? l->levels().size() - l->base() : 0;
    v.offered = capped(l->levelCount(), inFile);
    v.record = l->progress().recordName();
    v.ready = [l] { return l->levelsRead() && !l->inLevel() && !l->leaving() && !l->selectionPages().empty(); };
    v.inLevel = [l] { return l->inLevel(); };
    v.back = l->ownBackButton().get();
  }
  return v;
}

// A level button as the child sees it: its screen, the number it shows and
// whether it is open (frame 1) or locked (frame 2).
struct LevelButton {
  rt::MovieClip* clip;
  std::string screen;
  int number;
  bool open;
};

void collectButtons(rt::Container& c, std::vector<LevelButton>& out) {
  static const std::regex screenName("selectionScreen[0-9]*"), buttonName("lvl[0-9]+");
  for (int i = 0; i < c.numChildren(); ++i) {
    auto* child = dynamic_cast<rt::Container*>(c.getChildAt(i));
    if (!child || !child->visible()) continue;
    if (std::regex_match(child->name(), screenName)) {
      for (int k = 0; k < child->numChildren(); ++k) {
        auto* b = dynamic_cast<rt::MovieClip*>(child->getChildAt(k));
        if (!b || !b->visible() || !std::regex_match(b->name(), buttonName)) continue;
        auto* txt = dynamic_cast<rt::TextField*>(b->getChildByName("txt"));
        const std::string shown = txt ? txt->text() : "";
        const int number = std::all_of(shown.begin(), shown.end(), ::isdigit) && !shown.empty() ? std::stoi(shown) : -1;
        out.push_back({b, child->name(), number, b->currentFrame() == 1});
      }
      continue;
    }
    collectButtons(*child, out);
  }
}

std::vector<LevelButton> levelButtons(const GameView& v) {
  std::vector<LevelButton> out;
  if (v.root) collectButtons(*v.root, out);
  return out;
}

// The reports the running game sends ("FluryEvent" on the stage).
class Reports {
 public:
  void attach(cgwalk::Walk& w) {
    m_seen.clear();
    w.stage().addEventListener(shell::DoccumentClass::FLURY_EVENT, [this, &w](rt::Event&) {
      if (auto game = w.doc().launcher().gameInstance) m_seen.push_back(game->FlurryEvent + game->FluryAction);
    });
  }
  // The levels named by "Level Started" since the last call.
  std::vector<int> started() {
    std::vector<int> out;
    static const std::regex re("Level Started *([0-9]+)");
    std::smatch m;
    for (const std::string& s : m_seen)
      if (std::regex_match(s, m, re)) out.push_back(std::stoi(m[1]));
    m_seen.clear();
    return out;
  }

 private:
  std::vector<std::string> m_seen;
};

class Nobody : public cgwalk::Looker {
 public:
  void look(cgwalk::Walk&, const std::string&, const rt::DisplayObject*, bool) override {}
};

// The bottom of the header band drawn over the list (0 without one).
double headerBottom(cgwalk::Walk& w, const GameView& v) {
  rt::DisplayObject* header = v.root ? cgtest::findByName(*v.root, "gmeHeader") : nullptr;
  if (!header || !header->visible() || !header->onStage()) return 0;
  return header->getBounds(nullptr).bottom();
}

// Whether a child sees the button whole, below the header, and a tap at its
// centre reaches it.
bool inView(cgwalk::Walk& w, const GameView& v, const rt::MovieClip& b) {
  const rt::Rect r = b.getBounds(nullptr);
  const double W = w.stage().stageWidth(), H = w.stage().stageHeight();
  const double cx = r.x + r.width / 2, cy = r.y + r.height / 2;
  if (r.x < 0 || r.y < 0 || r.right() > W || r.bottom() > H || cy <= headerBottom(w, v)) return false;
  for (const rt::DisplayObject* o = w.stage().objectUnder(cx, cy); o; o = o->parent())
    if (o == &b) return true;
  return false;
}

// Drags the list as a child would, a slow stroke of at most a third of the
// screen at a time, held still before the finger lifts, until the button is
// in view. False when it never comes.
bool bringIntoView(cgwalk::Walk& w, const GameView& v, const rt::MovieClip& b) {
  const double W = w.stage().stageWidth(), H = w.stage().stageHeight();
  for (int stroke = 0; stroke < 12; ++stroke) {
    if (inView(w, v, b)) return true;
    const rt::Rect r = b.getBounds(nullptr);
    const double top = headerBottom(w, v), aim = (top + H) / 2;
    const double by = std::clamp(r.y + r.height / 2 - aim, -H / 3, H / 3);  // how far the content should rise
    const double y0 = by > 0 ? 0.85 * H : top + 0.05 * H, x = 0.5 * W;
    w.stage().pointerMove(x, y0);
    w.stage().pointerDown(x, y0);
    for (int i = 1; i <= 10; ++i) {
      w.stage().pointerMove(x, y0 - by * i / 10);
      w.wait(20);
    }
    w.wait(200);
    w.stage().pointerUp(x, y0 - by);
    w.wait(1000);
  }
  return inView(w, v, b);
}

// Where the button stands and what a tap at its centre reaches instead.
std::string whereIs(cgwalk::Walk& w, const GameView& v, const rt::MovieClip& b) {
  const rt::Rect r = b.getBounds(nullptr);
  const rt::DisplayObject* o = w.stage().objectUnder(r.x + r.width / 2, r.y + r.height / 2);
  std::ostringstream out;
  out << "at " << r.x << "," << r.y << " (" << r.width << " x " << r.height << "), the header's bottom at "
      << headerBottom(w, v) << ", a tap there reaches " << (o ? o->name() : "nothing");
  if (o && o->parent()) out << " in " << o->parent()->name();
  return out.str();
}

// The rating prompts the shell raises after some levels: the child closes them.
void dismissRatingPrompts(cgwalk::Walk& w) {
  for (const char* close : {"//inAppReview/notNowBtn", "//rateUsCloseBtn"}) {
    rt::DisplayObject* button = w.find(close);
    if (!button || !button->visible() || !button->onStage()) continue;
    w.tap(button);
    w.wait(300);
  }
}

std::string describe(const LevelButton& b) { return b.screen + "/" + b.clip->name(); }

// A band's check; returns how many of its offered levels a child reached.
int checkBand(const std::string& tile, int& offered) {
  const fs::path dir = fs::path(CG_TEST_BINARY_DIR) / "level-reach" / (tile + "-" + std::to_string(::getpid()));
  Nobody nobody;
  cgwalk::Walk w("en", {1280, 720}, {}, dir, nobody);
  Reports reports;
  reports.attach(w);
  w.toTitle();
  w.toCategories();
  auto game = w.launchGame(tile);
  if (!game) {
    ADD_FAILURE() << tile << " did not launch";
    return 0;
  }
  GameView v = viewOf(game);
  offered = v.offered;
  if (v.kind == GameView::Kind::NoLevels) {
    w.wait(1000);
    EXPECT_TRUE(levelButtons(v).empty()) << tile << ": level buttons in a game that offers no levels";
    return 0;
  }
  EXPECT_GT(v.offered, 0) << tile << " offers no levels";
  EXPECT_TRUE(w.waitFor(v.ready, 10000)) << tile << ": no level selection";

  // Fresh progress: level 1 alone is open; a locked button starts nothing.
  {
    std::vector<LevelButton> buttons = levelButtons(v);
    const LevelButton* second = nullptr;
    for (const LevelButton& b : buttons) {
      EXPECT_EQ(b.open, b.number == 1) << tile << ": " << describe(b) << " (level " << b.number << ") is "
                                       << (b.open ? "open" : "locked") << " on fresh progress";
      if (b.number == 2) second = &b;
    }
    if (second && v.offered > 1) {
      reports.started();
      EXPECT_TRUE(bringIntoView(w, v, *second->clip))
          << tile << ": level 2's button never comes into view: " << whereIs(w, v, *second->clip);
      w.tap(second->clip);
      w.wait(500);
      EXPECT_TRUE(reports.started().empty()) << tile << ": a locked level started";
      EXPECT_FALSE(v.inLevel()) << tile << ": a locked level opened";
      w.tapAt(5, w.stage().stageHeight() - 5);  // closes the locked-level dialog
      w.wait(300);
    }
  }

  // Every level open, the last screen stored as the one to open at; the app
  // started again.
  const int lastScreen = (v.offered - 1) / 15;
  {
    rt::Record& r = rt::records(v.record);
    if (v.kind == GameView::Kind::ProgramList) r.set("unlockedLevels", v.offered);
    else r.set("unlockedLevels", rt::Value::List{15, 15, 15});
    r.set("curSelction", lastScreen);
    r.flush();
  }
  game.reset();
  v = {};
  w.doc().goHome();
  w.wait(500);
  w.restart({});
  reports.attach(w);
  w.toTitle();
  w.toCategories();
  game = w.launchGame(tile);
  if (!game) {
    ADD_FAILURE() << tile << " did not launch after the restart";
    return 0;
  }
  v = viewOf(game);
  if (!w.waitFor(v.ready, 10000)) {
    ADD_FAILURE() << tile << ": no level selection after the restart";
    return 0;
  }
  // It opens on the stored screen: that screen's first level in view.
  const int openAt = v.opensAtStoredScreen ? lastScreen : 0;
  {
    const std::vector<LevelButton> buttons = levelButtons(v);
    const auto first = std::find_if(buttons.begin(), buttons.end(),
                                    [&](const LevelButton& b) { return b.number == openAt * 15 + 1; });
    EXPECT_TRUE(first != buttons.end() && inView(w, v, *first->clip))
        << tile << ": the selection does not open on screen " << openAt + 1 << " (level " << openAt * 15 + 1
        << " not in view)";
  }

  int reached = 0;
  for (int level = 1; level <= v.offered; ++level) {
    SCOPED_TRACE(tile + " level " + std::to_string(level));
    std::vector<LevelButton> buttons = levelButtons(v);
    std::vector<LevelButton> its;
    std::copy_if(buttons.begin(), buttons.end(), std::back_inserter(its),
                 [&](const LevelButton& b) { return b.number == level; });
    if (its.size() != 1) {
      ADD_FAILURE() << tile << ": level " << level << " has " << its.size() << " buttons";
      continue;
    }
    if (!its[0].open) {
      ADD_FAILURE() << tile << ": level " << level << "'s button " << describe(its[0]) << " is locked";
      continue;
    }
    reports.started();  // a level started by the drags shows below
    if (!bringIntoView(w, v, *its[0].clip)) {
      ADD_FAILURE() << tile << ": level " << level << "'s button " << describe(its[0]) << " never comes into view: "
                    << whereIs(w, v, *its[0].clip);
      continue;
    }
    w.tap(its[0].clip);
    w.wait(300);
    const std::vector<int> started = reports.started();
    const bool ok = v.inLevel() && started == std::vector<int>{level};
    EXPECT_TRUE(ok) << tile << ": the tap on " << describe(its[0]) << " started "
                    << (started.empty() ? std::string("nothing") : "level " + std::to_string(started.back()))
                    << " for level " << level;
    reached += ok;
    if (v.inLevel()) {
      EXPECT_TRUE(w.waitFor([&] { return v.back && v.back->visible() && v.back->onStage(); }, 5000));
      w.tap(v.back);
    }
    if (!w.waitFor(v.ready, 10000)) {
      ADD_FAILURE() << tile << ": Back from level " << level << " did not return to the selection";
      break;
    }
    w.wait(300);
    dismissRatingPrompts(w);
  }
  for (const LevelButton& b : levelButtons(v))
    EXPECT_FALSE(b.open && (b.number < 1 || b.number > v.offered))
        << tile << ": " << describe(b) << " shows level " << b.number << ", which the game does not offer, open";
  return reached;
}

// The launchable classes: every class the registry can make, as the
// catalogue's tiles launch them.
std::vector<std::string> launchableClasses() { return shell::GameRegistry::instance().names(); }

std::vector<std::string> tilesOf(const std::string& cls) {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_file((std::string(CG_TEST_SOURCE_DIR) + "/data/Xml/Listing.xml").c_str()));
  std::vector<std::string> out;
  for (const auto& b : doc.child("application").children("button")) {
    const std::string tile = b.attribute("name").as_string();
    if (tile.substr(0, tile.find('_')) == cls) out.push_back(tile);
  }
  return out;
}

TEST(LevelReachTable, EveryLaunchableClassHasATile) {
  const std::vector<std::string> classes = launchableClasses();
  std::cout << classes.size() << " launchable classes\n";
  for (const std::string& cls : classes) EXPECT_FALSE(tilesOf(cls).empty()) << cls << " has no tile in the catalogue";
}

class LevelReach : public ::testing::TestWithParam<std::string> {};

TEST_P(LevelReach, EveryOfferedLevelHasOneButtonThatStartsIt) {
  for (const std::string& tile : tilesOf(GetParam())) {
    int offered = 0;
    const int reached = checkBand(tile, offered);
    std::cout << "level reach: " << tile << " offers " << offered << ", reached " << reached << "\n";
    EXPECT_EQ(reached, offered) << tile;
  }
}

INSTANTIATE_TEST_SUITE_P(Classes, LevelReach, ::testing::ValuesIn(launchableClasses()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
