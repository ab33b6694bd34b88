#pragma once
#include <array>
#include <string>

#include "platform/Events.h"
#include "platform/MovieClip.h"
#include "platform/Scope.h"

namespace shell {
class DoccumentClass;
}

namespace screens {

class SideScreens;

// The parental gate: a birth-year pad over whatever screen shows. Four
// digits of a year that makes an age from 18 to 99 this calendar year pass
// it; the shell then carries out the purpose its opener set (`isSetting` or
// `open_Url`). A wrong year empties the slots for another try. Every way the
// gate closes (cancel, passing, the app coming back from the background, a
// screen built under it) forgets the typed digits and the settings purpose.
class ParentalGate {
 public:
  static constexpr const char* OPEN_SOUND = "Menu_Cute_Soft_Tap_2.mp3";
  static constexpr const char* PROMPT = "/Ask a grown up to help you.mp3";
  // The keys of the pad as the art names them, by digit.
  static constexpr std::array<const char*, 10> KEYS{"zero", "one", "two",   "three", "four",
                                                    "five", "six", "seven", "eight", "nine"};

  explicit ParentalGate(SideScreens& screens);
  ~ParentalGate();
  ParentalGate(const ParentalGate&) = delete;
  ParentalGate& operator=(const ParentalGate&) = delete;

  void setParentalLock();
  // A tap on the pad: the tapped key's digit goes into the next slot.
  void numberClicked(rt::Event& tap);
  void numberClicked(const std::string& keyName);
  // Whether four digits make an age from 18 to 99 in `year`.
  [[nodiscard]] static bool checkAge(const std::string& digits, int year);
  [[nodiscard]] bool checkAge() const;
  void clearYear();
  void backunlockIn();
  // The passed gate's panel has moved away: the age is checked once more
  // with the date read anew, then the shell carries out the purpose.
  void ftnok();

  std::string m_userAnswer;
  int parentalGateSound = 0;

 private:
  void onClosed();
  [[nodiscard]] rt::DisplayObject* slot(int i) const;

  SideScreens& m_screens;
  shell::DoccumentClass& m_shell;
  rt::DisplayObject* m_panel = nullptr;  // parental_lock of the open gate
  bool m_leaving = false;                // passed; the panel is moving away
  bool m_opening = false;                // waiting for the art
  rt::Scope m_scope;                     // the open gate's listeners and its tween
};

}  // namespace screens
