/*
 * Lists the fertiliser tasks as the server reports them and lets the player claim a reward or go
 * where a task is done. A task's state picks what its button does: claim, open the gift alert, or
 * close this page and move on. A flag marks a claim under way, so that replies meant for other
 * pages are ignored and a reconnect knows whether to fetch the list again. A successful claim is
 * announced as an event before the page closes.
 */
#include <fmt/format.h>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "services/audio/audio_mgr.h"
#include "services/events/event_tag.h"
#include "services/events/msg_event.h"
#include "services/events/record_events.h"
#include "services/network/net_mgr.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/row_list.h"
#include "views/activity/fortune_tree/screens.h"
#include "views/activity/fortune_tree/tree.h"

namespace pemo {
namespace {

using namespace fortune_tree;

constexpr int kDone = 1;
constexpr int kTopUpTask = 1;
constexpr int kInviteTask = 2;
constexpr std::size_t kRowsAtOnce = 20;

/// Fertiliser from topping up once a day and from friends who help the tree.
class LayerFortuneTreeTaskFertilizer final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_fortunetree_task_fertilizer"}; }

  void updateUI() override {
    // Taken before any row is made: the rows bear its name.
    cell_ = &node("Panel_cell");
    regEvent("btn_close", [this] { close(); });
    node<ListView>("ListView_rank").setScrollBarEnabled(false);
    askForList();
    events().regEvent<event::reconnect_success>(this, &LayerFortuneTreeTaskFertilizer::rearm);
  }

 private:
  void askForList() {
    net().sendSyn(req_dragon_fortune_get_fertilizer_list{}, this,
                  &LayerFortuneTreeTaskFertilizer::onList, Busy::yes, IfLost::askAgain);
  }

  /// A claim that the line took gets no reply, though the server may have paid it: the tasks are
  /// drawn as the server has them.
  void rearm() {
    // Clearing the flag also makes onClaimed ignore any claim reply that still turns up after the
    // reconnect.
    if (std::exchange(claiming_, false)) askForList();
  }

  void onList(const notify_dragon_fortune_get_fertilizer_list& list) {
    // The server's last task is shown first: tasks 1, 2 appear as 2, 1.
    std::vector tasks(list.fertilizer_task.rbegin(), list.fertilizer_task.rend());
    auto& rows = node<ListView>("ListView_rank");
    node("txt_notask").setVisible(tasks.empty());
    rows.setVisible(!tasks.empty());
    if (tasks.empty()) return;
    rows.stopTimer(Timer::kDefaultTag);
    rows.removeAllItems();
    const Node& cell = *cell_;
    DynamicLoadListView(
        rows, tasks.size(),
        [this, &cell, tasks](std::size_t index) {
          // Rows can be made after onList has returned, so the closure owns a copy of the tasks,
          // while cell refers to the template node itself.
          auto row = cell.clone();
          row->show().setTag(static_cast<int>(index + 1));
          showData(*row, tasks[index]);
          return row;
        },
        kRowsAtOnce);
  }

  void showData(Node& row, const get_water_record& task) {
    static constexpr std::array<std::pair<const char*, int>, 2> kNotes{
        {{"1天1次，奖励化肥1袋", 21}, {"可邀请2位好友，奖励随机大礼包", 22}}};
    row.findNode<Label>("txt_taskname").setText(task.task_desc);
    const bool known = task.task_id == kTopUpTask || task.task_id == kInviteTask;
    // The check on known guards the index: task 1 reads entry 0 and draws taskicon_21.png, task 2
    // reads entry 1, and an id such as 0 or 3 would fall outside the array.
    const auto [note, icon] = known ? kNotes[task.task_id - 1] : std::pair{"", 0};
    row.findNode<Label>("txt_note").setText(note);
    row.findNode("img_icon").setVisible(known);
    if (known)
      row.findNode<Sprite>("img_icon").setPicture(fmt::format("{}taskicon_{}.png", kFolder, icon));
    setTaskButton(row.findNode<Button>("btn_task"), task.state);
    regEventExt("btn_task", row, [this, task] { onTask(task); });
  }

  void onTask(const get_water_record& task) {
    if (task.state == 1) {
      // An invite task with a complete_count of 1 is claimed directly like the top-up; with 2 it
      // opens the alert instead.
      if (task.task_id == kTopUpTask || task.complete_count == 1) {
        return claim(task.task_id);
      }
      // The second friend has helped: a gift waits to be drawn.
      ui().pushOnTopLayer("layerFortuneTreeAlert", uiac::ac1,
                          AlertData{.type = TASK_INVITE_TWO, .task_id = kInviteTask});
      return;
    }
    if (task.state != 2) return;
    UIMgr& layers = ui();
    if (task.task_id == kTopUpTask) {
      // The steps are chained: this page closes, then the main layer, and only then does the shop
      // open.
      return close(uiac::ac2, [&layers] {
        layers.closeLayerByName(kMainLayer, uiac::ac2,
                                [&layers] { layers.pushOnTopLayer("LayerShop"); });
      });
    }
    close(uiac::ac2, [&layers] { layers.pushOnTopLayer("layerFortuneTreeInvite"); });
  }

  void claim(int taskId) {
    claiming_ = true;
    // Unlike the list request, a claim is not asked again when lost; rearm reads the list instead
    // of claiming twice.
    net().sendSyn(req_dragon_fortune_get_fertilizer{.reward_type = 0, .task_id = taskId}, this,
                  &LayerFortuneTreeTaskFertilizer::onClaimed, Busy::yes);
  }

  void onClaimed(const notify_dragon_fortune_get_fertilizer& reply) {
    // Another's reply, such as the alert's: this page has claimed nothing.
    if (!std::exchange(claiming_, false)) return;
    // Both conditions must hold for success: a done result with a count of 0 is still reported as
    // a failure.
    if (reply.result != kDone || reply.fertilizer_count <= 0) {
      toastText("领取失败，请稍后再试！");
      return close();
    }
    toastText(fmt::format("恭喜您成功领取{}袋化肥！", reply.fertilizer_count));
    audio().playEffect(fmt::format("{}gain", kFolder));
    // The page keeps no total of its own; listeners get the whole reply to work from.
    events().sendEvent(event::notify_increase_fertilizer{.reply = reply});
    close();
  }
  const Node* cell_ = nullptr;
  bool claiming_ = false;  ///< A claim has gone out, and its reply has yet to come.
};

}  // namespace

void addLayerFortuneTreeTaskFertilizer(UI& ui) {
  ui.add<LayerFortuneTreeTaskFertilizer>("layerFortuneTreeTaskFertilizer");
}

}  // namespace pemo
