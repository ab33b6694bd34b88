// Every packaged file the shell reads, damaged in every way that differs in
// kind, ends in whole screens or a clear message: tests by file kind (each
// its own CTest case, a kind of many damages split in two or three), one
// run of the app per damage, each run taken
// through the screens that read the file and judged by what the child sees
// there (DamageRun.h). A kind's built-in copy or its damaged-files screen is
// what keeps its cases whole.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <sstream>

#include "DamageRun.h"
#include "platform/MovieClip.h"
#include "shell/DamagedGameNotice.h"

namespace damage {
namespace {

// ---- Damages -------------------------------------------------------------------

// What a damage leaves in the file's place.
struct Damaged {
  enum class Kind { Text, Missing, Folder, LinkLoop } kind = Kind::Text;
  std::string text;
};
using DamageFn = Damaged (*)(const std::string& whole);

Damaged text(std::string t) { return {Damaged::Kind::Text, std::move(t)}; }

// Where the root element's start tag ends (after its ">"), so an XML damage
// can go inside the root.
size_t insideRoot(const std::string& xml) {
  size_t at = 0;
  while ((at = xml.find('<', at)) != std::string::npos) {
    if (xml.compare(at, 2, "<?") != 0 && xml.compare(at, 4, "<!--") != 0) break;
    at = xml.find(xml.compare(at, 2, "<?") == 0 ? "?>" : "-->", at) + 2;
  }
  const size_t end = at == std::string::npos ? std::string::npos : xml.find('>', at);
  return end == std::string::npos ? xml.size() : end + 1;
}

std::string replaceAll(std::string s, const std::regex& re, const std::string& with) {
  return std::regex_replace(s, re, with);
}

std::string utf16(const std::string& s) {
  std::string out = "\xff\xfe";
  for (unsigned char c : s) {
    out += static_cast<char>(c);
    out += '\0';
  }
  return out;
}

std::string latin1(const std::string& s) {
  // Two-byte UTF-8 sequences of U+0080..U+00FF become one byte each.
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if ((c == 0xc2 || c == 0xc3) && i + 1 < s.size()) {
      out += static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(s[++i]) & 0x3f));
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

const std::regex kNumberAttr(R"re(="-?[0-9]+(\.[0-9]+)?")re");
const std::regex kNameAttr(R"re( name="[^"]*")re");

struct Damage {
  const char* name;
  DamageFn apply;
};

const Damage kMissing{"missing", [](const std::string&) { return Damaged{Damaged::Kind::Missing, {}}; }};
const Damage kEmpty{"empty", [](const std::string&) { return text(""); }};
const Damage kTruncated{"truncated", [](const std::string& w) { return text(w.substr(0, w.size() / 2)); }};
const Damage kRandom{"random bytes", [](const std::string& w) {
                       std::mt19937 rng(57);
                       std::string t(w.size(), '\0');
                       for (char& c : t) c = static_cast<char>(rng() & 0xff);
                       return text(t);
                     }};
const Damage kFlipped{"flipped bytes", [](const std::string& w) {
                        std::string t = w;
                        for (size_t i = 40; i < t.size(); i += 97) t[i] = static_cast<char>(t[i] ^ 0x5a);
                        return text(t);
                      }};
const Damage kUtf16{"UTF-16", [](const std::string& w) { return text(utf16(w)); }};
const Damage kLatin1{"Latin-1", [](const std::string& w) { return text(latin1(w)); }};
const Damage kBom{"BOM", [](const std::string& w) { return text("\xef\xbb\xbf" + w); }};
const Damage kHuge{"10 MB", [](const std::string& w) {
                     const size_t at = insideRoot(w);
                     return text(w.substr(0, at) + "<!--" + std::string(10u << 20, 'x') + "-->" + w.substr(at));
                   }};
const Damage kFolder{"a folder", [](const std::string&) { return Damaged{Damaged::Kind::Folder, {}}; }};
const Damage kLinkLoop{"a link loop", [](const std::string&) { return Damaged{Damaged::Kind::LinkLoop, {}}; }};
const Damage kDeep{"10,000 levels deep", [](const std::string& w) {
                     const size_t at = insideRoot(w);
                     std::string open, close;
                     for (int i = 0; i < 10000; ++i) open += "<d>", close += "</d>";
                     return text(w.substr(0, at) + open + close + w.substr(at));
                   }};
const Damage kMany{"49,000 elements", [](const std::string& w) {
                     const size_t at = insideRoot(w);
                     std::string many;
                     for (int i = 0; i < 49000; ++i) many += "<e/>";
                     return text(w.substr(0, at) + many + w.substr(at));
                   }};
const Damage kEntities{"entities", [](const std::string& w) {
                         return text(replaceAll(w, std::regex(R"re( name=")re"), " name=\"&amp;&#x41;"));
                       }};
const Damage kMinus5{"-5", [](const std::string& w) { return text(replaceAll(w, kNumberAttr, "=\"-5\"")); }};
const Damage kBillion{"1e9", [](const std::string& w) { return text(replaceAll(w, kNumberAttr, "=\"1e9\"")); }};
const Damage kNaN{"NaN", [](const std::string& w) { return text(replaceAll(w, kNumberAttr, "=\"NaN\"")); }};
const Damage kNoNames{"missing attributes", [](const std::string& w) { return text(replaceAll(w, kNameAttr, "")); }};
const Damage kDuplicated{"duplicated names", [](const std::string& w) {
                           // Every one-line element with a name, twice.
                           std::istringstream in(w);
                           std::string out, line;
                           while (std::getline(in, line)) {
                             out += line + "\n";
                             const std::string t = trimmed(line);
                             if (t.find(" name=\"") != std::string::npos && t.rfind("<class", 0) != 0 &&
                                 (t.size() > 1 && t.compare(t.size() - 2, 2, "/>") == 0))
                               out += line + "\n";
                           }
                           return text(out);
                         }};
const Damage kWordsForNumbers{"wrong types", [](const std::string& w) {
                                return text(replaceAll(w, kNumberAttr, "=\"twelve\""));
                              }};
// JSON damages.
const Damage kJsonDeep{"10,000 levels deep", [](const std::string&) {
                         return text(std::string(10000, '[') + std::string(10000, ']'));
                       }};
const Damage kJsonTypes{"wrong types", [](const std::string& w) {
                          return text(replaceAll(w, std::regex(R"re(": "((?:[^"\\]|\\.)*)")re"), "\": 5"));
                        }};
