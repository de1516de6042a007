/*
 * Opens the two ranking pages, scrolls the wealth list to reach a player's card, and claims a
 * reward on the bets page. List items are reached by index through tapItem.
 */
#include "engine/widgets/list_view.h"
#include "tests/scenes/scene.h"

namespace pemo {
namespace {

void tapItem(World& world, std::string_view list, std::size_t index) {
  // The item's centre is converted from its own space to world space, so the tap follows the item
  // wherever the list has scrolled it.
  Node& item = world.driver().find(list)->as<ListView>().item(index);
  world.driver().tapAt(item.toWorld(item.size().centre()));
  world.settle();
}

}  // namespace

Scenes rankScenes() {
  return {
      {"rank_card",
       [](World& world, const Shoot& shoot) {
         world.toHall();
         world.tap("btn_rank");
         world.step(2);
         world.driver().drag("ListView_rank", {0, 300});
         world.step(1);
         shoot("scrolled");
         // Undoes the drag, so that the item tapped next is back in view.
         world.driver().find("ListView_rank")->as<ListView>().jumpToStart();
         tapItem(world, "ListView_rank", 1);
         shoot("card");
       }},
      {"rank_bets",
       [](World& world, const Shoot& shoot) {
         world.toHall();
         world.tap("btn_lh");
         world.tap("selectBtn2");
         shoot("previous");
         world.tap("sureBtn");
         shoot("claimed");
         world.step(2);
         world.tap("ruleBtn");
         shoot("rules");
       }},
  };
}

}  // namespace pemo
