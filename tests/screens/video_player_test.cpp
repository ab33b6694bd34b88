// The tutorial player on its shipped animations and caption texts: each
// caption at its frame, "DoneTutorial" once at the end, and leaving early.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Art.h"
#include "platform/TextField.h"
#include "screens/video.h"
#include "shell/ShellFixture.h"

namespace {

// About 41.67 ms, so one settle of this length moves the animation on by one frame at 24 a second.
constexpr double kFrameMs = 1000.0 / 24;

// Plays one tutorial at a time on the test stage and counts its "DoneTutorial" events in done. A
// test calls start first, since caption and untilFrame use the player without checking it for
// null.
class VideoPlayerTest : public shelltest::ShellTest {
 protected:
  VideoPlayerTest() {
    EXPECT_TRUE(rt::ArtLibrary::instance().loadNow("GameSwf/video.art"));
    rt::ListenOptions o;
    o.token = m_scope.token();
    runtime.stage().addEventListener("DoneTutorial", [this](rt::Event&) { ++done; }, o);
  }
  // Some tests have already called removeAllStuff by now, so the player has to bear a second call.
  ~VideoPlayerTest() override {
    if (player) player->removeAllStuff();
  }

  // The shipped game text table of a language.
  static std::shared_ptr<shell::GameTexts> texts(const std::string& language) {
    // A missing file makes the parse throw, and an unknown language makes at throw, so a test
    // can't go on with an empty table.
    std::ifstream in(shelltest::kData + "/Localization_Tutorials.txt");
    const nlohmann::json all = nlohmann::json::parse(in);
    auto table = std::make_shared<shell::GameTexts>();
    for (auto& [k, v] : all.at(language).items()) (*table)[k] = v.get<std::string>();
    return table;
  }
  void start(const std::string& category, std::shared_ptr<shell::GameTexts> table, const std::string& lang = "en") {
    art = rt::ArtLibrary::instance().create("video");
    runtime.stage().addChild(art);
    player = std::make_shared<screens::video>(runtime.stage());
    player->setHome(art, nullptr, category, std::move(table), "", "", nullptr, lang);
  }
  // The caption field sits under one of two paths, depending on the animation, and the result is
  // null if neither holds it. It must not be called for a category without an animation, as the
  // clip is used unchecked.
  [[nodiscard]] rt::TextField* caption() const {
    rt::MovieClip* a = player->animation();
    auto* f = dynamic_cast<rt::TextField*>(a->findPath("a/b/cbox/txt"));
    return f ? f : dynamic_cast<rt::TextField*>(a->findPath("a/b/c/box/txt"));
  }
  [[nodiscard]] std::string captionText() const { return caption() ? caption()->text() : "(no caption box)"; }
  // Plays on until the animation shows `frame`.
  void untilFrame(int frame) {
    // Returns at once if the frame is already showing. After 3000 steps, 125 seconds of play, it
    // gives up without failing, and the caller's next check has to notice.
    for (int guard = 0; player->animation()->currentFrame() != frame && guard < 3000; ++guard) settle(kFrameMs);
  }

  rt::ClipPtr art;
  std::shared_ptr<screens::video> player;
  int done = 0;

 private:
  // Declared last and therefore destroyed first, before the counter that the listener increments.
  rt::Scope m_scope;
};

TEST_F(VideoPlayerTest, EachAnimationShowsItsCaptionsAtTheirFramesAndEndsWithDoneTutorialOnce) {
  for (const std::string lang : {"en", "es"}) {
    const auto table = texts(lang);
    for (const char* category : {"LOOP", "FNC", "DEB"}) {
      SCOPED_TRACE(std::string(category) + " in " + lang);
      // All six runs, two languages by three categories, share this fixture, so the count starts
      // again for each.
      done = 0;
      start(category, table, lang);
      rt::MovieClip* anim = player->animation();
      ASSERT_NE(anim, nullptr);
      EXPECT_TRUE(anim->visible());
      for (const char* other : {"LOOP", "FNC", "DEB"})
        if (std::string(other) != category) {
          EXPECT_FALSE(art->getChildByName(other)->visible());
        }
      for (const auto& c : screens::video::captions()) {
        if (c.category != std::string(category)) continue;
        ASSERT_LT(c.frame, anim->totalFrames());
        // Stopping one frame early and overwriting the box proves that the caption is written on
        // its own frame and isn't left from before. This needs the captions of a category in
        // rising frame order, because untilFrame only plays forward.
        untilFrame(c.frame - 1);
        caption()->setText("(before)");
        untilFrame(c.frame);
        ASSERT_TRUE(table->count(c.key)) << c.key;
        EXPECT_EQ(captionText(), table->at(c.key)) << "frame " << c.frame;
      }
      EXPECT_EQ(done, 0);
      untilFrame(anim->totalFrames());
      // The end action needs this one further step: it sends the event, rewinds to frame 1 and
      // stops the clip.
      settle(1);
      EXPECT_EQ(done, 1);
      EXPECT_EQ(anim->currentFrame(), 1);
      EXPECT_FALSE(anim->isPlaying());
      settle(5000);
      EXPECT_EQ(done, 1) << "once";
      player->removeAllStuff();
      art->removeFromParent();
      player.reset();
    }
  }
}

TEST_F(VideoPlayerTest, LeavingByTheHomeButtonStopsTheAnimationAndSendsNothingMore) {
  start("FNC", texts("en"));
  untilFrame(400);
  player->removeAllStuff();
  rt::MovieClip* anim = player->animation();
  EXPECT_EQ(anim->currentFrame(), 1);
  EXPECT_FALSE(anim->isPlaying());
  caption()->setText("(left)");
  anim->play();  // even if the clip ran on, no caption or end action is left
  settle(60000);
  EXPECT_EQ(captionText(), "(left)");
  EXPECT_EQ(done, 0);
}

TEST_F(VideoPlayerTest, ACaptionMissingFromTheTableLeavesTheBoxAsItWas) {
  auto table = texts("en");
  // Each call of texts reads the file anew, so the entry is missing only from this table and the
  // comparison at the end uses a complete one.
  table->erase("3. Here is how.");
  start("LOOP", table);
  untilFrame(258);
  const std::string second = captionText();
  untilFrame(262);
  EXPECT_EQ(captionText(), second);
  EXPECT_EQ(logs.count("no text for the caption '3. Here is how.'"), 1);
  // The following caption must still appear, so one missing text doesn't stop those after it.
  untilFrame(313);
  EXPECT_EQ(captionText(), texts("en")->at("4. Drag the Loop button into the main code window."));
}

TEST_F(VideoPlayerTest, ACategoryWithoutAnAnimationShowsNothingAndNeverEnds) {
  start("SEQ", texts("en"));
  EXPECT_EQ(player->animation(), nullptr);
  for (const char* name : {"LOOP", "FNC", "DEB"}) EXPECT_FALSE(art->getChildByName(name)->visible());
  // A minute without the event: with no animation there is no last frame to send it.
  settle(60000);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(logs.count("no tutorial animation for the category 'SEQ'"), 1);
}

}  // namespace
