/*
 * Keeps a game's progress both in memory and in a named record: open levels per screen, the
 * current level and the finished tutorials. The constructor fills a new record with defaults or
 * reads an existing one. After that, each change goes to memory first and is then written and
 * flushed, unless the record is no longer open. The unlock rule is a free function on the plain
 * counts, so it works without a record.
 */
#include "frames/plain/PlainProgress.h"

#include "platform/Records.h"

namespace frames::plain {

bool unlockNext(std::vector<int>& u, int n, int numberOfLevels) {
  if (n >= numberOfLevels || n < 1) return false;
  if (u.size() < 3) u.resize(3, 0);
  if (n < 15) {
    // n is the index of the level to open and u[0] the number open, so n = 3 raises a count of 3
    // to 4. A smaller n changes nothing, so replaying an old level never lowers the count.
    if (n >= u[0]) {
      u[0] = n + 1;
      return true;
    }
  } else if (n - 15 >= u[1]) {
    // The second screen counts from its own start: n = 15 gives 1 and n = 17 gives 3.
    u[1] = n - 14;
    return true;
  }
  return false;
}

PlainProgress::PlainProgress(std::string recordName, CreatedLevel created) : m_name(std::move(recordName)) {
  rt::Record& r = rt::records(m_name);
  m_open = true;
  // This key alone tells a new record from an existing one.
  if (!r.has("unlockedLevels")) {
    unlockedLevels = {1, 0, 0};
    curSelction = 0;
    Tutorials.clear();
    r.set("unlockedLevels", rt::Value::List{1, 0, 0});
    r.set("curSelction", 0);
    if (created == CreatedLevel::One) {
      currentselLevel = 1;
      r.set("currentselLevel", 1);
    }
    r.set("Tutorials", rt::Value::List{});
    r.flush();
    return;
  }
  unlockedLevels.clear();
  for (const rt::Value& v : r.getList("unlockedLevels", rt::Value::List{1, 0, 0}))
    unlockedLevels.push_back(static_cast<int>(v.asNumber(0)));
  curSelction = static_cast<int>(r.getNumber("curSelction", 0));
  // Left unset when the record holds no number, so that "no level yet" stays distinct from index
  // 0.
  if (r.get("currentselLevel").isNumber()) currentselLevel = static_cast<int>(r.getNumber("currentselLevel", 0));
  for (const rt::Value& v : r.getList("Tutorials")) Tutorials.push_back(v.asBool(false));
}

int PlainProgress::openButtons(int screen) const {
  return screen >= 0 && screen < static_cast<int>(unlockedLevels.size()) ? unlockedLevels[screen] : 0;
}

void PlainProgress::writeCurrentLevel(int index) {
  currentselLevel = index;
  if (!m_open) return;
  rt::Record& r = rt::records(m_name);
  r.set("currentselLevel", index);
  r.flush();
}

void PlainProgress::unlockFor(int n, int numberOfLevels) {
  if (n >= numberOfLevels) return;
  unlockNext(unlockedLevels, n, numberOfLevels);
  // The current level moves on even when nothing new was unlocked.
  currentselLevel = n;
  if (!m_open) return;
  rt::Value::List list;
  for (int c : unlockedLevels) list.emplace_back(c);
  rt::Record& r = rt::records(m_name);
  r.set("unlockedLevels", std::move(list));
  r.set("currentselLevel", n);
  r.flush();
}

bool PlainProgress::tutorialDone(int level) const {
  return level >= 0 && level < static_cast<int>(Tutorials.size()) && Tutorials[static_cast<size_t>(level)];
}

void PlainProgress::setTutorialDone(int level) {
  if (level < 0) return;
  // Levels skipped on the way count as not done: level 4 on an empty list makes five entries, the
  // first four false.
  if (static_cast<int>(Tutorials.size()) <= level) Tutorials.resize(static_cast<size_t>(level) + 1, false);
  Tutorials[static_cast<size_t>(level)] = true;
  if (!m_open) return;
  rt::Value::List list;
  for (bool b : Tutorials) list.emplace_back(b);
  rt::Record& r = rt::records(m_name);
  r.set("Tutorials", std::move(list));
  r.flush();
}

bool PlainProgress::clear() {
  // A record let go of is found again by its name, so a reset never does nothing.
  m_open = true;
  rt::records(m_name).clear();
  // The defaults return in memory only; none are written to the record here.
  unlockedLevels = {1, 0, 0};
  curSelction = 0;
  currentselLevel.reset();
  Tutorials.clear();
  return true;
}

}  // namespace frames::plain
