#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "rules/betting/banker_pool.h"
#include "rules/numbered.h"

namespace pemo {

/// A banker-pool game in which a wheel of cells picks the winning pool. In each table `kTimes` goes
/// by pool, `iconCfg` by cell, and the pictures and their scales by icon.
struct WheelDef : BankerPoolDef {
  static constexpr int kHistoryCount = 20;
  static constexpr int kTimerVs = 15;
  /// The same for every wheel, whatever its best pool pays.
  static constexpr int kMaxTimes = 40;
};

/// The car-logo wheel.
struct bmwDef : WheelDef {
  static constexpr int kIconCount = 8;
  static constexpr int kPoolCount = 8;
  static constexpr int kMaxIndex = 32;

  static constexpr Numbered<int, kPoolCount> kTimes{5, 5, 5, 5, 10, 20, 30, 40};
  static constexpr std::array<std::int64_t, 5> betScores{1'000, 10'000, 100'000, 1'000'000,
                                                         5'000'000};
  static constexpr Numbered<int, kMaxIndex> iconCfg{3, 6, 2, 5, 1, 8, 4, 7, 3, 6, 2, 5, 1, 8, 4, 7,
                                                    3, 6, 2, 5, 1, 8, 4, 7, 3, 6, 2, 5, 1, 8, 4, 7};
  static constexpr Numbered<std::string_view, kIconCount> iconPic{
      "chebiao_1.png", "chebiao_2.png", "chebiao_3.png", "chebiao_4.png",
      "chebiao_5.png", "chebiao_6.png", "chebiao_7.png", "chebiao_8.png"};
  static constexpr Numbered<float, 8> historyIconScale{1.2f, 1.2f, 1.2f, 1.2f, 1, 1, 1, 1};
};

/// Birds and beasts.
struct fqzsDef : WheelDef {
  static constexpr int kIconCount = 12;
  static constexpr int kPoolCount = 11;
  static constexpr int kMaxIndex = 28;

  static constexpr Numbered<int, kPoolCount> kTimes{12, 8, 8, 6, 12, 8, 8, 6, 24, 2, 2};
  static constexpr std::array<std::int64_t, 6> betScores{1'000,   10'000,    100'000,
                                                         500'000, 1'000'000, 5'000'000};
  static constexpr Numbered<int, kMaxIndex> iconCfg{3, 12, 2, 2, 2, 1, 1, 1, 9,  5, 5, 5, 6, 6,
                                                    6, 11, 7, 7, 7, 8, 8, 8, 10, 4, 4, 4, 3, 3};
  static constexpr Numbered<std::string_view, kIconCount> iconPic{
      "chebiao_1.png", "chebiao_2.png",  "chebiao_3.png",  "chebiao_4.png",
      "chebiao_5.png", "chebiao_6.png",  "chebiao_7.png",  "chebiao_8.png",
      "chebiao_9.png", "chebiao_10.png", "chebiao_11.png", "chebiao_12.png"};
  /// The pictures of the history list.
  static constexpr Numbered<std::string_view, kIconCount> iconPic2{
      "fqzs_record_1.png", "fqzs_record_2.png",  "fqzs_record_3.png",  "fqzs_record_4.png",
      "fqzs_record_5.png", "fqzs_record_6.png",  "fqzs_record_7.png",  "fqzs_record_8.png",
      "fqzs_record_9.png", "fqzs_record_10.png", "fqzs_record_11.png", "fqzs_record_12.png"};
  /// Only the first eight icons have a scale.
  static constexpr auto historyIconScale = bmwDef::historyIconScale;
};

/// Birds and beasts, with sharks.
struct bruteDef : WheelDef {
  static constexpr int kIconCount = 12;
  static constexpr int kPoolCount = 11;
  static constexpr int kMaxIndex = 28;

  static constexpr Numbered<int, kPoolCount> kTimes{2, 2, 6, 6, 8, 8, 8, 8, 12, 12, 24};
  /// The car-logo wheel's cells: more than `kMaxIndex`, and of the first eight icons only.
  static constexpr auto iconCfg = bmwDef::iconCfg;
  static constexpr Numbered<std::string_view, kIconCount> iconPic{
      "icon_bird_yanzi.png",   "icon_beast_tuzi.png",  "icon_bird_gezi.png",
      "icon_bird_kongque.png", "icon_beast_houzi.png", "icon_beast_xiongmao.png",
      "icon_bird_laoying.png", "icon_beast_lion.png",  "icon_silver_shark.png",
      "icon_gold_shark.png",   "icon_boom.png",        "icon_skeleton.png"};
  /// Only the first eight icons have a scale.
  static constexpr Numbered<float, 8> historyIconScale{0.4f, 0.4f, 0.4f, 0.4f,
                                                       0.5f, 0.5f, 0.5f, 0.5f};
};

}  // namespace pemo
