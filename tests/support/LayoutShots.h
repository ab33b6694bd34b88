#pragma once
// The picture steps of the tests, looked at by the layout check: a test that
// keeps a picture of a screen also asserts that the screen is laid out
// right (support/LayoutCheck.h). Findings that are known and being fixed are
// listed in layout/layout_cases.h (kKnownShots), by picture name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "layout/layout_cases.h"
#include "platform/Stage.h"
#include "support/LayoutCheck.h"

namespace cgtest {

// Fails the test for each finding of the check on `snap`, pictured as
// `picture` (a file name or path), but those of kKnownShots.
inline void expectLaidOut(const cglayout::Snapshot& snap, const std::string& picture, cglayout::Expect e = {}) {
  const std::string name = std::filesystem::path(picture).stem().string();
  const std::string size = std::to_string(static_cast<int>(snap.width)) + "x" + std::to_string(static_cast<int>(snap.height));
  std::set<size_t> used, byDesign;
  std::string report;
  for (const cglayout::Finding& f : cglayout::check(snap, e)) {
    if (layoutcases::matches(layoutcases::kByDesign, "shot", name, size, "*", f.key(), byDesign)) continue;
    if (layoutcases::matches(layoutcases::kKnownShots, "shot", name, size, "*", f.key(), used)) continue;
    report += "  " + f.describe() + "\n";
    if (std::getenv("CG_LAYOUT_LIST"))
      std::cout << "LAYOUT {\"shot\", \"" << name << "\", \"" << size << "\", \"*\", \"" << f.key() << "\"},\n";
  }
  EXPECT_TRUE(report.empty()) << "the picture " << name << " at " << size << " is not laid out right:\n" << report;
}

inline void expectLaidOut(const rt::Stage& stage, const std::string& picture, cglayout::Expect e = {}) {
  expectLaidOut(cglayout::snapshot(stage), picture, e);
}

// A driver script with a `layout FILE.layout` after each `shot FILE`, so the
// run leaves the screen's layout beside each picture.
inline std::string withLayouts(const std::string& script) {
  std::istringstream in(script);
  std::string out, line;
  while (std::getline(in, line)) {
    out += line + "\n";
    std::istringstream words(line);
    std::string command, file;
    if (words >> command >> file && command == "shot") out += "layout " + file + ".layout\n";
  }
  return out;
}

// Checks the layout the run of `script` (as given to withLayouts) left
// beside each of its pictures.
inline void expectShotsLaidOut(const std::string& script) {
  std::istringstream in(script);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string command, file;
    if (!(words >> command >> file) || command != "shot") continue;
    std::ifstream dump(file + ".layout");
    if (!dump) continue;  // the run stopped before this picture: the test says so itself
    std::stringstream text;
    text << dump.rdbuf();
    const auto snap = cglayout::read(text.str());
    EXPECT_TRUE(snap) << file << ".layout does not read back";
    if (snap) expectLaidOut(*snap, file);
  }
}

}  // namespace cgtest
