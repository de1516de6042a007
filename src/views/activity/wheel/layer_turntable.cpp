/*
 * Runs a prize wheel on which the server picks the prize: a press sends a request, the reply names
 * the segment, and only then does the disc turn to it. drawAsked_ covers the wait for the reply
 * and spinning_ the animation, and a press during either is ignored. The state reply replaces the
 * list of winners and a push adds one at its front, while the ticker reads its rows from that same
 * list through callbacks. After a reconnect, a draw still without its reply is given up and the
 * state is asked for again.
 */
#include <deque>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "protocol/records/prize_wheel.h"
#include "services/audio/audio_mgr.h"
#include "services/events/event_tag.h"
#include "services/events/msg_event.h"
#include "services/network/net_event.h"
#include "services/network/net_mgr.h"
#include "ui/boxes/boxes.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/winner_ticker.h"
#include "views/activity/wheel/screens.h"
#include "views/activity/wheel/wheel_spin.h"

namespace pemo {
namespace {

constexpr std::size_t kListed = 20;
constexpr float kRowHeight = 40;
constexpr float kListHeight = 200;
// Five rows of 40 fill the list height of 200 exactly, so these three constants have to change
// together.
constexpr std::size_t kRowsInView = 5;

// The three turns of a spin.
constexpr float kSpeedUpSeconds = 2;
constexpr float kSpeedUpRate = 2.5f;
constexpr float kRunSeconds = 1.8f;
constexpr float kSlowDownSeconds = 2.3f;
constexpr float kSlowDownRate = 1.0f / 3;

/// A wheel of ten prizes that the server draws from, and the latest winners.
class LayerTurntable final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_turntable"}; }

  void updateUI() override {
    regEvent("close_btn", [this] { close(); });
    regEvent("btn_turn", [this] { turn(); });
    setText("label_count", "0");
    askForState();
    // Items count from 1, as prizeText expects. The loop stays within 1 to kSegments, which is why
    // its result can be used without a check here.
    for (int item = 1; item <= wheel::kSegments; ++item) {
      node<Label>(fmt::format("txtMoney_{}", item))
          .setBitmapFont("res/font/shuzi.fnt")
          .setText(*wheel::prizeText(item));
    }
    messages().regEvent(this, &LayerTurntable::notify_zhuanpan_record);
    events().regEvent<event::reconnect_success>(this, &LayerTurntable::rearm);
    // The handlers for the state and for new winners use ticker_ without a check, so it has to be
    // filled before either of them runs. The ticker keeps no winners of its own: both callbacks
    // read winners_ at the time of the call.
    ticker_.emplace(
        node<ScrollView>("ScrollView_1"), node("listCell"),
        WinnerTicker::Geometry{.rowHeight = kRowHeight,
                               .maxRows = kListed,
                               .contentHeight =
                                   [](std::size_t rows) {
                                     // Up to five rows keep the full list height of 200; six rows
                                     // give 6 * 40 = 240.
                                     return rows <= kRowsInView
                                                ? kListHeight
                                                : kRowHeight * static_cast<float>(rows);
                                   }},
        [this] { return winners_.size(); },
        [this](Node& row, std::size_t index) { fillRow(row, winners_[index]); });
  }

 private:
  Node& disc() const { return node("mask"); }
  Button& turnButton() const { return node<Button>("btn_turn"); }

  // Used when the screen opens and again by rearm. The request may be repeated if it is lost,
  // since it only reads the wheel's state.
  void askForState() {
    net().sendSyn(req_zhuanpan_info{}, this, &LayerTurntable::notify_zhuanpan_info2, Busy::no,
                  IfLost::askAgain);
  }

  /// A draw that the line took gets no reply, though the server may have drawn it: the wheel's
  /// state and winners are asked for again, and the button comes back.
  void rearm() {
    if (!std::exchange(drawAsked_, false)) return;
    askForState();
    if (!spinning_) turnButton().show();
  }

  void turn() {
    // Covers both halves of a draw: the wait for the reply, then the spin itself.
    if (drawAsked_ || spinning_) return;
    // Before the first state reply state_ is empty and the draw is still sent, so the server
    // decides.
    if (state_ && state_->result == 0) return toastText("不能抽奖");
    // Every spin adds thousands of degrees to the rotation. Bringing it back below 360 looks the
    // same on screen and keeps the float small and precise.
    disc().setRotation(wheel::normalised(disc().rotation()));
    turnButton().hide();  // Until the reply refuses, or the spin ends: two spins never overlap.
    drawAsked_ = true;
    // Sent without IfLost::askAgain, unlike the state request, because a repeat could use up a
    // second draw. rearm deals with a lost reply.
    net().sendSyn(req_zhuanpan_start{}, this, &LayerTurntable::notify_zhuanpan_reward);
  }

