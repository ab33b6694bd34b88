// The main loop and its clock, timers, scopes and the seedable random source.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <limits>
#include <stdexcept>
#include <thread>
#include <vector>

#include "TestSupport.h"
#include "platform/Loop.h"
#include "platform/Runtime.h"
#include "platform/MovieClip.h"
#include "platform/Scope.h"
#include "platform/Timer.h"
#include "platform/Tween.h"

namespace {

using cgtest::LogCapture;
using cgtest::RuntimeTest;
using rt::Loop;

// ---- Virtual clock -----------------------------------------------------------

TEST(LoopClock, DelaysRunInTimeOrderAtTheirOwnTimeWithFractionsKept) {
  Loop loop(Loop::Mode::Virtual);
  std::vector<std::pair<int, double>> ran;  // which delay, and the clock when it ran
  const double delays[] = {300.5, 10, 300.25, 0, 10};
  // Each lambda copies i but refers to the loop and the list, so it records its own index with the
  // clock as it reads when the callback runs, not when the delay was asked for.
  for (int i = 0; i < 5; ++i) loop.delay(delays[i], [&, i] { ran.emplace_back(i, loop.now()); });
  // Stopping at 300.4 separates the two fractional delays: 300.25 is due and 300.5 is not. If
  // delays were cut to whole milliseconds, both would fall due at 300 and five entries would be
  // here instead of four.
  loop.advance(300.4);
  ASSERT_EQ(ran.size(), 4u);
  loop.advance(0.1);
  ASSERT_EQ(ran.size(), 5u);
  // In time order; equal times in the order they were asked for.
  const std::vector<std::pair<int, double>> want = {{3, 0}, {1, 10}, {4, 10}, {2, 300.25}, {0, 300.5}};
  // Exact comparison of the times is fine here, because 300.25 and 300.5 have exact binary forms.
  EXPECT_EQ(ran, want);
  EXPECT_DOUBLE_EQ(loop.now(), 300.5);
}

TEST(LoopClock, BadDelaysRunAsSoonAsPossibleAndTimeNeverGoesBack) {
  Loop loop(Loop::Mode::Virtual);
  // The clock starts away from zero so that a delay of -20, taken literally, would be due at 30,
  // which is already in the past.
  loop.advance(50);
  int ran = 0;
  loop.delay(-20, [&] { ++ran; });
  // NaN compares false with every number, so a NaN due time left in the queue would spoil the
  // ordering of whatever is queued after it.
  loop.delay(std::numeric_limits<double>::quiet_NaN(), [&] { ++ran; });
  loop.delay(5, [&] { ++ran; });  // must still sort after the two above
  loop.advance(0);
  EXPECT_EQ(ran, 2);
  EXPECT_DOUBLE_EQ(loop.now(), 50);
  // The delay of 5 was asked for at 50, so it is due at exactly 55.
  loop.advance(5);
  EXPECT_EQ(ran, 3);
}

TEST(LoopClock, PostedCallbacksNeverRunInsideTheCallThatPostsThem) {
  Loop loop(Loop::Mode::Virtual);
  std::vector<std::string> order;
  // The inner post happens while the queue is being run. "second" is already waiting by then, so
  // the new callback lands behind it.
  loop.post([&] {
    order.push_back("first");
    loop.post([&] { order.push_back("posted from first"); });
    order.push_back("first done");
  });
  EXPECT_TRUE(order.empty());
  loop.post([&] { order.push_back("second"); });
  // One advance of zero also runs callbacks that were posted during that same advance, which is
  // why all four entries are there after a single call.
  loop.advance(0);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "first done", "second", "posted from first"}));
}

