#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace pemo::ChipDef {

inline constexpr auto chipTb = std::to_array<std::int64_t>({
    10,        20,        50,        80,       //
    100,       200,       500,       800,      //
    1'000,     2'000,     5'000,     8'000,    //
    10'000,    20'000,    50'000,    80'000,   //
    100'000,   200'000,   500'000,   800'000,  //
    1'000'000, 2'000'000, 5'000'000,
});

/// The chips that make up `num`, largest first and none above `max_num`. A rest below the smallest
/// chip is dropped. `num` must not be 0; `chips` must be ascending and positive.
std::vector<std::int64_t> splitChip(std::int64_t num, std::optional<std::int64_t> max_num = {},
                                    std::span<const std::int64_t> chips = chipTb);

struct Section {
  std::int64_t lower = 0;
  std::int64_t upper = 0;

  bool operator==(const Section&) const = default;
};

/// The neighbouring chip values that bracket `num`, which must be below the largest chip.
Section getSection(std::int64_t num);

}  // namespace pemo::ChipDef
