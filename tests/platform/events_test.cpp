// Events: propagation, pointer input, stage listeners, dragging and the
// safety of changing listeners and the tree while an event is on its way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "platform/TextField.h"

namespace {

using cgtest::box;
using rt::DisplayObject;
using rt::Event;
namespace ev = rt::ev;

// Gives the tests one shared log. Listeners on different objects write to the same list, so
// comparing it checks the order across objects as well as who was called.
class EventsTest : public cgtest::RuntimeTest {
 protected:
  std::vector<std::string> log;
  // Records "<object> <type>" for each listed type on the object.
  void record(DisplayObject* o, std::initializer_list<const char*> types) {
    // The listener keeps the plain pointers to the object and to the type name, so both must stay
    // valid for as long as the listener can run. The ev constants and string literals do.
    for (const char* t : types)
      o->addEventListener(t, [this, o, t](Event&) { log.push_back(o->name() + " " + t); });
  }
};

// Turns the phase into a word for the log, so a failed comparison can be read without knowing the
// enum's values.
std::string phaseName(Event::Phase p) {
  switch (p) {
    case Event::Phase::Capture: return "capture";
    case Event::Phase::Target: return "target";
    case Event::Phase::Bubble: return "bubble";
    default: return "none";
  }
}

// ---- Propagation -------------------------------------------------------------------

TEST_F(EventsTest, CaptureRunsFromTheStageDownThenTargetThenBubbleBackUp) {
  auto outer = box("outer", 100, 100, 200, 200);
  auto inner = box("inner", 10, 10, 50, 50);
  outer->addChild(inner);
  stage.addChild(outer);
  // The casts give the list one common element type, without which the loop would not compile.
  for (DisplayObject* o : {static_cast<DisplayObject*>(&stage), static_cast<DisplayObject*>(outer.get()),
                           static_cast<DisplayObject*>(inner.get())}) {
    // Every object gets a listener for each phase. The target still logs only one line, so a
    // capture listener does not run on the target itself.
    for (bool capture : {true, false}) {
      rt::ListenOptions opts;
      opts.capture = capture;
      o->addEventListener("poke", [this, o](Event& e) {
        // The current target moves along with the event, while the target checked after the
        // dispatch stays the inner box throughout.
        EXPECT_EQ(e.currentTarget, o);
        log.push_back(o->name() + " " + phaseName(e.phase));
      }, opts);
    }
  }
  Event bubbling("poke", true);
  inner->dispatchEvent(bubbling);
  EXPECT_EQ(log, (std::vector<std::string>{"stage capture", "outer capture", "inner target", "outer bubble",
                                           "stage bubble"}));
  EXPECT_EQ(bubbling.target, inner.get());
  log.clear();
  // An event that does not bubble still goes through the capture phase; only the way back up is
  // left out.
  Event flat("poke", false);
  inner->dispatchEvent(flat);
  EXPECT_EQ(log, (std::vector<std::string>{"stage capture", "outer capture", "inner target"}));
}

TEST_F(EventsTest, StoppingPropagationEndsTheJourneyAndImmediateStopsTheSameObject) {
  auto outer = box("outer", 0, 0, 10, 10);
  auto inner = box("inner", 0, 0, 10, 10);
  outer->addChild(inner);
  stage.addChild(outer);
  inner->addEventListener("poke", [&](Event& e) {
    log.push_back("first");
    // Lets the other listeners on the same object finish and then ends the journey, so the outer
    // box hears nothing.
    e.stopPropagation();
  });
  inner->addEventListener("poke", [&](Event&) { log.push_back("second on the same object"); });
  outer->addEventListener("poke", [&](Event&) { log.push_back("outer"); });
  Event e("poke", true);
  inner->dispatchEvent(e);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second on the same object"}));

  log.clear();
  auto other = box("other", 0, 0, 10, 10);
  outer->addChild(other);
  other->addEventListener("poke", [&](Event& ev2) {
    log.push_back("first");
    // The stronger form also skips the listeners still waiting on the same object.
    ev2.stopImmediatePropagation();
  });
  other->addEventListener("poke", [&](Event&) { log.push_back("second"); });
  Event e2("poke", true);
  other->dispatchEvent(e2);
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
}

TEST_F(EventsTest, PointerEventsCarryStageAndLocalPositions) {
  auto outer = box("outer", 100, 50, 200, 200);
  outer->setScale(2);
  auto inner = box("inner", 10, 10, 50, 50);
  outer->addChild(inner);
  stage.addChild(outer);
  std::vector<double> seen;
  // Copies the values while the listener runs, because the local position is worked out anew for
  // each object on the way.
  auto grab = [&](Event& e) {
    seen.insert(seen.end(), {e.stageX, e.stageY, e.localX, e.localY});
  };
  inner->addEventListener(ev::MOUSE_DOWN, grab);
  outer->addEventListener(ev::MOUSE_DOWN, grab);
  stage.pointerDown(150, 90);  // outer (25, 20), inner (15, 10)
  // The inner box hears it first. For the outer one, (150 - 100) / 2 = 25 and (90 - 50) / 2 = 20;
  // taking off the inner box's 10 each way gives (15, 10).
  EXPECT_EQ(seen, (std::vector<double>{150, 90, 15, 10, 150, 90, 25, 20}));
}

// ---- Pointer input -------------------------------------------------------------------

TEST_F(EventsTest, ATapPressesReleasesAndClicksTheObjectAndBubblesToTheStage) {
  auto button = box("button", 10, 10, 100, 40);
  stage.addChild(button);
  // The release outside is recorded too, so that the exact comparison below proves it does not
  // come with a normal tap.
  record(button.get(), {ev::MOUSE_DOWN, ev::MOUSE_UP, ev::CLICK, ev::RELEASE_OUTSIDE});
  record(&stage, {ev::CLICK});
  tap(50, 30);
  // The click follows the release and then bubbles, so the stage hears it after the button.
  EXPECT_EQ(log, (std::vector<std::string>{"button mouseDown", "button mouseUp", "button click", "stage click"}));
  log.clear();
  tap(500, 500);  // nothing there: the stage itself
  EXPECT_EQ(log, (std::vector<std::string>{"stage click"}));
}

TEST_F(EventsTest, ReleasingElsewhereIsNoClickButAReleaseOutside) {
  auto a = box("a", 0, 0, 100, 100);
  auto b = box("b", 200, 0, 100, 100);
  auto aKid = box("aKid", 10, 10, 20, 20);
  a->addChild(aKid);
  stage.addChild(a);
  stage.addChild(b);
  record(a.get(), {ev::CLICK, ev::RELEASE_OUTSIDE});
  // The second box records clicks as well, to show that a release on it does not become a click
  // when the press began elsewhere.
  record(b.get(), {ev::CLICK, ev::MOUSE_UP});
  stage.pointerDown(50, 50);
  stage.pointerMove(250, 50);
  stage.pointerUp(250, 50);
  // The object under the pointer hears the release first, and then the one that was pressed learns
  // that it ended elsewhere.
  EXPECT_EQ(log, (std::vector<std::string>{"b mouseUp", "a releaseOutside"}));
  log.clear();
  stage.pointerDown(50, 50);
  stage.pointerUp(600, 500);  // over nothing
  EXPECT_EQ(log, (std::vector<std::string>{"a releaseOutside"}));
  log.clear();
  // Released over a child of the pressed object: still inside it.
  stage.pointerDown(50, 50);
  // The point lies on the child, which spans 10 to 30. Pressed and released objects differ here,
  // so there is no click, but the pointer has not left the pressed box, so there is no release
  // outside either.
  stage.pointerUp(15, 15);
  // The message after the check is only evaluated when the check fails, so front() is not called
  // on an empty log.
  EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(EventsTest, MovingThePointerRollsOverAndOutOfObjectsAndTheirParents) {
  auto panel = box("panel", 0, 0, 200, 200);
  auto knob = box("knob", 50, 50, 50, 50);
  panel->addChild(knob);
  stage.addChild(panel);
  record(panel.get(), {ev::ROLL_OVER, ev::ROLL_OUT});
  // Only the knob records moves, which keeps the panel's lines down to entering and leaving.
  record(knob.get(), {ev::ROLL_OVER, ev::ROLL_OUT, ev::MOUSE_MOVE});
  stage.pointerMove(10, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"panel rollOver"}));
  log.clear();
  stage.pointerMove(60, 60);
  // The panel does not hear a roll out here: moving onto a child still counts as being over the
  // parent.
  EXPECT_EQ(log, (std::vector<std::string>{"knob rollOver", "knob mouseMove"}));
  log.clear();
  stage.pointerMove(70, 70);
  // A move within the same object brings no second roll over.
  EXPECT_EQ(log, (std::vector<std::string>{"knob mouseMove"}));
  log.clear();
  stage.pointerMove(10, 10);  // back to the panel: only the knob is left
  EXPECT_EQ(log, (std::vector<std::string>{"knob rollOut"}));
  log.clear();
  stage.pointerMove(60, 60);
  stage.pointerMove(700, 500);  // off both at once
  // Leaving both in one step is told from the inside out, the knob before its parent.
  EXPECT_EQ(log, (std::vector<std::string>{"knob rollOver", "knob mouseMove", "knob rollOut", "panel rollOut"}));
}

