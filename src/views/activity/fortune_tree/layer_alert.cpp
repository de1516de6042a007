/*
 * Shows one alert whose type decides between two paths. For earned fertiliser, the get button
 * sends a claim, and onClaimed() closes the alert and broadcasts the bags. For a friend's second
 * help, drawGift() asks the server for a gift, onDrawn() cycles the pictures and then shows the
 * prize, and the get button announces it through announce(). Each path raises a flag before its
 * request and the reply handler clears it, so replies meant for other pages are ignored. After a
 * reconnection during a draw, a separate query decides whether to offer the draw again.
 */
#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "engine/action.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "services/audio/audio_mgr.h"
#include "services/events/msg_event.h"
#include "services/events/record_events.h"
#include "services/network/net_mgr.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "views/activity/fortune_tree/screens.h"
#include "views/activity/fortune_tree/tree.h"

namespace pemo {
namespace {

using namespace fortune_tree;

constexpr int kDone = 1;
constexpr int kClaimable = 1;
constexpr int kInviteTask = 2;
constexpr float kDrawSeconds = 3;
constexpr std::string_view kRefused = "领取失败，请稍后再试！";

// What a drawn gift is.
constexpr int kGiftWater = 1;
constexpr int kGiftCoins = 2;
constexpr int kGiftFertilizer = 3;

// The text and prize of one alert type. bags is the count shown beside the fertiliser picture, and
// is 0 for the draw, which starts with the prize hidden.
struct AlertKind {
  const char* title;
  std::string_view before, after;  ///< The lines around the friend's name, if it has one.
  bool named;
  int bags;
};

// A type without a case gives nullopt; the alert then opens with empty text, its title picture
// untouched and a count of 0 bags.
std::optional<AlertKind> kindOf(int type) {
  switch (type) {
    case TASK_INVITE_ONE:
      return AlertKind{"fortune_alert_title1.png", "恭喜您邀请了好友:", "获得“化肥”一袋！", true,
                       1};
    case TASK_TOPUP:
      return AlertKind{"fortune_alert_title2.png", "恭喜您完成充值任务,", "获得“化肥”一袋！", false,
                       1};
    case TASK_ONE_AND_TOPUP:
      return AlertKind{"fortune_alert_title3.png", "恭喜您成功完成化肥任务,", "共获得“化肥”两袋！",
                       false, 2};
    case TASK_INVITE_TWO:
      return AlertKind{"fortune_alert_title1.png", "恭喜您邀请了好友二次助力",
                       "获得随机大礼一份！！", true, 0};
    default:
      return std::nullopt;
  }
}

/// Announces fertiliser earned through friends or a top-up and claims it; after a friend's second
/// help, draws a gift of water, coins or fertiliser.
class LayerFortuneTreeAlert final : public UIBase {
 public:
  LayerFortuneTreeAlert(Context& context, AlertData alert)
      : UIBase(context), alert_(std::move(alert)) {}
  WidgetName getWidgetName() const override { return {"layer_fortunetree_alert"}; }

  void updateUI() override {
    regEvent("btn_close", [this] { close(); });
    regEvent("btn_get", [this] { onGet(); });
    regEvent("btn_random", [this] { drawGift(); });
    events().regEvent<event::reconnect_success>(this, &LayerFortuneTreeAlert::askWhetherGiftWaits);
    const auto kind = kindOf(alert_.type);
    if (kind) {
      const std::string text =
          kind->named ? fmt::format("{}\n{}\n{}", kind->before, alert_.name, kind->after)
                      : fmt::format("{}\n{}", kind->before, kind->after);
      setText("txt_content", text);
      node<Sprite>("img_title").setPicture(fmt::format("{}{}", kFolder, kind->title));
    } else {
      setText("txt_content", "");
    }
    const bool draws = alert_.type == TASK_INVITE_TWO;
    node("Node_show_random").setVisible(draws);
    node("node_random_ani").hide();
    node("Node_prize").setVisible(!draws);
    if (!draws) showPrize(kGiftFertilizer, fmt::format("x{}袋", kind ? kind->bags : 0));
  }

