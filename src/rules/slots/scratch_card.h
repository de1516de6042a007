#pragma once

#include <array>
#include <cstdint>

namespace pemo {
class RandomSource;
}

/// The scratch card: a cell wins its amount when it shows one of the two redeem symbols.
namespace pemo::gglLogic {

inline constexpr int kItemCount = 6;
inline constexpr int kItemMax = 14;
/// A ticket that shows both of these symbols wins on every cell.
inline constexpr int kAllWinIndexA = 4;
inline constexpr int kAllWinIndexB = 11;
/// The multipliers shown on cells that do not win.
inline constexpr auto kNoWinTbs =
    std::to_array<double>({0.1, 0.2, 0.3, 0.5, 0.6, 0.8, 1, 2, 3, 5, 6, 8, 10, 20});

using Redeem = std::array<int, 2>;
template <class T>
using Cells = std::array<T, kItemCount>;

struct Ticket {
  bool bAllWin = false;
  Redeem redeemTb{};
  Cells<int> itemTb{};
  int winCount = 0;
  Cells<std::int64_t> moneyTb{};
  Cells<bool> winMap{};
};

/// A ticket whose winning cells add up to exactly `times` times `base_money`.
Ticket calcWinInfo(RandomSource& random, int times, std::int64_t base_money);

/// Whether a win of `times` is shown as a win on every cell.
bool randomAllWin(RandomSource& random, int times);

/// The amount on each cell. `winCount` must be the number of cells that win.
Cells<std::int64_t> randomMoney(RandomSource& random, int times, const Redeem& redeemItems,
                                const Cells<int>& items, int winCount, std::int64_t base_money,
                                bool bAllWin);

/// Which cells win.
Cells<bool> calcWinIndex(const Redeem& redeemTb, const Cells<int>& itemTb, bool bAllWin);

}  // namespace pemo::gglLogic
