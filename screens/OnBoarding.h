#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Loop.h"
#include "platform/MovieClip.h"
#include "platform/Scope.h"
#include "platform/Stage.h"
#include "shell/Neighbours.h"

namespace pugi {
class xml_document;
}

namespace screens {

// The parents' first-run questionnaire: eleven pages of one art clip (a
// welcome, the child's interests, five yes/no questions, things to improve,
// two analysing pages that move on by themselves and a last page with the
// privacy and terms links). The answers only pace the pages; nothing is
// kept but "onBoarding" FirstTime, set on reaching the last page. A skip at
// the top leaves at any page before the last; the questionnaire then comes
// back at the next start.
class onBoarding : public shell::OnBoardingScreen {
 public:
  static constexpr const char* ART = "GameSwf/onBoarding.art";
  static constexpr const char* ART_CLASS = "onBoarding";
  static constexpr const char* QUESTIONS = "Xml/onBoardingXML.xml";
  static constexpr const char* RECORD = "onBoarding";
  static constexpr double ANALYSING1_MS = 2000;
  static constexpr double ANALYSING2_MS = 5000;

  explicit onBoarding(rt::Stage& stage);
  ~onBoarding() override;
  onBoarding(const onBoarding&) = delete;
  onBoarding& operator=(const onBoarding&) = delete;

  void setHome(const std::string& font, const std::string& fontClass, shell::loadFont* fonts,
               const std::string& lang, bool allow, bool iphoneX) override;

  // On to the next page: its texts, voice, buttons and set-up.
  void nextPage();
  // The skip at the top (pages 1 to 10): leaves the questionnaire undone.
  void onBoardingSkip();

  [[nodiscard]] bool ended() const { return m_ended; }

  std::string language = "en";
  std::string customFont, customFontClass;
  shell::loadFont* fontLoader = nullptr;
  std::vector<std::string> langValArr;  // the seven question texts of the language
  int queCount = 0;                     // the next question text to show
  rt::MovieClip* PAGE = nullptr;        // the page clip `pages`
  rt::ClipPtr skipBtn;                  // the top skip while on the screen
  // The voice lines started on the page on show (0: none).
  std::array<int, 4> sounds{};
  double _width = 0, _height = 0;

 private:
  // The question texts of the language, or the built-in copy's when the
  // file lacks any of them.
  void processXMLang(const pugi::xml_document& doc);
  bool readQuestions(const pugi::xml_document& doc);
  // Ends the questionnaire undone, as "maybe later" does.
  void leaveForNextStart(const std::string& why);
  static constexpr size_t kQuestionTexts = 7;
  void postloader();
  void addTopSkip();
  void coverScreen();
  void pageTexts();
  void pageButtons();
  void checking(const std::string& label);
  // The interest buttons or check boxes (prefix1 onward): faces for the
  // language, marks hidden, each answering taps; the next button dim.
  void choices(const char* prefix, int count, const char* mark,
               const std::function<void(rt::MovieClip*, int)>& tapped);
  void likebtnTapped(rt::MovieClip* button, int number);
  void checkTapped(rt::MovieClip* box);
  void onLastPage();
  void lastSkip();
  void enableNext(bool on);
  [[nodiscard]] bool anyShown(const char* prefix, int count, const char* mark) const;

  // Draws a text field of the page (or of `in`) through the font service.
  void text(const std::string& name, const std::string& words, double size, const char* colour = "0x000000");
  void text(rt::Container* in, const std::string& path, const std::string& words, double size, const char* colour);
  void face(rt::DisplayObject* button) const;
  void onTap(rt::DisplayObject* target, std::function<void()> action);
  // Voice lines: plays `lines` one after another, the i-th in sounds[slot + i].
  void voice(std::vector<std::string> lines, int slot = 0);
  void stopVoices();
  [[nodiscard]] bool voiceOn() const;

  rt::Stage& m_stage;
  rt::Scope m_scope;      // the loads, the page timer and the top skip
  rt::Scope m_pageScope;  // the taps of the page on show
  rt::Task tmr;           // the analysing page's timer
  bool m_ended = false;
  bool m_lastSkipUsed = false;
};

}  // namespace screens
