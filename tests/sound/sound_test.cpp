// Sounds, channels and the mixer on the silent backend and the virtual clock
// (plus one real-time run through SDL2_mixer on its dummy driver).
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Runtime.h"
#include "platform/Sound.h"
#include "support/TempDir.h"

namespace {

using rt::Sound;
using rt::SoundChannel;
using rt::SoundMixer;
using State = SoundChannel::State;

const std::string kSounds = std::string(CG_TEST_SOURCE_DIR) + "/tests/data/sounds";
// Decoded lengths of the fixtures (see tests/data/sounds/make.sh).
constexpr double kHalf = 504, kLong = 1200, kCrash = 312;

// Gathers log lines for a test to search. The mutex lets the hook and count() run on different
// threads.
struct LogCapture {
  std::mutex mutex;
  std::vector<std::string> lines;
  // Static, so that it can be passed as a plain function pointer; ctx carries the LogCapture,
  // which must outlive the time the hook is installed. The line is copied because a string_view
  // does not own its text.
  static void hook(std::string_view line, void* ctx) {
    auto* self = static_cast<LogCapture*>(ctx);
    std::lock_guard lock(self->mutex);
    self->lines.emplace_back(line);
  }
  // Counts lines that contain the text, not occurrences: a line with it twice adds one.
  int count(const std::string& part) {
    std::lock_guard lock(mutex);
    int n = 0;
    for (auto& l : lines) n += l.find(part) != std::string::npos;
    return n;
  }
};

// Runs each test on the silent backend with a virtual clock, so playback time passes through
// runtime.advance() and ends can be checked to a fraction of a millisecond without waiting.
class SoundTest : public ::testing::Test {
 protected:
  // The mixer is one object shared by all tests, so its backend and volume are set again here. The
  // global volume test, for example, ends with the mixer at 0, which would carry over into the
  // next test.
  void SetUp() override {
    m_savedRoot = rt::dataRoot();
    rt::setDataRoot(kSounds);
    rt::setLogHook(&LogCapture::hook, &logs);
    SoundMixer::get().useBackend(SoundMixer::Backend::Silent);
    SoundMixer::get().setVolume(1);
  }
  // The hook holds a pointer to the logs member, so it has to be taken out before the fixture is
  // destroyed.
  void TearDown() override {
    rt::setLogHook(nullptr, nullptr);
    rt::setDataRoot(m_savedRoot);
  }

  // Loads a sound and delivers the result with advance(0), which runs what is due without moving
  // the clock. The check is an EXPECT because a gtest ASSERT cannot be used in a function that
  // returns a value.
  std::shared_ptr<Sound> loaded(const std::string& path) {
    auto s = Sound::load(path);
    runtime.advance(0);
    EXPECT_TRUE(s->ready()) << path;
    return s;
  }
  // Counts the channel's completions from now on.
  std::shared_ptr<int> counter(const std::shared_ptr<SoundChannel>& ch) {
    // The count is shared with the handler, so it stays valid whichever of the test and the
    // channel lets go first.
    auto n = std::make_shared<int>(0);
    ch->onComplete([n] { ++*n; });
    return n;
  }

  rt::Runtime runtime{rt::Loop::Mode::Virtual, 320, 240};
  SoundMixer& mixer = SoundMixer::get();
  LogCapture logs;

