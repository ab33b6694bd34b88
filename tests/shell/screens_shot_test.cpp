// The shell's screens drawn headless after a real start, with pixels
// checked in named regions (the pictures stay in shots/shell for a look).
#include <filesystem>
#include <string>

#include "LaunchFixture.h"
#include "platform/Renderer.h"
#include "support/LayoutShots.h"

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
    cgtest::expectLaidOut(runtime.stage(), path.string());
    return path;
  }
  // The colour at a point of an object given in its own space (its art's
  // layout), as drawn on the screen.
  [[nodiscard]] std::uint32_t colourIn(const rt::DisplayObject* o, double x, double y) {
    const rt::Point p = o->localToGlobal({x, y});
    return renderer.pixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  // The colour at a fraction of an object's bounds on the screen.
  [[nodiscard]] std::uint32_t colourAt(const rt::DisplayObject* o, double fx, double fy) {
    const rt::Rect b = o->getBounds(nullptr);
    return renderer.pixelAt(static_cast<int>(b.x + fx * b.width), static_cast<int>(b.y + fy * b.height));
  }
  // The back button's orange arrow.
  static constexpr std::uint32_t kBackArrow = 0xff8c1au;
  static constexpr std::uint32_t kBar = 0xa5ee00u;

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
  EXPECT_EQ(colourIn(doc->categories().mainBackBtn.get(), 60, 18), kBackArrow);
}

TEST_F(ScreensShotTest, CategoryAndGameSelectionScreens) {
  rt::records(shell::DoccumentClass::TUT_RECORD).set("tutObj", true);
  launchToTitle();
  tap(doc->title().logo.get());
  settle(1000);
  shoot("category.png");
  for (const char* code : {"SEQ", "BASIC", "LOOP", "SIMPLE", "FNC", "DEB", "ADV", "WORK"}) {
    SCOPED_TRACE(code);
    doc->callIconScreen(std::string("cat_") + code);
    settle(1000);
    shoot(std::string("selection_") + code + ".png");
    const shell::GameSelection& selection = doc->selection();
    // The lime bar along the top, the back button over the canvas, and the
    // strip's first tile drawn where it is placed.
    // Its cards fill the top; the bar's band shows below them.
    EXPECT_EQ(renderer.pixelAt(5, 169), kBar);
    EXPECT_EQ(colourIn(selection.iconBack.get(), 60, 18), kBackArrow);
    ASSERT_NE(selection._iconContent, nullptr);
    const rt::DisplayObject* first = selection._iconContent->getChildAt(0);
    ASSERT_NE(first, nullptr);
    const rt::Rect b = first->getBounds(nullptr);
    EXPECT_GT(b.x, 0) << first->name() << " starts on the screen";
    EXPECT_EQ(colourAt(first, 0.05, 0.6), 0xffffffu) << first->name() << "'s white card is drawn";
    EXPECT_NE(renderer.pixelAt(static_cast<int>(b.x - 8), static_cast<int>(b.y + b.height / 2)), 0xffffffu)
        << "the canvas shows beside it";
  }
  doc->selection().fn_workSheet();
  settle(100);
  shoot("worksheet_popup.png");
  const rt::DisplayObject* popup = doc->selection()._wspopup.get();
  ASSERT_NE(popup, nullptr);
  EXPECT_LT(renderer.pixelAt(5, 700) & 0xff, 0x80u) << "the screen around the pop-up is dimmed";
  const rt::DisplayObject* email = static_cast<const rt::Container*>(popup)->getChildByName("emailBtn");
  ASSERT_NE(email, nullptr);
  const std::uint32_t pill = colourAt(email, 0.1, 0.5);
  EXPECT_TRUE((pill >> 16) > 0xe0 && ((pill >> 8) & 0xff) > 0xb0 && (pill & 0xff) < 0x80)
      << std::hex << pill << ": the yellow button shows in the middle";
  EXPECT_FALSE(static_cast<const rt::Container*>(popup)->getChildByName("downBtn")->visible());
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
  // The bar spans the wider screen and the back button moves in from the notch.
  // (Its cards fill the top; the bar's band shows below them at both edges.)
  EXPECT_EQ(renderer.pixelAt(5, 169), kBar);
  EXPECT_EQ(renderer.pixelAt(1554, 169), kBar);
  EXPECT_GE(doc->selection()._iconselectionContainer->width(), 1560);
  EXPECT_EQ(doc->selection().iconBack->x(), 30);
  EXPECT_EQ(colourIn(doc->selection().iconBack.get(), 60, 18), kBackArrow);
}

}  // namespace
