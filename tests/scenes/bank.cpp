#include "tests/support/bank.h"

#include "sandbox/features/sign_in.h"
#include "tests/scenes/scene.h"

namespace pemo {
namespace {

void tourPages(World& world, const Shoot& shoot, int agentLevel) {
  world.sandbox.accounts.ready().role.agent_level = agentLevel;
  world.toHall();
  enterBank(world);
  world.driver().drag("Slider_1", {-70, 0});
  shoot("take");
  world.tap("btn_4");
  shoot("save");
  world.tap("btn_5");
  world.fill("image_4_turn_bg", "100287");
  world.fill("image_4_gold_bg", "1680000");
  shoot("transfer");
  world.tap("btn_7");
  shoot("log");
  world.tap("btn_8");
  shoot("password");
}

}  // namespace

Scenes bankScenes() {
  return {
      {"bank", [](World& world, const Shoot& shoot) { tourPages(world, shoot, 0); }},
      {"bank_agent", [](World& world, const Shoot& shoot) { tourPages(world, shoot, 1); }},
      {"sign_in_vip",
       [](World& world, const Shoot& shoot) {
         sandbox::DailySignIn::setDaysSigned(world.sandbox.accounts.ready(), 16);
         world.toHall();
         world.open("LayerDaySignIn");
         shoot("open");
         world.tap("content2/Button_38");
         world.tap("content2/Button_38_0_0");
         shoot("signed");
       }},
  };
}

}  // namespace pemo
