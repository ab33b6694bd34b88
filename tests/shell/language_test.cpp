// Language detection, the two text tables, the font service and the
// language dialog, with the packaged data.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "support/TempDir.h"
#include "platform/MovieClip.h"
#include "platform/TextField.h"
#include "services/FirebaseHandler.h"
#include "services/ServiceBackends.h"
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

namespace {

using shell::DoccumentClass;

// A stand-in for the shell's root clip: frame 4 holds the settings page's
// canvas with the parts the language change touches.
const char* kSettingsArt = R"(<package>
  <class name="SetLangBtn" frames="2" stops="all"><rect w="80" h="40" fill="#cccccc"/></class>
  <class name="CaptionBtn"><rect w="200" h="50" fill="#3366cc"/>
    <text name="txt" w="200" h="40" size="20" color="#ff0000" align="center">old</text></class>
  <class name="MailLink"><text name="emailtxt" w="300" h="40" size="20">old mail</text></class>
  <class name="SettingsCanvas">
    <clip name="setLanguage" class="SetLangBtn"/>
    <clip name="restoreBtn" class="CaptionBtn" y="100"/>
    <clip name="vembylink" class="MailLink" y="200"/>
    <clip name="FeedBackBtn" class="CaptionBtn" y="300"/>
  </class>
  <class name="TestRoot" frames="9" stops="all"><clip name="bg" class="SettingsCanvas" frames="4"/></class>
</package>)";

// The interface texts of one language straight from the packaged file.
std::vector<std::pair<std::string, double>> packagedTexts(const std::string& code) {
  // EXPECT rather than ASSERT, since a function that returns a value cannot use ASSERT. An
  // unreadable file fails the calling test here, and the list then comes back empty.
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_file((shelltest::kData + "/langXML.xml").c_str()));
  std::vector<std::pair<std::string, double>> out;
  // pugixml answers a missing element with an empty node, so an unknown code gives an empty list
  // instead of a crash. An entry without SIZE gets -1, which the size checks further down (greater
  // than 0) catch.
  for (auto d : doc.child("LOADSWF").child(code.c_str()).children("DATAB"))
    out.emplace_back(d.text().get(), d.attribute("SIZE").as_double(-1));
  return out;
}

// Parsing throws on a missing or malformed file, so a damaged package ends the calling test here
// and not at some later comparison.
nlohmann::json packagedGameTexts() {
  std::ifstream in(shelltest::kData + "/Localization_Tutorials.txt");
  return nlohmann::json::parse(in);
}

// Every tile of the catalogue but "video_TUT".
const std::vector<std::string> kTiles = {
    "HelicopterLanding_SIMPLE", "RirezavozOviZare_SIMPLE", "ReachTheLocation_SIMPLE", "Goal_SIMPLE",
    "RuvedUvadizeVevedi_SIMPLE", "ZerivezedoVere_SEQ", "LittleFireTruck_SEQ", "ZodureRorav_SEQ", "PushTheBlock_SEQ",
    "VedorudezAror_SEQ", "TrackBuilder_SEQ", "RizidudAzoduderez_SEQ", "ZezaVodi_SEQ", "IceCreamTime_SEQ",
    "PiggyTheArcher_SEQ", "ChompTheFruits_SEQ", "PopTheBalloons_SEQ", "VeraruzUderozu_SEQ", "PaintTheSquares_SEQ",
    "SmoothieMaker_SEQ", "GarbageTruck_SEQ", "DressUp_SEQ", "DeredorirEvedi_SEQ", "DivuzUde_SEQ", "VedeVuvOzu_SEQ",
    "RuzevuvezaDozi1_LOOP", "TrackBuilder_LOOP", "RizidudAzoduderez_LOOP", "LittleFireTruck_LOOP",
    "ChompTheFruits1_LOOP", "PaintTheSquares1_LOOP", "PopTheBalloons1_LOOP", "GarbageTruck1_LOOP",
    "VeraruzUderozu_LOOP", "RuzevuvezaDozi1_FNC", "TrackBuilder_FNC", "RizidudAzoduderez_FNC", "LittleFireTruck_FNC",
    "GarbageTruck1_FNC", "ChompTheFruits1_FNC", "PaintTheSquares1_FNC", "PopTheBalloons1_FNC", "VeraruzUderozu_FNC",
    "GarbageTruck1_DEB", "LittleFireTruck_DEB", "ChompTheFruits1_DEB", "PaintTheSquares1_DEB", "VeraruzUderozu_DEB",
    "RuzevuvezaDozi1_DEB", "PopTheBalloons1_ADV", "PaintTheSquares1_ADV", "RuzevuvezaDozi1_ADV", "GarbageTruck1_ADV",
    "LittleFireTruck_ADV", "FunwithCars_ARR", "Snooker_CRD", "ZedeZorero_BASIC", "RirezavozOviZare_BASIC",
    "AmbulanceRide_BASIC", "ZozavAzivad_BASIC", "DidoviDozo_BASIC", "RabbitRun_BASIC", "StoneAgeMan_BASIC",
    "RuvodIvuVozir_BASIC", "RariDorari_BASIC", "RuvedUvadizeVevedi_BASIC", "AmazonBook_WORK"};

