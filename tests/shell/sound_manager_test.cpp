// The sound manager's handles, callBacks and stops, and the shell's click
// sounds, on the silent backend and the virtual clock.
#include <any>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "shell/GameServices.h"
#include "shell/SoundManager.h"

namespace {

using shell::SoundManager;

// The fixture passes this folder on as the data folder, so the file names in the manager tests are
// relative to it.
const std::string kSounds = std::string(CG_TEST_SOURCE_DIR) + "/tests/data/sounds";
constexpr double kHalf = 504, kLong = 1200;  // decoded lengths of the fixtures

class SoundManagerTest : public shelltest::ShellTest {
 protected:
  SoundManagerTest() : ShellTest(kSounds) {}
  // The manager is a singleton, and two tests expect exact handles counted from 1, so they rely on
  // it starting afresh for each test.
  SoundManager& sm = SoundManager::getInstance();
};

TEST_F(SoundManagerTest, HandlesCountFromOneAndAreNeverReused) {
  EXPECT_EQ(sm.playSound("half.mp3"), 1);
  EXPECT_EQ(sm.playSound("long.mp3"), 2);
  sm.stopSound(2);
  sm.stopSound(1);
  settle(2000);
  // Stopped and finished handles are not handed out again.
  EXPECT_EQ(sm.playSound("half.mp3"), 3);
  // Handle 3 ends after 504 ms and this waits 514, so it is unregistered below, while handle 4
  // counts as registered as soon as it is requested.
  settle(kHalf + 10);
  EXPECT_EQ(sm.playSound("/half.mp3"), 4);  // a leading "/" still means the data folder
  EXPECT_TRUE(sm.isRegistered(4));
  EXPECT_FALSE(sm.isRegistered(3));
}

TEST_F(SoundManagerTest, CallBackRunsOnceAfterTheLastPlayWithExactlyItsData) {
  std::vector<std::string> got;
  int plain = 0;
  struct Voice {
    std::string line;
  };
  // The any_cast needs exactly the type that was stored and throws for another, so reading the
  // line back also proves the data came through unchanged.
  const int withData = sm.playSound(
      "half.mp3", 2, [&got](const std::any& d) { got.push_back(std::any_cast<Voice>(d).line); },
      std::any(Voice{"next voice"}));
  const int noData = sm.playSound("half.mp3", 1, [&plain] { ++plain; });
  // The handle comes back before anything plays.
  EXPECT_TRUE(playing().empty());

  // At 524 ms the single play has ended at 504, while the double play is about 20 ms into its
  // second round and ends near 1008.
  settle(kHalf + 20);  // the one-play sound is over; the two-play one is half way
  EXPECT_EQ(plain, 1);
  EXPECT_FALSE(sm.isRegistered(noData));
  EXPECT_TRUE(got.empty());
  EXPECT_TRUE(sm.isRegistered(withData));

  settle(kHalf);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], "next voice");
  EXPECT_FALSE(sm.isRegistered(withData));
  // Long enough for further rounds of either sound, so a callBack that ran again would show in the
  // counts.
  settle(3000);
  EXPECT_EQ(got.size(), 1u);
  EXPECT_EQ(plain, 1);
}

TEST_F(SoundManagerTest, ACallBackMayStartTheNextSound) {
  int second = 0;
  // The manager is entered again from inside its own callBack. The first sound took handle 1, so
  // the nested request must get 2.
  sm.playSound("half.mp3", 1, [this, &second] { second = sm.playSound("half.mp3"); });
  settle(kHalf + 20);
  EXPECT_EQ(second, 2);
  // The nested request also has to load before its channel appears in the list.
  settle(5);
  EXPECT_EQ(playing(), std::vector<std::string>{"half.mp3"});
}

TEST_F(SoundManagerTest, StopBeforeTheFileHasLoadedMeansSilenceAndNoCallBack) {
  int calls = 0;
  const int h = sm.playSound("long.mp3", 1, [&calls] { ++calls; });
  sm.stopSound(h);
  EXPECT_FALSE(sm.isRegistered(h));
  settle(1);
  EXPECT_TRUE(playing().empty());
  // Waits past the full 1200 ms, when a callBack left behind by the stop would have been due.
  settle(kLong + 100);
  EXPECT_EQ(calls, 0);
}

