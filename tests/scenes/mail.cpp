// The ready account's mail, as the sandbox first fills it: read, claimed one by one and all at
// once.

#include "tests/scenes/scene.h"

namespace pemo {

Scenes mailScenes() {
  return {
      {"mail_box",
       [](World& world, const Shoot& shoot) {
         world.toHall();
         world.tap("btn_mail");
         shoot("notices");
         world.tap("Button_xitong");
         shoot("rewards");
         world.tap("mail_1");
         shoot("sales_period");
         world.tap("layer_mail/Button_get");
         world.tap("btn_get");
         world.untilVisible("layer_message_tips");
         world.settle();
         shoot("claimed_all");
         world.confirmTip();
         world.tap("Button_game");
         world.tap("cb_selectedall");
         world.tap("btn_deleted");
         shoot("empty");
       }},
      {"mail_typed",
       [](World& world, const Shoot& shoot) {
         world.toHall();
         world.tap("btn_mail");
         world.tap("mail_4");
         shoot("maintenance");
         world.tap("layer_mail/Button_sure");
         world.tap("Button_xitong");
         world.tap("mail_7");
         shoot("gift");
       }},
  };
}

}  // namespace pemo