// Common ground of the language tests: one shell object on the runtime of ShellTest, with its
// events caught in a list. The data folder is a parameter so that a derived fixture can run the
// same helpers on damaged files.
class LanguageTest : public shelltest::ShellTest {
 protected:
  explicit LanguageTest(const std::string& root = shelltest::kData) : ShellTest(root) {
    // Takes the place of the shell's own event hook, so a language choice ends up in `events` and
    // not in a service. The ShellAnalytics test leaves the hook alone to cover the real path.
    doc.fireEvent = [this](const std::string& e, const DoccumentClass::Params& p) { events.emplace_back(e, p); };
  }

  // Start-up's part: language, fonts and both tables, then the files arrive.
  void start(const std::string& deviceLanguage = "en-US") {
    // Comes before startTextsAndFonts(), which picks the language from this list; setting it later
    // would leave the tables in the earlier language.
    rt::Device::get().setPreferredLanguages({deviceLanguage});
    // A failing ASSERT in a helper leaves only the helper, so the calling test would go on without
    // texts and report further failures.
    ASSERT_TRUE(rt::ArtLibrary::instance().loadNow(DoccumentClass::SHELL_ART));
    doc.texts().startTextsAndFonts();
    // The loads finish only while the loop runs. Until then the tables and the font package are
    // not there.
    settle();
  }
  // The settings page on show, as the settings issue will build it.
  void showSettingsPage() {
    ASSERT_TRUE(rt::ArtLibrary::instance().loadFromString(kSettingsArt, "test/settings.art"));
    doc.root = rt::ArtLibrary::instance().create("TestRoot");
    runtime.stage().addChild(doc.root);
    // The canvas is on frame 4 alone in the test art, so the settings canvas can be found only
    // after this step.
    doc.root->gotoAndStop(4);
    settle();
  }
  // Needs showSettingsPage() first. A path that is wrong, or that names something other than a
  // text field, gives null.
  rt::TextField* field(const std::string& path) const {
    return dynamic_cast<rt::TextField*>(doc.settingsCanvas()->findPath(path));
  }
  // A tap at the centre of an object, through the stage's pointer input.
  void tap(rt::DisplayObject* o) {
    // The null argument asks for bounds in the space that the pointer calls take. Bounds of x 100,
    // y 0, width 80 and height 40 give a press and release at 140, 20. Whatever lies on top at
    // that point receives the tap, so a covered object is not reached.
    ASSERT_TRUE(o);
    const rt::Rect b = o->getBounds(nullptr);
    auto& st = runtime.stage();
    st.pointerDown(b.x + b.width / 2, b.y + b.height / 2);
    st.pointerUp(b.x + b.width / 2, b.y + b.height / 2);
  }
  // Valid only while the dialog is open, because selectLangMC is null before it opens and after it
  // closes.
  rt::DisplayObject* inDialog(const std::string& path) const { return doc.texts().selectLangMC->findPath(path); }

  // Members of a derived class are destroyed before its base, so the shell object goes while the
  // ShellTest part is still there.
  DoccumentClass doc;
  std::vector<std::pair<std::string, DoccumentClass::Params>> events;
};

// Only the first preference counts, and only its language part: "es-419" and "es-MX" both give
// Spanish, while French followed by Spanish gives English. A language the app does not have, or a
// code as short as "e", falls back to English. The counter goes with the code, 1 for "en" and 2
// for "es".
TEST_F(LanguageTest, DeviceLanguageGivesEnglishOrSpanish) {
  struct Case {
    std::vector<std::string> prefs;
    std::string language;
    int ctr;
  };
  for (const Case& c : {Case{{"es-419"}, "es", 2}, Case{{"es-MX", "en-US"}, "es", 2}, Case{{"en-GB"}, "en", 1},
                        Case{{"fr-FR"}, "en", 1}, Case{{"pt-BR"}, "en", 1}, Case{{"zh-CN"}, "en", 1},
                        Case{{"fr-FR", "es-ES"}, "en", 1}, Case{{"e"}, "en", 1}}) {
    rt::Device::get().setPreferredLanguages(c.prefs);
    doc.texts().detectLanguage();
    EXPECT_EQ(doc.texts().language, c.language) << c.prefs.front();
    EXPECT_EQ(doc.texts().languagectr, c.ctr) << c.prefs.front();
  }
}

