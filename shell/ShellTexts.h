#pragma once
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "platform/MovieClip.h"
#include "platform/Scope.h"
#include "shell/GameContract.h"
#include "shell/jsonFile.h"
#include "shell/loadFont.h"

namespace shell {

class DoccumentClass;

// The shell's language, its two text tables (the interface texts of
// langXML.xml by position, the game texts by key), the font choice and the
// language dialog.
class ShellTexts {
 public:
  static constexpr const char* LANG_FILE = "langXML.xml";
  // The interface text table holds at least this many texts per language.
  static constexpr int LANG_TEXT_COUNT = 109;

  explicit ShellTexts(DoccumentClass& shell);
  ~ShellTexts();
  ShellTexts(const ShellTexts&) = delete;
  ShellTexts& operator=(const ShellTexts&) = delete;
  // Cancels every listener, timer and load this concern has pending.
  void cancelPending() { m_scope.cancel(); }

  std::string language;
  std::vector<std::string> availableLanguages{"en", "es"};
  int languagectr = 1;  // 1-based place of `language`; the settings page's language button frame
  std::vector<std::string> langValArr;  // interface texts by position
  std::vector<double> langValSizeArr;   // their font sizes in points
  // The game text table of the current language; null until the file first arrives.
  std::shared_ptr<const GameTexts> jsongamedata;
  std::string customFont;       // "" until the interface texts first arrive
  std::string customFontClass;  // ""  ditto
  std::shared_ptr<loadFont> fontLoader;
  std::shared_ptr<jsonFile> localize;
  rt::ClipPtr selectLangMC;  // the language dialog while open

  // Language from the device's first preferred language: "en" or "es", anything else "en".
  void detectLanguage();
  // Empties the interface text table and loads langXML.xml; on arrival
  // processXMLang fills it (a newer call drops an older load).
  void loadXMLang();
  // A file that cannot be read, lacks the language or holds fewer than
  // LANG_TEXT_COUNT texts of it is replaced by the built-in table (logged).
  void processXMLang(const pugi::xml_document& doc);
  void chooseFont();
  // The listener of "gamejsonComplete": takes the current language's table
  // from the newest game text file.
  void ongamejsonComplete();
  // Attaches ongamejsonComplete to the stage's "gamejsonComplete" (once).
  void listenForGameTexts();
  // The font service and the game text file (made at start-up, in that order).
  void makeFontService();
  void makeGameTextFile();
  // What the start-up sequence does for the text tables and fonts, in order:
  // detectLanguage, the font service, the game text file and its listener,
  // then loadXMLang.
  void startTextsAndFonts();

  // The language dialog.
  void langSelectFN();
  void setLangSelection(rt::Event& tap);
  void setLangSelection(rt::DisplayObject* button);
  void closeBox();
  void refreshText();
  // The settings page's captions in the current language.
  void styleSettingsCaptions(rt::Container* page);

  // Interface text / size at a position; "" / 0 with a log line when absent.
  [[nodiscard]] std::string langText(int pos) const;
  [[nodiscard]] double langSize(int pos) const;
  // Styles a field with the interface text at `pos` (its table size unless
  // `size` is given). With the position absent the field keeps what it shows.
  bool styleLangText(rt::DisplayObject* field, int pos, std::optional<std::string> colour,
                     std::optional<double> size = std::nullopt);
  // The game text of a key (see shell::gameText).
  [[nodiscard]] std::string gameText(const std::string& key) const;
  // Styles a field with the font service and the current font.
  void initText(rt::DisplayObject* field, const std::string& text, double size,
                std::optional<std::string> colour = std::nullopt);

 private:
  // Fills the table from `doc` in the current language; false with `why`
  // when it is not a whole table.
  bool readLangTable(const pugi::xml_document& doc, const char* source, std::string& why);
  void useBuiltInTexts(const std::string& why);
  void afterTextsArrived();

  DoccumentClass& m_shell;
  std::unique_ptr<rt::Scope> m_langLoad;  // the interface text load under way
  bool m_languageChanged = false;         // a choice awaits its texts
  rt::Scope m_scope;
};

}  // namespace shell