TEST(LoopClock, CancelledTasksAndCancelledScopesNeverRun) {
  Loop loop(Loop::Mode::Virtual);
  rt::Scope scope;
  int ran = 0;
  // All three tasks share one due time and lose their chance to run in different ways: by the task
  // handle, by the scope, or not at all. The survivor adds 100, so the total shows which of them
  // ran.
  rt::Task t = loop.delay(10, [&] { ++ran; });
  loop.delay(10, [&] { ++ran; }, scope.token());
  rt::Task kept = loop.delay(10, [&] { ran += 100; });
  EXPECT_TRUE(t.pending());
  t.cancel();
  scope.cancel();
  EXPECT_FALSE(t.pending());
  loop.advance(20);
  EXPECT_EQ(ran, 100);
  EXPECT_FALSE(kept.pending());  // done
  // A token of a cancelled scope schedules nothing that ever runs.
  loop.post([&] { ++ran; }, scope.token());
  loop.advance(1);
  EXPECT_EQ(ran, 100);
}

// ---- Frames and the frame rate ----------------------------------------------

TEST(LoopFrames, ExactlyTheFrameRateEverySecondAndTheRateCanChangeWhileRunning) {
  Loop loop(Loop::Mode::Virtual);
  loop.setFrameHandler([] {});
  loop.setFrameRate(60);  // the splash
  // A 60 per second gap is 16.666... ms and has no exact binary form. The 60th frame is due right
  // at the end of the advance, so an accumulated rounding error would show up as 59 frames.
  loop.advance(1000);
  EXPECT_EQ(loop.frameCount(), 60u);
  loop.setFrameRate(24);
  for (int s = 0; s < 10; ++s) loop.advance(1000);
  EXPECT_EQ(loop.frameCount(), 60u + 240u);
  loop.setFrameRate(60);
  // Sixty steps of a rounded interval add up their own error, yet each step must still reach its
  // frame: 60 + 240 + 60 = 360.
  for (int i = 0; i < 60; ++i) loop.advance(1000.0 / 60);  // one frame interval at a time
  EXPECT_EQ(loop.frameCount(), 360u);
}

TEST(LoopFrames, NewRateCountsFromTheLastFrame) {
  Loop loop(Loop::Mode::Virtual);
  std::vector<double> at;
  loop.setFrameHandler([&] {
    at.push_back(loop.now());
    // Set inside a frame: the next gap is the new one.
    if (at.size() == 2) loop.setFrameRate(50);
  });
  // A rate of 10 is a gap of 100 ms, so frames come at 100 and 200. The second one switches to 50
  // per second, a 20 ms gap, which puts the next frames at 220 and 240.
  loop.setFrameRate(10);
  loop.advance(200);
  ASSERT_EQ(at.size(), 2u);  // 100, 200
  loop.advance(40);
  ASSERT_EQ(at.size(), 4u);  // 220, 240
  EXPECT_DOUBLE_EQ(at[2], 220);
  // Set between frames: the queued frame moves to the new gap.
  loop.advance(5);  // 245
  // A rate of 4 is a gap of 250 ms, measured from the last frame at 240 and not from the present
  // 245, so the next frame is due at 490.
  loop.setFrameRate(4);
  loop.advance(200);  // 445: the old rate would have given one at 260
  EXPECT_EQ(at.size(), 4u);
  loop.advance(50);  // 495: 240 + 250
  ASSERT_EQ(at.size(), 5u);
  EXPECT_DOUBLE_EQ(at[4], 490);
}

TEST(LoopFrames, NonPositiveRatesAreLoggedAndIgnored) {
  LogCapture logs;
  Loop loop(Loop::Mode::Virtual);
  loop.setFrameRate(30);
  loop.setFrameRate(0);
  loop.setFrameRate(-5);
  // Neither bad value replaces the last good rate, so a gap is never worked out from zero or a
  // negative number.
  EXPECT_EQ(loop.frameRate(), 30);
  EXPECT_TRUE(logs.has("frame rate"));
}

// ---- Workers -------------------------------------------------------------------