 private:
  std::string m_savedRoot;
};

TEST_F(SoundTest, LoadsByPathAndKnowsTheRealLength) {
  struct Case {
    const char* path;
    double length;
  };
  const Case cases[] = {
      {"half.mp3", kHalf},
      {"long.mp3", kLong},
      {"car crash(1).mp3", kCrash},  // blanks and brackets
      {"/half.mp3", kHalf},          // a leading "/" means the data folder
      {"/car crash(1).mp3", kCrash},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto s = Sound::load(c.path);
    int completes = 0;
    // Listening after load() has been called is early enough, because the result is delivered by
    // the advance(0) below and not inside the call.
    s->addEventListener(rt::ev::COMPLETE, [&](rt::Event&) { ++completes; });
    bool told = false;
    s->whenLoaded([&](bool ok) { told = ok; });
    EXPECT_EQ(s->state(), Sound::State::Loading) << "loading never finishes inside the call";
    EXPECT_EQ(s->length(), 0);
    runtime.advance(0);
    ASSERT_TRUE(s->ready());
    EXPECT_NEAR(s->length(), c.length, 2);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(told);
  }
  EXPECT_EQ(logs.count("sound:"), 0);
}

TEST_F(SoundTest, CompletesAfterEveryRepetitionAndTracksPosition) {
  struct Case {
    double startMs;
    int times;      // repetitions asked for
    int played;     // repetitions that play
    double probe;   // a moment before the end
    double at;      // the position then
  };
  // The third row, traced with a length of 504: one repetition from 200 lasts 304 ms, so at 400 ms
  // the second is 96 ms in, at position 200 + 96 = 296. In the second row, 600 - 504 gives 96.
  const Case cases[] = {
      {0, 1, 1, 100, 100},
      {0, 3, 3, 600, 96},         // in the second repetition
      {200, 2, 2, 400, 296},      // each repetition plays from the start point
      {0, 0, 1, 10, 10},          // fewer than one time counts as one
  };
  auto s = loaded("half.mp3");
  const double len = s->length();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "start " << c.startMs << " times " << c.times);
    // The start point shortens every repetition, not just the first: from 200 played twice, the
    // total is (504 - 200) * 2 = 608 ms.
    const double total = (len - c.startMs) * c.played;
    const double t0 = runtime.now();
    auto ch = s->play(c.startMs, c.times);
    auto done = counter(ch);
    EXPECT_TRUE(ch->playing());
    EXPECT_EQ(mixer.playingCount(), 1);
    runtime.advance(c.probe);
    // In a later repetition the expected position depends on the length, so this tolerance needs
    // the decoded length to be far closer to 504 than the 2 ms the loading test allows.
    EXPECT_NEAR(ch->position(), c.at, 0.01);
    // Stops 1 ms short of the end, so that the next two steps pin the completion to that last
    // millisecond.
    runtime.advance(total - c.probe - 1);
    EXPECT_EQ(*done, 0) << "not before the last repetition ends";
    EXPECT_TRUE(ch->playing());
    runtime.advance(1);
    EXPECT_EQ(*done, 1);
    EXPECT_NEAR(runtime.now() - t0, total, 1e-6);
    EXPECT_EQ(ch->state(), State::Completed);
    EXPECT_NEAR(ch->position(), len, 1e-6);
    EXPECT_EQ(mixer.playingCount(), 0);
    runtime.advance(5 * len);
    EXPECT_EQ(*done, 1) << "one completion only";
  }
}

// With nothing left to play, the channel still completes, but on the next pass of the loop. That
// gives the caller time to attach a handler after play() returns.
TEST_F(SoundTest, StartPointAtOrPastTheEndCompletesInALaterCallback) {
  auto s = loaded("half.mp3");
  auto ch = s->play(10000);
  auto done = counter(ch);
  EXPECT_EQ(*done, 0) << "never inside play()";
  runtime.advance(0);
  EXPECT_EQ(*done, 1);
}

TEST_F(SoundTest, NoCompletionEverFollowsAStop) {
  struct Case {
    int times;
    double stopAt;
  };
  // The second row stops at 700 ms, which is position 196 of the second repetition. The third
  // stops at 1007.5 ms, half a millisecond before the completion at 1008.
  const Case cases[] = {
      {1, 0},                 // at once
      {3, kHalf + 196},       // in the middle of the second of three
      {2, 2 * kHalf - 0.5},   // just before the end
  };
  auto s = loaded("half.mp3");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "times " << c.times << " stop at " << c.stopAt);
    auto ch = s->play(0, c.times);
    auto done = counter(ch);
    runtime.advance(c.stopAt);
    const double pos = ch->position();
    ch->stop();
    ch->stop();  // twice is harmless
    EXPECT_EQ(ch->state(), State::Stopped);
    EXPECT_EQ(mixer.playingCount(), 0);
    // 5040 ms is well past the end of even three repetitions, so a completion that was still
    // scheduled would show up here.
    runtime.advance(10 * kHalf);
    EXPECT_EQ(*done, 0);
    EXPECT_DOUBLE_EQ(ch->position(), pos) << "a stop freezes the position";
  }
}

