#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocol/records/share_lottery.h"

namespace pemo {

class ListView;
class Node;

namespace lottery {

/// A longer list is cut: nobody scrolls through more draws than this.
constexpr std::size_t kRowsShown = 100;

/// What the rows take from the screen rather than from their items.
struct RowLook {
  std::string prizePicture;
  /// Of the tier's current round, for the entries still open. The screen moves it on with every
  /// round broadcast, so that rows still to come show the latest.
  std::shared_ptr<const int> sharesLeft;
};

/// Replaces the list's rows by copies of `rowTemplate`: five at once, then one a frame.
void fillLotteryRows(ListView& list, const Node& rowTemplate,
                     const std::vector<yiyuan_history_item>& draws, const RowLook& look,
                     const std::function<void(const self_history_item&)>& onDetails);
void fillLotteryRows(ListView& list, const Node& rowTemplate,
                     const std::vector<self_history_item>& entries, const RowLook& look,
                     const std::function<void(const self_history_item&)>& onDetails);

/// Moves the progress of the open entries among the list's rows on, where they stand.
void showOpenProgress(const ListView& list, int sharesLeft);

/// "2026-3-7 9:05:00" without leading zeros: "2026-3-7 9:5:0".
std::string drawTime(const stime& time);

}  // namespace lottery
}  // namespace pemo
