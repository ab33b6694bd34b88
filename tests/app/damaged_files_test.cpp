// When the shell's own art cannot be read, the app shows a screen drawn
// without art that says its files are damaged and to reinstall, in the
// device's language, and Back or a tap on its button closes the app.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "app/App.h"
#include "app/DamagedFilesScreen.h"
#include "platform/Device.h"
#include "platform/Display.h"
#include "platform/Paths.h"
#include "platform/TextField.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes, since binary mode keeps line ends as they are. If the file
// can't be opened, the iterator starts at its end and the result is an empty string.
std::string packagedShellArt() {
  std::ifstream in(std::string(CG_TEST_SOURCE_DIR) + "/data/DoccumentClass.art", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Null when the screen is null or no container, when the path leads nowhere, or when the object
// there is no text field, so callers can test one pointer for all four.
rt::TextField* textOf(rt::DisplayObject* screen, const std::string& path) {
  auto* c = dynamic_cast<rt::Container*>(screen);
  return c ? dynamic_cast<rt::TextField*>(c->findPath(path)) : nullptr;
}

// Bounds taken with nullptr serve as stage coordinates for the pointer. The ASSERT leaves only
// this helper, so the calling test goes on after a null object.
void tapCentre(rt::Stage& stage, rt::DisplayObject* o) {
  ASSERT_TRUE(o);
  const rt::Rect b = o->getBounds(nullptr);
  stage.pointerDown(b.x + b.width / 2, b.y + b.height / 2);
  stage.pointerUp(b.x + b.width / 2, b.y + b.height / 2);
}

// The app sets the data folder it is given; the tests after get theirs back.
class DamagedShellArt : public ::testing::Test {
 protected:
  // Runs after the test body even when an ASSERT left it early, so a failing case can't pass its
  // temporary folder on to later tests.
  ~DamagedShellArt() override { rt::setDataRoot(m_savedData); }

 private:
  // Initialised while the fixture is built, before a test body can start an app that changes the
  // root.
  std::string m_savedData = rt::dataRoot();
};

TEST_F(DamagedShellArt, EveryUnusableCopyShowsTheDamagedFilesScreenAndItsWaysOut) {
  const std::string whole = packagedShellArt();
  // The 200 groups are all closed again, so the text is well formed and only its depth can make it
  // unusable.
  std::string deep = "<package><class name=\"DoccumentClass\" frames=\"9\">";
  for (int i = 0; i < 200; ++i) deep += "<group>";
  for (int i = 0; i < 200; ++i) deep += "</group>";
  deep += "</class></package>";
  struct Case {
    const char* name;
    std::optional<std::string> text;  // nullopt: missing; "/": a folder
  };
  // Each row breaks the file in a different way, and all must end at the same screen. The garbage
  // row gives its length because it counts 8 + 15 characters and the literal's closing zero byte,
  // 24 in all.
  const Case cases[] = {
      {"missing", std::nullopt},
      {"empty", std::string()},
      {"folder", std::string("/")},
      {"truncated", whole.substr(0, whole.size() / 2)},
      {"garbage", std::string("\x89PNG\r\n\x1a\n not art at all", 24)},
      {"deep nesting", deep},
      {"huge repeat count", "<package><class name=\"DoccumentClass\" frames=\"9\"><repeat name=\"r{n}\" count=\"999999999\">"
                            "<rect w=\"1\" h=\"1\"/></repeat></class></package>"},
      {"NaN number", "<package><class name=\"DoccumentClass\" frames=\"9\"><rect w=\"NaN\" h=\"1\"/></class></package>"},
      {"no root class", "<package><class name=\"Other\"><rect w=\"1\" h=\"1\"/></class></package>"},
      {"a root of one frame", "<package><class name=\"DoccumentClass\"><rect w=\"1\" h=\"1\"/></class></package>"},
  };
  for (const char* lang : {"en", "es"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " " + lang);
      // A new folder for each case and language, so neither the art file nor the app's storage
      // carries over.
      const cgtest::TempDir dir(std::string("damaged-") + lang);
      fs::create_directories(dir / "data");
      // A folder under the file's name exists but can't be read as a file. The missing case takes
      // neither branch and leaves the data folder empty.
      if (c.text && *c.text == "/") fs::create_directories(dir / "data" / "DoccumentClass.art");
      else if (c.text) std::ofstream(dir / "data" / "DoccumentClass.art", std::ios::binary) << *c.text;
      cgtest::LogCapture logs;
      // The device is shared by the whole process, so an exit request from the case before must be
      // cleared first.
      rt::Device::get().reset();
      app::Options o;
      o.headless = true;
      o.data = (dir / "data").string();
      o.storage = (dir / "storage").string();
      o.deviceFlags.emplace_back("--langs", lang);
      std::string error;
      {
        // The inner block destroys the app before the device is reset and before the log capture
        // and the temporary folder go.
        app::App a(o);
        // Unusable art is no start failure: start() must succeed, because the app itself has to
        // run to show the screen.
        ASSERT_TRUE(a.start(error)) << error;
        a.runtime().advance(200);
        EXPECT_EQ(a.shellObject(), nullptr);
        rt::Stage& stage = a.runtime().stage();
        rt::DisplayObject* screen = stage.getChildByName("damagedFiles");
        ASSERT_NE(screen, nullptr) << logs.all();
        const app::DamagedFilesTexts texts = app::damagedFilesTexts(lang);
        ASSERT_TRUE(textOf(screen, "card/title"));
        EXPECT_EQ(textOf(screen, "card/title")->text(), texts.title);
        EXPECT_EQ(textOf(screen, "card/body")->text(), texts.body);
        EXPECT_EQ(textOf(screen, "card/closeBtn/txt")->text(), texts.button);
        // Exactly one match, so a message logged twice fails just as a missing one does.
        EXPECT_EQ(logs.count({"DoccumentClass.art cannot be used", "its files are damaged"}), 1) << logs.all();
        // The whole card is on the stage.
        const rt::Rect card = dynamic_cast<rt::Container*>(screen)->findPath("card")->getBounds(nullptr);
        EXPECT_GE(card.x, 0);
        EXPECT_LE(card.x + card.width, stage.stageWidth());
        EXPECT_GE(card.y, 0);
        EXPECT_LE(card.y + card.height, stage.stageHeight());
        // Back closes the app; so does the button.
        EXPECT_FALSE(rt::Device::get().exitRequested());
        rt::Device::get().backKey();
        EXPECT_TRUE(rt::Device::get().exitRequested());
        // Clears the request made by Back; otherwise the button's check would pass without the
        // button doing anything.
        rt::Device::get().reset();
        tapCentre(stage, dynamic_cast<rt::Container*>(screen)->findPath("card/closeBtn"));
        EXPECT_TRUE(rt::Device::get().exitRequested());
      }
      rt::Device::get().reset();
    }
  }
}

// The counterpart to the damaged cases: with no data folder given, the app uses its own, and the
// shell object exists while the damaged screen doesn't. It shows that the null shell above comes
// from the bad art and not from the headless setup.
TEST_F(DamagedShellArt, ThePackagedArtStartsTheShell) {
  const cgtest::TempDir dir;
  rt::Device::get().reset();
  app::Options o;
  o.headless = true;
  o.storage = (dir / "storage").string();
  std::string error;
  {
    app::App a(o);
    ASSERT_TRUE(a.start(error)) << error;
    a.runtime().advance(200);
    EXPECT_NE(a.shellObject(), nullptr);
    EXPECT_EQ(a.runtime().stage().getChildByName("damagedFiles"), nullptr);
  }
  rt::Device::get().reset();
}

}  // namespace