// Separates two groups of channels: those already playing, which stopAll() ends for good, and
// those waiting for their sound, which it must leave able to start.
TEST_F(SoundTest, StopAllStopsWhatPlaysButNotWhatIsStillLoading) {
  auto longSound = loaded("long.mp3");
  auto playingNow = longSound->play();
  auto playingDone = counter(playingNow);
  auto second = longSound->play(0, 2);
  runtime.advance(100);

  // Plays asked for before their sound has loaded: through Sound and the helper.
  auto pending = Sound::load("half.mp3");
  auto waiting = pending->play();
  auto waitingDone = counter(waiting);
  auto clickSound = rt::playSound("car crash(1).mp3");
  auto clickDone = counter(clickSound);
  EXPECT_EQ(waiting->state(), State::Waiting);
  EXPECT_EQ(clickSound->state(), State::Waiting);

  // Nothing has advanced the loop since the two loads were asked for, so both of those channels
  // are still waiting at this point.
  mixer.stopAll();
  EXPECT_EQ(playingNow->state(), State::Stopped);
  EXPECT_EQ(second->state(), State::Stopped);
  EXPECT_EQ(waiting->state(), State::Waiting) << "stop-all leaves loading sounds alone";
  EXPECT_EQ(mixer.playingCount(), 0);

  const double t0 = runtime.now();
  runtime.advance(0);
  EXPECT_TRUE(waiting->playing()) << "a waiting play starts once its sound has loaded";
  EXPECT_TRUE(clickSound->playing());
  EXPECT_EQ(mixer.playingCount(), 2);
  runtime.advance(kCrash);
  EXPECT_EQ(*clickDone, 1);
  // Both waiting plays started at t0. The short one ended at 312 ms, and the remaining 192 ms
  // bring the other to its end at 504.
  runtime.advance(kHalf - kCrash);
  EXPECT_EQ(*waitingDone, 1);
  EXPECT_NEAR(runtime.now() - t0, kHalf, 1e-6);
  // 3600 ms is longer than the two repetitions of the long sound, 2400 ms, so a stopped play that
  // was still running would have ended by now.
  runtime.advance(3 * kLong);
  EXPECT_EQ(*playingDone, 0);
}

TEST_F(SoundTest, StoppingAWaitingPlayMeansItNeverStarts) {
  auto s = Sound::load("half.mp3");
  auto ch = s->play();
  auto done = counter(ch);
  // Stopping cancels the play and not the load: the sound becomes ready below while its channel
  // stays Stopped.
  ch->stop();
  runtime.advance(0);
  EXPECT_TRUE(s->ready());
  EXPECT_EQ(ch->state(), State::Stopped);
  EXPECT_EQ(mixer.playingCount(), 0);
  runtime.advance(2 * kHalf);
  EXPECT_EQ(*done, 0);
}

