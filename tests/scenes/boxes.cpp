#include "ui/boxes/boxes.h"

#include "engine/stage.h"
#include "tests/scenes/scene.h"
#include "ui/busy_overlay.h"

namespace pemo {
namespace {

void showBoxes(World& world, const Shoot& shoot, bool portrait) {
  world.toLogin();
  Context& context = world.context();
  Boxes boxes(context.stage, context.tables, [portrait] { return portrait; });
  const auto look = [&](std::string_view kind) {
    world.settle();
    shoot(kind);
    boxes.box.close();
  };

  boxes.box.showDefaultUI("游戏中，是否退出游戏？", nullptr);
  look("box");
  boxes.box.showTiyanUI("手气不错！要去正式场赢取真正属于您的金币吗？", nullptr);
  look("box_trial");
  boxes.tips.show("网络不稳定，请稍后重试!!!");
  look("tip");
  (portrait ? boxes.gameTips2 : boxes.gameTips).show();
  look("tip_game");
  boxes.fly.show("恭喜您获得 8万 金币！");
  look("toast");
  boxes.fly.close();

  BusyOverlay& overlay = portrait ? context.busy.PortraitLoadingUIMgr : context.busy.LoadingUIMgr;
  overlay.show("scene");
  world.step(0.6);
  look("busy");
  overlay.closeAll();
  if (portrait) return;

  context.busy.LoginLoadingUIMgr.show("scene");
  look("busy_login");
  context.busy.LoginLoadingUIMgr.closeAll();
  boxes.sureBox.showDefaultUI("确定向玩家 清风明月 赠送 5万 金币吗？", nullptr);
  look("box_sure");
  boxes.tips.show_hall("");
  look("tip_hall");
  boxes.add_sub_tips.show(context.stage.scene(), "+12800", AddSubTips::Kind::gain, Vec2{560, 140});
  boxes.add_sub_tips.show(context.stage.scene(), "-5000", AddSubTips::Kind::loss, Vec2{800, 140});
  for (Node* label : context.stage.scene().children()) {
    if (label->name().starts_with("add_sub_tips")) label->setZOrder(100);
  }
  look("money");
  world.step(1);
  boxes.errorTrackBack.show("error in timer: no fine node:Button_sure");
  look("error");
}

}  // namespace

Scenes boxesScenes() {
  return {
      {"boxes", [](World& world, const Shoot& shoot) { showBoxes(world, shoot, false); }},
      {"boxes_portrait", [](World& world, const Shoot& shoot) { showBoxes(world, shoot, true); }},
  };
}

}  // namespace pemo
