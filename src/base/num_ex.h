#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Coin amounts as the player reads and types them.
namespace pemo::NumEx {

/// The count of decimal digits, at least 1. The sign is not counted.
int digit(std::int64_t amount);

/// Groups of four digits, without the sign: 123456789 gives "1,2345,6789".
std::string toComma(std::int64_t amount);

/// Shortened from five digits on: 12345 gives "1.23万", 20000 "2万", 123456789 "1.23亿".
std::string toOmit(std::int64_t amount, int decimals = 2);

/// Spelled out in full: 123456789 gives "1亿2345万6789".
std::string toOmitEx(std::int64_t amount);

/// A typed amount or id: decimal digits only, and no more than 64 bits hold.
std::optional<std::int64_t> parseAmount(std::string_view text);

/// The whole of `text` as a decimal integer, which may have a minus sign.
std::optional<std::int64_t> parseInteger(std::string_view text);

/// The whole of `text` as a finite decimal number, which may have a minus sign and a fraction.
std::optional<double> parseNumber(std::string_view text);

}  // namespace pemo::NumEx
