#pragma once
#include <functional>
#include <string>
#include <vector>

#include "frames/plain/PlainProgress.h"
#include "platform/MovieClip.h"
#include "platform/Scope.h"

namespace frames::plain {

// Where a game's tutorial overlay keeps its parts (paths inside `covertut`).
struct TutorialLayout {
  std::string cardField = "animTUT/txt";
  std::string skipField = "animTUT/txtskip";
  int firstCardFrame = 1;      // the `animTUT` frame of card 1
  double notchInset = 20;      // "Show Tutorial" further in on a notched screen
  bool skipEachCard = true;    // "Skip" written again with every card
  bool plainCopyOfLaterCards = false;  // cards 2 on also go unstyled into `covertut.txt`
};

// The tutorial overlay of the plain games: the cards of a level (`tuts`,
// only level index 0 has any), shown one by one over the whole screen, each
// passed by a press anywhere on the overlay; once all are passed the record
// remembers it (`Tutorials`) and the level offers the "Show Tutorial"
// button (`shwTut`) that plays them again. Everything it sets up belongs to
// the level's scope, so leaving the level ends it without saving.
class TutorialOverlay {
 public:
  // Writes the game text of `key` into a field, styled.
  using Styler = std::function<void(rt::DisplayObject* field, const std::string& key, double size, const std::string& colour)>;
  // Scales a clip to a share of the screen height.
  using Scaler = std::function<void(rt::DisplayObject* clip, double share)>;

  TutorialOverlay(TutorialLayout layout, Styler styler, Scaler scaler);

  // The cards of level index 0 (the other levels have none).
  void setFirstLevelCards(std::vector<std::string> cards);
  [[nodiscard]] const std::vector<std::vector<std::string>>& tuts() const { return m_tuts; }

  // Level start, before the board is built: `shwTut` sized, placed top right,
  // labelled, answering taps, hidden.
  void prepareButton(rt::MovieClip* root, PlainProgress* progress, double width, double height, bool notched,
                     rt::Token level);
  // Level start, after the board is built: the cards when not done, else the button.
  void start(int levelIndex);
  void tutorial_1();
  void showIcon(const std::string& card);
  void nextTut();
  void showTUT();
  // The level is left: no more presses are heard.
  void stop();

  [[nodiscard]] bool showingCards() const;
  [[nodiscard]] int itr() const { return m_itr; }

 private:
  [[nodiscard]] rt::MovieClip* cover() const;
  [[nodiscard]] rt::MovieClip* button() const;
  [[nodiscard]] const std::vector<std::string>& cards() const;

  PlainProgress* m_progress = nullptr;
  TutorialLayout m_layout;
  Styler m_styler;
  Scaler m_scaler;
  std::vector<std::vector<std::string>> m_tuts;
  rt::MovieClip* m_root = nullptr;
  double m_width = 0, m_height = 0;
  rt::Token m_token;
  int m_level = -1;
  int m_itr = 0;
  bool showTutPress = false;
};

}  // namespace frames::plain
