/*
 * Keeps two level numbers of a named record in memory and writes both back together with a flush;
 * until open() has set a name, store() and clear() return without touching a record.
 */
#include "frames/programlist/ProgramListProgress.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Records.h"

namespace frames {

void ProgramListProgress::open(std::string recordName) {
  m_name = std::move(recordName);
  rt::Record& r = rt::records(m_name);
  const double unlocked = r.getNumber("unlockedLevels", 0);
  if (unlocked < 1) {
    m_unlocked = m_current = 1;
    store();
    return;
  }
  m_unlocked = static_cast<int>(unlocked);
  m_current = static_cast<int>(r.getNumber("currentselLevel", 1));
  if (m_current < 1) m_current = 1;
}

bool ProgramListProgress::unlock(int won, int numberOfLevels, bool pastLast) {
  // Winning level 2 with 5 open only sets the current level to 3, in memory; winning 5 of 15 with
  // 5 open sets both to 6 and stores them.
  if (won < std::min(m_unlocked, numberOfLevels)) {
    m_current = won + 1;
    return true;
  }
  const bool moved = won < numberOfLevels;
  m_current = moved || pastLast ? won + 1 : won;
  m_unlocked = m_current;
  store();
  return moved;
}

void ProgramListProgress::catchUp() {
  if (m_current <= m_unlocked) return;
  m_unlocked = m_current;
  store();
}

void ProgramListProgress::store() {
  if (m_name.empty()) return;
  rt::Record& r = rt::records(m_name);
  r.set("unlockedLevels", m_unlocked);
  r.set("currentselLevel", m_current);
  if (!r.flush()) rt::log("the progress record " + m_name + " could not be stored");
}

void ProgramListProgress::clear() {
  if (m_name.empty()) return;
  rt::records(m_name).clear();
  m_unlocked = m_current = 1;
}

}  // namespace frames
