// A game whose level file cannot be read, or whose art lost a part it cannot
// be played without, says so in the log and sends the child back to the
// game-selection screen instead of showing a half-built screen.
#include "FrameFixture.h"

namespace frametest {
namespace {

class BrokenDataTest : public FrameTest {
 protected:
  // The fixture walker with its art package and level file replaced.
  void launchWith(const std::string& package, const std::string& className, frames::SequenceValues v) {
    std::string error;
    ASSERT_TRUE(rt::ArtLibrary::instance().loadFromString(package, "GameSwf/" + className + ".art", &error)) << error;
    useFonts();
    game = std::make_shared<FixtureGame>(runtime.stage(), std::move(v));
    placeGame(className, texts);
    settle(10);
  }
  static std::string walkerArt() {
    std::ifstream in(kFixtures + "/FixtureWalker.art");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  static std::string fixtureLevels() {
    std::ifstream in(kFixtures + "/Xml/FixtureWalker.xml");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // A level file of this test with `text` in it.
  frames::SequenceValues walkerReading(const std::string& name, const std::string* text) {
    const fs::path file = fs::path(CG_TEST_BINARY_DIR) / "frames-tmp" / ("broken-" + name + ".xml");
    fs::create_directories(file.parent_path());
    fs::remove(file);
    if (text) std::ofstream(file, std::ios::binary) << *text;
    frames::SequenceValues v = walkerValues();
    v.levelFile = rt::FileRef::absolute(file.string());
    return v;
  }
  void expectSentBack(const std::string& why) {
    EXPECT_EQ(resetEvents, 1);
    EXPECT_EQ(logs.count({why, "back to the game-selection screen"}), 1) << logs.all();
  }
};

TEST_F(BrokenDataTest, AnUnreadableLevelFileSendsTheChildBack) {
  const std::string whole = fixtureLevels();
  const std::string cut = whole.substr(0, whole.size() / 2);
  static const char kGarbage[] = "\x89PNG\r\n\x1a\n\x00\x01 not a level file";
  const std::string garbage(kGarbage, sizeof kGarbage - 1);
  const std::string empty, noLevel = "<game></game>";
  // Every level's player off the board: the file reads, no level does.
  std::string noReadableLevel = whole;
  for (size_t p = 0; (p = noReadableLevel.find("<player>", p)) != std::string::npos; p += 8)
    noReadableLevel.replace(p + 8, noReadableLevel.find("</player>", p) - p - 8, "99,99");
  struct Case {
    const char* name;
    const std::string* text;  // nullptr: the file is missing
  };
  for (const Case& c : {Case{"missing", nullptr}, Case{"empty", &empty}, Case{"cut", &cut},
                        Case{"garbage", &garbage}, Case{"no-level", &noLevel},
                        Case{"no-readable-level", &noReadableLevel}}) {
    SCOPED_TRACE(c.name);
    resetEvents = 0;
    logs.clear();
    rt::ArtLibrary::instance().clear();
    launchWith(walkerArt(), "FixtureWalker", walkerReading(c.name, c.text));
    expectSentBack("the level file");
    // The raw template's buttons were never armed: no level can open.
    EXPECT_FALSE(game->inLevel());
    game.reset();
  }
}

TEST_F(BrokenDataTest, ArtWithoutAPartTheGameNeedsSendsTheChildBack) {
  struct Case {
    const char* what;
    std::string package;
    std::string missing;
  };
  const std::string template_ = "<include href=\"GameSwf/SequenceTemplate.art\"/>";
  const std::string walker = walkerArt();
  const Case cases[] = {
      // The board's class was renamed: the grid is an empty stand-in.
      {"a renamed grid class",
       "<package>" + template_ +
           R"(<class name="btnBack"><circle r="40" fill="#FF9F1C"/></class>
              <class name="FixtureWalker" extends="SequenceTemplate">
                <clip name="grid" class="FixtureGridRenamed" x="640" y="360" frames="2"/>
              </class></package>)",
       "grid/g_0_0"},
      // A strip without its play button.
      {"a slate without its input panel",
       "<package>" + template_ +
           R"(<class name="btnBack"><circle r="40" fill="#FF9F1C"/></class>
              <class name="BareSlate"><rect w="10" h="10"/></class>
              <class name="FixtureWalker" extends="SequenceTemplate">
                <clip name="slate" class="BareSlate" x="640" y="572" frames="2"/>
              </class></package>)",
       "slate/t1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resetEvents = 0;
    logs.clear();
    rt::ArtLibrary::instance().clear();
    launchWith(c.package, "FixtureWalker", walkerValues());
    ASSERT_TRUE(game);
    expectSentBack(c.missing);
    EXPECT_TRUE(game->levelPages().empty() || !game->inLevel());
    game.reset();
  }
  // A package that includes itself instead of its template: its class
  // extends a class that is not there, so it is left out (the launcher then
  // finds no game art and sends the child back), never drawn bare.
  logs.clear();
  rt::ArtLibrary::instance().clear();
  std::string error;
  ASSERT_TRUE(rt::ArtLibrary::instance().loadFromString(
      R"(<package><include href="GameSwf/FixtureWalker.art"/>
           <class name="btnBack"><circle r="40" fill="#FF9F1C"/></class>
           <class name="FixtureWalker" extends="SequenceTemplate"/></package>)",
      "GameSwf/FixtureWalker.art", &error))
      << error;
  EXPECT_FALSE(rt::ArtLibrary::instance().hasClass("FixtureWalker"));
  EXPECT_EQ(logs.count("class FixtureWalker extends unknown class SequenceTemplate; it is left out"), 1) << logs.all();
  // The whole fixture stays playable.
  resetEvents = 0;
  rt::ArtLibrary::instance().clear();
  launchWith(walker, "FixtureWalker", walkerValues());
  EXPECT_EQ(resetEvents, 0) << logs.all();
  openLevel(1);
}

}  // namespace
}  // namespace frametest
