/*
 * Converts picture names to symbol keys and back, splitting at the underscore.
 */
#include "ui/reels/symbol_key.h"

#include "base/error.h"
#include "base/num_ex.h"

namespace pemo {

SymbolKey SymbolKey::parse(std::string_view name) {
  const auto pieces = splitString(name, '_');
  const auto id = NumEx::parseAmount(pieces.front());
  const auto cells = NumEx::parseAmount(pieces.back());
  // The count matters because "7" yields one piece that is both front and back, and "7_1_3" has
  // two good ends. Checking the larger number bounds both before the casts to int.
  require(pieces.size() == 2 && id && cells && std::in_range<int>(std::max(*id, *cells)),
          "icon_key:{}", name);
  return {static_cast<int>(*id), static_cast<int>(*cells)};
}

std::string SymbolKey::name() const { return fmt::format("{}_{}", id, cells); }

std::vector<std::string_view> splitString(std::string_view text, char delimiter) {
  std::vector<std::string_view> pieces;
  for (auto end = text.find(delimiter); end != text.npos; end = text.find(delimiter)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

}  // namespace pemo
