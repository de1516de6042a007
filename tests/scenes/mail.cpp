// The ready account's mail, as the sandbox first fills it: read, claimed one by one and all at
// once.

#include "sandbox/features/mail.h"

#include "base/time_ex.h"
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
         // The reader's toast still flies over the total a moment longer.
         world.until([&world] { return world.toast().empty(); }, 10, "the toast to go");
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
      {"mail_crowded",
       [](World& world, const Shoot& shoot) {
         world.toHall();
         // A present of many parts, and a notice dated by a server clock that runs ahead.
         email present{.title = "周年庆典礼包", .content = "感谢您一年来的陪伴，周年礼包请查收！"};
         for (const std::int64_t coins : {18'888, 8'888, 6'666, 5'000, 2'000, 1'000})
           present.attachments.push_back({1, coins});
         const DateTime today = Time::toDate(world.clock.now());
         email notice{.title = "版本更新公告",
                      .content = "新版本已上线，更新后即可体验全新玩法。",
                      .recv_time = {today.year + 1, 12, 28, 23, 59, 59}};
         auto& mailbox = world.sandbox.feature<sandbox::Mailbox>();
         mailbox.deliver(world.account(), present);
         mailbox.deliver(world.account(), notice);
         world.settle();
         world.tap("btn_mail");
         shoot("notices");
         world.tap("Button_xitong");
         world.tap("mail_8");
         shoot("present");
         world.driver().drag("ScrollView_award", {-400, 0});
         world.step(1);
         shoot("present_end");
       }},
  };
}

}  // namespace pemo
