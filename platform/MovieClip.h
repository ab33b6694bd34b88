#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/Loop.h"

namespace rt {

// Property values a timeline sets on a child at a keyframe.
struct KeyProps {
  std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
};
struct Keyframe {
  int frame = 1;
  KeyProps props;
  bool interpolate = false;  // ease linearly towards the next keyframe
};

// A child that the timeline owns for a span of frames.
struct TimelineChildDef {
  std::string name;
  int first = 1, last = 1;  // inclusive
  std::function<DisplayPtr()> make;
  std::vector<Keyframe> keys;  // sorted by frame; the first applies from `first`
};

// The description of a timeline clip class, shared by all its instances.
struct ClipDef {
  std::string className;
  int totalFrames = 1;
  std::vector<std::pair<int, std::string>> labels;  // frame, label; sorted by frame
  std::set<int> stopFrames;
  std::vector<TimelineChildDef> children;  // bottom first
  // Called each time an instance enters a frame (the art layer starts frame sounds here).
  std::function<void(MovieClip&, int)> onFrameEntered;
};

class MovieClip : public Container {
 public:
  explicit MovieClip(std::shared_ptr<const ClipDef> def = nullptr);
  ~MovieClip() override;

  [[nodiscard]] int currentFrame() const { return m_frame; }
  [[nodiscard]] int totalFrames() const { return m_def ? m_def->totalFrames : 1; }
  // Nearest label at or before the current frame ("" when none).
  [[nodiscard]] std::string currentLabel() const;
  // The label on exactly this frame ("" when none).
  [[nodiscard]] std::string currentFrameLabel() const;
  [[nodiscard]] const std::vector<std::pair<int, std::string>>& labels() const;
  [[nodiscard]] int frameOfLabel(const std::string& label) const;  // 0 when unknown
  [[nodiscard]] bool isPlaying() const { return m_playing; }
  [[nodiscard]] const std::shared_ptr<const ClipDef>& def() const { return m_def; }

  void play() { m_playing = true; }
  void stop() { m_playing = false; }
  void gotoAndStop(int frame);
  void gotoAndPlay(int frame);
  // Unknown labels are logged and leave the clip where it is.
  void gotoAndStop(const std::string& label);
  void gotoAndPlay(const std::string& label);
  void nextFrame();
  void prevFrame();

  // Scripts run each time the clip enters the frame (1-based), in the order
  // added, after the frame's children exist. A script that moves its own
  // clip ends that frame's remaining scripts. A script whose token's scope
  // is cancelled never runs again.
  std::uint64_t addFrameScript(int frame, Callback fn, Token token = {});
  // Replaces every script of that frame by this one (nullptr clears them).
  void setFrameScript(int frame, Callback fn, Token token = {});
  void removeFrameScript(std::uint64_t id);

  // One stage frame in one go: advancePlayhead, then runDueScripts.
  void tick();
  // The two halves of a stage frame (the runtime runs the first for every
  // clip before the second for any): move the playhead if playing, with its
  // children, keyframes and stop action; then the scripts of the frame
  // entered, unless a script has moved the clip since.
  void advancePlayhead();
  void runDueScripts();
  // Scripts of the frame the clip was created on, once, at its first stage frame.
  void runPendingScripts();
  [[nodiscard]] bool scriptsPending() const { return m_pending; }

  [[nodiscard]] Rect localBounds() const override { return Container::localBounds(); }

 private:
  struct Script {
    std::uint64_t id;
    int frame;
    Callback fn;
    Token token;
    bool removed = false;
  };
  struct Slot {
    std::weak_ptr<DisplayObject> instance;  // still ours while timelineOwner == this
    bool codeControlled = false;
    std::array<double, 6> applied{};
  };
  void goTo(int frame);
  void enterFrame(int frame);
  // enterFrame without the scripts; returns false when the clip was moved
  // again meanwhile (by the frame-entered hook).
  bool moveTo(int frame);
  void updateChildren(int oldFrame, int newFrame);
  void applyKeys(int slot, int frame);
  void runScripts(int frame);
  // The slot's instance while the timeline still controls it, else nullptr.
  [[nodiscard]] DisplayObject* owned(const Slot& s) const;

  std::shared_ptr<const ClipDef> m_def;
  int m_frame = 1;
  bool m_playing = true;
  bool m_pending = true;
  std::uint64_t m_gen = 0;
  bool m_scriptsDue = false;
  std::uint64_t m_dueGen = 0;  // m_gen when the playhead moved to the frame whose scripts are due
  std::vector<Slot> m_slots;
  std::vector<std::shared_ptr<Script>> m_scripts;
};

using ClipPtr = std::shared_ptr<MovieClip>;

}  // namespace rt