TEST_F(LanguageTest, StartUpLoadsBothTablesAndTheFontNamesOfTheDeviceLanguage) {
  rt::Device::get().setPreferredLanguages({"es-419"});
  doc.texts().startTextsAndFonts();
  // Nothing has arrived yet.
  EXPECT_TRUE(doc.texts().langValArr.empty());
  // Empty names matter to callers: initFont() leaves a field untouched when it gets them, so a
  // screen built too early keeps its drawn text.
  EXPECT_EQ(doc.texts().customFont, "");
  EXPECT_EQ(doc.texts().customFontClass, "");
  EXPECT_EQ(doc.texts().jsongamedata, nullptr);
  settle();
  // The expected list is read from the file by the test's own parser and compared by position,
  // because the app addresses its texts by index.
  const auto es = packagedTexts("ES");
  ASSERT_EQ(doc.texts().langValArr.size(), es.size());
  ASSERT_EQ(doc.texts().langValSizeArr.size(), es.size());
  for (size_t i = 0; i < es.size(); ++i) {
    EXPECT_EQ(doc.texts().langValArr[i], es[i].first) << i;
    EXPECT_EQ(doc.texts().langValSizeArr[i], es[i].second) << i;
  }
  EXPECT_EQ(doc.texts().customFont, "Lilita One");
  EXPECT_EQ(doc.texts().customFontClass, "LilitaOneFont");
  ASSERT_TRUE(doc.texts().jsongamedata);
  EXPECT_EQ(doc.texts().jsongamedata->at("Sequences"), "Secuencias");
  // The backslash-n is a real line break in the table, kept so that a tile can show the name on
  // two lines.
  EXPECT_EQ(doc.texts().gameText("VedorudezAror_SEQ"), "Hora de \nregar");
  EXPECT_TRUE(doc.texts().fontLoader->arrived());
  EXPECT_TRUE(doc.texts().fontLoader->hasFontClass("LilitaOneFont"));
  // A font package that cannot be read is replaced by a built-in copy and logged as "not loaded".
  // Without this check that replacement could pass for the packaged file.
  EXPECT_EQ(logs.count("not loaded"), 0);
}

TEST_F(LanguageTest, PackagedTablesHoldEveryTextTheAppReadsInBothLanguages) {
  const auto en = packagedTexts("EN"), es = packagedTexts("ES");
  // 109 is also the loader's lower limit: a table with fewer texts is dropped whole for the
  // built-in one. A packaged file below it would never be shown.
  ASSERT_GE(en.size(), 109u);
  // One index must mean the same text in both languages, so a row added to one language alone
  // would shift every later text of that language.
  ASSERT_EQ(en.size(), es.size());
  for (size_t i = 0; i < en.size(); ++i) {
    EXPECT_FALSE(en[i].first.empty()) << i;
    EXPECT_FALSE(es[i].first.empty()) << i;
    EXPECT_GT(en[i].second, 0) << i;
    EXPECT_GT(es[i].second, 0) << i;
  }
  // The category names of the interface table match the game table's titles.
  const nlohmann::json g = packagedGameTexts();
  // Positions in the interface table paired with keys of the game table. Index 41, for example,
  // must read the same as "Sequences" in English and "Secuencias" in Spanish, since a category
  // name comes from either table.
  const std::vector<std::pair<int, std::string>> titles = {{40, "Simple Sequences"}, {41, "Sequences"},
                                                           {42, "Loops"},           {43, "Functions"},
                                                           {44, "Debugging"},       {45, "Advanced"},
                                                           {46, "Arrays"},          {47, "Coordinates"},
                                                           {72, "Coding Basics"}};
  for (auto& [pos, key] : titles) {
    EXPECT_EQ(en[static_cast<size_t>(pos)].first, g["en"][key]) << key;
    EXPECT_EQ(es[static_cast<size_t>(pos)].first, g["es"][key]) << key;
  }

  // The keys to look up are the tile names plus the tutorial names, category titles, messages and
  // hints listed below. A key missing from the file would appear on screen as the raw key.
  std::vector<std::string> keys = kTiles;
  for (const char* k :
       {"TUT_FNC", "TUT_LOOP", "TUT_DEB", "Simple Sequences", "Sequences", "Loops", "Functions", "Advanced",
        "Debugging", "Arrays", "Coordinates", "Coding Basics", "Zodure Rorav", "Vedorudez ARor", "Vede Vuv Ozu",
        "Reset", "Clear previous levels to unlock this level", "Do you want to reset all the levels ?",
        "All levels of this game have been reset.", "Level", "Level Cleared", "Play Again", "Show Tutorial", "Skip",
        "Use Up key to move character one step ahead",
        "Use Left/Right turn Arrow key to turn one step Left or Right.", "Collect all the Carrots and Win the Game",
        "Use this button to move the car one block ahead", "Use these buttons to turn your car left or right",
        "Bring the car ON the fuel can. Its fuel tank will be filled!"})
    keys.emplace_back(k);
  for (const char* lang : {"en", "es"}) {
    ASSERT_TRUE(g[lang].is_object()) << lang;
    for (const auto& k : keys) {
      // ASSERT, because the object is const and reading a missing key from a const json object
      // with [] is undefined.
      ASSERT_TRUE(g[lang].contains(k)) << lang << " " << k;
      EXPECT_TRUE(g[lang][k].is_string() && !g[lang][k].get<std::string>().empty()) << lang << " " << k;
    }
    EXPECT_FALSE(g[lang].contains("video_TUT"));
  }
  // Both languages hold the same keys.
  std::vector<std::string> enKeys, esKeys;
  // The json object keeps its keys sorted, so the two lists can be compared directly even when the
  // file orders its languages differently.
  for (auto& [k, v] : g["en"].items()) enKeys.push_back(k);
  for (auto& [k, v] : g["es"].items()) esKeys.push_back(k);
  EXPECT_EQ(enKeys, esKeys);
  EXPECT_EQ(g["en"]["VedorudezAror_SEQ"], "Gardening \nTime");
}

