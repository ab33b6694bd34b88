// Every screen the app can reach, on four screen shapes (16:9, 2.2:1 wide,
// the notched 2436x1125 and 4:3) in English and Spanish (and five more
// shapes on a few routes, kOtherShapes), walked once per
// game, size and language (the shared walk, support/ScreenWalk.h); each
// walk is one test case and hands each screen to two checks:
//
// - the layout check (support/LayoutCheck.h), at every size and on every
//   route: no play object cut by the screen edge or hidden under a panel, no
//   two buttons on top of each other, no white band, no tutorial hand where
//   the screen has none;
// - the text-fit check (fit/TextFit.h), at the four sizes of kTextFitSizes
//   and on the routes that show texts: no text wider or taller than its box
//   and none cut by the screen edge.
//
// Each check fails on its own assertion, so a failure names the check.
//
// The layout cases that are not failures are in layout_cases.h: those the
// game's own layout numbers put on top of each other (kByDesign), and the
// known open cases being fixed (kKnownOpen). A row of either that matches
// nothing in a whole walk of its route, size and language fails the walk,
// so the table says only what the screens show.
//
// CG_LAYOUT_SHOTS=DIR keeps a picture of each screen's first look there;
// CG_LAYOUT_TREES=DIR keeps its snapshot (the form the fixtures use);
// CG_LAYOUT_LIST=1 prints every layout finding as a line for the case table;
// CG_FIT_SHOTS=DIR keeps a picture of each screen the text-fit check looks at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fit/TextFit.h"
#include "layout_cases.h"
#include "support/LayoutCheck.h"
#include "support/ScreenWalk.h"

namespace {

namespace fs = std::filesystem;
using cgwalk::Route;
using cgwalk::ScreenSize;
using cgwalk::Walk;

const std::vector<ScreenSize> kLayoutSizes = {{1280, 720}, {2400, 1080}, {2436, 1125}, {1024, 768}};
const std::vector<ScreenSize> kTextFitSizes = {{1280, 720}, {2400, 1080}, {2436, 1125}, {1024, 768}};
// The other shapes phones and tablets come in: a 19.5:9 phone, 16:10, 3:2
// and 5:3 tablets and a large 4:3 one. Both checks walk them on the shell's
// and the side screens' routes, the advert's, and one game of each frame
// whose layout follows the screen (each walk a few seconds).
const std::vector<ScreenSize> kOtherShapes = {{2340, 1080}, {1280, 800}, {2160, 1440}, {2000, 1200}, {2048, 1536}};
const std::set<std::string> kOtherShapeRoutes = {"TitleCategoriesSettings", "ServiceStandIns", "RateDialog",
                                                 "SideScreens", "OnBoarding", "ZodureRorav", "GarbageTruck1",
                                                 "RariDorari"};

// One walk and the checks it feeds.
struct WalkCase {
  cgwalk::Case run;
  bool layout = false;   // every route at every size of kLayoutSizes
  bool textFit = false;  // the routes with texts at the sizes of kTextFitSizes
};

void PrintTo(const WalkCase& c, std::ostream* out) {
  cgwalk::PrintTo(c.run, out);
  *out << (c.layout ? " layout" : "") << (c.textFit ? " text-fit" : "");
}

// The union of each check's cases, each walk marked with the checks it runs.
// (Every process of the binary builds this list, so it is found by name in
// a map rather than by a search through the list.)
std::vector<WalkCase> walkCases() {
  std::vector<WalkCase> out;
  std::map<std::string, std::size_t> byName;
  auto mark = [&out, &byName](const std::vector<cgwalk::Case>& cases, bool WalkCase::*check) {
    for (const cgwalk::Case& c : cases) {
      const auto [it, added] = byName.emplace(cgwalk::caseName(c), out.size());
      if (added) out.push_back(WalkCase{c});
      out[it->second].*check = true;
    }
  };
  mark(cgwalk::cases(kLayoutSizes, false), &WalkCase::layout);
  mark(cgwalk::cases(kTextFitSizes, true), &WalkCase::textFit);
  std::vector<cgwalk::Case> others;
  for (const cgwalk::Case& c : cgwalk::cases(kOtherShapes, true))
    if (kOtherShapeRoutes.count(c.route)) others.push_back(c);
  mark(others, &WalkCase::layout);
  mark(others, &WalkCase::textFit);
  return out;
}

// The layout check of each look.
class LayoutLooker {
 public:
  LayoutLooker(std::string route, std::string lang, std::string size)
      : m_route(std::move(route)), m_lang(std::move(lang)), m_size(std::move(size)) {}

