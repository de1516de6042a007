/*
 * Holds the level table shared by two chain games and looks up what their chains pay. Both games
 * use the pay rows of `lhdbDef`; `tgpdDef` first translates its text key into a gem number. The
 * reverse lookup, from a multiplier to a chain length, is common to both.
 */
#include "rules/slots/gem_chain.h"

#include <algorithm>

#include "base/error.h"
#include "base/log.h"

namespace pemo {
namespace {

struct Level {
  int side = 0;
  int shortestChain = 0;
  Numbered<int, 5> icons;
};

// A level's `shortestChain` repeats the `shortest` of its icons' rows in `lhdbDef::kLineTimesTb`,
// so the two must change together.
constexpr Numbered<Level, ChainGameDef::kMaxLevel> kLevels{{{
    {4, 4, {2, 3, 4, 5, 6}},
    {5, 5, {7, 8, 9, 10, 11}},
    {6, 6, {12, 13, 14, 15, 16}},
}}};

const Level& levelAt(int level) {
  require(kLevels.contains(level), "level:{}", level);
  return kLevels[level];
}

int lengthThatPays(const ChainPays& pays, std::string_view icon, double times, Log& log) {
  for (int length = pays.shortest; length <= pays.longest; ++length) {
    // The comparison is exact, so `times` must be the very value in the table. Asking for more
    // than 0 keeps an icon that pays nothing from matching.
    if (times > 0 && pays.at(length) == times) return length;
  }
  const std::string message = fmt::format("icon:{},times:{:.1f}", icon, times);
  log.print("{}", message);
  throw Error(message);
}

}  // namespace

double ChainPays::at(int length) const {
  if (length < shortest || length > longest) return 0;
  // For icon 2, lengths 14 and 15 give the indexes 10 and 11; the second is held at 10, so both
  // pay 40. The reverse lookup then returns 14.
  return times[std::min<std::size_t>(length - shortest, times.size() - 1)];
}

std::string ChainGameDef::calcPosKey(int row, int column) {
  return fmt::format("{}_{}", row, column);
}

int ChainGameDef::getOnceLineDotIndexMax(const RoomStakes& room) {
  return static_cast<int>(room.extra1.size());
}

std::int64_t ChainGameDef::getOnceLineDot(const RoomStakes& room, int index) {
  return stepAt(room.extra1, index) * room.min_bet;
}

std::int64_t ChainGameDef::getCostScore(const RoomStakes& room, int index, int lines) {
  return getOnceLineDot(room, index) * lines;
}

// The span points into `kLevels`, so it stays valid for the whole run of the program.
std::span<const int> ChainGameDef::getRandomIcon(int level) { return levelAt(level).icons.rows; }

int ChainGameDef::getLineCount(int level) { return levelAt(level).shortestChain; }

ChainGameDef::MapSize ChainGameDef::getMapSize(int level) {
  const int side = levelAt(level).side;
  return {.rows = side, .columns = side};
}

int lhdbDef::getLineByTimes(int icon, double times, Log& log) {
  return lengthThatPays(kLineTimesTb[icon], std::to_string(icon), times, log);
}

const ChainPays& tgpdDef::kLineTimesTb(std::string_view key) {
  for (int level = 1; level <= kMaxLevel; ++level) {
    const auto& gems = kLevels[level].icons;
    for (int candy = 1; candy <= gems.size(); ++candy) {
      // Comparing with built keys instead of parsing means that a malformed key just matches
      // nothing and fails below. Key "2_3" finds the third gem of level 2, icon 9.
      if (key == calcPosKey(level, candy)) return lhdbDef::kLineTimesTb[gems[candy]];
    }
  }
  fail("icon:{}", key);
}

int tgpdDef::getLineByTimes(std::string_view key, double times, Log& log) {
  return lengthThatPays(kLineTimesTb(key), key, times, log);
}

}  // namespace pemo
