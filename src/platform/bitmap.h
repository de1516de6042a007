#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "base/geometry.h"

namespace pemo {

/// Pixels in memory, row by row from the top left.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, Color fill = {0, 0, 0, 0})
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

  Color& at(int x, int y) { return pixels.data()[y * width + x]; }
  Color at(int x, int y) const { return pixels.data()[y * width + x]; }
  Size size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

/// The size in pixels of a PNG or JPEG file, from its header alone.
std::optional<Size> readImageSize(const std::filesystem::path& file);
/// Decodes a PNG or JPEG file. Alpha is straight, here and in `writePng`.
std::optional<Bitmap> readImage(const std::filesystem::path& file);
/// Frees what decoding keeps for the thread that it ran on (its last error): a thread of our own
/// that has decoded calls it before it ends.
void endDecodingThread();
/// Creates the file's directory if need be.
[[nodiscard]] bool writePng(const std::filesystem::path& file, const Bitmap& bitmap);

}  // namespace pemo
