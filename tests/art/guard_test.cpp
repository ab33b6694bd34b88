// Art packages that are damaged or hostile: classes that hold themselves,
// counts and frame numbers out of range, names that lead out of the data
// folder, pictures that do not decode, names given twice. Each is refused
// or cut with a log line; nothing crashes.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/Art.h"
#include "platform/Paths.h"
#include "platform/Runtime.h"
#include "platform/TextField.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;

// Feeds small art packages, written inline as XML, to the shared ArtLibrary and checks what
// becomes of them: whether the load is refused, which children a created clip ends up with, and
// how many log lines tell of it. A test calls load(), then lib.create() for a package that was
// accepted, and looks the children up by name. The library and the data root outlive a test, so
// the fixture empties the one and puts the other back. The tests on paths and pictures also write
// real files under the test binary folder and point the data root there.
class ArtGuardTest : public ::testing::Test {
 protected:
  // Declared first, so it is built before the other members and destroyed after them; the
  // destructor body below still has it when it clears the library.
  rt::Runtime runtime{rt::Loop::Mode::Virtual, 800, 600};
  rt::ArtLibrary& lib = rt::ArtLibrary::instance();
  cgtest::LogCapture logs;
  // Read before the test body runs, so it holds the root from before setDataRoot() is called.
  std::string savedRoot = rt::dataRoot();

  ArtGuardTest() { lib.clear(); }
  // Runs even when an ASSERT ends the test early and skips the cleanup at its end.
  ~ArtGuardTest() override {
    lib.clear();
    rt::setDataRoot(savedRoot);
  }

  bool load(const std::string& body, std::string* error = nullptr) {
    return lib.loadFromString("<package>" + body + "</package>", "guard.art", error);
  }
};

