#include "platform/ImageFile.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <mutex>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/Log.h"
#include "platform/Runtime.h"

namespace rt {
namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t bigEndian32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The pixel size a PNG declares in its header chunk; false when there is none.
bool pngSize(const unsigned char* b, std::size_t n, std::uint32_t& w, std::uint32_t& h) {
  if (n < 24 || std::memcmp(b + 12, "IHDR", 4) != 0) return false;
  w = bigEndian32(b + 16);
  h = bigEndian32(b + 20);
  return true;
}

// Walks a PNG's chunks from the signature to IEND and checks that each one's
// length fits in the bytes that are there, so the decoder is never asked to
// read (or skip) data a damaged length only claims; false with `error`.
bool pngChunksFit(const unsigned char* b, std::size_t n, std::string& error) {
  // A chunk length may not exceed 2^31 - 1 bytes.
  constexpr std::uint32_t kMaxChunk = 0x7fffffffu;
  std::size_t at = 8;
  for (int index = 1;; ++index) {
    if (n - at < 12) {
      error = "PNG chunk " + std::to_string(index) + " is cut off at byte " + std::to_string(at) + " (no IEND chunk)";
      return false;
    }
    const std::uint32_t length = bigEndian32(b + at);
    if (length > kMaxChunk || length > n - at - 12) {
      error = "PNG chunk " + std::to_string(index) + " claims " + std::to_string(length) + " bytes, but " +
              std::to_string(n - at - 12) + " follow it";
      return false;
    }
    const bool end = std::memcmp(b + at + 4, "IEND", 4) == 0;
    at += 12 + std::size_t{length};
    if (end) return true;
  }
}

// Walks a JPEG's segments after its start marker, calling `visit(marker,
// at)` for each one that has a length (`at` is where its marker starts);
// the coded data after a start-of-scan header is stepped over. It stops
// when `visit` returns false, at the end marker, or at bytes that are not
// a segment.
template <class Visit>
void walkJpeg(const unsigned char* b, std::size_t n, Visit visit) {
  std::size_t i = 2;
  while (i + 4 <= n) {
    if (b[i] != 0xFF) return;
    const unsigned char marker = b[i + 1];
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
      i += 2;
      continue;
    }
    if (marker == 0xD9) return;
    const std::size_t length = (std::size_t{b[i + 2]} << 8) | b[i + 3];
    if (length < 2 || !visit(marker, i)) return;
    i += 2 + length;
    if (marker != 0xDA) continue;
    // The scan's coded data runs to the next marker: a 0xFF not followed by
    // a stuffed 0x00, a restart marker or another fill byte.
    while (i + 1 < n && !(b[i] == 0xFF && b[i + 1] != 0x00 && b[i + 1] != 0xFF && (b[i + 1] < 0xD0 || b[i + 1] > 0xD7)))
      ++i;
  }
}

// The pixel size a JPEG declares in its first start-of-frame segment.
bool jpegSize(const unsigned char* b, std::size_t n, std::uint32_t& w, std::uint32_t& h) {
  bool found = false;
  walkJpeg(b, n, [&](unsigned char marker, std::size_t i) {
    const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startOfFrame && i + 9 <= n) {
      h = (std::uint32_t{b[i + 5]} << 8) | b[i + 6];
      w = (std::uint32_t{b[i + 7]} << 8) | b[i + 8];
      found = true;
    }
    // A frame header ends the walk; so does scan data before any.
    return !startOfFrame && marker != 0xDA;
  });
  return found;
}

}  // namespace

