// Tutorial cards (shown once per level, then offered by "Show Tutorial")
// and the hint, which writes the level's answer into the strip as ghosts.
#include <algorithm>

#include "frames/sequence/SequenceGame.h"
#include "platform/Log.h"

namespace frames {

std::vector<CardDef> SequenceGame::cardsOf(int levelIndex) const {
  if (levelIndex < 0 || levelIndex >= static_cast<int>(m_values.tuts.size())) return {};
  return m_values.tuts[levelIndex];
}

void SequenceGame::layOutShowTutorial() {
  auto* shw = playPart("shwTut");
  if (!shw) return;
  scalingheight(shw, 0.05);
  shw->setX(_width - shw->width() / 2 - (iphoneX ? 20 : 0));
  shw->setY(shw->height());
  setText(shw->getChildByName("txt"), gameText("Show Tutorial"), 50, "0xFFFFFF");
  shw->addEventListener(rt::ev::MOUSE_DOWN, [this](rt::Event&) { showTUT(); }, {"showTUT", false, levelToken()});
  shw->setVisible(false);
}

void SequenceGame::tutorial_1() {
  const std::vector<CardDef> cards = cardsOf(lvl);
  auto* shw = dynamic_cast<rt::MovieClip*>(_mainMc->getChildByName("shwTut"));
  auto* overlay = playPart("covertut");
  if (m_progress.tutorialDone(lvl) && !showTutPress) {
    if (shw && itr == 0) shw->setVisible(true);
    else if (shw && m_values.showTutorialOnlyAtStart) shw->setVisible(false);
    return;
  }
  if (shw) shw->setVisible(false);
  if (itr >= 0 && itr < static_cast<int>(cards.size())) {
    if (!overlay) return;
    scalingheight(overlay, 1.01);
    overlay->setPos(_width / 2, _height / 2);
    overlay->setVisible(true);
    if (auto* pic = part(overlay, "animTUT")) pic->gotoAndStop(1);
    setText(overlay->findPath("skip/txt"), gameText("Skip"), 28, "0x6D6D6D");
    showIcon(cards[itr]);
  } else {
    if (overlay) overlay->setVisible(false);
    if (!cards.empty()) m_progress.setTutorialDone(lvl);
    // Back to the first card's key, where the program starts.
    if (!cards.empty() && !cards.front().key.empty()) pointHandAt(cards.front().key);
  }
}

void SequenceGame::pointHandAt(const std::string& face) {
  // Once the child has pressed a key the hand stays parked: only the hint shows it again.
  if (m_handParked || !m_values.tapHandShows) return;
  auto* hand = playPart("tapHand");
  auto* panel = palette();
  if (!hand || !panel || !hand->parent()) return;
  for (const auto& [name, f] : m_values.keyFaces) {
    auto* key = f == face ? part(panel, name) : nullptr;
    if (!key) continue;
    const rt::Rect b = key->getBounds(hand->parent());
    hand->setPos(b.x + b.width / 2, b.y + b.height / 2);
    // Raised where it would run off the bottom of the screen.
    const double over = bottomOverflow(*hand);
    if (over > 0) hand->setY(hand->y() - over);
    return;
  }
}

double SequenceGame::bottomOverflow(const rt::MovieClip& hand) const {
  // The hand hangs below its fingertip and taps 16 px (of its own) lower still.
  const rt::Rect h = hand.getBounds(&_stage);
  return h.y + h.height + 16 * hand.scaleY() - _height;
}

void SequenceGame::showIcon(const CardDef& card) {
  auto* overlay = playPart("covertut");
  if (!overlay) return;
  if (!card.key.empty()) pointHandAt(card.key);
  if (!m_values.sounds.card.empty()) tutSndChannel.play(m_values.sounds.card, levelToken());
  if (auto* pic = part(overlay, "animTUT")) pic->gotoAndStop(card.picture);
  setText(overlay->getChildByName("txt"), gameText(card.text), m_values.cardTextSize, "0x6B6B6B");
  // One press on the overlay (the "Skip" label included) shows the next card.
  overlay->addEventListener(rt::ev::MOUSE_DOWN, [this](rt::Event&) { nextTut(); }, {"nextTut", false, levelToken()});
}

void SequenceGame::nextTut() {
  if (auto* overlay = dynamic_cast<rt::MovieClip*>(_mainMc->getChildByName("covertut")))
    overlay->removeEventListener(rt::ev::MOUSE_DOWN, "nextTut");
  if (m_leaving) return;
  ++itr;
  tutorial_1();
}

void SequenceGame::showTUT() {
  if (m_state != LevelState::Editing || m_leaving) return;
  if (auto* shw = playPart("shwTut")) shw->setVisible(false);
  itr = 0;
  showTutPress = true;
  tutorial_1();
}

void SequenceGame::setUpHint() {
  auto* hint = playPart("hint");
  if (!hint) return;
  scalingheight(hint, 0.12);
  if (m_values.layout.hintInCorner) {
    hint->setPos(_width - 0.6 * hint->width(), 0.1 * hint->width() + hint->height() / 2);
  } else {
    const double x = m_values.layout.hintX > 0 ? m_values.layout.hintX * _width : 10 + hint->width() / 2;
    hint->setPos(x, m_values.layout.hintY * _height);
  }
  hint->addEventListener(rt::ev::MOUSE_DOWN, [this](rt::Event&) { showHint(); }, {"showHint", false, levelToken()});
  hint->setVisible(hint_count <= 0);
}

void SequenceGame::showHint() {
  if (m_state != LevelState::Editing || m_leaving) return;
  hint_count = m_values.hintCount;
  if (auto* hint = playPart("hint")) hint->setVisible(false);
  const SequenceLevel* lv = currentLevel();
  const std::vector<std::string> words = lv ? answerWords(lv->answer) : std::vector<std::string>{};
  for (rt::MovieClip* slot : dispArr) slot->gotoAndStop(1);
  for (size_t k = 0; k < words.size() && k < dispArr.size(); ++k) dispArr[k]->gotoAndStop("h_" + words[k]);
  report("Hint Pressed");
  if (auto* hand = playPart("tapHand"); hand && m_values.tapHandShows) {
    hand->gotoAndStop(1);
    scalingheight(hand, 0.2);
    hand->setVisible(true);
    // Grown to its hint size where it stands: kept on the screen.
    if (const double over = bottomOverflow(*hand); over > 0 && hand->x() > -_width) hand->setY(hand->y() - over);
  }
  if (m_values.hintHandLoops) startHandLoop();
  // The ghosts behave as placed keys: they can be moved or dragged off.
  addListenr();
}

void SequenceGame::startHandLoop() {
  stopHand();
  auto* hand = playPart("tapHand");
  auto* panel = palette();
  if (!hand || !hand->parent() || !panel || dispArr.empty()) return;
  // From the key of the first ghost's word to the first slot.
  const std::string word = dispArr.front()->currentLabel().substr(isGhost(*dispArr.front()) ? 2 : 0);
  rt::DisplayObject* key = nullptr;
  for (const auto& [name, face] : m_values.keyFaces)
    if (face == word) key = panel->getChildByName(name);
  if (!key) {
    rt::log("the hint's first word \"" + word + "\" has no key in the palette; the hand stays still");
    return;
  }
  const rt::Point from = key->parent()->transformTo(hand->parent()).apply(key->x(), key->y());
  rt::MovieClip* first = dispArr.front();
  rt::Point to = first->parent()->transformTo(hand->parent()).apply(first->x(), first->y());
  // Both ends raised alike where the hand at the key would run off the bottom.
  hand->setPos(from.x, from.y);
  const double up = std::max(0.0, bottomOverflow(*hand));
  handTween({from.x, from.y - up}, {to.x, to.y - up});
}

void SequenceGame::handTween(rt::Point from, rt::Point to) {
  auto* hand = playPart("tapHand");
  if (!hand) return;
  hand->setPos(from.x, from.y);
  const int last = hand->totalFrames();
  hand->setFrameScript(last, [this, hand, last, from, to] {
    hand->setFrameScript(last, nullptr);
    hand->stop();
    rt::TweenOptions glide;
    glide.ease = rt::Ease::QuadOut;
    glide.token = levelToken();
    glide.onComplete = [this, from, to] { handTween(from, to); };
    rt::tweenTo(hand, kHandGlideMs, {{"x", to.x}, {"y", to.y}}, std::move(glide));
  }, levelToken());
  hand->gotoAndPlay(1);
}

void SequenceGame::stopHand() {
  auto* hand = _mainMc ? dynamic_cast<rt::MovieClip*>(_mainMc->getChildByName("tapHand")) : nullptr;
  if (!hand) return;
  rt::killTweensOf(hand);
  hand->setFrameScript(hand->totalFrames(), nullptr);
  hand->stop();
  hand->setX(-2 * _width);
}

}  // namespace frames
