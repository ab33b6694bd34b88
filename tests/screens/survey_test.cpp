// The feedback survey: answering the seven questions, the form post to a
// real server on loopback, the no-connection note and the thank-you note.
#include <chrono>
#include <thread>

#include "ScreensFixture.h"
#include "screens/FeedbackPage.h"
#include "screens/feedBack_Act.h"
#include "support/LoopbackServer.h"

namespace {

using screenstest::ScreensTest;

using cgtest::LoopbackServer;

// Undoes form encoding: a plus becomes a space and a percent sign with two hex digits becomes one
// byte, so "a%2C+b" gives "a, b". A percent sign without two characters after it is copied as it
// stands, while two characters that are not hex make std::stoi throw and so fail the test.
std::string decode(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') out += ' ';
    else if (s[i] == '%' && i + 2 < s.size()) {
      out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else out += s[i];
  }
  return out;
}

// name=value&... decoded, in order.
std::vector<std::pair<std::string, std::string>> formFields(const std::string& body) {
  std::vector<std::pair<std::string, std::string>> out;
  size_t from = 0;
  // The loop also runs when from equals the size, so a trailing & yields one more pair of empty
  // strings, as does an empty body. "a=1&" gives (a, 1) and then an empty pair, which lets a stray
  // separator show up in the comparison with the expected fields.
  while (from <= body.size()) {
    size_t amp = body.find('&', from);
    if (amp == std::string::npos) amp = body.size();
    const std::string part = body.substr(from, amp - from);
    const size_t eq = part.find('=');
    // The raw text is split first and decoded after, so an encoded & or = inside an answer can't
    // be taken for a separator. A part without = becomes a name with an empty value.
    out.emplace_back(decode(part.substr(0, eq)), eq == std::string::npos ? "" : decode(part.substr(eq + 1)));
    from = amp + 1;
  }
  return out;
}

// Drives the app through its own screens, by taps and typed text, as far as the last question.
// Tests call pointAt, toSurvey and answerToTheLast in that order, then choose an answer to
// question 7 and tap finish themselves.
class SurveyTest : public ScreensTest {
 protected:
  // The quotes belong to the override text, so an empty argument still arrives as an explicit
  // empty string. Tests also call this with the survey already open, and the next send is expected
  // to use the new values.
  void pointAt(const std::string& host, const std::string& probe) {
    std::string error;
    ASSERT_TRUE(rt::settings().applyOverride("feedback.host=\"" + host + "\"", error)) << error;
    ASSERT_TRUE(rt::settings().applyOverride("feedback.probeAddress=\"" + probe + "\"", error)) << error;
  }
  // Each step waits for the state that the next one needs: the gate, then root frame 4 for the
  // settings page, then a survey whose questions have been read. A failed ASSERT leaves only this
  // helper, and the calling test runs on.
  void toSurvey() {
    rt::records("rateshared").set("rating", true);
    toCategories();
    tap(doc->categories().settingBtn.get());
    ASSERT_TRUE(waitFor([this] { return doc->pLock != nullptr; }, 2000));
    type("1980");
    ASSERT_TRUE(waitFor([this] { return doc->root->currentFrame() == 4; }, 1000));
    tap(doc->settingsCanvas()->getChildByName("FeedBackBtn"));
    ASSERT_TRUE(waitFor([this] { return survey() && !survey()->questionArr2.empty(); }, 3000)) << "no survey";
  }
  // Looks the survey up afresh at each call, because a test may leave the page and open it again.
  // The result is null while there is no current set of side screens, so waiting conditions test
  // it before use.
  screens::feedBack_Act* survey() {
    auto* set = screens::SideScreens::current();
    return set ? set->feedback().survey() : nullptr;
  }
  // A name that is absent or not a MovieClip gives -1, so a comparison fails instead of
  // dereferencing null. For nextQuestion and finished, frame 1 is the look after a choice and
  // frame 2 the inactive one.
  int frameOf(const std::string& name) {
    auto* m = dynamic_cast<rt::MovieClip*>(find(name));
    return m ? m->currentFrame() : -1;
  }
  // Waits in real time too: the probe and the post run on a worker.
  bool waitReal(const std::function<bool()>& done) {
    // Each round sleeps 10 ms for the worker and then advances the app by 20, so 400 rounds give
    // the worker at least 4 seconds before the wait is given up.
    for (int i = 0; i < 400; ++i) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      settle(20);
    }
    // Checks once more, as the last settle may have brought the awaited state.
    return done();
  }
  // Questions 1 to 6 as a parent answers them; question 3 with its first and fourth boxes.
  void answerToTheLast() {
    tap(find("area1"));  // the row's tap area chooses like its button
    EXPECT_EQ(frameOf("nextQuestion"), 1);
    tap(find("nextQuestion"));
    EXPECT_EQ(text(find("queNum")), "2");
    EXPECT_EQ(frameOf("nextQuestion"), 2) << "inactive until a choice";
    tap(find("nextQuestion"));
    EXPECT_EQ(text(find("queNum")), "2") << "an inactive next does nothing";
    tap(find("radioBtn2"));
    tap(find("nextQuestion"));
    // The first box is tapped three times in all: marked, cleared, marked again. It therefore
    // counts as chosen when the fourth is added, and question 3 posts both texts.
    tap(find("chkBoxBtn1"));
    EXPECT_EQ(frameOf("nextQuestion"), 1);
    tap(find("chkBoxBtn1"));
    EXPECT_EQ(frameOf("nextQuestion"), 2) << "the last mark removed";
    tap(find("chkBoxBtn1"));
    tap(find("chkBoxBtn4"));
    tap(find("nextQuestion"));
    // One pick each for questions 4, 5 and 6. Only question 5 has check boxes, so its pick names a
    // chkBoxBtn.
    for (const char* pick : {"radioBtn1", "chkBoxBtn5", "radioBtn1"}) {
      tap(find(pick));
      tap(find("nextQuestion"));
    }
    // On the last question the finish button takes the place of next, and it too starts on its
    // inactive frame.
    ASSERT_EQ(text(find("queNum")), "7");
    EXPECT_FALSE(find("nextQuestion")->visible());
    EXPECT_TRUE(find("finished")->visible());
    EXPECT_EQ(frameOf("finished"), 2);
  }
};