ImageKind imageKindOf(const unsigned char* bytes, std::size_t size) {
  if (size >= 8 && std::equal(kPngSignature, kPngSignature + 8, bytes)) return ImageKind::Png;
  if (size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return ImageKind::Jpeg;
  return ImageKind::Unknown;
}

namespace {

// The checks every decode starts with: the byte count, the kind, a header
// that declares a size within kMaxImageSide and, for a PNG, chunks that fit.
bool checkedHeader(const unsigned char* bytes, std::size_t size, ImageKind& kind, std::uint32_t& w, std::uint32_t& h,
                   std::string& error) {
  if (size > kMaxImageFileBytes) {
    error = "the image file is larger than " + std::to_string(kMaxImageFileBytes) + " bytes";
    return false;
  }
  kind = imageKindOf(bytes, size);
  if (kind == ImageKind::Unknown) {
    error = "not a PNG or JPEG image";
    return false;
  }
  const bool sized = kind == ImageKind::Png ? pngSize(bytes, size, w, h) : jpegSize(bytes, size, w, h);
  if (!sized) {
    error = "the image has no readable size";
    return false;
  }
  if (kind == ImageKind::Png && !pngChunksFit(bytes, size, error)) return false;
  const auto side = static_cast<std::uint32_t>(kMaxImageSide);
  if (w == 0 || h == 0 || w > side || h > side) {
    error = "the image is " + std::to_string(w) + " x " + std::to_string(h) + " pixels, outside 1.." +
            std::to_string(kMaxImageSide) + " a side";
    return false;
  }
  return true;
}

// Only the decoder of the kind the bytes announce ever sees them.
ImageSurface decodeFrom(SDL_RWops* rw, ImageKind kind, std::string& error) {
  ImageSurface s(kind == ImageKind::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw));
  SDL_RWclose(rw);
  if (!s) {
    error = std::string("the image does not decode: ") + IMG_GetError();
    return nullptr;
  }
  if (s->w > kMaxImageSide || s->h > kMaxImageSide) {
    error = "the decoded image is larger than its header said";
    return nullptr;
  }
  return s;
}

// Bytes in memory that stop coming once the decode has run past its time:
// the decoders read as they go, so a read that fails ends a slow decode
// soon after its time is up, and `late` says it was cut short.
struct TimedBytes {
  const unsigned char* bytes;
  std::size_t size;
  std::size_t at = 0;
  std::chrono::steady_clock::time_point deadline;
  bool late = false;

  static TimedBytes& of(SDL_RWops* rw) { return *static_cast<TimedBytes*>(rw->hidden.unknown.data1); }
  static Sint64 sizeOf(SDL_RWops* rw) { return static_cast<Sint64>(of(rw).size); }
  static Sint64 seek(SDL_RWops* rw, Sint64 offset, int whence) {
    TimedBytes& t = of(rw);
    const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(t.at)
                                                                           : static_cast<Sint64>(t.size);
    const Sint64 to = std::clamp<Sint64>(base + offset, 0, static_cast<Sint64>(t.size));
    t.at = static_cast<std::size_t>(to);
    return to;
  }
  static std::size_t read(SDL_RWops* rw, void* out, std::size_t size, std::size_t count) {
    TimedBytes& t = of(rw);
    if (std::chrono::steady_clock::now() > t.deadline) {
      t.late = true;
      SDL_SetError("the decode ran out of time");
      return 0;
    }
    if (size == 0) return 0;
    const std::size_t n = std::min(count, (t.size - t.at) / size);
    std::memcpy(out, t.bytes + t.at, n * size);
    t.at += n * size;
    return n;
  }
  static std::size_t write(SDL_RWops*, const void*, std::size_t, std::size_t) { return 0; }
  static int close(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
  }
};

SDL_RWops* timedReader(TimedBytes& t) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->size = TimedBytes::sizeOf;
  rw->seek = TimedBytes::seek;
  rw->read = TimedBytes::read;
  rw->write = TimedBytes::write;
  rw->close = TimedBytes::close;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &t;
  return rw;
}

// The picture in 32-bit ARGB pixels, no higher than `height` (0: as it
// is): halved step by step, each step an average of its pixels, so a large
// picture shrinks without losing its fine lines to the sampling. A picture
// of 32-bit pixels is reduced in its own format and converted once small,
// so its full size is held only once.
ImageSurface reduced(ImageSurface s, int height, std::string& error) {
  auto convert = [&error](ImageSurface& from) {
    if (from->format->format == SDL_PIXELFORMAT_ARGB8888) return true;
    from.reset(SDL_ConvertSurfaceFormat(from.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!from) error = std::string("the image cannot be converted: ") + SDL_GetError();
    return from != nullptr;
  };
  if (s->format->BytesPerPixel != 4 && !convert(s)) return nullptr;
  // The last step takes the width from the picture's own proportions, which
  // halving whole pixels may have shifted.
  const double aspect = static_cast<double>(s->w) / s->h;
  while (height > 0 && s->h > height) {
    const bool halve = s->h / 2 >= height;
    const int h = halve ? s->h / 2 : height;
    const int w = std::max(1, halve ? s->w / 2 : static_cast<int>(std::lround(aspect * h)));
    ImageSurface next(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, s->format->format));
    if (!next || SDL_SoftStretchLinear(s.get(), nullptr, next.get(), nullptr) != 0) {
      error = std::string("the image cannot be reduced: ") + SDL_GetError();
      return nullptr;
    }
    s = std::move(next);
  }
  if (!convert(s)) return nullptr;
  return s;
}

