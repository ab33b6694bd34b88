#pragma once
#include <optional>
#include <string>
#include <vector>

namespace frames::plain {

// How a game creates its record: the path-tile games leave `currentselLevel`
// unset, Snooker writes 1.
enum class CreatedLevel { Unset, One };

// The unlock rule of the plain games for the next level's index n (the won
// level's index + 1): below 15 the first screen opens n + 1 buttons, from 15
// the second n - 14; counts never fall, the third never rises, and nothing
// changes from `numberOfLevels` on. Returns whether a count rose.
bool unlockNext(std::vector<int>& unlockedLevels, int n, int numberOfLevels);

// The progress record of a plain game: `unlockedLevels` (open buttons per
// selection screen), `curSelction` (written only at creation),
// `currentselLevel` and `Tutorials`. A record without `unlockedLevels` is
// created with [1, 0, 0], 0, the game's creation level and []; every write
// is flushed at once.
class PlainProgress {
 public:
  PlainProgress(std::string recordName, CreatedLevel created);

  [[nodiscard]] const std::string& recordName() const { return m_name; }
  [[nodiscard]] bool open() const { return m_open; }
  [[nodiscard]] int openButtons(int screen) const;

  void writeCurrentLevel(int index);
  // Applies the unlock rule for next index n and stores both keys.
  void unlockFor(int n, int numberOfLevels);
  // Whether every tutorial card of a level index has been passed.
  [[nodiscard]] bool tutorialDone(int level) const;
  // Marks a level index's tutorial done and stores `Tutorials`.
  void setTutorialDone(int level);
  // Clears the whole record, opening it again when it was let go of.
  bool clear();
  // Lets go of the record; its stored content stays.
  void close() { m_open = false; }

  std::vector<int> unlockedLevels{1, 0, 0};
  int curSelction = 0;
  std::optional<int> currentselLevel;
  std::vector<bool> Tutorials;

 private:
  std::string m_name;
  bool m_open = false;
};

}  // namespace frames::plain