TEST_F(LanguageTest, InitFontSetsFontSizeColourAndBoldAndKeepsTheRestOfTheField) {
  start();
  rt::TextField f;
  rt::TextFormat art;
  // Size and colour differ from what initFont() is given below, so a value left over from the art
  // would show. Alignment, box, wrapping and auto-size are the parts it has to keep.
  art.size = 12;
  art.color = 0xFF0000;
  art.align = rt::TextFormat::Align::Center;
  f.setFormat(art);
  f.setBox(300, 60);
  f.setWordWrap(true);
  f.setAutoSize(rt::TextField::AutoSize::Center);
  f.setText("drawn");

  doc.texts().fontLoader->initFont(&f, doc.texts().customFont, doc.texts().customFontClass, "Reset", 30, "0x4B4B4B");
  EXPECT_EQ(f.text(), "Reset");
  EXPECT_EQ(f.format().font, "Lilita One");
  EXPECT_EQ(f.format().size, 30);
  // The colour travels as text, "0x4B4B4B", and must arrive in the format as that number.
  EXPECT_EQ(f.format().color, 0x4B4B4Bu);
  // Bold comes from initFont() itself; the art's format above never asks for it.
  EXPECT_TRUE(f.format().bold);
  EXPECT_EQ(f.format().align, rt::TextFormat::Align::Center);
  EXPECT_EQ(f.boxWidth(), 300);
  EXPECT_TRUE(f.wordWrap());
  EXPECT_EQ(f.autoSize(), rt::TextField::AutoSize::Center);
  EXPECT_TRUE(f.embedFonts);
  EXPECT_TRUE(rt::FontRegistry::instance().has("Lilita One"));

  // Without a colour the field keeps the one it had.
  doc.texts().fontLoader->initFont(&f, doc.texts().customFont, doc.texts().customFontClass, "Nivel", 45);
  // The previous call's colour stays, not the art's red: the field's current format is the
  // starting point each time.
  EXPECT_EQ(f.format().color, 0x4B4B4Bu);
  EXPECT_EQ(f.text(), "Nivel");
  // A malformed colour is logged and the colour kept.
  doc.texts().fontLoader->initFont(&f, doc.texts().customFont, doc.texts().customFontClass, "x", 20, "white");
  EXPECT_EQ(f.format().color, 0x4B4B4Bu);
  EXPECT_EQ(logs.count("colour 'white'"), 1);
  // A line break in a text shows as two lines.
  f.setMultiline(true);
  doc.texts().fontLoader->initFont(&f, doc.texts().customFont, doc.texts().customFontClass, doc.texts().gameText("VedorudezAror_SEQ"), 30,
                           "0x007FD2");
  // "Gardening \nTime" breaks once, at the line break in the text, which gives two lines.
  EXPECT_EQ(f.lines().size(), 2u);
  EXPECT_EQ(f.format().color, 0x007FD2u);
}

TEST_F(LanguageTest, InitFontBeforeThePackageChangesNothingAndAnUnknownClassStillShowsTheText) {
  rt::TextField f;
  rt::TextFormat art;
  art.size = 12;
  art.color = 0x123456;
  art.bold = false;
  f.setFormat(art);
  f.setText("drawn");
  // Covers text, size, colour, bold and font name together, so a call that changed only one of
  // them is noticed. The field is held by reference and each call looks at its present state.
  auto unchanged = [&f] {
    return f.text() == "drawn" && f.format().size == 12 && f.format().color == 0x123456 && !f.format().bold &&
           f.format().font.empty();
  };
  // The package has not arrived yet.
  shell::loadFont early;
  // The package is requested when the object is made but cannot arrive before settle(), so this
  // call meets a font service with nothing in it.
  early.initFont(&f, "Lilita One", "LilitaOneFont", "new", 30, "0x000000");
  EXPECT_TRUE(unchanged());
  settle();
  ASSERT_TRUE(early.arrived());
  early.initFont(&f, "", "", "new", 30, "0x000000");  // before the interface texts arrive
  EXPECT_TRUE(unchanged());
  // A class the package lacks still shows the text (in the default face),
  // never the art's placeholder word.
  early.initFont(&f, "Lilita One", "NoSuchFont", "new", 30, "0x000000");
  // Two kinds of failure are kept apart: with no package or no names the field is left as drawn,
  // while an unknown class still gets the text and the size.
  EXPECT_EQ(f.text(), "new");
  EXPECT_EQ(f.format().size, 30);
  EXPECT_EQ(logs.count("no font class 'NoSuchFont'"), 1);
  // A missing package is replaced by the built-in copy: its class styles the text.
  f.setFormat(art);
  // The field holds "new" from the call above. Putting the drawn word back makes the next check
  // prove that the built-in package styled it.
  f.setText("drawn");
  shell::loadFont none("noFonts.xml");
  settle();
  // arrived() means that fonts are ready for use, not that the file was found: it is also true
  // once the built-in copy has stepped in.
  ASSERT_TRUE(none.arrived());
  EXPECT_TRUE(none.hasFontClass("LilitaOneFont"));
  none.initFont(&f, "Lilita One", "LilitaOneFont", "new", 30, "0x000000");
  EXPECT_EQ(f.text(), "new");
  EXPECT_EQ(f.format().font, "Lilita One");
  EXPECT_EQ(logs.count({"font package noFonts.xml not loaded", "the copy built into the app is used"}), 1);
}

