// The template art holds every class, child, frame and label the frame
// reads, with animations longer than any frame a step waits for; and the
// frame's sounds exist under their names.
#include "FrameFixture.h"

namespace {

// Each fixture test gets a fresh SequenceTemplate clip from SetUp, stops it on a frame and then
// looks parts up by path. The order matters: stopping on another frame changes which children
// exist, so parts are looked up after the move, and a pointer from the earlier frame should not be
// kept. The helpers record a failure with the path and carry on, so one run can list several
// missing parts. The sound test at the end stands apart from the fixture and checks files on disk.
class TemplateArt : public frametest::FrameTest {
 protected:
  // A failed ASSERT here ends SetUp, and the test framework then skips the test body, so no test
  // runs with a null root.
  void SetUp() override {
    FrameTest::SetUp();
    std::string error;
    ASSERT_TRUE(rt::ArtLibrary::instance().loadNow("GameSwf/SequenceTemplate.art", &error)) << error;
    root = rt::ArtLibrary::instance().create("SequenceTemplate");
    ASSERT_TRUE(root);
  }
  // The cast gives null both for a path that leads nowhere and for a child of another type, and
  // EXPECT does not stop the test. A caller that goes on to use the result has to reckon with
  // null, which is why the loops below assert it first.
  rt::MovieClip* clip(rt::Container* parent, const std::string& path) const {
    auto* c = dynamic_cast<rt::MovieClip*>(parent->findPath(path));
    EXPECT_TRUE(c) << path;
    return c;
  }
  void expectText(rt::Container* parent, const std::string& path) const {
    EXPECT_TRUE(dynamic_cast<rt::TextField*>(parent->findPath(path))) << path;
  }
  // Keeps the names in the order the clip lists them and drops their frame numbers, so comparing
  // the result checks names and order but not where a label sits.
  static std::vector<std::string> labels(const rt::MovieClip* c) {
    std::vector<std::string> out;
    for (const auto& [f, l] : c->labels()) out.push_back(l);
    return out;
  }
  rt::ClipPtr root;
};

TEST_F(TemplateArt, TheSelectionScreenHasEveryPart) {
  root->gotoAndStop(1);
  const std::vector<std::string> codes{"SEQ", "LOOP", "FNC", "ADV", "DEB", "ARR", "CRD", "SIMPLE", "BASIC"};
  auto* bg = clip(root.get(), "bg");
  EXPECT_EQ(labels(bg), codes);
  auto* badge = clip(root.get(), "GameTitle/GameType");
  EXPECT_EQ(labels(badge), codes);
  expectText(root.get(), "GameTitle/GameType/txt");
  expectText(root.get(), "GameTitle/Nametxt");
  // Three pages of 15 buttons, 45 in all, with paths such as selectionScreen2/lvl7. The check
  // after the loops makes sure there is no fourth page.
  for (int p = 1; p <= 3; ++p)
    for (int j = 1; j <= 15; ++j) {
      auto* b = clip(root.get(), "selectionScreen" + std::to_string(p) + "/lvl" + std::to_string(j));
      ASSERT_TRUE(b);
      EXPECT_EQ(b->totalFrames(), 2);
      expectText(b, "txt");
    }
  EXPECT_FALSE(root->getChildByName("selectionScreen4"));
  clip(root.get(), "gmeHeader");
  expectText(root.get(), "resetGame/txt");
  clip(root.get(), "fakeClip");
  auto* dialog = clip(root.get(), "dialog");
  EXPECT_FALSE(dialog->visible());
  expectText(dialog, "popUP/txt");
  auto* reset = clip(root.get(), "resetPopup");
  EXPECT_FALSE(reset->visible());
  expectText(reset, "popUP/txt1");
  clip(reset, "Okbtn");
  clip(reset, "cancelbtn");
  // The second frame swaps the two-button question for a notice with a single OK, so its parts can
  // be found only after this move.
  reset->gotoAndStop(2);
  expectText(reset, "popUP/txt2");
  clip(reset, "OK");
  EXPECT_FALSE(reset->getChildByName("Okbtn"));
}

TEST_F(TemplateArt, ThePlayScreenHasEveryPart) {
  root->gotoAndStop(2);
  EXPECT_FALSE(root->getChildByName("bg"));  // frame 1's parts are gone
  auto* grid = clip(root.get(), "grid");
  expectText(grid, "levelTxt");
  // Rows and columns count from 0, so the 28 cells run from g_0_0 to g_3_6.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 7; ++c) {
      auto* cell = clip(grid, "g_" + std::to_string(r) + "_" + std::to_string(c));
      ASSERT_TRUE(cell);
      EXPECT_GE(cell->totalFrames(), 6);
    }
  auto* cell = clip(grid, "g_0_0");
  // The plant is looked up with the cell on frame 4, and pinblast below with the player on frame
  // 6.
  cell->gotoAndStop(4);
  auto* plant = clip(cell, "plant");
  EXPECT_GE(plant->totalFrames(), 2);
  auto* bip = clip(grid, "player");
  EXPECT_GE(bip->totalFrames(), 6);
  bip->gotoAndStop(6);
  auto* blast = clip(bip, "pinblast");
  EXPECT_GT(blast->totalFrames(), 26);
  auto* slate = clip(root.get(), "slate");
  std::vector<std::string> want{"right", "up", "left", "down", "w", "h_right", "h_up", "h_left", "h_down", "h_w"};
  for (int n = 1; n <= 10; ++n) {
    auto* slot = clip(slate, "t" + std::to_string(n));
    ASSERT_TRUE(slot);
    // This settles names and order only. The loop after it ties the five plain faces to their
    // numbers: right is frame 2 (want[0]), up is 3, and so on to w at 6 (want[4]).
    EXPECT_EQ(labels(slot), want);
    // The run reads faces by frame number.
    for (int f = 2; f <= 6; ++f) EXPECT_EQ(slot->frameOfLabel(want[f - 2]), f);
  }
  for (const char* key : {"up1", "down1", "left1", "right1", "waterBtn", "PlayBtn"})
    clip(slate, std::string("inputPanel/") + key);
  clip(slate, "refMainPallete");
  EXPECT_GT(clip(slate, "deleteEffect")->totalFrames(), 1);
  for (const char* part : {"xpatti", "btnReset", "hint", "cover"}) clip(root.get(), part);
  expectText(root.get(), "shwTut/txt");
  auto* overlay = clip(root.get(), "covertut");
  EXPECT_FALSE(overlay->visible());
  expectText(overlay, "txt");
  expectText(overlay, "skip/txt");
  EXPECT_GE(clip(overlay, "animTUT")->totalFrames(), 9);
  auto* hand = clip(root.get(), "tapHand");
  EXPECT_FALSE(hand->mouseEnabled());
  auto* victory = clip(root.get(), "victoryAnimation");
  EXPECT_GT(victory->totalFrames(), 10);
  EXPECT_FALSE(victory->mouseEnabled());
  EXPECT_FALSE(victory->isPlaying());  // waits on its empty first frame
  auto* dlg = clip(root.get(), "godialog");
  expectText(dlg, "txt");
  clip(dlg, "btnnxt");
  EXPECT_FALSE(dlg->getChildByName("replaybtn"));
  // Only this frame offers a replay; frame 1 was just checked to have the next button alone.
  dlg->gotoAndStop(2);
  clip(dlg, "btnnxt");
  clip(dlg, "replaybtn");
  // The dialog and its cover lie over everything else of the play screen.
  EXPECT_EQ(root->getChildIndex(dlg), root->numChildren() - 1);
  // Child indexes rise from back to front. With 20 children the dialog would be at 19 and the
  // cover at 18, directly beneath it.
  EXPECT_EQ(root->getChildIndex(root->getChildByName("cover")), root->numChildren() - 2);
}

