/*
 * Pins down the order of the shop's agents by scripting its random draws. The order takes its
 * randomness as a function of a low and a high bound; Draws supplies one that hands out listed
 * numbers in turn and checks each against the bounds. With the numbers known, the shuffle, the
 * coin and the favoured place can be traced by hand.
 */
#include "views/shop/agent_order.h"

#include <deque>

#include <gmock/gmock.h>

namespace pemo {
namespace {

using testing::ElementsAre;

constexpr std::uint64_t kFavoured = 23666;

std::vector<agent_item2> agents(std::initializer_list<std::uint64_t> ids) {
  std::vector<agent_item2> list;
  for (const std::uint64_t id : ids)
    list.push_back({.role_id = id, .nickname = std::to_string(id)});
  return list;
}

std::vector<std::uint64_t> idsOf(const std::vector<agent_item2>& list) {
  std::vector<std::uint64_t> ids;
  for (const agent_item2& agent : list) ids.push_back(agent.role_id);
  return ids;
}

/// Gives the draws that a test scripts, each checked against the range that the order asks for.
class Draws {
 public:
  explicit Draws(std::initializer_list<int> values) : values_(values) {}

  // The function keeps a pointer to this object, which must outlive it. When the script runs out,
  // the test fails and the low bound is returned, so the order still gets a legal number.
  AgentOrder::Draw draw() {
    return [this](int low, int high) {
      EXPECT_FALSE(values_.empty()) << "an unexpected draw";
      const int value = values_.empty() ? low : values_.front();
      if (!values_.empty()) values_.pop_front();
      EXPECT_GE(value, low);
      EXPECT_LE(value, high);
      return value;
    };
  }
  bool usedUp() const { return values_.empty(); }

 private:
  std::deque<int> values_;
};

TEST(AgentOrder, AnAgentListedTwiceUnderOneNicknameIsShownOnce) {
  auto list = agents({1, 2, 3});
  list[2].nickname = list[0].nickname;
  EXPECT_THAT(idsOf(AgentOrder::uniqueByNickname(list)), ElementsAre(1, 2));
}

TEST(AgentOrder, TheFavouredAgentTakesADrawnPlaceOrTheLastWhenTheListIsShorter) {
  struct Case {
    std::vector<agent_item2> list;
    std::initializer_list<int> draws;  ///< The swaps of the shuffle, the coin, then the place.
    std::vector<std::uint64_t> shown;
  };
  // In the first row three draws swap each entry with itself, the coin 1 says yes, and place 5
  // lies beyond three entries, so 23666 goes last. In the second, place 1 swaps it with the 2.
  // With nobody to favour the coin is still drawn, but no place.
  const Case cases[] = {
      {agents({kFavoured, 2, 3}), {0, 1, 2, 1, 5}, {2, 3, kFavoured}},
      {agents({2, 3, kFavoured, 4}), {0, 1, 2, 3, 1, 1}, {kFavoured, 3, 2, 4}},
      {agents({2, kFavoured, 3}), {0, 1, 2, 2}, {2, kFavoured, 3}},  // The coin says no.
      {agents({2, 3}), {1, 0, 1}, {2, 3}},                           // Nobody to favour.
  };
  for (const Case& c : cases) {
    auto list = c.list;
    Draws draws(c.draws);
    EXPECT_EQ(idsOf(AgentOrder::rankSort(list, kFavoured, draws.draw())), c.shown);
    EXPECT_TRUE(draws.usedUp());
  }
}

TEST(AgentOrder, ShowsEightAndLeavesTheRestShuffledInPlace) {
  auto list = agents({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  // Entry i is swapped with the drawn index: the 1 travels to the end, and the draw of 0 brings it
  // back to the front, leaving 2 last.
  Draws draws({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 2});
  const auto shown = AgentOrder::rankSort(list, kFavoured, draws.draw());
  EXPECT_EQ(shown.size(), 8);
  EXPECT_THAT(idsOf(list), ElementsAre(1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 2));
  EXPECT_THAT(idsOf(shown), ElementsAre(1, 3, 4, 5, 6, 7, 8, 9));

  std::vector<agent_item2> none;
  EXPECT_TRUE(AgentOrder::rankSort(none, kFavoured, Draws({}).draw()).empty());
}

TEST(AgentOrder, AgentsAddedLaterAreAllTakenOrEightOfThemAtRandom) {
  Draws none({});
  EXPECT_THAT(idsOf(AgentOrder::dealt(agents({5, 6, 7, 8, 9, 10, 11, 12}), none.draw())),
              ElementsAre(5, 6, 7, 8, 9, 10, 11, 12));

  // Nine entries take nine swaps: the first trades 1 for 9, the others change nothing, and the 1,
  // now last, is cut.
  Draws swaps({8, 1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_THAT(idsOf(AgentOrder::dealt(agents({1, 2, 3, 4, 5, 6, 7, 8, 9}), swaps.draw())),
              ElementsAre(9, 2, 3, 4, 5, 6, 7, 8));
  EXPECT_TRUE(swaps.usedUp());
}

}  // namespace
}  // namespace pemo
