// The daily tasks and what they lead to: phone binding, the redeem code and the suggestion box.

#include "sandbox/features/redeem.h"
#include "services/session/user_data.h"
#include "tests/scenes/scene.h"
#include "ui/screen_arguments.h"
#include "ui/ui_mgr.h"

namespace pemo {

// Each scene is a name and a function that first brings the world to the hall, then opens a layer
// and shoots at chosen moments.
Scenes tasksScenes() {
  return {
      {"tasks_messenger",
       [](World& world, const Shoot& shoot) {
         world.toHall();
         SessionRecord& session = world.context().user.getUserData();
         // The session is written before the layer is pushed, so the layer meets these values from
         // its first frame on.
         session.account_type = LoginType::weixin;
         session.roleInfo.money = 1200;
         session.roleInfo.bank_money = 0;
         session.wx_take_times = 1;
         world.context().ui.pushOnTopLayer("LayerTask", uiac::ac1, TaskListArgument{session.tasks});
         world.settle();
         shoot("open");
         world.tap("task_999/Button_task");
         world.settle();
         shoot("taken");
       }},
      {"phone_bind_code",
       [](World& world, const Shoot& shoot) {
         world.toHall();
         world.open("LayerHallPhoneBind");
         world.fill("Image_5_0", "13912345678");
         world.tap("Button_4");
         world.step(3);
         world.fill("Image_5_1", "123456");
         shoot("");
       }},
      {"redeem",
       [](World& world, const Shoot& shoot) {
         world.toHall();
         world.open("LayerExchange");
         world.step(1);
         // Typing the sandbox's own first code rather than a literal keeps the scene valid when
         // the codes change.
         world.fill("image_enter_bg", std::string(sandbox::Redeem::kCodes[0].text));
         shoot("typed");
         world.tap("button_sure");
         // The wait is for the result and not for a fixed time, so the shot does not depend on how
         // long redeeming takes.
         world.untilVisible("layer_exchange_tips");
         world.settle();
         shoot("redeemed");
       }},
      {"suggestion",
       [](World& world, const Shoot& shoot) {
         world.toHall();
         world.open("LayerHallSuggest");
         world.fill("Image_1",
                    "希望增加更多老虎机游戏，比如水果主题的，还有每周的排行榜奖励可以再丰富一些。");
         shoot("");
       }},
  };
}

}  // namespace pemo