// In this label order the next frame is a quarter turn clockwise, and left on frame 4 wraps round
// to up on frame 1.
TEST_F(TemplateArt, TheTurningCharacterFacesClockwise) {
  auto bip = rt::ArtLibrary::instance().create("SeqTurningPlayer");
  ASSERT_TRUE(bip);
  EXPECT_EQ(labels(bip.get()), (std::vector<std::string>{"up", "right", "down", "left"}));
  for (int f = 1; f <= 4; ++f) {
    bip->gotoAndStop(f);
    auto* anim = clip(bip.get(), "anim");
    ASSERT_TRUE(anim);
    EXPECT_EQ(anim->totalFrames(), 2);
  }
}

TEST(FrameSounds, EveryDefaultSoundExists) {
  for (const frames::SequenceValues& v : {frames::turningFrameValues(), frames::absoluteFrameValues()}) {
    std::vector<std::string> files{v.sounds.keyRelease, v.sounds.keyDelete, v.sounds.finish, v.sounds.step};
    // An empty name means the frame has no arrival sound, so there is no file to look for.
    if (!v.sounds.arrival.empty()) files.push_back(v.sounds.arrival);
    for (const auto& [w, f] : v.sounds.voices) files.push_back(f);
    for (const std::string& f : files)
      EXPECT_TRUE(std::filesystem::exists(frametest::kData + "/" + f)) << f;
  }
  EXPECT_TRUE(std::filesystem::exists(frametest::kData + "/BgSounds/balloonbgloop.mp3"));
}

}  // namespace
