// Every registered screen, as it opens on the sandbox's data.

#include "views/screens.h"

#include "sandbox/features/christmas.h"
#include "sandbox/features/fortune_tree.h"
#include "sandbox/features/lottery.h"
#include "sandbox/features/rankings.h"
#include "sandbox/features/share_lottery.h"
#include "sandbox/features/shop.h"
#include "services/session/common_red_point.h"
#include "services/session/user_data.h"
#include "tests/scenes/scene.h"
#include "ui/screen_arguments.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "views/activity/blind_box/blind_box.h"
#include "views/activity/fortune_tree/tree.h"
#include "views/rank/rank_rules.h"

namespace pemo {
namespace {

using Opener = std::function<void(World& world, const std::string& name)>;

/// Pushes the screen with what its opener in play would give it.
template <class Argument>
Opener with(std::function<Argument(World&)> argument) {
  return [argument = std::move(argument)](World& world, const std::string& name) {
    world.context().ui.pushLayer(name, uiac::ac1, argument(world));
    world.settle();
  };
}

/// The mailbox opens a mail of its list: the newest that carries coins.
MailArgument mailWithCoins(World& world) {
  const auto& mails = world.context().user.getUserData().emails;
  const auto found = std::ranges::find_if(mails, CommonRedPoint::carriesCoins);
  require(found != mails.end(), "no mail carries coins");
  return *found;
}

/// The page of a round opens the player's codes of that round: here the last drawn round in which
/// the player holds codes.
int roundWithCodes(World& world) {
  auto& rounds = world.sandbox.feature<sandbox::Lottery>().rounds();
  const auto found = std::ranges::find_if(rounds.rbegin(), rounds.rend(), [&](const auto& round) {
    return round.winningCodes[0].has_value() && round.codes.contains(world.account().role.id);
  });
  require(found != rounds.rend(), "the player holds no codes of a drawn round");
  return found->number;
}

/// The screens that show what they are given, or what the server pushes before they open.
const std::map<std::string, Opener, std::less<>>& openers() {
  static const std::map<std::string, Opener, std::less<>> table{
      {"LayerMailInfo", with<MailArgument>(mailWithCoins)},
      {"LayerPlayerOtherInfo", with<PlayerCardArgument>([](World& world) {
         return RankRules::cardOf(
             world.sandbox.feature<sandbox::Rankings>().wealthRanking().rich_list.front());
       })},
      {"LayerShopAgent", with<PlayerCardArgument>([](World& world) {
         return world.sandbox.feature<sandbox::Shop>().agents.agent_list.front();
       })},
      {"LayerTask", with<TaskListArgument>(
                        [](World& world) { return world.context().user.getUserData().tasks; })},
      {"layerYearAwardTicket", with<int>(roundWithCodes)},
      {"layerYearAwardBuy", with<int>([](World& world) {
         return world.sandbox.feature<sandbox::Lottery>().current().number;
       })},
      {"layer_SurpBlindBoxRusult",
       with<BlindBoxPrize>([](World&) { return BlindBoxPrize{88'888}; })},
      // The share lottery opens it on the draw of the round that it shows. The buyers hurry that
      // round to its end, and buy the next one at their usual pace.
      {"LayerBox",
       [](World& world, const std::string&) {
         auto& lottery = world.sandbox.feature<sandbox::ShareLottery>();
         lottery.script.buyerSeconds = 0.05;
         lottery.script.mostByBuyer = 40;
         world.tap("Button_snatch_treasure");
         world.untilVisible("Layer_box", 30);
         lottery.script = {};
       }},
      // It opens itself on the reward of a catch game.
      {"LayerChristmasYearResult",
       [](World& world, const std::string&) {
         world.sandbox.feature<sandbox::ChristmasYear>().reward(world.account());
         world.untilVisible("layer_christmasYearResult2");
       }},
      // The tree's page opens it on the alert that waits for the player.
      {"layerFortuneTreeAlert",
       [](World& world, const std::string&) {
         auto& tree = world.sandbox.feature<sandbox::FortuneTree>();
         tree.openAll();
         auto& record = tree.treeOf(world.account());
         record.inviteRewardType = fortune_tree::TASK_INVITE_ONE;
         record.inviteName = "小鱼儿";
         world.open("layerFortuneTreeMain");
         world.untilVisible("layer_fortunetree_alert");
       }},
  };
  return table;
}

}  // namespace

Scenes screensScenes() {
  UI registry;
  registerScreens(registry);
  Scenes scenes;
  for (const auto& [name, entry] : registry.entries()) {
    scenes.push_back({name, [name, place = entry.place](World& world, const Shoot&) {
                        place == UI::Place::login ? world.toLogin() : world.toHall();
                        const auto opener = openers().find(name);
                        if (opener == openers().end()) {
                          world.open(name);
                        } else {
                          opener->second(world, name);
                        }
                        world.step(1);
                      }});
  }
  return scenes;
}

}  // namespace pemo
