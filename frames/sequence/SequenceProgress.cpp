/*
 * Keeps a player's progress through the levels in a named record: how many level buttons are open
 * on each page, the selected page and level, and the tutorials done. The constructor loads the
 * record, or creates it when the unlock list is missing, and replaces numbers out of range by
 * defaults. After that the members are the working copy, and unlocking or finishing a tutorial
 * writes the list concerned back and flushes it. The unlock arithmetic stands apart in
 * applyUnlock, which touches no record.
 */
#include "frames/sequence/SequenceProgress.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Records.h"

namespace frames {
namespace {

// A stored number as an int within [low, high]; `def` with a log line for
// anything else (NaN, an infinity, out of range).
int storedNumber(double v, int low, int high, int def, const std::string& what) {
  // Tests the range before the cast, since converting a double that does not fit an int is
  // undefined. The limit is high + 1 as a double, so a fraction just above high is cut down to it
  // and the sum cannot overflow.
  if (std::isfinite(v) && v >= low && v < static_cast<double>(high) + 1) return static_cast<int>(v);
  rt::log(what + " holds " + std::to_string(v) + ", not a number from " + std::to_string(low) + " to " +
          std::to_string(high) + "; it reads as " + std::to_string(def));
  return def;
}

}  // namespace

// Levels count from 1, pages from 0. With 15 levels a page, winning level 3 sets page 0 to 4, and
// winning level 16 sets page 1 to 2.
UnlockOutcome applyUnlock(std::vector<int>& unlocked, int won, int numberOfLevels, int pageCount) {
  UnlockOutcome out;
  if (won < 1 || won >= numberOfLevels) return out;  // the last level opens nothing
  const int page = (won - 1) / kLevelsPerPage;
  const int open = won + 1 - kLevelsPerPage * page;  // 2..16
  if (static_cast<int>(unlocked.size()) <= page) unlocked.resize(page + 1, 0);
  if (open <= unlocked[page]) return out;  // winning an open level again changes nothing
  unlocked[page] = open;
  out.stored = true;
  // Winning a page's last level gives 16, one more than its buttons, which marks the page as
  // finished and opens the first level of the next. The max keeps progress already made there.
  if (open == kLevelsPerPage + 1 && page + 1 < pageCount) {
    if (static_cast<int>(unlocked.size()) <= page + 1) unlocked.resize(page + 2, 0);
    unlocked[page + 1] = std::max(unlocked[page + 1], 1);
    out.nextPageOpened = true;
    out.nextPage = page + 1;
  }
  return out;
}

SequenceProgress::SequenceProgress(std::string recordName, int numberOfLevels)
    : m_name(std::move(recordName)), m_numberOfLevels(std::max(0, numberOfLevels)) {
  rt::Record& r = rt::records(m_name);
  if (!r.has("unlockedLevels")) {
    create();
    return;
  }
  unlockedLevels.clear();
  // A value of another type reads as the key's default (logged by the record).
  constexpr int kBig = 1 << 30;  // no bound known beyond what an int holds
  for (const rt::Value& v : r.getList("unlockedLevels", rt::Value::List{1, 0, 0})) {
    // The first entry has a minimum and default of 1, so level 1 is open whatever the record
    // holds; later pages may be 0, closed.
    const bool first = unlockedLevels.empty();
    unlockedLevels.push_back(storedNumber(v.asNumber(first ? 1 : 0), first ? 1 : 0, kLevelsPerPage + 1, first ? 1 : 0,
                                          m_name + " unlockedLevels[" + std::to_string(unlockedLevels.size()) + "]"));
  }
  // Rounds up, so 31 levels make 3 pages. With no level count given, the two selections below are
  // bounded by kBig alone.
  const int pages = m_numberOfLevels > 0 ? (m_numberOfLevels + kLevelsPerPage - 1) / kLevelsPerPage : kBig;
  curSelction = storedNumber(r.getNumber("curSelction", 0), 0, pages - 1, 0, m_name + " curSelction");
  currentselLevel = storedNumber(r.getNumber("currentselLevel", 1), 1, m_numberOfLevels > 0 ? m_numberOfLevels : kBig, 1,
                                 m_name + " currentselLevel");
  Tutorials.clear();
  for (const rt::Value& v : r.getList("Tutorials")) Tutorials.push_back(v.asBool(false));
}

// Sets members and record to the same start values, so both must be changed together, as must the
// resets in clear().
void SequenceProgress::create() {
  unlockedLevels = {1, 0, 0};
  curSelction = 0;
  currentselLevel = 1;
  Tutorials.clear();
  rt::Record& r = rt::records(m_name);
  r.set("unlockedLevels", rt::Value::List{1, 0, 0});
  r.set("curSelction", 0);
  r.set("currentselLevel", 1);
  r.set("Tutorials", rt::Value::List{});
  r.flush();
}

// A page beyond the list reads as closed, so the list need not cover all pages.
int SequenceProgress::openButtons(int page) const {
  return page >= 0 && page < static_cast<int>(unlockedLevels.size()) ? unlockedLevels[page] : 0;
}

bool SequenceProgress::tutorialDone(int level) const {
  return level >= 0 && level < static_cast<int>(Tutorials.size()) && Tutorials[level];
}

// The level is used directly as the index: marking 3 on an empty list stores false, false, false,
// true.
void SequenceProgress::setTutorialDone(int level) {
  if (level < 0) return;
  if (static_cast<int>(Tutorials.size()) <= level) Tutorials.resize(level + 1, false);
  Tutorials[level] = true;
  rt::Value::List list;
  for (bool b : Tutorials) list.emplace_back(b);
  rt::Record& r = rt::records(m_name);
  r.set("Tutorials", std::move(list));
  r.flush();
}

UnlockOutcome SequenceProgress::unlock(int won, int numberOfLevels, int pageCount) {
  UnlockOutcome out = applyUnlock(unlockedLevels, won, numberOfLevels, pageCount);
  // Changes only the member; the record keeps its old page.
  if (out.nextPageOpened) curSelction = out.nextPage;  // the list opens there next time (not stored)
  if (out.stored) storeUnlocked();
  return out;
}

void SequenceProgress::storeUnlocked() {
  rt::Value::List list;
  for (int n : unlockedLevels) list.emplace_back(n);
  rt::Record& r = rt::records(m_name);
  r.set("unlockedLevels", std::move(list));
  r.flush();
}

// Resets the members as create() does but writes no start values to the record.
void SequenceProgress::clear() {
  rt::records(m_name).clear();
  unlockedLevels = {1, 0, 0};
  curSelction = 0;
  currentselLevel = 1;
  Tutorials.clear();
}

}  // namespace frames