TEST(LoopWorkers, BlockingWorkRunsOffTheLoopAndItsCompletionIsPosted) {
  Loop loop(Loop::Mode::Virtual);
  const auto loopThread = std::this_thread::get_id();
  std::atomic<bool> workRan{false};
  // A plain variable is enough, because the worker writes it before it sets the atomic workRan,
  // and the test reads it only after seeing workRan true. Swapping those two writes would make
  // this a data race.
  std::thread::id workThread;
  bool done = false;
  loop.runBlocking(
      [&] {
        workThread = std::this_thread::get_id();
        workRan = true;
      },
      [&] {
        EXPECT_EQ(std::this_thread::get_id(), loopThread);
        done = true;
      });
  // Even once the work is over, the completion waits for the loop.
  for (int i = 0; i < 200 && !workRan; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(workRan);
  // workRan is set inside the work, so the worker still has to return and post its completion. The
  // pause gives it time to do so; after that, only the loop can be holding the completion back.
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_FALSE(done);
  // A job counts as in flight until its completion has been dealt with on the loop, not just until
  // its work has ended.
  EXPECT_EQ(loop.jobsInFlight(), 1);
  loop.advance(0);
  EXPECT_TRUE(done);
  EXPECT_NE(workThread, loopThread);
  EXPECT_EQ(loop.jobsInFlight(), 0);
  EXPECT_DOUBLE_EQ(loop.now(), 0);  // no virtual time passed for it
}

TEST(LoopWorkers, AdvanceWaitsForAwaitedJobsBeforeTimeMoves) {
  Loop loop(Loop::Mode::Virtual);
  // Starts at -1 so that a completion at time 0 can be told from one that never ran.
  double doneAt = -1;
  bool laterRan = false;
  // The work sleeps for 30 ms of real time while the virtual clock stays at 0, so the completion
  // must read 0 however long the worker takes.
  loop.runBlocking([] { std::this_thread::sleep_for(std::chrono::milliseconds(30)); },
                   [&] { doneAt = loop.now(); EXPECT_FALSE(laterRan); });
  loop.delay(1, [&] { laterRan = true; });
  loop.advance(10);  // the slow job lands before the 1 ms delay
  EXPECT_DOUBLE_EQ(doneAt, 0);
  EXPECT_TRUE(laterRan);
}

TEST(LoopWorkers, CancelledCompletionsNeverRunAndFailingWorkStillCompletes) {
  LogCapture logs;
  Loop loop(Loop::Mode::Virtual);
  rt::Scope scope;
  bool cancelledRan = false, failedDone = false;
  // The token governs the completion only as far as this test checks. The job itself must still be
  // counted off, or jobsInFlight would stay above zero at the end.
  loop.runBlocking([] {}, [&] { cancelledRan = true; }, scope.token());
  scope.cancel();
  // An exception that leaves a thread's function ends the whole program, so the loop has to catch
  // it on the worker, log its text and still post the completion.
  loop.runBlocking([] { throw std::runtime_error("disk on fire"); }, [&] { failedDone = true; });
  loop.advance(0);
  EXPECT_FALSE(cancelledRan);
  EXPECT_TRUE(failedDone);
  EXPECT_EQ(loop.jobsInFlight(), 0);
  EXPECT_TRUE(logs.has("disk on fire"));
}

TEST(LoopWorkers, CallbacksPostedFromOtherThreadsRunOnTheLoop) {
  Loop loop(Loop::Mode::Virtual);
  int ran = 0;
  std::thread t([&] {
    for (int i = 0; i < 10; ++i) loop.postFromThread([&] { ++ran; });
  });
  // Joining first means all ten posts are queued before the checks. The count can be a plain int
  // because the callbacks change it on the loop's thread, not on this one.
  t.join();
  EXPECT_EQ(ran, 0);
  loop.advance(0);
  EXPECT_EQ(ran, 10);
}

TEST(LoopWorkers, UnawaitedJobsCompleteWhenTheyArrive) {
  Loop loop(Loop::Mode::Virtual);
  std::atomic<bool> release{false};
  bool done = false;
  loop.runBlocking([&] { while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1)); },
                   [&] { done = true; }, {}, /*awaited=*/false);
  // The job cannot end before release is set further down, so an advance that waited for it would
  // hang here for ever.
  loop.advance(100);  // does not wait for it
  EXPECT_FALSE(done);
  release = true;
  // The number of rounds is capped, so a completion that never arrives fails the test after about
  // two seconds of waiting instead of hanging it.
  for (int i = 0; i < 400 && !done; ++i) {
    loop.waitForThreads(5);
    loop.advance(0);
  }
  EXPECT_TRUE(done);
}

