#pragma once
// A run of the whole app, headless, on a copy of the packaged data in which
// one file is damaged, and the looks at each screen it reaches that judge
// what a child sees there: the layout check, the text-fit check, no
// placeholder word of the art and no raw name, and a way back (or on).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Driver.h"
#include "fit/TextFit.h"
#include "platform/Display.h"
#include "platform/Records.h"
#include "platform/TextField.h"
#include "shell/CategoryScreen.h"
#include "shell/DoccumentClass.h"
#include "shell/GameLauncher.h"
#include "shell/GameSelection.h"
#include "shell/TitleScreen.h"
#include "support/LayoutShots.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace damage {

namespace fs = std::filesystem;

inline fs::path packagedData() { return fs::path(CG_TEST_SOURCE_DIR) / "data"; }

inline std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A data folder at `dir` that shows the packaged one through links, but for
// the file `rel`, whose folders are real ones (their other entries linked),
// so the file can be replaced, removed or made a folder without touching
// the packaged data.
inline fs::path overlayData(const fs::path& dir, const fs::path& rel) {
  const fs::path root = dir / "data";
  fs::create_directories(root);
  fs::path src = packagedData(), dst = root;
  for (auto part = rel.begin(); part != rel.end(); ++part) {
    const bool last = std::next(part) == rel.end();
    for (const auto& e : fs::directory_iterator(src))
      if (e.path().filename() != *part) fs::create_symlink(e.path(), dst / e.path().filename());
    if (last) break;
    src /= *part;
    dst /= *part;
    fs::create_directories(dst);
  }
  return root;
}

// The visible texts on the stage (every ancestor shown), with their paths.
inline void visibleTexts(const rt::DisplayObject& o, const std::string& path,
                         std::vector<std::pair<std::string, std::string>>& out) {
  if (!o.visible() || o.alpha() <= 0) return;
  const std::string here = path.empty() ? o.name() : path + "/" + o.name();
  if (auto* t = dynamic_cast<const rt::TextField*>(&o)) {
    if (!t->text().empty()) out.emplace_back(here, t->text());
    return;
  }
  if (auto* c = dynamic_cast<const rt::Container*>(&o))
    for (int i = 0; i < c->numChildren(); ++i) visibleTexts(*c->getChildAt(i), here, out);
}

inline std::string trimmed(const std::string& s) {
  const size_t a = s.find_first_not_of(" \n\t"), b = s.find_last_not_of(" \n\t");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// An object the child can see and tap: shown, with every ancestor shown and
// taking presses, and with some size on the stage.
inline bool tappable(const rt::DisplayObject* o) {
  if (!o) return false;
  const rt::Rect b = o->getBounds(nullptr);
  if (b.width <= 1 || b.height <= 1) return false;
  for (const rt::DisplayObject* p = o; p; p = p->parent()) {
    if (!p->visible() || !p->mouseEnabled()) return false;
    if (p != o && p->isContainer() && !static_cast<const rt::Container*>(p)->mouseChildren()) return false;
  }
  return true;
}

// One run of the app on a data folder, in a language, at 1280 x 720.
class DamagedRun {
 public:
  DamagedRun(const fs::path& dir, const fs::path& data, const std::string& lang, bool firstStart) : m_dir(dir) {
    app::Options o;
    o.headless = true;
    o.data = data.string();
    o.storage = (dir / "storage").string();
    o.seed = 5;
    o.deviceFlags = {{"--langs", lang == "es" ? "es-ES" : "en-US"}};
    m_app = std::make_unique<app::App>(o);
    std::string error;
    m_ok = m_app->start(error);
    EXPECT_TRUE(m_ok) << error;
    if (!firstStart) {
      rt::records("onBoarding").set("FirstTime", true);
      rt::records("onBoarding").flush();
    }
    rt::records(shell::DoccumentClass::TUT_RECORD).set("tutObj", true);
  }
  ~DamagedRun() { m_app.reset(); }
  DamagedRun(const DamagedRun&) = delete;
  DamagedRun& operator=(const DamagedRun&) = delete;

  [[nodiscard]] bool ok() const { return m_ok; }
  [[nodiscard]] rt::Stage& stage() { return m_app->runtime().stage(); }
  [[nodiscard]] shell::DoccumentClass* doc() { return m_app->shellObject(); }
  [[nodiscard]] rt::DisplayObject* find(const std::string& path) { return m_app->driver().resolve(path); }
  void wait(double ms) { m_app->runtime().advance(ms); }
  bool waitFor(const std::function<bool()>& done, double limit) {
    for (double t = 0; t <= limit; t += 100) {
      if (done()) return true;
      wait(100);
    }
    return done();
  }
  void tap(const rt::DisplayObject* o) {
    ASSERT_TRUE(o);
    const rt::Rect b = o->getBounds(nullptr);
    const double x = b.x + b.width / 2, y = b.y + b.height / 2;
    stage().pointerMove(x, y);
    stage().pointerDown(x, y);
    stage().pointerUp(x, y);
  }
  [[nodiscard]] bool damagedFilesShown() { return stage().getChildByName("damagedFiles") != nullptr; }

  // The screen as it is now, judged as a child sees it. `wayOut` is what
  // leads back (or on) from it; it must be there and tappable.
  // `only`: the part of the stage the screen is, when it lies over another
  // (whose texts it hides); the layout check always sees the whole stage.
  void judge(const std::string& screen, const rt::DisplayObject* wayOut, const rt::DisplayObject* only = nullptr) {
    SCOPED_TRACE(screen);
    ++m_looks;
    std::string name = "damage_" + screen;
    for (char& c : name)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    cgtest::expectLaidOut(stage(), name);
    fittest::TextFitChecker fit(stage());
    fit.check(screen, only);
    EXPECT_TRUE(fit.findings().empty()) << fit.report();
    std::vector<std::pair<std::string, std::string>> texts;
    visibleTexts(only ? *only : stage(), "", texts);
    static const std::set<std::string> placeholders = {"Category", "Game", "Type", "Text", "child_name"};
    static const std::regex rawName("[A-Za-z0-9]+_[A-Z]+");
    for (const auto& [path, text] : texts) {
      const std::string t = trimmed(text);
      EXPECT_FALSE(placeholders.count(t)) << path << " shows the art's placeholder \"" << t << "\"";
      EXPECT_FALSE(std::regex_match(t, rawName)) << path << " shows the raw name \"" << t << "\"";
      EXPECT_EQ(t.find("child_name"), std::string::npos) << path << " shows \"" << t << "\"";
    }
    EXPECT_TRUE(tappable(wayOut)) << "no way back or on from " << screen << "; the stage holds:\n" << tree(2);
  }
  [[nodiscard]] int looks() const { return m_looks; }
  // The display tree to `depth`, for a failure's message.
  [[nodiscard]] std::string tree(int depth) {
    std::ostringstream out;
    std::function<void(const rt::DisplayObject&, int)> print = [&](const rt::DisplayObject& o, int d) {
      if (d > 0) out << std::string(2 * d, ' ') << o.name() << (o.visible() ? "" : " (hidden)") << "\n";
      if (d >= depth || !o.isContainer()) return;
      const auto& c = static_cast<const rt::Container&>(o);
      for (int i = 0; i < c.numChildren(); ++i) print(*c.getChildAt(i), d + 1);
    };
    print(stage(), 0);
    return out.str();
  }

 private:
  fs::path m_dir;
  std::unique_ptr<app::App> m_app;
  bool m_ok = false;
  int m_looks = 0;
};

}  // namespace damage
