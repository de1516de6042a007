/*
 * Tours the yearly lottery in one pass, from the round on sale back to a waiting and a drawn one,
 * then to the purchase page. Round buttons are named after the sandbox's current round number, so
 * the script holds whatever number that is.
 */
#include "sandbox/features/lottery.h"

#include "tests/scenes/scene.h"

namespace pemo {

Scenes lotteryScenes() {
  return {
      {"lottery",
       [](World& world, const Shoot& shoot) {
         world.toHall();
         world.open("LayerYearAwardMain");
         world.step(1);
         shoot("selling");
         auto& lottery = world.sandbox.feature<sandbox::Lottery>();
         // With a current round of 12 this taps round_11, and the later tap picks round_10.
         world.tap(fmt::format("round_{}", lottery.current().number - 1));
         shoot("waiting");
         world.tap(fmt::format("round_{}", lottery.current().number - 2));
         shoot("drawn");
         world.tap("btn_ticket");
         shoot("codes");
         world.tap("layer_yearAwardTicket/closeBtn");
         world.tap("btn_money");
         shoot("coupon");
         world.tap("layer_yearAwardReback/closeBtn");
         world.tap("btn_rule");
         shoot("rules");
         world.tap("layer_yearAwardRule/closeBtn");
         // Returns from the drawn round to the current one, where the purchase is made.
         world.tap(fmt::format("round_{}", lottery.current().number));
         world.tap("btn_buy");
         world.tap("Button_add");
         shoot("buy");
       }},
  };
}

}  // namespace pemo
