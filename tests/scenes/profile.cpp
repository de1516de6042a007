/*
 * Drives the player's own pages: editing the profile, an agent's profile, a guest's settings and
 * the reward for sharing. Only the first scene takes named pictures; the others just leave the
 * page they end on.
 */
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "tests/scenes/scene.h"
#include "ui/ui_mgr.h"

namespace pemo {

Scenes profileScenes() {
  return {
      {"profile",
       [](World& world, const Shoot& shoot) {
         world.toHall();
         world.tap("layer_hall_main/headClick");
         world.fill("image_sign_bg/edit", "今天手气不错，一起来玩！");
         world.tap("checkBox_woman");
         shoot("edited");
         world.tap("btn_head_upload");
         world.tap("row_2/image_head_103");
         shoot("picker");
       }},
      {"profile_agent",
       [](World& world, const Shoot&) {
         world.signIn(sandbox::Accounts::kAgentName);
         // Closes layers without animation until the hall is on top, so the tap below reaches the
         // hall's own head button.
         UIMgr& ui = world.context().ui;
         while (ui.getCurLayer()->layerName() != "layer_hall_main") ui.closeLayer(uiac::none);
         world.tap("layer_hall_main/headClick");
       }},
      {"settings_guest",
       [](World& world, const Shoot&) {
         world.toHall();
         // A reference to the live session, edited after the hall has opened but before the
         // settings page is built, so that page opens on a guest with no mobile number.
         SessionRecord& session = world.context().user.getUserData();
         session.account_type = LoginType::tmp;
         session.roleInfo.mobile.clear();
         world.tap("layer_hall_main/btn_set");
       }},
      {"share_reward",
       [](World& world, const Shoot&) {
         world.toHall();
         world.open("LayerShare");
         world.tap("Button_1");
         // Replays the trip to the other app and back in order: background, foreground, then the
         // share result. The scene then waits for the connection before it settles on the outcome.
         world.driver().host("applicationDidEnterBackground");
         world.driver().host("applicationWillEnterForeground");
         world.driver().host("onWeixinShared", {"0"});
         world.until([&world] { return world.context().net.isConnected(); }, 10, "the reconnect");
         world.settle();
       }},
  };
}

}  // namespace pemo
