#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/MovieClip.h"
#include "platform/Scope.h"
#include "platform/Stage.h"

namespace screens {

// The feedback survey: the questions of Xml/feedback_page.xml one at a
// time, one or several choices each, then a connectivity probe and a form
// post of the answers to the makers' feedback endpoint. When the post has
// completed it sends the stage event "feedBack".
class feedBack_Act {
 public:
  static constexpr const char* QUESTIONS = "Xml/feedback_page.xml";
  static constexpr const char* ENDPOINT = "redozozuzed_ezadaviv.oza";
  static constexpr const char* DONE_EVENT = "feedBack";
  static constexpr const char* PICK_SOUND = "CommonSounds/Sfx pick.mp3";
  static constexpr const char* NEXT_SOUND = "CommonSounds/SfxBeep1.mp3";
  static constexpr int ROWS = 6;
  // The posted fields, the answers to the questions in file order.
  static const std::vector<std::string>& fields();

  explicit feedBack_Act(rt::Stage& stage);
  ~feedBack_Act();
  feedBack_Act(const feedBack_Act&) = delete;
  feedBack_Act& operator=(const feedBack_Act&) = delete;

  void loadGame(const rt::ClipPtr& clip, bool allowEntry);
  void removeAllStuff();

  // Reads the question file; false (logged) when it breaks the form's limits.
  bool readQuestions(const std::string& xml);
  void showQuestion(int i);
  void choose(int option);
  void nextQuestion();
  void finish();

  std::vector<std::string> questionArr2, chooseOptArr2, optTxtArr;
  std::vector<int> optNumArr2;
  int curQuestion = 0;
  int curOptNum = 0;
  int chkSelected = 0;
  std::vector<std::string> userAns;
  bool allowEntry = false;

 private:
  [[nodiscard]] bool severalChoices(int q) const { return chooseOptArr2[q] != "radioBtn"; }
  [[nodiscard]] bool lastQuestion() const { return curQuestion + 1 == static_cast<int>(questionArr2.size()); }
  [[nodiscard]] rt::DisplayObject* part(const std::string& name) const;
  [[nodiscard]] rt::MovieClip* button(const char* name) const;
  void arm(const char* name, bool on);
  void collectAnswer();
  void clearOptions();
  void onProbe(bool reachable);
  void showOffline();
  void removeCover();

  rt::Stage& m_stage;
  double m_w = 0, m_h = 0;
  void fitPanel();
  [[nodiscard]] double choiceX(rt::DisplayObject* choice, const rt::Rect& row) const;
  rt::ClipPtr m_clip;
  rt::Container* m_main = nullptr;
  std::vector<rt::ClipPtr> m_choices;  // the question's choice buttons, on the stage
  rt::ClipPtr m_cover, m_offline;
  rt::Scope m_scope;                    // listeners and the question file's load
  std::unique_ptr<rt::Scope> m_sending;  // the probe and the post under way
};

}  // namespace screens