TEST_F(LanguageTest, TheDialogOpensWithTheCurrentLanguageTickedAndOnlyTwoButtons) {
  start("es-ES");
  doc.langSelectFN();
  ASSERT_TRUE(doc.texts().selectLangMC);
  EXPECT_EQ(doc.texts().selectLangMC->parent(), &runtime.stage());
  // The last child of the stage is drawn on top and gets taps first, so nothing of the screen
  // below covers the dialog.
  EXPECT_EQ(runtime.stage().getChildAt(runtime.stage().numChildren() - 1), doc.texts().selectLangMC.get());
  // The dialog is scaled to the full 720 of the stage height and placed by its centre, at half of
  // 1280 by 720.
  EXPECT_NEAR(doc.texts().selectLangMC->height(), 720, 1e-6);
  EXPECT_EQ(doc.texts().selectLangMC->x(), 640);
  EXPECT_EQ(doc.texts().selectLangMC->y(), 360);
  // The art carries sixteen language buttons but only two have texts. The others must be hidden
  // and also closed to the pointer.
  for (int n = 1; n <= 16; ++n) {
    auto* b = inDialog("lang" + std::to_string(n));
    ASSERT_TRUE(b) << n;
    EXPECT_EQ(b->visible(), n <= 2) << n;
    if (n > 2) {
      EXPECT_FALSE(b->mouseEnabled()) << n;
    }
  }
  EXPECT_FALSE(inDialog("lang1/selected")->visible());
  EXPECT_TRUE(inDialog("lang2/selected")->visible());
  auto* heading = dynamic_cast<rt::TextField*>(inDialog("priorityTxt"));
  ASSERT_TRUE(heading);
  // This is text 39 of the interface table, so the heading follows the language in use and not the
  // word drawn in the art.
  EXPECT_EQ(heading->text(), "Elige tu idioma");
  EXPECT_EQ(heading->format().size, 40);
  EXPECT_EQ(heading->format().color, 0x000000u);
  // Opening it again still leaves one dialog.
  doc.langSelectFN();
  int dialogs = 0;
  // Adds 1 for every dialog on the stage. Counting children finds a forgotten older dialog, which
  // the selectLangMC pointer alone would not reveal.
  for (auto& c : runtime.stage().children()) dialogs += c->className() == "selectLanguage";
  EXPECT_EQ(dialogs, 1);
}

TEST_F(LanguageTest, ChoosingSpanishSwitchesBothTablesAndTheSettingsCaptions) {
  start("en-US");
  showSettingsPage();
  // Starting point for the check at the end: without it a game table that was Spanish from the
  // outset would pass too.
  ASSERT_EQ(doc.texts().gameText("ZodureRorav_SEQ"), "Carrot \nHunt");
  doc.langSelectFN();
  tap(inDialog("lang2"));

  // At once: the tick moves, the settings button shows Spanish, one event,
  // and the interface table waits for its file.
  EXPECT_TRUE(inDialog("lang2/selected")->visible());
  EXPECT_FALSE(inDialog("lang1/selected")->visible());
  EXPECT_EQ(doc.texts().language, "es");
  EXPECT_EQ(doc.texts().languagectr, 2);
  EXPECT_EQ(dynamic_cast<rt::MovieClip*>(doc.settingsCanvas()->getChildByName("setLanguage"))->currentFrame(), 2);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].first, "Language_Changed");
  EXPECT_EQ(events[0].second, (DoccumentClass::Params{{"tool_name", "Language_Btn"}}));
  // The old rows are dropped at the choice itself and come back when the file arrives, so between
  // the two no index may be read.
  EXPECT_TRUE(doc.texts().langValArr.empty());
  // The choice makes no sound of its own. The click belongs to the closing of the dialog, which
  // comes with the texts.
  EXPECT_TRUE(playing().empty());

  settle();
  // The texts arrived: the dialog closed with the back click, the captions are Spanish.
  EXPECT_EQ(doc.texts().selectLangMC, nullptr);
  for (auto& c : runtime.stage().children()) EXPECT_NE(c->className(), "selectLanguage");
  EXPECT_EQ(playing(), std::vector<std::string>{"Select puzzle piece- Click.mp3"});
  const auto es = packagedTexts("ES");
  EXPECT_EQ(field("restoreBtn/txt")->text(), es[51].first);
  EXPECT_EQ(field("restoreBtn/txt")->format().size, es[51].second);
  // White replaces the red of the test art, so the caption was styled afresh and not just given a
  // new text.
  EXPECT_EQ(field("restoreBtn/txt")->format().color, 0xFFFFFFu);
  EXPECT_EQ(field("vembylink/emailtxt")->text(), es[53].first);
  EXPECT_EQ(field("vembylink/emailtxt")->format().color, 0x000000u);
  EXPECT_EQ(field("FeedBackBtn/txt")->text(), es[70].first);
  // Gives the game text table, which is a separate file from the interface table, time to arrive
  // as well.
  settle();
  // The game text table, which the next game receives, is Spanish too.
  EXPECT_EQ(doc.texts().gameText("ZodureRorav_SEQ"), "Caza de \nzanahorias");
  EXPECT_EQ(doc.texts().langValArr[39], "Elige tu idioma");
  // The arrival of the two tables must not report the choice a second time.
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(LanguageTest, ChoosingTheCurrentLanguageReloadsBothTablesAndIsReported) {
  start("en-US");
  doc.langSelectFN();
  // Holding the old table keeps it alive, so its address cannot be used again and the inequality
  // below really proves a new table.
  auto before = doc.texts().jsongamedata;
  tap(inDialog("lang1"));
  // Picking the language already in use is not a shortcut: the rows are dropped and loaded again
  // as for any other choice.
  EXPECT_TRUE(doc.texts().langValArr.empty());
  EXPECT_EQ(events.size(), 1u);
  settle(2);
  EXPECT_EQ(doc.texts().selectLangMC, nullptr);
  EXPECT_EQ(doc.texts().langValArr.size(), packagedTexts("EN").size());
  ASSERT_TRUE(doc.texts().jsongamedata);
  EXPECT_NE(doc.texts().jsongamedata, before);  // a fresh table from a fresh load
  EXPECT_EQ(doc.texts().gameText("Play Again"), "Play Again");
}

