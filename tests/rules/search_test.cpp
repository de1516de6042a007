#include <gmock/gmock.h>

#include "rules/search/recursion.h"
#include "rules/search/traverse.h"
#include "tests/rules/failure.h"

namespace pemo {
namespace {

using Search = Traverse<int>;
using Picks = std::vector<std::vector<int>>;

int sum(std::span<const int> numbers) { return std::accumulate(numbers.begin(), numbers.end(), 0); }

struct TraverseTest : testing::Test {
  const Picks groups{{1, 2, 3}, {1, 2, 3}, {1, 2, 3}};
  SimulatedClock clock;
  Log log;
  Search search{clock, log};

  TraverseTest() {
    search.setFinishFunc([](Search::Pick) { return true; });
  }
};

TEST_F(TraverseTest, FindsWhatTheCartesianProductHoldsInItsOrder) {
  const Picks uneven{{5, 1, 4}, {2, 7}, {6, 3, 1, 2}, {4, 1, 3}};
  Picks expected;
  for (const int a : uneven[0])
    for (const int b : uneven[1])
      for (const int c : uneven[2])
        for (const int d : uneven[3])
          if (a + b + c + d == 13) expected.push_back({a, b, c, d});

  search.setResultCount(std::nullopt);
  search.setGirdFunc([](Search::Pick pick, int next) { return sum(pick) + next <= 13; });
  search.setFinishFunc([](Search::Pick pick) { return sum(pick) == 13; });
  EXPECT_EQ(search.run(uneven), expected);
  EXPECT_GT(expected.size(), 5u);
}

TEST_F(TraverseTest, CountsItsWorkAndNeverPrunesTheFirstGroup) {
  search.setGirdFunc([](Search::Pick, int next) { return next != 2; });
  search.setFinishFunc([](Search::Pick) { return false; });
  EXPECT_EQ(search.run(groups), Picks{});
  EXPECT_EQ(search.counters().execute_count, 3 + 6 + 12);
  EXPECT_EQ(search.counters().check_count, 12);
  EXPECT_EQ(search.counters().out_count, 3 + 6);
  EXPECT_EQ(log.history().back(), "------搜索无结果");
}

TEST_F(TraverseTest, EndsForGoodAtItsResultCount) {
  search.setResultCount(2);
  EXPECT_EQ(search.run(groups), (Picks{{1, 1, 1}, {1, 1, 2}}));
  EXPECT_EQ(search.run(groups).size(), 2u);
  EXPECT_EQ(search.counters().execute_count, 4);
}

TEST_F(TraverseTest, ExtendsOnlyThePartialPicksThatItRejects) {
  search.setMeetGirdCount(1);
  search.setResultCount(std::nullopt);
  search.setFinishFunc([](Search::Pick pick) { return sum(pick) == 3; });
  EXPECT_EQ(search.run(groups), (Picks{{1, 1, 1}, {1, 2}, {2, 1}, {3}}));
}

TEST_F(TraverseTest, KeepsWhatItFoundBeforeTheTimeLimit) {
  search.setResultCount(std::nullopt);
  search.setFinishFunc([this](Search::Pick) {
    clock.advance(1);
    return true;
  });
  EXPECT_EQ(search.run(groups, 2), (Picks{{1, 1, 1}, {1, 1, 2}}));
  EXPECT_TRUE(search.isOver());
}

TEST_F(TraverseTest, HasNothingToVisitWithoutCandidates) {
  EXPECT_EQ(search.run({}), Picks{});
  EXPECT_EQ(search.run({{}, {1}}), Picks{});
  EXPECT_EQ(failureOf([&] { search.getGirdData(1, 1); }), "group:1, index:1");
}

TEST(Recursion, KeepsCandidatesGreedilyAndResultsOverRuns) {
  Log log;
  Recursion<int> scan(log);
  scan.setMeetFunc([](const auto& queue) { return sum(queue) <= 10; });
  scan.setFinishFunc([](const auto& queue) { return sum(queue) == 10; });
  EXPECT_EQ(scan.run({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), (Picks{{1, 2, 3, 4}, {10}}));
  EXPECT_EQ(scan.run({11, 4, 6}), (Picks{{1, 2, 3, 4}, {10}, {4, 6}, {4, 6}}));
}

}  // namespace
}  // namespace pemo
