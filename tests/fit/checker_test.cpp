// The text-fit checker on small hand-made stages: what it must report and
// what it must let pass (with the even-width estimate measurer: a bold
// 10 pt character is 6 px wide, a line 12.5 px high); and on the test
// advert, as it was laid out before its fix and as its layer lays it out.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TextFit.h"
#include "platform/Art.h"
#include "platform/MovieClip.h"
#include "platform/Paths.h"
#include "platform/Runtime.h"
#include "platform/TextField.h"
#include "services/desktop/Layer.h"

namespace {

using fittest::TextFitChecker;

std::shared_ptr<rt::TextField> field(const std::string& name, const std::string& text, double w, double h) {
  auto t = std::make_shared<rt::TextField>();
  t->setName(name);
  rt::TextFormat f;
  f.size = 10;
  f.bold = true;
  f.align = rt::TextFormat::Align::Center;
  t->setFormat(f);
  t->setBox(w, h);
  t->setText(text);
  return t;
}

class Checker : public ::testing::Test {
 protected:
  rt::Runtime runtime{rt::Loop::Mode::Virtual, 400, 300};
  rt::Stage& stage = runtime.stage();
  TextFitChecker checker{stage};
};

TEST_F(Checker, ReportsWideTallAndEdgeCutTextsByScreenFieldAndText) {
  struct Row {
    const char* text;
    double w, h, x, y;
    bool multiline;
    const char* problem;  // "" when it fits
  };
  const Row rows[] = {
      {"abcde", 34, 20, 10, 10, false, ""},                      // 30 px in 30 px of room
      {"abcdef", 34, 20, 10, 10, false, "is wider than its box"},  // 36 px
      {"one two", 200, 20, 10, 10, true, ""},
      {"one\ntwo", 200, 20, 10, 10, true, "is taller than its box"},  // 2 lines: 27 px
      {"toolongaword", 40, 60, 10, 10, true, "is wider than its box"},  // a word wraps nowhere
      {"abc", 100, 20, 320, 10, false, ""},  // the box crosses the edge, the text (361..379) does not
      {"abcdefghij", 100, 20, 340, 10, false, "is cut by the screen edge"},  // 360..420
      {"abc", 100, 20, -45, 10, false, "is cut by the screen edge"},  // -4..14
      {"abc", 100, 20, 10, 290, false, "is cut by the screen edge"},
      {"abc", 100, 20, 500, 10, false, ""},  // parked off screen: not shown at all
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.text) + " at " + std::to_string(r.x));
    stage.removeChildren();
    auto holder = std::make_shared<rt::Container>();
    holder->setName("panel");
    auto t = field("caption", r.text, r.w, r.h);
    t->setMultiline(r.multiline);
    t->setWordWrap(r.multiline);
    t->setPos(r.x, r.y);
    holder->addChild(t);
    stage.addChild(holder);
    TextFitChecker c(stage);
    c.check("screen");
    if (!*r.problem) {
      EXPECT_TRUE(c.findings().empty()) << c.report();
      continue;
    }
    ASSERT_EQ(c.findings().size(), 1u) << c.report();
    EXPECT_EQ(c.findings()[0].screen, "screen");
    EXPECT_EQ(c.findings()[0].field, "panel/caption");
    EXPECT_EQ(c.findings()[0].text, r.text);
    EXPECT_EQ(c.findings()[0].problem.rfind(r.problem, 0), 0u) << c.findings()[0].problem;
  }
}

TEST_F(Checker, HiddenAndScaledTextsAreJudgedAsDrawn) {
  auto hidden = field("hidden", "far too long for this box", 20, 20);
  hidden->setVisible(false);
  auto faded = field("faded", "far too long for this box", 20, 20);
  faded->setAlpha(0);
  // The box scales with the text: a fit stays a fit at any scale.
  auto scaled = field("scaled", "abcde", 34, 20);
  scaled->setScale(3);
  stage.addChild(hidden);
  stage.addChild(faded);
  stage.addChild(scaled);
  checker.check("screen");
  EXPECT_TRUE(checker.findings().empty()) << checker.report();
  // Scaled up near the edge it is cut there.
  scaled->setPos(320, 0);
  checker.check("screen");
  ASSERT_EQ(checker.findings().size(), 1u) << checker.report();
  EXPECT_EQ(checker.findings()[0].field, "scaled");
}

