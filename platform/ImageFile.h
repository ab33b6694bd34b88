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
// missing, too large, not a PNG or JPEG, or does not decode. A picture kept
// by loadPicture under this path comes as a copy of the kept surface.
[[nodiscard]] ImageSurface loadImageFile(const std::string& fullPath, std::string& error);
// The same for bytes already in memory (downloads). A PNG is decoded only
// when every chunk's length fits in the bytes that follow it.
[[nodiscard]] ImageSurface decodeImage(const unsigned char* bytes, std::size_t size, std::string& error);

// Downloaded pictures (icons) are decoded under bounds on work and memory
// as well as on bytes: the pixels the file declares, the scans of a
// progressive JPEG (a real picture needs a few dozen; thousands take
// seconds each) and the time the decoder runs. What is decoded is kept no
// larger than it is drawn, and a picture a child could not see (too few
// pixels that are not transparent) is refused too, so that it never becomes
// an invisible tap target.
inline constexpr std::size_t kMaxPicturePixels = 2u * 1024 * 1024;
inline constexpr int kMaxJpegScans = 64;
inline constexpr int kPictureDecodeMs = 2000;
// The pixels all kept pictures may hold together.
inline constexpr std::size_t kMaxKeptPixels = 8u * 1024 * 1024;
// A pixel is visible from this alpha on; a picture needs this share of them.
inline constexpr int kVisibleAlpha = 64;
inline constexpr double kMinVisibleShare = 0.25;

struct PictureBounds {
  // The height it is drawn at, at most; 0 keeps its own size.
  int drawHeight = 0;
  std::size_t maxPixels = kMaxPicturePixels;
  int maxScans = kMaxJpegScans;
  int timeLimitMs = kPictureDecodeMs;
};

struct Picture {
  // At most drawHeight high, in RGBA; nullptr when refused or broken.
  ImageSurface surface;
  // The file's own size, and the size loadPicture kept it at.
  int fileWidth = 0, fileHeight = 0;
  int keptWidth = 0, keptHeight = 0;
  std::string error;
  // Set when the file is a picture but over a bound or not visible: it is
  // left out. Otherwise a null surface means the file is damaged.
  bool refused = false;
};

// Decodes bytes of a download under `bounds`.
[[nodiscard]] Picture decodePicture(const unsigned char* bytes, std::size_t size, const PictureBounds& bounds);
// The number of scans a JPEG holds (start-of-scan markers); 0 for other bytes.
[[nodiscard]] int jpegScanCount(const unsigned char* bytes, std::size_t size);

// Decodes the file at `file` on a worker with decodePicture; the surface
// is then kept under the file's full path (and is not in the Picture handed
// on, which says the size it was kept at), so drawing the file later takes
// that surface and never decodes the file again on the loop (and never at
// its full size). A picture that would take the kept pictures past
// kMaxKeptPixels is refused. A cancelled token drops the outcome.
void loadPicture(const FileRef& file, const PictureBounds& bounds, std::function<void(Picture)> onDone,
                 Token token = {});
// Drops the kept pictures whose full path starts with `pathPrefix`.
void forgetKeptPictures(const std::string& pathPrefix);
// The pixels kept pictures hold together.
[[nodiscard]] std::size_t keptPicturePixels();

// Reads and decodes the file on a worker, so a large or damaged download
// never holds the loop; the surface (or the error, with a log line) arrives
// in a later callback. A cancelled token drops both.
void loadImage(const FileRef& file, std::function<void(ImageSurface)> onDone, ErrorFn onError, Token token = {});

}  // namespace rt
