/*
 * Does the arithmetic and naming for the commission page: it adds up items in 128 bits, writes
 * such a sum as text and looks up a game's title.
 */
#include "views/bet_rebate/rebate_sums.h"

#include <algorithm>
#include <array>
#include <utility>

namespace pemo::rebate {
namespace {

constexpr std::array<std::pair<int, std::string_view>, 28> kTitles{{
    {501, "百人牛牛"},  {701, "梁山好汉"},  {1601, "深海捕鱼"}, {1701, "月夜僵尸"},
    {1801, "西游奇缘"}, {1901, "水果拉霸"}, {2001, "财神驾到"}, {2101, "五龙献瑞"},
    {2301, "金莲佳人"}, {2501, "齐天大圣"}, {2601, "白骨魔窟"}, {2701, "福满乾坤"},
    {2801, "飞龙骑士"}, {2901, "太阳神殿"}, {3001, "热舞之夜"}, {3101, "小猪当家"},
    {3201, "缤纷果园"}, {3301, "飞禽走兽"}, {3401, "九线之王"}, {3501, "遗迹探险"},
    {3601, "远航船长"}, {3701, "竹林大侠"}, {3901, "五路财神"}, {4001, "麻将高手"},
    {4101, "黄金麻将"}, {4201, "糖果乐园"}, {4301, "怒海女王"}, {4401, "秘境寻宝"},
}};

}  // namespace

unsigned __int128 total(const std::vector<rebate_item_bet>& items) {
  unsigned __int128 sum = 0;
  for (const rebate_item_bet& item : items) sum += item.money;
  return sum;
}

// Digits come out last first and are then reversed: 305 gives 5, 0, 3 and ends as "305". The loop
// tests at its end, so zero gives "0" and not an empty string.
std::string decimal(unsigned __int128 amount) {
  std::string digits;
  do {
    digits.push_back(static_cast<char>('0' + static_cast<int>(amount % 10)));
    amount /= 10;
  } while (amount != 0);
  std::ranges::reverse(digits);
  return digits;
}

// Codes must match exactly: 501 is in the table, while 502 gets the general title.
std::string_view gameTitle(int code) {
  const auto* found = std::ranges::find(kTitles, code, &std::pair<int, std::string_view>::first);
  return found == kTitles.end() ? "其他游戏" : found->second;
}

}  // namespace pemo::rebate