TEST_F(EventsTest, StageListenersHearPressesOnChildrenAndOnTheEmptyStage) {
  auto button = box("button", 0, 0, 50, 50);
  stage.addChild(button);
  std::vector<std::string> targets;
  stage.addEventListener(ev::MOUSE_DOWN, [&](Event& e) {
    // The listener sits on the stage, so the name has to come from the event's target, which is
    // the object that was pressed.
    targets.push_back(static_cast<DisplayObject*>(e.target)->name());
  });
  stage.pointerDown(10, 10);
  stage.pointerUp(10, 10);
  stage.pointerDown(400, 400);
  stage.pointerUp(400, 400);
  // The second press hits no object, and the stage is then the target itself.
  EXPECT_EQ(targets, (std::vector<std::string>{"button", "stage"}));
}

TEST_F(EventsTest, TextFieldsTakeTapsAndTheClickCarriesTheirName) {
  auto panel = box("panel", 0, 0, 300, 100);
  auto label = std::make_shared<rt::TextField>();
  label->setName("answer");
  label->setText("Sí");
  label->setBox(100, 30);
  label->setPos(50, 20);
  panel->addChild(label);
  stage.addChild(panel);
  std::string clicked;
  // The listener is on the panel and the tap on the label, so the name arrives by bubbling with
  // the target unchanged.
  panel->addEventListener(ev::CLICK, [&](Event& e) { clicked = static_cast<DisplayObject*>(e.target)->name(); });
  tap(60, 30);
  EXPECT_EQ(clicked, "answer");
}

