/*
 * Asks for a birth year over the current screen and lets the shell go on only when it makes an
 * adult age. setParentalLock gets the art, builds the gate and hangs its listeners; a tap then
 * becomes a key name, a digit in m_userAnswer and a filled slot. The fourth digit sets off the
 * check, which either empties the slots or slides the panel away and ends in ftnok. The shell's
 * pLock marks an open gate, and onClosed clears what the gate held once it leaves the stage.
 */
#include "screens/ParentalGate.h"

#include <algorithm>

#include "platform/Art.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Sound.h"
#include "platform/Tween.h"
#include "screens/SideScreens.h"
#include "shell/DoccumentClass.h"
#include "shell/GameServices.h"
#include "shell/ShellTexts.h"
#include "shell/SoundManager.h"

namespace screens {

namespace {
constexpr double DIGIT_SIZE = 59;
constexpr const char* DIGIT_COLOUR = "0x000000";
}  // namespace

ParentalGate::ParentalGate(SideScreens& screens) : m_screens(screens), m_shell(screens.shell()) {}

ParentalGate::~ParentalGate() { m_scope.cancel(); }

bool ParentalGate::checkAge(const std::string& digits, int year) {
  // std::stoi throws on text that holds no number, so anything but four digits, the empty answer
  // included, is turned away first.
  if (digits.size() != 4 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  // Only the calendar year counts, not the birthday. With year 2024, "2006" gives 18 and "1925"
  // gives 99, which pass; "2007" gives 17 and "1924" gives 100, which fail, as does a year still
  // to come, whose age is negative.
  const int age = year - std::stoi(digits);
  return age >= 18 && age < 100;
}

bool ParentalGate::checkAge() const { return checkAge(m_userAnswer, rt::Device::get().currentYear()); }

rt::DisplayObject* ParentalGate::slot(int i) const {
  auto* panel = dynamic_cast<rt::Container*>(m_panel);
  return panel ? panel->getChildByName("ans" + std::to_string(i)) : nullptr;
}

void ParentalGate::setParentalLock() {
  if (m_shell.pLock) {
    // At most one gate: the open one serves the newest opener, from its first slot.
    clearYear();
    return;
  }
  if (m_opening) return;
  // Set before the call, because withArt runs the first callback at once when the art is already
  // loaded; set afterwards, the flag would stay true and block later openings.
  m_opening = true;
  m_screens.withArt([this] {
    m_opening = false;
    if (m_shell.pLock) return;
    rt::playSound(OPEN_SOUND);
    rt::ClipPtr gate = rt::ArtLibrary::instance().create("parentalLock");
    if (!gate) return;  // logged by the library
    gate->setName("parentalLock");
    m_shell.stage().addChild(gate);
    m_shell.scalingheight(gate.get(), 1.01);
    gate->setPos(m_shell._width / 2, m_shell._height / 2);
    m_panel = gate->getChildByName("parental_lock");
    auto* panel = dynamic_cast<rt::Container*>(m_panel);
    if (!panel) {
      rt::log("parentalLock has no panel parental_lock; the gate stays closed");
      gate->removeFromParent();
      m_panel = nullptr;
      return;
    }
    // Set only now that the panel is known to exist, since setParentalLock and numberClicked take
    // a set pLock for a gate that can be used.
    m_shell.pLock = gate;
    m_userAnswer.clear();
    m_leaving = false;
    rt::ListenOptions opt;
    opt.token = m_scope.token();
    if (auto* cancel = panel->getChildByName("cancelBtn"))
      cancel->addEventListener(rt::ev::CLICK, [this](rt::Event&) { backunlockIn(); }, opt);
    if (auto* pad = panel->getChildByName("numberPanel"))
      pad->addEventListener(rt::ev::CLICK, [this](rt::Event& e) { numberClicked(e); }, opt);
    // However the gate goes, what it held goes with it.
    gate->addEventListener(rt::ev::REMOVED_FROM_STAGE, [this](rt::Event& e) {
      if (e.target == e.currentTarget) onClosed();
    }, opt);
    clearYear();
    shell::ShellTexts& texts = m_shell.texts();
    texts.styleLangText(panel->getChildByName("forParentTxt"), 107, "0x0066FF");
    texts.styleLangText(panel->getChildByName("birthYearText"), 108, "0x000000");
    parentalGateSound = shell::SoundManager::getInstance().playSound(PROMPT);
  }, [this] {
    // Without its art the gate stays closed and nothing behind it opens.
    m_opening = false;
    m_shell.isSetting = false;
  });
}

void ParentalGate::numberClicked(rt::Event& tap) {
  // The tap lands on a key's face or digit: the key is the nearest named ancestor in the table.
  for (auto* o = dynamic_cast<rt::DisplayObject*>(tap.target); o && o != tap.currentTarget; o = o->parent()) {
    if (std::find_if(KEYS.begin(), KEYS.end(), [o](const char* k) { return o->name() == k; }) != KEYS.end()) {
      numberClicked(o->name());
      return;
    }
  }
}

void ParentalGate::numberClicked(const std::string& keyName) {
  // Taps during the slide must not alter the answer, because ftnok checks it again at the end.
  if (!m_shell.pLock || m_leaving || m_userAnswer.size() >= 4) return;
  const auto key = std::find_if(KEYS.begin(), KEYS.end(), [&](const char* k) { return keyName == k; });
  if (key == KEYS.end()) return;
  // The position in KEYS is the digit: "seven" stands at index 7 and gives '7', so the table's
  // order must not change.
  const std::string digit(1, static_cast<char>('0' + (key - KEYS.begin())));
  m_userAnswer += digit;
  m_shell.texts().initText(slot(static_cast<int>(m_userAnswer.size())), digit, DIGIT_SIZE, DIGIT_COLOUR);
  if (m_userAnswer.size() < 4) return;
  if (!checkAge()) {
    clearYear();
    return;
  }
  // pLock stays set while the panel moves, so this flag is what tells a passed gate from one still
  // taking digits.
  m_leaving = true;
  rt::TweenOptions o;
  o.ease = rt::Ease::BackIn;
  o.token = m_scope.token();
  rt::DisplayObject* panel = m_panel;
  o.onComplete = [this] { ftnok(); };
  rt::tweenTo(panel, 250, {{"y", -m_shell.pLock->height()}}, std::move(o));
}

void ParentalGate::clearYear() {
  m_userAnswer.clear();
  for (int i = 1; i <= 4; ++i) m_shell.texts().initText(slot(i), "", DIGIT_SIZE, DIGIT_COLOUR);
}

void ParentalGate::backunlockIn() {
  m_shell.isSetting = false;
  shell::SoundManager::getInstance().playSound(shell::CLICK_SOUND3);
  shell::SoundManager::getInstance().stopSound(parentalGateSound);
  m_shell.closeParentalLock();
  m_userAnswer.clear();
}

void ParentalGate::ftnok() {
  // The year may have turned while the panel moved: then it closes as Cancel does.
  if (!checkAge()) {
    backunlockIn();
    return;
  }
  m_shell.ftnok();
}

// m_panel points into the gate without owning it, so it must not outlast it; slot then gives null.
void ParentalGate::onClosed() {
  m_userAnswer.clear();
  m_leaving = false;
  m_panel = nullptr;
  m_shell.isSetting = false;
}

}  // namespace screens
