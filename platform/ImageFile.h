#pragma once
#include <SDL.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/Loaders.h"

namespace rt {

// Image files are decoded only as PNG or JPEG, told apart by their first
// bytes (never by the name), and only when the file and its pixel size stay
// within the limits, so a damaged or hostile file can neither reach another
// decoder nor ask for a huge surface.
enum class ImageKind { Unknown, Png, Jpeg };

inline constexpr std::size_t kMaxImageFileBytes = 16u * 1024 * 1024;
inline constexpr int kMaxImageSide = 4096;

// The kind the bytes start with.
[[nodiscard]] ImageKind imageKindOf(const unsigned char* bytes, std::size_t size);

struct SdlSurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using ImageSurface = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

// Decodes the file at `fullPath`; nullptr with `error` set when it is
// missing, too large, not a PNG or JPEG, or does not decode.
[[nodiscard]] ImageSurface loadImageFile(const std::string& fullPath, std::string& error);
// The same for bytes already in memory (downloads). A PNG is decoded only
// when every chunk's length fits in the bytes that follow it.
[[nodiscard]] ImageSurface decodeImage(const unsigned char* bytes, std::size_t size, std::string& error);

// Reads and decodes the file on a worker, so a large or damaged download
// never holds the loop; the surface (or the error, with a log line) arrives
// in a later callback. A cancelled token drops both.
void loadImage(const FileRef& file, std::function<void(ImageSurface)> onDone, ErrorFn onError, Token token = {});

}  // namespace rt
