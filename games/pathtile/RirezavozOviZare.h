#pragma once
#include "frames/pathtile/PathTileGame.h"

namespace games {

// The fire engine of Coding Basics: the child fills the gaps of a road; the
// engine drives it and, stopping with the fire on its right, sprays it out.
// Thirty levels of Xml/RirezavozOviZare.xml, progress in "RirezavozOviZare".
class RirezavozOviZare : public frames::pathtile::PathTileGame {
 public:
  explicit RirezavozOviZare(rt::Stage& stage);
  RirezavozOviZare(rt::Stage& stage, frames::pathtile::PathTileValues values);
  [[nodiscard]] static frames::pathtile::PathTileValues truckValues();

  [[nodiscard]] bool handShown() const;
  // A level of the slot layout (from the 21st): the road lies ready and the
  // child writes its order into the strip of ten slots.
  [[nodiscard]] bool slotLevel() const { return lvl_number >= 20; }
  // The labels of the strip's slots z1..z10 ("" for an empty one).
  [[nodiscard]] std::vector<std::string> slots() const;
  [[nodiscard]] rt::MovieClip* slot(int number) const;
  // The slot under the marker (1..10), 0 when every used slot is filled.
  [[nodiscard]] int markedSlot() const { return _place; }

 protected:
  [[nodiscard]] std::unique_ptr<frames::pathtile::StraightRun> makeRun() const override;
  void onLevelBuilt() override;
  void animateLeg(const frames::pathtile::Outcome& leg, bool first) override;
  void goalAnimation(const frames::pathtile::Outcome& end) override;
  void onReset() override;
  void onLevelStopped() override;
  void lastLevelWon() override;
  [[nodiscard]] std::optional<double> trayStep(int pieces) const override;
  [[nodiscard]] const char* trayName() const override { return slotLevel() ? "inputPanel" : "dirHolder"; }
  [[nodiscard]] frames::pathtile::PathTileValues::Layout boardLayout() const override;

 private:
  void standAtStart();
  void handTutorial();
  void stopHand();
  bool m_handOn = false;

  // The slot layout.
  struct Entry {
    int slot = 0, clip = 0;  // z<slot> holds the piece of tray clip t<clip>
  };
  void placeStrip();
  void settingPath();
  void newonDown(int clip);
  void newonUp();
  void EmptySpot();
  void fn_complete();
  void fn_wrongip();
  void resetGame();
  void fn_down(int number);
  void fn_up();
  void updateSlots();
  [[nodiscard]] rt::MovieClip* tracker() const;
  void trackerToFirst();
  [[nodiscard]] rt::Point onScreen(const rt::DisplayObject* o) const;
  std::vector<Entry> ipArr;
  int _place = 1;
  int m_slotDrag = 0;
  rt::Point m_slotHome;
  bool m_slotsArmed = false;
  bool m_reset = false;
};

}  // namespace games
