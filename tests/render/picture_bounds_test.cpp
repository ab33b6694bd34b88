// Downloaded pictures are decoded under bounds on pixels, JPEG scans and
// time, kept no higher than they are drawn, and refused when a child could
// not see them.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/ImageFile.h"

namespace {

namespace fs = std::filesystem;

// The surface saved as PNG or JPEG, as bytes.
std::vector<unsigned char> encoded(SDL_Surface* s, bool jpeg) {
  const fs::path path =
      fs::temp_directory_path() / ("picture-bounds-" + std::to_string(::getpid()) + (jpeg ? ".jpg" : ".png"));
  EXPECT_EQ(jpeg ? IMG_SaveJPG(s, path.string().c_str(), 90) : IMG_SavePNG(s, path.string().c_str()), 0);
  SDL_FreeSurface(s);
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
  fs::remove(path);
  return bytes;
}

// w x h, its left `opaque` share opaque red and the rest clear.
std::vector<unsigned char> picture(int w, int h, double opaque, bool jpeg = false) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, 0);
  SDL_Rect left{0, 0, static_cast<int>(w * opaque), h};
  SDL_FillRect(s, &left, 0xffff0000);
  return encoded(s, jpeg);
}

// A baseline JPEG with its one scan repeated: a progressive file's shape
// as far as the scan count goes.
std::vector<unsigned char> withScans(std::vector<unsigned char> jpeg, int scans) {
  std::size_t sos = 0;
  for (std::size_t i = 2; i + 1 < jpeg.size(); ++i)
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA) {
      sos = i;
      break;
    }
  const std::vector<unsigned char> scan(jpeg.begin() + static_cast<long>(sos), jpeg.end() - 2);
  jpeg.resize(sos);
  for (int i = 0; i < scans; ++i) jpeg.insert(jpeg.end(), scan.begin(), scan.end());
  jpeg.push_back(0xFF);
  jpeg.push_back(0xD9);
  return jpeg;
}

TEST(PictureBounds, EachBoundRefusesAndWhatPassesIsKeptAtItsDrawnHeight) {
  const auto jpeg = picture(64, 48, 1, true);
  ASSERT_EQ(rt::jpegScanCount(jpeg.data(), jpeg.size()), 1);
  ASSERT_EQ(rt::jpegScanCount(withScans(jpeg, 5).data(), withScans(jpeg, 5).size()), 5);
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
    rt::PictureBounds bounds;
    const char* refused;  // nullptr: kept
    int keptW, keptH;
  };
  rt::PictureBounds drawn60;
  drawn60.drawHeight = 60;
  rt::PictureBounds fewPixels;
  fewPixels.maxPixels = 100 * 100;
  rt::PictureBounds noTime;
  noTime.timeLimitMs = 0;
  const std::vector<Case> cases = {
      {"large, reduced", picture(1000, 500, 1), drawn60, nullptr, 120, 60},
      {"smaller than drawn, as it is", picture(40, 30, 1), drawn60, nullptr, 40, 30},
      {"own size without a draw height", picture(300, 200, 1), {}, nullptr, 300, 200},
      {"JPEG, reduced", jpeg, rt::PictureBounds{24}, nullptr, 32, 24},
      {"half visible", picture(100, 100, 0.5), drawn60, nullptr, 60, 60},
      {"over the pixels", picture(101, 100, 1), fewPixels, "101 x 100 pixels", 0, 0},
      {"too many scans", withScans(jpeg, rt::kMaxJpegScans + 1), drawn60, "65 scans", 0, 0},
      {"past its time", picture(200, 200, 1), noTime, "took longer than 0 ms", 0, 0},
      {"transparent", picture(100, 100, 0), drawn60, "0% of its pixels", 0, 0},
      {"a sliver visible", picture(100, 100, 0.2), drawn60, "20% of its pixels", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const rt::Picture p = rt::decodePicture(c.bytes.data(), c.bytes.size(), c.bounds);
    if (c.refused) {
      EXPECT_TRUE(p.refused);
      EXPECT_EQ(p.surface, nullptr);
      EXPECT_NE(p.error.find(c.refused), std::string::npos) << p.error;
    } else {
      ASSERT_NE(p.surface, nullptr) << p.error;
      EXPECT_EQ(p.surface->w, c.keptW);
      EXPECT_EQ(p.surface->h, c.keptH);
    }
  }
  // A damaged file is not a refusal: it is reported as broken.
  auto cut = picture(50, 50, 1);
  cut.resize(cut.size() / 2);
  const rt::Picture broken = rt::decodePicture(cut.data(), cut.size(), drawn60);
  EXPECT_FALSE(broken.refused);
  EXPECT_EQ(broken.surface, nullptr);
}

}  // namespace