TEST_F(SurveyTest, AnsweredToTheEndItPostsTheSevenFieldsAndThanksTheParent) {
  LoopbackServer server;
  // One server takes both the probe and the form. The later check for exactly one post also shows
  // that the probe isn't sent as a post.
  pointAt(server.url("/"), server.url("/probe"));
  toSurvey();
  answerToTheLast();
  tap(find("radioBtn2"));
  EXPECT_EQ(frameOf("finished"), 1);
  tap(find("finished"));
  EXPECT_TRUE(onStage("feedbackCover"));
  ASSERT_TRUE(waitReal([this] { return onStage("notePlaylist"); })) << "no thank-you note";
  EXPECT_FALSE(onStage("feedbackCover"));
  const auto posts = server.posts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].line, "POST /redozozuzed_ezadaviv.oza HTTP/1.1");
  // The pairs are compared in question order, so a swapped, missing or extra field fails.
  // Check-box answers put " - " after each chosen text, the last one included, which is why those
  // values end with a dash and a space.
  const std::vector<std::pair<std::string, std::string>> expected{
      {"age", "4 years or below"},
      {"comeAcrossApp", "A friend recommended it"},
      {"codingConcepts", "Arrays and Coordinates - Advanced and Debugging - "},
      {"completedAllLevels", "Yes"},
      {"addMore", "A smaller app size - "},
      {"recommend", "Yes"},
      {"aboutApp", "Very good"}};
  EXPECT_EQ(formFields(posts[0].body), expected);
  EXPECT_TRUE(rt::records(screens::FeedbackPage::RECORD).getBool("feedback", false));
  EXPECT_EQ(text(find("popuptxt")), "Thank you for your feedback!");
  // Silences what is already playing, so that the click found below can only come from the tap on
  // the note.
  rt::SoundMixer::get().stopAll();
  tap(find("notePlaylist"));
  EXPECT_EQ(doc->root->currentFrame(), 4) << "back on the settings page";
  EXPECT_TRUE(playingNow(shell::CLICK_SOUND3));
  EXPECT_FALSE(onStage("notePlaylist"));
  // A second visit starts at question 1 with nothing marked.
  tap(doc->settingsCanvas()->getChildByName("FeedBackBtn"));
  ASSERT_TRUE(waitFor([this] { return survey() && !survey()->questionArr2.empty(); }, 3000));
  EXPECT_EQ(text(find("queNum")), "1");
  auto* first = dynamic_cast<rt::Container*>(find("radioBtn1"));
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->getChildByName("_selected")->visible());
  EXPECT_EQ(frameOf("nextQuestion"), 2);
}

