#include "engine/widgets/scroll_view.h"
#include "tests/support/world_test.h"

namespace pemo {
namespace {

/// The lists whose screens switch their scroll bars off, whatever their layouts say. Each screen
/// opens over the last, whose list lies below it.
class ScrollBars : public WorldTest {
 protected:
  bool barEnabled(std::string_view path) {
    return driver().find(path)->as<ScrollView>().isScrollBarEnabled();
  }
};

TEST_F(ScrollBars, TheListsThatSwitchThemOffShowNone) {
  toHall();
  EXPECT_FALSE(barEnabled("ScrollView_1"));

  const std::pair<const char*, const char*> screens[] = {
      {"layerFortuneTreeTaskWater", "ListView_rank"},
      {"layerFortuneTreeTaskFertilizer", "ListView_rank"},
      {"layerFortuneTreeRank", "ListView_rank"},
  };
  for (const auto& [screen, list] : screens) {
    open(screen);
    EXPECT_FALSE(barEnabled(list)) << screen;
  }

  open("LayerActivityMain");
  tap("switch_5");
  settle();
  EXPECT_FALSE(barEnabled("ListView_1"));
}

}  // namespace
}  // namespace pemo
