#pragma once

#include "platform/bitmap.h"

namespace pemo {

/// The product of two shares of 255.
constexpr std::uint8_t modulate(int a, int b) {
  return static_cast<std::uint8_t>((a * b + 127) / 255);
}

constexpr Color modulate(Color a, Color b) {
  return {modulate(a.r, b.r), modulate(a.g, b.g), modulate(a.b, b.b), modulate(a.a, b.a)};
}

constexpr Color premultiplied(Color c) {
  return {modulate(c.r, c.a), modulate(c.g, c.a), modulate(c.b, c.a), c.a};
}

constexpr Color grayed(Color c) {
  const auto luma = static_cast<std::uint8_t>((c.r * 77 + c.g * 150 + c.b * 29) >> 8);
  return {luma, luma, luma, c.a};
}

void premultiply(Bitmap& bitmap);
/// Back to straight alpha. Added light over nothing gets the alpha that it needs to show.
void unpremultiply(Bitmap& bitmap);
void makeGray(Bitmap& bitmap);
/// Half as wide and high, rounded up.
Bitmap halved(const Bitmap& bitmap);
/// Two pixels for every three, each way: a baked picture at its design size.
Bitmap twoThirds(const Bitmap& bitmap);
/// With its edges repeated once all round, so that filtering never reaches a neighbour.
Bitmap extruded(const Bitmap& bitmap);

}  // namespace pemo
