#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace pemo {

/// The characters from `begin` up to `end`, without the line feed that may follow them.
struct TextLine {
  std::size_t begin = 0;
  std::size_t end = 0;
  float width = 0;  ///< Without the spaces at which it was wrapped.
};

/// Splits `text`, whose characters are as wide as `advances` says, at line feeds and wherever it
/// would pass `width` (0 is no limit). Words and numbers stay whole if they can, and so do short
/// runs of Chinese; closing punctuation starts no line and opening punctuation ends none, even
/// where a line must run over. There is always at least one line.
std::vector<TextLine> breakLines(std::u32string_view text, std::span<const float> advances,
                                 float width);

float widest(std::span<const TextLine> lines);

}  // namespace pemo
