/*
 * Plays the drawn tutorial of one category, changes its captions at fixed frames and tells the
 * stage when the last frame is reached. setHome chooses the clip named after the category, fits it
 * to the screen, starts it and attaches one-shot frame actions. From then on the playhead drives
 * everything: caption actions lead to showCaption and the last one to finished. All the actions
 * share one scope, which removeAllStuff or the destructor cancels.
 */
#include "screens/video.h"

#include "frames/common/FrameText.h"
#include "frames/common/SelectionScreen.h"
#include "platform/Log.h"
#include "platform/Sound.h"

namespace screens {

namespace {
// Runs during static initialisation, so the game is registered under "video" without a call from
// elsewhere.
const shell::GameRegistry::Registrar reg("video", [](rt::Stage& s) { return std::make_shared<video>(s); });
}  // namespace

const std::vector<video::Caption>& video::captions() {
  // The wording is also the lookup key, so an edit here without the same edit in the text table
  // loses the caption's text. A key may occur twice, as at frames 699 and 839 of "LOOP"; each row
  // gets its own action.
  static const std::vector<Caption> table = {
      {"LOOP", 3, "1. The code of this game is long and needs more room."},
      {"LOOP", 113, "2. The shortest solution is to write the code once and run it three times."},
      {"LOOP", 259, "3. Here is how."},
      {"LOOP", 313, "4. Drag the Loop button into the main code window."},
      {"LOOP", 401, "5. Write the code once inside the Loop button."},
      {"LOOP", 505, "6. The code must repeat three times, so set the number to 3."},
      {"LOOP", 644, "7. Press the Play button."},
      {"LOOP", 699, "8. A loop repeats its code until its condition is met, then the program goes on as usual."},
      {"LOOP", 839, "8. A loop repeats its code until its condition is met, then the program goes on as usual."},
      {"FNC", 3, "1. This is the current task."},
      {"FNC", 62, "2. Drag the code in sequence into the main window."},
      {"FNC", 164, "3. This is the current solution."},
      {"FNC", 233, "4. Press the Play button."},
      {"FNC", 304, "5. The code of this game is long and needs more room."},
      {"FNC", 403, "6. The shortest solution is to write the code once and run it three times."},
      {"FNC", 549, "7. Here is how."},
      {"FNC", 603, "8. Write the code once in the Functions panel."},
      {"FNC", 688, "9. Drag the Functions button three times into the main panel."},
      {"FNC", 817, "10. Press the Play button."},
      {"FNC", 896, "11. Each Function button runs the function's code once, so three buttons run it three times."},
      {"DEB", 3, "1. The code has an error. Removing it is called debugging."},
      {"DEB", 192, "2. Here is how to fix the code."},
      {"DEB", 528, "3. Press the Play button to see the corrected code work."},
  };
  return table;
}

video::video(rt::Stage& stage) : m_stage(stage) {
  // Measured once; all later fitting and centring uses these two values.
  const rt::Point screen = frames::measuredScreen(stage);
  _width = screen.x;
  _height = screen.y;
}

video::~video() { m_scope.cancel(); }

void video::setHome(rt::ClipPtr mc, rt::ClipPtr bt, const std::string& typ,
                    std::shared_ptr<const shell::GameTexts> ldata, const std::string& font,
                    const std::string& fontclass, shell::loadFont* loadfont) {
  setHome(std::move(mc), std::move(bt), typ, std::move(ldata), font, fontclass, loadfont, "en");
}

void video::setHome(rt::ClipPtr mc, rt::ClipPtr bt, const std::string& typ,
                    std::shared_ptr<const shell::GameTexts> ldata, const std::string& font,
                    const std::string& fontclass, shell::loadFont* loadfont, const std::string& language) {
  m_mc = std::move(mc);
  m_bt = std::move(bt);
  m_typ = typ;
  m_texts = std::move(ldata);
  m_font = font;
  m_fontClass = fontclass;
  m_fonts = loadfont;
  m_language = language.empty() ? "en" : language;
  // Without a clip the arguments are still kept, but nothing plays and no end event follows.
  if (!m_mc) return;
  for (int i = 0; i < m_mc->numChildren(); ++i) {
    rt::DisplayObject* child = m_mc->getChildAt(i);
    // Every child is stopped and hidden, so that just the chosen category is seen and moves.
    if (auto* clip = dynamic_cast<rt::MovieClip*>(child)) clip->gotoAndStop(1);
    frames::fitToHeight(child, 1.01, _height);
    child->setVisible(false);
  }
  m_animation = m_mc->childAs<rt::MovieClip>(typ);
  if (!m_animation) {
    // The shell offers the tile only in the three categories that have one.
    rt::log("video: no tutorial animation for the category '" + typ + "'; the home button leads back");
    return;
  }
  m_animation->setVisible(true);
  // Comes after the height fit in the loop above, because it judges the width by the scale that
  // fit produced.
  fitToScreenWidth();
  m_animation->setPos(_width / 2, _height / 2);
  m_animation->gotoAndPlay(1);
  for (const Caption& c : captions())
    if (typ == c.category) addFRMScript(m_animation, c.frame, c.key);
  // The id is known only once addFrameScript has returned, after the action was built. Both
  // therefore share a holder that is filled afterwards and read when the action runs.
  auto last = std::make_shared<std::uint64_t>(0);
  *last = m_animation->addFrameScript(
      m_animation->totalFrames(),
      [this, last] {
        // Removed before the hand-back, so reaching the last frame again would not report the end
        // twice.
        m_animation->removeFrameScript(*last);
        finished();
      },
      m_scope.token());
}

void video::fitToScreenWidth() {
  // The animations are drawn on a 16:9 stage (1280 x 720, with sky to spare
  // at the sides). Fitted to the height of a narrower screen the hand and
  // the captions would run off its sides, so there the animation is fitted
  // to the width instead, and a backdrop of the animation's own sky fills
  // the screen above and below it.
  constexpr double kDesignWidth = 1280;
  constexpr unsigned kSky = 0xEEF6FF;  // the animations' background
  // On a 16:9 screen the fit's 1 % to spare at the sides is all that is cut.
  if (kDesignWidth * m_animation->scaleY() <= 1.01 * _width + 0.5) return;
  // On a 1024 x 768 screen a clip 720 high has scale 1.077 after the height fit, making the drawn
  // width about 1379. It is set to 1024 / 1280 = 0.8 instead: 576 high, with 96 left above and
  // below.
  m_animation->setScale(_width / kDesignWidth);
  auto backdrop = std::make_shared<rt::Container>();
  backdrop->setName("videoBackdrop");
  backdrop->graphics().beginFill(kSky, 1);
  backdrop->graphics().drawRect(0, 0, _width, _height);
  // Index 0 puts the backdrop behind the animation. It is added after setHome has gone through the
  // children, so it is neither hidden nor rescaled there.
  m_mc->addChildAt(backdrop, 0);
}

void video::addFRMScript(rt::MovieClip* animation, int frame, const std::string& key) {
  auto id = std::make_shared<std::uint64_t>(0);
  *id = animation->addFrameScript(
      frame,
      [this, animation, key, id] {
        // Makes the caption one-shot; the captured id is this action's own, so other captions keep
        // theirs.
        animation->removeFrameScript(*id);
        showCaption(animation, key);
      },
      m_scope.token());
}

void video::showCaption(rt::MovieClip* animation, const std::string& key) {
  // The caption box is nested in one of two ways, so the second path is tried when the first finds
  // nothing.
  rt::DisplayObject* field = animation->findPath("a/b/cbox/txt");
  if (!field) field = animation->findPath("a/b/c/box/txt");
  if (!field) {
    rt::log("video: the " + m_typ + " animation has no caption box at frame " +
            std::to_string(animation->currentFrame()));
    return;
  }
  // Without a text table the iterator is an empty one. The test below checks the table first and
  // so never compares it.
  const auto it = m_texts ? m_texts->find(key) : shell::GameTexts::const_iterator{};
  if (!m_texts || it == m_texts->end()) {
    rt::log("video: no text for the caption '" + key + "'; the caption stays as it is");
    return;
  }
  frames::drawGameText(field, it->second, CAPTION_SIZE, {m_fonts, m_font, m_fontClass, true}, CAPTION_COLOUR);
}

void video::finished() {
  // Rewound before the event goes out, so listeners find the animation stopped on its first frame.
  m_animation->gotoAndStop(1);
  m_stage.dispatchEvent("DoneTutorial");
}

void video::removeAllStuff() {
  // Cancelled first, so that no caption or end action can run while the rest is put away.
  m_scope.cancel();
  // Stops everything the shared mixer is playing, not only sounds begun here.
  rt::SoundMixer::get().stopAll();
  if (m_animation) m_animation->gotoAndStop(1);
}

}  // namespace screens
