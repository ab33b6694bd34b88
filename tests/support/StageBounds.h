#pragma once
// What the level-screen layout tests of the plain games share: the screen
// shapes they look at, the bounds rules (inside the stage, covering it,
// overlapping) and where their pictures go.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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

// One test case: a game of `kGames` (with a `name`), a shape and a language.
template <class Game>
struct ShapeCase {
  const Game* game;
  ScreenShape size;
  const char* lang;
};

// Every game at every shape in English and Spanish.
template <class Game, size_t N>
std::vector<ShapeCase<Game>> shapeCases(const Game (&games)[N]) {
  std::vector<ShapeCase<Game>> out;
  for (const Game& g : games)
    for (const ScreenShape& s : kScreenShapes)
      for (const char* lang : {"en", "es"}) out.push_back({&g, s, lang});
  return out;
}

template <class Game>
std::string shapeCaseName(const ::testing::TestParamInfo<ShapeCase<Game>>& info) {
  return shapeTag(info.param.game->name, info.param.size, info.param.lang);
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
