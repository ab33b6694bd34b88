#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "platform/Events.h"
#include "platform/Loaders.h"
#include "platform/MovieClip.h"
#include "platform/Scope.h"
#include "platform/Stage.h"
#include "shell/jsonFile.h"
#include "shell/loadFont.h"

namespace shell {

// The game text table of one language: text by key (tile names, category
// titles and every game text keyed by its English wording).
using GameTextTable = std::map<std::string, std::string>;

// The app shell's one main object, reached everywhere as
// DoccumentClass::instance. It holds the shell's shared state and screens;
// the start-up sequence that drives it is added on top of these operations.
class DoccumentClass {
 public:
  static DoccumentClass* instance;

  // Packaged files the shell reads.
  static constexpr const char* SHELL_ART = "DoccumentClass.art";
  static constexpr const char* LANG_FILE = "langXML.xml";
  static constexpr const char* CLICK_SOUND = "Bubble Correct Answer.mp3";
  static constexpr const char* CLICK_SOUND2 = "Pop_Bubbles_07.mp3";
  static constexpr const char* CLICK_SOUND3 = "Select puzzle piece- Click.mp3";
  // The interface text table holds at least this many texts per language.
  static constexpr int LANG_TEXT_COUNT = 109;

  // Becomes `instance`. The screen size starts as the stage's, in landscape.
  DoccumentClass();
  ~DoccumentClass();
  DoccumentClass(const DoccumentClass&) = delete;
  DoccumentClass& operator=(const DoccumentClass&) = delete;

  // The display root of the current runtime.
  [[nodiscard]] static rt::Stage& stage();
  rt::Stage* _stage = nullptr;
  double _width = 0, _height = 0;  // landscape screen size
  bool iphoneX = false;            // notched screen
  // The shell's root clip (frame 1 home, 4 settings page, 6 feedback page), once made.
  rt::ClipPtr root;

  // Loads the shell's own art package into the shared class name space.
  void loadShellArt(std::function<void(bool ok)> done = nullptr);

  // ---- Click sounds: each starts a new, untracked play of its file at once.
  static void playClickSound(rt::Event& tap);  // "Bubble Correct Answer.mp3"; the tap is not read
  static void playClickSound();
  static void playClickSound2();  // "Pop_Bubbles_07.mp3": level, category and tile presses
  static void playClickSound3();  // "Select puzzle piece- Click.mp3": back and close

  // ---- Load screen (at most one).
  void addLoadScreen();
  void removeLoadScreen();
  rt::ClipPtr loadingScreen;

  // ---- Fitting with the shell's landscape size, keeping the aspect ratio.
  void scalingheight(rt::DisplayObject* clip, double fraction) const;
  void scalingwidth(rt::DisplayObject* clip, double fraction) const;

  // ---- Language and text tables.
  std::string language;
  std::vector<std::string> availableLanguages{"en", "es"};
  int languagectr = 1;  // 1-based place of `language`; the settings page's language button frame
  std::vector<std::string> langValArr;  // interface texts by position
  std::vector<double> langValSizeArr;   // their font sizes in points
  // The game text table of the current language; null until the file first arrives.
  std::shared_ptr<const GameTextTable> jsongamedata;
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
  void processXMLang(const pugi::xml_document& doc);
  void chooseFont();
  // The listener of "gamejsonComplete": takes the current language's table
  // from the newest game text file.
  void ongamejsonComplete();
  // Attaches ongamejsonComplete to the stage's "gamejsonComplete" (once).
  void listenForGameTexts();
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

  // Interface text / size at a position; "" / 0 with a log line when absent.
  [[nodiscard]] std::string langText(int pos) const;
  [[nodiscard]] double langSize(int pos) const;
  // Styles a field with the interface text at `pos` (its table size unless
  // `size` is given). With the position absent the field keeps what it shows.
  bool styleLangText(rt::DisplayObject* field, int pos, std::optional<std::string> colour,
                     std::optional<double> size = std::nullopt);
  // The game text of a key; a missing key (or no table yet) gives the key
  // itself and a log line, so the child still sees a word.
  [[nodiscard]] std::string gameText(const std::string& key) const;
  [[nodiscard]] static std::string gameText(const GameTextTable* table, const std::string& key);
  // Styles a field with the font service and the current font.
  void initText(rt::DisplayObject* field, const std::string& text, double size,
                std::optional<std::string> colour = std::nullopt);

  // The settings page's canvas `bg` while the root clip shows frame 4, else nullptr.
  [[nodiscard]] rt::Container* settingsCanvas() const;

  // Analytics: where the shell's events go (FirebaseHandler::fireEvent;
  // tests put their own recorder here).
  using Params = std::map<std::string, std::string>;
  std::function<void(const std::string& event, const Params& params)> fireEvent;

 private:
  std::unique_ptr<rt::Scope> m_langLoad;  // the interface text load under way
  bool m_languageChanged = false;         // a choice awaits its texts
  rt::Scope m_scope;                      // the shell's own listeners and loads
};

}  // namespace shell
