#pragma once
#include <string>
#include <vector>

#include "frames/programlist/ProgramListGame.h"
#include "games/programlist/VeraruzUderozuRules.h"

namespace games {

// The teeth game on the program-list frame: a program of arrow, brush,
// spray and tube blocks steers the tool cursor over two rows of eight teeth
// and cleans them. Its four bands "SEQ" (levels 1-15), "FNC" (16-25),
// "LOOP" (26-35) and "DEB" (36-50, given programs to fix) share
// Xml/Loop.xml and keep one record "VeraruzUderozu" + code each.
//
// Where it plays differently from the frame: a level opens with a zoom into
// the monster's mouth and the panels sliding in; the cursor jumps from tooth
// to tooth; each tool block plays its own clip over the tooth (the brush
// hides the cursor); a dirty mouth buzzes and the level resets itself 2000 ms
// later; a clean one leads to the feeding reward (drag a vegetable into the
// monster's mouth), whose end goes back to the level selection screen, where
// the next level opens. The arrow keys of a keyboard move the cursor while
// the program is being built.
class VeraruzUderozu : public frames::ProgramListGame {
 public:
  explicit VeraruzUderozu(rt::Stage& stage);
  [[nodiscard]] static frames::ProgramListValues teethValues();

  // Where the level's opening and the feeding reward stand.
  enum class Scene { None, Intro, Board, PanelsOut, ZoomOut, Feeding, Chewing, Victory };
  [[nodiscard]] Scene scene() const { return m_scene; }
  // The vegetables offered by the reward (empty before and after feeding).
  [[nodiscard]] const std::vector<rt::MovieClip*>& offered() const { return m_offered; }
  // The tool clip playing now (nullptr when none).
  [[nodiscard]] rt::MovieClip* playingTool() const { return m_tool; }
  // A whole number from `minNum` to `maxNum`, both included.
  [[nodiscard]] static int randomRange(int minNum, int maxNum);

  static constexpr const char* kPlay = "dentistSounds/play good.mp3";
  static constexpr const char* kMove = "dentistSounds/fire truck movement.mp3";
  static constexpr const char* kBrushVoice = "CommonSounds/brush_v3.mp3";
  static constexpr const char* kBrush = "dentistSounds/brush.mp3";
  static constexpr const char* kClean = "dentistSounds/after teeth brush.mp3";
  static constexpr const char* kWrong = "dentistSounds/wrong password.mp3";
  static constexpr const char* kReset = "dentistSounds/reset.mp3";
  static constexpr const char* kCurtain = "dentistSounds/CurtainsSfxhit.mp3";
  static constexpr const char* kChew = "dentistSounds/Chew1.mp3";
  static constexpr const char* kAfterEat = "dentistSounds/after eat.mp3";
  // The victory animation's labels that start the sound of the same name.
  static constexpr const char* kBoingLabel = "Boing1";
  static constexpr const char* kBubblesLabel = "BubblesBoiling2";
  static constexpr double kFailResetMs = 2000;

 protected:
  void layOutPlayScreen() override;
  void onLevelStarted() override;
  void animateOutcome(const frames::BlockOutcome& outcome, const frames::RunStep& step) override;
  void win() override;
  void loss() override;
  void onRunStarted() override;
  void onLevelReset() override;
  void onRunStopped() override;

 private:
  // The opening: the zoom into the mouth, then the panels slide in.
  void playIntro();
  void otherActions();
  // An arrow key while the program is being built moves the cursor only.
  void fn_move_player(int keyCode);
  void playTool(const frames::BlockOutcome& outcome, int code);
  void putToolsAway();
  // The feeding reward.
  void feed();
  void fn_Eat();
  void StartDrag(rt::MovieClip* veg);
  void StopDrag();
  void playAnimation();
  void frameCheck(rt::MovieClip& anim);

  [[nodiscard]] rt::MovieClip* gridPart(const std::string& name) const;
  void slideTo(rt::DisplayObject* o, double x, double y, double ms, rt::Callback done = nullptr);

  Scene m_scene = Scene::None;
  rt::MovieClip* m_tool = nullptr;
  std::vector<rt::MovieClip*> vegArr, m_offered;
  rt::MovieClip* targetveg = nullptr;
  double foodx = 0, foody = 0;
  // Where the slate, the palette board and the palette stand once in view.
  struct Home {
    rt::DisplayObject* clip = nullptr;
    rt::Point at;
  };
  std::vector<Home> m_panels;
};

}  // namespace games