// ---- Real time -------------------------------------------------------------------

TEST(LoopRealTime, DelaysAndFramesFollowTheSteadyClock) {
  Loop loop(Loop::Mode::Real);
  int frames = 0;
  loop.setFrameRate(100);
  loop.setFrameHandler([&] { ++frames; });
  double firedAt = -1;
  // Read before the delay is asked for, so the measured time can only be longer than the delay's
  // own, never shorter.
  const double asked = loop.now();
  loop.delay(20, [&] { firedAt = loop.now(); });
  const auto start = std::chrono::steady_clock::now();
  while (firedAt < 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
    // runDue runs what is due and returns the milliseconds until the next thing is. The wait is
    // capped at 5 so that the time limit of the enclosing loop is looked at regularly.
    const double wait = loop.runDue();
    loop.waitForThreads(std::min(wait, 5.0));
  }
  ASSERT_GE(firedAt, 0) << "the delay never fired";
  EXPECT_GE(firedAt - asked, 20 - 1e-6);
  // Only a lower bound is checked. At 100 frames a second about two fit into 20 ms, but a busy
  // machine may delay them.
  EXPECT_GE(frames, 1);
}

// The frame tick in a window stops while nothing needs frames and comes
// back at once when something does; a virtual loop never stops it.
TEST(LoopRealTime, FrameTickStopsWhileNotWantedAndRestartsAtOnce) {
  Loop loop(Loop::Mode::Real);
  int frames = 0;
  bool wanted = false;
  loop.setFrameRate(200);
  loop.setFrameHandler([&] { ++frames; });
  loop.setFrameGate([&] { return wanted; });
  // Pumps the loop as a window would for a stretch of real time. runDue may return infinity when
  // nothing is scheduled, so the wait is cut to the time left; without that it might not return.
  auto pumpFor = [&](double ms) {
    const double until = loop.now() + ms;
    while (loop.now() < until) loop.waitForThreads(std::min(loop.runDue(), until - loop.now()));
  };
  pumpFor(30);
  EXPECT_EQ(frames, 1);  // the first frame, then the gate said no
  EXPECT_TRUE(loop.framesStopped());
  // With the tick stopped and no delay queued there is nothing to wake up for, and infinity says
  // so.
  EXPECT_EQ(loop.runDue(), std::numeric_limits<double>::infinity());
  wanted = true;
  loop.runDue();  // asks the gate again and runs the restarted frame at once
  EXPECT_EQ(frames, 2);
  EXPECT_FALSE(loop.framesStopped());
  pumpFor(60);
  // At 200 frames a second, 60 ms has room for about twelve frames. Asking for just two more than
  // the earlier 2 leaves slack for a slow machine.
  EXPECT_GE(frames, 4);
  // A delay that runs while stopped asks the gate too.
  wanted = false;
  pumpFor(20);
  const int stoppedAt = frames;
  // The gate is not told of the change. It is asked again because a callback has run, so frames
  // resume with no other call from here.
  loop.delay(1, [&] { wanted = true; });
  pumpFor(20);
  EXPECT_GT(frames, stoppedAt);

  Loop virt(Loop::Mode::Virtual);
  int virtFrames = 0;
  virt.setFrameHandler([&] { ++virtFrames; });
  virt.setFrameGate([] { return false; });
  virt.advance(1000);
  // No rate was set, so this also fixes the default at 24 a second, and it shows that the gate's
  // refusal has no effect in virtual mode.
  EXPECT_EQ(virtFrames, 24);
}

TEST(LoopWorkers, PostsFromThreadsCallTheWakeHandler) {
  Loop loop(Loop::Mode::Real);
  // Atomic because the handler may be called from the worker's thread while this one goes on
  // pumping.
  std::atomic<int> wakes{0};
  loop.setWakeHandler([&] { ++wakes; });
  bool done = false;
  loop.runBlocking([] {}, [&] { done = true; });
  for (int i = 0; i < 400 && !done; ++i) {
    loop.waitForThreads(5);
    loop.runDue();
  }
  EXPECT_TRUE(done);
  // One finished job means one wake. Starting the job and running the completion on the loop must
  // not add to the count.
  EXPECT_EQ(wakes.load(), 1);
}

