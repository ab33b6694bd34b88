// Image bytes as a download would bring them: told apart by content, held
// to the size limits and decoded only as PNG or JPEG.
#include "FuzzWorld.h"
#include "platform/ImageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::world();
  std::string error;
  rt::ImageSurface s = rt::decodeImage(data, size, error);
  if (s && (s->w < 1 || s->h < 1 || s->w > rt::kMaxImageSide || s->h > rt::kMaxImageSide)) __builtin_trap();
  return 0;
}
