/*
 * Plays the share lottery from purchase to draw, plus a bet rebate and a red packet. The draw
 * scenes steer the sandbox's script: it holds the other buyers back, fixes the lucky number once
 * the player's shares are known, then lets the buyers rush the round to its end.
 */
#include "sandbox/features/share_lottery.h"

#include "sandbox/features/bet_rebate.h"
#include "sandbox/features/red_packets.h"
#include "tests/scenes/scene.h"

namespace pemo {
namespace {

constexpr int kFirstRoom = sandbox::ShareLottery::kFirstRoom;

sandbox::ShareLottery& lottery(World& world) {
  return world.sandbox.feature<sandbox::ShareLottery>();
}

void openLottery(World& world) {
  world.toHall();
  world.tap("Button_snatch_treasure");
  world.settle();
}

/// Buys a few shares in the first tier, and makes the next draw pick one of them, or not.
void drawWithTheBuyersInAHurry(World& world, bool wins) {
  sandbox::ShareLottery& shares = lottery(world);
  // Set before the page opens, so that the round cannot fill up before the lucky number is chosen.
  shares.script.buyersAway = true;
  openLottery(world);
  world.tap("Button_add");
  world.tap("Button_attend");
  world.tap("btn_confirm");
  // Read after the purchase is confirmed. A winning draw takes the first of these numbers, so the
  // player must hold at least one share by now.
  const std::vector<int> own = shares.sharesOf(world.account(), kFirstRoom);
  // Finds the lowest number from 1 up that the player does not hold: with shares 1, 2 and 4 it
  // stops at 3.
  int other = 1;
  while (std::ranges::count(own, other) > 0) ++other;
  shares.script.luckyNumbers[kFirstRoom] = wins ? own.front() : other;
  // The buyers come back only once the lucky number is in place. The short pause and the large
  // purchases bring the draw within the wait below.
  shares.script.buyersAway = false;
  shares.script.buyerSeconds = 0.05;
  shares.script.mostByBuyer = 40;
  world.untilVisible("Layer_box", 30);
}

void tourTheLottery(World& world, const Shoot& shoot) {
  openLottery(world);
  shoot("home");
  world.tap("Button_add");
  world.tap("Button_add");
  world.tap("Button_attend");
  shoot("receipt");
  world.tap("btn_confirm");
  world.tap("Button_history");
  world.tap("Button_3_second");
  world.step(1);
  shoot("history");
  world.tap("Button_my");
  world.tap("Button_4_first");
  world.step(1);
  shoot("entries");
  world.tap("Panel_my_item/Button_all");
  shoot("details");
  world.tap("layer_details/btn_confirm");
  world.tap("Button_rule");
  shoot("rules");
}

void watchTheDraw(World& world, const Shoot& shoot, bool wins) {
  drawWithTheBuyersInAHurry(world, wins);
  world.step(0.9);
  shoot("spin");
  world.step(2.2);
  shoot(wins ? "won" : "lost");
}

void claimTheRebate(World& world, const Shoot& shoot) {
  world.toHall();
  world.open("LayerBetRebate");
  world.step(0.6);
  shoot("today");
  world.tap("selectBtn2");
  shoot("yesterday");
  world.tap("sureBtn");
  world.step(0.3);
  shoot("claimed");
}

void openARedPacket(World& world, const Shoot& shoot) {
  world.toHall();
  // The packet is offered first, so the message has one to show when it opens.
  world.sandbox.feature<sandbox::RedPackets>().offer(world.account());
  world.open("layer_hall_redpack_msg");
  shoot("closed");
  world.tap("Button_chai");
  world.step(1);
  shoot("opened");
}

}  // namespace

Scenes share_lotteryScenes() {
  return {{"share_lottery", tourTheLottery},
          {"share_lottery_draw_won",
           [](World& world, const Shoot& shoot) { watchTheDraw(world, shoot, true); }},
          {"share_lottery_draw_lost",
           [](World& world, const Shoot& shoot) { watchTheDraw(world, shoot, false); }},
          {"bet_rebate_claim", claimTheRebate},
          {"red_packet_open", openARedPacket}};
}

}  // namespace pemo
