/*
 * Splits amounts into chips, greedily from the largest, and finds the chip values around an
 * amount.
 */
#include "rules/betting/chips.h"

#include <algorithm>

#include "base/error.h"

namespace pemo::ChipDef {

std::vector<std::int64_t> splitChip(std::int64_t num, std::optional<std::int64_t> max_num,
                                    std::span<const std::int64_t> chips) {
  require(num != 0, "num:{}", num);
  std::vector<std::int64_t> split;
  std::int64_t rest = num;
  for (auto chip = chips.rbegin(); chip != chips.rend(); ++chip) {
    require(*chip > 0, "chip:{}", *chip);
    // Without `max_num` the second test repeats the first. 380 gives 200, 100, 80; with a maximum
    // of 100 it gives 100 three times, then 80.
    if (*chip > rest || *chip > max_num.value_or(rest)) continue;
    split.insert(split.end(), rest / *chip, *chip);
    rest %= *chip;
  }
  return split;
}

Section getSection(std::int64_t num) {
  require(num < chipTb.back(), "num:{}", num);
  const auto upper = std::ranges::upper_bound(chipTb, num);
  // 50 and 60 both give 50 and 80; anything below 10 gives 10 twice. The check above keeps `upper`
  // off the end.
  return {.lower = upper == chipTb.begin() ? *upper : *(upper - 1), .upper = *upper};
}

}  // namespace pemo::ChipDef
