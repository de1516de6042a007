#include <fmt/format.h>

#include "base/num_ex.h"
#include "base/random_source.h"
#include "engine/coroutine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "games/game_mgr.h"
#include "services/audio/audio_mgr.h"
#include "services/config/settings.h"
#include "services/events/msg_event.h"
#include "services/events/record_events.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "services/update/hot_update_manager.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/row_list.h"
#include "views/activity/fortune_tree/screens.h"
#include "views/activity/fortune_tree/tree.h"

namespace pemo {
namespace {

using namespace fortune_tree;

constexpr int kClaimAll = 0;
constexpr int kFreeWaterTask = 1;
constexpr int kRolls = 10;

/// The game of each water task, by task id; task 1 is the daily free water.
constexpr std::array kTaskGames{0, 0, 44, 16, 42, 36, 41, 35, 30, 23, 32, 39};

std::optional<int> gameOfTask(int taskId) {
  if (taskId < 0 || taskId >= std::ssize(kTaskGames) || kTaskGames[taskId] == 0) return {};
  return kTaskGames[taskId];
}

/// Water from the tasks: once a day for free, and by rounds of each game.
class LayerFortuneTreeTaskWater final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_fortunetree_task_water"}; }

  void updateUI() override {
    // Taken before any row is made: the rows bear its name.
    cell_ = &node("Panel_cell");
    regEvent("btn_close", [this] {
      if (!rolling_) close();
    });
    regEvent("btn_getall", [this] { claim(kClaimAll); });
    node<ListView>("ListView_rank").setScrollBarEnabled(false);
    askForList();
  }

  void viewExitAniDone() override { events().sendEvent(event::notify_refresh_tree_dot{}); }

 private:
  void askForList() {
    net().sendSyn(req_dragon_fortune_get_water_list{}, this, &LayerFortuneTreeTaskWater::onList,
                  Busy::yes, IfLost::askAgain);
  }

  void onList(const notify_dragon_fortune_get_water_list& list) {
    auto tasks = list.water_task;
    auto& all = node<Button>("btn_getall");
    auto& rows = node<ListView>("ListView_rank");
    node("txt_notask").setVisible(tasks.empty());
    rows.setVisible(!tasks.empty());
    if (tasks.empty()) {
      all.setUsable(false);
      return;
    }
    if (tasks.back().state == 1) tasks.back().ready_num = 1;
    all.setUsable(std::ranges::any_of(tasks, [](const auto& task) { return task.ready_num > 0; }));
    std::ranges::reverse(tasks);
    shown_ = tasks;
    fillRows(rows, *cell_, std::move(tasks),
             [this](Node& row, const get_water_record& task, std::size_t) { showData(row, task); });
  }

  void showData(Node& row, const get_water_record& task) {
    const bool fixed = task.water_count_from == task.water_count_to;
    row.setTag(task.task_id);
    row.findNode<Label>("txt_taskname").setText(task.task_desc);
    row.findNode<Label>("txt_water")
        .setText(fixed ? fmt::format("{}G", task.water_count_from)
                       : fmt::format("{}-{}G", task.water_count_from, task.water_count_to));
    const bool ready = task.ready_num > 0;
    row.findNode("img_getwater").setVisible(ready);
    row.findNode<Label>("txt_getwater")
        .setText(fixed ? fmt::format("{}G", std::int64_t{task.water_count_from} * task.ready_num)
                       : "?")
        .setVisible(ready);
    const bool counted = task.task_id != kFreeWaterTask;
    row.findNode<Label>("txt_complete")
        .setText(fmt::format("{}/{}", NumEx::toOmit(task.complete_count, 2),
                             NumEx::toOmit(task.total_count, 2)))
        .setVisible(counted);
    row.findNode("img_complete").setVisible(counted);
    // Only the tasks that this client knows have an icon.
    const bool known = task.task_id == kFreeWaterTask || gameOfTask(task.task_id);
    row.findNode("img_icon").setVisible(known);
    if (known) {
      row.findNode<Sprite>("img_icon")
          .setPicture(fmt::format("{}task_icon{}.png", kFolder, task.task_id));
    }
    setTaskButton(row.findNode<Button>("btn_task"), task.state);
    if (!fixed) user().getUserData().rangedWaterTasks.insert(task.task_id);
    regEventExt("btn_task", row, [this, task] { onTask(task); });
  }

  void onTask(const get_water_record& task) {
    if (rolling_) return;
    if (task.state == 1) return claim(task.task_id);
    if (task.state == 2) goToGame(task.task_id);
  }

