#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace pemo::wheel {

inline constexpr int kSegments = 10;
inline constexpr float kSegmentDegrees = 36;

/// The prize of each segment as its label reads, from item 1.
inline constexpr std::array<std::string_view, kSegments> kPrizeTexts{
    "38888", "88888", "18万", "58万", "118万", "388万", "888万", "1888万", "5888万", "8888万"};

/// The prize text of a segment; nothing for an id that names none.
std::optional<std::string_view> prizeText(int item);

/// The three turns of a spin, in degrees clockwise: speeding up to a whole turn, running on to the
/// segment, and slowing down through whole turns.
struct SpinTurns {
  float speedUp = 0, run = 0, slowDown = 0;
};

/// A spin from the disc's present rotation that stops with `item` under the pointer.
SpinTurns spinTurns(float rotation, int item);

/// `degrees` brought into [0, 360).
float normalised(float degrees);

}  // namespace pemo::wheel
