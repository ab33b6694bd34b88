// Every screen the app can reach, in English and Spanish on three screen
// sizes, with no text wider or taller than its box and none cut by the
// screen edge. The walk through the screens is the shared one
// (support/ScreenWalk.h); this test looks at each screen's texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "TextFit.h"
#include "support/ScreenWalk.h"

namespace {

using cgwalk::Case;
using cgwalk::Route;
using cgwalk::ScreenSize;
using cgwalk::Walk;

const std::vector<ScreenSize> kSizes = {{1280, 720}, {2400, 1080}, {2436, 1125}};

// Checks each screen's texts. With CG_FIT_SHOTS naming a folder, each
// screen's first look is also kept there as a picture, to be looked at.
class TextLooker : public cgwalk::Looker {
 public:
  void look(Walk& w, const std::string& screen, const rt::DisplayObject* only, bool glance) override {
    if (glance) return;
    if (!m_checker) m_checker = std::make_unique<fittest::TextFitChecker>(w.stage());
    // A screen without a single text means the walk lost its way.
    EXPECT_GT(m_checker->check(screen, only), 0) << screen << " shows no text";
    if (const char* shots = std::getenv("CG_FIT_SHOTS")) w.keepPicture(shots, screen);
  }
  void scrolledScreenDone(Walk&) override {
    if (m_checker) m_checker->finishScrolledScreen();
  }
  [[nodiscard]] std::string report() const { return m_checker ? m_checker->report() : ""; }
  [[nodiscard]] bool clean() const { return !m_checker || m_checker->findings().empty(); }

 private:
  std::unique_ptr<fittest::TextFitChecker> m_checker;
};

class TextFit : public ::testing::TestWithParam<Case> {};

TEST_P(TextFit, EveryTextFitsItsBoxAndTheScreen) {
  const Case& c = GetParam();
  const Route* route = cgwalk::routeNamed(c.route);
  ASSERT_TRUE(route);
  TextLooker looker;
  Walk w(c.lang, c.size, route->sets, cgwalk::scratchDir("fit-tmp", c), looker);
  ASSERT_TRUE(w.ok());
  route->walk(w);
  EXPECT_TRUE(looker.clean()) << "texts that do not fit (" << c.lang << ", " << c.size.width << "x" << c.size.height
                              << "):\n"
                              << looker.report();
}

INSTANTIATE_TEST_SUITE_P(Screens, TextFit, ::testing::ValuesIn(cgwalk::cases(kSizes, true)),
                         [](const auto& p) { return cgwalk::caseName(p.param); });

}  // namespace
