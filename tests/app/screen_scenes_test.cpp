// The gallery's picture of a screen that shows what it is given, or what the server pushes, is of
// that screen filled as a player sees it: its scene must not open it empty.

#include "tests/scenes/scene.h"
#include "tests/support/world_test.h"

namespace pemo {
namespace {

struct Filled {
  std::string screen;
  std::string label;  ///< Shown, and not `empty`.
  std::string empty;  ///< What the label reads when the screen was given nothing.
};

void PrintTo(const Filled& filled, std::ostream* out) { *out << filled.screen; }

class ScreenScene : public WorldTest, public testing::WithParamInterface<Filled> {};

TEST_P(ScreenScene, ShowsWhatThePlayerWouldSee) {
  const Scenes scenes = allScenes();
  const auto scene = std::ranges::find(scenes, GetParam().screen, &Scene::name);
  ASSERT_NE(scene, scenes.end());
  scene->play(*this, [](std::string_view) {});
  EXPECT_TRUE(isVisible(GetParam().label));
  EXPECT_NE(text(GetParam().label), GetParam().empty);
}

INSTANTIATE_TEST_SUITE_P(
    , ScreenScene,
    testing::Values(Filled{"LayerMailInfo", "layer_mail/Text_time", "0.0.0 00:00:00"},
                    Filled{"LayerMailInfo", "layer_mail/Text_title_content", ""},
                    Filled{"LayerPlayerOtherInfo", "layer_player_info_other/text_id", "0"},
                    Filled{"LayerShopAgent", "layer_shop_agent/text_id", "0"},
                    Filled{"shop_agent_card", "layer_player_info_other/show_weixin", ""},
                    Filled{"LayerChristmasYearResult", "Panel_landscape/moneyTxt", "0"},
                    Filled{"LayerChristmasYearResult", "Panel_landscape/rank_1/Text_cell_name", ""},
                    Filled{"layerFortuneTreeAlert", "layer_fortunetree_alert/txt_content", ""},
                    Filled{"layerYearAwardTicket", "layer_yearAwardTicket/txt_win1", "0"},
                    Filled{"layerYearAwardTicket", "layer_yearAwardTicket/Text_11", ""},
                    Filled{"layer_SurpBlindBoxRusult", "layer_SurpBlindBoxRusult/Text_money", ""},
                    // The draw opens over the share lottery, which has been told of its round.
                    Filled{"LayerBox", "layer_treasure/Text_nper", "第--期"}),
    [](const auto& info) { return fmt::format("{}_{}", info.param.screen, info.index); });

}  // namespace
}  // namespace pemo