const Damage kJsonNoLanguage{"no language", [](const std::string& w) {
                               return text(replaceAll(w, std::regex(R"re("(en|es)": \{)re"), "\"x$1\": {"));
                             }};
const Damage kJsonHalfKeys{"half the keys", [](const std::string& w) {
                             // Every other text line of each language is left out.
                             std::istringstream in(w);
                             std::string out, line;
                             int n = 0;
                             while (std::getline(in, line))
                               if (line.rfind("    \"", 0) != 0 || ++n % 2) out += line + "\n";
                             return text(std::regex_replace(out, std::regex(",\n  \\}"), "\n  }"));
                           }};

// What every file can suffer, whatever is in it.
const std::vector<Damage> kBytes = {kMissing, kEmpty, kTruncated, kRandom, kFlipped, kUtf16,
                                    kLatin1,  kBom,   kHuge,      kFolder, kLinkLoop};
std::vector<Damage> withBytes(std::vector<Damage> more) {
  std::vector<Damage> all = kBytes;
  all.insert(all.end(), more.begin(), more.end());
  return all;
}
// An XML file's structure and numbers.
const std::vector<Damage> kXml = {kDeep, kMany, kEntities, kMinus5, kBillion, kNaN, kNoNames, kDuplicated,
                                  kWordsForNumbers};

// ---- Pictures inside art ---------------------------------------------------------

// A PNG of the given header size; `data` bytes of image data after it.
std::string pngHeader(std::uint32_t w, std::uint32_t h) {
  std::string png("\x89PNG\r\n\x1a\n", 8);
  auto be = [&png](std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) png += static_cast<char>((v >> s) & 0xff);
  };
  be(13);
  png += "IHDR";
  be(w);
  be(h);
  png += std::string("\x08\x06\x00\x00\x00", 5);
  be(0);  // a CRC nobody checks before the chunk walk
  be(4);
  png += "IDAT";
  png += std::string(4, '\0');
  be(0);
  return png;
}

