/*
 * Checks the counting behind the tree page and the table of level steps that the session keeps.
 * The first test feeds tree states straight to free functions, so it needs no page and no server.
 * The second writes through one short-lived Levels and reads through others made on the same
 * UserData, so the steps have to live in the session.
 */
#include "views/activity/fortune_tree/tree.h"

#include <gmock/gmock.h>

#include "services/session/user_data.h"
#include "tests/support/temp_dir.h"

namespace pemo::fortune_tree {
namespace {

TEST(TreeSteps, CountWhatIsLeftAndFillTheBar) {
  struct Case {
    TreeState tree;
    int rowFertilizer;
    std::int64_t waterings, fertilisings;
    float percent;
  };
  // Water is counted in units of which one watering gives 100, so 4400 missing units are 44
  // waterings. In the second case one fertilising adds 100 to both sides of the bar: 4500 of 8900.
  // In the last, the difference is 4294967295, which needs 64 bits, and adding 99 before dividing
  // rounds a part watering up.
  for (const Case& c : {
           Case{{.cur_water_count = 4400, .total_water_count = 8800, .total_fertilizer_count = 1},
                1,
                44,
                1,
                50},
           Case{{.cur_water_count = 4400,
                 .cur_fertilizer_count = 1,
                 .total_water_count = 8800,
                 .total_fertilizer_count = 1},
                1,
                44,
                0,
                100.f * 4500 / 8900},
           Case{{.cur_water_count = 8850, .total_water_count = 8800, .total_fertilizer_count = 1},
                1,
                0,
                1,
                100},
           Case{{.cur_water_count = 50, .cur_fertilizer_count = 3, .total_water_count = 0},
                1,
                0,
                0,
                0},
           Case{{.cur_water_count = INT32_MIN,
                 .cur_fertilizer_count = INT32_MIN,
                 .total_water_count = INT32_MAX,
                 .total_fertilizer_count = INT32_MAX},
                INT32_MAX,
                (std::int64_t{INT32_MAX} - INT32_MIN + 99) / 100,
                std::int64_t{INT32_MAX} - INT32_MIN,
                0},
       }) {
    EXPECT_EQ(wateringsLeft(c.tree), c.waterings);
    EXPECT_EQ(fertilisingsLeft(c.tree), c.fertilisings);
    EXPECT_NEAR(barPercent(c.tree, c.rowFertilizer), c.percent, 1e-3);
  }
  EXPECT_EQ(inHundreds(8850), "88.5");
  EXPECT_EQ(inHundreds(5'000'000), "50000");
  EXPECT_EQ(inHundreds(123'456'789), "1234567.89");
}

TEST(TreeSteps, TheSessionKeepsTheServersStepsByPosition) {
  const TempDir dir;
  UserData user(dir.path());
  Levels(user).take({{1, 10, 0, 11},
                     {2, 20, 0, 22},
                     {3, 30, 0, 33},
                     {4, 40, 0, 44},
                     {5, 50, 0, 55},
                     {6, 60, 0, 66},
                     {7, 70, 0, 77}});
  // A shorter list replaces just the positions it holds: step 1 now pays 1, while step 2 still
  // pays 22.
  Levels(user).take({{1, 1, 0, 1}});
  const Levels levels(user);
  EXPECT_EQ(levels.row(1).reward, 1);
  EXPECT_EQ(levels.row(2).reward, 22);
  EXPECT_EQ(levels.row(9).reward, 66);  // Past the table: the last step.
  // Negative numbers from the server come out as zero.
  EXPECT_EQ(levels.state(-4, 0, 0, 0, -1, -1).level, 0);
  EXPECT_EQ(levels.state(-4, 0, 0, 0, -1, -1).left_water_count, 0);
  // Purging brings the built-in steps back for a Levels made afterwards.
  user.purge();
  EXPECT_EQ(Levels(user).row(1).reward, 388'000);
  // A page that was open when the session ended draws on with what it had.
  EXPECT_EQ(levels.row(2).reward, 22);
}

}  // namespace
}  // namespace pemo::fortune_tree
