/*
 * Shows the daily tasks as rows and lets the player claim them. updateUI() chooses the rows once,
 * and createList() rebuilds the cells from them whenever the task states or the relief count
 * change. The bind task goes by its state in tasks_ and leads either to the phone screen or to a
 * reward request. The relief goes by wealth and by the claims already made, and a paid one is
 * followed by a request for the new count.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "protocol/records/task.h"
#include "services/audio/audio_mgr.h"
#include "services/config/tables.h"
#include "services/events/msg_event.h"
#include "services/events/record_events.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "ui/screen_arguments.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "views/task/screens.h"

namespace pemo {
namespace {

constexpr int kBindTask = 999;
constexpr int kReliefTask = 11;
constexpr int kReliefsADay = 3;
// The limit itself is already too much: 4999 qualifies, 5000 does not.
constexpr double kReliefWealthLimit = 5000;

/// A row of the list: what to do, and how often.
struct TaskRow {
  int task_id = 0;
  std::string pic;
  std::string name;
  int times = 0;
};

/// The daily tasks: binding a phone and, for messenger accounts, the daily relief.
class LayerTask final : public UIBase {
 public:
  LayerTask(Context& context, TaskListArgument tasks) : UIBase(context), tasks_(std::move(tasks)) {}
  WidgetName getWidgetName() const override { return {"layer_task"}; }

  void updateUI() override {
    regEvent("Button_close", [this] { close(); });
    // Without a table row the bind task is just not listed.
    if (const auto bind = context().tables.day_task_tplt.find(kBindTask);
        bind != context().tables.day_task_tplt.end()) {
      rows_.push_back({kBindTask, bind->second.pic, bind->second.name, bind->second.times});
    }
    if (session().account_type == LoginType::weixin) {
      rows_.push_back(
          {kReliefTask, "day_task_2", "资产小于5千时每日可领取8888金币3次", kReliefsADay});
    }
    // Taken before createList(), since fill() compares this stored value and not the current
    // money.
    wealth_ = wealth();
    createList();
  }

  void viewEnter() override { events().regEvent(this, &LayerTask::onTasks); }

 private:
  SessionRecord& session() const { return user().getUserData(); }

  double wealth() const {
    const notify_roleinfo_msg& role = user().getRoleInfo();
    return role.money + static_cast<double>(role.bank_money);
  }

  /// The award-state push names no tasks: the session's list holds.
  void onTasks(const event::task_update& update) {
    tasks_ = update.tasks.value_or(session().tasks);
    createList();
  }

  void createList() {
    auto& list = node<ListView>("ListView");
    list.removeAllItems();
    for (const TaskRow& row : rows_) {
      Node& cell = list.pushItem(node("Panel_task").clone());
      cell.show().setName(fmt::format("task_{}", row.task_id));
      cell.findNode<Sprite>("Image_task_icon")
          .setPicture(fmt::format("res/hall/task/{}.png", row.pic));
      cell.findNode<Label>("Text_task_name").setText(row.name);
      // The handler holds a reference to the row, so rows_ must not grow or be replaced once cells
      // exist.
      regEvent(cell.findNode<Widget>("Button_task"), [this, &cell, &row] {
        row.task_id == kReliefTask ? claimRelief() : doTask(row);
        fill(cell, row);
      });
      fill(cell, row);
    }
  }

  void fill(Node& cell, const TaskRow& row) const {
    Button& button = cell.findNode<Button>("Button_task");
    const auto done = [&cell, &button](bool taken) {
      cell.findNode("Text_has").setVisible(taken);
      button.setVisible(!taken);
    };
    if (row.task_id == kReliefTask) {
      done(session().wx_take_times >= kReliefsADay);
      button.setString("领取").setUsable(wealth_ < kReliefWealthLimit && !reliefPressed_);
      return;
    }
    const task_msg* state = stateOf(row);
    if (!state) {
      // Nothing is known of it yet.
      done(false);
      button.setString("马上绑定").setUsable(false);
      return;
    }
    // For a task to be done once: state 1 with count 1 is finished and hides the button, state 0
    // with count 1 offers the claim, and state 0 with count 0 offers the binding.
    done(state->state == 1 && state->cur_times >= row.times);
    button.setString(isClaimable(row) ? "领取" : "马上绑定").setUsable(true);
  }

  // The pointer leads into tasks_ and is good only until onTasks() replaces the list; null means
  // that no state is known for the task.
  const task_msg* stateOf(const TaskRow& row) const {
    const auto state = std::ranges::find(tasks_, row.task_id, &task_msg::task_id);
    return state == tasks_.end() ? nullptr : &*state;
  }

  bool isClaimable(const TaskRow& row) const {
    const task_msg* state = stateOf(row);
    return state && state->state == 0 && state->cur_times >= row.times;
  }

  void doTask(const TaskRow& row) {
    if (!stateOf(row)) return;
    if (isClaimable(row)) {
      net().sendSyn(req_get_reward{row.task_id}, this, &LayerTask::onReward);
    } else {
      ui().pushLayer("LayerHallPhoneBind");
    }
  }

  // A player without a phone number is sent to bind one first, and no relief is asked for.
  void claimRelief() {
    if (user().getRoleInfo().mobile.empty()) {
      ui().pushOnTopLayer("LayerGuestBinding", uiac::ac1, std::string(text("task_bind_tip")));
      close();
      return;
    }
    // Set before the conditions are checked; the button's handler calls fill() right after this
    // method, which then makes the button unusable without waiting for the reply.
    reliefPressed_ = true;
    if (wealth_ < kReliefWealthLimit && session().wx_take_times < kReliefsADay) {
      net().sendSyn(req_weixin_daily_give{}, this, &LayerTask::onRelief);
    } else {
      toastText("您资产大于5000或已领取达到最大次数,无法领取");
    }
  }

  void onReward(const notify_get_reward& reply) {
    if (std::ranges::count(session().tasks, reply.id, &task_msg::task_id) > 0)
      audio().playEffect("res/hall/task/reward");
    for (task_msg& task : session().tasks)
      if (task.task_id == reply.id) task.state = 1;
    // tasks_ is the screen's own list, so the change made in the session reaches it through this
    // event, which onTasks() listens for.
    events().sendEvent(event::task_update{session().tasks});
    createList();
  }

  /// Only 1 is a relief paid.
  void onRelief(const notify_weixin_daily_give& reply) {
    if (reply.result != 1) return toastText("领取失败，请稍后再试");
    // A paid relief is only the first step: the count, the sound and the message wait for
    // onReliefCount().
    net().sendSyn(req_weixin_daily_give_info{}, this, &LayerTask::onReliefCount, Busy::no,
                  IfLost::askAgain);
  }

  void onReliefCount(const notify_weixin_daily_give_info& reply) {
    session().wx_take_times = reply.times;
    audio().playEffect("res/hall/task/reward");
    toastText(fmt::format("领取成功，今日第{}次领取", reply.times));
    // The stored wealth is out of date after a payment, so it is taken anew before the cells are
    // drawn.
    wealth_ = wealth();
    createList();
  }

  TaskListArgument tasks_;
  std::vector<TaskRow> rows_;
  double wealth_ = 0;
  bool reliefPressed_ = false;
};

}  // namespace

void addLayerTask(UI& ui) { ui.add<LayerTask, TaskListArgument>("LayerTask"); }

}  // namespace pemo
