// Images are decoded only as PNG or JPEG, told by their bytes, within a
// file and pixel size limit; anything else draws nothing and is logged.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "platform/Display.h"
#include "platform/ImageFile.h"
#include "platform/Paths.h"
#include "platform/Renderer.h"
#include "platform/Runtime.h"
#include "platform/TextField.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
constexpr std::uint32_t kWhite = 0xffffff;

// A 20 x 20 red square, written by `save`.
void writeRed(const fs::path& path, const std::function<int(SDL_Surface*, const char*)>& save) {
  fs::create_directories(path.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, 0xffff0000);
  // A fatal assertion returns only from this helper, which has to be void for it; SetUp goes on
  // with its next line.
  ASSERT_EQ(save(s, path.string().c_str()), 0) << SDL_GetError();
  SDL_FreeSurface(s);
}

std::vector<unsigned char> bytesOf(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  // The stream buffer iterator takes raw bytes and skips no whitespace. A file that can't be
  // opened gives an empty vector.
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const fs::path& p, const std::vector<unsigned char>& b) {
  std::ofstream out(p, std::ios::binary);
  out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

class ImageGuardTest : public ::testing::Test {
 protected:
  rt::Runtime runtime{rt::Loop::Mode::Virtual, 100, 100};
  rt::Renderer renderer{runtime.stagePtr()};
  // One folder per test process: CTest runs the cases side by side.
  fs::path root = fs::path(CG_TEST_BINARY_DIR) / ("image-guard-data-" + std::to_string(::getpid()));
  // Read when the fixture is built, before SetUp changes the process-wide root, so that TearDown
  // can put it back.
  std::string savedRoot = rt::dataRoot();
  cgtest::LogCapture logs;

  void SetUp() override {
    fs::remove_all(root);
    const auto png = [](SDL_Surface* s, const char* f) { return IMG_SavePNG(s, f); };
    writeRed(root / "red.png", png);
    writeRed(root / "red.jpg", [](SDL_Surface* s, const char* f) { return IMG_SaveJPG(s, f, 95); });
    // BMP bytes under a .png name: the refusal has to come from the content, as the name looks
    // right.
    writeRed(root / "bmp-named.png", [](SDL_Surface* s, const char* f) { return SDL_SaveBMP(s, f); });
    // A PNG that declares a huge size in its header (the pixels never come).
    auto big = bytesOf(root / "red.png");
    // The width sits at bytes 16 to 19, big-endian, after the 8-byte signature and the chunk's
    // length and type. 00 01 00 00 is 65536; the height stays 20, which gives the "65536 x 20"
    // expected in the log.
    big[16] = 0x00, big[17] = 0x01, big[18] = 0x00, big[19] = 0x00;  // width 65536
    writeBytes(root / "huge.png", big);
    // A real PNG header followed by more bytes than any packaged image has.
    auto fat = bytesOf(root / "red.png");
    // One byte over the limit, padded with zeros, so the size alone is what differs from red.png.
    fat.resize(rt::kMaxImageFileBytes + 1, 0);
    writeBytes(root / "fat.png", fat);
    rt::setDataRoot(root.string());
  }
  void TearDown() override {
    rt::setDataRoot(savedRoot);
    fs::remove_all(root);
  }

  // The colour the stage shows at (10, 10) with the image at (0, 0).
  std::uint32_t drawn(const std::string& file) {
    // Without this, an image from an earlier call would still show under one that draws nothing.
    runtime.stage().removeChildren();
    runtime.stage().addChild(std::make_shared<rt::Bitmap>(file, 20, 20));
    return renderer.pixelAt(10, 10);
  }
};

TEST_F(ImageGuardTest, OnlyPngAndJpegWithinTheLimitsAreDrawn) {
  EXPECT_EQ(drawn("red.png"), 0xff0000u);
  EXPECT_LE(std::abs(static_cast<int>(drawn("red.jpg") >> 16) - 0xff), 8);  // JPEG is lossy
  struct Case {
    const char* file;
    const char* why;
  };
  for (const Case& c : {Case{"bmp-named.png", "not a PNG or JPEG"}, Case{"huge.png", "65536 x 20"},
                        Case{"fat.png", "larger than"}}) {
    SCOPED_TRACE(c.file);
    // Emptied for each file, so the count of 1 below belongs to this case alone.
    logs.clear();
    EXPECT_EQ(drawn(c.file), kWhite);
    EXPECT_EQ(logs.count({c.file, c.why}), 1) << logs.all();
  }
}

TEST_F(ImageGuardTest, APngIsDecodedOnlyWhenEveryChunkFitsInItsBytes) {
  // The fuzzer's slow input: its second chunk claims 2,054,847,098 bytes of 469.
  const auto slow = bytesOf(fs::path(CG_TEST_SOURCE_DIR) / "tests/fuzz/regressions/image/chunk-length-past-the-end.png");
  // The expected message depends on this size: 424 is 469 less the 8-byte signature, 25 bytes for
  // the first chunk, 8 for the second's length and type, and 4 for its checksum.
  ASSERT_EQ(slow.size(), 469u);
  const auto red = bytesOf(root / "red.png");
  auto cut = red;
  // IEND takes 12 bytes: length, type and checksum. Dropping 6 removes the checksum and the last
  // two letters of the type.
  cut.resize(red.size() - 6);  // inside the IEND chunk
  auto trailing = red;
  trailing.insert(trailing.end(), {'x', 'y', 'z'});
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
    const char* why;  // nullptr: decodes
  };
  for (const Case& c : {Case{"claims past the end", slow, "PNG chunk 2 claims 2054847098 bytes, but 424 follow it"},
                        Case{"cut in its last chunk", cut, "(no IEND chunk)"}, Case{"bytes after IEND", trailing, nullptr}}) {
    SCOPED_TRACE(c.what);
    std::string error;
    const auto start = std::chrono::steady_clock::now();
    rt::ImageSurface s = rt::decodeImage(c.bytes.data(), c.bytes.size(), error);
    // The time is checked for every case, but it matters for the first: a huge claimed length must
    // be refused early, not worked through.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    if (c.why) {
      EXPECT_EQ(s, nullptr);
      EXPECT_NE(error.find(c.why), std::string::npos) << error;
    } else {
      ASSERT_NE(s, nullptr) << error;
      EXPECT_EQ(s->w, 20);
    }
  }
}