// What keeps a window's frame tick going: a changed picture, a clip that
// plays or waits for its first frame, a tween, a frame listener.
TEST(RuntimeFrames, InAWindowFramesRunOnlyWhileSomethingNeedsThem) {
  rt::Runtime runtime(Loop::Mode::Real, 200, 100);
  Loop& loop = runtime.loop();
  // A 2 ms gap keeps the real time spent waiting for frames short.
  loop.setFrameRate(500);
  // Pumps until the tick stops and returns whether it did. The five second limit turns a tick that
  // never stops into a failed check instead of a hang.
  auto settle = [&] {
    const auto start = std::chrono::steady_clock::now();
    loop.runDue();  // as a window's pump does after input
    while (!loop.framesStopped() && std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
      loop.waitForThreads(std::min(loop.runDue(), 2.0));
    return loop.framesStopped();
  };
  ASSERT_TRUE(settle());
  EXPECT_FALSE(runtime.framesWanted());

  auto shape = std::make_shared<rt::Shape>();
  runtime.stage().addChild(shape);
  EXPECT_TRUE(runtime.framesWanted());  // the picture changed: one frame draws it
  ASSERT_TRUE(settle());

  auto d = std::make_shared<rt::ClipDef>();
  // More than one frame is needed for the clip to count as playing; with three, the ten frames
  // waited for below take it past its end more than once.
  d->totalFrames = 3;
  auto clip = std::make_shared<rt::MovieClip>(d);
  runtime.stage().addChild(clip);
  ASSERT_TRUE(runtime.framesWanted());
  const std::uint64_t before = loop.frameCount();
  // Ten frames need about 20 ms at this rate. The cap of 100 rounds only matters if the tick has
  // stopped by mistake.
  for (int i = 0; i < 100 && loop.frameCount() < before + 10; ++i) loop.waitForThreads(std::min(loop.runDue(), 2.0));
  EXPECT_GE(loop.frameCount(), before + 10);  // it plays and loops
  EXPECT_FALSE(loop.framesStopped());
  // Stopping the clip takes away its reason for frames. The clip stays on the stage, so merely
  // being there must not keep the tick going.
  clip->stop();
  ASSERT_TRUE(settle());

  rt::TweenOptions quick;
  runtime.tweens().to(shape, 20, {{"x", 50}}, quick);
  EXPECT_TRUE(runtime.framesWanted());
  ASSERT_TRUE(settle());
  EXPECT_DOUBLE_EQ(shape->x(), 50);  // ran to its end before the tick stopped

  // The listener is added under the key "tick", and the removal uses that key, since a lambda
  // cannot be compared with another to find it again.
  shape->addEventListener(rt::ev::ENTER_FRAME, [](rt::Event&) {}, {"tick", false, {}});
  EXPECT_TRUE(runtime.framesWanted());
  shape->removeEventListener(rt::ev::ENTER_FRAME, "tick");
  // The answer changes as soon as the listener goes, with no frame having to run in between.
  EXPECT_FALSE(runtime.framesWanted());
}

// ---- Timers ------------------------------------------------------------------------

class TimerTest : public RuntimeTest {};

TEST_F(TimerTest, FiresAfterEachDelayUpToItsRepeatCountThenCompletes) {
  // Before "::" the name rt means the namespace, as lookup there skips variables; before a dot it
  // is the fixture's runtime object. Both uses appear side by side in the fixture tests.
  rt::Timer timer(100, 3);
  std::vector<double> ticks;
  std::vector<double> completes;
  timer.addEventListener(rt::ev::TIMER, [&](rt::Event&) { ticks.push_back(rt.now()); });
  timer.addEventListener(rt::ev::TIMER_COMPLETE, [&](rt::Event&) { completes.push_back(rt.now()); });
  timer.start();
  rt.advance(1000);
  EXPECT_EQ(ticks, (std::vector<double>{100, 200, 300}));
  // Completion comes at 300 along with the third tick, not one more delay later.
  EXPECT_EQ(completes, (std::vector<double>{300}));
  EXPECT_EQ(timer.currentCount(), 3);
  EXPECT_FALSE(timer.running());
}

TEST_F(TimerTest, RestartedMidCountWaitsAFullFreshDelay) {
  rt::Timer timer(90000, 1);
  double firedAt = -1;
  timer.addEventListener(rt::ev::TIMER, [&](rt::Event&) { firedAt = rt.now(); });
  timer.start();
  rt.advance(60000);
  timer.stop();
  rt.advance(5000);
  timer.start();  // at 65000
  // The restart was at 65000, so this reaches 154999, one short of the due time. Had the timer
  // kept the 30000 left over from its first run, it would have fired at 95000.
  rt.advance(89999);
  EXPECT_LT(firedAt, 0) << "fired before a full delay after the restart";
  rt.advance(1);
  EXPECT_DOUBLE_EQ(firedAt, 155000);
}

TEST_F(TimerTest, SubMillisecondDelaysAreKept) {
  rt::Timer timer(300.5, 2);
  std::vector<double> ticks;
  timer.addEventListener(rt::ev::TIMER, [&](rt::Event&) { ticks.push_back(rt.now()); });
  timer.start();
  rt.advance(601);
  // Both values are exact in binary. Rounding the delay to whole milliseconds would give 300 and
  // 600, or 301 and 602.
  EXPECT_EQ(ticks, (std::vector<double>{300.5, 601}));
}

TEST_F(TimerTest, ResetStopsAndClearsTheCount) {
  rt::Timer timer(10);  // for ever
  int ticks = 0;
  timer.addEventListener(rt::ev::TIMER, [&](rt::Event&) { ++ticks; });
  timer.start();
  // Ticks come at 10, 20, 30, 40 and 50, which leaves the next one pending for 60 when the timer
  // is reset.
  rt.advance(55);
  EXPECT_EQ(timer.currentCount(), 5);
  timer.reset();
  EXPECT_EQ(timer.currentCount(), 0);
  EXPECT_FALSE(timer.running());
  rt.advance(100);
  // Still five, so the tick pending for 60 was dropped by the reset and not just left uncounted.
  EXPECT_EQ(ticks, 5);
  timer.start();
  rt.advance(10);
  EXPECT_EQ(timer.currentCount(), 1);
}

TEST_F(TimerTest, AListenerMayStopOrDestroyItsTimer) {
  auto timer = std::make_unique<rt::Timer>(10, 2);
  int ticks = 0, completes = 0;
  timer->addEventListener(rt::ev::TIMER, [&](rt::Event&) {
    ++ticks;
    // This is the smart pointer's reset, called with a dot, and not the timer's own reset, which
    // would need an arrow and would leave the object alive.
    if (ticks == 2) timer.reset();  // destroys the timer inside its own dispatch
  });
  timer->addEventListener(rt::ev::TIMER_COMPLETE, [&](rt::Event&) { ++completes; });
  timer->start();
  rt.advance(100);
  EXPECT_EQ(ticks, 2);
  // The second tick is also the last of the two, so completion would come next. After the dispatch
  // the timer must notice that it is gone before it touches its own members.
  EXPECT_EQ(completes, 0);

  rt::Timer stopper(10);
  int n = 0;
  stopper.addEventListener(rt::ev::TIMER, [&](rt::Event&) {
    if (++n == 3) stopper.stop();
  });
  stopper.start();
  rt.advance(100);
  EXPECT_EQ(n, 3);
}

TEST_F(TimerTest, ADelayThatIsNotPositiveIsLoggedAndStillAdvances) {
  LogCapture logs;
  rt::Timer timer(0, 3);
  int ticks = 0;
  timer.addEventListener(rt::ev::TIMER, [&](rt::Event&) { ++ticks; });
  timer.start();
  rt.advance(10);  // must return: a zero gap would fire for ever at one instant
  // Three ticks within 10 ms mean that the gap used in place of zero is positive and at most about
  // 3.3 ms.
  EXPECT_EQ(ticks, 3);
  EXPECT_TRUE(logs.has("timer delay"));
}

// ---- Scopes ------------------------------------------------------------------------

class ScopeTest : public RuntimeTest {};

TEST_F(ScopeTest, CancelledScopeRunsNoneOfWhatItOwnsEverAgain) {
  rt::Scope level;
  // Each callback adds its own name, so a failure tells which kind of owned work got through.
  std::vector<std::string> ran;

  rt::Timer timer(100, 0, level.token());
  timer.addEventListener(rt::ev::TIMER, [&](rt::Event&) { ran.push_back("timer"); });
  timer.start();

  rt::Timer plain(100);  // a timer of no scope with a scoped listener
  plain.addEventListener(rt::ev::TIMER, [&](rt::Event&) { ran.push_back("plain timer listener"); },
                         cgtest::ownedBy(level.token()));
  plain.start();

  rt::delayCall(100, [&] { ran.push_back("delay"); }, level.token());

  auto sprite = cgtest::box("sprite", 0, 0, 10, 10);
  stage.addChild(sprite);
  rt::TweenOptions o;
  o.token = level.token();
  o.onComplete = [&] { ran.push_back("tween complete"); };
  o.onUpdate = [&] { ran.push_back("tween update"); };
  rt::tweenTo(sprite, 500, {{"x", 100}}, o);

  auto def = std::make_shared<rt::ClipDef>();
  def->totalFrames = 4;
  auto clip = std::make_shared<rt::MovieClip>(def);
  clip->addFrameScript(3, [&] { ran.push_back("frame script"); }, level.token());
  stage.addChild(clip);

  sprite->addEventListener(rt::ev::CLICK, [&](rt::Event&) { ran.push_back("listener"); }, cgtest::ownedBy(level.token()));
  stage.addEventListener("levelDone", [&](rt::Event&) { ran.push_back("stage listener"); },
                         cgtest::ownedBy(level.token()));
  // The work may well run on its thread; it is the completion, which belongs to the scope, that
  // must not.
  rt.loop().runBlocking([] {}, [&] { ran.push_back("completion"); }, level.token());

  // The clock has not moved since the setup, so everything above is still pending when the scope
  // ends.
  level.cancel();
  rt.advance(2000);
  // The point lies inside the 10 by 10 sprite, which is still at x 0 because its tween was
  // cancelled. The click therefore has a target, and only the dead token keeps the listener quiet.
  tap(5, 5);
  stage.dispatchEvent("levelDone");
  // Goes straight to the frame that has the script, so the check does not depend on where playing
  // had taken the clip.
  clip->gotoAndStop(3);
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(ran.empty()) << ran.front();
  EXPECT_FALSE(timer.running());
  EXPECT_DOUBLE_EQ(sprite->x(), 0);
  // 2000 / 100 = 20 ticks: the timer kept counting while its scoped listener was skipped.
  EXPECT_EQ(plain.currentCount(), 20);  // the timer itself was not the level's
}

TEST_F(ScopeTest, ChildScopesEndWithTheirParentAndRenewStartsAFreshOne) {
  rt::Scope game;
  auto level = game.child();
  auto nested = level->child();
  // Copied before the renewal, because afterwards game.token() gives a live token of the new
  // period and the old one could no longer be asked for.
  const rt::Token before = game.token();
  level->cancel();
  EXPECT_FALSE(nested->token().alive());
  EXPECT_TRUE(game.token().alive());

  auto level2 = game.child();
  // Renewing ends the old period, along with the children made in it, and leaves the same scope
  // object usable.
  game.renew();
  EXPECT_FALSE(before.alive());
  EXPECT_FALSE(level2->token().alive());
  EXPECT_TRUE(game.token().alive());
  // A child made after renew belongs to the new visit.
  auto level3 = game.child();
  EXPECT_TRUE(level3->token().alive());
  game.cancel();
  EXPECT_FALSE(level3->token().alive());
  // A child of a cancelled scope starts cancelled.
  EXPECT_TRUE(game.child()->cancelled());
  // Tokens outlive their scope, and then read as cancelled.
  rt::Token orphan;
  {
    rt::Scope gone;
    orphan = gone.token();
  }
  // scoped() tells a token whose scope is gone from a default one. The default token belongs to no
  // scope and reads as alive, so work scheduled without a scope is not held back.
  EXPECT_TRUE(orphan.scoped());
  EXPECT_FALSE(orphan.alive());
  EXPECT_TRUE(rt::Token{}.alive());
}

TEST_F(ScopeTest, DestroyingAnObjectCancelsWhatItOwnsAndItsTweens) {
  auto obj = cgtest::box("doomed", 0, 0, 10, 10);
  stage.addChild(obj);
  int ran = 0;
  rt::delayCall(50, [&] { ++ran; }, obj->ownScope().token());
  stage.addEventListener("ping", [&](rt::Event&) { ++ran; }, cgtest::ownedBy(obj->ownScope().token()));
  rt::TweenOptions o;
  o.onComplete = [&] { ++ran; };
  rt::tweenTo(obj, 100, {{"alpha", 0}}, o);
  // Kept only as an identity to look up after the object is destroyed; the test never dereferences
  // it.
  const rt::Tweenable* raw = obj.get();
  EXPECT_TRUE(rt.tweens().isTweening(const_cast<rt::Tweenable*>(raw)));
  // The stage shares ownership, so both this reference and obj must go before the object is
  // destroyed. The delay, the listener and the tween must not own it either, or it would live on.
  stage.removeChild(obj.get());
  obj.reset();  // destroyed
  EXPECT_FALSE(rt.tweens().isTweening(const_cast<rt::Tweenable*>(raw)));
  // Goes past both the 50 ms delay and the 100 ms tween, so either would have run by now.
  rt.advance(500);
  stage.dispatchEvent("ping");
  EXPECT_EQ(ran, 0);
}

// ---- Random ------------------------------------------------------------------------

TEST(RandomSource, ASeedRepeatsTheSameSequence) {
  rt::Random a(42), b(42), c(43);
  std::vector<double> sa, sb, sc;
  for (int i = 0; i < 20; ++i) {
    sa.push_back(a.next());
    sb.push_back(b.next());
    sc.push_back(c.next());
  }
  EXPECT_EQ(sa, sb);
  EXPECT_NE(sa, sc);
  for (double v : sa) {
    EXPECT_GE(v, 0.0);
    EXPECT_LT(v, 1.0);
  }
  // Both sources have already drawn twenty numbers, so seeding must restart the sequence from any
  // position, not just on a fresh source.
  a.seed(7);
  b.seed(7);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(a.range(1, 6), b.range(1, 6));
}

TEST(RandomSource, RangeIsInclusiveAndTakesItsBoundsInEitherOrder) {
  rt::Random r(1);
  bool sawLo = false, sawHi = false;
  // With three possible values, 500 draws make missing either end practically impossible, and the
  // fixed seed makes every run draw the same numbers.
  for (int i = 0; i < 500; ++i) {
    const int v = r.range(3, 5);
    EXPECT_GE(v, 3);
    EXPECT_LE(v, 5);
    sawLo |= v == 3;
    sawHi |= v == 5;
    const int w = r.range(5, 3);
    EXPECT_GE(w, 3);
    EXPECT_LE(w, 5);
  }
  EXPECT_TRUE(sawLo && sawHi);
  // A range of one value must return that value, which a width worked out as high minus low,
  // without adding one, would turn into zero.
  EXPECT_EQ(r.range(4, 4), 4);
}

TEST_F(ScopeTest, TheRuntimeRandomSourceCanBeSeeded) {
  rt.random().seed(99);
  // The first number after seeding is kept and must come back exactly after seeding again, even
  // though a draw was made in between.
  const double first = rt.random().next();
  rt.random().seed(99);
  EXPECT_EQ(rt.random().next(), first);
}

}  // namespace