// A valid PNG of w x h pixels of one colour: the decoder takes it whole.
std::string validPng(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return {};
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 40, 160, 90, 255));
  const cgtest::TempDir dir("valid-png");
  const std::string path = (dir.path() / "picture.png").string();
  const bool saved = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return saved ? readFile(path) : std::string();
}

const std::vector<Damage> kPictures = {
    {"100000 x 10 claimed", [](const std::string&) { return text(pngHeader(100000, 10)); }},
    {"a valid 4000 x 4000 picture", [](const std::string&) { return text(validPng(4000, 4000)); }},
    {"4097 x 16 claimed", [](const std::string&) { return text(pngHeader(4097, 16)); }},
    {"4096 x 4096 with short data", [](const std::string&) { return text(pngHeader(4096, 4096)); }},
    {"a JPEG", [](const std::string&) {
       return text(std::string("\xff\xd8\xff\xc0\x00\x11\x08\x00\x10\x00\x10\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01"
                               "\xff\xd9",
                               23));
     }},
    kEmpty,
    kRandom,
};

// ---- Levels ----------------------------------------------------------------------

const Damage kFirstTenLevels{"levels 1-10 unreadable", [](const std::string& w) {
                               std::string t = w;
                               size_t at = 0;
                               for (int n = 0; n < 10 && (at = t.find("<levels ", at)) != std::string::npos; ++n) {
                                 const size_t end = t.find('>', at);
                                 const size_t row = t.find(" row=\"", at);
                                 if (row < end) t.replace(row, t.find('"', row + 6) + 1 - row, " row=\"99\"");
                                 at = end;
                               }
                               return text(t);
                             }};

// ---- Routes: the screens that read each kind of file -------------------------------

enum class Route {
  Shell,       // title, categories, the parental gate, every game selection
  FirstStart,  // the first start's questionnaire, then the title
  Game,        // a game opened from its tile: its level list, or the message
};

// What stands in for a damaged file of a kind.
enum class Fallback {
  BuiltInCopy,   // a copy built into the app: the screens stay whole, never the damaged-files screen
  DamagedFiles,  // none: the damaged-files screen (or whole screens, when the damage is harmless)
  LeftOut,       // the part is left out (a tile, the questionnaire, a game, a level); the rest stays usable
};

struct FileKind {
  const char* name;  // the CTest case
  const char* path;  // in the data folder
  Route route;
  Fallback fallback;
  std::vector<Damage> damages;
  const char* holder = nullptr;  // a picture: the tile art the picture is put in
};

const char* kCategoryCodes[] = {"BASIC", "SIMPLE", "SEQ", "LOOP", "FNC", "DEB", "ADV", "ARR", "CRD", "WORK"};
constexpr const char* kGameTile = "ZezaVodi_SEQ";

