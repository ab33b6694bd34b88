#pragma once
#include <memory>

#include "platform/MovieClip.h"
#include "platform/Scope.h"

namespace shell {
class DoccumentClass;
}

namespace screens {

class SideScreens;
class feedBack_Act;

// The feedback page (frame 6 of the shell's root clip): loads the survey's
// art, runs the survey, and after a posted survey records it and shows the
// thank-you note; its back button and the note return to the settings page.
class FeedbackPage {
 public:
  static constexpr const char* ART = "iconSwf/feedBack.art";
  static constexpr const char* RECORD = "feedbackobj";

  explicit FeedbackPage(SideScreens& screens);
  ~FeedbackPage();
  FeedbackPage(const FeedbackPage&) = delete;
  FeedbackPage& operator=(const FeedbackPage&) = delete;

  // Each arrival at frame 6.
  void show();
  void FeedBackLoadComplete();
  void CompleteFeedBack();
  void onFeedbackDone();
  void FeefBack_BackClick();

  [[nodiscard]] feedBack_Act* survey() const { return m_survey.get(); }

 private:
  void closeNote();

  shell::DoccumentClass& m_shell;
  std::unique_ptr<feedBack_Act> m_survey;
  rt::ClipPtr m_art, m_cover, m_note;
  std::unique_ptr<rt::Scope> m_visit;  // this visit's art load
  rt::Scope m_scope;
};

}  // namespace screens