TEST_F(ArtGuardTest, AClassOnItsOwnBuildPathIsLeftOutWithALogLine) {
  // Itself directly, through a second class, and inside a group.
  ASSERT_TRUE(load(R"(
    <class name="Self"><rect name="box" w="10" h="10" fill="#FF0000"/><clip name="again" class="Self"/></class>
    <class name="Ping"><clip name="pong" class="Pong"/></class>
    <class name="Pong"><clip name="ping" class="Ping"/></class>
    <class name="Grouped"><group name="g"><clip name="inner" class="Grouped"/></group></class>)"));

  // Only the offending child goes: Self keeps its box and loses the clip that would start Self
  // again.
  rt::ClipPtr self = lib.create("Self");
  ASSERT_TRUE(self);
  EXPECT_NE(self->getChildByName("box"), nullptr);
  EXPECT_EQ(self->getChildByName("again"), nullptr);
  EXPECT_EQ(logs.count({"Self", "contains itself", "again"}), 1) << logs.all();

  rt::ClipPtr ping = lib.create("Ping");
  ASSERT_TRUE(ping);
  // Building Ping puts Ping, then Pong, on the path; Pong's child asks for Ping, which is already
  // there. So pong exists but is empty, and the log names the path "Ping > Pong".
  auto* pong = dynamic_cast<rt::MovieClip*>(ping->getChildByName("pong"));
  ASSERT_NE(pong, nullptr);
  EXPECT_EQ(pong->getChildByName("ping"), nullptr);
  EXPECT_EQ(logs.count({"Ping", "contains itself", "Ping > Pong"}), 1) << logs.all();

  rt::ClipPtr grouped = lib.create("Grouped");
  ASSERT_TRUE(grouped);
  // The group stays and only its inner clip is dropped, so the build path must be carried through
  // groups too.
  auto* g = dynamic_cast<rt::Container*>(grouped->getChildByName("g"));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->numChildren(), 0);

  // The same class side by side (not nested) is fine.
  ASSERT_TRUE(load(R"(<class name="Leaf"><rect w="1" h="1"/></class>
    <class name="Pair"><clip name="a" class="Leaf"/><clip name="b" class="Leaf"/></class>)"));
  // Leaf is used twice but never inside itself. A check that remembered every class used, not just
  // those on the current path, would lose "b".
  rt::ClipPtr pair = lib.create("Pair");
  EXPECT_NE(pair->getChildByName("a"), nullptr);
  EXPECT_NE(pair->getChildByName("b"), nullptr);
}

TEST_F(ArtGuardTest, ANestingChainPastTheLimitIsCut) {
  // C0 holds C1 holds ... C199: no cycle, but deeper than any art needs.
  std::string body;
  // The last class, C199, names C200, which is not defined; the load is still expected to succeed.
  for (int i = 0; i < 200; ++i)
    body += "<class name=\"C" + std::to_string(i) + "\"><clip name=\"next\" class=\"C" + std::to_string(i + 1) +
            "\"/></class>";
  ASSERT_TRUE(load(body));
  rt::ClipPtr top = lib.create("C0");
  ASSERT_TRUE(top);
  int depth = 0;
  // C0 counts as 1, so the uncut chain would give at least 200. The bounds show that a cut
  // happened and was not too early, without fixing the limit itself.
  for (rt::Container* c = top.get(); c; c = dynamic_cast<rt::Container*>(c->getChildByName("next"))) ++depth;
  EXPECT_GT(depth, 10);
  EXPECT_LT(depth, 200);
  EXPECT_EQ(logs.count("nest more than"), 1) << logs.all();
}

TEST_F(ArtGuardTest, CountsAndFrameNumbersOutOfRangeFailThePackage) {
  struct Case {
    const char* what;
    std::string body;
  };
  const std::string tmpl = "<rect w=\"1\" h=\"1\"/>";
  // Some numbers are picked to slip past a check made after 32-bit arithmetic: 70000 x 70000 is
  // 4,900,000,000, past the int maximum of 2,147,483,647; 4 x 1073741825 is 4,294,967,300, which
  // wraps to 4; 4294967297 wraps to 1. The nested repeats ask for 10,000 each, but together for
  // 100,000,000 children, so the total has to be limited as well as each count.
  const Case cases[] = {
      {"a grid whose product overflows an int", R"(<repeat name="g_{row}_{col}" rows="70000" cols="70000">)" + tmpl + "</repeat>"},
      {"a grid whose product wraps to a small int", R"(<repeat name="g_{row}_{col}" rows="4" cols="1073741825">)" + tmpl + "</repeat>"},
      {"a count past the limit", R"(<repeat name="t{n}" count="10001">)" + tmpl + "</repeat>"},
      {"a count that is not finite", R"(<repeat name="t{n}" count="inf">)" + tmpl + "</repeat>"},
      {"a count that is not a number at all", R"(<repeat name="t{n}" count="nan">)" + tmpl + "</repeat>"},
      {"a start far out of range", R"(<repeat name="t{n}" count="2" start="1e300">)" + tmpl + "</repeat>"},
      {"repeats inside repeats that make too many children",
       R"(<repeat name="a{n}" count="10000"><repeat name="b{n}" count="10000">)" + tmpl + "</repeat></repeat>"},
      {"a keyframe far past any timeline", R"(<rect w="1" h="1"><key frame="1e12" x="1"/></rect>)"},
      {"a child span past any timeline", R"(<rect w="1" h="1" frames="1-99999999999"/>)"},
      {"a child span with a number out of int range", R"(<rect w="1" h="1" frames="4294967297"/>)"},
      {"a label frame out of range", R"(<label frame="1e12" name="x"/>)"},
      {"a stop frame out of range", R"(<stop frame="-1e12"/>)"},
      {"a frame sound out of range", R"(<sound frame="1e12" src="a.mp3"/>)"},
      {"a position that is not finite", R"(<rect w="1" h="1" x="inf"/>)"},
      {"a size no int can hold once drawn", R"(<ellipse w="1e300" h="1e300"/>)"},
      {"a text size past any screen", R"(<text size="1e12">Hola</text>)"},
      {"a polygon point that is not finite", R"(<polygon points="0,0 nan,1"/>)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts empty, so the hasClass() check below speaks of this case alone.
    lib.clear();
    std::string error;
    EXPECT_FALSE(load("<class name=\"Bad\">" + c.body + "</class>", &error));
    EXPECT_FALSE(error.empty());
    // A refused package must leave nothing half registered.
    EXPECT_FALSE(lib.hasClass("Bad"));
  }
  // A class's frame count and stops are held to the same limit.
  for (const char* head : {R"(<class name="Bad" frames="1e12">)", R"(<class name="Bad" frames="-5">)",
                           R"(<class name="Bad" stops="1,99999999999">)"}) {
    SCOPED_TRACE(head);
    // The class has no children, so its attributes alone must fail the load.
    EXPECT_FALSE(load(std::string(head) + "</class>"));
  }
  // Within the limits the same elements still load.
  ASSERT_TRUE(load(R"(<class name="Good" frames="120" stops="1,120">
      <repeat name="g_{row}_{col}" rows="4" cols="7">)" + tmpl + R"(</repeat>
      <rect name="late" w="1" h="1" frames="100-"><key frame="110" x="5"/></rect></class>)"));
  rt::ClipPtr good = lib.create("Good");
  EXPECT_EQ(good->totalFrames(), 120);
  // Counting rows and columns from 0, this is the last of the 28 cells.
  EXPECT_NE(good->getChildByName("g_3_6"), nullptr);
}

TEST_F(ArtGuardTest, PackagedNamesMayNotLeaveTheDataFolder) {
  // The data root will be the "pkg" folder, which makes outside.art its sibling: "../outside.art"
  // names a file that exists.
  const fs::path root = fs::path(CG_TEST_BINARY_DIR) / "art-guard-data";
  fs::remove_all(root);
  fs::create_directories(root / "pkg");
  // A package right outside the data folder: it must never be read.
  std::ofstream(root / "outside.art") << "<package><class name=\"Outside\"/></package>";
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before the library reads it.
  std::ofstream(root / "pkg" / "inside.art") << "<package><class name=\"Inside\"/></package>";
  rt::setDataRoot((root / "pkg").string());

  struct Case {
    const char* what;
    std::string body;
  };
  // In "a/../../outside.art" the first ".." only cancels "a" and the second one leaves the folder,
  // so looking at the start of a name is not enough.
  const Case cases[] = {
      {"an include that climbs out", R"(<include href="../outside.art"/>)"},
      {"an include that climbs out from a sub folder", R"(<include href="a/../../outside.art"/>)"},
      {"an include with a backslash", R"(<include href="..\outside.art"/>)"},
      {"an image that climbs out", R"(<class name="X"><image src="../../../../etc/passwd"/></class>)"},
      {"a frame sound that climbs out", R"(<class name="X"><sound frame="1" src="../x.mp3"/></class>)"},
      {"a library sound that climbs out", R"(<sound name="s" src="../x.mp3"/>)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(load(c.body, &error));
    // A file that is not there could fail the load too; the message shows that the name was the
    // reason.
    EXPECT_NE(error.find("inside the data folder"), std::string::npos) << error;
  }
  EXPECT_FALSE(lib.hasClass("Outside"));
  // The path asked for as a package is held to the same rule.
  EXPECT_FALSE(lib.loadNow("iconSwf/../../outside.art"));
  EXPECT_FALSE(lib.hasClass("Outside"));
  // Names inside the folder, with or without a leading "/", still load.
  EXPECT_TRUE(load(R"(<include href="/inside.art"/>)"));
  EXPECT_TRUE(lib.hasClass("Inside"));
  fs::remove_all(root);
}

}  // namespace

namespace {

// A picture file in `dir`: a real PNG or JPEG of the size, or raw bytes.
void writePicture(const fs::path& file, int w, int h, bool jpeg) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_TRUE(s);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 40, 255));
  // ASSERT returns from this helper only, and the calling test goes on.
  ASSERT_EQ(jpeg ? IMG_SaveJPG(s, file.c_str(), 90) : IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

// A PNG signature and header chunk that claim a size, with no image data.
std::string claimedPng(std::uint32_t w, std::uint32_t h) {
  // The length is given because the text holds zero bytes, at which a plain C string would end: 8
  // bytes of signature, 4 of chunk length, 4 of chunk name.
  std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  // Highest byte first, as PNG stores numbers: 4097 becomes 00 00 10 01.
  for (std::uint32_t v : {w, h})
    for (int s = 24; s >= 0; s -= 8) png += static_cast<char>((v >> s) & 0xff);
  return png + std::string("\x08\x06\x00\x00\x00\0\0\0\0", 9);
}

}  // namespace

TEST_F(ArtGuardTest, APictureHasTheSizeItDecodesToAndNoneWhenItDoesNot) {
  const fs::path dir = fs::path(CG_TEST_BINARY_DIR) / "art-tmp" / "pictures";
  fs::remove_all(dir);
  fs::create_directories(dir / "p");
  rt::setDataRoot(dir.string());
  writePicture(dir / "p/small.png", 30, 20, false);
  writePicture(dir / "p/photo.jpg", 16, 12, true);
  // A width of 0 marks a picture that must have no bounds. short.png claims 4096 x 4096 without
  // any pixels, so a size read from the header alone would be caught here.
  const struct {
    const char* file;
    std::string bytes;  // empty: written above
    double width, height;
  } cases[] = {
      {"small.png", "", 30, 20},
      {"photo.jpg", "", 16, 12},  // a JPEG has its size too
      {"wide.png", claimedPng(100000, 10), 0, 0},
      {"past.png", claimedPng(4097, 16), 0, 0},
      {"short.png", claimedPng(4096, 4096), 0, 0},
      {"empty.png", "", 0, 0},
      {"missing.png", "", 0, 0},
  };
  std::string body = "<class name=\"Pictures\">";
  for (const auto& c : cases) {
    if (!c.bytes.empty()) std::ofstream(dir / "p" / c.file, std::ios::binary) << c.bytes;
    // Empty bytes in the table also stand for files written earlier, so this one is created by
    // name; missing.png is never created.
    if (std::string(c.file) == "empty.png") std::ofstream(dir / "p" / c.file);
    body += std::string("<image name=\"") + c.file + "\" src=\"p/" + c.file + "\"/>";
  }
  // Bad pictures do not fail the package, unlike bad numbers or paths.
  ASSERT_TRUE(load(body + "</class>"));
  rt::ClipPtr clip = lib.create("Pictures");
  ASSERT_TRUE(clip);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    rt::DisplayObject* picture = clip->getChildByName(c.file);
    // The child is still made when its picture does not decode; only its size is 0.
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), c.width);
    EXPECT_EQ(picture->height(), c.height);
    if (c.width == 0) EXPECT_EQ(logs.count({std::string("the picture p/") + c.file, "it has no bounds"}), 1) << logs.all();
  }
  // Nothing the decoder refuses widens the clip that holds it.
  EXPECT_EQ(clip->width(), 30);
  rt::setDataRoot(savedRoot);
  fs::remove_all(dir);
}

