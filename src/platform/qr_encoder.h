#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace pemo {

/// The square of a QR code, row by row from the top.
struct QrModules {
  int side = 0;
  std::vector<std::uint8_t> dark;
};

/// Empty for an empty text. A text too long for any QR code is an `Error`.
QrModules encodeQr(std::string_view text);

}  // namespace pemo