const std::vector<FileKind>& fileKinds() {
  static const std::vector<FileKind> kinds = {
      {"Catalogue", "Xml/Listing.xml", Route::Shell, Fallback::BuiltInCopy, withBytes(kXml)},
      {"TileTexts", "Localization_Tutorials.txt", Route::Shell, Fallback::BuiltInCopy,
       withBytes({kJsonDeep, kJsonTypes, kJsonNoLanguage, kJsonHalfKeys})},
      {"FontList", "loadFonts.xml", Route::Shell, Fallback::BuiltInCopy, withBytes({kEntities, kNoNames, kDuplicated, kDeep})},
      {"InterfaceTexts", "langXML.xml", Route::Shell, Fallback::BuiltInCopy, withBytes({kDeep, kMinus5, kBillion, kNaN, kWordsForNumbers})},
      {"OnboardingTexts", "Xml/onBoardingXML.xml", Route::FirstStart, Fallback::BuiltInCopy, withBytes({kDeep, kMany, kBillion})},
      {"OnboardingArt", "GameSwf/onBoarding.art", Route::FirstStart, Fallback::LeftOut, withBytes({kDeep, kNoNames, kDuplicated})},
      {"SideScreenArt", "ScreensSwf/SideScreens.art", Route::Shell, Fallback::DamagedFiles, withBytes({kNoNames, kDuplicated, kBillion})},
      {"FeedbackArt", "iconSwf/feedBack.art", Route::Shell, Fallback::DamagedFiles,
       {kMissing, kEmpty, kTruncated, kRandom, kNoNames}},
      {"ShellArt", "DoccumentClass.art", Route::Shell, Fallback::DamagedFiles, withBytes({kNoNames, kDuplicated})},
      {"CategoryBarArt", "iconSwf/category.art", Route::Shell, Fallback::DamagedFiles,
       withBytes({kNoNames, kDuplicated, kMinus5})},
      {"TileTemplateArt", "iconSwf/TileTemplate.art", Route::Shell, Fallback::DamagedFiles,
       withBytes({kNoNames, kDuplicated, kBillion, kMinus5})},
      {"TileArt", "iconSwf/ZezaVodi_SEQ.art", Route::Shell, Fallback::LeftOut,
       {kMissing, kEmpty, kTruncated, kRandom, kFolder,
        {"an unknown base class",
         [](const std::string& w) { return text(replaceAll(w, std::regex("extends=\"Tile_SEQ\""), "extends=\"Nope\"")); }},
        kDuplicated}},
      {"PictureInTileArt", "iconSwf/DamagedPicture.png", Route::Shell, Fallback::LeftOut, kPictures,
       "iconSwf/ZezaVodi_SEQ.art"},
      {"GameArt", "GameSwf/ZezaVodi.art", Route::Game, Fallback::LeftOut, {kMissing, kEmpty, kTruncated, kRandom, kNoNames, kDuplicated}},
      {"LevelFile", "Xml/ZezaVodi.xml", Route::Game, Fallback::LeftOut,
       {kMissing, kEmpty, kTruncated, kRandom, kFlipped, kDeep, kMinus5, kNaN, kFirstTenLevels}},
  };
  return kinds;
}

// ---- One case --------------------------------------------------------------------

void writeDamage(const fs::path& file, const Damaged& d) {
  switch (d.kind) {
    case Damaged::Kind::Missing: break;
    case Damaged::Kind::Folder: fs::create_directories(file); break;
    case Damaged::Kind::LinkLoop: fs::create_symlink(file.filename(), file); break;
    case Damaged::Kind::Text: std::ofstream(file, std::ios::binary) << d.text; break;
  }
}

// Tiles the game selection of a category shows, by name.
std::vector<std::string> tilesShown(shell::DoccumentClass& doc) {
  std::vector<std::string> out;
  if (auto& strip = doc.selection()._iconContent)
    for (int i = 0; i < strip->numChildren(); ++i) {
      const std::string& n = strip->getChildAt(i)->name();
      if (n.find('_') != std::string::npos) out.push_back(n);
    }
  return out;
}

// One CTest case: a file kind and a share of its damages (at most
// kDamagesPerCase, so no case runs long), named "Kind" or "Kind_2".
struct TableCase {
  const FileKind* kind;
  size_t from, to;
  std::string name;
};
constexpr size_t kDamagesPerCase = 8;

std::vector<TableCase> tableCases() {
  std::vector<TableCase> out;
  for (const FileKind& k : fileKinds())
    for (size_t from = 0, part = 1; from < k.damages.size(); from += kDamagesPerCase, ++part)
      out.push_back({&k, from, std::min(from + kDamagesPerCase, k.damages.size()),
                     std::string(k.name) + (part > 1 ? "_" + std::to_string(part) : "")});
  return out;
}

// A case's name in gtest's messages.
void PrintTo(const TableCase& c, std::ostream* out) { *out << c.name << " (" << c.kind->path << ")"; }

