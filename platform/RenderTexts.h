#pragma once
// The renderer's text pictures: each text field rasterised into a texture
// with the real fonts, kept while the field, its layout and its scale stay.
#include <SDL_render.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/RenderPictures.h"
#include "platform/RenderPixels.h"
#include "platform/TextField.h"

namespace rt {
class FontCache;
}

namespace rt::render {

struct TextPicture {
  std::weak_ptr<const DisplayObject> owner;
  bool hadOwner = false;
  std::uint64_t version = ~0ull;
  double scale = 0;        // the scale the picture was rasterised at
  double drawnScale = -1;  // the scale the field was last drawn at
  // The layout drawn: a new text measurer can change it without a new version.
  std::vector<TextField::Line> lines;
  SizedPicture pixels;
  std::uint64_t id = 0;
  Rect local;  // the picture's place in the field's coordinates (its inked part)
  std::uint64_t lastUsed = 0;
};

class TextPictures {
 public:
  explicit TextPictures(std::shared_ptr<FontCache> fonts) : m_fonts(std::move(fonts)) {}

  // Texture scale steps for text while its scale changes: fine enough to
  // stay sharp, coarse enough that a scale tween re-renders a handful of
  // times, not every frame.
  [[nodiscard]] static double quantizeScale(double s);
  // The scale a field drawn at `drawn` is rasterised at: the drawn scale
  // itself while it holds from frame to frame (the picture then has the
  // very pixel size it is drawn at, and needs no scaled copy), a quantised
  // step while it changes.
  [[nodiscard]] static double rasterScale(double drawn, double drawnBefore, double rasterisedAt);

  // The field's picture for drawing at `drawnScale` (the stage pixels per
  // field unit), rasterised again when the field, its layout or the raster
  // scale changed; empty when there is nothing to draw.
  TextPicture& get(const TextField& tf, double drawnScale, std::uint64_t frameNo, std::uint64_t& serial);
  // The field is rasterised again at its next get().
  void forget(const TextField& tf) { m_texts.erase(&tf); }
  // A field's texture goes with the field, at the next frame drawn (a
  // closed game's texts would otherwise stay until the next sweep).
  void dropDead();
  // Forgets the textures of fields that have not been drawn for a while.
  void sweep(std::uint64_t frameNo);
  void clear() { m_texts.clear(); }
  [[nodiscard]] std::size_t size() const { return m_texts.size(); }
  // Pixels of the pictures held.
  [[nodiscard]] std::uint64_t heldPixels() const;
  // Fields rasterised so far.
  [[nodiscard]] std::uint64_t renders() const { return m_renders; }

 private:
  void render(TextPicture& t, const TextField& tf, double scale, std::uint64_t& serial);

  std::shared_ptr<FontCache> m_fonts;
  std::unordered_map<const TextField*, TextPicture> m_texts;
  std::uint64_t m_renders = 0;
};

}  // namespace rt::render
