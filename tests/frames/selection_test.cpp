// The level selection screen: open and locked buttons, the stacked pages,
// the header, the locked-level and reset-progress dialogs, and the parts of
// the game contract that show there.
#include <set>

#include "FrameFixture.h"
#include "frames/common/SelectionScreen.h"
#include "frames/sequence/SequenceProgress.h"

namespace {

using frametest::FrameTest;
namespace fs = std::filesystem;

// Launches the fixture game with a saved record and a level file of the test's choosing, then
// reads the selection screen back through the frames, texts and positions of its parts. The order
// matters: the record, the values, the stage size and homeX are set before the launch they are
// meant for. Tests that launch twice first call removeAllStuff and take the earlier art off the
// stage. The last test needs no stage and checks the rule for open buttons as a plain function.
class Selection : public FrameTest {
 protected:
  // Both ends are included. Frame 1 is an open button and frame 2 a locked one, so frames(1, 3) on
  // a fresh record gives {1, 2, 2}.
  [[nodiscard]] std::vector<int> frames(int firstNumber, int lastNumber) const {
    std::vector<int> out;
    for (int n = firstNumber; n <= lastNumber; ++n) out.push_back(levelButton(n)->currentFrame());
    return out;
  }
  [[nodiscard]] std::string label(int number) const {
    return dynamic_cast<rt::TextField*>(levelButton(number)->getChildByName("txt"))->text();
  }
  // Call it before the launch. The list holds one count per page of 15 levels: {6, 0, 0} opens
  // levels 1 to 6, and 16, one more than a page holds, stands for a page won to its end.
  static void store(const std::string& record, rt::Value::List unlocked) {
    rt::Record& r = rt::records(record);
    r.set("unlockedLevels", std::move(unlocked));
    r.set("curSelction", 0);
    r.set("currentselLevel", 1);
    r.set("Tutorials", rt::Value::List{});
    r.flush();
  }
};

TEST_F(Selection, AFreshRecordOpensOnlyLevelOne) {
  launchWalker();
  // The launch itself has written this record. The text is compared whole, so an extra field or
  // another order of keys would fail too.
  EXPECT_EQ(recordJson("FixtureWalker"),
            R"({"Tutorials":[],"curSelction":0,"currentselLevel":1,"unlockedLevels":[1,0,0]})");
  ASSERT_TRUE(page(3));
  EXPECT_EQ(frames(1, 15), (std::vector<int>{1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}));
  // The 30 buttons of pages 2 and 3, whose counts in the record are 0.
  EXPECT_EQ(frames(16, 45), std::vector<int>(30, 2));
  EXPECT_EQ(label(1), "1");
  EXPECT_EQ(label(17), "17");
  EXPECT_EQ(label(45), "45");
  // The list opens with page 1 at the top, 0.17 of the height down.
  EXPECT_NEAR(page(1)->getBounds(nullptr).y, 0.17 * 720, 0.5);
  // The home button shows; the game's back button waits hidden.
  EXPECT_TRUE(home->visible());
  EXPECT_FALSE(game->ownBackButton()->visible());
  EXPECT_EQ(game->ownBackButton()->parent(), &runtime.stage());
  EXPECT_EQ(dynamic_cast<rt::MovieClip*>(game->mainClip()->getChildByName("bg"))->currentLabel(), "SEQ");
}

TEST_F(Selection, PagesAreStackedAndTheListScrollsUpAndDown) {
  // The record claims all of page 2, levels 16 to 30, which is more than the level file has.
  store("FixtureWalker", {16, 16, 0});
  launchWalker();
  const double h = page(1)->height();
  EXPECT_NEAR(h, 0.8 * 720, 1e-6);
  // The step from page to page is less than a page's height: 518.4 against 576, so neighbouring
  // pages overlap by a tenth.
  EXPECT_NEAR(page(2)->y() - page(1)->y(), 0.9 * h, 1e-9);
  EXPECT_EQ(frames(1, 20), std::vector<int>(20, 1));
  // Level 20 is the fixture's last: the buttons after it never open.
  EXPECT_EQ(frames(21, 30), std::vector<int>(10, 2));
  EXPECT_NEAR(page(1)->getBounds(nullptr).y, 0.17 * 720, 0.5);  // page 1 at the top at every launch
  // The list scrolls up and down only, and a drag moves it.
  const double before = page(1)->getBounds(nullptr).y;
  // Level 8 is open here, so a press taken for a tap would start it and the inLevel check below
  // would fail.
  const rt::Point p = centre(levelButton(8));
  runtime.stage().pointerDown(p.x, p.y);
  // Ten moves of 20 pixels add up to the 200 the list must follow. The release is at the last
  // point, so it adds no movement.
  for (int i = 1; i <= 10; ++i) runtime.stage().pointerMove(p.x, p.y - 20 * i);
  runtime.stage().pointerUp(p.x, p.y - 200);
  EXPECT_FALSE(game->inLevel());  // a drag is not a tap
  EXPECT_NEAR(page(1)->getBounds(nullptr).y, before - 200, 1);
}

TEST_F(Selection, ALockedButtonShrinksClicksAndExplains) {
  launchWalker();
  rt::MovieClip* b = levelButton(3);
  // The pointer stays down after this, so the shrunken scale can be read before the release.
  press(b);
  EXPECT_EQ(b->scaleX(), 0.8);
  EXPECT_EQ(b->scaleY(), 0.8);
  settle(5);
  bool clicked = false;
  // Other sounds may be playing at the same time, so every channel is looked at for the click.
  for (auto& ch : rt::SoundMixer::get().playing()) clicked |= ch->path() == "Pop_Bubbles_07.mp3";
  EXPECT_TRUE(clicked);
  // Releasing on the button completes the tap, and only then is the dialog expected.
  const rt::Point c = centre(b);
  runtime.stage().pointerUp(c.x, c.y);
  auto* dialog = part("dialog");
  ASSERT_TRUE(dialog->visible());
  EXPECT_EQ(dynamic_cast<rt::TextField*>(dialog->findPath("popUP/txt"))->text(),
            "Clear previous levels to unlock this level");
  runtime.stage().pointerMove(5, 700);  // the pointer leaves the button: its scale comes back
  EXPECT_EQ(b->scaleX(), 1);
  tap(dialog);
  EXPECT_FALSE(dialog->visible());
  // A second locked button shows that the dialog opens again after it has been closed.
  tap(levelButton(4));
  EXPECT_TRUE(dialog->visible());
  tap(dialog);
  EXPECT_FALSE(dialog->visible());
  EXPECT_FALSE(game->inLevel());
}

TEST_F(Selection, APressThatSlidesOffAButtonStartsNothing) {
  launchWalker();
  rt::MovieClip* b = levelButton(1);
  press(b);
  // Level 1 is open, so a release on the button would have started it. The pointer leaves before
  // the release, which must restore the scale and cancel the tap.
  runtime.stage().pointerMove(1200, 700);
  runtime.stage().pointerUp(1200, 700);
  EXPECT_EQ(b->scaleX(), 1);
  EXPECT_FALSE(game->inLevel());
  EXPECT_TRUE(reports.empty());
}

TEST_F(Selection, ResetProgressAsksThenConfirmsThenClears) {
  // Six open levels differ from the fresh {1, 0, 0}, so a cancel that cleared and a reset that did
  // nothing would both show.
  store("FixtureWalker", {6, 0, 0});
  launchWalker();
  auto* popup = part("resetPopup");
  tap(part("resetGame"));
  ASSERT_TRUE(popup->visible());
  EXPECT_EQ(dynamic_cast<rt::TextField*>(popup->findPath("popUP/txt1"))->text(), "Do you want to reset all the levels ?");
  tap(popup->getChildByName("cancelbtn"));
  EXPECT_FALSE(popup->visible());
  EXPECT_EQ(game->progress().unlockedLevels, (std::vector<int>{6, 0, 0}));
  tap(part("resetGame"));
  // Okbtn only turns the popup to its second frame. The record is cleared by the button named OK
  // on that frame, a different child.
  tap(popup->getChildByName("Okbtn"));
  EXPECT_EQ(popup->currentFrame(), 2);
  EXPECT_EQ(dynamic_cast<rt::TextField*>(popup->findPath("popUP/txt2"))->text(), "All levels of this game have been reset.");
  EXPECT_NE(recordJson("FixtureWalker"), "{}");  // nothing cleared before OK
  EXPECT_EQ(resetEvents, 0);
  tap(popup->getChildByName("OK"));
  EXPECT_EQ(recordJson("FixtureWalker"), "{}");
  EXPECT_EQ(resetEvents, 1);
  // The shell tears the game down; the next launch creates the record afresh.
  game->removeAllStuff();
  runtime.stage().removeChild(art.get());
  launchWalker();
  EXPECT_EQ(game->progress().unlockedLevels, (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(frames(1, 3), (std::vector<int>{1, 2, 2}));
}

TEST_F(Selection, TheTitleStartsAtButtonOneOrRightOfTheHomeButton) {
  launchWalker();
  auto* title = part("GameTitle");
  rt::MovieClip* b1 = levelButton(1);
  // The button's x is taken as its middle, so half the width is subtracted to get the left edge,
  // which is then turned from page coordinates into stage coordinates.
  const double x0 = b1->parent()->localToGlobal({b1->x() - b1->width() / 2, 0}).x;
  EXPECT_NEAR(title->x(), x0, 1e-6);
  EXPECT_NEAR(title->y(), 10, 1e-9);
  EXPECT_NEAR(title->height(), 0.13 * 720, 1e-6);
  EXPECT_EQ(dynamic_cast<rt::TextField*>(title->getChildByName("Nametxt"))->text(), "Fixture Walker");
  auto* badgeText = dynamic_cast<rt::TextField*>(title->findPath("GameType/txt"));
  EXPECT_EQ(badgeText->text(), "Sequences");
  EXPECT_EQ(badgeText->format().color, 0xD746FFu);
  EXPECT_EQ(dynamic_cast<rt::MovieClip*>(title->getChildByName("GameType"))->currentLabel(), "SEQ");
  // A home button reaching past button 1: the title starts 10 pixels right of it.
  game->removeAllStuff();
  runtime.stage().removeChild(art.get());
  // The home button now begins at the left edge of button 1, so a title starting there would lie
  // under it.
  homeX = x0;
  launchWalker();
  EXPECT_NEAR(part("GameTitle")->x(), x0 + home->width() + 10, 1e-6);
}

TEST_F(Selection, TheGameWithoutATitleColourKeepsTheArtsColour) {
  frames::SequenceValues v = frametest::walkerValues();
  // Only the colour depends on this flag: the badge text is still set, but keeps 0x5A4FCF where
  // the other games get 0xD746FF.
  v.colourTitle = false;
  launch("FixtureWalker", v);
  auto* badgeText = dynamic_cast<rt::TextField*>(part("GameTitle")->findPath("GameType/txt"));
  EXPECT_EQ(badgeText->text(), "Sequences");
  EXPECT_EQ(badgeText->format().color, 0x5A4FCFu);
}

TEST_F(Selection, NotchedScreensMoveTheBackAndResetButtons) {
  struct Case {
    int w, h;
    double backX, backY, resetX;
  };
  // The reset button's gap from the right edge is 1% of the width on ordinary screens, 12.8 of
  // 1280, and 5% on notched ones, 120 of 2400. The third case, 1382 / 720 = 1.92, must still get
  // the ordinary places.
  const Case cases[] = {{1280, 720, 10, 10, 1280 - 12.8},      // 16:9
                        {2400, 1080, 30, 20, 2400 - 120},      // 20:9
                        {1382, 720, 10, 10, 1382 - 13.82}};    // 1.92: the shell's notch, not the game's
  for (const Case& c : cases) {
    runtime.stage().setStageSize(c.w, c.h);
    launchWalker();
    EXPECT_NEAR(game->ownBackButton()->x(), c.backX, 1e-9) << c.w;
    EXPECT_NEAR(game->ownBackButton()->y(), c.backY, 1e-9) << c.w;
    EXPECT_NEAR(game->ownBackButton()->height(), 0.12 * c.h, 1e-6) << c.w;
    EXPECT_NEAR(part("resetGame")->x(), c.resetX, 1e-6) << c.w;
    EXPECT_NEAR(part("resetGame")->y(), 0.03 * c.h, 1e-6) << c.w;
    // Each size needs a launch of its own, so the game, the art and the home button of this one go
    // first.
    game->removeAllStuff();
    runtime.stage().removeChild(art.get());
    runtime.stage().removeChild(home.get());
  }
  // A device that reports its screen in portrait gets the same flag.
  rt::Device::get().setOsName("Android");
  rt::Device::get().setScreenSize(1080, 2400);
  runtime.stage().setStageSize(2400, 1080);
  launchWalker();
  EXPECT_TRUE(game->notched());
}

TEST_F(Selection, MusicLoopsUntilTheTearDown) {
  launchWalker();
  // Counting the channels, rather than asking whether one plays, also catches a loop that starts a
  // second copy over the first.
  auto music = [] {
    int n = 0;
    for (auto& ch : rt::SoundMixer::get().playing()) n += ch->path() == "BgSounds/balloonbgloop.mp3";
    return n;
  };
  settle(10);
  EXPECT_EQ(music(), 1);
  // Loaded here only to learn how long the loop is.
  auto sound = rt::Sound::load("BgSounds/balloonbgloop.mp3");
  settle(5);
  const double length = sound->length();
  // With a length of 0 the waits below would pass no end of the loop and prove nothing.
  ASSERT_GT(length, 0);
  settle(length * 2.5);
  EXPECT_EQ(music(), 1);  // started again at each end
  game->removeAllStuff();
  EXPECT_EQ(music(), 0);
  EXPECT_EQ(game->ownBackButton()->parent(), nullptr);
  // Long enough for a restart left waiting on the end of the loop to be heard.
  settle(length * 2);
  EXPECT_EQ(music(), 0);
}

// The steps of a launch are written out here so that no time passes between setHome and
// removeAllStuff.
TEST_F(Selection, AHomeTapBeforeTheLevelFileArrivesBuildsNothing) {
  std::ifstream in(frametest::kFixtures + "/FixtureWalker.art");
  std::stringstream ss;
  ss << in.rdbuf();
  ASSERT_TRUE(rt::ArtLibrary::instance().loadFromString(ss.str(), "GameSwf/FixtureWalker.art"));
  game = std::make_shared<frametest::FixtureGame>(runtime.stage(), frametest::walkerValues());
  art = rt::ArtLibrary::instance().create("FixtureWalker");
  runtime.stage().addChild(art);
  game->setHome(art, nullptr, "SEQ", texts, "", "", nullptr);
  game->removeAllStuff();  // the shell's home button, before the file has come
  // Gives a late level file the time to arrive, so that anything it still built would be seen.
  settle(50);
  EXPECT_TRUE(game->levels().empty());
  EXPECT_EQ(game->levelList(), nullptr);
}

TEST_F(Selection, AnInvalidLevelStaysLockedAndAMissingFileLeavesTheHomeButton) {
  const std::string file = (fs::path(CG_TEST_BINARY_DIR) / "frames-tmp" / "invalid-levels.xml").string();
  fs::create_directories(fs::path(file).parent_path());
  std::ofstream(file) << "<game><level><player>1,2</player><stars>1,3</stars></level>"
                         "<level><player>1,2</player><stars>9,9</stars></level>"
                         "<level><player>0,0</player><stars>0,1</stars></level></game>";
  // The record opens the whole of page 1, so a locked button among the first four is due to the
  // level file.
  store("FixtureWalker", {16, 0, 0});
  frames::SequenceValues v = frametest::walkerValues();
  v.levelFile = rt::FileRef::absolute(file);
  launch("FixtureWalker", v);
  // Level 2, with its star on 9,9, is locked without closing level 3 after it. Button 4 is locked
  // because the file has only three levels.
  EXPECT_EQ(frames(1, 4), (std::vector<int>{1, 2, 1, 2}));
  EXPECT_EQ(logs.count("level 2 stays locked"), 1);
  tap(levelButton(2));
  EXPECT_FALSE(game->inLevel());
  EXPECT_TRUE(part("dialog")->visible());
  fs::remove(file);

  game->removeAllStuff();
  runtime.stage().removeChild(art.get());
  // No file was ever written under this name, so the launch has no levels to show and builds no
  // list.
  v.levelFile = rt::FileRef::absolute(file + ".missing");
  launch("FixtureWalker", v);
  EXPECT_EQ(game->levelList(), nullptr);
  EXPECT_TRUE(home->visible());
  EXPECT_GE(logs.count("cannot be read"), 1);
}

}  // namespace

namespace {

// A level that cannot be read never keeps a readable one after it locked:
// the open run of a page goes on past it, and on to the next page.
TEST(OpenPastUnplayable, TheOpenRunPassesOverLevelsThatCannotBePlayed) {
  struct Case {
    const char* what;
    std::vector<int> opened;   // the record's open buttons per page
    std::set<int> unplayable;  // level numbers (from 1), 15 a page
    std::vector<int> expected;
  };
  // In the row {4, 0, 0} with 4 and 5 unreadable, the last open button is 4, so the run moves on
  // to 5 and then 6. In {14, 0, 0} with 14 and 15 it passes the end of the page at 16, and page 2
  // opens its first button. Level 7 unreadable changes nothing for a run of 3, whose last level
  // can be played.
  const Case cases[] = {
      {"every level readable", {1, 0, 0}, {}, {1, 0, 0}},
      {"the first level unreadable", {1, 0, 0}, {1}, {2, 0, 0}},
      {"levels 1-10 unreadable", {1, 0, 0}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {11, 0, 0}},
      {"a won run reaching an unreadable level", {4, 0, 0}, {4, 5}, {6, 0, 0}},
      {"an unreadable level after the open run", {3, 0, 0}, {7}, {3, 0, 0}},
      {"a page's last levels unreadable open the next page", {14, 0, 0}, {14, 15}, {16, 1, 0}},
      {"and past its unreadable first level", {14, 0, 0}, {14, 15, 16}, {16, 2, 0}},
      {"a won page keeps its count", {16, 1, 0}, {17}, {16, 1, 0}},
      {"the next page past its unreadable first level", {16, 1, 0}, {16}, {16, 2, 0}},
      {"nothing readable at all", {1, 0, 0}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {16, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(frames::openPastUnplayable(c.opened, frames::kLevelsPerPage,
                                         [&c](int page, int position) {
                                           // The page counts from 0 and the position from 1, so
                                           // page 1, position 2 is level 1 * 15 + 2 = 17.
                                           return !c.unplayable.count(page * frames::kLevelsPerPage + position);
                                         }),
              c.expected);
  }
}

}  // namespace
