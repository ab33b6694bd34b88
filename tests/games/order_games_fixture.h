#pragma once
// The fixture of the order-matching games' tests (DressUp, IceCreamTime,
// SmoothieMaker): the sequence games' fixture, every level open, adverts
// off, and the wait for a level's intro to end.
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "frames/sequence/OrderModel.h"
#include "sequence_fixture.h"
#include "services/RemoteConfigFirebase.h"

namespace ordertest {

using cgtest::Report;

// The levels of a level file's text, as the game of `values` reads them.
inline std::vector<frames::SequenceLevel> readLevels(const frames::SequenceValues& values, const std::string& xml) {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_string(xml.c_str()));
  cgtest::LogCapture logs;  // the locked levels' lines
  return frames::readLevelsOf(values, doc, frames::levelRulesOf(frames::boardRulesOf(values), true), "test.xml");
}

class OrderGameTest : public seqgames::SequenceGameTest {
 protected:
  // Opens every level of `record`'s game, as a child who has won them all would have it.
  static void openAllLevels(const std::string& record) {
    rt::Record& rec = rt::records(record);
    rec.set("unlockedLevels", rt::Value::List{16, 16, 16});
    rec.set("curSelction", 0);
    rec.set("currentselLevel", 1);
    rec.set("Tutorials", rt::Value::List{});
    rec.flush();
  }
  static void allowAdverts(bool allowed) {
    rt::Record& r = rt::records(services::RemoteConfigFirebase::RECORD);
    r.set(services::RemoteConfigFirebase::KEY, allowed ? "true" : "false");
    r.flush();
  }
  // Waits until the level's intro has ended; true when it has.
  bool waitForIntro(double limit = 30000) {
    return waitUntil([&] { return !game->introRunning(); }, limit, 5) >= 0;
  }
  // Opens level `number`, lets its intro end and presses through its cards.
  void startLevel(int number) {
    openLevel(number);
    ASSERT_TRUE(waitForIntro()) << "the intro of level " << number << " did not end";
    skipCards();
  }
  // Taps `program` into the strip, runs it and waits for the verdict's dialog.
  bool runProgram(const std::vector<std::string>& program) {
    tapProgram(program);
    pressPlay();
    return waitForDialog(90000, 5);
  }
};

}  // namespace ordertest