  void claim(int taskId) {
    if (rolling_) return;
    claimed_ = taskId;
    claiming_ = true;
    net().sendSyn(req_dragon_fortune_get_water{.task_id = taskId}, this,
                  &LayerFortuneTreeTaskWater::onClaimed, Busy::yes);
  }

  void onClaimed(const notify_dragon_fortune_get_water& reply) {
    // Another's reply, or one that came again: this page has nothing to show for it.
    if (!std::exchange(claiming_, false)) return;
    if (reply.water_count <= 0) return toastText("领取失败，请稍后再试！");
    const bool rolls =
        claimed_ != kClaimAll && user().getUserData().rangedWaterTasks.contains(claimed_);
    if (!rolls) return showResult(reply);
    // The page waits for its roll: a claim or a close meanwhile would lose this one's water.
    rolling_ = true;
    startCoroutine([this, reply]() -> Task { co_await randomWater(reply); });
  }

  /// The badge of the claimed row in the rows as they stand: a list that comes during a roll
  /// makes them anew.
  Label* claimedBadge() const {
    for (Node* item : node<ListView>("ListView_rank").items()) {
      if (item->tag() == claimed_) return &item->findNode<Label>("txt_getwater");
    }
    return nullptr;
  }

  /// Rolls the badge of the claimed row through the amounts that it might have given.
  Task randomWater(notify_dragon_fortune_get_water reply) {
    const auto task = std::ranges::find(shown_, claimed_, &get_water_record::task_id);
    if (task != shown_.end() && claimedBadge()) {
      // The roll runs from the amount received to what the same rounds could have given at
      // most. A range that starts at 0 says nothing of the rounds: it rolls up to the amount.
      const int from = task->water_count_from;
      const std::int64_t low = from > 0 ? reply.water_count : 0;
      const std::int64_t high = std::max<std::int64_t>(
          low, from > 0 ? std::int64_t{task->water_count_to} * reply.water_count / from
                        : reply.water_count);
      const auto show = [this](const std::string& text) {
        if (Label* badge = claimedBadge()) badge->setText(text).show();
      };
      for (int roll = 0; roll < kRolls; ++roll) {
        show(std::to_string(
            context().random.between(static_cast<int>(std::min<std::int64_t>(low, INT32_MAX)),
                                     static_cast<int>(std::min<std::int64_t>(high, INT32_MAX)))));
        co_await WaitForSeconds(0.05f);
      }
      show(fmt::format("{}G", reply.water_count));
      co_await WaitForSeconds(0.1f);
    }
    rolling_ = false;
    showResult(reply);
  }

  void showResult(const notify_dragon_fortune_get_water& reply) {
    toastText(fmt::format("恭喜您成功领取{}G水滴！", reply.water_count));
    audio().playEffect(fmt::format("{}gain", kFolder));
    if (claimed_ == kClaimAll) {
      close();
    } else {
      askForList();
    }
    events().sendEvent(event::notify_increase_water{.increase_water_count = reply.water_count,
                                                    .left_water_count = reply.left_water_count});
  }

  /// Takes the player to the task's game, once its package is here.
  void goToGame(int taskId) {
    const auto game = gameOfTask(taskId);
    const auto tag = game ? GameMgr::getGameType_str(*game) : std::nullopt;
    if (!game || !tag || !context().games.hasCode(*game)) return toast("game_no_open_tip");
    HotUpdateClient& updater = context().updates.getUpdate(
        UpdateRequest::game(settings().HOT_UPDATE_URL, std::string(*tag)));
    updater.checkUpdate();
    if (!settings().flags.SKIP_HOT_UPDATE && !updater.isUpdated()) {
      toastText("当前游戏正在下载，请稍后再试！");
      return updater.startUpdate();
    }
    UIMgr& layers = ui();
    MsgEvent& bus = events();
    const int gameId = *game;
    close(uiac::ac2, [&layers, &bus, gameId] {
      layers.closeLayerByName(kMainLayer, uiac::ac2, [&bus, gameId] {
        bus.sendEvent(event::goGameEventy{.game_type = gameId});
      });
    });
  }

  std::vector<get_water_record> shown_;
  int claimed_ = kClaimAll;
  bool claiming_ = false;  ///< A claim has gone out, and its reply has yet to come.
  bool rolling_ = false;   ///< A ranged claim shows its roll; its result has yet to come.
  const Node* cell_ = nullptr;
};

}  // namespace

void addLayerFortuneTreeTaskWater(UI& ui) {
  ui.add<LayerFortuneTreeTaskWater>("layerFortuneTreeTaskWater");
}

}  // namespace pemo