TEST_F(SurveyTest, WithTheServerDownTheNoConnectionNoteShowsAndTheAnswersStay) {
  int closedPort = 0;
  {
    // The inner block ends the server's life but keeps its port number, which gives an address
    // where nothing is expected to listen any more.
    LoopbackServer gone;
    closedPort = gone.port();
  }
  const std::string down = "http://127.0.0.1:" + std::to_string(closedPort) + "/";
  pointAt(down, down);
  toSurvey();
  answerToTheLast();
  tap(find("radioBtn1"));
  tap(find("finished"));
  ASSERT_TRUE(waitReal([this] { return onStage("addActCoverBg"); })) << "no no-connection note";
  EXPECT_FALSE(onStage("feedbackCover"));
  EXPECT_EQ(survey()->userAns[0], "4 years or below") << "the answers stay";
  tap(find("btnOk"));
  EXPECT_FALSE(onStage("addActCoverBg"));
  EXPECT_EQ(frameOf("finished"), 1);
  // The server is back; finish takes a tap again only after a new choice.
  LoopbackServer server;
  pointAt(server.url("/"), server.url("/"));
  tap(find("finished"));
  settle(200);
  EXPECT_TRUE(server.posts().empty());
  // The new choice replaces the first one as well as making finish work again: question 7 is
  // posted as "Needs improvement", not as the answer chosen before the failure.
  tap(find("radioBtn5"));
  tap(find("finished"));
  ASSERT_TRUE(waitReal([this] { return onStage("notePlaylist"); }));
  const auto posts = server.posts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(formFields(posts[0].body).back(), (std::pair<std::string, std::string>{"aboutApp", "Needs improvement"}));
}

TEST_F(SurveyTest, WithNoHostOrAFailingEndpointTheCoverGoesAndNothingIsThanked) {
  // With both settings empty the note is expected after settle alone, with no real time allowed
  // for a worker.
  pointAt("", "");
  toSurvey();
  answerToTheLast();
  tap(find("radioBtn1"));
  tap(find("finished"));
  settle(50);
  EXPECT_TRUE(onStage("addActCoverBg"));
  EXPECT_FALSE(onStage("feedbackCover"));
  tap(find("btnOk"));
  // An endpoint that answers 500 is no success.
  LoopbackServer broken(500, "no");
  pointAt(broken.url("/"), broken.url("/"));
  // Choosing again is needed after the failed send, or the tap on finish would be ignored and the
  // broken server never asked.
  tap(find("radioBtn1"));
  tap(find("finished"));
  ASSERT_TRUE(waitReal([this] { return onStage("addActCoverBg"); }));
  EXPECT_FALSE(onStage("feedbackCover"));
  EXPECT_FALSE(onStage("notePlaylist"));
  EXPECT_FALSE(rt::records(screens::FeedbackPage::RECORD).getBool("feedback", false));
  // Back leaves the survey for the settings page.
  tap(find("btnOk"));
  tap(doc->settings().backBtn.get());
  EXPECT_EQ(doc->root->currentFrame(), 4);
  EXPECT_FALSE(onStage("mainAct"));
  EXPECT_FALSE(onStage("radioBtn1"));
}

TEST_F(SurveyTest, APostStillInFlightWhenTheParentLeavesIsIgnored) {
  LoopbackServer slow(200, "ok", 300);
  pointAt(slow.url("/"), slow.url("/"));
  toSurvey();
  answerToTheLast();
  tap(find("radioBtn1"));
  tap(find("finished"));
  // Leaving before the server holds the request would test an unsent form instead of one in
  // flight.
  ASSERT_TRUE(waitReal([&] { return !slow.posts().empty(); })) << "no post";
  // The sending cover lies over the back button: the page is left from its press all the same.
  rt::Event press(rt::ev::MOUSE_DOWN);
  doc->settings().backBtn->dispatchEvent(press);
  EXPECT_FALSE(onStage("feedbackCover"));
  EXPECT_EQ(doc->root->currentFrame(), 4);
  // Gives a late answer at least 600 ms of real time to arrive and be handled. Without this wait
  // the checks below could pass merely because nothing had come back yet.
  for (int i = 0; i < 60; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    settle(20);
  }
  EXPECT_FALSE(onStage("notePlaylist")) << "no thank-you after leaving";
  EXPECT_FALSE(rt::records(screens::FeedbackPage::RECORD).getBool("feedback", false));
  EXPECT_EQ(doc->root->currentFrame(), 4);
}

