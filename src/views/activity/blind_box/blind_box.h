#pragma once

#include <cstdint>
#include <optional>

#include "ui/ui_base.h"

namespace pemo {

/// What the result page says was won; nothing when it opens without a claim behind it.
using BlindBoxPrize = std::optional<std::uint64_t>;

/// Opens the page that confirms a claimed box. The claim page is its only opener.
void openBlindBoxResult(UIBase& from, BlindBoxPrize prize);

}  // namespace pemo
