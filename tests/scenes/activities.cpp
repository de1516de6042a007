#include "sandbox/features/activities.h"

#include "sandbox/features/welfare.h"
#include "tests/scenes/scene.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

/// The hall with its activities running, and nothing over it.
void toActivities(World& world) {
  world.sandbox.feature<sandbox::Activities>().openAll();
  world.toHall();
  world.step(1);
  UIMgr& ui = world.context().ui;
  while (ui.getCurLayer()->layerName() != "layer_hall_main") ui.closeLayer(uiac::none);
  world.settle();
}

void tourTheHub(World& world, const Shoot& shoot) {
  toActivities(world);
  world.tap("btn_huodong");
  shoot("vip");
  world.tap("switch_5");
  world.step(1);
  shoot("tasks");
  world.driver().drag("switch_3", {0, 300});
  world.settle();
  world.tap("switch_7");
  shoot("share");
  world.tap("Button_url");
  shoot("qr_code");
}

void tourTheVipPage(World& world, const Shoot& shoot) {
  toActivities(world);
  world.open("LayerActivityViptequan");
  world.tap("selectBtn2");
  shoot("invite");
  world.tap("selectBtn3");
  shoot("invited");
  world.tap("selectBtn2");
  world.tap("Button_url_0");
  shoot("qr_code");
}

void spinTheWheel(World& world, const Shoot& shoot) {
  toActivities(world);
  world.tap("Button_zhuanpan");
  world.tap("btn_turn");
  world.step(1.4);
  shoot("speeding_up");
  world.step(2.8);
  shoot("slowing_down");
  world.step(2.2);
  shoot("prize");
  // The day's free spin is used up: the page offers to invite friends for more.
  world.step(2);
  world.tap("btn_turn");
  world.settle();
  shoot("no_free_spins");
}

void openTheBlindBox(World& world, const Shoot& shoot) {
  toActivities(world);
  world.tap("Button_surpBlindBox");
  world.step(1);
  shoot("waiting");
  world.tap("Button_get");
  world.step(0.75);
  shoot("opening");
  world.step(0.8);
  shoot("opened");
  world.step(2);
  shoot("result");
}

void burstAPacket(World& world, const Shoot& shoot) {
  sandbox::Welfare::grantPacket(world.sandbox.accounts.ready());
  world.toHall();
  world.untilVisible("layer_activity_fllm_main");
  world.step(1);
  world.tap("redPacket2/packet_touch");
  world.step(0.5);
  shoot("bursting");
  world.step(1);
  shoot("opened");
  world.tap("CollectButton_2");
  world.step(0.4);
  shoot("coins");
  world.step(2);
  shoot("result");
}

void drawRelief(World& world, const Shoot& shoot) {
  world.sandbox.accounts.ready().role.money = 1'000;
  toActivities(world);
  world.tap("Button_relieve");
  world.tap("getBtn");
  world.step(0.2);
  shoot("drawn");
  // Back above the floor, the player is refused.
  world.sandbox.accounts.ready().role.money = 1'000'000;
  world.step(2);
  world.tap("getBtn");
  world.settle();
  shoot("refused");
}

}  // namespace

Scenes activitiesScenes() {
  return {{"activity_hub", tourTheHub},     {"activity_vip", tourTheVipPage},
          {"activity_wheel", spinTheWheel}, {"activity_blind_box", openTheBlindBox},
          {"activity_fllm", burstAPacket},  {"activity_relief", drawRelief}};
}

}  // namespace pemo
