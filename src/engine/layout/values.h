#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "base/geometry.h"
#include "base/json.h"
#include "engine/render/picture.h"

/// How layouts and clips write their values. Each function rejects what is written otherwise.
namespace pemo::layout {

/// A share of the parent's extent plus a fixed part.
struct Length {
  float share = 0;
  float offset = 0;

  float of(float extent) const { return share * extent + offset; }
};

/// 40, "50%" or "100%-40".
Length toLength(const Json& value);
/// "#rrggbb" or "#rrggbbaa".
Color toColor(const Json& value);
/// [x, y], or one number for both.
Vec2 toVec2(const Json& value);
/// A pair of shares, or a word such as "center", "left" or "top-right".
Vec2 toAnchor(const Json& value);
/// One number for all sides, [left and right, top and bottom], or [left, top, right, bottom].
Insets toInsets(const Json& value);
/// "normal" or "add".
Blend toBlend(const Json& value);

template <class T>
T toChoice(const Json& value, std::initializer_list<std::pair<std::string_view, T>> choices) {
  std::string words;
  for (const auto& [word, meaning] : choices) {
    if (word == value.asString()) return meaning;
    words.append(" ").append(word);
  }
  value.reject("expected one of:" + words);
}

}  // namespace pemo::layout
