/*
 * Styles text fields and sizes clips against the screen. coverScreen falls back on fitToHeight
 * when a clip's registration point lies on or outside an edge of its drawing, where a reach of
 * zero or less gives no usable scale.
 */
#include "frames/common/FrameText.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/TextField.h"
#include "shell/loadFont.h"

namespace frames {

void drawGameText(rt::DisplayObject* field, const std::string& text, double size, const GameFont& font,
                  std::optional<std::string> colour) {
  auto* tf = dynamic_cast<rt::TextField*>(field);
  if (!tf) {
    rt::log("no text field to show \"" + text + "\"");
    return;
  }
  rt::TextFormat f = tf->format();
  f.size = size;
  if (colour)
    if (auto c = shell::loadFont::parseColour(*colour)) f.color = *c;
  tf->setFormat(f);
  tf->setText(text);
  if (font.service) font.service->initFont(tf, font.name, font.className, text, size, colour);
  if (!font.shrinkToFit) return;
  // The width is measured after initFont, which may restyle the text. From size 50 the tries run
  // 48, 46 down to 26; text still too wide then stays at 26.
  for (double s = size - 2; tf->boxWidth() > 0 && tf->textWidth() > tf->boxWidth() - 4 && s >= size * 0.5; s -= 2) {
    rt::TextFormat smaller = tf->format();
    smaller.size = s;
    tf->setFormat(smaller);
    tf->setText(text);
  }
}

void fitToHeight(rt::DisplayObject* clip, double fraction, double screenHeight) {
  if (!clip) return;
  const double w = clip->width(), h = clip->height();
  if (h <= 0 || w <= 0) {
    rt::log("cannot fit " + clip->name() + ": it has no size");
    return;
  }
  const double newH = fraction * screenHeight;
  clip->setHeight(newH);
  clip->setWidth(newH * w / h);
}

void coverScreen(rt::DisplayObject* clip, double fraction, double W, double H) {
  if (!clip) return;
  const rt::Rect b = clip->getBounds(clip);
  const double up = -b.y, down = b.y + b.height, left = -b.x, right = b.x + b.width;
  if (std::min(up, down) <= 0 || std::min(left, right) <= 0) {
    fitToHeight(clip, fraction, H);
  } else {
    // The larger scale wins so that neither direction falls short. With fraction 1, a screen of
    // 800 by 600 and reaches of 200 up, 400 down and 400 to each side, it is max(1.5, 1) = 1.5.
    clip->setScale(std::max(fraction * H / 2 / std::min(up, down), W / 2 / std::min(left, right)));
  }
  clip->setPos(W / 2, H / 2);
}

}  // namespace frames
