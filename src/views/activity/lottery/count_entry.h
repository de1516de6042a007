#pragma once

#include <cstdint>
#include <string_view>

namespace pemo {

/// The number that the player typed: leading digits only, an empty entry as 0, and anything past
/// the largest count held there rather than wrapped round into some other count.
std::int64_t readCount(std::string_view typed);

}  // namespace pemo
