/*
 * Writes amounts in groups of four digits or with the units 万 and 亿, and reads typed numbers back.
 * The readers share one strict parser and add their own limits on sign and finiteness.
 */
#include "base/num_ex.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace pemo::NumEx {
namespace {

constexpr int kGroupDigits = 4;
constexpr std::int64_t kWan = 10'000;
constexpr std::int64_t kYi = kWan * kWan;

// Cuts the sign from the text instead of negating, which would overflow for the lowest value.
std::string digitsOf(std::int64_t amount) { return std::to_string(amount).substr(amount < 0); }

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Refuses empty text, overflow and anything left over, such as the blank in "12 ".
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

}  // namespace

int digit(std::int64_t amount) { return static_cast<int>(digitsOf(amount).size()); }

std::string toComma(std::int64_t amount) {
  std::string text = digitsOf(amount);
  // Works from the right, so positions still to come do not shift: 123456789 gets commas at 5,
  // then at 1. `at` must be signed to fall below zero.
  for (auto at = std::ssize(text) - kGroupDigits; at > 0; at -= kGroupDigits) text.insert(at, ",");
  return text;
}

std::string toOmit(std::int64_t amount, int decimals) {
  const int digits = digit(amount);
  if (digits <= kGroupDigits) return std::to_string(amount);
  const bool inWan = digits <= 2 * kGroupDigits;
  const std::int64_t unit = inWan ? kWan : kYi;
  return fmt::format("{:.{}f}{}", static_cast<double>(amount) / static_cast<double>(unit),
                     amount % unit == 0 ? 0 : decimals, inWan ? "万" : "亿");
}

std::string toOmitEx(std::int64_t amount) {
  // Also covers 0, for which every part below would be empty, and negative amounts, which stay
  // plain.
  if (amount < kWan) return std::to_string(amount);
  const auto part = [](std::int64_t count, std::string_view unit) {
    return count == 0 ? std::string() : fmt::format("{}{}", count, unit);
  };
  return part(amount / kYi, "亿") + part(amount % kYi / kWan, "万") + part(amount % kWan, "");
}

std::optional<std::int64_t> parseAmount(std::string_view text) {
  return text.starts_with('-') ? std::nullopt : parseWhole<std::int64_t>(text);
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
  return parseWhole<std::int64_t>(text);
}

std::optional<double> parseNumber(std::string_view text) {
  const auto value = parseWhole<double>(text);
  // `from_chars` accepts "inf" and "nan" as doubles.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace pemo::NumEx