 private:
  void showPrize(int giftKind, const std::string& count) {
    Node& prize = node("Node_prize");
    prize.show();
    // The gift constants double as node suffixes: kind 2 shows gift2 and hides gift1 and gift3. A
    // kind outside 1 to 3 hides all three.
    for (int kind = 1; kind <= 3; ++kind) {
      prize.findNode(fmt::format("gift{}", kind)).setVisible(kind == giftKind);
    }
    setText("txt_gift", count);
  }

  // Claiming leaves the alert open until onClaimed() closes it. On the draw path the gift is
  // already known, so it is announced and the alert closes at once; exchange empties gift_, so a
  // second press cannot announce it twice.
  void onGet() {
    if (alert_.type != TASK_INVITE_TWO) {
      claiming_ = true;
      return net().sendSyn(
          req_dragon_fortune_get_fertilizer{.reward_type = alert_.type, .task_id = 0}, this,
          &LayerFortuneTreeAlert::onClaimed, Busy::yes);
    }
    if (const auto gift = std::exchange(gift_, std::nullopt)) announce(*gift);
    close();
  }

  void onClaimed(const notify_dragon_fortune_get_fertilizer& reply) {
    // Another's reply, such as the task list's: this alert has claimed nothing.
    if (!std::exchange(claiming_, false)) return;
    // A reply marked done but carrying no bags is treated as a refusal too.
    if (reply.result != kDone || reply.fertilizer_count <= 0) {
      toastText(std::string(kRefused));
      return close();
    }
    toastText(fmt::format("恭喜您成功获得{}袋化肥！", reply.fertilizer_count));
    // The callback given to close() captures the bus and a copy of the reply rather than this, so
    // it does not depend on the alert still existing. The tree page reacts to is_from_alert: if
    // the reply also grants a gift, it opens this alert again for the draw.
    MsgEvent& bus = events();
    close(uiac::ac2, [&bus, reply] {
      bus.sendEvent(event::notify_increase_fertilizer{.reply = reply, .is_from_alert = true});
    });
  }

  // The drawing of a gift.

  void drawGift() {
    node("Node_show_random").hide();
    node("node_random_ani").show();
    drawing_ = true;
    // For task 2 the request sends reward_type 0 and lets task_id name the draw; otherwise the
    // alert's own type is sent.
    net().sendSyn(
        req_dragon_fortune_invite_friend_get_gift{
            .reward_type = alert_.task_id == 2 ? 0 : alert_.type, .task_id = alert_.task_id},
        this, &LayerFortuneTreeAlert::onDrawn);
  }

  /// A draw that the line took gets no reply, though the server may have made it: the draw is
  /// offered again while the gift waits, and the alert goes once it has been given.
  void askWhetherGiftWaits() {
    // Asks only while a draw is unanswered, and once at a time, so a second reconnection before
    // the answer sends no second query.
    if (!drawing_ || askedWhetherGiftWaits_) return;
    askedWhetherGiftWaits_ = true;
    // Where the waiting gift is recorded depends on the draw: in the fertiliser task list for the
    // invitation task, in the general info for the rest.
    if (alert_.task_id == kInviteTask) {
      return net().sendSyn(req_dragon_fortune_get_fertilizer_list{}, this,
                           &LayerFortuneTreeAlert::onTasks, Busy::no, IfLost::askAgain);
    }
    net().sendSyn(req_dragon_fortune_info{}, this, &LayerFortuneTreeAlert::onInfo, Busy::no,
                  IfLost::askAgain);
  }

  void onInfo(const notify_dragon_fortune_info& info) {
    giftWaits(info.invite_reward_type == TASK_INVITE_TWO);
  }

  void onTasks(const notify_dragon_fortune_get_fertilizer_list& list) {
    // The invitation's task holds the gift once the second friend has helped, until it is drawn.
    giftWaits(std::ranges::any_of(list.fertilizer_task, [](const get_water_record& task) {
      // Task 2 in state 1 with complete_count 2 means a gift waits; with complete_count 1 it does
      // not.
      return task.task_id == kInviteTask && task.state == kClaimable && task.complete_count != 1;
    }));
  }