// The output volume is the channel's own volume times the mixer's, so 0.5 under a mixer volume of
// 0.4 gives 0.2. Changing either factor takes effect on a channel that is already playing.
TEST_F(SoundTest, GlobalVolumeAppliesAtOnceAndToLaterPlays) {
  auto s = loaded("long.mp3");
  auto quiet = s->play();
  quiet->setVolume(0.5);
  auto full = s->play();
  EXPECT_DOUBLE_EQ(quiet->outputVolume(), 0.5);

  mixer.setVolume(0.4);
  EXPECT_DOUBLE_EQ(quiet->outputVolume(), 0.2);
  EXPECT_DOUBLE_EQ(full->outputVolume(), 0.4);
  EXPECT_DOUBLE_EQ(s->play()->outputVolume(), 0.4) << "a later play";
  quiet->setVolume(1);
  EXPECT_DOUBLE_EQ(quiet->outputVolume(), 0.4);

  // The Sound is a temporary here, so the waiting play has to get through loading without the
  // caller holding it.
  auto waiting = Sound::load("half.mp3")->play();
  waiting->setVolume(0.5);
  // Changed while the play waits: the result is 0.5 * 0.8 = 0.4, where the volume in force at the
  // time of play() would have given 0.2.
  mixer.setVolume(0.8);
  runtime.advance(0);
  ASSERT_TRUE(waiting->playing());
  EXPECT_DOUBLE_EQ(waiting->outputVolume(), 0.4) << "a play that waited starts at the volume in force";

  // Out-of-range values are clamped; a NaN is refused with a log line.
  mixer.setVolume(3);
  EXPECT_DOUBLE_EQ(mixer.volume(), 1);
  mixer.setVolume(-2);
  EXPECT_DOUBLE_EQ(mixer.volume(), 0);
  EXPECT_DOUBLE_EQ(full->outputVolume(), 0);
  mixer.setVolume(std::nan(""));
  EXPECT_DOUBLE_EQ(mixer.volume(), 0);
  // A single line in total, so clamping 3 and -2 was silent and the NaN alone was reported. The
  // volume stays at the 0 set before it.
  EXPECT_EQ(logs.count("volume"), 1);
  full->setVolume(7);
  EXPECT_DOUBLE_EQ(full->volume(), 1);
}

TEST_F(SoundTest, MissingAndUndecodableFilesAreLoggedAndNeverPlay) {
  const char* paths[] = {"nope.mp3", "corrupt.mp3", "/Sub Folder/missing (2).mp3"};
  for (const char* path : paths) {
    SCOPED_TRACE(path);
    auto s = Sound::load(path);
    auto early = s->play();  // asked for while loading
    auto earlyDone = counter(early);
    // Starts as true, so that the check below can tell a callback with false from no callback at
    // all.
    bool told = true;
    s->whenLoaded([&](bool ok) { told = ok; });
    runtime.advance(0);
    EXPECT_EQ(s->state(), Sound::State::Failed);
    EXPECT_FALSE(told);
    EXPECT_EQ(early->state(), State::Inert);
    auto late = s->play(0, 2);  // asked for after the failure
    // A failed sound still hands out a channel, so callers can set its volume, stop it or attach a
    // handler without a null check. Stopping it leaves it Inert instead of Stopped.
    ASSERT_NE(late, nullptr);
    auto lateDone = counter(late);
    late->setVolume(0.5);
    late->stop();
    EXPECT_EQ(late->state(), State::Inert);
    EXPECT_EQ(mixer.playingCount(), 0);
    runtime.advance(5000);
    EXPECT_EQ(*earlyDone + *lateDone, 0);
    // The early and the late play add no lines of their own. The log is kept across the loop, so
    // counting by resolved path keeps the cases apart.
    EXPECT_EQ(logs.count(rt::dataPath(path)), 1) << "one line naming the file";
  }
}

TEST_F(SoundTest, ADecodedFileIsReused) {
  namespace fs = std::filesystem;
  // A private folder, because the test deletes the file it loads and must not touch the fixtures.
  const cgtest::TempDir tmp;
  const fs::path dir = tmp.path();
  fs::copy_file(kSounds + "/half.mp3", dir / "copy.mp3", fs::copy_options::overwrite_existing);
  rt::setDataRoot(dir.string());
  auto first = loaded("copy.mp3");
  fs::remove(dir / "copy.mp3");
  auto again = loaded("/copy.mp3");  // the same file by another spelling
  EXPECT_DOUBLE_EQ(again->length(), first->length()) << "read from the cache, not the removed file";
  // Both earlier Sounds are still alive here, yet the next load fails: after clearing, a load goes
  // back to the disk even for data that is still held elsewhere.
  mixer.clearCache();
  auto gone = Sound::load("copy.mp3");
  runtime.advance(0);
  EXPECT_EQ(gone->state(), Sound::State::Failed);
}

