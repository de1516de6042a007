/*
 * Turns ranking records into what the rows show: a cleaned list, shortened or starred names,
 * grouped scores and rewards, and the argument for a player's card. The functions keep no state
 * and work on their arguments alone, apart from the freshness test, which reads the clock handed
 * to it.
 */
#include "views/rank/rank_rules.h"

#include <algorithm>
#include <set>

#include "base/num_ex.h"
#include "base/time_ex.h"
#include "ui/name_masks.h"

namespace pemo::RankRules {
namespace {

constexpr std::size_t kMostPlaces = 99;
constexpr std::int32_t kLeastWealthShown = 2'000'000'000;
constexpr int kGroupDigits = 4;
constexpr double kWan = 10'000;
constexpr std::int64_t kFreshSeconds = 60;

// Bytes of the UTF-8 character that `lead` starts. A continuation byte falls through to 1, so a
// caller stepping by the result always moves on.
std::size_t widthOf(unsigned char lead) {
  if (lead >= 0xc0 && lead <= 0xdf) return 2;
  if (lead >= 0xe0 && lead <= 0xef) return 3;
  if (lead >= 0xf0 && lead <= 0xf7) return 4;
  return 1;
}

}  // namespace

std::vector<rank_item> rankSort(const std::vector<rank_item>& list) {
  std::vector<rank_item> kept;
  std::set<std::uint64_t> seen;
  for (const rank_item& item : list) {
    if (kept.size() == kMostPlaces) break;
    // The insert both tests and records the id, so the first entry of a role keeps its place.
    // Skipped entries do not count towards the limit.
    if (item.role_id == 0 || !seen.insert(item.role_id).second) continue;
    kept.push_back(item);
  }
  return kept;
}

std::string wealthText(std::int32_t money) {
  return NumEx::toOmit(std::max(money, kLeastWealthShown));
}

PlayerCardArgument cardOf(const rank_item& row) {
  return {.role_id = row.role_id,
          .head_icon = row.head_icon,
          .nickname = row.nickname,
          .money = row.money,
          .signature = row.signature,
          .weixin_id = row.weixin_id,
          .sex = row.sex,
          .qq = row.qq};
}

std::size_t stringLen(std::string_view name) {
  constexpr unsigned char kSingleByteEnd = 128;
  constexpr std::size_t kWideBytes = 3;
  std::size_t width = 0;
  for (std::size_t at = 0; at < name.size();) {
    const bool wide = static_cast<unsigned char>(name[at]) > kSingleByteEnd;
    width += wide ? 2 : 1;
    // A cut-off last character may carry `at` past the end, which the loop condition takes as
    // finished.
    at += wide ? kWideBytes : 1;
  }
  return width;
}

std::string strLength(std::string_view name) {
  constexpr std::size_t kWidest = 8;
  constexpr std::size_t kKeptBytes = 9;
  if (stringLen(name) <= kWidest) return std::string(name);
  std::size_t cut = 0;
  while (cut < name.size()) {
    const std::size_t next = cut + widthOf(static_cast<unsigned char>(name[cut]));
    // Five characters of three bytes are ten columns wide; they stop at byte 9, leaving three
    // characters before the dots. Ten plain letters keep nine.
    if (next > kKeptBytes) break;
    cut = next;
  }
  return fmt::format("{}...", name.substr(0, cut));
}

std::string starName(std::string_view name) { return NameMask::keepLastTwo(name, widthOf); }

std::string formatScore(std::uint64_t score) {
  std::string text = std::to_string(score);
  // Works from the right, so an insertion never shifts a position still to come. `std::ssize` is
  // signed, which lets `at` drop below zero: nine digits give 5, 1 and -3, while four digits give
  // 0 and get no comma.
  for (auto at = std::ssize(text) - kGroupDigits; at > 0; at -= kGroupDigits) text.insert(at, ",");
  return text;
}

std::string rewardText(std::int32_t money) {
  return fmt::format("{:.14g}万", static_cast<double>(money) / kWan);
}

bool isBetListFresh(const Time& time, std::int64_t lastRequest) {
  const std::int64_t now = time.getNow();
  // A list asked for at 23:59:50 is stale at 00:00:10, though only 20 seconds old.
  return now - lastRequest < kFreshSeconds &&
         Time::toDate(now).day == Time::toDate(lastRequest).day;
}

}  // namespace pemo::RankRules
