#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/records/rank.h"
#include "ui/screen_arguments.h"

namespace pemo {

class Time;

/// What the two rankings make of the server's lists.
namespace RankRules {

/// The wealth ranking keeps the server's order but drops entries without a role and repeats of a
/// role, and shows no more than 99 places.
std::vector<rank_item> rankSort(const std::vector<rank_item>& list);
/// The ranking flatters everyone on it: no row shows less than 20亿.
std::string wealthText(std::int32_t money);
/// The card of a player on the wealth ranking.
PlayerCardArgument cardOf(const rank_item& row);

/// How wide a name stands on a row: a byte above 128 starts a character of three bytes and two
/// columns, any other byte is a column of its own.
std::size_t stringLen(std::string_view name);
/// A name wider than eight columns is cut to its first nine bytes and "...". The cut never splits
/// a character: it falls back to the start of the one that it would halve.
std::string strLength(std::string_view name);

/// A bettor's name with all but its first and last two characters starred: "张三丰李" gives
/// "张*丰李". Characters are told by their first byte; a byte that starts no character counts as
/// one of its own, so that a broken name is still cut, and never past its end.
std::string starName(std::string_view name);
/// A bet score in groups of four digits: 123456789 gives "1,2345,6789".
std::string formatScore(std::uint64_t score);
/// A row's reward in 万, without trailing zeros: 50000 gives "5万", 15000 "1.5万".
std::string rewardText(std::int32_t money);
/// Whether a period of the bet ranking asked for at `lastRequest` may still be shown without
/// asking again: less than a minute old, and of the same day.
bool isBetListFresh(const Time& time, std::int64_t lastRequest);

}  // namespace RankRules
}  // namespace pemo
