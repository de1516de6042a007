/*
 * Checks chip splitting, stake steps, wheel layouts and resource paths on small worked cases. The
 * chip tests compare splitChip with a greedy walk through chipTb, and the stake test feeds one
 * room to several games. Refusals are compared by their exact error text.
 */
#include <gmock/gmock.h>

#include "base/random_source.h"
#include "rules/betting/chips.h"
#include "rules/betting/wheels.h"
#include "rules/cards/blackjack.h"
#include "rules/cards/golden_flower.h"
#include "rules/cards/hundred_players.h"
#include "rules/game_def.h"
#include "tests/rules/failure.h"

namespace pemo {
namespace {

using ChipDef::splitChip;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Chips, ASplitAddsUpLargestFirstUnderItsCap) {
  RandomSource random(1);
  for (int round = 0; round < 500; ++round) {
    const int amount = random.between(10, 20'000'000);
    const int cap = random.between(50'000, 6'000'000);
    std::int64_t rest = amount;
    for (const std::int64_t chip : splitChip(amount, cap)) {
      // upper_bound finds the first chip above what is left or the cap, so its predecessor is the
      // largest that fits: with 90 left it stops at 100 and the split must give 80.
      const auto tooLarge = std::ranges::upper_bound(ChipDef::chipTb, std::min<int>(rest, cap));
      ASSERT_EQ(chip, *(tooLarge - 1));
      rest -= chip;
    }
    ASSERT_EQ(rest, amount % 10);
  }
}

TEST(Chips, SplitsAtTheEdges) {
  EXPECT_THAT(splitChip(9), IsEmpty());
  EXPECT_THAT(splitChip(-50), IsEmpty());
  EXPECT_THAT(splitChip(100, 9), IsEmpty());
  EXPECT_THAT(splitChip(8, {}, std::array<std::int64_t, 3>{1, 2, 5}), ElementsAre(5, 2, 1));
  // The amount is beyond a 32-bit int, and 440 chips of 5,000,000 cover it exactly.
  EXPECT_EQ(dot21Logic::splitChip(2'200'000'000), std::vector<std::int64_t>(440, 5'000'000));
  // Zero throws, unlike a negative amount, which gives an empty split.
  EXPECT_EQ(failureOf([] { splitChip(0); }), "num:0");
}

TEST(Chips, BracketsAnAmount) {
  using ChipDef::getSection, ChipDef::Section;
  // An amount below the smallest chip gets that chip as both ends.
  EXPECT_EQ(getSection(5), (Section{10, 10}));
  EXPECT_EQ(getSection(80), (Section{80, 100}));
  EXPECT_EQ(getSection(4'999'999), (Section{2'000'000, 5'000'000}));
  EXPECT_THROW(getSection(5'000'000), Error);
}

TEST(RoomStakes, StepsAreNumberedFromOne) {
  const std::int64_t steps[] = {500, 20'000}, multiples[] = {5, 10, 15};
  const RoomStakes room{.min_bet = 100, .extra1 = steps, .extra2 = multiples};
  EXPECT_EQ(niu100Def::getFillScore(room, 1), 500);
  EXPECT_EQ(dnDef::getDoubleTimes(room, 3), 15);
  EXPECT_EQ(dot21Def::getMaxBetScore(room), 100'000);
  // Steps count from one, so 3 is past the end of two steps and 0 lies before the first.
  EXPECT_EQ(failureOf([&] { bmwDef::getFillScore(room, 3); }), "index:3");
  EXPECT_EQ(failureOf([&] { zjhLogic::getFillScore(room, 0); }), "no find index:0");
}

TEST(Wheels, EachIconFillsItsShareOfTheCells) {
  for (int icon = 1; icon <= bmwDef::kIconCount; ++icon) {
    EXPECT_EQ(std::ranges::count(bmwDef::iconCfg, icon), 4) << icon;
  }
  for (int icon = 1; icon <= fqzsDef::kIconCount; ++icon) {
    EXPECT_EQ(std::ranges::count(fqzsDef::iconCfg, icon), icon <= 8 ? 3 : 1) << icon;
  }
}

TEST(GameDef, NamesHeadsAndScoreFonts) {
  // Stands in for the disk and knows just the picture of head 3, so head 4 must fail.
  const auto exists = [](std::string_view path) { return path.ends_with("_3.png"); };
  EXPECT_EQ(GameDef::getHeadPath(3, exists), "res/hall/player_info/head/head_3.png");
  EXPECT_EQ(failureOf([&] { GameDef::getHeadPath(4, exists); }),
            "no find path: res/hall/player_info/head/head_4.png");
  EXPECT_EQ(GameDef::getFontPathByScore(0), "res/font/hui_font.fnt");
  EXPECT_EQ(GameDef::getFontPathByScore(1), "res/font/jinhuang_font.fnt");
}

}  // namespace
}  // namespace pemo
