/*
 * Chooses the interface language and keeps two text tables for it: the numbered interface texts
 * with their sizes, and the game texts by key. Both load asynchronously and fall back on copies
 * built into the program. A choice in the language dialog reloads the interface table first; its
 * arrival, good or bad, ends in afterTextsArrived, which closes the dialog and starts the game
 * text load for the same language. The language must therefore be set before either load is read,
 * and the font service must exist before a field is styled.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/Art.h"
#include "platform/Device.h"
#include "platform/Loaders.h"
#include "platform/Log.h"
#include "platform/TextField.h"
#include "services/FirebaseHandler.h"
#include "shell/ShellTexts.h"
#include "shell/BuiltInFiles.h"

#include "shell/Clips.h"
#include "shell/DoccumentClass.h"

namespace shell {

namespace {

std::string lower(std::string s) {
  // The cast to unsigned char is needed because tolower is undefined for negative values, which a
  // byte outside ASCII can have where char is signed.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The number at the end of a name ("lang12" -> 12), or 0.
int trailingNumber(const std::string& name) {
  size_t i = name.size();
  while (i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1]))) --i;
  // Five or more digits also count as no number, which keeps stoi within int: "lang1234" gives
  // 1234, "lang12345" gives 0.
  if (i == name.size() || name.size() - i > 4) return 0;
  return std::stoi(name.substr(i));
}

// How many buttons the dialog code looks for in the art; it offers only the first two and hides
// the rest.
constexpr int kLanguageButtons = 16;
// Point sizes the interface texts may ask for; any other is out of range.
constexpr double kMinTextSize = 6, kMaxTextSize = 200, kDefaultTextSize = 30;

// The size the built-in table gives the text at `index` of language `code`.
double builtInTextSize(const std::string& code, size_t index) {
  // Parsed afresh at each call, which happens just for an entry whose own size cannot be used.
  pugi::xml_document doc;
  const std::string_view copy = builtInFile(ShellTexts::LANG_FILE);
  if (!doc.load_buffer(copy.data(), copy.size())) return kDefaultTextSize;
  // Counts the DATAB elements from 0, the same way readLangTable numbers its texts.
  size_t i = 0;
  for (pugi::xml_node d : doc.child("LOADSWF").child(code.c_str()).children("DATAB"))
    if (i++ == index) {
      const double pt = d.attribute("SIZE").as_double(kDefaultTextSize);
      // The built-in size is checked too, because this also runs while the built-in table itself
      // is being read; the default of 30 then ends the search.
      return pt >= kMinTextSize && pt <= kMaxTextSize ? pt : kDefaultTextSize;
    }
  return kDefaultTextSize;
}
constexpr int kDialogHeadingPos = 39;
// Given as an explicit size, so the table's size for the heading is not used.
constexpr double kDialogHeadingSize = 40;

}  // namespace

ShellTexts::ShellTexts(DoccumentClass& shell) : m_shell(shell) {}

ShellTexts::~ShellTexts() {
  // Pending loads and listeners capture this object, so they are cancelled before its members go.
  m_scope.cancel();
  if (m_langLoad) m_langLoad->cancel();
  takeOffAsOwnerGoes({selectLangMC.get()});
}

// ---- Language ---------------------------------------------------------------

void ShellTexts::detectLanguage() {
  const auto& prefs = rt::Device::get().preferredLanguages();
  // Only the first preferred language counts, cut to two letters: "EN-us" becomes "en".
  const std::string candidate = lower(prefs.empty() ? std::string() : prefs.front().substr(0, 2));
  language = "en";
  languagectr = 1;
  for (size_t i = 0; i < availableLanguages.size(); ++i) {
    if (availableLanguages[i] == candidate) {
      language = candidate;
      // Counts from 1, as the dialog's buttons and the frames of the settings page's language
      // button do: index 1 gives 2, which is "lang2".
      languagectr = static_cast<int>(i) + 1;
      break;
    }
  }
}

void ShellTexts::chooseFont() {
  // Both languages use the same face.
  customFont = "Lilita One";
  customFontClass = "LilitaOneFont";
}

// ---- Interface text table -------------------------------------------------------

void ShellTexts::loadXMLang() {
  // The table is empty from here until the load ends; meanwhile langText gives an empty text and
  // styleLangText leaves its field alone.
  langValArr.clear();
  langValSizeArr.clear();
  // Only the newest load fills the table, so two quick choices never append twice.
  if (m_langLoad) m_langLoad->cancel();
  // A scope of its own lets this load be cancelled without ending the game text listener, which
  // hangs on m_scope.
  m_langLoad = m_scope.child();
  rt::loadXml(
      LANG_FILE, [this](rt::XmlPtr doc) { processXMLang(*doc); },
      [this](const std::string& message) {
        // A failed read takes the same last step as a good one, so a language choice is still
        // completed.
        useBuiltInTexts("it cannot be read (" + message + ")");
        afterTextsArrived();
      },
      m_langLoad->token());
}

// Fills both arrays in step, so one position serves text and size. An unusable size is replaced
// for that entry alone, while a missing language or too few texts reject the whole table. Entries
// read before a rejection stay until the next call clears them.
bool ShellTexts::readLangTable(const pugi::xml_document& doc, const char* source, std::string& why) {
  langValArr.clear();
  langValSizeArr.clear();
  const pugi::xml_node top = doc.child("LOADSWF");
  // The table names its languages in capitals: "en" is looked up as "EN".
  const std::string code = upper(language);
  const pugi::xml_node lang = top.child(code.c_str());
  // Checking after the child lookup works because pugixml answers a lookup on an empty node with
  // another empty node.
  if (!top) {
    why = "it has no LOADSWF root element";
    return false;
  }
  if (!lang) {
    why = "it has no texts for language " + code;
    return false;
  }
  for (pugi::xml_node d : lang.children("DATAB")) {
    langValArr.emplace_back(d.text().get());
    const pugi::xml_attribute size = d.attribute("SIZE");
    // NAN marks an absent attribute. Text that is no number reads as 0 in pugixml and so ends in
    // the range check below, as a SIZE of 250 does.
    double pt = size.as_double(NAN);
    if (!size || !std::isfinite(pt)) {
      // The text has already been appended, so its own index is the array's size less one.
      pt = builtInTextSize(code, langValArr.size() - 1);
      rt::log(std::string(source) + ": " + code + " text " + std::to_string(langValArr.size() - 1) +
              " has no SIZE number; the built-in size " + std::to_string(static_cast<int>(pt)) + " is used");
    } else if (pt < kMinTextSize || pt > kMaxTextSize) {
      pt = builtInTextSize(code, langValArr.size() - 1);
      rt::log(std::string(source) + ": " + code + " text " + std::to_string(langValArr.size() - 1) + " has SIZE " +
              size.value() + ", outside " + std::to_string(static_cast<int>(kMinTextSize)) + ".." +
              std::to_string(static_cast<int>(kMaxTextSize)) + "; the built-in size " +
              std::to_string(static_cast<int>(pt)) + " is used");
    }
    langValSizeArr.push_back(pt);
  }
  // Only a shortage rejects the table; extra texts are kept.
  if (static_cast<int>(langValArr.size()) < LANG_TEXT_COUNT) {
    why = "its " + code + " table holds " + std::to_string(langValArr.size()) + " texts, fewer than " +
          std::to_string(LANG_TEXT_COUNT);
    return false;
  }
  return true;
}

void ShellTexts::useBuiltInTexts(const std::string& why) {
  // Screens never show the art's placeholder texts: the table the program
  // was built with stands in for a packaged file that is damaged or missing.
  rt::log(std::string(LANG_FILE) + ": " + why + "; the interface texts built into the app are used");
  // Reading the built-in copy clears what a rejected file left behind, so texts of the two sources
  // do not mix.
  pugi::xml_document builtIn;
  std::string problem;
  const std::string_view copy = builtInFile(LANG_FILE);
  if (!builtIn.load_buffer(copy.data(), copy.size()) ||
      !readLangTable(builtIn, "built-in interface texts", problem))
    rt::log("the built-in interface texts cannot be read either (" + problem + ")");
}

void ShellTexts::processXMLang(const pugi::xml_document& doc) {
  std::string why;
  if (!readLangTable(doc, LANG_FILE, why)) useBuiltInTexts(why);
  afterTextsArrived();
}

void ShellTexts::afterTextsArrived() {
  chooseFont();
  // After a language choice both tables follow the new language, whether or
  // not the dialog is still open, so interface and game texts always agree.
  const bool dialogOpen = selectLangMC != nullptr;
  // Both conditions are noted before closeBox can take the dialog away, and the flag is cleared so
  // that one choice causes one refresh.
  const bool changed = m_languageChanged;
  m_languageChanged = false;
  if (dialogOpen) closeBox();
  // In the first load, with no dialog and no choice made, nothing is refreshed: startTextsAndFonts
  // has already made the game text file.
  if (dialogOpen || changed) refreshText();
}

std::string ShellTexts::langText(int pos) const {
  // The signed check comes before the cast, since -1 would turn into a huge index. Here and in
  // langSize a bad position is logged and gives an empty value.
  if (pos < 0 || pos >= static_cast<int>(langValArr.size())) {
    rt::log("interface text " + std::to_string(pos) + " is not in the table (" + std::to_string(langValArr.size()) +
            " texts)");
    return "";
  }
  return langValArr[static_cast<size_t>(pos)];
}

double ShellTexts::langSize(int pos) const {
  if (pos < 0 || pos >= static_cast<int>(langValSizeArr.size())) {
    rt::log("interface text size " + std::to_string(pos) + " is not in the table");
    return 0;
  }
  return langValSizeArr[static_cast<size_t>(pos)];
}

bool ShellTexts::styleLangText(rt::DisplayObject* field, int pos, std::optional<std::string> colour,
                                   std::optional<double> size) {
  // Unlike langText, a bad position does not blank anything on screen. A true result means that
  // the position was valid, not that the font service has styled the field.
  if (pos < 0 || pos >= static_cast<int>(langValArr.size())) {
    rt::log("interface text " + std::to_string(pos) + " is not in the table; '" +
            (field ? field->name() : std::string("?")) + "' keeps its text");
    return false;
  }
  // A size from the caller wins over the table's.
  initText(field, langValArr[static_cast<size_t>(pos)], size ? *size : langSize(pos), std::move(colour));
  return true;
}

void ShellTexts::initText(rt::DisplayObject* field, const std::string& text, double size,
                              std::optional<std::string> colour) {
  if (!fontLoader) {
    rt::log("initFont: the font service does not exist yet");
    return;
  }
  fontLoader->initFont(field, customFont, customFontClass, text, size, std::move(colour));
}

// ---- Game text table ------------------------------------------------------------

void ShellTexts::listenForGameTexts() {
  rt::ListenOptions o;
  // refreshText registers again under this same key after each language change.
  o.key = "ShellTexts.ongamejsonComplete";
  o.token = m_scope.token();
  m_shell.stage().addEventListener(jsonFile::COMPLETE, [this](rt::Event&) { ongamejsonComplete(); }, o);
}

namespace {

// The texts of `language` in a game text file, by key; false with `why`
// when the file is not a JSON object with an object for the language.
bool readGameTexts(const std::string& text, const std::string& language, GameTexts& out, std::string& why) {
  // With exceptions switched off, nlohmann json reports broken input as a discarded value, which
  // the next check catches.
  nlohmann::json all = nlohmann::json::parse(text, nullptr, false);
  if (all.is_discarded() || !all.is_object()) {
    why = "it is not a JSON object";
    return false;
  }
  auto it = all.find(language);
  if (it == all.end() || !it->is_object()) {
    why = "it has no texts for '" + language + "'";
    return false;
  }
  for (auto& [key, value] : it->items()) {
    if (!value.is_string()) {
      rt::log(std::string(jsonFile::FILE) + ": '" + language + "' text of '" + key + "' is not text; skipped");
      continue;
    }
    // A key already in `out` keeps the text it has.
    if (!out.count(key)) out[key] = value.get<std::string>();
  }
  return true;
}

}  // namespace

void ShellTexts::ongamejsonComplete() {
  // An older file's announcement while a newer one is still loading is not
  // for us: the newest file is read when it arrives.
  if (!localize || !localize->arrived()) return;
  // Filled aside and put in place as the last step, so `jsongamedata` does not show a half-filled
  // table.
  auto table = std::make_shared<GameTexts>();
  std::string why;
  if (!readGameTexts(localize->gamelangData, language, *table, why)) {
    table->clear();
    (void)useBuiltInCopy(jsonFile::FILE, why);
  }
  // A key the file lacks (or gives as no text) comes from the built-in copy,
  // so no tile or card ever shows a raw key.
  GameTexts builtIn;
  std::string ignored;
  if (readGameTexts(std::string(builtInFile(jsonFile::FILE)), language, builtIn, ignored)) {
    size_t added = 0;
    // emplace adds only absent keys, so the file's text wins. If the file has 10 of 12 built-in
    // keys, 2 are added and the log names 2.
    for (auto& [key, text] : builtIn) added += table->emplace(key, text).second ? 1 : 0;
    if (added && !why.empty()) added = 0;  // already said: the whole copy is used
    if (added)
      rt::log(std::string(jsonFile::FILE) + " lacks " + std::to_string(added) + " '" + language +
              "' texts; they come from the copy built into the app");
  }
  jsongamedata = std::move(table);
}

std::string ShellTexts::gameText(const std::string& key) const {
  return shell::gameText(jsongamedata.get(), key);
}

void ShellTexts::makeFontService() { fontLoader = std::make_shared<loadFont>(); }

// Replaces the former file object, so the check in ongamejsonComplete asks about the newest file.
void ShellTexts::makeGameTextFile() { localize = std::make_shared<jsonFile>(m_shell.stage()); }

void ShellTexts::startTextsAndFonts() {
  // Comes first because both tables are picked by the language.
  detectLanguage();
  makeFontService();
  makeGameTextFile();
  listenForGameTexts();
  loadXMLang();
}

// ---- Language dialog -----------------------------------------------------------

void ShellTexts::langSelectFN() {
  // A dialog that is still open goes first, so at most one is held; if the art cannot be made,
  // none is left.
  takeOff(selectLangMC);
  rt::ClipPtr dlg = rt::ArtLibrary::instance().create("selectLanguage");
  if (!dlg) return;  // logged by the library
  dlg->setName("selectLangMC");
  m_shell.stage().addChild(dlg);
  m_shell.scalingheight(dlg.get(), 1.0);
  dlg->setPos(m_shell._width / 2, m_shell._height / 2);
  // Listeners belong to the dialog: they end with it.
  const rt::Token tok = dlg->ownScope().token();
  auto listen = [&tok](rt::DisplayObject* o, std::function<void(rt::Event&)> fn) {
    rt::ListenOptions opt;
    opt.token = tok;
    o->addEventListener(rt::ev::CLICK, std::move(fn), opt);
  };
  if (auto* close = dlg->getChildByName("closeBtn")) listen(close, [this](rt::Event&) { closeBox(); });
  else rt::log("selectLanguage has no closeBtn");
  for (int n = 1; n <= kLanguageButtons; ++n) {
    auto* btn = dlg->getChildByName("lang" + std::to_string(n));
    if (!btn) {
      rt::log("selectLanguage has no lang" + std::to_string(n));
      continue;
    }
    if (n > 2) {
      btn->setVisible(false);
      btn->setMouseEnabled(false);
      // The clips inside a hidden button are switched off as well, not just the button itself.
      if (btn->isContainer()) static_cast<rt::Container*>(btn)->setMouseChildren(false);
      continue;
    }
    if (btn->isContainer())
      if (auto* tick = static_cast<rt::Container*>(btn)->getChildByName("selected")) tick->setVisible(false);
    // The tick of both offered buttons is hidden by now; the one for the current language is shown
    // again after the loop.
    listen(btn, [this](rt::Event& e) { setLangSelection(e); });
  }
  if (auto* heading = dlg->getChildByName("priorityTxt"))
    styleLangText(heading, kDialogHeadingPos, "0x000000", kDialogHeadingSize);
  if (auto* current = dlg->findPath("lang" + std::to_string(languagectr) + "/selected")) current->setVisible(true);
  selectLangMC = std::move(dlg);
}

void ShellTexts::setLangSelection(rt::Event& tap) {
  // A target that is no display object becomes null, which the other overload logs and ignores.
  setLangSelection(dynamic_cast<rt::DisplayObject*>(tap.currentTarget));
}

void ShellTexts::setLangSelection(rt::DisplayObject* button) {
  // The number comes from the button's name: "lang2" gives 2 and selects index 1 of the available
  // languages.
  const int n = button ? trailingNumber(button->name()) : 0;
  if (n < 1 || n > static_cast<int>(availableLanguages.size())) {
    rt::log("setLangSelection: '" + (button ? button->name() : std::string()) + "' is not a language button");
    return;
  }
  if (selectLangMC) {
    for (int i = 1; i <= 2; ++i)
      if (auto* tick = selectLangMC->findPath("lang" + std::to_string(i) + "/selected")) tick->setVisible(false);
    if (auto* tick = selectLangMC->findPath("lang" + std::to_string(n) + "/selected")) tick->setVisible(true);
  }
  languagectr = n;
  language = availableLanguages[static_cast<size_t>(n - 1)];
  if (rt::Container* page = m_shell.settingsCanvas())
    if (auto* btn = page->clip("setLanguage")) btn->gotoAndStop(languagectr);
  // Set before the load starts, because afterTextsArrived reads it; it carries the choice even if
  // the dialog has been closed by then. Tapping the current language reloads too.
  m_languageChanged = true;
  loadXMLang();
  m_shell.sendEvent(services::FirebaseHandler::events.LANGUAGE_CHANGE,
                    {{services::FirebaseHandler::params.TOOL_NAME, "Language_Btn"}});
}

void ShellTexts::closeBox() {
  // Keeps the click sound from playing when no dialog is open. The sound is heard both for the
  // close button and when a chosen language arrives.
  if (!selectLangMC) return;
  shell::playClickSound3();
  takeOff(selectLangMC);
}

void ShellTexts::refreshText() {
  // The game texts are read again for a new language, which ongamejsonComplete looks up only when
  // the file arrives.
  makeGameTextFile();
  listenForGameTexts();
  rt::Container* page = m_shell.settingsCanvas();
  if (!page) return;  // other screens take the new language when next built
  styleSettingsCaptions(page);
}

void ShellTexts::styleSettingsCaptions(rt::Container* page) {
  struct Caption {
    const char* path;
    int pos;
    const char* colour;
  };
  // Each entry pairs a field's path with its position in the interface table; no size is given, so
  // the table's size applies. A field that the art lacks is passed over without a log line.
  for (const Caption& c : {Caption{"restoreBtn/txt", 51, "0xFFFFFF"}, Caption{"vembylink/emailtxt", 53, "0x000000"},
                           Caption{"FeedBackBtn/txt", 70, "0xFFFFFF"}}) {
    if (auto* field = page->findPath(c.path)) styleLangText(field, c.pos, c.colour);
  }
}

}  // namespace shell