TEST_F(SoundManagerTest, StopWhilePlayingEndsItWithoutCallBackAndStopAfterTheEndChangesNothing) {
  int calls = 0;
  const int h = sm.playSound("long.mp3", 1, [&calls] { ++calls; });
  settle(100);
  EXPECT_EQ(playing().size(), 1u);
  sm.stopSound(h);
  EXPECT_TRUE(playing().empty());
  settle(kLong);
  EXPECT_EQ(calls, 0);

  const int done = sm.playSound("half.mp3", 1, [&calls] { ++calls; });
  // Still running at 524 ms of its 1200, this sound shows that stopping an ended or unknown handle
  // leaves others alone.
  const int other = sm.playSound("long.mp3");
  settle(kHalf + 20);
  EXPECT_EQ(calls, 1);
  sm.stopSound(done);  // already ended: nothing happens
  sm.stopSound(999);   // never issued
  EXPECT_TRUE(sm.isRegistered(other));
  EXPECT_EQ(playing(), std::vector<std::string>{"long.mp3"});
  EXPECT_EQ(calls, 1);
}

TEST_F(SoundManagerTest, StopAllSilencesWithoutCallBackAndTheHandleStaysRegistered) {
  int calls = 0;
  const int h = sm.playSound("long.mp3", 1, [&calls] { ++calls; });
  settle(100);
  // This goes to the mixer and bypasses the manager, so the channel falls silent but the handle
  // needs its own stopSound to be released.
  rt::SoundMixer::get().stopAll();
  EXPECT_TRUE(playing().empty());
  settle(kLong + 100);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(sm.isRegistered(h));
  sm.stopSound(h);
  EXPECT_FALSE(sm.isRegistered(h));
}

TEST_F(SoundManagerTest, StopAllBeforeTheLoadDoesNotCutARequestThatStartsAfterIt) {
  // The start-up click is started through the manager just before all
  // sounds stop, and is still heard.
  int calls = 0;
  sm.playSound("half.mp3", 1, [&calls] { ++calls; });
  // The request has not reached the mixer yet, so there is no channel to stop, and the sound
  // starts on the next turn of the loop.
  rt::SoundMixer::get().stopAll();
  settle(1);
  EXPECT_EQ(playing(), std::vector<std::string>{"half.mp3"});
  settle(kHalf + 20);
  EXPECT_EQ(calls, 1);
}

TEST_F(SoundManagerTest, AFileThatCannotLoadIsLoggedAndStaysRegisteredUntilStopped) {
  int calls = 0;
  const int missing = sm.playSound("no such sound.mp3", 1, [&calls] { ++calls; });
  const int corrupt = sm.playSound("corrupt.mp3", 1, [&calls] { ++calls; });
  // A failed load does not run the callBack, so a caller that waits for it to go on would wait for
  // good.
  settle(2000);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(playing().empty());
  EXPECT_TRUE(sm.isRegistered(missing));
  EXPECT_TRUE(sm.isRegistered(corrupt));
  EXPECT_GE(logs.count("no such sound.mp3"), 1);
  EXPECT_GE(logs.count("corrupt.mp3"), 1);
  sm.stopSound(missing);
  EXPECT_FALSE(sm.isRegistered(missing));
}

// The click sounds, with the real packaged files.
class ClickSoundTest : public shelltest::ShellTest {};

TEST_F(ClickSoundTest, EachClickPlaysItsFileOnceAndOverlappingClicksOverlap) {
  shell::playClickSound2();
  shell::playClickSound2();
  shell::playClickSound3();
  shell::playClickSound();
  settle(1);
  auto p = playing();
  // Sorting makes the check independent of the start order. The list has one entry per channel, so
  // the file clicked twice appears twice.
  std::sort(p.begin(), p.end());
  EXPECT_EQ(p, (std::vector<std::string>{"Bubble Correct Answer.mp3", "Pop_Bubbles_07.mp3", "Pop_Bubbles_07.mp3",
                                         "Select puzzle piece- Click.mp3"}));
  settle(3000);
  EXPECT_TRUE(playing().empty());
  EXPECT_EQ(logs.count("cannot"), 0);
}

TEST_F(ClickSoundTest, ClickSoundsAreShortAndStopAllEndsThem) {
  for (const char* f : {shell::CLICK_SOUND, shell::CLICK_SOUND2,
                        shell::CLICK_SOUND3}) {
    auto s = rt::Sound::load(f);
    // Loading needs a turn of the loop before the length can be read.
    settle(1);
    ASSERT_TRUE(s->ready()) << f;
    EXPECT_GT(s->length(), 30) << f;
    EXPECT_LT(s->length(), 600) << f;  // a click never holds up what follows it
  }
  shell::playClickSound3();
  settle(1);
  EXPECT_EQ(playing().size(), 1u);
  rt::SoundMixer::get().stopAll();
  EXPECT_TRUE(playing().empty());
}

}  // namespace