// The share of the pixels of a 32-bit ARGB surface a child can see.
double visibleShare(const SDL_Surface& s) {
  std::size_t visible = 0;
  for (int y = 0; y < s.h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(s.pixels) + y * s.pitch);
    for (int x = 0; x < s.w; ++x) visible += (row[x] >> 24) >= static_cast<std::uint32_t>(kVisibleAlpha);
  }
  return static_cast<double>(visible) / (static_cast<double>(s.w) * s.h);
}

}  // namespace

ImageSurface decodeImage(const unsigned char* bytes, std::size_t size, std::string& error) {
  ImageKind kind = ImageKind::Unknown;
  std::uint32_t w = 0, h = 0;
  if (!checkedHeader(bytes, size, kind, w, h, error)) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
  if (!rw) {
    error = SDL_GetError();
    return nullptr;
  }
  return decodeFrom(rw, kind, error);
}

int jpegScanCount(const unsigned char* b, std::size_t n) {
  if (imageKindOf(b, n) != ImageKind::Jpeg) return 0;
  int scans = 0;
  walkJpeg(b, n, [&scans](unsigned char marker, std::size_t) {
    scans += marker == 0xDA;
    return true;
  });
  return scans;
}

Picture decodePicture(const unsigned char* bytes, std::size_t size, const PictureBounds& bounds) {
  Picture out;
  ImageKind kind = ImageKind::Unknown;
  std::uint32_t w = 0, h = 0;
  if (!checkedHeader(bytes, size, kind, w, h, out.error)) return out;
  out.fileWidth = static_cast<int>(w);
  out.fileHeight = static_cast<int>(h);
  auto refuse = [&out](std::string why) {
    out.error = std::move(why);
    out.refused = true;
    out.surface = nullptr;
    return std::move(out);
  };
  const std::size_t pixels = std::size_t{w} * h;
  if (pixels > bounds.maxPixels)
    return refuse("the picture is " + std::to_string(w) + " x " + std::to_string(h) + " pixels, more than the " +
                  std::to_string(bounds.maxPixels) + " a downloaded picture may have");
  if (kind == ImageKind::Jpeg)
    if (const int scans = jpegScanCount(bytes, size); scans > bounds.maxScans)
      return refuse("the JPEG has " + std::to_string(scans) + " scans, more than " + std::to_string(bounds.maxScans));
  TimedBytes source{bytes, size, 0, {}, false};
  const auto start = std::chrono::steady_clock::now();
  source.deadline = start + std::chrono::milliseconds(bounds.timeLimitMs);
  SDL_RWops* rw = timedReader(source);
  if (!rw) {
    out.error = SDL_GetError();
    return out;
  }
  ImageSurface s = decodeFrom(rw, kind, out.error);
  if (source.late || std::chrono::steady_clock::now() > source.deadline)
    return refuse("the decode took longer than " + std::to_string(bounds.timeLimitMs) + " ms");
  if (!s) return out;
  s = reduced(std::move(s), bounds.drawHeight, out.error);
  if (!s) return out;
  if (const double share = visibleShare(*s); share < kMinVisibleShare)
    return refuse("only " + std::to_string(static_cast<int>(share * 100)) + "% of its pixels can be seen");
  out.surface = std::move(s);
  return out;
}

