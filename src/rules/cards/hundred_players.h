#pragma once

#include "protocol/enums.h"
#include "rules/betting/banker_pool.h"
#include "rules/cards/bull.h"
#include "rules/cards/poker.h"
#include "rules/numbered.h"

namespace pemo {

/// A banker-pool game in which each pool is dealt a hand that plays against the banker's.
struct HundredPlayersDef : BankerPoolDef {
  static constexpr int kPoolNum = 4;
  static constexpr int kHistoryCount = 10;
  static constexpr int kTimerVs = 10;

  struct kZOrder {
    static constexpr int menu = 100;
    static constexpr int result = 101;
  };
};

/// Hundred-player Bull.
struct niu100Def : HundredPlayersDef {
  static constexpr auto kDefCards = dnDef::kDefaultCards;
  static constexpr dnDef::ByCardType<int> kCardTypeTimes{10, 10, 10, 10, 9, 8, 7,
                                                         6,  5,  4,  3,  2, 1, 1};
  static constexpr int kMaxTimes = kCardTypeTimes[dnDef::kCardType::mini];
};

/// Hundred-player Golden Flower.
struct zjh100Def : HundredPlayersDef {
  static constexpr int kHandNum = 3;
  static constexpr auto kDefCards = PokerDef::faceDownCards<kHandNum>();
  static constexpr Numbered<int, 6, zjh_card_type> kCardTypeTimes{6, 5, 4, 3, 2, 1};
  static constexpr int kMaxTimes = kCardTypeTimes[zjh_card_type::zjh_three_kind];
};

}  // namespace pemo
