#include "screens/DivuzUde.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "frames/common/FrameText.h"
#include "frames/common/SelectionScreen.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Sound.h"
#include "platform/Tween.h"
#include "shell/SoundManager.h"

namespace screens {

namespace {

const shell::GameRegistry::Registrar reg("DivuzUde", [](rt::Stage& s) { return std::make_shared<DivuzUde>(s); });

constexpr const char* kIdle = "idle";

rt::Point globalOrigin(const rt::DisplayObject& o) { return o.localToGlobal({0, 0}); }

}  // namespace

std::string DivuzUde::loopOf(const std::string& label) {
  if (label == "btn1") return "DivuzUde/drumsloop.mp3";
  if (label == "btn2") return "DivuzUde/fluteloop.mp3";
  if (label == "btn3") return "DivuzUde/sitarloop.mp3";
  if (label == "btn4") return "DivuzUde/dholakloop.mp3";
  return "DivuzUde/idle.mp3";
}

DivuzUde::DivuzUde(rt::Stage& stage) : m_stage(stage) {
  const rt::Point screen = frames::measuredScreen(stage);
  _width = screen.x;
  _height = screen.y;
}

DivuzUde::~DivuzUde() {
  // The art may already be gone: only what the toy itself holds is dropped here.
  m_timer.cancel();
  m_dragScope.cancel();
  m_scope.cancel();
}

void DivuzUde::setHome(rt::ClipPtr mc, rt::ClipPtr bt, const std::string& /*typ*/,
                       std::shared_ptr<const shell::GameTexts> /*ldata*/, const std::string& /*font*/,
                       const std::string& /*fontclass*/, shell::loadFont* /*loadfont*/) {
  m_mc = std::move(mc);
  m_bt = std::move(bt);
  if (!m_mc) return;
  m_panel = m_mc->childAs<rt::MovieClip>("displayPanel");
  if (!m_panel) {
    rt::log("DivuzUde: the art has no displayPanel; the toy stays still");
    return;
  }
  for (int i = 0;; ++i) {
    auto* s = m_panel->childAs<rt::MovieClip>("t" + std::to_string(i));
    if (!s) break;
    m_slots.push_back(s);
  }
  if (m_slots.size() < 2 || m_slots.size() % 2 != 0) {
    rt::log("DivuzUde: the panel needs an even number of slots, it has " + std::to_string(m_slots.size()));
    m_slots.clear();
    return;
  }
  m_slotListens.assign(m_slots.size(), false);
  if (auto* input = m_mc->childAs<rt::Container>("inputPanel"))
    for (int i = 1; i <= 4; ++i)
      if (auto* b = input->childAs<rt::MovieClip>("btn" + std::to_string(i))) m_buttons.push_back(b);
  for (int t = 0; t < 2; ++t) {
    const std::string n = std::to_string(t + 1);
    m_tracks[t].character = m_mc->childAs<rt::MovieClip>("char" + n);
    m_tracks[t].background = m_mc->childAs<rt::MovieClip>("bg" + n);
    m_tracks[t].bar = m_panel->getChildByName(t == 0 ? "lftbar" : "rgtbar");
  }
  layOut();
  rt::ListenOptions o;
  o.token = m_scope.token();
  for (rt::MovieClip* b : m_buttons)
    b->addEventListener(rt::ev::MOUSE_DOWN, [this, b](rt::Event&) { inputbtn_down(b); }, o);
  player();
}

void DivuzUde::layOut() {
  const double W = _width, H = _height;
  if (m_bt) {
    frames::fitToHeight(m_bt.get(), 0.12, H);
    m_bt->setPos(10, 10);
  }
  frames::fitToHeight(m_panel, 0.145, H);
  m_panel->setPos(W / 2, H - m_panel->height() / 2);
  if (auto* input = m_mc->getChildByName("inputPanel")) {
    frames::fitToHeight(input, 1.01, H);
    input->setPos(W / 2, H / 2);
  }
  // The two backgrounds meet at the middle, each hanging from the top edge.
  double left = W / 2, right = W / 2;
  for (const Track& t : m_tracks) {
    if (!t.background) continue;
    t.background->gotoAndStop(1);
    frames::fitToHeight(t.background, 1.01, H);
    t.background->setPos(W / 2, 0);
    const rt::Rect b = t.background->getBounds(m_mc.get());
    left = std::min(left, b.x);
    right = std::max(right, b.x + b.width);
  }
  // On a screen wider than the art (2:1) they grow, about the screen's
  // middle, until they reach both side edges; the floor stays near the
  // characters' feet and the extra height goes past the top and bottom.
  const double k = std::max({1.0, (W / 2 + 1) / std::max(1.0, W / 2 - left), (W / 2 + 1) / std::max(1.0, right - W / 2)});
  if (k > 1)
    for (const Track& t : m_tracks) {
      if (!t.background) continue;
      t.background->setScale(t.background->scaleX() * k);
      t.background->setY(H / 2 * (1 - k));
    }
  if (auto* strip = m_mc->getChildByName("timeline")) {
    const double w = strip->width();
    if (w > 0) strip->setScale(strip->scaleX() * (W / 2) / w);
    strip->setPos(0.25 * W, 0.9 * H);
  }
  for (int t = 0; t < 2; ++t) {
    rt::MovieClip* c = m_tracks[t].character;
    if (!c) continue;
    c->gotoAndStop(1);
    if (auto* action = c->childAs<rt::MovieClip>("action")) action->gotoAndStop(1);
    frames::fitToHeight(c, 0.6, H);
    c->setPos((t == 0 ? 0.25 : 0.75) * W, 0.4 * H);
  }
  for (rt::MovieClip* s : m_slots) s->gotoAndStop(1);
}

// ---- The step -----------------------------------------------------------------------------

void DivuzUde::player() {
  if (m_ended || m_slots.empty()) return;
  m_timer.cancel();
  m_step = (m_step + 1) % slotsPerTrack();
  auto& sounds = shell::SoundManager::getInstance();
  for (int t = 0; t < 2; ++t) {
    Track& track = m_tracks[t];
    rt::MovieClip* s = slot(t, m_step);
    const std::string label = s->currentFrame() == 1 ? std::string(kIdle) : s->currentLabel();
    if (track.character) {
      track.character->gotoAndStop(label);
      if (auto* action = track.character->childAs<rt::MovieClip>("action")) action->gotoAndPlay(1);
    }
    if (track.background) track.background->gotoAndStop(label);
    if (track.bar) {
      rt::killTweensOf(track.bar);
      const double half = s->width() / 2;
      track.bar->setVisible(true);
      track.bar->setPos(s->x() - half, s->y());
      rt::TweenOptions o;
      o.token = m_scope.token();
      rt::tweenTo(track.bar, STEP_MS, {{"x", s->x() + half}}, o);
    }
    sounds.stopSound(track.channel);
    track.channel = sounds.playSound(loopOf(label));
  }
  m_timer = rt::delayCall(STEP_MS, [this] { player(); }, m_scope.token());
}

// ---- Dragging -------------------------------------------------------------------------------

void DivuzUde::beginDrag(rt::MovieClip* clip, bool instrument) {
  if (m_drag.clip) return;  // one drag at a time
  m_drag = {clip, {clip->x(), clip->y()}, instrument, m_panel->getBounds(nullptr)};
  m_stage.startDrag(clip);
  m_dragScope.renew();
  rt::ListenOptions o;
  o.token = m_dragScope.token();
  m_stage.addEventListener(
      rt::ev::MOUSE_UP, [this](rt::Event&) { m_drag.instrument ? inputbtn_up() : buttonMouseUp(); }, o);
}

void DivuzUde::endDrag() {
  m_stage.stopDrag();
  m_dragScope.cancel();
  if (m_drag.clip) m_drag.clip->setPos(m_drag.home.x, m_drag.home.y);
  m_drag = {};
}

void DivuzUde::inputbtn_down(rt::MovieClip* button) { beginDrag(button, true); }

void DivuzUde::inputbtn_up() {
  rt::MovieClip* button = m_drag.clip;
  if (!button) return;
  const double moved = std::hypot(button->x() - m_drag.home.x, button->y() - m_drag.home.y);
  const bool overPanel = button->getBounds(nullptr).intersects(m_drag.panel);
  if (moved > button->width() && overPanel) {
    if (rt::MovieClip* target = nearestSlot(*button)) target->gotoAndStop(button->name());
  }
  buttonaddlisteners();
  endDrag();
}

rt::MovieClip* DivuzUde::nearestSlot(const rt::DisplayObject& to) const {
  const rt::Point p = globalOrigin(to);
  rt::MovieClip* best = nullptr;
  double bestDistance = std::numeric_limits<double>::infinity();
  // Track 1's slots come first, so a tie keeps track 1's slot.
  for (rt::MovieClip* s : m_slots) {
    const rt::Point q = globalOrigin(*s);
    const double d = std::hypot(q.x - p.x, q.y - p.y);
    if (d < bestDistance) {
      bestDistance = d;
      best = s;
    }
  }
  return best;
}

void DivuzUde::buttonaddlisteners() {
  rt::ListenOptions o;
  o.token = m_scope.token();
  for (size_t i = 0; i < m_slots.size(); ++i) {
    rt::MovieClip* s = m_slots[i];
    if (m_slotListens[i] || s->currentFrame() == 1) continue;
    m_slotListens[i] = true;
    s->addEventListener(rt::ev::MOUSE_DOWN, [this, s](rt::Event&) { buttonMouseDown(s); }, o);
  }
}

void DivuzUde::buttonMouseDown(rt::MovieClip* s) {
  // An emptied slot still answers, but there is nothing on it to move.
  if (s->currentFrame() == 1) return;
  beginDrag(s, false);
}

void DivuzUde::buttonMouseUp() {
  rt::MovieClip* s = m_drag.clip;
  if (!s) return;
  if (!s->getBounds(nullptr).intersects(m_drag.panel)) s->gotoAndStop(1);
  endDrag();
}

// ---- Tear-down ------------------------------------------------------------------------------

void DivuzUde::removeAllStuff() {
  if (m_ended) return;
  m_ended = true;
  m_timer.cancel();
  if (m_drag.clip) endDrag();
  m_dragScope.cancel();
  m_scope.cancel();  // the bars' tweens and the presses go with it
  for (Track& t : m_tracks) {
    if (t.bar) rt::killTweensOf(t.bar);
    shell::SoundManager::getInstance().stopSound(t.channel);
    t.channel = 0;
  }
  rt::SoundMixer::get().stopAll();
}

}  // namespace screens