// The messages the child reads, by language.
struct Messages {
  const char* game;
  const char* level;
  const char* ok;
};
const Messages& messagesIn(const std::string& lang) {
  static const Messages en{"This game cannot open right now. Please pick another game.",
                           "This level cannot open. Please play another level.", "OK"};
  static const Messages es{"Este juego no se puede abrir ahora. Elige otro juego.",
                           "Este nivel no se puede abrir. Juega otro nivel.", "Aceptar"};
  return lang == "es" ? es : en;
}

// Runs the cases: each damage one run of the app, walked and judged.
class CaseRunner {
 public:
  // What the child ends up with in one case, for the table of outcomes.
  std::string runCase(const FileKind& kind, const Damage& damage, const std::string& lang,
                      std::map<std::string, std::vector<std::string>>* tiles) {
    m_lang = lang;
    const cgtest::TempDir dir(std::string(kind.name) + "-" + std::to_string(m_case++));
    const fs::path data = overlayData(dir.path(), kind.holder ? fs::path(kind.holder) : fs::path(kind.path));
    if (kind.holder) {
      // The picture is put into the tile's own class; the tile art is a copy.
      std::string art = readFile(packagedData() / kind.holder);
      const size_t cls = art.find("<class ");
      const size_t end = art.find('>', cls);
      art.insert(end + 1, std::string("<image name=\"damagedPicture\" src=\"") + kind.path + "\" x=\"-40\" y=\"-40\"/>");
      std::ofstream(data / kind.holder, std::ios::binary) << art;
      writeDamage(data / kind.path, damage.apply(""));
    } else {
      writeDamage(data / kind.path, damage.apply(readFile(packagedData() / kind.path)));
    }
    cgtest::LogCapture logs;
    DamagedRun run(dir.path(), data, lang, kind.route == Route::FirstStart);
    if (!run.ok()) return "the app did not start";
    std::string outcome = walk(run, kind, tiles);
    if (::testing::Test::HasFailure()) std::cerr << "log of the failing case:\n" << logs.all();
    return outcome;
  }

 private:
  std::string walk(DamagedRun& run, const FileKind& kind, std::map<std::string, std::vector<std::string>>* tiles) {
    // Start-up: the questionnaire, the title, or the damaged-files screen.
    auto doc = [&run] { return run.doc(); };
    const bool started = run.waitFor(
        [&] {
          return run.damagedFilesShown() || run.find("//pages") ||
                 (doc() && doc()->title().logo && doc()->title().logo->stage());
        },
        40000);
    if (!started) {
      ADD_FAILURE() << "start-up reached no screen";
      return "no screen";
    }
    if (run.damagedFilesShown()) {
      run.wait(500);
      run.judge(std::string(kind.name) + " damaged files", run.find("//damagedFiles/card/closeBtn"));
      return "the damaged-files screen";
    }
    std::string outcome;
    if (kind.route == Route::FirstStart) {
      if (run.find("//pages")) {
        run.wait(300);
        // The shell's home screen waits under the pages.
        run.judge(std::string(kind.name) + " questionnaire", run.find("//onBoardingSkip"), run.find("//onBoardingArt"));
        run.tap(run.find("//onBoardingSkip"));
        outcome = "the questionnaire, whole; skip leads to the title";
      } else {
        outcome = "the questionnaire left for the next start; the title";
      }
      if (!run.waitFor([&] { return doc() && doc()->title().logo && doc()->title().logo->stage(); }, 30000)) {
        ADD_FAILURE() << "no title screen after the questionnaire";
        return outcome + " (no title)";
      }
    }
    run.wait(4000);  // the logo has typed its word
    run.judge(std::string(kind.name) + " title", doc()->title().logo.get());
    if (kind.route == Route::FirstStart) return outcome;

    run.tap(doc()->title().logo.get());
    run.wait(1000);
    run.judge(std::string(kind.name) + " categories", doc()->categories().settingBtn.get());
    if (kind.route == Route::Game) return openGame(run, kind);

    // The gear leads to the parental gate in front of the settings.
    run.tap(doc()->categories().settingBtn.get());
    run.wait(1000);
    if (run.damagedFilesShown()) {
      run.judge(std::string(kind.name) + " damaged files after the gear", run.find("//damagedFiles/card/closeBtn"));
      return "the damaged-files screen at the gear";
    }
    run.judge(std::string(kind.name) + " parental gate", run.find("//parentalLock/parental_lock/cancelBtn"));
    run.tap(run.find("//parentalLock/parental_lock/cancelBtn"));
    run.wait(500);
    EXPECT_FALSE(run.find("//parentalLock")) << "the gate's cancel leaves it open";
    size_t shown = 0;
    for (const char* code : kCategoryCodes) {
      doc()->callIconScreen(std::string("cat_") + code);
      run.wait(1000);
      const std::vector<std::string> names = tilesShown(*doc());
      shown += names.size();
      run.judge(std::string(kind.name) + " game selection " + code, doc()->selection().iconBack.get());
      if (tiles) (*tiles)[code] = names;
      std::set<std::string> once(names.begin(), names.end());
      EXPECT_EQ(once.size(), names.size()) << "a tile shows twice in " << code;
    }
    return "whole screens (" + std::to_string(shown) + " tiles)";
  }

