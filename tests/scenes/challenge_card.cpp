#include "services/config/settings.h"
#include "tests/scenes/scene.h"
#include "tests/support/rooms.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

/// Takes the card of the bag's cell into its game and asks to leave it, with the target met when
/// `won` covers it.
void playCard(World& world, const Shoot& shoot, int cell, std::int64_t won = 0) {
  world.toHall();
  world.context().settings.flags.SKIP_HOT_UPDATE = true;
  world.open("LayerBackpack");
  world.tap(fmt::format("item_{}", cell));
  world.tap("Button_qr");
  world.step(3);
  shoot("entry");
  world.tap("Button_1");
  if (won > 0 && rooms(world).addMoney(world.account(), won)) {
    rooms(world).sendBalance(*world.server().connectionOf(world.account()));
    world.settle();
  }
  world.tap(cell == 1 ? "Button_close" : "Button_back");
  world.step(1);
  shoot("leave");
}

}  // namespace

Scenes challenge_cardScenes() {
  return {
      {"card_pages",
       [](World& world, const Shoot& shoot) {
         world.toHall();
         world.open("LayerActivityQueen");
         shoot("page");
         world.tap("btn_example");
         shoot("example");
         world.tap("btn_dismisshint");
         world.tap("btn_backpack");
         shoot("bag");
         world.tap("item_1");
         shoot("confirm");
       }},
      {"card_new_for_invite",
       [](World& world, const Shoot&) {
         world.toHall();
         world.context().ui.pushLayer("LayerBackpackGet", uiac::ac1, 2);
         world.settle();
       }},
      {"card_queen", [](World& world, const Shoot& shoot) { playCard(world, shoot, 1); }},
      {"card_treasure", [](World& world, const Shoot& shoot) { playCard(world, shoot, 2); }},
      {"card_treasure_met",
       [](World& world, const Shoot& shoot) { playCard(world, shoot, 2, 65'000); }},
  };
}

}  // namespace pemo
