/*
 * Converts bitmaps between straight and premultiplied alpha, grays them, and shrinks or pads them
 * for textures. The colour functions work in place, while those that change the size return a new
 * bitmap. Shrinking averages each channel by itself, so the pixels should be premultiplied first,
 * or the colour of transparent ones bleeds into the edges.
 */
#include "engine/render/pixel_ops.h"

namespace pemo {

void premultiply(Bitmap& bitmap) {
  // Without a branch, as an opaque pixel keeps its colour anyway: the loop then vectorises.
  for (Color& pixel : bitmap.pixels) pixel = premultiplied(pixel);
}

void unpremultiply(Bitmap& bitmap) {
  for (Color& pixel : bitmap.pixels) {
    if (pixel.a == 255) continue;
    // Added light can leave a colour above its alpha, and dividing by that alpha would overflow a
    // byte. The largest channel therefore serves as alpha: {100, 50, 0, 0} becomes {255, 128, 0,
    // 100}.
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
    // An odd last row or column is paired with itself: a width of 5 gives 3 pixels, the last of
    // which reads column 4 twice.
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

Bitmap twoThirds(const Bitmap& bitmap) {
  // A new pixel covers one old pixel and half of its neighbour.
  const auto whole = [](int index, int limit) {
    // New pixels 0, 1, 2, 3 cover old pixels 0, 2, 3, 5 whole, and `half` gives them 1, 1, 4, 4 to
    // share. The limit matters when the side is no multiple of three.
    return std::min(index / 2 * 3 + index % 2 * 2, limit - 1);
  };
  const auto half = [](int index, int limit) { return std::min(index / 2 * 3 + 1, limit - 1); };
  Bitmap small((bitmap.width * 2 + 2) / 3, (bitmap.height * 2 + 2) / 3);
  for (int y = 0; y < small.height; ++y) {
    const Color* near = &bitmap.pixels[whole(y, bitmap.height) * bitmap.width];
    const Color* far = &bitmap.pixels[half(y, bitmap.height) * bitmap.width];
    for (int x = 0; x < small.width; ++x) {
      const int first = whole(x, bitmap.width), second = half(x, bitmap.width);
      const auto mean = [&](std::uint8_t Color::* channel) {
        // Each way the whole pixel weighs 2 and the shared one 1, so the products are 4, 2, 2 and
        // 1. They sum to 9, and adding 4 rounds to the nearest.
        const int sum = 4 * (near[first].*channel) +
                        2 * (near[second].*channel + far[first].*channel) + far[second].*channel;
        return static_cast<std::uint8_t>((sum + 4) / 9);
      };
      small.at(x, y) = {mean(&Color::r), mean(&Color::g), mean(&Color::b), mean(&Color::a)};
    }
  }
  return small;
}

Bitmap extruded(const Bitmap& bitmap) {
  Bitmap padded(bitmap.width + 2, bitmap.height + 2);
  for (int y = 0; y < padded.height; ++y) {
    // Padded rows 0 and 1 both read old row 0, and the last two both read the last one. The bitmap
    // must not be empty, as there would be no row to repeat.
    const Color* row = &bitmap.pixels[std::clamp(y - 1, 0, bitmap.height - 1) * bitmap.width];
    padded.at(0, y) = row[0];
    std::copy_n(row, bitmap.width, &padded.at(1, y));
    padded.at(padded.width - 1, y) = row[bitmap.width - 1];
  }
  return padded;
}

}  // namespace pemo
