#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/bitmap.h"

namespace pemo {

class Texture;

/// Where some pixels lie in a texture, until that texture is released.
struct TextureSlot {
  std::shared_ptr<Texture> texture;
  Rect pixels;  ///< From the top left.
  std::uint64_t lastDrawn = 0;
};

/// What the pictures of one image share.
struct PictureSource {
  /// Full size, a half, a quarter and an eighth.
  static constexpr int kLevels = 4;

  Size pixels;
  std::filesystem::path file;
  Bitmap bitmap;  ///< In place of a file.
  bool broken = false;
  std::array<TextureSlot, kLevels> coloured;
  std::array<TextureSlot, kLevels> gray;
};

}  // namespace pemo
