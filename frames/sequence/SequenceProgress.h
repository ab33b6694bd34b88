#pragma once
#include <string>
#include <vector>

namespace frames {

// Level buttons on one page of the level list.
inline constexpr int kLevelsPerPage = 15;

// What one win changed in the open-button counts.
struct UnlockOutcome {
  bool stored = false;          // a page's count rose
  bool nextPageOpened = false;  // the won level was its page's fifteenth: the next page's first button opened
  int nextPage = -1;            // that page (from 0) when it opened
};

// The unlock rule: `won` is the number (from 1) of the level just won. Its
// own page p = (won - 1) div 15 gets won + 1 - 15p open buttons when that is
// more than it has (16 after the page's fifteenth, which keeps all fifteen
// open); then, when `pageCount` has a page after p, that page gets at least
// its first button. Winning the last level, or an open level again, changes
// nothing; counts never fall.
UnlockOutcome applyUnlock(std::vector<int>& unlockedLevels, int won, int numberOfLevels, int pageCount);

// The progress record of a sequence game: `unlockedLevels` (open buttons per
// level page), `curSelction` (the page the level list opens on),
// `currentselLevel` and `Tutorials` (per level index, its cards have been
// seen). Created with [1, 0, 0], 0, 1 and [] when it holds no
// `unlockedLevels`; every write is flushed at once. A stored number that is
// not finite or out of its range (open buttons 0 to 16, and at least 1 on
// the first page; a page or level of the game's) reads as its default, with
// a log line.
class SequenceProgress {
 public:
  explicit SequenceProgress(std::string recordName, int numberOfLevels = 0);

  [[nodiscard]] const std::string& recordName() const { return m_name; }
  // Open buttons of a page (from 0); a page beyond the list has none.
  [[nodiscard]] int openButtons(int page) const;
  [[nodiscard]] bool tutorialDone(int level) const;

  // Sets a level's done flag and stores the whole list.
  void setTutorialDone(int level);
  // Applies the unlock rule for a won level and stores what changed.
  UnlockOutcome unlock(int won, int numberOfLevels, int pageCount);
  // Removes every key and the stored record.
  void clear();

  std::vector<int> unlockedLevels;
  int curSelction = 0;
  int currentselLevel = 1;
  std::vector<bool> Tutorials;

 private:
  void create();
  void storeUnlocked();
  std::string m_name;
  int m_numberOfLevels = 0;  // 0: the game's size is not known, so no upper bound
};

}  // namespace frames
