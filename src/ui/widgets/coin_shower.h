#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pemo {

class Node;
class UIBase;

/// Announces good news with a toast, a sound and a short fountain of coins from the lower middle
/// of `screen`. The fountain removes itself once the last coin has fallen.
void celebrate(UIBase& screen, const std::string& toast, std::string_view sound);

/// Announces coins that have come: "恭喜您获得N金币！".
void celebrateCoins(UIBase& screen, std::int64_t coins, std::string_view sound);
/// The same, with the fountain springing from where `spot` stands in its parent.
void celebrateCoins(UIBase& screen, std::int64_t coins, std::string_view sound, Node& spot);

}  // namespace pemo
