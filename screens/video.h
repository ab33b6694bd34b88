#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/MovieClip.h"
#include "platform/Scope.h"
#include "platform/Stage.h"
#include "shell/GameContract.h"

namespace screens {

// The tutorial player of the Loops, Functions and Debugging categories: plays
// the category's drawn animation with its numbered captions and hands back to
// the shell with "DoneTutorial" at its end. No sound, record or reports.
class video : public shell::MiniGame {
 public:
  static constexpr double CAPTION_SIZE = 35;
  static constexpr const char* CAPTION_COLOUR = "0x545454";

  // One caption: the frame of the category's animation at which it shows,
  // and its key in the game text table (its English wording).
  struct Caption {
    const char* category;
    int frame;
    const char* key;
  };
  [[nodiscard]] static const std::vector<Caption>& captions();

  explicit video(rt::Stage& stage);
  ~video() override;
  video(const video&) = delete;
  video& operator=(const video&) = delete;

  void setHome(rt::ClipPtr mc, rt::ClipPtr bt, const std::string& typ, std::shared_ptr<const shell::GameTexts> ldata,
               const std::string& font, const std::string& fontclass, shell::loadFont* loadfont) override;
  void setHome(rt::ClipPtr mc, rt::ClipPtr bt, const std::string& typ, std::shared_ptr<const shell::GameTexts> ldata,
               const std::string& font, const std::string& fontclass, shell::loadFont* loadfont,
               const std::string& language) override;
  void removeAllStuff() override;

  // Puts the one-shot caption action of `key` on `frame` of the animation.
  void addFRMScript(rt::MovieClip* animation, int frame, const std::string& key);

  [[nodiscard]] rt::MovieClip* animation() const { return m_animation; }
  [[nodiscard]] const std::string& language() const { return m_language; }

 private:
  // Fits the animation to a screen narrower than the one it is drawn for.
  void fitToScreenWidth();
  void showCaption(rt::MovieClip* animation, const std::string& key);
  void finished();

  rt::Stage& m_stage;
  double _width = 0, _height = 0;
  rt::ClipPtr m_mc, m_bt;
  rt::MovieClip* m_animation = nullptr;
  std::string m_typ, m_font, m_fontClass, m_language = "en";
  shell::loadFont* m_fonts = nullptr;
  std::shared_ptr<const shell::GameTexts> m_texts;
  rt::Scope m_scope;  // every frame action of the animation on show
};

}  // namespace screens
