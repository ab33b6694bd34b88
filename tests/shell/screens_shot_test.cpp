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

TEST_F(ScreensShotTest, CategoryScreenWithTheFirstRunHand) {
  launchToTitle();
  tap(doc->title().logo.get());
  settle(1000);
  shoot("category_first_run.png");
  // The hand's tile over the dimmed row; the back button above the cover.
  EXPECT_EQ(renderer.pixelAt(doc->categories().mainBackBtn->x() + 60 * doc->categories().mainBackBtn->scaleX(),
                             doc->categories().mainBackBtn->y() + 18 * doc->categories().mainBackBtn->scaleY()),
            0xff8c1au);
}

TEST_F(ScreensShotTest, CategoryAndGameSelectionScreens) {
  rt::records(shell::DoccumentClass::TUT_RECORD).set("tutObj", true);
  launchToTitle();
  tap(doc->title().logo.get());
  settle(1000);
  shoot("category.png");
  for (const char* code : {"SEQ", "BASIC", "LOOP", "SIMPLE", "FNC", "DEB", "ADV", "WORK"}) {
    doc->callIconScreen(std::string("cat_") + code);
    settle(1000);
    shoot(std::string("selection_") + code + ".png");
  }
  // The bar is the lime band of the art along the top.
  EXPECT_EQ(renderer.pixelAt(5, 5), 0xa5ee00u);
  doc->selection().fn_workSheet();
  settle(100);
  shoot("worksheet_popup.png");
}

TEST_F(ScreensShotTest, GameSelectionOnANotchedScreen) {
  rt::records(shell::DoccumentClass::TUT_RECORD).set("tutObj", true);
  runtime.stage().setStageSize(1560, 720);
  renderer.resize(1560, 720);
  launchToTitle();
  tap(doc->title().logo.get());
  settle(1000);
  shoot("category_notched.png");
  doc->callIconScreen(std::string("cat_SEQ"));
  settle(1000);
  shoot("selection_SEQ_notched.png");
}

}  // namespace