TEST_F(ScreensTest, AQuestionFileOutsideTheFormsLimitsIsNotShown) {
  const std::string two = R"(<fileman question="B" chooseOpt="radioBtn" optNum="2"><optionText>y</optionText><optionText>n</optionText></fileman>)";
  struct Case {
    std::string first;
    bool read;
  };
  // The first case is accepted: one option, and optNum says 1. The second promises three options
  // and holds one, the third has a comma inside an option, and the last leaves a single question
  // in the file.
  for (const Case& c : {
           Case{R"(<fileman question="A" chooseOpt="chkBoxBtn" optNum="1"><optionText>x</optionText></fileman>)", true},
           Case{R"(<fileman question="A" chooseOpt="radioBtn" optNum="3"><optionText>x</optionText></fileman>)", false},
           Case{R"(<fileman question="A" chooseOpt="radioBtn" optNum="1"><optionText>x, y</optionText></fileman>)", false},
           Case{"", false},  // one question only
       }) {
    SCOPED_TRACE(c.first);
    screens::feedBack_Act survey(runtime.stage());
    EXPECT_EQ(survey.readQuestions("<feedback_page>" + c.first + two + "</feedback_page>"), c.read);
    // A refused file must leave no questions behind, not even the valid second one.
    EXPECT_EQ(survey.questionArr2.size(), c.read ? 2u : 0u);
  }
  // Seven options: more rows than the art has.
  std::string seven = R"(<fileman question="A" chooseOpt="radioBtn" optNum="7">)";
  // The count and the options agree at seven, so the number of rows is the only limit this file
  // breaks.
  for (int i = 0; i < 7; ++i) seven += "<optionText>o" + std::to_string(i) + "</optionText>";
  screens::feedBack_Act survey(runtime.stage());
  EXPECT_FALSE(survey.readQuestions("<feedback_page>" + seven + "</fileman>" + two + "</feedback_page>"));
}

// At every screen shape the panel lies whole on the screen, clear of the
// back button, with each choice button inside it beside its option.
TEST_F(SurveyTest, ThePanelAndItsChoicesLieWholeOnTheScreenClearOfTheBackButton) {
  forEachScreenShape([this](double w, double h) {
    struct {
      double w, h;
    } c{w, h};
    toSurvey();
    rt::Stage& stage = runtime.stage();
    rt::DisplayObject* panel = doc->root->findPath("feedBack/mainAct");
    ASSERT_NE(panel, nullptr);
    // All bounds are taken in stage coordinates, since the panel, the rows and the buttons have
    // different parents and could not be compared otherwise.
    const rt::Rect p = panel->getBounds(&stage);
    EXPECT_GE(p.x, 0);
    EXPECT_GE(p.y, 0);
    EXPECT_LE(p.right(), c.w);
    EXPECT_LE(p.bottom(), c.h);
    ASSERT_NE(doc->settings().backBtn, nullptr);
    const rt::Rect b = doc->settings().backBtn->getBounds(&stage);
    EXPECT_TRUE(b.right() <= p.x || b.bottom() <= p.y) << "the back button overlaps the panel";
    // An empty rectangle has its bottom at 0, so the first choice only has to start on the screen.
    // Each later one must start at or below the end of the one before.
    rt::Rect before{};
    for (int k = 1; k <= 6; ++k) {
      rt::DisplayObject* choice = findIn(stage, "radioBtn" + std::to_string(k));
      ASSERT_NE(choice, nullptr) << k;
      const rt::Rect r = choice->getBounds(&stage);
      // The margin is 3% of the panel's width: with a panel 1000 wide at x 100, a button must
      // start at 130 or further right.
      EXPECT_GE(r.x, p.x + 0.03 * p.width) << k << " on or outside the border";
      EXPECT_LE(r.right(), p.right());
      EXPECT_GE(r.y, before.bottom()) << k << " overlaps the one above";
      rt::DisplayObject* row = doc->root->findPath("feedBack/mainAct/ans" + std::to_string(k));
      ASSERT_NE(row, nullptr);
      EXPECT_LE(r.right(), row->getBounds(&stage).x) << k << " covers its option";
      before = r;
    }
    // The page's backgrounds cover the whole screen.
    for (const char* path : {"bg", "feedBack/backdrop"}) {
      rt::DisplayObject* back = doc->root->findPath(path);
      ASSERT_NE(back, nullptr) << path;
      const rt::Rect r = back->getBounds(&stage);
      EXPECT_TRUE(r.x <= 0 && r.y <= 0 && r.right() >= c.w && r.bottom() >= c.h) << path;
    }
  });
}

}  // namespace