  void look(Walk& w, const std::string& screen) {
    const cglayout::Snapshot snap = cglayout::snapshot(w.stage());
    ++m_looks;
    if (const char* dir = std::getenv("CG_LAYOUT_TREES"); dir && m_trees.insert(screen).second) {
      fs::create_directories(dir);
      std::string file = m_route + "_" + w.tag() + "_" + screen + ".layout";
      for (char& ch : file)
        if (ch == ' ' || ch == '\'') ch = '_';
      std::ofstream(fs::path(dir) / file) << cglayout::write(snap);
    }
    cglayout::Expect expect = layoutcases::expectFor(screen);
    expect.scrolled = w.scrolled();
    for (const cglayout::Finding& f : cglayout::check(snap, expect)) {
      if (!m_seen.insert(screen + "\n" + f.rule + "\n" + f.a + "\n" + f.b).second) continue;
      const std::string text = f.key();
      if (layoutcases::matches(layoutcases::kByDesign, m_route, screen, m_size, m_lang, text, m_usedByDesign)) continue;
      if (layoutcases::matches(layoutcases::kKnownOpen, m_route, screen, m_size, m_lang, text, m_usedKnown)) continue;
      m_failures.push_back(screen + ": " + f.describe());
      if (std::getenv("CG_LAYOUT_LIST"))
        std::cout << "LAYOUT {\"" << m_route << "\", \"" << screen << "\", \"" << m_size << "\", \"" << m_lang
                  << "\", \"" << f.rule << ": " << f.a << (f.b.empty() ? "" : " ~ " + f.b) << "\"},\n";
    }
  }

  // The rows of the case table for this route, size and language that
  // matched nothing in the whole walk: a by-design row that no longer
  // shows, or a known case whose fix has landed. Either line is to go (or
  // to name the sizes where it does show).
  [[nodiscard]] std::vector<std::string> unmatchedRows() const {
    std::vector<std::string> out;
    auto scan = [&](const auto& table, const std::set<size_t>& used, const char* kind) {
      for (size_t i = 0; i < std::size(table); ++i) {
        const layoutcases::Case& k = table[i];
        if (used.count(i) || !layoutcases::sameRun(k, m_route, m_size, m_lang)) continue;
        out.push_back(std::string(kind) + " {\"" + k.route + "\", \"" + k.screen + "\", \"" + k.size + "\", \"" +
                      k.lang + "\", \"" + k.finding + "\"}");
      }
    };
    scan(layoutcases::kByDesign, m_usedByDesign, "by design, matched nothing:");
    scan(layoutcases::kKnownOpen, m_usedKnown, "known open, now passes:");
    return out;
  }

  [[nodiscard]] const std::vector<std::string>& failures() const { return m_failures; }
  [[nodiscard]] int looks() const { return m_looks; }