TEST_F(ImageGuardTest, LoadImageDecodesOnAWorkerAndAnswersInALaterCallback) {
  writeBytes(root / "slow.png",
             bytesOf(fs::path(CG_TEST_SOURCE_DIR) / "tests/fuzz/regressions/image/chunk-length-past-the-end.png"));
  int width = 0;
  std::string failure;
  rt::loadImage("red.png", [&](rt::ImageSurface s) { width = s->w; }, nullptr);
  // If the slow image were wrongly delivered, its callback would set width to -1 and the check for
  // 20 could fail too.
  rt::loadImage("slow.png", [&](rt::ImageSurface) { width = -1; }, [&](const std::string& m) { failure = m; });
  // Still 0: the answer must not arrive inside the loadImage call itself.
  EXPECT_EQ(width, 0);
  runtime.advance(1);
  EXPECT_EQ(width, 20);
  EXPECT_NE(failure.find("slow.png"), std::string::npos);
  EXPECT_NE(failure.find("claims 2054847098 bytes"), std::string::npos) << failure;
  // The failure is logged once even though a failure callback was given and has received the
  // message.
  EXPECT_EQ(logs.count({"image loader", "slow.png"}), 1) << logs.all();
}

TEST(ImageKindTest, TheKindComesFromTheBytes) {
  const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  const unsigned char jpeg[] = {0xFF, 0xD8, 0xFF, 0xE0};
  const unsigned char gif[] = {'G', 'I', 'F', '8', '9', 'a'};
  EXPECT_EQ(rt::imageKindOf(png, sizeof png), rt::ImageKind::Png);
  // Seven of the eight signature bytes match, which must not be enough.
  EXPECT_EQ(rt::imageKindOf(png, 7), rt::ImageKind::Unknown);
  EXPECT_EQ(rt::imageKindOf(jpeg, sizeof jpeg), rt::ImageKind::Jpeg);
  EXPECT_EQ(rt::imageKindOf(gif, sizeof gif), rt::ImageKind::Unknown);
  // A cut or empty buffer is refused without reading past it.
  std::string error;
  // A complete signature with no chunk after it: the kind is recognised, yet decoding has to fail
  // with a message.
  EXPECT_EQ(rt::decodeImage(png, sizeof png, error), nullptr);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(rt::decodeImage(jpeg, sizeof jpeg, error), nullptr);
  EXPECT_EQ(rt::decodeImage(nullptr, 0, error), nullptr);
}

}  // namespace
