// The language dialog drawn headless in English and Spanish with the
// packaged art, texts and font; the pictures are kept for a look by eye.
#include <filesystem>
#include <string>

#include "ShellFixture.h"
#include "platform/Renderer.h"
#include "platform/TextField.h"
#include "shell/BackgroundMusic.h"
#include "shell/CategoryScreen.h"
#include "shell/DoccumentClass.h"
#include "shell/GameLauncher.h"
#include "shell/GameSelection.h"
#include "shell/Lifecycle.h"
#include "shell/SettingsActions.h"
#include "shell/ShellTexts.h"
#include "shell/StartUp.h"
#include "shell/TitleScreen.h"
#include "support/LayoutShots.h"

namespace {

using shell::DoccumentClass;

class DialogShotTest : public shelltest::ShellTest {
 protected:
  // Opens the dialog for a device language and writes the picture.
  std::filesystem::path shoot(const std::string& deviceLanguage, const std::string& file) {
    rt::Device::get().setPreferredLanguages({deviceLanguage});
    EXPECT_TRUE(rt::ArtLibrary::instance().loadNow(DoccumentClass::SHELL_ART));
    doc.texts().startTextsAndFonts();
    settle();
    // Something behind the dialog, so the dimmed screen shows.
    auto back = std::make_shared<rt::Shape>();
    back->graphics().beginFill(0x8fd16a);
    back->graphics().drawRect(0, 0, 1280, 720);
    back->graphics().beginFill(0xffd23f);
    back->graphics().drawCircle(200, 160, 90);
    runtime.stage().addChild(back);
    doc.langSelectFN();
    settle(50);
    const auto dir = std::filesystem::path(CG_TEST_BINARY_DIR) / "shots" / "shell";
    std::filesystem::create_directories(dir);
    const auto path = dir / file;
    renderer.draw();
    EXPECT_TRUE(renderer.savePng(path.string()));
    cgtest::expectLaidOut(runtime.stage(), path.string());
    return path;
  }

  rt::Renderer renderer{runtime.stagePtr()};
  DoccumentClass doc;
};

TEST_F(DialogShotTest, EnglishDialog) {
  const auto path = shoot("en-US", "selectLanguage_en.png");
  EXPECT_TRUE(std::filesystem::exists(path));
  auto* heading = dynamic_cast<rt::TextField*>(doc.texts().selectLangMC->getChildByName("priorityTxt"));
  EXPECT_EQ(heading->text(), "Choose your language");
  EXPECT_EQ(heading->format().font, "Lilita One");
  // The panel is light, the screen around it dimmed, the English button ticked.
  EXPECT_EQ(renderer.pixelAt(640, 140), 0xffe08au);
  EXPECT_LT(renderer.pixelAt(20, 700) & 0xff, 0x80u);
  EXPECT_EQ(renderer.pixelAt(440 + 138, 430 - 108 + 25), 0x2bb673u);
  EXPECT_TRUE(doc.texts().selectLangMC->findPath("lang1/selected")->visible());
  EXPECT_EQ(logs.count("unknown font"), 0);
}

TEST_F(DialogShotTest, SpanishDialog) {
  const auto path = shoot("es-ES", "selectLanguage_es.png");
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(dynamic_cast<rt::TextField*>(doc.texts().selectLangMC->getChildByName("priorityTxt"))->text(),
            "Elige tu idioma");
  EXPECT_TRUE(doc.texts().selectLangMC->findPath("lang2/selected")->visible());
  EXPECT_FALSE(doc.texts().selectLangMC->findPath("lang1/selected")->visible());
}

}  // namespace

namespace {

TEST_F(DialogShotTest, LoadScreenCoversAWideScreen) {
  ASSERT_TRUE(rt::ArtLibrary::instance().loadNow(DoccumentClass::SHELL_ART));
  // A notched phone's landscape screen: the art must still cover it.
  runtime.stage().setStageSize(1280, 591);
  doc._width = 1280;
  doc._height = 591;
  doc.addLoadScreen();
  settle(300);
  const auto dir = std::filesystem::path(CG_TEST_BINARY_DIR) / "shots" / "shell";
  std::filesystem::create_directories(dir);
  renderer.draw();
  EXPECT_TRUE(renderer.savePng((dir / "loadScreen.png").string()));
  cgtest::expectLaidOut(runtime.stage(), (dir / "loadScreen.png").string());
  EXPECT_EQ(renderer.pixelAt(2, 2), 0x5bc0ebu);
  EXPECT_EQ(renderer.pixelAt(1277, 588), 0x5bc0ebu);
}

}  // namespace
