#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Loop.h"
#include "platform/MovieClip.h"
#include "platform/Scope.h"
#include "platform/Stage.h"
#include "shell/GameContract.h"

namespace screens {

// The music loop toy: the child drops instrument buttons on the slots of two
// tracks, and a player steps through the slots, one slot of each track at a
// time, playing each slot's loop while a bar sweeps across it and the track's
// character and background show the instrument. No levels, no record, no
// reports; the home button ends it.
class DivuzUde : public shell::MiniGame {
 public:
  static constexpr double STEP_MS = 5130;

  explicit DivuzUde(rt::Stage& stage);
  ~DivuzUde() override;
  DivuzUde(const DivuzUde&) = delete;
  DivuzUde& operator=(const DivuzUde&) = delete;

  void setHome(rt::ClipPtr mc, rt::ClipPtr bt, const std::string& typ, std::shared_ptr<const shell::GameTexts> ldata,
               const std::string& font, const std::string& fontclass, shell::loadFont* loadfont) override;
  void removeAllStuff() override;

  // One step of both tracks.
  void player();
  // The sound a slot's label plays for one step.
  [[nodiscard]] static std::string loopOf(const std::string& label);

  [[nodiscard]] int stepIndex() const { return m_step; }
  [[nodiscard]] int slotsPerTrack() const { return static_cast<int>(m_slots.size() / 2); }
  [[nodiscard]] rt::MovieClip* slot(int track, int index) const {
    return m_slots[static_cast<size_t>(track * slotsPerTrack() + index)];
  }

 private:
  struct Track {
    rt::MovieClip* character = nullptr;
    rt::MovieClip* background = nullptr;
    rt::DisplayObject* bar = nullptr;
    int channel = 0;  // the sound manager's handle of the track's loop
  };
  // What a press started dragging and where it came from.
  struct Drag {
    rt::MovieClip* clip = nullptr;
    rt::Point home;
    bool instrument = false;
    rt::Rect panel;  // the panel's bounds on the stage when the drag began
  };

  void layOut();
  void inputbtn_down(rt::MovieClip* button);
  void inputbtn_up();
  void buttonMouseDown(rt::MovieClip* slot);
  void buttonMouseUp();
  void buttonaddlisteners();
  void beginDrag(rt::MovieClip* clip, bool instrument);
  void endDrag();
  [[nodiscard]] rt::MovieClip* nearestSlot(const rt::DisplayObject& to) const;

  rt::Stage& m_stage;
  double _width = 0, _height = 0;
  rt::ClipPtr m_mc, m_bt;
  rt::MovieClip* m_panel = nullptr;
  std::vector<rt::MovieClip*> m_slots;  // t0, t1, ...: track 1's, then track 2's
  std::vector<rt::MovieClip*> m_buttons;
  std::array<Track, 2> m_tracks;
  std::vector<bool> m_slotListens;
  int m_step = -1;
  Drag m_drag;
  rt::Task m_timer;
  rt::Scope m_scope;      // the toy's life: timer, tweens, presses
  rt::Scope m_dragScope;  // the release listener of the drag under way
  bool m_ended = false;
};

}  // namespace screens