  void notify_zhuanpan_info2(const pemo::notify_zhuanpan_info2& info) {
    state_ = info;
    const stime& from = info.start_time;
    const stime& to = info.end_time;
    setText("dateTxt", fmt::format("活动时间:{}年{}月{}日{:02}:{:02}分至{}年{}月{}日{:02}:{:02}分",
                                   from.year, from.month, from.day, from.hour, from.minute, to.year,
                                   to.month, to.day, to.hour, to.minute));
    // The smaller of the two sizes keeps the end iterator inside the list: 3 records give 3
    // winners, 35 give the first 20.
    winners_.assign(info.record_list.begin(),
                    info.record_list.begin() +
                        static_cast<std::ptrdiff_t>(std::min(info.record_list.size(), kListed)));
    ticker_->reset();
  }

  void notify_zhuanpan_record(const pemo::notify_zhuanpan_record& push) {
    winners_.push_front(push.new_record);
    ticker_->update();
    if (winners_.size() > kListed) winners_.resize(kListed);
  }

  void notify_zhuanpan_reward(const pemo::notify_zhuanpan_reward& reward) {
    // One reply a draw: any other would spin the wheel over the spin that runs.
    if (!std::exchange(drawAsked_, false)) return;
    // Results from -1 to -4 are refusals, each with its own message. Any other value goes on to
    // the check of the prize.
    switch (reward.result) {
      case -1:
        return refused([this] { tipText("今日抽奖次数已使用完毕，次日恢复抽奖次数！"); });
      case -2:
        return refused([this] {
          // The box belongs to the context and not to this screen, so its callback, which uses
          // `this`, is tied to the life of the screen.
          context().boxes.sureBox.showDefaultUI(
              "免费抽奖次数已用完，成功邀请好友注册抽奖次数即可+1，每日限2次哦！",
              whileAlive(*this, [this](bool sure) {
                if (sure) ui().pushOnTopLayer("LayerActivityViptequan", uiac::ac1, 1);
              }));
        });
      case -3:
        return refused([this] { tipText("活动已结束!"); });
      case -4:
        return refused([this] { tipText("代理不能参与抽奖!"); });
      default:
        break;
    }
    // The id comes from the server. It has to name a segment before the spin starts, as the end of
    // the spin reads the prize text without a check.
    if (!wheel::prizeText(reward.item.item_id)) {
      return refused([this] { tipText("奖品信息有误，请稍后再试"); });
    }
    runTurnAction(reward.item.item_id);
  }

  // Brings back the button that turn hid, then shows the reason. Each refusal has to pass through
  // here, or the button would stay hidden.
  template <class Tell>
  void refused(Tell tell) {
    turnButton().show();
    tell();
  }

  void runTurnAction(int item) {
    spinning_ = true;
    // Closing is blocked until the last step of the sequence, which also clears spinning_ and
    // brings the draw button back.
    node<Button>("close_btn").setUsable(false);
    audio().playEffect("res/sound/startTurntable");
    // The turns are worked out from where the disc stands now, so nothing may rotate it between
    // this line and the start of the action.
    const wheel::SpinTurns turns = wheel::spinTurns(disc().rotation(), item);
    disc().runAction(act::sequence(
        {act::rotateBy(kSpeedUpSeconds, turns.speedUp, ease::powerIn(kSpeedUpRate)),
         act::rotateBy(kRunSeconds, turns.run),
         act::rotateBy(kSlowDownSeconds, turns.slowDown, ease::powerIn(kSlowDownRate)),
         act::call([this, item] {
           spinning_ = false;
           node<Button>("close_btn").setUsable(true);
           turnButton().show();
           turnButton().setUsable(true);
           node("pointer_glow").runAction(act::blink(1, 3));
           toastText(fmt::format("恭喜您获得{}金币！", *wheel::prizeText(item)));
         })}));
  }

  static void fillRow(Node& row, const zhuanpan_record& winner) {
    const stime& when = winner.update_time;
    row.findNode<Label>("Text_2").setText(fmt::format("恭喜玩家[{}]在转盘中获得", winner.name));
    row.findNode<Label>("Text_2_0").setText(winnings(winner.money));
    row.findNode<Label>("Text_2_1")
        .setText(fmt::format("{}-{}-{}", when.year, when.month, when.day));
    row.findNode<Label>("Text_2_1_0").setText(fmt::format("{:02}:{:02}", when.hour, when.minute));
  }

  std::optional<pemo::notify_zhuanpan_info2> state_;
  std::deque<zhuanpan_record> winners_;  ///< Newest first.
  std::optional<WinnerTicker> ticker_;
  bool drawAsked_ = false;  ///< A draw is asked for and its reply is still to come.
  bool spinning_ = false;
};

}  // namespace

void addLayerTurntable(UI& ui) { ui.add<LayerTurntable>("LayerTurntable"); }

}  // namespace pemo
