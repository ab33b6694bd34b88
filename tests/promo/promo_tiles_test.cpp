// The promo tiles of the category screen: the animation above everything,
// its store link and its close button.
#include "PromoFixture.h"
#include "platform/Renderer.h"
#include "promo/PromoTiles.h"
#include "support/LayoutShots.h"

namespace {

using promo::PromoTiles;
using promotest::PromoTest;

// Drives the promo tiles from the category screen of a launched shell. Tests call toCategories()
// first, then tapTile(), then wait for clip() to become non-null, since a promo's clip need not be
// there as soon as its tile is tapped.
class PromoTilesTest : public PromoTest {
 protected:
  void toCategories() {
    // Written before the launch, so the shell already finds this record when it starts.
    rt::records(shell::DoccumentClass::TUT_RECORD).set("tutObj", true);
    launchToTitle();
    tap(doc->title().logo.get());
    settle(350);
    // A failed ASSERT returns from this helper only; the test that called it carries on.
    ASSERT_EQ(doc->currentScreen, "mainScreen");
  }
  // What a tap on the tile does (the category screen's tap handler).
  void tapTile(const std::string& name) {
    rt::DisplayObject* tile = find(name);
    ASSERT_NE(tile, nullptr) << name;
    // Calls the handler directly instead of sending a touch, so a second tile can be asked for
    // even when a promo already lies over it.
    doc->selection().openCategory(name, tile);
  }
  // Looks at the stage's direct children only. A result of 2 would mean an earlier promo was left
  // behind under a newer one.
  [[nodiscard]] int promosOnStage() {
    int n = 0;
    for (int i = 0; i < runtime.stage().numChildren(); ++i)
      n += runtime.stage().getChildAt(i)->name() == "moreApps_ldr";
    return n;
  }
  // Draws the stage into shots/promo/FILE (kept for a look).
  void shoot(const std::string& file) {
    const auto dir = std::filesystem::path(CG_TEST_BINARY_DIR) / "shots" / "promo";
    std::filesystem::create_directories(dir);
    renderer.draw();
    EXPECT_TRUE(renderer.savePng((dir / file).string()));
    cgtest::expectLaidOut(runtime.stage(), (dir / file).string());
  }
  rt::Renderer renderer{runtime.stagePtr()};
  // Looked up afresh on each call, because closing or replacing a promo would leave a stored
  // pointer stale. Static, so the captureless waitFor lambdas can call it.
  [[nodiscard]] static rt::MovieClip* clip() {
    rt::MovieClip* mc = PromoTiles::instance().moreApps_mc();
    return mc ? mc->childAs<rt::MovieClip>("clip") : nullptr;
  }
};

TEST_F(PromoTilesTest, ATilePlaysItsAnimationOnceAndItsTapOpensTheStorePage) {
  toCategories();
  tapTile("cat_RuruzuzirVideo");
  EXPECT_EQ(PromoTiles::instance().moreAppName(), "RuruzuzirVideo");
  ASSERT_TRUE(waitFor([] { return clip() != nullptr; }));
  EXPECT_EQ(promosOnStage(), 1);
  // The last child is drawn last, so this index is the top of the stage.
  EXPECT_EQ(runtime.stage().getChildAt(runtime.stage().numChildren() - 1)->name(), "moreApps_ldr");
  EXPECT_NEAR(clip()->height(), 1.05 * shell::Global::_height, 1e-6);
  EXPECT_NEAR(clip()->x(), shell::Global::_width / 2, 1e-6);
  rt::DisplayObject* closeBtn = PromoTiles::instance().moreApps_mc()->getChildByName("closeBtn");
  EXPECT_NEAR(closeBtn->height(), 0.08 * shell::Global::_height, 1e-6);
  EXPECT_NEAR(closeBtn->x(), 0.95 * shell::Global::_width, 1e-6);
  EXPECT_NEAR(closeBtn->y(), 0.02 * shell::Global::_height, 1e-6);
  shoot("promo_kids.png");
  const rt::Rect b = closeBtn->getBounds(nullptr);
  // Reads the picture that shoot() has just drawn, so it must come after that call. The point lies
  // 30% across the button and halfway down.
  EXPECT_EQ(renderer.pixelAt(static_cast<int>(b.x + b.width * 0.3), static_cast<int>(b.y + b.height * 0.5)), 0xff465au)
      << "the close button is drawn above the animation";

  // A tap while it plays opens the store page and the animation goes on.
  settle(200);
  const int frame = clip()->currentFrame();
  tap(clip());
  ASSERT_EQ(opened().size(), 1u);
  // The referrer's own = and & are escaped as %3D and %26, which keeps it one parameter:
  // utm_source%3Dzovovarevo decodes to utm_source=zovovarevo.
  EXPECT_EQ(opened()[0],
            "https://store.example/store/apps/details?id=example.kidsgames&referrer=utm_source%3Dzovovarevo"
            "%26utm_medium%3Danimatedmoreapps%26utm_campaign%3Dselectionscreen");
  settle(200);
  EXPECT_GT(clip()->currentFrame(), frame);
  // It stops on its last frame.
  settle(10000);
  EXPECT_EQ(clip()->currentFrame(), clip()->totalFrames());
  EXPECT_FALSE(clip()->isPlaying());

  // The close button removes it; a new tap plays it again from the start.
  tap(closeBtn);
  EXPECT_EQ(promosOnStage(), 0);
  EXPECT_EQ(PromoTiles::instance().moreApps_mc(), nullptr);
  tapTile("cat_RuruzuzirVideo");
  ASSERT_TRUE(waitFor([] { return clip() != nullptr; }, 2000, 1));
  // The closed clip had stopped on its last frame, so a low frame number shows a restart; 2 allows
  // for one step before the check.
  EXPECT_LE(clip()->currentFrame(), 2);
}

TEST_F(PromoTilesTest, QuickTapsLeaveOnlyTheLastPromoAskedFor) {
  toCategories();
  tapTile("cat_RuruzuzirVideo");
  tapTile("cat_VembyColoringVideo");
  ASSERT_TRUE(waitFor([] { return clip() != nullptr; }));
  settle(500);
  EXPECT_EQ(promosOnStage(), 1);
  EXPECT_EQ(PromoTiles::instance().moreAppName(), "VembyColoringVideo");
  // The name above tells which promo was asked for; the class name tells which one was really
  // loaded.
  EXPECT_NE(PromoTiles::instance().moreApps_mc()->className().find("VembyColoringVideo"), std::string::npos);
  // Asking again for the promo already open must not stack a second one.
  tapTile("cat_VembyColoringVideo");
  tapTile("cat_VembyColoringVideo");
  ASSERT_TRUE(waitFor([] { return clip() != nullptr; }));
  settle(500);
  EXPECT_EQ(promosOnStage(), 1);
  // The category screen opening again leaves an open promo as it is.
  doc->unloadMoreAppsVideo();
  EXPECT_EQ(promosOnStage(), 1);
}

TEST_F(PromoTilesTest, ThePromoCaptionsStayEnglishInSpanish) {
  rt::Device::get().setPreferredLanguages({"es-ES"});
  rt::Device::get().setLocale("es-ES");
  toCategories();
  for (const auto& [tile, caption] : {std::pair{"cat_RuruzuzirVideo", "Kids Games"},
                                      std::pair{"cat_VembyColoringVideo", "Coloring Games"}}) {
    // The cast gives null for a missing tile as well as for one of another type, so one check
    // covers both.
    auto* t = dynamic_cast<rt::Container*>(find(tile));
    ASSERT_NE(t, nullptr) << tile;
    auto* txt = dynamic_cast<rt::TextField*>(t->getChildByName("txt"));
    ASSERT_NE(txt, nullptr) << tile;
    EXPECT_EQ(txt->text(), caption);
  }
}

}  // namespace
