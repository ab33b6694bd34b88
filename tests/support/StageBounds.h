#pragma once
// What the level-screen layout tests of the plain games share: the screen
// shapes they look at, the bounds rules (inside the stage, covering it,
// overlapping) and where their pictures go.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Display.h"
#include "platform/Stage.h"
#include "platform/Geometry.h"
#include "platform/Renderer.h"

namespace cgtest {

struct ScreenShape {
  double w, h;
};
// 16:9, 2.2:1 wide, the notched 2436 x 1125 and 4:3.
inline constexpr ScreenShape kScreenShapes[] = {{1280, 720}, {2400, 1080}, {2436, 1125}, {1024, 768}};

// "Name_WxH_lang", a test case's name and its pictures' prefix.
inline std::string shapeTag(const std::string& name, ScreenShape s, const std::string& lang) {
  return name + "_" + std::to_string(static_cast<int>(s.w)) + "x" + std::to_string(static_cast<int>(s.h)) + "_" + lang;
}

inline bool overlaps(const rt::Rect& a, const rt::Rect& b, double slack = 0.5) {
  return a.x + slack < b.x + b.width && b.x + slack < a.x + a.width && a.y + slack < b.y + b.height &&
         b.y + slack < a.y + a.height;
}

inline std::string boundsText(const rt::Rect& b) {
  return std::to_string(b.x) + "," + std::to_string(b.y) + " " + std::to_string(b.width) + "x" + std::to_string(b.height);
}

// An object lies whole inside the stage.
inline void expectInsideStage(rt::Stage& stage, const rt::DisplayObject* o, const std::string& what) {
  const rt::Rect b = o->getBounds(&stage);
  const double W = stage.stageWidth(), H = stage.stageHeight();
  EXPECT_TRUE(b.x >= -0.5 && b.y >= -0.5 && b.x + b.width <= W + 0.5 && b.y + b.height <= H + 0.5)
      << what << " reaches out of the stage: " << boundsText(b);
}

// A backdrop reaches every edge of the stage (no white band).
inline void expectCoversStage(rt::Stage& stage, const rt::DisplayObject* o, const std::string& what) {
  const rt::Rect b = o->getBounds(&stage);
  const double W = stage.stageWidth(), H = stage.stageHeight();
  EXPECT_TRUE(b.x <= 0.5 && b.y <= 0.5 && b.x + b.width >= W - 0.5 && b.y + b.height >= H - 0.5)
      << what << " leaves the stage uncovered: " << boundsText(b);
}

// Draws the stage into build-dir/shots/<folder>/<file>.png.
inline void savePicture(rt::Renderer& renderer, const std::string& folder, const std::string& file) {
  const auto dir = std::filesystem::path(CG_TEST_BINARY_DIR) / "shots" / folder;
  std::filesystem::create_directories(dir);
  renderer.draw();
  EXPECT_TRUE(renderer.savePng((dir / (file + ".png")).string()));
}

}  // namespace cgtest
