// Every screen the app can reach, on four screen shapes (16:9, 2.2:1 wide,
// the notched 2436x1125 and 4:3) in English and Spanish, looked at by the
// layout check (support/LayoutCheck.h): no play object cut by the screen
// edge or hidden under a panel, no two buttons on top of each other, no
// white band, no tutorial hand where the screen has none. The walk is the
// shared one (support/ScreenWalk.h); each game, at each size and in each
// language, is one test case.
//
// The cases that are not failures are in layout_cases.h: those the game's
// own layout numbers put on top of each other (kByDesign), and the known
// open cases being fixed (kKnownOpen). A known case that no longer shows
// prints a line, so the list can be pruned.
//
// CG_LAYOUT_SHOTS=DIR keeps a picture of each screen's first look there;
// CG_LAYOUT_TREES=DIR keeps its snapshot (the form the fixtures use);
// CG_LAYOUT_LIST=1 prints every finding as a line for the case table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "layout_cases.h"
#include "support/LayoutCheck.h"
#include "support/ScreenWalk.h"

namespace {

namespace fs = std::filesystem;
using cgwalk::Case;
using cgwalk::Route;
using cgwalk::ScreenSize;
using cgwalk::Walk;

const std::vector<ScreenSize> kSizes = {{1280, 720}, {2400, 1080}, {2436, 1125}, {1024, 768}};

class LayoutLooker : public cgwalk::Looker {
 public:
  LayoutLooker(std::string route, std::string lang, std::string size)
      : m_route(std::move(route)), m_lang(std::move(lang)), m_size(std::move(size)) {}

  void look(Walk& w, const std::string& screen, const rt::DisplayObject*, bool) override {
    const cglayout::Snapshot snap = cglayout::snapshot(w.stage());
    ++m_looks;
    if (const char* dir = std::getenv("CG_LAYOUT_TREES"); dir && m_trees.insert(screen).second) {
      fs::create_directories(dir);
      std::string file = m_route + "_" + w.tag() + "_" + screen + ".layout";
      for (char& ch : file)
        if (ch == ' ' || ch == '\'') ch = '_';
      std::ofstream(fs::path(dir) / file) << cglayout::write(snap);
    }
    if (const char* shots = std::getenv("CG_LAYOUT_SHOTS")) w.keepPicture(shots, screen);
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

  // Known cases of this route, size and language that did not show.
  void reportPassingKnown() const {
    for (size_t i = 0; i < std::size(layoutcases::kKnownOpen); ++i) {
      const layoutcases::Case& k = layoutcases::kKnownOpen[i];
      if (m_usedKnown.count(i) || !layoutcases::sameRun(k, m_route, m_size, m_lang)) continue;
      std::cout << "known layout case now passes: {\"" << k.route << "\", \"" << k.screen << "\", \"" << m_size
                << "\", \"" << m_lang << "\", \"" << k.finding << "\"}\n";
    }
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

class Layout : public ::testing::TestWithParam<Case> {};

TEST_P(Layout, EveryPlayObjectInViewAndUncovered) {
  const Case& c = GetParam();
  const Route* route = cgwalk::routeNamed(c.route);
  ASSERT_TRUE(route);
  const std::string size = std::to_string(c.size.width) + "x" + std::to_string(c.size.height);
  LayoutLooker looker(c.route, c.lang, size);
  Walk w(c.lang, c.size, route->sets, cgwalk::scratchDir("layout-tmp", c), looker);
  ASSERT_TRUE(w.ok());
  route->walk(w);
  EXPECT_GT(looker.looks(), 0) << "the walk looked at no screen";
  looker.reportPassingKnown();
  std::string report;
  for (const std::string& f : looker.failures()) report += "  " + f + "\n";
  EXPECT_TRUE(looker.failures().empty()) << c.route << " at " << size << " in " << c.lang << ":\n" << report;
}

INSTANTIATE_TEST_SUITE_P(Screens, Layout, ::testing::ValuesIn(cgwalk::cases(kSizes, false)),
                         [](const auto& p) { return cgwalk::caseName(p.param); });

}  // namespace