TEST_F(EventsTest, KeysGoToTheStageAndCanBeHandled) {
  int backs = 0;
  stage.addEventListener(ev::KEY_DOWN, [&](Event& e) {
    if (e.keyCode == rt::KEY_BACK) {
      ++backs;
      e.preventDefault();
    }
  });
  // False means that a listener called preventDefault and the key has been dealt with. The key 65
  // is heard by the same listener but left alone, so it gives true.
  EXPECT_FALSE(stage.keyDown(rt::KEY_BACK));
  EXPECT_TRUE(stage.keyDown(65));
  EXPECT_EQ(backs, 1);
}

// ---- Named stage events and registration rules ----------------------------------------------

TEST_F(EventsTest, NamedStageEventsWithoutPayloadReachEveryStageListener) {
  int a = 0, b = 0;
  const rt::ListenerId id = stage.addEventListener("levelComplete", [&](Event& e) {
    ++a;
    // Dispatched on the stage directly, the event has the stage as its target.
    EXPECT_EQ(e.target, &stage);
  });
  stage.addEventListener("levelComplete", [&](Event&) { ++b; });
  stage.dispatchEvent("levelComplete");
  stage.dispatchEvent("somethingElse");
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  // Removing by id takes out one listener only. The other, registered for the same name, goes on
  // counting.
  stage.removeListener(id);
  stage.dispatchEvent("levelComplete");
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_TRUE(stage.hasEventListener("levelComplete"));
}

TEST_F(EventsTest, AddingTheSameKeyTwiceCountsOnce) {
  int keyed = 0, plain = 0, captured = 0;
  auto o = box("o", 0, 0, 10, 10);
  stage.addChild(o);
  rt::ListenOptions k;
  k.key = "onPoke";
  const auto id1 = o->addEventListener("poke", [&](Event&) { ++keyed; }, k);
  // The key is taken already, so this call returns the existing id and drops the new function. Had
  // it replaced the first one, the count would be 100 instead of 1.
  const auto id2 = o->addEventListener("poke", [&](Event&) { keyed += 100; }, k);
  EXPECT_EQ(id1, id2);
  o->addEventListener("poke", [&](Event&) { ++plain; });
  o->addEventListener("poke", [&](Event&) { ++plain; });  // no key: two listeners
  rt::ListenOptions kc = k;
  kc.capture = true;  // same key in the capture phase is another listener
  // The stage is above the object, so its capture listener hears an event sent to that object.
  stage.addEventListener("poke", [&](Event&) { ++captured; }, kc);
  stage.addEventListener("poke", [&](Event&) { ++captured; }, kc);
  o->dispatchEvent("poke");
  EXPECT_EQ(keyed, 1);
  EXPECT_EQ(plain, 2);
  EXPECT_EQ(captured, 1);
  // Type and key together name the listener to remove, so the two without a key stay.
  o->removeEventListener("poke", "onPoke");
  o->dispatchEvent("poke");
  EXPECT_EQ(keyed, 1);
  // Once its scope has ended, the key can be taken again.
  rt::Scope visit;
  rt::ListenOptions scoped;
  scoped.key = "again";
  // Ties the listener to the scope: once the scope is cancelled, the listener no longer runs and
  // no longer holds its key.
  scoped.token = visit.token();
  o->addEventListener("poke", [&](Event&) { keyed += 10; }, scoped);
  visit.cancel();
  // Without this, the new listener would belong to the scope that has just ended.
  scoped.token = {};
  o->addEventListener("poke", [&](Event&) { keyed += 1000; }, scoped);
  o->dispatchEvent("poke");
  // The count stood at 1 and only the last listener added to it. The one from the ended scope
  // would have made it 1011.
  EXPECT_EQ(keyed, 1001);
}

