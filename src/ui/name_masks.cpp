/*
 * Masks names by splitting the text into characters and joining some of them again with asterisks
 * between. The callers choose the rule for a character's width, and the parts stay views into the
 * caller's text until `join` copies them.
 */
#include "ui/name_masks.h"

#include <algorithm>
#include <vector>

namespace pemo::NameMask {
namespace {

/// The activities' rules, which differ only on the stray byte 128.
std::size_t widthFrom128(unsigned char lead) {
  return lead >= 240 ? 4 : lead >= 224 ? 3 : lead >= 128 ? 2 : 1;
}
std::size_t widthFrom129(unsigned char lead) {
  return lead >= 240 ? 4 : lead >= 224 ? 3 : lead >= 129 ? 2 : 1;
}

/// The characters of a text, each a view of its bytes.
std::vector<std::string_view> characters(std::string_view text, CharacterWidth width) {
  std::vector<std::string_view> result;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t taken =
        std::min(width(static_cast<unsigned char>(text[at])), text.size() - at);
    result.push_back(text.substr(at, taken));
    at += taken;
  }
  return result;
}

std::string join(const std::vector<std::string_view>& parts, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t index = from; index < to; ++index) text += parts[index];
  return text;
}

/// The first character, `stars` asterisks and the characters from `tail` on.
std::string firstStarsTail(const std::vector<std::string_view>& parts, std::size_t stars,
                           std::size_t tail, std::size_t end) {
  return join(parts, 0, 1) + std::string(stars, '*') + join(parts, tail, end);
}

}  // namespace

std::string keepLastTwo(std::string_view name) { return keepLastTwo(name, widthFrom128); }

std::string keepLastTwo(std::string_view name, CharacterWidth width) {
  const auto parts = characters(name, width);
  const std::size_t count = parts.size();
  // Below three characters the unsigned `count - 3` would wrap round; at three there would be no
  // asterisk anyway.
  if (count <= 3) return std::string(name);
  return firstStarsTail(parts, count - 3, count - 2, count);
}

std::string keepSix(std::string_view name) {
  const auto parts = characters(name, widthFrom129);
  if (parts.size() < 3) return std::string(name);
  // The last two are counted from the cut, so anything from the seventh character on is dropped
  // without a trace.
  const std::size_t count = std::min<std::size_t>(parts.size(), 6);
  return firstStarsTail(parts, count - 3, count - 2, count);
}

std::string keepThreeAndThree(std::string_view name) {
  const auto parts = characters(name, widthFrom128);
  const std::size_t count = parts.size();
  if (count < 8) return std::string(name);
  // The asterisks do not tell the length: 8 characters and 11 both get three.
  return join(parts, 0, 3) + "***" + join(parts, count - 3, count);
}

}  // namespace pemo::NameMask
