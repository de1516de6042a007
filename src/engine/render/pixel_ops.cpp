#include "engine/render/pixel_ops.h"

namespace pemo {

void premultiply(Bitmap& bitmap) {
  for (Color& pixel : bitmap.pixels) {
    if (pixel.a != 255) pixel = premultiplied(pixel);
  }
}

void unpremultiply(Bitmap& bitmap) {
  for (Color& pixel : bitmap.pixels) {
    if (pixel.a == 255) continue;
    const std::uint8_t alpha = std::max({pixel.r, pixel.g, pixel.b, pixel.a});
    if (alpha == 0) continue;
    const auto restore = [alpha](int value) {
      return static_cast<std::uint8_t>((value * 255 + alpha / 2) / alpha);
    };
    pixel = {restore(pixel.r), restore(pixel.g), restore(pixel.b), alpha};
  }
}

void makeGray(Bitmap& bitmap) {
  for (Color& pixel : bitmap.pixels) pixel = grayed(pixel);
}

Bitmap halved(const Bitmap& bitmap) {
  Bitmap half((bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const int below = std::min(2 * y + 1, bitmap.height - 1);
    for (int x = 0; x < half.width; ++x) {
      const int right = std::min(2 * x + 1, bitmap.width - 1);
      const Color a = bitmap.at(2 * x, 2 * y), b = bitmap.at(right, 2 * y);
      const Color c = bitmap.at(2 * x, below), d = bitmap.at(right, below);
      const auto mean = [&](std::uint8_t Color::* channel) {
        return static_cast<std::uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel + 2) /
                                         4);
      };
      half.at(x, y) = {mean(&Color::r), mean(&Color::g), mean(&Color::b), mean(&Color::a)};
    }
  }
  return half;
}

Bitmap extruded(const Bitmap& bitmap) {
  Bitmap padded(bitmap.width + 2, bitmap.height + 2);
  for (int y = 0; y < padded.height; ++y) {
    const Color* row = &bitmap.pixels[std::clamp(y - 1, 0, bitmap.height - 1) * bitmap.width];
    padded.at(0, y) = row[0];
    std::copy_n(row, bitmap.width, &padded.at(1, y));
    padded.at(padded.width - 1, y) = row[bitmap.width - 1];
  }
  return padded;
}

}  // namespace pemo
