#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/ClassRegistry.h"
#include "platform/MovieClip.h"
#include "platform/Stage.h"

namespace shell {

class loadFont;

// The game text table of the current language: keyed by tile name and by the
// English wording of each game text.
using GameTexts = std::map<std::string, std::string>;

// What the shell knows of a mini-game. A game is constructed with the stage
// before its art has arrived; `setHome` hands it the art's root clip, the
// shell's home button, the category code and the shared text and font
// services; `removeAllStuff` tears it down. The game reports to the shell by
// setting `FlurryEvent` and `FluryAction` and dispatching "FluryEvent" on the
// stage; it asks the shell to take the child home with "dispatchResetGame".
class MiniGame {
 public:
  virtual ~MiniGame() = default;
  virtual void setHome(rt::ClipPtr mc, rt::ClipPtr bt, const std::string& typ, std::shared_ptr<const GameTexts> ldata,
                       const std::string& font, const std::string& fontclass, loadFont* loadfont) = 0;
  // The tutorial video player takes the language code as an eighth argument.
  virtual void setHome(rt::ClipPtr mc, rt::ClipPtr bt, const std::string& typ, std::shared_ptr<const GameTexts> ldata,
                       const std::string& font, const std::string& fontclass, loadFont* loadfont,
                       const std::string& /*language*/) {
    setHome(std::move(mc), std::move(bt), typ, std::move(ldata), font, fontclass, loadfont);
  }
  virtual void removeAllStuff() = 0;

  std::string FlurryEvent;
  std::string FluryAction;
};

// Game classes by the name their tile gives ("ZodureRorav" for the tile
// "ZodureRorav_SEQ"), each made with the stage.
using GameRegistry = rt::ClassRegistry<MiniGame, rt::Stage&>;

}  // namespace shell
