#pragma once
#include <memory>
#include <string>

#include "frames/sequence/SequenceGame.h"
#include "platform/Loop.h"
#include "platform/Scope.h"
#include "platform/Sound.h"

namespace games {

// The car game of the Sequences category: a car on 4 x 4 road and off-road
// cells faces one way; "up" drives one cell forward, "left" and "right" turn
// it a quarter. A level is won when every fuel can is taken. Driving onto
// off-road while cans are left crashes the car and loses the run; the edge
// of the board, or off-road once every can is taken, only stops the car.
// The engine hums from the play press to the judgement. Levels 1 to 30 of
// Xml/VedeVuvOzu.xml, three tutorial cards on level 1; winning level 30
// offers it again with the same program.
class VedeVuvOzu : public frames::SequenceGame {
 public:
  explicit VedeVuvOzu(rt::Stage& stage);
  ~VedeVuvOzu() override;

  // The game's values: the turning model with this game's cells, files, cards and layout.
  [[nodiscard]] static frames::SequenceValues carValues();
  // A forward move onto these cell frames crashes while cans are left (off-road).
  static constexpr int kOffRoad = 1;

  void removeAllStuff() override;

  // What tests look at.
  [[nodiscard]] bool crashing() const { return m_crashing; }
  [[nodiscard]] bool engineRunning() const { return m_engineChannel && m_engineChannel->playing(); }
  [[nodiscard]] const std::shared_ptr<rt::SoundChannel>& crashChannel() const { return crashSndChannel; }

 protected:
  void onRunStarted() override;
  void onRunEnded() override;
  void onRunStopped(bool leaving) override;
  // Off-road while cans are left: the car's crash animation, its sound 400
  // ms in, and the judgement at the animation's end.
  void crash(const frames::Outcome& crashed) override;

 private:
  // A fresh engine sound at each play press, played again each time it ends.
  void startEngine();
  void carLoopSound();
  void stopEngine();
  void sndCrashPlay();
  void stopCrash();
  [[nodiscard]] rt::MovieClip* carCopy() const;

  std::shared_ptr<rt::Sound> carSound, crashSnd;
  std::shared_ptr<rt::SoundChannel> m_engineChannel, crashSndChannel;
  std::unique_ptr<rt::Scope> m_engineScope;  // the engine's plays and their restarts
  std::weak_ptr<rt::DisplayObject> innerVal;  // the crash animation of the latest crash
  rt::Task tmr2;                              // the crash sound, 400 ms into a crash
  bool m_crashing = false;
};

}  // namespace games