TEST_F(Checker, ScrolledTextsMustBeWholeOnScreenOnceAmongAScreensChecks) {
  auto list = std::make_shared<rt::Container>();
  list->setName("list");
  list->setClipRect(rt::Rect{0, 0, 200, 100});
  auto content = std::make_shared<rt::Container>();
  content->setName("content");
  list->addChild(content);
  content->addChild(field("a", "abc", 60, 20));
  auto b = field("b", "abc", 60, 20);
  b->setPos(170, 0);  // half under the mask
  content->addChild(b);
  stage.addChild(list);
  checker.check("list screen");
  EXPECT_TRUE(checker.findings().empty()) << "a cut while scrolling is no finding yet";
  content->setX(-100);  // b scrolled wholly into view, a half out
  checker.check("list screen");
  checker.finishScrolledScreen();
  EXPECT_TRUE(checker.findings().empty()) << checker.report();

  // A text the list never shows whole is reported when the screen ends.
  b->setPos(420, 0);  // drawn 191..209 under a mask ending at 200
  content->setX(-250);
  checker.check("other screen");
  checker.finishScrolledScreen();
  ASSERT_EQ(checker.findings().size(), 1u) << checker.report();
  EXPECT_EQ(checker.findings()[0].screen, "other screen");
  EXPECT_EQ(checker.findings()[0].field, "list/content/b");
}

// The test advert at screen shapes the walks use. Laid out as it was before
// the fix (its 16:9 art scaled to the screen height and centred), its badge
// in Spanish ("Anuncio") is cut by the left edge of a 16:10 screen; laid out
// by its layer, none of its texts is cut or too big on any shape.
TEST(AdvertTexts, TheOldBadgeIsCutAt16To10AndNoTextOfTheLayerIsCutOnAnyShape) {
  const std::string oldRoot = rt::dataRoot();
  rt::setDataRoot(std::string(CG_TEST_SOURCE_DIR) + "/data");
  ASSERT_TRUE(services::desktop::ensureArt());
  {
    rt::Runtime runtime{rt::Loop::Mode::Virtual, 1280, 800};
    rt::ClipPtr old = rt::ArtLibrary::instance().create("ServicesInterstitial");
    ASSERT_TRUE(old);
    auto* badge = dynamic_cast<rt::TextField*>(old->findPath("badge/badgeTxt"));
    ASSERT_TRUE(badge);
    badge->setText("Anuncio");
    old->setScale(800.0 / 720);
    old->setPos(640, 400);
    runtime.stage().addChild(old);
    TextFitChecker c(runtime.stage());
    c.check("test advert");
    ASSERT_EQ(c.findings().size(), 1u) << c.report();
    EXPECT_NE(c.findings()[0].field.find("badgeTxt"), std::string::npos) << c.report();
    EXPECT_EQ(c.findings()[0].problem.rfind("is cut by the screen edge", 0), 0u) << c.report();
  }
  const double shapes[][2] = {{1280, 720}, {2400, 1080}, {2436, 1125}, {1024, 768},  {2340, 1080},
                              {1280, 800}, {2160, 1440}, {2000, 1200}, {2048, 1536}, {3200, 1440}};
  for (const auto& sh : shapes) {
    SCOPED_TRACE(std::to_string(static_cast<int>(sh[0])) + "x" + std::to_string(static_cast<int>(sh[1])));
    rt::Runtime runtime{rt::Loop::Mode::Virtual, sh[0], sh[1]};
    auto layer = services::desktop::showLayer("interstitialAd", "ServicesInterstitial", 0x101820, 1.0, {},
                                              services::desktop::Edges{"scene", {"badge", "closeBtn"}});
    ASSERT_TRUE(layer);
    rt::Container* content = services::desktop::layerContent(*layer);
    auto* badge = dynamic_cast<rt::TextField*>(content ? content->findPath("badge/badgeTxt") : nullptr);
    ASSERT_TRUE(badge);
    badge->setText("Anuncio");
    TextFitChecker c(runtime.stage());
    EXPECT_EQ(c.check("test advert"), 3) << "the badge, title and message show";
    EXPECT_TRUE(c.findings().empty()) << c.report();
    services::desktop::removeLayer(layer);
  }
  rt::setDataRoot(oldRoot);
}

}  // namespace