TEST_F(ArtGuardTest, AChildNamedTwiceOnTheSameFramesIsMadeOnceWithALogLine) {
  // The first two labels overlap on frame 1, while the third has frame 3 to itself.
  ASSERT_TRUE(load(R"(
    <class name="Card" frames="3">
      <rect name="face" w="10" h="10" fill="#FF0000"/>
      <rect name="face" x="50" w="10" h="10" fill="#00FF00"/>
      <text name="label" w="100" h="30" frames="1">Level 1</text>
      <text name="label" w="100" h="30" frames="1-2">Level 1</text>
      <text name="label" w="100" h="30" frames="3">Level 2</text>
    </class>)"));
  rt::ClipPtr card = lib.create("Card");
  ASSERT_TRUE(card);
  // getChildByName() gives a single child and would hide a duplicate, so the children are counted.
  auto named = [&card](const std::string& name) {
    int n = 0;
    for (int i = 0; i < card->numChildren(); ++i) n += card->getChildAt(i)->name() == name ? 1 : 0;
    return n;
  };
  EXPECT_EQ(named("face"), 1);
  // The second face would be at 50.
  EXPECT_EQ(card->getChildByName("face")->x(), 0);  // the first one
  EXPECT_EQ(named("label"), 1);
  EXPECT_EQ(logs.count("has a second child named face on the same frames; the first is used"), 1) << logs.all();
  EXPECT_EQ(logs.count("has a second child named label on the same frames; the first is used"), 1) << logs.all();
  // A name given again on frames of its own is another child, as art may do.
  card->gotoAndStop(3);
  // The label of the earlier frames must be gone by now, or two would be counted.
  ASSERT_EQ(named("label"), 1);
  EXPECT_EQ(dynamic_cast<rt::TextField*>(card->getChildByName("label"))->text(), "Level 2");
}

TEST_F(ArtGuardTest, ATextSizeOutOfRangeIsReplacedWithALogLine) {
  // This size is replaced and the package loads, whereas the 1e12 in the range test above fails
  // it.
  ASSERT_TRUE(load(R"(<class name="Big"><text name="t" w="100" h="30" size="1000000">A</text></class>)"));
  rt::ClipPtr big = lib.create("Big");
  ASSERT_TRUE(big);
  EXPECT_EQ(dynamic_cast<rt::TextField*>(big->getChildByName("t"))->format().size, 20);
  EXPECT_EQ(logs.count("text size 1000000 is outside 1..400; 20 is used"), 1) << logs.all();
}