TEST_F(LanguageTest, ClosingTheDialogBeforeTheTextsArriveStillSwitchesTheGameTexts) {
  start("en-US");
  doc.langSelectFN();
  tap(inDialog("lang2"));
  // Closes the dialog while the loads are still on their way. They must finish without it, and the
  // arrival of the texts must cope with there being no dialog to close.
  tap(inDialog("closeBtn"));
  EXPECT_EQ(doc.texts().selectLangMC, nullptr);
  EXPECT_EQ(playing().size(), 0u);  // the click starts once its file has loaded
  settle(2);
  // Exactly one click, from the close button. The texts that arrive later find the dialog gone and
  // must not play another.
  EXPECT_EQ(playing(), std::vector<std::string>{"Select puzzle piece- Click.mp3"});
  // Interface and game texts agree on the new language.
  EXPECT_EQ(doc.texts().langValArr[41], "Secuencias");
  EXPECT_EQ(doc.texts().gameText("Sequences"), "Secuencias");
}

TEST_F(LanguageTest, TwoQuickChoicesLeaveOneTableOfTheLastLanguage) {
  start("en-US");
  doc.langSelectFN();
  tap(inDialog("lang2"));
  // The second choice is made while the first one's files are still loading, so two loads are
  // under way at once.
  tap(inDialog("lang1"));
  settle(2);
  EXPECT_EQ(doc.texts().language, "en");
  // The size shows that the rows of the two loads were not added together: two full tables would
  // give twice the number.
  EXPECT_EQ(doc.texts().langValArr.size(), packagedTexts("EN").size());
  EXPECT_EQ(doc.texts().langValArr[41], "Sequences");
  EXPECT_EQ(doc.texts().gameText("Sequences"), "Sequences");
  // Both taps are reported, although the first language never came into use.
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(LanguageTest, TheLoadScreenIsShownAtMostOnceFittedAndCentred) {
  start();
  doc.addLoadScreen();
  doc.addLoadScreen();
  int screens = 0;
  for (auto& c : runtime.stage().children()) screens += c->className() == "loadScreen";
  EXPECT_EQ(screens, 1);
  ASSERT_TRUE(doc.loadingScreen);
  // The screen is fitted to one percent more than the stage height, 720 * 1.01 = 727.2, so it
  // reaches slightly past the edges.
  EXPECT_NEAR(doc.loadingScreen->height(), 720 * 1.01, 1e-6);
  EXPECT_EQ(doc.loadingScreen->x(), 640);
  EXPECT_EQ(doc.loadingScreen->y(), 360);
  settle(500);
  EXPECT_TRUE(doc.loadingScreen->isPlaying());
  EXPECT_GT(doc.loadingScreen->currentFrame(), 1);
  doc.removeLoadScreen();
  // Removing twice is allowed, as adding twice is, so callers need not know whether the screen is
  // up.
  doc.removeLoadScreen();
  EXPECT_EQ(doc.loadingScreen, nullptr);
  for (auto& c : runtime.stage().children()) EXPECT_NE(c->className(), "loadScreen");
}

// The shell's own analytics path: a language choice reaches the analytics service.
class RecordingAnalytics : public services::AnalyticsService {
 public:
  // The list is borrowed, not owned. It has to outlive the service, which is why the test resets
  // the backends while its list still exists.
  explicit RecordingAnalytics(std::vector<std::pair<std::string, services::Params>>* out) : m_out(out) {}
  [[nodiscard]] bool isSupported() const override { return true; }
  void initialise(std::function<void(bool, const std::string&)> result) override { result(true, ""); }
  void logEvent(const std::string& name, const std::optional<services::Params>& params) override {
    // An event without parameters is stored with an empty set, so tests can compare the pairs
    // directly.
    m_out->emplace_back(name, params.value_or(services::Params{}));
  }

 private:
  std::vector<std::pair<std::string, services::Params>>* m_out;
};

TEST(ShellAnalytics, ALanguageChoiceIsSentToTheAnalyticsService) {
  shelltest::Logs logs;
  rt::Runtime runtime(rt::Loop::Mode::Virtual, 1280, 720);
  std::vector<std::pair<std::string, services::Params>> sent;
  services::Backends::setAnalytics(std::make_unique<RecordingAnalytics>(&sent));
  {
    DoccumentClass doc;
    // The choice is read from the button's name alone, so a bare container called "lang2" will do
    // and no dialog or art is needed.
    auto button = std::make_shared<rt::Container>();
    button->setName("lang2");
    doc.texts().setLangSelection(button.get());
    doc.texts().setLangSelection(nullptr);  // not a language button: logged, nothing sent
  }
  // Takes the recorder out of the process-wide backends before `sent`, which it points to, goes
  // out of scope.
  services::Backends::reset();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].first, "Language_Changed");
  EXPECT_EQ(sent[0].second, (services::Params{{"tool_name", "Language_Btn"}}));
  EXPECT_EQ(logs.count("is not a language button"), 1);
}

