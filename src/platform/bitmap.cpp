/*
 * Reads the size of a PNG or JPEG from its header, decodes either into RGBA pixels, and writes
 * pixels out as PNG. readImage() asks readImageSize() first, so a file of another kind or with an
 * implausible size is turned away before the library decodes it. Failure comes back as an empty
 * optional or false, and Surface frees SDL's memory on every path.
 */
#include "platform/bitmap.h"

#include <fstream>

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_thread.h>

namespace pemo {
namespace {

constexpr std::uint32_t kLongestSide = 16384;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The bytes 01 02 give 258. Past the end of the file each byte reads as ff, so a size missing
// altogether comes out far above kLongestSide and is refused.
std::uint32_t readBigEndian(std::istream& in, int bytes) {
  std::uint32_t value = 0;
  while (bytes-- > 0) value = value << 8 | static_cast<std::uint8_t>(in.get());
  return value;
}

// Each side must be from 1 to 16384: 16384 by 1 passes, 16385 by 1 does not.
std::optional<Size> plausibleSize(std::uint32_t width, std::uint32_t height) {
  if (std::min(width, height) == 0 || std::max(width, height) > kLongestSide) return std::nullopt;
  return Size{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<Size> pngSize(std::istream& in) {
  // The 8-byte signature and the first chunk's length and type come before the width.
  constexpr int kSizeOffset = 16;
  in.seekg(kSizeOffset);
  // Read in its own statement, because the order in which a call's arguments are evaluated is not
  // fixed.
  const auto width = readBigEndian(in, 4);
  return plausibleSize(width, readBigEndian(in, 4));
}

/// Skips segments up to the one that starts the frame.
std::optional<Size> jpegSize(std::istream& in) {
  constexpr std::uint32_t kBaselineFrame = 0xffc0;
  constexpr std::uint32_t kProgressiveFrame = 0xffc2;
  while (in) {
    const auto marker = readBigEndian(in, 2);
    const auto length = readBigEndian(in, 2);
    // The length counts its own two bytes. Anything below 2 would wrap round in the subtraction
    // below; a segment of length 16 has 14 more bytes to skip.
    if (length < 2) break;
    if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
      in.ignore();  // The precision.
      // JPEG stores the height before the width.
      const auto height = readBigEndian(in, 2);
      return plausibleSize(readBigEndian(in, 2), height);
    }
    in.ignore(length - 2);
  }
  return std::nullopt;
}

}  // namespace

std::optional<Size> readImageSize(const std::filesystem::path& file) {
  constexpr std::uint32_t kPngStart = 0x8950;
  constexpr std::uint32_t kJpegStart = 0xffd8;
  std::ifstream in(file, std::ios::binary);
  // This uses up the first two bytes, so jpegSize() begins at the first segment. A file that
  // cannot be opened reads as ffff and falls to the default.
  switch (readBigEndian(in, 2)) {
    case kPngStart:
      return pngSize(in);
    case kJpegStart:
      return jpegSize(in);
    default:
      return std::nullopt;
  }
}

std::optional<Bitmap> readImage(const std::filesystem::path& file) {
  if (!readImageSize(file)) return std::nullopt;
  // Once, before threads decode side by side, so that the library's setup on first use is not
  // raced.
  [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  const Surface decoded(IMG_Load(file.c_str()), SDL_FreeSurface);
  if (!decoded) return std::nullopt;
  // A picture with an alpha channel mostly decodes in our own order already.
  Surface converted(nullptr, SDL_FreeSurface);
  // `converted` stays empty when the order is right already, which saves a copy.
  if (decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
    converted.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) return std::nullopt;
  }
  const SDL_Surface* rgba = converted ? converted.get() : decoded.get();

  Bitmap bitmap;
  bitmap.width = rgba->w;
  bitmap.height = rgba->h;
  const auto* first = static_cast<const Color*>(rgba->pixels);
  // Counts pixels, not bytes, and takes the rows as lying end to end: 3 by 2 copies 6 colors. The
  // copy lets both surfaces go on return.
  bitmap.pixels.assign(first, first + rgba->w * rgba->h);
  return bitmap;
}

// To be called on a decoding thread as it ends, to free what SDL keeps for that thread.
void endDecodingThread() { SDL_TLSCleanup(); }

bool writePng(const std::filesystem::path& file, const Bitmap& bitmap) {
  constexpr int kBitsPerPixel = 32;
  std::error_code ignored;  // Saving reports the failure.
  std::filesystem::create_directories(file.parent_path(), ignored);
  // The surface borrows the bitmap's pixels without copying them, so the bitmap must outlive it.
  // SDL asks for a mutable pointer, hence the cast; a row is four bytes times the width.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
                            const_cast<Color*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                            kBitsPerPixel, bitmap.width * sizeof(Color), SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace pemo
