#pragma once

#include <string>
#include <string_view>

namespace pemo::utf8 {

inline constexpr char32_t kReplacement = U'\uFFFD';

/// Each byte that belongs to no valid sequence becomes `kReplacement`.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);
inline std::size_t length(std::string_view text) { return decode(text).size(); }

}  // namespace pemo::utf8