  std::string openGame(DamagedRun& run, const FileKind& kind) {
    shell::DoccumentClass& doc = *run.doc();
    doc.callIconScreen("cat_SEQ");
    run.wait(1000);
    doc.loadGame(kGameTile);
    auto opened = [&doc] {
      return doc.launcher().gameInstance && doc.launcher().swf_Loader && doc.launcher().swf_Loader->numChildren() &&
             doc.launcher().bt && doc.launcher().bt->visible();
    };
    auto notice = [&run] { return run.find("//damagedGameCard") != nullptr; };
    run.waitFor([&] { return opened() || notice(); }, 15000);
    run.wait(1000);
    if (notice()) {
      auto* says = dynamic_cast<rt::TextField*>(run.find("//damagedGameCard/card/txt"));
      auto* ok = dynamic_cast<rt::TextField*>(run.find("//damagedGameCard/card/okBtn/txt"));
      EXPECT_TRUE(says && ok) << "the message has no text";
      if (says && ok) {
        EXPECT_EQ(says->text(), messagesIn(m_lang).game);
        EXPECT_EQ(ok->text(), messagesIn(m_lang).ok);
      }
      run.judge(std::string(kind.name) + " damaged game", run.find("//damagedGameCard/card/okBtn"));
      run.tap(run.find("//damagedGameCard/card/okBtn"));
      run.wait(300);
      EXPECT_FALSE(notice()) << "OK leaves the message open";
      run.judge(std::string(kind.name) + " game selection after the message", doc.selection().iconBack.get());
      return "back on the game selection with the message";
    }
    if (!opened()) {
      ADD_FAILURE() << "the game neither opened nor said it cannot";
      return "stuck";
    }
    // The level list: the open levels are those the child may play.
    std::vector<int> open;
    for (int page = 1; page <= 3; ++page)
      for (int b = 1; b <= 15; ++b)
        if (auto* button = dynamic_cast<rt::MovieClip*>(
                run.find("//selectionScreen" + std::to_string(page) + "/lvl" + std::to_string(b))))
          if (button->currentFrame() == 1) open.push_back(b + 15 * (page - 1));
    run.judge(std::string(kind.name) + " level list", doc.launcher().bt.get());
    if (open.empty()) {
      ADD_FAILURE() << "the level list opens no level";
      return "no level open";
    }
    std::string levels;
    for (int n : open) levels += (levels.empty() ? "" : ", ") + std::to_string(n);
    std::string outcome = "the level list, level " + levels + " open";
    // A first level that cannot be read says so when tapped.
    if (open.front() != 1) {
      run.tap(run.find("//selectionScreen1/lvl1"));
      run.wait(500);
      auto* dialog = run.find("//dialog");
      auto* says = dynamic_cast<rt::TextField*>(run.find("//dialog/popUP/txt"));
      EXPECT_TRUE(dialog && dialog->visible() && says) << "no message for the unreadable level";
      if (says) EXPECT_EQ(says->text(), messagesIn(m_lang).level);
      run.judge(std::string(kind.name) + " unreadable level", dialog);
      outcome += "; level 1 says it cannot open";
    }
    return outcome;
  }

