/*
 * Follows two fish through insert, refresh, retrieve and remove in a tree whose centre is (100,
 * 50).
 */
#include "rules/fishing/quad_tree.h"

#include <gmock/gmock.h>

namespace pemo {
namespace {

using testing::ElementsAre;

TEST(QuadTree, FollowsFishThatAreOnTheScreen) {
  QuadTree tree({0, 0, 200, 100});
  tree.insert({1, {90, 70, 20, 10}, true});
  tree.insert({2, {10, 70, 20, 10}, true});
  tree.refresh();
  // x = 100 already belongs to the right half.
  EXPECT_THAT(tree.retrieve({100, 50}), ElementsAre(1));
  EXPECT_THAT(tree.retrieve({99, 50}), ElementsAre(1, 2));

  tree.insert({1, {150, 10, 20, 10}, true});
  // This box is off the screen, so fish 2 must stay findable at its old place.
  tree.insert({2, {-90, 70, 20, 10}, false});
  tree.refresh();
  EXPECT_THAT(tree.retrieve({99, 50}), ElementsAre(2));
  EXPECT_THAT(tree.retrieve({100, 49}), ElementsAre(1));

  tree.remove(1);
  EXPECT_THAT(tree.retrieve({100, 49}), ElementsAre());
}

}  // namespace
}  // namespace pemo
