#pragma once
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "frames/plain/PlainGame.h"
#include "frames/plain/TutorialOverlay.h"
#include "games/snooker/SnookerModel.h"

namespace games {

// The coordinates game: the child fills up to five coordinate pairs (a
// letter key for the column, a number key for the row) and presses Play;
// the cue ball rolls to each named cell in turn and pushes the coloured
// balls it meets, into pockets or on. Every ball potted with the cue ball
// still on the table wins. Thirty tables of Xml/Snooker.xml, progress in
// the record "Snooker".
class Snooker : public frames::plain::PlainGame {
 public:
  enum class Phase { None, Editing, Running, Judged };

  explicit Snooker(rt::Stage& stage);
  ~Snooker() override;
  [[nodiscard]] static frames::plain::PlainValues snookerValues();

  void setHome(rt::ClipPtr mc, rt::ClipPtr bt, const std::string& typ, std::shared_ptr<const shell::GameTexts> ldata,
               const std::string& font, const std::string& fontclass, shell::loadFont* loadfont) override;

  [[nodiscard]] const std::vector<snooker::SnookerLevel>& levels() const { return lvl_arr; }
  [[nodiscard]] Phase phase() const { return m_phase; }
  [[nodiscard]] const std::vector<int>& ballColours() const { return ballArray; }
  [[nodiscard]] int ballsToCollect() const { return fruitsToCollect; }
  [[nodiscard]] const frames::plain::TutorialOverlay& tutorial() const { return m_tutorial; }
  [[nodiscard]] rt::MovieClip* table() const { return mcPart("bg"); }
  [[nodiscard]] rt::MovieClip* tablePart(const std::string& name) const;
  [[nodiscard]] rt::MovieClip* cellAt(snooker::Cell c) const;
  [[nodiscard]] rt::MovieClip* slot(int number) const;  // hole1..hole10
  [[nodiscard]] rt::MovieClip* key(const std::string& label) const;  // butt_A.., butt_1..
  // The pairs as the slots hold them now.
  [[nodiscard]] snooker::Pairs pairs() const;
  // The run of the last Play, if any.
  [[nodiscard]] const snooker::SnookerRun* run() const { return m_run.get(); }

 protected:
  void processedXML(const pugi::xml_document& doc) override;
  [[nodiscard]] bool playable(int index) const override;
  void buildLevel() override;
  void stopLevel() override;
  void disarmForBack() override;
  void lastLevelWon() override {}

 private:
  // ---- Keys and slots.
  void armKeys(bool on);
  void fn_onDown(rt::MovieClip* k);
  void fn_onUp();
  bool fn_onClick(rt::MovieClip* k);
  [[nodiscard]] static bool isNumberOrAlpha(const std::string& keyName, int slotNumber);
  void slotDown(int number);
  void slotUp();
  void showDeleteEffect(rt::Point at);
  // The value of a filled slot (1 to 5), 0 for an empty one.
  [[nodiscard]] int slotValue(int number) const;

  // ---- The run.
  void onGamePlay();
  void checkNextNode();
  void playStep(size_t i);
  void pushBall(const snooker::Step& s);
  void breakCue();
  void checkGameCompleted();
  void gameOver();
  void GameOverBtn();
  void reset();
  void gameCompleted();
  void btnNext();
  void btnReplay();
  void hideDialog();

  // ---- The table.
  void fitTable(rt::MovieClip& bg);
  std::map<std::string, double> m_roomHomeY;  // the room's and the floor's y as the art has them
  void setTable(bool newColours);
  [[nodiscard]] rt::Point cellPoint(double row, double col) const;
  void placeCue(snooker::Cell c);
  [[nodiscard]] const snooker::SnookerLevel& currentTable() const { return lvl_arr.at(static_cast<size_t>(lvl_number)); }
  [[nodiscard]] rt::Token runToken() const { return m_runScope ? m_runScope->token() : levelToken(); }

  std::vector<snooker::SnookerLevel> lvl_arr;
  std::vector<rt::MovieClip*> btnArray;
  std::array<rt::MovieClip*, 10> holeArray{};
  std::array<double, 10> scaleArray{};
  std::vector<int> ballArray;
  int fruitsToCollect = 0;
  Phase m_phase = Phase::None;

  rt::MovieClip* currTarget = nullptr;
  rt::Point m_keyHome;
  bool isMouseDown = false;
  int m_dragSlot = 0;
  rt::Point m_slotHome;

  std::unique_ptr<snooker::SnookerRun> m_run;
  std::vector<snooker::Step> m_steps;
  std::unique_ptr<rt::Scope> m_runScope;
  std::vector<rt::ClipPtr> m_extraRollers;
  frames::plain::TutorialOverlay m_tutorial;
};

}  // namespace games