// Cancelling the scope whose token was passed to playSound() stops the channel in either phase:
// while it plays, and while its sound is still loading, in which case it never starts.
TEST_F(SoundTest, AnEndedOwnerScopeStopsItsSounds) {
  rt::Scope playingScope;
  auto ch = rt::playSound("long.mp3", playingScope.token(), 0.5);
  auto done = counter(ch);
  runtime.advance(100);
  ASSERT_TRUE(ch->playing());
  EXPECT_DOUBLE_EQ(ch->outputVolume(), 0.5);
  playingScope.cancel();
  EXPECT_EQ(ch->state(), State::Stopped);
  EXPECT_EQ(mixer.playingCount(), 0);

  rt::Scope loadingScope;
  auto never = rt::playSound("half.mp3", loadingScope.token());
  auto neverDone = counter(never);
  loadingScope.cancel();  // before the sound has loaded
  runtime.advance(0);
  EXPECT_EQ(never->state(), State::Stopped);
  EXPECT_EQ(mixer.playingCount(), 0);
  runtime.advance(2 * kLong);
  EXPECT_EQ(*done + *neverDone, 0);
}

// The second sound starts inside the first one's completion, so the ends fall near 504 and 504 +
// 312 = 816 ms. The second tolerance is doubled because both lengths add their own deviation.
TEST_F(SoundTest, ACompletionHandlerMayStartTheNextSound) {
  auto first = loaded("half.mp3");
  auto second = loaded("car crash(1).mp3");
  std::vector<double> ends;
  const double t0 = runtime.now();
  auto ch = first->play();
  ch->onComplete([&] {
    ends.push_back(runtime.now() - t0);
    second->play()->onComplete([&] { ends.push_back(runtime.now() - t0); });
  });
  ch.reset();  // the mixer holds what plays
  // One long advance covers both sounds. Handlers see the clock at their own moment and not at the
  // end of the advance, which is what makes the recorded times usable.
  runtime.advance(2000);
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_NEAR(ends[0], kHalf, 2);
  EXPECT_NEAR(ends[1], kHalf + kCrash, 4);
}

// The mixer outlives runtimes: plays of one that is gone never leak into the next.
TEST(SoundRuntimes, PlaysOfAGoneRuntimeAreForgotten) {
  const std::string saved = rt::dataRoot();
  rt::setDataRoot(kSounds);
  SoundMixer::get().useBackend(SoundMixer::Backend::Silent);
  // Declared outside the block so that the channel outlives its runtime and its state can still be
  // read afterwards.
  std::shared_ptr<SoundChannel> old;
  {
    rt::Runtime first(rt::Loop::Mode::Virtual, 100, 100);
    old = rt::playSound("long.mp3");
    first.advance(100);
    ASSERT_TRUE(old->playing());
  }
  // Created only after the first runtime is destroyed, so the mixer has to have dropped the old
  // play and then serve the new loop.
  rt::Runtime second(rt::Loop::Mode::Virtual, 100, 100);
  EXPECT_EQ(SoundMixer::get().playingCount(), 0);
  EXPECT_EQ(old->state(), State::Stopped);
  int done = 0;
  rt::playSound("half.mp3")->onComplete([&] { ++done; });
  second.advance(kHalf + 1);
  EXPECT_EQ(done, 1);
  rt::setDataRoot(saved);
}

