#pragma once

namespace pemo {

class Node;

/// A short fountain of coins from the lower middle of `over`, for a reward that has come. It
/// removes itself once the last coin has fallen.
void showerCoins(Node& over);

}  // namespace pemo
