// Screens of the fixture game drawn headless, for a look by eye
// (build-dir/shots/programlist/*.png).
#include <filesystem>
#include <memory>

#include "PlFixture.h"
#include "platform/Renderer.h"

namespace pltest {
namespace {

class PlShots : public PlTest {
 protected:
  void SetUp() override {
    PlTest::SetUp();
    renderer = std::make_unique<rt::Renderer>(runtime.stagePtr());
  }
  void TearDown() override {
    renderer.reset();
    PlTest::TearDown();
  }
  void shot(const std::string& file) {
    const auto dir = std::filesystem::path(CG_TEST_BINARY_DIR) / "shots" / "programlist";
    std::filesystem::create_directories(dir);
    renderer->draw();
    EXPECT_TRUE(renderer->savePng((dir / file).string()));
  }
  std::unique_ptr<rt::Renderer> renderer;
};

TEST_F(PlShots, SelectionPlayAndResultScreens) {
  launch("FNC");
  settle(100);
  shot("selection.png");
  openLevel(1);
  tap(game->key("loop1"));
  dragKeyTo("up1", beforeSlot(1));
  tap(game->key("right1"));
  tap(game->key("btnFn"));
  dragKeyTo("waterBtn", centre(game->slateChild("refFnPallete")));
  tap(counter(0));
  settle(100);
  shot("play.png");
  tapPlay();
  settle(1700);
  shot("running.png");
  waitForState(frames::ProgramListGame::LevelState::Dialog);
  settle(100);
  shot("result.png");
}

}  // namespace
}  // namespace pltest
