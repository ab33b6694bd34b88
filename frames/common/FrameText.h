#pragma once
#include <optional>
#include <string>

#include "platform/Display.h"

namespace shell {
class loadFont;
}

namespace frames {

// What a frame needs to draw a game text: the shell's font service with the
// game's font name and font class.
struct GameFont {
  shell::loadFont* service = nullptr;
  std::string name, className;
  // A wording too wide for its field's box (a longer Spanish one) is set
  // smaller, 2 points a step, down to half of the asked size.
  bool shrinkToFit = false;
};

// Sets a text field's text in `size` points (and `colour`, "0x545454", when
// given) and styles it with the game's font. The text shows even without the
// font service; a missing field is logged and skipped.
void drawGameText(rt::DisplayObject* field, const std::string& text, double size, const GameFont& font,
                  std::optional<std::string> colour = std::nullopt);

// Sets the clip's height to `fraction` of `screenHeight`, keeping its aspect
// ratio; a clip without a size is logged and left alone.
void fitToHeight(rt::DisplayObject* clip, double fraction, double screenHeight);

// A backdrop centred on the screen by its registration point and scaled
// (keeping its aspect) so that what it draws reaches past every edge: its
// shorter reach above or below the point covers `fraction` of half the
// height, its shorter reach to either side half the width. A backdrop drawn
// further below its point than above it (hills below the sky) leaves no
// band at the top. One drawn with its point on an edge is fitted to
// `fraction` of the height.
void coverScreen(rt::DisplayObject* clip, double fraction, double W, double H);

}  // namespace frames
