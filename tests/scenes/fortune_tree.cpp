#include "sandbox/features/fortune_tree.h"

#include "tests/scenes/scene.h"

namespace pemo {
namespace {

sandbox::FortuneTree::Tree& treeOf(World& world) {
  auto& feature = world.sandbox.feature<sandbox::FortuneTree>();
  feature.openAll();
  return feature.treeOf(world.sandbox.accounts.ready());
}

void enterTree(World& world) {
  world.toHall();
  world.open("layerFortuneTreeMain");
  world.step(1);
}

}  // namespace

Scenes fortune_treeScenes() {
  return {
      {"fortune_tree",
       [](World& world, const Shoot& shoot) {
         treeOf(world);
         enterTree(world);
         shoot("open");
         world.tap("btn_add_water");
         world.step(0.3);
         shoot("watering");
         world.step(2);
         world.tap("btn_add_water_all");
         world.step(1.6);
         shoot("growing");
         world.step(4);
         shoot("grown");
         world.tap("btn_scratch1");
         world.step(0.4);
         shoot("scratching");
         world.step(1.4);
         shoot("scratched");
       }},
      {"fortune_tree_stages",
       [](World& world, const Shoot& shoot) {
         auto& tree = treeOf(world);
         tree = {.level = 0, .watered = 8'850, .fertilised = 0, .water = 0, .fertiliser = 0};
         tree.cards = {sandbox::FortuneTree::Card{.state = 3, .prize = 5'000},
                       {.state = 4},
                       {.state = 3, .prize = 280}};
         enterTree(world);
         shoot("needs_fertiliser");
         world.sandbox.feature<sandbox::FortuneTree>().treeOf(world.sandbox.accounts.ready()) = {
             .level = 6, .watered = 0, .water = 3'200, .fertiliser = 5};
         world.tap("closeBtn");
         world.open("layerFortuneTreeMain");
         world.step(1);
         shoot("full_grown");
       }},
      {"fortune_tree_pages",
       [](World& world, const Shoot& shoot) {
         auto& tree = treeOf(world);
         tree.inviteRewardType = 1;
         tree.inviteName = "小鱼儿";
         enterTree(world);
         shoot("alert");
         world.tap("btn_get");
         world.step(2);
         world.tap("btn_water");
         world.step(1);
         shoot("water_tasks");
         world.tap("layer_fortunetree_task_water/btn_close");
         world.tap("btn_fertilizer");
         world.step(1);
         shoot("fertiliser_tasks");
         world.tap("layer_fortunetree_task_fertilizer/btn_close");
         world.tap("btn_invite");
         world.step(1);
         shoot("friends");
         world.tap("layer_fortunetree_invite/btn_close");
         world.tap("btn_rank");
         world.step(1);
         shoot("ranking");
         world.tap("btn_close1");
         world.tap("btn_help");
         shoot("help");
       }},
      {"fortune_tree_gift",
       [](World& world, const Shoot& shoot) {
         auto& tree = treeOf(world);
         tree.inviteRewardType = 4;
         tree.inviteName = "快乐的小星星们呀";
         enterTree(world);
         shoot("prompt");
         world.tap("btn_random");
         world.step(1);
         shoot("drawing");
         world.step(2.5);
         shoot("prize");
       }},
      {"fortune_tree_quiet",
       [](World& world, const Shoot& shoot) {
         auto& tree = treeOf(world);
         const std::int64_t now = world.sandbox.clock.now();
         tree.inviteRewardType = 3;
         tree.waterTasks.clear();
         tree.fertiliserTasks.clear();
         tree.cards = {sandbox::FortuneTree::Card{.state = 3, .prize = 1'000},
                       {.state = 2, .opensAt = now + 90'061},
                       {.state = 4}};
         enterTree(world);
         shoot("bags_alert");
         world.tap("btn_get");
         world.step(3);
         shoot("unknown_prize");
         world.tap("btn_water");
         world.step(1);
         shoot("no_water_tasks");
         world.tap("layer_fortunetree_task_water/btn_close");
         world.tap("btn_fertilizer");
         world.step(1);
         shoot("no_fertiliser_tasks");
         world.tap("layer_fortunetree_task_fertilizer/btn_close");
         world.server().replace<req_dragon_fortune_watering_competition>(
             notify_dragon_fortune_watering_competition{.remain_seconds = 0});
         world.tap("btn_rank");
         world.step(1);
         shoot("ranking_over");
       }},
  };
}

}  // namespace pemo
