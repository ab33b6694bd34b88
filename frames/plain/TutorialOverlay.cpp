/*
 * Runs the tutorial cards as a small state machine over the level's clip: prepareButton stores the
 * clip, the record and the token, start picks the level, and tutorial_1 decides between showing a
 * card, offering the replay button and finishing. Each press goes through nextTut, which advances
 * m_itr and returns to tutorial_1 until the list runs out and the level is marked done.
 * prepareButton has to come before start, since the parts are looked up under m_root and the
 * record is read through m_progress.
 */
#include "frames/plain/TutorialOverlay.h"

#include "platform/Events.h"
#include "platform/TextField.h"

namespace frames::plain {

// Makes 45 empty card lists, so index 0 exists for setFirstLevelCards and a level without cards
// just has an empty list.
TutorialOverlay::TutorialOverlay(TutorialLayout layout, Styler styler, Scaler scaler)
    : m_layout(std::move(layout)), m_styler(std::move(styler)), m_scaler(std::move(scaler)),
      m_tuts(45) {}

void TutorialOverlay::setFirstLevelCards(std::vector<std::string> cards) { m_tuts.at(0) = std::move(cards); }

rt::MovieClip* TutorialOverlay::cover() const {
  return m_root ? dynamic_cast<rt::MovieClip*>(m_root->getChildByName("covertut")) : nullptr;
}

rt::MovieClip* TutorialOverlay::button() const {
  return m_root ? dynamic_cast<rt::MovieClip*>(m_root->getChildByName("shwTut")) : nullptr;
}

// An index outside the table, such as the -1 set by stop, yields a shared empty list, so the
// returned reference never dangles.
const std::vector<std::string>& TutorialOverlay::cards() const {
  static const std::vector<std::string> none;
  return m_level >= 0 && m_level < static_cast<int>(m_tuts.size()) ? m_tuts[static_cast<size_t>(m_level)] : none;
}

bool TutorialOverlay::showingCards() const {
  auto* c = cover();
  return c && c->visible();
}

void TutorialOverlay::prepareButton(rt::MovieClip* root, PlainProgress* progress, double width, double height,
                                    bool notched, rt::Token level) {
  m_root = root;
  m_progress = progress;
  m_width = width, m_height = height;
  m_token = level;
  if (auto* c = cover()) c->setVisible(false);
  auto* b = button();
  if (!b) return;
  // Scaled before it is placed, because the position is worked out from the button's width and
  // height.
  m_scaler(b, 0.05);
  b->setPos(width - b->width() / 2 - (notched ? m_layout.notchInset : 0), b->height());
  m_styler(b->findPath("txt"), "Show Tutorial", 50, "0xFFFFFF");
  b->addEventListener(rt::ev::CLICK, [this](rt::Event&) { showTUT(); }, {"showTUT", false, m_token});
  b->setVisible(false);
}

void TutorialOverlay::start(int levelIndex) {
  m_level = levelIndex;
  // True lets the cards play: for a level not yet done here, and for a replay through showTUT.
  showTutPress = !(m_progress && m_progress->tutorialDone(levelIndex));
  m_itr = 0;
  if (levelIndex == 0) tutorial_1();
}

void TutorialOverlay::tutorial_1() {
  auto* b = button();
  if (m_progress && m_progress->tutorialDone(m_level) && !showTutPress) {
    if (b) b->setVisible(true);
    return;
  }
  if (b) b->setVisible(false);
  auto* c = cover();
  const auto& list = cards();
  if (m_itr < static_cast<int>(list.size())) {
    if (!c) return;
    m_scaler(c, 1.01);
    c->setPos(m_width / 2, m_height / 2);
    c->setVisible(true);
    // Above everything of the board; the game's back button is raised above it again.
    if (c->parent()) c->parent()->setChildIndex(c, c->parent()->numChildren() - 1);
    if (auto* anim = dynamic_cast<rt::MovieClip*>(c->getChildByName("animTUT"))) anim->gotoAndStop(1);
    m_styler(c->findPath(m_layout.skipField), "Skip", 28, "0x6D6D6D");
    showIcon(list[static_cast<size_t>(m_itr)]);
    return;
  }
  if (c) c->setVisible(false);
  // A level with an empty list is never recorded as done.
  if (!list.empty() && m_progress) m_progress->setTutorialDone(m_level);
}

void TutorialOverlay::showIcon(const std::string& card) {
  auto* c = cover();
  if (!c) return;
  // The frame follows the card: with firstCardFrame 1, the third card (m_itr 2) shows frame 3.
  if (auto* anim = dynamic_cast<rt::MovieClip*>(c->getChildByName("animTUT")))
    anim->gotoAndStop(m_layout.firstCardFrame + m_itr);
  m_styler(c->findPath(m_layout.cardField), card, 28, "0x6B6B6B");
  if (m_layout.skipEachCard) m_styler(c->findPath(m_layout.skipField), "Skip", 28, "0x6D6D6D");
  if (m_layout.plainCopyOfLaterCards && m_itr > 0)
    if (auto* tf = dynamic_cast<rt::TextField*>(c->getChildByName("txt"))) tf->setText(card);
  c->removeEventListener(rt::ev::MOUSE_DOWN, "nextTut");
  c->addEventListener(rt::ev::MOUSE_DOWN, [this](rt::Event&) { nextTut(); }, {"nextTut", false, m_token});
}

void TutorialOverlay::nextTut() {
  if (auto* c = cover()) c->removeEventListener(rt::ev::MOUSE_DOWN, "nextTut");
  ++m_itr;
  tutorial_1();
}

void TutorialOverlay::showTUT() {
  if (auto* b = button()) b->setVisible(false);
  m_itr = 0;
  showTutPress = true;
  tutorial_1();
}

void TutorialOverlay::stop() {
  // The listener goes first, because cover() finds nothing once m_root is null.
  if (auto* c = cover()) c->removeEventListener(rt::ev::MOUSE_DOWN, "nextTut");
  m_root = nullptr;
  m_level = -1;
}

}  // namespace frames::plain
