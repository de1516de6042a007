/*
 * Checks how picture paths are made from head ids, where the list builders put their cells, and
 * how long a trail lives. Cells come from cells() as unattached panels 100 wide and are handed to
 * the builder, which tags them from 1 on in the order given. Positions are cell centres measured
 * from the bottom left.
 */
#include "ui/common_func.h"

#include "engine/widgets/page_view.h"
#include "tests/engine/stage_fixture.h"
#include "ui/builders.h"

namespace pemo {
namespace {

class CommonFuncTest : public StageTest {
 protected:
  CommonFunc::Cells cells(std::vector<float> heights) {
    CommonFunc::Cells made;
    for (const float height : heights) made.push_back(scene().make<Panel>(Size{100, height}));
    return made;
  }
};

TEST_F(CommonFuncTest, AHeadIdEntersAPathOnlyAsTheNumberOfAPicture) {
  EXPECT_EQ(CommonFunc::headPicture(stage, "2003"), "res/hall/player_info/head/head_2003.png");
  // An empty id, a number that has no picture, a path, trailing text and a number too big for 64
  // bits all fall back to head 1001.
  for (const char* id : {"", "7", "../../common/coin", "1002.png", "99999999999999999999"}) {
    EXPECT_EQ(CommonFunc::headPicture(stage, id), "res/hall/player_info/head/head_1001.png") << id;
  }
}

TEST_F(CommonFuncTest, CellsAreLaidOutFromTheTopLeft) {
  const std::vector<float> seven(7, 50);
  const auto rows = CommonFunc::getScrollView({400, 300}, cells(seven), {3, 10, 2, 20});
  // Three cells fill a row, so cell 7 opens the third. Columns are 100 + 2 apart (61, 163) and
  // rows 50 + 20 (264, 194, 124).
  EXPECT_EQ(rows->content().childByTag(2)->position(), (Vec2{163, 264}));
  EXPECT_EQ(rows->content().childByTag(7)->position(), (Vec2{61, 124}));

  const auto column = CommonFunc::getScrollView({400, 300}, cells({40, 60}), {});
  EXPECT_EQ(column->content().childByTag(2)->position(), (Vec2{50, 229}));

  const auto sideways =
      CommonFunc::getScrollViewHorizontal({300, 100}, cells(seven), {.perLine = 2});
  // Here perLine counts the rows: seven cells make a row of four and one of three, and cell 5
  // opens the lower one.
  EXPECT_EQ(sideways->content().childByTag(5)->position(), (Vec2{50, 25}));

  const auto pages = CommonFunc::getPageView({200, 100}, cells(seven), {.perLine = 2}, 2);
  // Two rows of two fill a page, so the second page starts with cell 5 and cell 7 opens its lower
  // row.
  EXPECT_EQ(pages->item(1).childByTag(7)->position(), (Vec2{50, 25}));
  EXPECT_EQ(CommonFunc::getScrollView({400, 300}, {}, {}), nullptr);
}

TEST_F(CommonFuncTest, ATrailFadesAwayAfterItsTime) {
  CommonFunc::addShadow(scene().add(), {.seconds = 0.35f, .interval = 0.1f});
  run(0.45f);
  // Copies made at 0.1, 0.2 and 0.3 s join the node itself; none follows after 0.35 s.
  EXPECT_EQ(scene().children().size(), 4u);
  run(0.5f);
  EXPECT_EQ(scene().children().size(), 1u);
}

}  // namespace
}  // namespace pemo
