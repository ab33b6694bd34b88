// The shell's screens drawn headless after a real start, kept as pictures
// for a look by eye, with a few pixels checked.
#include <filesystem>
#include <string>

#include "LaunchFixture.h"
#include "platform/Renderer.h"

namespace {

using shelltest::LaunchTest;

class ScreensShotTest : public LaunchTest {
 protected:
  std::filesystem::path shoot(const std::string& file) {
    const auto dir = std::filesystem::path(CG_TEST_BINARY_DIR) / "shots" / "shell";
    std::filesystem::create_directories(dir);
    const auto path = dir / file;
    renderer.draw();
    EXPECT_TRUE(renderer.savePng(path.string()));
    return path;
  }
  rt::Renderer renderer{runtime.stagePtr()};
};

TEST_F(ScreensShotTest, TitleScreen) {
  launchToTitle();
  settle(4000);  // the logo has typed its word and shows the play button
  shoot("title.png");
  EXPECT_EQ(renderer.pixelAt(640, 20), 0x62c2f5u) << "the sky reaches the top edge";
  EXPECT_EQ(renderer.pixelAt(590, 560), 0x2bb673u) << "the play button";
  EXPECT_EQ(renderer.pixelAt(1190, 480), 0xff4fa3u) << "the rating button";
}

}  // namespace