// SDL2_mixer on the dummy driver, on a real-time loop; back to silence after.
class SoundSdlTest : public ::testing::Test {
 protected:
  // SDL picks its audio driver from this variable when audio is initialised, so it has to be set
  // before a test switches the mixer to the Sdl backend.
  void SetUp() override {
    m_saved = rt::dataRoot();
    rt::setDataRoot(kSounds);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  // Undoes what a test leaves in the shared mixer, such as the volume of 0.5 from the playback
  // test.
  void TearDown() override {
    mixer.setVolume(1);
    mixer.useBackend(SoundMixer::Backend::Silent);
    rt::setDataRoot(m_saved);
  }
  // Runs the loop until `done` or `maxMs` pass; the milliseconds it took.
  double runUntil(const std::function<bool()>& done, double maxMs) {
    using Clock = std::chrono::steady_clock;
    // The condition is tested before each pass, and a wait is capped at 5 so it is looked at again
    // soon even when nothing is due. Running out of time is not reported as a failure: callers
    // check the outcome themselves.
    const auto start = Clock::now();
    while (!done() && std::chrono::duration<double, std::milli>(Clock::now() - start).count() < maxMs)
      runtime.loop().waitForThreads(std::min(runtime.loop().runDue(), 5.0));
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }

  std::string m_saved;
  rt::Runtime runtime{rt::Loop::Mode::Real, 100, 100};
  SoundMixer& mixer = SoundMixer::get();
};

// Real output path: SDL2_mixer on the dummy driver, in real time.
TEST_F(SoundSdlTest, PlaysCompletesAndStopsThroughSdlMixer) {
  ASSERT_TRUE(mixer.useBackend(SoundMixer::Backend::Sdl));

  auto half = Sound::load("half.mp3");
  auto longSound = Sound::load("long.mp3");
  runUntil([&] { return half->ready() && longSound->ready(); }, 5000);
  ASSERT_TRUE(half->ready());
  EXPECT_NEAR(half->length(), kHalf, 2);

  int done = 0;
  auto ch = half->play(200);
  ch->onComplete([&] { ++done; });
  // From 200, about 304 ms remain, so the bound is 243.2 ms. The 20 percent of slack allows for
  // timing differences in real playback.
  const double took = runUntil([&] { return done > 0; }, 5000);
  EXPECT_EQ(done, 1);
  EXPECT_GT(took, (kHalf - 200) * 0.8) << "the completion comes from playback";

  int stoppedDone = 0;
  auto stopped = longSound->play();
  stopped->onComplete([&] { ++stoppedDone; });
  auto another = longSound->play();
  another->onComplete([&] { ++stoppedDone; });
  // A condition that is never true turns runUntil() into a plain run of the loop for 100 ms.
  runUntil([] { return false; }, 100);
  EXPECT_EQ(mixer.playingCount(), 2);
  mixer.setVolume(0.5);
  stopped->stop();
  mixer.stopAll();
  // 1600 ms exceeds the 1200 ms length, so either play would have completed by now had it not been
  // stopped, one by its channel and the other by stopAll().
  runUntil([] { return false; }, kLong + 400);
  EXPECT_EQ(stoppedDone, 0);
  EXPECT_EQ(mixer.playingCount(), 0);
}

// Decoded data that nothing holds stays within a budget, the most recently
// loaded kept longest; what a Sound or a play holds stays whatever its size.
TEST_F(SoundSdlTest, DecodedSoundsNobodyHoldsStayWithinABudget) {
  ASSERT_TRUE(mixer.useBackend(SoundMixer::Backend::Sdl));
  // The sizes below are differences of the running total, so they are right only if the cache
  // starts empty.
  ASSERT_EQ(mixer.cachedBytes(), 0u);
  auto decoded = [&](const std::string& path) {
    auto s = Sound::load(path);
    runUntil([&] { return s->state() != Sound::State::Loading; }, 5000);
    EXPECT_TRUE(s->ready()) << path;
    return s;
  };
  // Each file's decoded size, with room for all three.
  mixer.setIdleCacheBytes(SIZE_MAX);
  // The returned Sound is dropped at once, which leaves this data idle. The same goes for the long
  // file, while the third is kept in a variable and so counts as held.
  decoded("half.mp3");
  const std::size_t half = mixer.cachedBytes();
  decoded("long.mp3");
  const std::size_t longBytes = mixer.cachedBytes() - half;
  auto crash = decoded("car crash(1).mp3");
  const std::size_t crashBytes = mixer.cachedBytes() - half - longBytes;
  // 16-bit stereo at 44.1 kHz: 176.4 bytes a millisecond.
  EXPECT_NEAR(static_cast<double>(longBytes), kLong * 176.4, kLong * 176.4 * 0.05);
  ASSERT_GT(half, 0u);
  ASSERT_GT(crashBytes, 0u);

  // The two idle files together exceed this budget, so the one loaded first is dropped. The held
  // file does not count against it; otherwise the long one would not fit either.
  mixer.setIdleCacheBytes(longBytes);  // the older idle file goes
  EXPECT_EQ(mixer.cachedBytes(), longBytes + crashBytes);
  mixer.setIdleCacheBytes(0);  // held by a Sound: stays
  EXPECT_EQ(mixer.cachedBytes(), crashBytes);
  crash.reset();
  // With its Sound gone, the last file is idle too, and setting the zero budget again removes it.
  mixer.setIdleCacheBytes(0);
  EXPECT_EQ(mixer.cachedBytes(), 0u);

  // A file that went is decoded again when next loaded, and plays.
  mixer.setIdleCacheBytes(SoundMixer::kIdleCacheBytes);
  auto again = decoded("half.mp3");
  EXPECT_EQ(mixer.cachedBytes(), half);
  int done = 0;
  again->play(300)->onComplete([&] { ++done; });
  runUntil([&] { return done > 0; }, 5000);
  EXPECT_EQ(done, 1);
}

// The device opens on a thread while the app goes on; the first load waits
// for it. A device that does not open falls back to silence with a log line,
// and the sound still loads and completes.
TEST(SoundSdl, ADeviceOpenedInTheBackgroundServesTheFirstLoadOrFallsBackToSilence) {
  const std::string saved = rt::dataRoot();
  rt::setDataRoot(kSounds);
  struct Case {
    const char* driver;
    SoundMixer::Backend inUse;
  };
  // The second driver name is one SDL does not know, which forces the device to fail to open.
  for (const Case& c : {Case{"dummy", SoundMixer::Backend::Sdl}, Case{"nosuchdriver", SoundMixer::Backend::Silent}}) {
    SCOPED_TRACE(c.driver);
    ::setenv("SDL_AUDIODRIVER", c.driver, 1);
    LogCapture logs;
    rt::setLogHook(&LogCapture::hook, &logs);
    rt::Runtime runtime(rt::Loop::Mode::Real, 100, 100);
    SoundMixer& mixer = SoundMixer::get();
    mixer.useBackendInBackground(SoundMixer::Backend::Sdl);
    auto half = Sound::load("half.mp3");
    // The load has waited for the opening thread, so the backend is already settled here: Sdl for
    // the first case, Silent for the second.
    EXPECT_EQ(mixer.backend(), c.inUse);
    int done = 0;
    half->play(300)->onComplete([&] { ++done; });
    const auto start = std::chrono::steady_clock::now();
    while (!done && std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
      runtime.loop().waitForThreads(std::min(runtime.loop().runDue(), 5.0));
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(half->length(), kHalf, 2);
    EXPECT_EQ(logs.count("no audio device"), c.inUse == SoundMixer::Backend::Silent ? 1 : 0);
    // Leaves the Sdl backend so that the next case does not begin with a device already in use.
    mixer.useBackend(SoundMixer::Backend::Silent);
    // The log capture belongs to this pass of the loop, so the hook must be removed before it goes
    // out of scope.
    rt::setLogHook(nullptr, nullptr);
  }
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  rt::setDataRoot(saved);
}

}  // namespace
