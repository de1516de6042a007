#include "sandbox/features/fortune_tree.h"
#include "tests/support/world_test.h"

namespace pemo {
namespace {

class TreeMainPage : public WorldTest {
 protected:
  void SetUp() override {
    sandbox.feature<sandbox::FortuneTree>().openAll();
    toHall();
  }
  sandbox::FortuneTree::Tree& tree() {
    return sandbox.feature<sandbox::FortuneTree>().treeOf(account());
  }
};

TEST_F(TreeMainPage, Smoke) {
  open("layerFortuneTreeMain");
  step(1);
  EXPECT_EQ(text("Txt_water"), "1250G");
  driver().shot("/tmp/ft21_main.png");
}

}  // namespace
}  // namespace pemo
