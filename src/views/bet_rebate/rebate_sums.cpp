#include "views/bet_rebate/rebate_sums.h"

#include <algorithm>
#include <array>
#include <utility>

namespace pemo::rebate {
namespace {

constexpr std::array<std::pair<int, std::string_view>, 28> kTitles{{
    {501, "百人牛牛"},   {701, "水浒传"},    {1601, "深海捕鱼"},   {1701, "僵尸来了"},
    {1801, "大话西游"},  {1901, "水果拉霸"}, {2001, "财神驾到"},   {2101, "五龙传说"},
    {2301, "潘金莲"},    {2501, "齐天大圣"}, {2601, "三打白骨精"}, {2701, "多福多财"},
    {2801, "龙骑士"},    {2901, "秘鲁传说"}, {3001, "跳高高"},     {3101, "三只小猪"},
    {3201, "水果玛丽"},  {3301, "飞禽走兽"}, {3401, "九线拉王"},   {3501, "遗迹探险"},
    {3601, "海盗船长"},  {3701, "功夫大师"}, {3901, "五路财神"},   {4001, "麻将高手"},
    {4101, "麻将高手2"}, {4201, "糖果乐园"}, {4301, "海盗女王"},   {4401, "寻宝奇兵"},
}};

}  // namespace

unsigned __int128 total(const std::vector<rebate_item_bet>& items) {
  unsigned __int128 sum = 0;
  for (const rebate_item_bet& item : items) sum += item.money;
  return sum;
}

std::string decimal(unsigned __int128 amount) {
  std::string digits;
  do {
    digits.push_back(static_cast<char>('0' + static_cast<int>(amount % 10)));
    amount /= 10;
  } while (amount != 0);
  std::ranges::reverse(digits);
  return digits;
}

std::string_view gameTitle(int code) {
  const auto* found = std::ranges::find(kTitles, code, &std::pair<int, std::string_view>::first);
  return found == kTitles.end() ? "其他游戏" : found->second;
}

}  // namespace pemo::rebate
