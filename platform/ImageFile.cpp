#include "platform/ImageFile.h"

#include <SDL_image.h>

#include <algorithm>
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

// The pixel size a JPEG declares in its first start-of-frame segment.
bool jpegSize(const unsigned char* b, std::size_t n, std::uint32_t& w, std::uint32_t& h) {
  std::size_t i = 2;
  while (i + 4 <= n) {
    if (b[i] != 0xFF) return false;
    const unsigned char marker = b[i + 1];
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
      i += 2;
      continue;
    }
    const std::size_t length = (std::size_t{b[i + 2]} << 8) | b[i + 3];
    if (length < 2) return false;
    const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startOfFrame) {
      if (i + 9 > n) return false;
      h = (std::uint32_t{b[i + 5]} << 8) | b[i + 6];
      w = (std::uint32_t{b[i + 7]} << 8) | b[i + 8];
      return true;
    }
    if (marker == 0xDA || marker == 0xD9) return false;  // scan data or end before any frame header
    i += 2 + length;
  }
  return false;
}

}  // namespace

ImageKind imageKindOf(const unsigned char* bytes, std::size_t size) {
  if (size >= 8 && std::equal(kPngSignature, kPngSignature + 8, bytes)) return ImageKind::Png;
  if (size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return ImageKind::Jpeg;
  return ImageKind::Unknown;
}

ImageSurface decodeImage(const unsigned char* bytes, std::size_t size, std::string& error) {
  if (size > kMaxImageFileBytes) {
    error = "the image file is larger than " + std::to_string(kMaxImageFileBytes) + " bytes";
    return nullptr;
  }
  const ImageKind kind = imageKindOf(bytes, size);
  if (kind == ImageKind::Unknown) {
    error = "not a PNG or JPEG image";
    return nullptr;
  }
  std::uint32_t w = 0, h = 0;
  const bool sized = kind == ImageKind::Png ? pngSize(bytes, size, w, h) : jpegSize(bytes, size, w, h);
  if (!sized) {
    error = "the image has no readable size";
    return nullptr;
  }
  if (kind == ImageKind::Png && !pngChunksFit(bytes, size, error)) return nullptr;
  const auto side = static_cast<std::uint32_t>(kMaxImageSide);
  if (w == 0 || h == 0 || w > side || h > side) {
    error = "the image is " + std::to_string(w) + " x " + std::to_string(h) + " pixels, outside 1.." +
            std::to_string(kMaxImageSide) + " a side";
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
  if (!rw) {
    error = SDL_GetError();
    return nullptr;
  }
  // Only the decoder of the kind the bytes announce ever sees them.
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

ImageSurface loadImageFile(const std::string& fullPath, std::string& error) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(fullPath, ec);
  if (ec) {
    error = "cannot read the file (" + ec.message() + ")";
    return nullptr;
  }
  if (size > kMaxImageFileBytes) {
    error = "the image file is larger than " + std::to_string(kMaxImageFileBytes) + " bytes";
    return nullptr;
  }
  std::ifstream in(fullPath, std::ios::binary);
  std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    error = "cannot read the file";
    return nullptr;
  }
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

}  // namespace rt
