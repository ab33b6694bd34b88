#pragma once
#include <string>

namespace frames {

// The progress record of a program-list game under one category code:
// `unlockedLevels` (the highest open level, from 1) and `currentselLevel`
// (the level to open next). Created with both at 1 when `unlockedLevels` is
// missing or 0; every write is flushed at once.
class ProgramListProgress {
 public:
  ProgramListProgress() = default;
  // Opens (or creates) the record.
  void open(std::string recordName);

  [[nodiscard]] const std::string& recordName() const { return m_name; }
  [[nodiscard]] bool isOpen() const { return !m_name.empty(); }
  [[nodiscard]] int unlockedLevels() const { return m_unlocked; }
  [[nodiscard]] int currentselLevel() const { return m_current; }
  void setCurrentLevel(int n) { m_current = n; }

  // The unlock rule for a won level n of a band of `numberOfLevels`: the
  // current level moves on to n + 1 (it stays at the band's last level);
  // when n was the highest open level (or more were open than the band has)
  // both keys are stored now. With `pastLast` a win at the band's last
  // level moves the current level on to last + 1 and stores it as the open
  // level too (readers cut it to the band). True when the current level
  // moved on to a level of the band.
  bool unlock(int won, int numberOfLevels, bool pastLast = false);
  // A current level beyond the open ones opens up to it, and both keys are
  // stored (a record written with the current level ahead of the open ones).
  void catchUp();
  // Removes every key and the stored record.
  void clear();

 private:
  void store();
  std::string m_name;
  int m_unlocked = 1;
  int m_current = 1;
};

}  // namespace frames