 private:
  std::string m_route, m_lang, m_size;
  std::set<std::string> m_seen, m_trees;
  std::set<size_t> m_usedKnown, m_usedByDesign;
  std::vector<std::string> m_failures;
  int m_looks = 0;
};

// The text-fit check of each screen that is not a glance.
class TextLooker {
 public:
  void look(Walk& w, const std::string& screen, const rt::DisplayObject* only) {
    if (!m_checker) m_checker = std::make_unique<fittest::TextFitChecker>(w.stage());
    ++m_looks;
    // A screen without a single text means the walk lost its way.
    EXPECT_GT(m_checker->check(screen, only), 0) << screen << " shows no text";
  }
  void scrolledScreenDone() {
    if (m_checker) m_checker->finishScrolledScreen();
  }
  [[nodiscard]] std::string report() const { return m_checker ? m_checker->report() : ""; }
  [[nodiscard]] bool clean() const { return !m_checker || m_checker->findings().empty(); }
  [[nodiscard]] int looks() const { return m_looks; }

 private:
  std::unique_ptr<fittest::TextFitChecker> m_checker;
  int m_looks = 0;
};

// Hands each screen to the case's checks, then keeps the pictures asked for,
// so that drawing a picture comes after every check of the screen.
class CaseLooker : public cgwalk::Looker {
 public:
  CaseLooker(const WalkCase& c, const std::string& size) : m_case(c), m_layout(c.run.route, c.run.lang, size) {}

  void look(Walk& w, const std::string& screen, const rt::DisplayObject* only, bool glance) override {
    if (m_case.layout) m_layout.look(w, screen);
    const bool text = m_case.textFit && !glance;
    if (text) m_text.look(w, screen, only);
    if (const char* shots = std::getenv("CG_LAYOUT_SHOTS"); shots && m_case.layout) w.keepPicture(shots, screen);
    if (const char* shots = std::getenv("CG_FIT_SHOTS"); shots && text) w.keepPicture(shots, screen);
  }
  void scrolledScreenDone(Walk&) override {
    if (m_case.textFit) m_text.scrolledScreenDone();
  }

  [[nodiscard]] const LayoutLooker& layout() const { return m_layout; }
  [[nodiscard]] const TextLooker& text() const { return m_text; }

 private:
  const WalkCase& m_case;
  LayoutLooker m_layout;
  TextLooker m_text;
};

class ScreenWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(ScreenWalk, EveryTextFitsAndEveryPlayObjectInView) {
  const WalkCase& wc = GetParam();
  const cgwalk::Case& c = wc.run;
  const Route* route = cgwalk::routeNamed(c.route);
  ASSERT_TRUE(route);
  const std::string size = std::to_string(c.size.width) + "x" + std::to_string(c.size.height);
  CaseLooker looker(wc, size);
  Walk w(c.lang, c.size, route->sets, cgwalk::scratchDir("walk-tmp", c), looker);
  ASSERT_TRUE(w.ok());
  route->walk(w);
  RecordProperty("layoutLooks", looker.layout().looks());
  RecordProperty("textFitLooks", looker.text().looks());

  if (wc.layout) {
    EXPECT_GT(looker.layout().looks(), 0) << "the walk looked at no screen";
    std::string report;
    for (const std::string& f : looker.layout().failures()) report += "  " + f + "\n";
    EXPECT_TRUE(looker.layout().failures().empty()) << c.route << " at " << size << " in " << c.lang << ":\n" << report;
    std::string rows;
    for (const std::string& r : looker.layout().unmatchedRows()) rows += "  " + r + "\n";
    EXPECT_TRUE(rows.empty()) << "rows of layout_cases.h that matched nothing in the walk of " << c.route << " at "
                              << size << " in " << c.lang << ":\n" << rows;
  }
  if (wc.textFit) {
    EXPECT_GT(looker.text().looks(), 0) << "the text-fit check looked at no screen";
    EXPECT_TRUE(looker.text().clean()) << "texts that do not fit (" << c.lang << ", " << c.size.width << "x"
                                       << c.size.height << "):\n"
                                       << looker.text().report();
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenWalk, ::testing::ValuesIn(walkCases()),
                         [](const auto& p) { return cgwalk::caseName(p.param.run); });

}  // namespace
