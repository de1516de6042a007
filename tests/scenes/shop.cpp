/*
 * Buys goods, types an amount of the player's own, and opens an agent's card both from the shop
 * and directly. Cards share their node names, so scripts search Panel_1 for the right one by tag
 * or by label, then tap the centre of a button inside it.
 */
#include "sandbox/features/shop.h"

#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "platform/input.h"
#include "tests/scenes/scene.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

// Name and tag together pick one card, since several cards have the same name; the button is then
// looked up inside that card only. The card must already be on the page.
void tapIn(World& world, std::string_view card, int tag, std::string_view button) {
  Node* found = world.driver().find("Panel_1")->visitAll(
      [&](Node& node) { return node.name() == card && node.tag() == tag; });
  Node& target = found->findNode(button);
  world.driver().tapAt(target.toWorld(target.size().centre()));
  world.settle();
}

}  // namespace

Scenes shopScenes() {
  return {
      {"shop_goods",
       [](World& world, const Shoot& shoot) {
         world.toHall();
         world.tap("btn_shop");
         world.tap("Button_sc");
         shoot("goods");
         tapIn(world, "goods", 1, "Button_logout");
         shoot("bought");
         Node* own = world.driver().find("Panel_1")->visitAll(
             [](Node& node) { return node.name() == "goods" && node.tag() == 9; });
         // The scroll view sits two levels above the card. Casting to a reference throws if the
         // layout changes, rather than going on with the wrong node. Scrolling to the end comes
         // before typing, so the amount field is in view.
         dynamic_cast<ScrollView&>(*own->parent()->parent()).jumpToEnd();
         world.driver().type("Panel_1/amount", "88");
         world.driver().key(input::Key::enter);
         world.settle();
         shoot("own_amount");
       }},
      {"shop_agent_card",
       [](World& world, const Shoot& shoot) {
         world.toHall();
         world.tap("btn_shop");
         shoot("agents");
         // An agent who gives every contact, so that the card shows each of its lines filled.
         Node* agent = world.driver().find("Panel_1")->visitAll([](Node& node) {
           // The name is tested first, so the label is looked up on agent cards only. A node that
           // is not a Label gives null and simply does not match.
           const auto* name =
               node.name() == "agent" ? dynamic_cast<Label*>(node.getNode("Text_dl")) : nullptr;
           return name && name->text() == "金牌代理小米";
         });
         require(agent != nullptr, "the shop shows no card of the agent");
         Node& button = agent->findNode("btn_add");
         world.driver().tapAt(button.toWorld(button.size().centre()));
         world.settle();
         shoot("card");
       }},
      {"shop_agent",
       [](World& world, const Shoot&) {
         world.toHall();
         // Copies the second agent of the list and passes it to the screen directly, without going
         // through the shop page.
         const agent_item2 agent = world.sandbox.feature<sandbox::Shop>().agents.agent_list[1];
         world.context().ui.pushLayer("LayerShopAgent", uiac::ac1, agent);
         world.settle();
       }},
      {"shop_report",
       [](World& world, const Shoot&) {
         world.toHall();
         world.tap("btn_shop");
         world.tap("Button_jbyj");
       }},
  };
}

}  // namespace pemo