  void giftWaits(bool waits) {
    if (!std::exchange(askedWhetherGiftWaits_, false)) return;  // Another page's answer.
    // Clearing the flag before the draw is offered again makes onDrawn() drop a reply to the old
    // draw that arrives before the next press.
    drawing_ = false;
    if (!waits) return close();
    node("node_random_ani").hide();
    node("Node_show_random").show();
  }

  void showGift(int n) {
    Node& drawing = node("node_random_ani");
    for (int kind = 1; kind <= 3; ++kind) {
      drawing.findNode(fmt::format("img_gift{}", kind)).setVisible(kind == n);
    }
  }

  void onDrawn(const notify_dragon_fortune_invite_friend_get_gift& reply) {
    if (!std::exchange(drawing_, false)) return;  // Not a draw of this alert's.
    if (reply.result != kDone) {
      toastText(std::string(kRefused));
      return close();
    }
    Node& drawing = node("node_random_ani");
    showGift(1);
    // Each picture stays for 0.1 s, so a round takes 0.3 s and about ten rounds fit into
    // kDrawSeconds. The cycle is only for show, as the reply already holds the gift.
    std::vector<Action> cycle;
    for (int n = 1; n <= 3; ++n) {
      cycle.push_back(act::call([this, n] { showGift(n); }));
      cycle.push_back(act::delay(0.1f));
    }
    drawing.runAction(act::repeatForever(act::sequence(std::move(cycle))));
    audio().playEffect(fmt::format("{}draw", kFolder));
    after(kDrawSeconds, [this, reply] {
      Node& cycling = node("node_random_ani");
      // The cycle repeats forever, so it has to be stopped here; hiding the node alone would not
      // end it.
      cycling.stopAllActions();
      cycling.hide();
      const bool water = reply.gift_type == kGiftWater;
      // The unit follows the kind: 20 of water reads "x20G", 2 of fertiliser "x2袋", and 500 coins
      // just "x500".
      showPrize(reply.gift_type, fmt::format("x{}{}", reply.gift_count,
                                             water                                ? "G"
                                             : reply.gift_type == kGiftFertilizer ? "袋"
                                                                                  : ""));
      // Kept from the moment the prize appears until onGet() takes it.
      gift_ = reply;
      audio().playEffect("res/hall/activity/reward");
    });
  }

  // Tells the player what was won and passes water and fertiliser on to the tree page. Coins send
  // no event, since the message points to the mail, and a coin gift of zero stays silent.
  void announce(const notify_dragon_fortune_invite_friend_get_gift& gift) {
    switch (gift.gift_type) {
      case kGiftWater:
        toastText(fmt::format("恭喜您成功获得{}G水滴！", gift.gift_count));
        events().sendEvent(event::notify_increase_water{.increase_water_count = gift.gift_count,
                                                        .left_water_count = gift.left_water_count});
        break;
      case kGiftFertilizer:
        toastText(fmt::format("恭喜您成功获得{}袋化肥！", gift.gift_count));
        // No remaining stock is filled in here; is_gift makes the tree page add the count to the
        // stock it shows, so 3 bags and a gift of 2 become 5.
        events().sendEvent(event::notify_increase_fertilizer{
            .reply = {.fertilizer_count = gift.gift_count, .result = kDone}, .is_gift = true});
        break;
      case kGiftCoins:
        if (gift.gift_count > 0) {
          toastText(fmt::format("恭喜您成功获得{}金币，请查收邮件！", gift.gift_count));
        }
        break;
      default:
        break;
    }
  }

  AlertData alert_;
  bool claiming_ = false;  ///< The bag's claim has gone out, and its reply has yet to come.
  bool drawing_ = false;   ///< The same for the gift's draw.
  bool askedWhetherGiftWaits_ = false;  ///< Since the line took the draw, or its reply.
  std::optional<notify_dragon_fortune_invite_friend_get_gift> gift_;  ///< Drawn, not yet taken.
};

}  // namespace

void addLayerFortuneTreeAlert(UI& ui) {
  ui.add<LayerFortuneTreeAlert, AlertData>("layerFortuneTreeAlert");
}

}  // namespace pemo