namespace {

// Pictures loadPicture decoded, by full path, for the renderer to take.
struct KeptPictures {
  std::mutex mutex;
  std::map<std::string, ImageSurface> byPath;
  std::size_t pixels = 0;
};

KeptPictures& kept() {
  static KeptPictures pictures;
  return pictures;
}

std::size_t pixelsOf(const SDL_Surface& s) { return static_cast<std::size_t>(s.w) * static_cast<std::size_t>(s.h); }

// Keeps the surface under `path` unless that takes the kept pictures past
// their budget (a picture the path held before makes room first).
bool keep(const std::string& path, ImageSurface& surface) {
  KeptPictures& k = kept();
  std::lock_guard lock(k.mutex);
  auto it = k.byPath.find(path);
  const std::size_t before = it == k.byPath.end() ? 0 : pixelsOf(*it->second);
  if (k.pixels - before + pixelsOf(*surface) > kMaxKeptPixels) return false;
  k.pixels = k.pixels - before + pixelsOf(*surface);
  k.byPath[path] = std::move(surface);
  return true;
}

ImageSurface keptCopy(const std::string& path) {
  KeptPictures& k = kept();
  std::lock_guard lock(k.mutex);
  auto it = k.byPath.find(path);
  if (it == k.byPath.end()) return nullptr;
  return ImageSurface(SDL_DuplicateSurface(it->second.get()));
}

// The whole file, when it is no larger than an image file may be.
bool readImageBytes(const std::string& fullPath, std::vector<unsigned char>& bytes, std::string& error) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(fullPath, ec);
  if (ec) {
    error = "cannot read the file (" + ec.message() + ")";
    return false;
  }
  if (size > kMaxImageFileBytes) {
    error = "the image file is larger than " + std::to_string(kMaxImageFileBytes) + " bytes";
    return false;
  }
  std::ifstream in(fullPath, std::ios::binary);
  bytes.resize(static_cast<std::size_t>(size));
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    error = "cannot read the file";
    return false;
  }
  return true;
}

}  // namespace

void forgetKeptPictures(const std::string& pathPrefix) {
  KeptPictures& k = kept();
  std::lock_guard lock(k.mutex);
  for (auto it = k.byPath.begin(); it != k.byPath.end();) {
    if (it->first.starts_with(pathPrefix)) {
      k.pixels -= pixelsOf(*it->second);
      it = k.byPath.erase(it);
    } else {
      ++it;
    }
  }
}

std::size_t keptPicturePixels() {
  KeptPictures& k = kept();
  std::lock_guard lock(k.mutex);
  return k.pixels;
}

ImageSurface loadImageFile(const std::string& fullPath, std::string& error) {
  if (ImageSurface copy = keptCopy(fullPath)) return copy;
  std::vector<unsigned char> bytes;
  if (!readImageBytes(fullPath, bytes, error)) return nullptr;
  return decodeImage(bytes.data(), bytes.size(), error);
}

}  // namespace rt

namespace rt {

void loadImage(const FileRef& file, std::function<void(ImageSurface)> onDone, ErrorFn onError, Token token) {
  const std::string path = file.fullPath();
  Runtime* runtime = Runtime::current();
  if (!runtime) {
    log("image loader: no runtime to load " + path);
    return;
  }
  struct State {
    ImageSurface surface;
    std::string error;
  };
  auto state = std::make_shared<State>();
  runtime->loop().runBlocking(
      [state, path] {
        state->surface = loadImageFile(path, state->error);
        if (!state->surface) state->error = path + ": " + state->error;
      },
      [state, onDone = std::move(onDone), onError = std::move(onError)] {
        if (!state->surface) {
          log("image loader: " + state->error);
          if (onError) onError(state->error);
          return;
        }
        if (onDone) onDone(std::move(state->surface));
      },
      std::move(token), true);
}

void loadPicture(const FileRef& file, const PictureBounds& bounds, std::function<void(Picture)> onDone, Token token) {
  const std::string path = file.fullPath();
  Runtime* runtime = Runtime::current();
  if (!runtime) {
    log("image loader: no runtime to load " + path);
    return;
  }
  auto picture = std::make_shared<Picture>();
  runtime->loop().runBlocking(
      [picture, path, bounds] {
        std::vector<unsigned char> bytes;
        if (!readImageBytes(path, bytes, picture->error)) return;
        *picture = decodePicture(bytes.data(), bytes.size(), bounds);
        if (!picture->surface) return;
        picture->keptWidth = picture->surface->w;
        picture->keptHeight = picture->surface->h;
        if (!keep(path, picture->surface)) {
          *picture = Picture{nullptr, picture->fileWidth, picture->fileHeight, 0, 0,
                             "the pictures kept together would pass " + std::to_string(kMaxKeptPixels) + " pixels",
                             true};
        }
      },
      [picture, onDone = std::move(onDone)] {
        if (onDone) onDone(std::move(*picture));
      },
      std::move(token), true);
}

}  // namespace rt
