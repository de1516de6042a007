/*
 * Converts between UTF-8 bytes and code points. Decoding takes one character at a time off the
 * front of a shrinking view, and encoding picks the length of a sequence from the same table of
 * smallest characters by which decoding turns down overlong forms.
 */
#include "base/utf8.h"

#include <array>
#include <bit>
#include <cstdint>

namespace pemo::utf8 {
namespace {

/// The smallest character that needs a sequence of that many bytes.
constexpr std::array<char32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};

/// Takes one character, or one invalid byte, off the front of `text`.
char32_t take(std::string_view& text) {
  const auto lead = static_cast<std::uint8_t>(text.front());
  text.remove_prefix(1);
  const auto size = static_cast<std::size_t>(std::countl_one(lead));
  if (size == 0) return lead;
  // Only the lead byte has been taken off so far, so after a failure the next call begins at the
  // byte behind it and no valid character is swallowed.
  if (size == 1 || size > 4 || text.size() < size - 1) return kReplacement;

  char32_t character = lead & (0x7Fu >> size);
  for (const char byte : text.substr(0, size - 1)) {
    if ((byte & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (byte & 0x3F);
  }
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  if (character < kSmallest[size] || character > 0x10FFFF || surrogate) return kReplacement;
  text.remove_prefix(size - 1);
  return character;
}

}  // namespace

std::u32string decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += take(text);
  return characters;
}

std::string encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    int tail = 0;
    while (tail < 3 && character >= kSmallest[tail + 2]) ++tail;
    // With two trailing bytes 0xFF80 >> 2 is 0x3FE0, of which the cast below keeps 0xE0.
    const unsigned lead = tail == 0 ? 0 : 0xFF80u >> tail;
    text += static_cast<char>(lead | character >> (6 * tail));
    while (tail-- > 0) text += static_cast<char>(0x80 | (character >> (6 * tail) & 0x3F));
  }
  return text;
}

}  // namespace pemo::utf8
