#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "protocol/records/rebate.h"

namespace pemo::rebate {

/// The exact sum of the items' commission: 65,535 items of 64 bits each fit in it.
unsigned __int128 total(const std::vector<rebate_item_bet>& items);
std::string decimal(unsigned __int128 amount);
/// The title of a row's game; its code is the game type × 100 + 1.
std::string_view gameTitle(int code);

}  // namespace pemo::rebate
