/*
 * Converts single JSON values into engine types and rejects whatever does not fit, so callers need
 * no checks of their own.
 */
#include "engine/layout/values.h"

#include <charconv>

namespace pemo::layout {

Length toLength(const Json& value) {
  if (!value.isString()) return {.offset = value.asFloat()};
  const std::string& text = value.asString();
  const char* next = text.data();
  const char* const end = next + text.size();
  Length length;
  // Sums the terms: "100%-40" adds 1 to the share, then -40 to the offset. The body runs before
  // the test so that an empty text fails to parse and is rejected.
  do {
    // `std::from_chars` takes a minus sign but no plus.
    if (*next == '+') ++next;
    float term = 0;
    const auto [rest, failure] = std::from_chars(next, end, term);
    // `std::from_chars` also accepts "inf" and "nan", which are no lengths.
    if (failure != std::errc{} || !std::isfinite(term)) {
      value.reject(R"(expected a length such as 40, "50%" or "100%-40")");
    }
    next = rest;
    // At the end of the text this reads the terminating null, which a `std::string` guarantees.
    if (*next == '%') {
      length.share += term / 100;
      ++next;
    } else {
      length.offset += term;
    }
  } while (next != end);
  return length;
}

Color toColor(const Json& value) {
  constexpr std::size_t kOpaqueLength = std::string_view("#rrggbb").size();
  const std::string& text = value.asString();
  const char* const end = text.data() + text.size();
  const bool hasAlpha = text.size() == kOpaqueLength + 2;
  std::uint32_t hex = 0;
  // Parsing must reach the end, so a stray character among the digits is rejected too.
  if (!text.starts_with('#') || (text.size() != kOpaqueLength && !hasAlpha) ||
      std::from_chars(text.data() + 1, end, hex, 16).ptr != end) {
    value.reject(R"(expected a colour, "#rrggbb" or "#rrggbbaa")");
  }
  // The last two digits are the alpha: "#ff800040" splits into 0xff8000 and 0x40.
  return hasAlpha ? Color::rgb(hex >> 8, static_cast<std::uint8_t>(hex)) : Color::rgb(hex);
}

Vec2 toVec2(const Json& value) {
  if (value.isNumber()) return {value.asFloat(), value.asFloat()};
  return {value.at(0).asFloat(), value.at(1).asFloat()};
}

Vec2 toAnchor(const Json& value) {
  if (!value.isString()) return toVec2(value);
  // Shares of the width and height, with y growing upwards, so "top" is 1.
  return toChoice<Vec2>(value, {{"center", kCentre},
                                {"left", {0, 0.5f}},
                                {"right", {1, 0.5f}},
                                {"top", {0.5f, 1}},
                                {"bottom", {0.5f, 0}},
                                {"top-left", {0, 1}},
                                {"top-right", {1, 1}},
                                {"bottom-left", {0, 0}},
                                {"bottom-right", {1, 0}}});
}

Insets toInsets(const Json& value) {
  // More than two entries are read as four sides. A pair such as [10, 4] becomes 10, 4, 10, 4.
  if (value.isArray() && value.items().size() > 2) {
    return {value.at(0).asFloat(), value.at(1).asFloat(), value.at(2).asFloat(),
            value.at(3).asFloat()};
  }
  const Vec2 sides = toVec2(value);
  return {sides.x, sides.y, sides.x, sides.y};
}

Blend toBlend(const Json& value) {
  return toChoice<Blend>(value, {{"normal", Blend::normal}, {"add", Blend::additive}});
}

}  // namespace pemo::layout
