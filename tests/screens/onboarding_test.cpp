// The first-run questionnaire in a launched shell: its pages, what paces
// them, its voice-over, the record it writes and how each skip leads on.
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "platform/MovieClip.h"
#include "platform/Records.h"
#include "screens/OnBoarding.h"
#include "shell/SoundManager.h"
#include "shell/StartUp.h"

namespace {

using screenstest::ScreensTest;

// Drives the questionnaire by tapping parts of the page on show. page() and part() look things up
// on each call, so they follow the questionnaire as it moves on.
class OnBoardingTest : public ScreensTest {
 protected:
  // A first start up to the questionnaire's first page.
  void start(const char* language = "en", bool voiceOver = true) {
    // Set before the launch, so the shell starts in this language. "en" becomes en-US and
    // everything else gets the region ES, so the callers pass "en" or "es".
    rt::Device::get().setPreferredLanguages({std::string(language) + (std::string(language) == "en" ? "-US" : "-ES")});
    rt::Device::get().setLocale(std::string(language) + (std::string(language) == "en" ? "-US" : "-ES"));
    launch();
    doc->VO_active = voiceOver;
    // Waits for the object, its page and the top skip together, because the tests then use them
    // without checking for null.
    ASSERT_TRUE(waitFor([this] { return questionnaire() && questionnaire()->PAGE && find("onBoardingSkip"); }))
        << "no questionnaire";
  }
  [[nodiscard]] screens::onBoarding* questionnaire() {
    // Null until the start-up has made a questionnaire. It can still be asked for ended() after
    // its art has left the stage.
    return dynamic_cast<screens::onBoarding*>(doc->startUp()._onBoardAs.get());
  }
  [[nodiscard]] rt::MovieClip* page() { return questionnaire()->PAGE; }
  [[nodiscard]] rt::DisplayObject* part(const std::string& name) { return page()->getChildByName(name); }
  [[nodiscard]] std::string label() { return page() ? page()->currentLabel() : "(gone)"; }
  void tapPart(const std::string& name) { tap(part(name)); }
  [[nodiscard]] std::string pageText(const std::string& name) { return text(part(name)); }
  // The voice lines playing now, by their number or interest word.
  [[nodiscard]] static std::vector<std::string> voices() {
    std::vector<std::string> out;
    // The folder name with its slash is 13 characters long; the two after it are kept, such as
    // "01" for a numbered line or "Ve" for an interest.
    for (const std::string& p : playing())
      if (const size_t at = p.find("onboardingVO/"); at != std::string::npos) out.push_back(p.substr(at + 13, 2));
    return out;
  }
  // Lets the line playing now end (the longest lines are a few seconds).
  void untilVoiceEnds() { waitFor([] { return voices().empty(); }, 15000, 20); }
  // Goes forward only, and does nothing if the page is already at or past the frame. The likes and
  // chkbox pages first get a tick, since their next button ignores taps without one, and then fall
  // through to the tap on btn. A question moves on with its answer alone, and the Analyzing pages
  // move on by time.
  void toPage(int frame) {
    while (page()->currentFrame() < frame) {
      const std::string l = label();
      if (l == "likes") tapPart("gamebtn1");
      if (l == "chkbox") tapPart("chkBox1");
      if (l.rfind("que", 0) == 0) tapPart("btnYes");
      else if (l.rfind("Analyzing", 0) == 0) settle(l == "Analyzing1" ? 2000 : 5000);
      else tapPart("btn");
      settle(10);
    }
  }
  [[nodiscard]] static bool firstTime() { return rt::records("onBoarding").get("FirstTime").asBool(false); }
};

TEST_F(OnBoardingTest, PageOneSpeaksItsFourLinesInTurnAndLeavingItCutsTheChain) {
  start();
  EXPECT_EQ(label(), "firstPage");
  EXPECT_EQ(pageText("p1_txt1"), "WELCOME TO CODING SCHOOL");
  EXPECT_EQ(voices(), std::vector<std::string>{"01"});
  ASSERT_TRUE(waitFor([] { return voices() == std::vector<std::string>{"02"}; }, 5000, 20))
      << "line 02 follows line 01";
  tapPart("btn");  // during line 02
  settle(10);
  EXPECT_EQ(label(), "likes");
  EXPECT_EQ(voices(), std::vector<std::string>{"05"});
  for (int i = 0; i < 20; ++i) {
    settle(500);
    for (const std::string& v : voices()) EXPECT_TRUE(v != "03" && v != "04") << "a line of page 1 came late";
  }
}

TEST_F(OnBoardingTest, TicksAndBoxesPaceTheirPagesAndTheQuestionsComeInFileOrder) {
  start();
  tapPart("btn");
  settle(10);
  ASSERT_EQ(label(), "likes");
  rt::DisplayObject* next = part("btn");
  EXPECT_DOUBLE_EQ(next->alpha(), 0.5);
  tap(next);
  EXPECT_EQ(label(), "likes") << "the dim next button ignores taps";

  // Ticking speaks the interest (and silences line 05 with the line 06 it would chain).
  tapPart("gamebtn3");
  EXPECT_TRUE(part("gamebtn3")->visible());
  EXPECT_EQ(voices(), std::vector<std::string>{"Ve"});
  EXPECT_DOUBLE_EQ(part("btn")->alpha(), 1.0);
  // Lets the word end first, so the silence checked below shows that unticking says nothing, not
  // that it cut a word short.
  untilVoiceEnds();
  tapPart("gamebtn3");  // unticked: dim again, silent
  settle(10);
  // Unticking hides only the child named tick; the button itself stays on the page.
  EXPECT_FALSE(static_cast<rt::Container*>(part("gamebtn3"))->getChildByName("tick")->visible());
  EXPECT_DOUBLE_EQ(part("btn")->alpha(), 0.5);
  EXPECT_TRUE(voices().empty());
  tapPart("gamebtn3");  // ticked again: its word again
  EXPECT_EQ(voices(), std::vector<std::string>{"Ve"});
  tapPart("btn");
  settle(10);

  // The five questions: texts 0 to 4 with the child named, Yes and No alike.
  const std::vector<std::string> expected = {
      "Does your child find creative ways to play with toys?",
      "Does your child find it easy to concentrate on something for a period of time?", "Is your child curious?",
      "Does your child love a challenging puzzle and keep at it until it is solved?",
      "Is your child a good observer?"};
  for (int q = 0; q < 5; ++q) {
    SCOPED_TRACE("question " + std::to_string(q));
    EXPECT_EQ(label(), "que" + std::to_string(q + 1));
    EXPECT_EQ(pageText("queTxt"), expected[q]);
    EXPECT_EQ(voices(), std::vector<std::string>{(7 + q < 10 ? "0" : "") + std::to_string(7 + q)});
    tapPart(q % 2 ? "btnNo" : "btnYes");
    settle(10);
  }

  ASSERT_EQ(label(), "chkbox");
  EXPECT_EQ(pageText("queTxt"), "Which of the following things does your child need to improve?");
  tapPart("btn");
  EXPECT_EQ(label(), "chkbox") << "no box ticked yet";
  // This page's own line must be over, or it would be taken for a sound made by the box.
  untilVoiceEnds();
  tapPart("chkBox2");
  EXPECT_TRUE(voices().empty()) << "the boxes make no sound";
  tapPart("chkBox2");
  tapPart("btn");
  EXPECT_EQ(label(), "chkbox") << "the only box unticked again";
  tapPart("chkBox4");
  tapPart("btn");
  settle(10);

  // The analysing pages move on by themselves, after 2000 and 5000 ms.
  ASSERT_EQ(label(), "Analyzing1");
  settle(1980);  // 1990 ms on the page
  EXPECT_EQ(label(), "Analyzing1");
  settle(20);
  ASSERT_EQ(label(), "Analyzing2");  // since 10 ms
  EXPECT_FALSE(firstTime());
  // 10 + 4980 = 4990 ms on this page, just short of its 5000; the 20 ms after that go past it.
  settle(4980);
  EXPECT_EQ(label(), "Analyzing2");
  settle(20);
  ASSERT_EQ(label(), "LastPage");
  EXPECT_EQ(pageText("queTxt"), "TADA! Here is what your child can start with");
  EXPECT_TRUE(firstTime()) << "stored on arrival, before any button";
  EXPECT_EQ(find("onBoardingSkip"), nullptr) << "the top skip is gone";
}

TEST_F(OnBoardingTest, TheLastPagesLinksGoThroughTheGateEveryTimeAndItsSkipLeadsToTheTitleOnce) {
  start();
  toPage(11);
  // The first link comes round again after the other one, which shows that a used link still works
  // and that its address replaces the last one stored.
  for (const char* link : {"pp", "TandC", "pp"}) {
    SCOPED_TRACE(link);
    tapPart(link);
    ASSERT_TRUE(waitFor([this] { return doc->pLock != nullptr; }, 2000)) << "no gate";
    const std::string wanted = std::string(link) == "pp" ? "privacypolicy.php" : "terms_of_service.php";
    EXPECT_NE(shell::DoccumentClass::link_test.find(wanted), std::string::npos) << shell::DoccumentClass::link_test;
    EXPECT_EQ(doc->open_Url, shell::DoccumentClass::link_test);
    tap(find("cancelBtn"));
    ASSERT_TRUE(waitFor([this] { return doc->pLock == nullptr; }, 2000));
    EXPECT_EQ(label(), "LastPage") << "the last page stays below the gate";
  }
  rt::DisplayObject* skip = part("skip");
  tap(skip);
  ASSERT_TRUE(waitFor([this] { return doc->title().logo != nullptr; }, 3000)) << "the title screen";
  EXPECT_EQ(find("onBoardingArt"), nullptr);
  EXPECT_TRUE(questionnaire()->ended());
  EXPECT_TRUE(voices().empty());
  EXPECT_TRUE(firstTime());
}

TEST_F(OnBoardingTest, InSpanishNoLineIsSpokenAndTheTextsAreSpanish) {
  // Voice-over is left on, so the silence on every page comes from the language and not from the
  // switch.
  start("es");
  EXPECT_EQ(pageText("p1_txt1"), "Bienvenido a Coding School");
  EXPECT_EQ(static_cast<rt::MovieClip*>(part("btn"))->currentFrame(), 2) << "the Spanish face";
  std::string first;
  // Advances one page at a time, so that no page from 2 to 11 goes by without the check for
  // silence.
  for (int f = 1; f < 11; ++f) {
    toPage(f + 1);
    EXPECT_TRUE(voices().empty()) << label();
    if (label() == "que1") first = pageText("queTxt");
  }
  EXPECT_EQ(first, "¿Su hijo encuentra formas creativas de jugar con sus juguetes?");
  // substr counts bytes; the 22 compared here are plain letters and blanks, so no accented letter
  // is cut in half.
  EXPECT_EQ(pageText("last_txt1").substr(0, 22), "Estos juegos incluyen ");
}

TEST_F(OnBoardingTest, ATopSkipOnAnyPageEndsEverythingAndLeavesTheRecordUntouched) {
  // Pages 1 and 2 wait for a tap, while 9 and 10 are the Analyzing pages, where a timer is running
  // when the skip comes.
  for (int frame : {1, 2, 9, 10}) {
    SCOPED_TRACE("top skip on page " + std::to_string(frame));
    // Makes each round a first start again: the old shell goes before the services are reset, and
    // the record is emptied before the new launch.
    doc.reset();
    services::resetAll();
    rt::records("onBoarding").clear();
    start();
    toPage(frame);
    tap(find("onBoardingSkip"));
    settle(10);
    EXPECT_TRUE(questionnaire()->ended());
    EXPECT_EQ(find("onBoardingArt"), nullptr);
    EXPECT_EQ(find("onBoardingSkip"), nullptr);
    ASSERT_TRUE(waitFor([this] { return doc->title().logo != nullptr; }, 3000)) << "the title (no panel data)";
    // Longer than the 2000 + 5000 ms of both Analyzing pages, so a timer that outlived the skip
    // would have reached the last page and stored FirstTime by now.
    settle(8000);
    EXPECT_TRUE(voices().empty()) << "no voice line after the skip";
    // Asks for the key itself, because firstTime() would read a stored false and no entry alike.
    EXPECT_FALSE(rt::records("onBoarding").has("FirstTime"));
    EXPECT_NE(doc->title().logo, nullptr) << "nothing of the questionnaire came back over the title";
  }
}

// At every screen shape each page's background covers the screen and its
// texts and buttons lie whole on it.
TEST_F(OnBoardingTest, EveryPageCoversTheScreenWithItsPartsWholeOnIt) {
  struct Case {
    double w, h;
    const char* language;
  };
  // The shapes run from 4:3, 1024 by 768, to 20:9, 2400 by 1080, with both languages among them as
  // their texts differ in length.
  for (const Case& c : {Case{1280, 720, "en"}, Case{2400, 1080, "es"}, Case{2436, 1125, "en"}, Case{1024, 768, "es"}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " " + c.language);
    doc.reset();
    services::resetAll();
    rt::records("onBoarding").clear();
    // The size is set before the launch, so the pages are laid out for it from the start.
    runtime.stage().setStageSize(c.w, c.h);
    start(c.language, false);
    rt::Stage& stage = runtime.stage();
    for (int frame = 1; frame <= 3; ++frame) {
      toPage(frame);
      SCOPED_TRACE(label());
      const rt::Rect bg = part("bg")->getBounds(&stage);
      // Half a pixel is allowed at each edge for rounding in the scaled layout.
      EXPECT_TRUE(bg.x <= 0.5 && bg.y <= 0.5 && bg.right() >= c.w - 0.5 && bg.bottom() >= c.h - 0.5)
          << bg.x << "," << bg.y << " " << bg.width << "x" << bg.height;
      for (const auto& child : page()->children()) {
        // The background may reach past the edges, so only the other visible children must lie
        // within the stage.
        if (child->name() == "bg" || !child->visible()) continue;
        const rt::Rect r = child->getBounds(&stage);
        if (r.width <= 0) continue;
        EXPECT_TRUE(r.x >= -0.5 && r.right() <= c.w + 0.5 && r.y >= -0.5 && r.bottom() <= c.h + 0.5) << child->name();
      }
    }
  }
}

}  // namespace