// Damaged or missing text files.
class BrokenTablesTest : public LanguageTest {
 protected:
  // Only the app reads the damaged folder. packagedTexts() goes on reading the good files, which
  // give the expected values.
  BrokenTablesTest() : LanguageTest(shelltest::kFixtures + "/broken") {}
};

TEST_F(BrokenTablesTest, BadEntriesAreLoggedAndTheBuiltInTextsStandIn) {
  rt::Device::get().setPreferredLanguages({"en-US"});
  doc.texts().startTextsAndFonts();
  settle();
  // Three texts, one without a size: logged, and a table that short is
  // replaced whole by the one built into the app.
  EXPECT_EQ(logs.count("has no SIZE"), 1);
  // Three is below the limit of 109, so not even the two sound rows are kept: good rows at
  // doubtful positions could put a text in the wrong place.
  EXPECT_EQ(logs.count({"holds 3 texts, fewer than 109", "built into the app are used"}), 1) << logs.all();
  const auto english = packagedTexts("EN");
  ASSERT_EQ(doc.texts().langValArr.size(), english.size());
  EXPECT_EQ(doc.texts().langValArr[0], english[0].first);
  EXPECT_EQ(doc.texts().langValSizeArr[0], english[0].second);
  // The dialog's heading comes from that table.
  std::ifstream art(shelltest::kData + "/DoccumentClass.art");
  // The extra parentheses around the first iterator are needed; without them the line would
  // declare a function.
  const std::string xml((std::istreambuf_iterator<char>(art)), std::istreambuf_iterator<char>());
  // The art is taken from the good data folder but stored under the path the shell asks for, so
  // the dialog can open although the data root is the damaged folder.
  ASSERT_TRUE(rt::ArtLibrary::instance().loadFromString(xml, DoccumentClass::SHELL_ART));
  doc.langSelectFN();
  ASSERT_TRUE(doc.texts().selectLangMC);
  EXPECT_EQ(dynamic_cast<rt::TextField*>(inDialog("priorityTxt"))->text(), english[39].first);
  // A game text that is not text is skipped; a missing key shows the key.
  ASSERT_TRUE(doc.texts().jsongamedata);
  // A value that is no string is left out of the table, which keeps the rest of the file usable.
  EXPECT_EQ(doc.texts().jsongamedata->count("count"), 0u);
  EXPECT_EQ(doc.texts().gameText("Only English"), "Only English");
  EXPECT_EQ(doc.texts().gameText("Not there"), "Not there");
  EXPECT_EQ(logs.count("game text 'Not there' is missing"), 1);
  // No Spanish texts at all: the built-in Spanish table; the game table stays English.
  tap(inDialog("lang2"));
  settle(2);
  EXPECT_EQ(logs.count({"no texts for language ES", "built into the app are used"}), 1);
  const auto spanish = packagedTexts("ES");
  ASSERT_EQ(doc.texts().langValArr.size(), spanish.size());
  EXPECT_EQ(doc.texts().langValArr[0], spanish[0].first);
  // Interface and game texts fall back differently: the interface takes the built-in Spanish
  // table, while the game table in use simply stays.
  EXPECT_EQ(doc.texts().gameText("Only English"), "Only English");
  EXPECT_EQ(logs.count("has no texts for 'es'"), 1);
  // The font file the package names does not exist: the default face draws the class.
  EXPECT_TRUE(doc.texts().fontLoader->hasFontClass("LilitaOneFont"));
  // A package can be read while the font file it names is absent. The class must then still exist,
  // with the default face behind it, or initFont() would find no class.
  EXPECT_EQ(doc.texts().fontLoader->fontClass("LilitaOneFont")->face.file, rt::FontRegistry::instance().defaultFace().file);
}