TEST_F(EventsTest, ListenersChangedDuringDispatchTakeEffectSafely) {
  auto o = box("o", 0, 0, 10, 10);
  stage.addChild(o);
  // Declared ahead because the earlier listener refers to it. Its value is filled in further down,
  // before the first dispatch.
  rt::ListenerId second = 0;
  int firstRuns = 0, secondRuns = 0, lateRuns = 0, selfRuns = 0;
  rt::ListenerId self = 0;
  self = o->addEventListener("poke", [&](Event&) {
    ++selfRuns;
    // The running function belongs to the listener being removed, so the dispatch has to keep it
    // alive until it returns.
    o->removeListener(self);  // removes itself
  });
  o->addEventListener("poke", [&](Event&) {
    ++firstRuns;
    o->removeListener(second);  // one that has not run yet
    o->addEventListener("poke", [&](Event&) { ++lateRuns; });
  });
  second = o->addEventListener("poke", [&](Event&) { ++secondRuns; });
  o->dispatchEvent("poke");
  EXPECT_EQ(selfRuns, 1);
  EXPECT_EQ(firstRuns, 1);
  // Removal counts at once, even for a listener that was due later in the same dispatch.
  EXPECT_EQ(secondRuns, 0);
  EXPECT_EQ(lateRuns, 0);  // added during dispatch: from the next event on
  o->dispatchEvent("poke");
  EXPECT_EQ(selfRuns, 1);
  // The first listener adds another late one in this round too, but only the one from the round
  // before runs.
  EXPECT_EQ(lateRuns, 1);
  o->removeAllListeners();
  o->dispatchEvent("poke");
  // It ran in the first two rounds and not in the third, when the list was empty.
  EXPECT_EQ(firstRuns, 2);
}

TEST_F(EventsTest, ObjectsRemovedAndDestroyedDuringDispatchAreSafe) {
  auto screen = box("screen", 0, 0, 300, 300);
  auto button = box("button", 10, 10, 50, 50);
  screen->addChild(button);
  stage.addChild(screen);
  // The button's click tears the whole screen down; the event still bubbles
  // up to the stage without touching freed objects.
  std::weak_ptr<DisplayObject> gone = screen;
  button->addEventListener(ev::CLICK, [&](Event&) {
    // Removing the screen and dropping both pointers releases the test's own references while the
    // button's click is still being handled. The rest of the way up must not depend on the objects
    // still being in the tree.
    stage.removeChild(screen.get());
    screen.reset();
    button.reset();
  });
  int stageClicks = 0;
  stage.addEventListener(ev::CLICK, [&](Event&) { ++stageClicks; });
  tap(20, 20);
  EXPECT_EQ(stageClicks, 1);
  // Nothing may go on holding the screen once the tap is over, be it the dispatch or the stage's
  // memory of what was pressed.
  EXPECT_TRUE(gone.expired());

  // Pressed object destroyed before the release: no click, no crash.
  auto other = box("other", 0, 0, 100, 100);
  stage.addChild(other);
  int otherClicks = 0;
  other->addEventListener(ev::CLICK, [&](Event&) { ++otherClicks; });
  other->addEventListener(ev::MOUSE_DOWN, [&](Event&) {
    stage.removeChild(other.get());
    // This happens between the press and the release of a single tap, so the stage has to cope
    // with a pressed object that no longer exists.
    other.reset();
  });
  tap(50, 50);
  EXPECT_EQ(otherClicks, 0);
  EXPECT_EQ(stageClicks, 2);  // the release landed on the empty stage
}

