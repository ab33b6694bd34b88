/*
 * Runs short command scripts through the driver against a small stage on a virtual clock, so waits
 * and drags take no real time and give exact results. The fixture builds one panel with a button
 * and a text field, and replaces the outside actions, such as screenshots and the back key, with
 * hooks that note the call or return fixed text. A script goes in as text; its output, error and
 * failing line come back to the test. The tests then compare these with events seen on the
 * objects, the clock and the hooks' log.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Driver.h"
#include "app/LayoutDump.h"
#include "platform/MovieClip.h"
#include "platform/TextField.h"

namespace {

struct DriverTest : ::testing::Test {
  rt::Runtime runtime{rt::Loop::Mode::Virtual, 800, 600};
  std::vector<std::string> log;
  // Members are built in the order they are declared, so runtime must stay above this line.
  // hooks() runs here, before panel and button exist; its lambdas may hold this but must not use
  // those two until a script runs.
  app::Driver driver{runtime, hooks()};
  std::shared_ptr<rt::MovieClip> panel = std::make_shared<rt::MovieClip>();
  std::shared_ptr<rt::Container> button = std::make_shared<rt::Container>();

  app::Driver::Hooks hooks() {
    app::Driver::Hooks h;
    // Returning true reports success without writing a picture, so the test sees only the name
    // that was passed.
    h.shot = [this](const std::string& f, std::string&) {
      log.push_back("shot " + f);
      return true;
    };
    h.record = [](const std::string& n) { return "{\"name\":\"" + n + "\"}"; };
    h.events = [] { return std::vector<std::string>{"{\"e\":1}", "{\"e\":2}"}; };
    h.back = [this] { log.push_back("back"); };
    return h;
  }

  // The positions behind the expected numbers: the button's corner is at 100 + 20, 100 + 10 =
  // (120, 110) on the stage, and its 80x40 box puts the centre at (160, 130).
  DriverTest() {
    panel->setName("panel");
    panel->setPos(100, 100);
    button->setName("btn");
    button->graphics().beginFill(0xff0000);
    button->graphics().drawRect(0, 0, 80, 40);
    button->setPos(20, 10);
    panel->addChild(button);
    auto label = std::make_shared<rt::TextField>();
    label->setName("txt");
    label->setText("Hi \"you\"");
    label->setPos(0, 60);
    panel->addChild(label);
    runtime.stage().addChild(panel);
  }

  // Returns what the script printed. The error text and the failing line are handed out only when
  // asked for.
  std::string run(const std::string& script, std::string* error = nullptr, int* failedLine = nullptr) {
    std::istringstream in(script);
    std::ostringstream out;
    std::string err;
    const int n = driver.runScript(in, out, err);
    if (error) *error = err;
    if (failedLine) *failedLine = n;
    return out.str();
  }
};

TEST_F(DriverTest, TapReachesTheObjectAtItsCentre) {
  int clicks = 0;
  double atX = 0, atY = 0;
  button->addEventListener(rt::ev::CLICK, [&](rt::Event& e) {
    ++clicks;
    atX = e.stageX;
    atY = e.stageY;
  });
  // The second tap hits the button off its centre, and the third lands outside the panel, so two
  // clicks are expected and the last position stays (125, 115).
  run("tap panel/btn\ntapat 125 115\ntapat 5 5\n");
  EXPECT_EQ(clicks, 2);
  EXPECT_DOUBLE_EQ(atX, 125);
  EXPECT_DOUBLE_EQ(atY, 115);
  run("tap //btn\n");
  EXPECT_EQ(clicks, 3) << "a leading // finds the object anywhere";
  button->setVisible(false);
  std::string err;
  run("tap //btn\n", &err);
  EXPECT_EQ(err, "no such object: //btn") << "// finds visible objects only";
}

TEST_F(DriverTest, DragMovesInStepsOneFrameApart) {
  std::vector<double> xs;
  int frames = 0;
  // The driver only sends pointer events; these listeners do the dragging, as a screen of the app
  // would.
  button->addEventListener(rt::ev::MOUSE_DOWN, [&](rt::Event&) { runtime.stage().startDrag(button.get()); });
  runtime.stage().addEventListener(rt::ev::MOUSE_MOVE, [&](rt::Event& e) { xs.push_back(e.stageX); });
  runtime.stage().addEventListener(rt::ev::MOUSE_UP, [&](rt::Event&) { runtime.stage().stopDrag(); });
  panel->addEventListener(rt::ev::ENTER_FRAME, [&](rt::Event&) { ++frames; });
  const double t0 = runtime.now();
  run("drag panel/btn 460 115\n");
  EXPECT_GE(xs.size(), 10u);
  EXPECT_DOUBLE_EQ(xs.back(), 460);
  EXPECT_EQ(frames, 10) << "frame events keep coming during the drag";
  // Ten frames at 24 a second, about 416.7 ms of the virtual clock.
  EXPECT_NEAR(runtime.now() - t0, 10 * 1000.0 / 24, 1e-6);
  EXPECT_DOUBLE_EQ(button->x(), 20 + (460 - 160)) << "the dragged object keeps its grab offset";
  // To another object: released at that object's centre (the text field, at 150, 170).
  xs.clear();
  // The button now sits where the first drag left it, so the driver must find its present centre.
  // The text field's box is 100x20 at (100, 160), which gives the release point.
  run("drag panel/btn panel/txt\n");
  EXPECT_DOUBLE_EQ(xs.back(), 150);
}

// Positions are relative to the parent, and children are indented. The panel's size comes from its
// children: 100 wide, and 70 high from the button's top at 10 to the text's bottom at 60 + 20.
// Quotes in the text come out escaped.
TEST_F(DriverTest, TreePrintsOneLinePerObject) {
  const std::string out = run("tree panel\n");
  EXPECT_EQ(out,
            "panel class=- frame=1/1 label=- visible=true x=100 y=100 width=100 height=70\n"
            "  btn class=- visible=true x=20 y=10 width=80 height=40\n"
            "  txt class=- visible=true x=0 y=60 width=100 height=20 text=\"Hi \\\"you\\\"\"\n");
}

TEST_F(DriverTest, LayoutWritesTheStageBoxesInDrawOrder) {
  // A click listener is what makes the button count as tappable in the dump.
  button->addEventListener(rt::ev::CLICK, [](rt::Event&) {});
  // The process id keeps test processes running at the same time from sharing a file.
  const auto file = std::filesystem::temp_directory_path() / ("driver-layout-" + std::to_string(::getpid()) + ".txt");
  run("layout " + file.string() + "\n");
  std::stringstream text;
  text << std::ifstream(file).rdbuf();
  std::filesystem::remove(file);
  const auto snap = app::layout::read(text.str());
  ASSERT_TRUE(snap) << text.str();
  EXPECT_EQ(snap->width, 800);
  ASSERT_EQ(snap->nodes.size(), 3u);
  const app::layout::Node& btn = snap->nodes[1];
  EXPECT_EQ(btn.path, "panel/btn");
  EXPECT_EQ(btn.parent, 0);
  EXPECT_TRUE(btn.tappable);
  // Stage coordinates, unlike the tree command's 20 and 10 for the same button.
  EXPECT_EQ(app::layout::str(btn.box), "(120,110 80x40)");
  ASSERT_EQ(btn.opaque.size(), 1u);  // the red fill, solid
  EXPECT_TRUE(snap->nodes[2].text);
  // One past the index of the panel's last descendant: nodes 1 and 2 lie inside it.
  EXPECT_EQ(snap->nodes[0].end, 3);
  std::string error;
  run("layout\n", &error);
  EXPECT_EQ(error, "layout takes a file name");
}

// The comment and the blank line do nothing. The clock ends at exactly 300.5, so the commands
// after the wait take no virtual time.
TEST_F(DriverTest, HooksAndWait) {
  const std::string out = run("# a comment\n\nwait 300.5\nshot a.png\nrecord UserDetails\nevents\nkey back\n");
  EXPECT_DOUBLE_EQ(runtime.now(), 300.5);
  EXPECT_EQ(out, "{\"name\":\"UserDetails\"}\n{\"e\":1}\n{\"e\":2}\n");
  EXPECT_EQ(log, (std::vector<std::string>{"shot a.png", "back"}));
}

TEST_F(DriverTest, ErrorsNameTheLineAndStopTheScript) {
  struct Case {
    const char* script;
    int line;
    const char* error;
  } cases[] = {
      {"wait 10\nfly away\nwait 10\n", 2, "unknown command: fly"},
      {"tap nothing/here\n", 1, "no such object: nothing/here"},
      {"wait soon\n", 1, "wait takes milliseconds"},
      {"wait -5\n", 1, "wait takes milliseconds"},
      {"tapat 10\n", 1, "no such object: 10"},
      {"key home\n", 1, "key takes: back"},
      {"drag panel/btn 10 20 30\n", 1, "drag takes PATH X Y or PATH TO_PATH"},
      {"drag panel/btn nowhere\n", 1, "no such object: nowhere"},
      {"tree a b\n", 1, "tree takes at most one path"},
  };
  // All rows share one driver, so it must take a new script after a failed one. Lines count from
  // 1.
  for (const Case& c : cases) {
    std::string err;
    int line = 0;
    const double t0 = runtime.now();
    run(c.script, &err, &line);
    EXPECT_EQ(line, c.line) << c.script;
    EXPECT_EQ(err, c.error) << c.script;
    // The first row waits 10 ms before its bad command; a clock at 20 would mean that the third
    // line ran as well.
    EXPECT_LE(runtime.now() - t0, 10.0) << "nothing after the failing line runs";
  }
}

}  // namespace
