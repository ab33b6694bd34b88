// Every screen the app can reach, in English and Spanish on three screen
// sizes, with no text wider or taller than its box and none cut by the
// screen edge. The walk through the screens is the shared one
// (support/ScreenWalk.h); this test looks at each screen's texts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TextFit.h"
#include "support/ScreenWalk.h"

namespace {

namespace fs = std::filesystem;
using cgwalk::Route;
using cgwalk::ScreenSize;
using cgwalk::Walk;

const ScreenSize kSizes[] = {{1280, 720}, {2400, 1080}, {2436, 1125}};
const char* const kLanguages[] = {"en", "es"};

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

struct Case {
  std::string route, lang;
  ScreenSize size;
};

std::vector<Case> cases() {
  std::vector<Case> out;
  for (const Route& r : cgwalk::routes())
    if (!r.layoutOnly)
      for (const char* lang : kLanguages)
        for (ScreenSize s : kSizes) out.push_back({r.name, lang, s});
  return out;
}

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.route << " " << c.lang << " " << c.size.width << "x" << c.size.height;
}

class TextFit : public ::testing::TestWithParam<Case> {};

TEST_P(TextFit, EveryTextFitsItsBoxAndTheScreen) {
  const Case& c = GetParam();
  const Route* route = nullptr;
  static const std::vector<Route> all = cgwalk::routes();
  for (const Route& r : all)
    if (r.name == c.route) route = &r;
  ASSERT_TRUE(route);
  const fs::path dir = fs::path(CG_TEST_BINARY_DIR) / "fit-tmp" /
                       (c.route + "-" + c.lang + "-" + std::to_string(c.size.width) + "-" + std::to_string(::getpid()));
  TextLooker looker;
  Walk w(c.lang, c.size, route->sets, dir, looker);
  ASSERT_TRUE(w.ok());
  route->walk(w);
  EXPECT_TRUE(looker.clean()) << "texts that do not fit (" << c.lang << ", " << c.size.width << "x" << c.size.height
                              << "):\n"
                              << looker.report();
}

INSTANTIATE_TEST_SUITE_P(Screens, TextFit, ::testing::ValuesIn(cases()), [](const auto& p) {
  const Case& c = p.param;
  return c.route + "_" + c.lang + "_" + std::to_string(c.size.width) + "x" + std::to_string(c.size.height);
});

}  // namespace