  int m_case = 0;
  std::string m_lang;
};

class DamagedPackagedFiles : public ::testing::TestWithParam<TableCase>, protected CaseRunner {};

TEST_P(DamagedPackagedFiles, EveryDamageEndsInWholeScreensOrAClearMessage) {
  const FileKind& kind = *GetParam().kind;
  // What the whole packaged data shows, for the shell's screens to match.
  std::map<std::string, std::vector<std::string>> intact;
  if (kind.route == Route::Shell) {
    const Damage none{"none", [](const std::string& w) { return text(w); }};
    const FileKind whole{kind.name, kind.holder ? kind.holder : kind.path, Route::Shell, kind.fallback, {}};
    ASSERT_EQ(runCase(whole, none, "en", &intact).rfind("whole screens", 0), 0u);
  }
  std::ostringstream table;
  for (size_t i = GetParam().from; i < GetParam().to; ++i) {
    const Damage& d = kind.damages[i];
    SCOPED_TRACE(std::string(kind.name) + ": " + d.name);
    std::map<std::string, std::vector<std::string>> tiles;
    const std::string outcome = runCase(kind, d, "en", &tiles);
    table << "  " << kind.name << " | " << d.name << " | " << outcome << "\n";
    // Only a file without a stand-in may end in the damaged-files screen.
    if (kind.fallback != Fallback::DamagedFiles)
      EXPECT_EQ(outcome.find("damaged-files"), std::string::npos) << "the app gave up on a file it has a stand-in for";
    if (tiles.empty()) continue;
    // Every tile of every category, each once and in its place; a damaged
    // tile's own art leaves out that tile alone.
    for (const auto& [code, names] : intact) {
      std::vector<std::string> expected = names;
      if (kind.holder || std::string(kind.path).rfind("iconSwf/ZezaVodi_SEQ", 0) == 0)
        if (std::find(tiles[code].begin(), tiles[code].end(), kGameTile) == tiles[code].end())
          std::erase(expected, std::string(kGameTile));
      EXPECT_EQ(tiles[code], expected) << "the game selection of " << code;
    }
  }
  std::cout << "outcomes (file kind | damage | what the child sees):\n" << table.str();
}

// In Spanish too: the stand-ins give the Spanish texts, they fit, and a
// damaged game or level says so in Spanish.
TEST(DamagedPackagedFilesInSpanish, GiveWholeSpanishScreensAndSpanishMessages) {
  const std::pair<const char*, const char*> cases[] = {
      {"TileTexts", "missing"},       {"TileTexts", "no language"},       {"InterfaceTexts", "random bytes"},
      {"FontList", "missing"},        {"Catalogue", "truncated"},         {"OnboardingTexts", "missing"},
      {"LevelFile", "missing"},       {"LevelFile", "levels 1-10 unreadable"},
  };
  CaseRunner runner;
  std::ostringstream table;
  for (const auto& c : cases) {
    const std::string kindName = c.first, damageName = c.second;
    SCOPED_TRACE(std::string(kindName) + ": " + damageName);
    const auto kind = std::find_if(fileKinds().begin(), fileKinds().end(),
                                   [&](const FileKind& k) { return k.name == kindName; });
    ASSERT_NE(kind, fileKinds().end());
    const auto damage = std::find_if(kind->damages.begin(), kind->damages.end(),
                                     [&](const Damage& d) { return d.name == damageName; });
    ASSERT_NE(damage, kind->damages.end());
    std::map<std::string, std::vector<std::string>> tiles;
    const std::string outcome = runner.runCase(*kind, *damage, "es", &tiles);
    EXPECT_EQ(outcome.find("damaged-files"), std::string::npos);
    table << "  " << kindName << " | " << damageName << " | es | " << outcome << "\n";
  }
  std::cout << "outcomes in Spanish (file kind | damage | language | what the child sees):\n" << table.str();
}

INSTANTIATE_TEST_SUITE_P(FileKinds, DamagedPackagedFiles, ::testing::ValuesIn(tableCases()),
                         [](const ::testing::TestParamInfo<TableCase>& info) { return info.param.name; });

}  // namespace
}  // namespace damage
