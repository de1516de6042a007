#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "protocol/records/instant_games.h"
#include "rules/slots/water_margin_def.h"

namespace pemo {
class RandomSource;
}

/// Classifies and records what the server has decided.
namespace pemo::shzLogic {

struct LineCount {
  int win_count = 0;
  std::optional<int> win_icon;  ///< Absent when the run is too short to pay.

  bool operator==(const LineCount&) const = default;
};

/// The longer of the runs from the two ends of a line of five cells; of equal runs, the one of the
/// higher icon.
LineCount calcMaxWinCount(std::span<const shz_item> line);

/// Checks `calcMaxWinCount` against known lines, and fails at the first that differs.
void testWinLine();

/// The board's row of `ALL_WIN_CFG`, or 0 when it wins no full-board award. The wild stands in for
/// nothing here. No cells give no code.
std::optional<int> allWinTimes(std::span<const shz_item> cells);

/// Whether some full-board award pays `times`.
bool isCanAllWin(int times);

shz_bibei_dice addBetToSize(std::span<const int> dice);

/// Paying runs, drawn at random, whose multipliers add up to `times`. Fails when there are none.
std::vector<PayEntry> randomLineStrategy(RandomSource& random, int times);

/// The store's key for slot 1 to `RECORD_SIZE` of the double-up history. The history belongs to the
/// device, so the key names no account or room.
std::string bibeiKey(int slot);

/// The double-up history, oldest first. `Store` is the app's key-value store.
template <class Store>
std::vector<std::int64_t> getBibeiData(const Store& store) {
  std::vector<std::int64_t> history;
  for (int slot = 1; slot <= shzDef::RECORD_SIZE; ++slot) {
    if (const std::int64_t value = store.getInteger(bibeiKey(slot))) history.push_back(value);
  }
  return history;
}

/// Appends to the history; a full one drops its oldest entry. A 0 is an empty slot.
template <class Store>
void saveBibeiData(Store& store, std::int64_t value) {
  std::vector<std::int64_t> history = getBibeiData(store);
  if (history.size() == shzDef::RECORD_SIZE) history.erase(history.begin());
  history.push_back(value);
  int slot = 0;
  for (const std::int64_t entry : history) store.setInteger(bibeiKey(++slot), entry);
}

}  // namespace pemo::shzLogic