// ---- Dragging --------------------------------------------------------------------------------

TEST_F(EventsTest, ADraggedObjectKeepsItsGrabOffsetAndStaysInItsBounds) {
  auto board = std::make_shared<rt::Container>();
  board->setPos(100, 100);
  board->setScale(2);
  auto piece = box("piece", 10, 10, 20, 20);
  board->addChild(piece);
  stage.addChild(board);
  // The rectangle limits the piece's position and is given in the space of the board, its parent,
  // not in that of the stage.
  piece->addEventListener(ev::MOUSE_DOWN, [&](Event&) { stage.startDrag(piece.get(), false, rt::Rect{0, 0, 50, 40}); });
  stage.pointerDown(130, 130);  // board (15, 15): 5 into the piece
  EXPECT_EQ(stage.dragging(), piece.get());
  stage.pointerMove(150, 140);  // board (25, 20)
  // The pointer is at 25 on the board, less the grab offset of 5, which gives 20. For y it is 20 -
  // 5 = 15.
  EXPECT_DOUBLE_EQ(piece->x(), 20);
  EXPECT_DOUBLE_EQ(piece->y(), 15);
  stage.pointerMove(400, 0);  // far off: held at the bounds' edges
  // The pointer would put x at (400 - 100) / 2 - 5 = 145 and y at -55. Each is held at its own
  // limit, 50 and 0.
  EXPECT_DOUBLE_EQ(piece->x(), 50);
  EXPECT_DOUBLE_EQ(piece->y(), 0);
  stage.pointerUp(400, 0);
  stage.stopDrag();
  EXPECT_EQ(stage.dragging(), nullptr);
  stage.pointerMove(130, 130);
  // The drag has ended, so the move just made leaves the piece where it was.
  EXPECT_DOUBLE_EQ(piece->x(), 50);
  // Locked to the centre: its origin sits under the pointer.
  stage.startDrag(piece.get(), true);
  stage.pointerMove(120, 120);
  // (120 - 100) / 2 = 10 with no grab offset taken off. This drag has no bounds either; those of
  // the first do not carry over.
  EXPECT_DOUBLE_EQ(piece->x(), 10);
  EXPECT_DOUBLE_EQ(piece->y(), 10);
  stage.stopDrag();
}

TEST_F(EventsTest, FrameEventsKeepComingDuringADrag) {
  auto piece = box("piece", 0, 0, 20, 20);
  stage.addChild(piece);
  int frameEvents = 0;
  piece->addEventListener(ev::ENTER_FRAME, [&](Event&) { ++frameEvents; });
  stage.pointerDown(5, 5);
  stage.startDrag(piece.get());
  for (int i = 1; i <= 24; ++i) {
    // The pointer moves one unit before each frame, so input and frames alternate as they would in
    // a real drag.
    stage.pointerMove(5 + i, 5);
    frames(1);
  }
  // Exactly one event for each frame: the moves in between neither swallow frame events nor add
  // any.
  EXPECT_EQ(frameEvents, 24);
  // The piece was taken 5 units in, so with the pointer at 5 + 24 = 29 it stands at 24.
  EXPECT_DOUBLE_EQ(piece->x(), 24);
  stage.pointerUp(29, 5);
  stage.stopDrag();
}

TEST_F(EventsTest, FrameListenersStopWithTheirObjectOrTheirRemoval) {
  auto a = box("a", 0, 0, 1, 1);
  auto b = box("b", 0, 0, 1, 1);
  int aRuns = 0, bRuns = 0;
  // Off the stage too: frame events go to every object that listens.
  a->addEventListener(ev::ENTER_FRAME, [&](Event&) {
    ++aRuns;
    // Dropping the last pointer destroys the object while the frame's listeners are being called,
    // before its own turn has come.
    if (aRuns == 2) b.reset();  // destroys another listener mid-frame
  });
  const auto id = b->addEventListener(ev::ENTER_FRAME, [&](Event&) { ++bRuns; });
  (void)id;
  frames(5);
  EXPECT_EQ(aRuns, 5);
  // It ran in the first frame only. In the second it was destroyed before its turn, so it was not
  // called again.
  EXPECT_EQ(bRuns, 1);
  a->removeAllListeners();
  frames(2);
  // The two further frames added nothing once the listeners were removed, although the object
  // itself still exists.
  EXPECT_EQ(aRuns, 5);
}

}  // namespace