TEST(ShellMissingFiles, MissingTablesGiveTheBuiltInTextsAndFontsWithoutACrash) {
  shelltest::Logs logs;
  rt::Runtime runtime(rt::Loop::Mode::Virtual, 1280, 720);
  // The data root belongs to the whole process. It is put back at the end so that later tests find
  // the packaged files again.
  const std::string saved = rt::dataRoot();
  rt::setDataRoot(shelltest::kFixtures + "/empty");
  // Art loaded by an earlier test would still be in the shared library and would let the dialog
  // open, hiding the case meant here.
  rt::ArtLibrary::instance().clear();
  {
    DoccumentClass doc;
    doc.texts().startTextsAndFonts();
    // There is no fixture here, so the test moves its own virtual clock to let the failed loads
    // report and the built-in copies step in.
    runtime.advance(5);
    EXPECT_EQ(doc.texts().langValArr.size(), packagedTexts("EN").size());
    // The game texts and the font package are the copies built into the app.
    ASSERT_TRUE(doc.texts().jsongamedata);
    EXPECT_EQ(doc.texts().gameText("ZezaVodi_SEQ"), "Monster \nTank");
    EXPECT_TRUE(doc.texts().fontLoader->arrived());
    EXPECT_TRUE(doc.texts().fontLoader->hasFontClass("LilitaOneFont"));
    doc.langSelectFN();  // no art: logged, nothing shown
    EXPECT_EQ(doc.texts().selectLangMC, nullptr);
    doc.addLoadScreen();
    EXPECT_EQ(doc.loadingScreen, nullptr);
    EXPECT_GE(logs.count("langXML.xml"), 1);
    EXPECT_GE(logs.count("Localization_Tutorials.txt"), 1);
  }
  rt::setDataRoot(saved);
}

// Damaged copies of the interface text file: each gives the table built
// into the app, in the device's language, with one line saying why.
TEST(ShellDamagedTexts, EveryUnreadableTableGivesTheBuiltInTextsAndSaysWhy) {
  std::ifstream in(shelltest::kData + "/langXML.xml", std::ios::binary);
  const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Holds zero bytes, so it is copied below with an explicit length. Built from the pointer alone,
  // the string would end at the first one. The -1 drops only the closing zero that the compiler
  // adds.
  static const char kBinary[] = "\x00\x01\x02\xff\xfe LOADSWF \x00";
  struct Case {
    const char* name;
    std::optional<std::string> text;  // nullopt: missing; "/" : a folder
    const char* why;
  };
  // "unclosed" keeps every text and lacks only the closing root tag, yet the whole file is
  // refused. "wrong root" is well formed but has no LOADSWF. "short table" has one English text
  // and an empty Spanish element, so both languages fall below 109.
  const Case cases[] = {
      {"empty", std::string(), "cannot be read"},
      {"missing", std::nullopt, "cannot be read"},
      {"folder", std::string("/"), "it is a folder"},
      {"truncated", whole.substr(0, whole.size() / 3), "cannot be read"},
      {"binary", std::string(kBinary, sizeof kBinary - 1), "cannot be read"},
      {"unclosed", whole.substr(0, whole.rfind("</LOADSWF>")), "cannot be read"},
      {"wrong root", "<LOADXML><EN><DATAB SIZE=\"30\">Play</DATAB></EN></LOADXML>", "no LOADSWF root element"},
      {"short table", "<LOADSWF><EN><DATAB SIZE=\"30\">Play</DATAB></EN><ES/></LOADSWF>", "fewer than 109"},
  };
  for (const char* lang : {"en-US", "es-ES"}) {
    const auto table = packagedTexts(std::string(lang) == "en-US" ? "EN" : "ES");
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " " + lang);
      const cgtest::TempDir dir(std::string("texts-") + (lang[0] == 'e' && lang[1] == 'n' ? "en" : "es"));
      // Three ways to prepare the folder: "/" makes a directory with the file's name, a text is
      // written as it is, and nullopt writes nothing. The "empty" case still writes a file, of
      // length zero, so it differs from "missing".
      if (c.text && *c.text == "/") std::filesystem::create_directories(dir / "langXML.xml");
      else if (c.text) std::ofstream(dir / "langXML.xml", std::ios::binary) << *c.text;
      // New for every case, so the count of one further down cannot include lines from the case
      // before.
      shelltest::Logs logs;
      rt::Runtime runtime(rt::Loop::Mode::Virtual, 1280, 720);
      const std::string saved = rt::dataRoot();
      rt::setDataRoot(dir.path().string());
      rt::Device::get().setPreferredLanguages({lang});
      {
        DoccumentClass doc;
        doc.texts().startTextsAndFonts();
        runtime.advance(5);
        ASSERT_EQ(doc.texts().langValArr.size(), table.size());
        for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(doc.texts().langValArr[i], table[i].first) << i;
        EXPECT_EQ(doc.texts().langValSizeArr[5], table[5].second);
        EXPECT_EQ(logs.count({"langXML.xml", c.why, "the interface texts built into the app are used"}), 1)
            << logs.all();
      }
      rt::setDataRoot(saved);
      // The preferred languages are shared by the process like the data root, so both are put back
      // before the next case.
      rt::Device::get().reset();
    }
  }
}

}  // namespace
