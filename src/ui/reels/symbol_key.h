#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

namespace pemo {

/// Names a picture of the treasure reel: a symbol and its height. The height 0 stands for a cell
/// that a taller symbol covers.
struct SymbolKey {
  int id = 0;
  int cells = 1;

  /// Reads "7_3"; anything else fails.
  static SymbolKey parse(std::string_view name);
  /// "7_3"
  std::string name() const;

  auto operator<=>(const SymbolKey&) const = default;
};

/// The pieces between the occurrences of `delimiter`. Unlike `StringEx::split`, it keeps empty
/// ones.
std::vector<std::string_view> splitString(std::string_view text, char delimiter);

}  // namespace pemo
