/*
 * Decides which activity buttons the hall shows and where they stand. requestStates() asks about
 * the server-run activities separately; an answer sets its button's visibility through show(),
 * which lays out the whole row again, so the answers may come in any order. The nodes' visibility
 * is itself the shared state: sortBtn() reads it back and keeps no copy. The fortune tree adds a
 * wait to be ended and a second request for its dot.
 */
#include "views/hall/activity_row.h"

#include <algorithm>

#include "base/time_ex.h"
#include "engine/stage.h"
#include "engine/widgets/scroll_view.h"
#include "protocol/records/blind_box.h"
#include "protocol/records/christmas.h"
#include "protocol/records/crowd_funding.h"
#include "protocol/records/fortune_tree.h"
#include "protocol/records/prize_wheel.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "ui/busy_overlay.h"
#include "ui/ui_mgr.h"

namespace pemo::hall {
namespace {

/// From the right.
constexpr std::string_view topBtnArr[] = {
    "btn_huodong",     "Button_relieve",       "Button_sign",        "btn_lh",
    "btn_bet_rebate",  "Button_christmasYear", "Button_annual",      "Button_award",
    "Button_zhuanpan", "Button_surpBlindBox",  "Button_fortunetree", "btn_queen"};
// Button_sign shows only while all of these are hidden. A name added here must also stand in
// topBtnArr, or its button is never placed.
constexpr std::string_view kTimedButtons[] = {"Button_zhuanpan",      "Button_award",
                                              "Button_christmasYear", "Button_surpBlindBox",
                                              "Button_fortunetree",   "btn_queen"};

constexpr float kFirstFromEdge = 75;
constexpr float kSpacing = 145;
/// Half a button, and a little room, beyond the last one's middle.
constexpr float kBeyondLast = 70;
// One key for both show and close, so that the wait ended is the one begun.
constexpr const char* kTreeWait = "notify_info";

}  // namespace

void ActivityRow::requestStates() {
  // Each only reads whether its button shows: one that the line loses is asked for again.
  net().sendSyn(req_christmas_info{}, this, &ActivityRow::onChristmas, Busy::no, IfLost::askAgain);
  net().sendSyn(req_zhuanpan_info{}, this, &ActivityRow::onWheel, Busy::no, IfLost::askAgain);
  net().sendSyn(req_crowd_funding_activity_state{}, this, &ActivityRow::onLottery, Busy::no,
                IfLost::askAgain);
  net().sendSyn(req_manghe_info{}, this, &ActivityRow::onBlindBox, Busy::no, IfLost::askAgain);
  // Without a connection no wait is begun, as no answer could come soon to end it.
  if (net().isConnected()) context().busy.LoadingUIMgr.show(kTreeWait);
  net().sendSyn(req_dragon_fortune_info{}, this, &ActivityRow::onTree, Busy::no, IfLost::askAgain);

  context().events.regEvent<event::notify_refresh_tree_dot>(this, &ActivityRow::requestTreeClaim);
  // A reconnection ends the wait even if the tree's state has not arrived.
  context().events.regEvent<event::reconnect_success>(this, &ActivityRow::stopWaiting);
}

void ActivityRow::stopWaiting() { context().busy.LoadingUIMgr.close(kTreeWait); }

void ActivityRow::sortBtn() {
  auto& row = node<ScrollView>("activity_row");
  const auto isVisible = [&row](std::string_view name) { return row.findNode(name).isVisible(); };
  // Comes before the next step because btn_queen is itself one of the timed buttons and can hide
  // Button_sign.
  row.findNode("btn_queen").setVisible(user().getUserData().isShowQueenCome);
  row.findNode("Button_sign").setVisible(std::ranges::none_of(kTimedButtons, isVisible));

  // A row longer than the room beside the player's strip keeps its spacing and scrolls: it grows
  // leftwards, and stays where the player left it, counted from its right end.
  const auto shown = static_cast<float>(std::ranges::count_if(topBtnArr, isVisible));
  // Five visible buttons need 75 + 4 × 145 + 70 = 725. The max keeps an empty row from counting
  // minus one gap.
  const float length = kFirstFromEdge + std::max(shown - 1, 0.0f) * kSpacing + kBeyondLast;
  // Must be read before the content is resized, which changes maxOffset(). With a maximum of 300
  // and an offset of 250 the distance is 50; if the maximum grows to 445, the row jumps to 395.
  const float fromEnd = row.maxOffset() - row.offset();
  // The content is never narrower than the view, so a short row still lines up with the view's
  // right edge.
  row.setContentSize({std::max(length, row.size().width), row.size().height});
  row.jumpToOffset(row.maxOffset() - fromEnd);

  float x = row.content().size().width - kFirstFromEdge;
  for (const std::string_view name : topBtnArr) {
    // exchange() hands over the current x and then steps left, only for visible buttons, so hidden
    // ones leave no gap. In a content 1000 wide they stand at 925, 780 and 635.
    if (isVisible(name)) row.findNode(name).setX(std::exchange(x, x - kSpacing));
  }
}

void ActivityRow::show(std::string_view button, bool open) {
  node(button).setVisible(open);
  sortBtn();
}

void ActivityRow::onChristmas(const notify_christmas_info& event) {
  const DateTime now = Time::toDate(context().time.getNow());
  // Both ends count as open. The server's times are converted before they are compared with the
  // local date.
  show("Button_christmasYear",
       Time::serverToTb(event.start_time) <= now && now <= Time::serverToTb(event.end_time));
}

void ActivityRow::onWheel(const notify_zhuanpan_info2& wheel) {
  show("Button_zhuanpan", wheel.is_open > 0);
}

void ActivityRow::onLottery(const notify_crowd_funding_activity_state& lottery) {
  show("Button_award", lottery.is_open > 0);
}

void ActivityRow::onBlindBox(const notify_manghe_info& box) {
  constexpr std::string_view kClaimPage = "layer_SurpBlindBoxAct";
  // While the claim page is up in either scene the answer is dropped, so the page is not pushed
  // twice. The search and the push use the same name and must go on doing so.
  if (ui().getCurScene().childByName(kClaimPage) || context().stage.scene().childByName(kClaimPage))
    return;
  show("Button_surpBlindBox", box.is_open > 0);
  if (box.is_open > 0 && box.has_reward != 0) ui().pushLayer(kClaimPage);
}

void ActivityRow::onTree(const notify_dragon_fortune_info& tree) {
  // Done first and whatever the answer says, so a closed tree ends the wait too.
  stopWaiting();
  show("Button_fortunetree", tree.is_open == 1);
  requestTreeClaim();
}

void ActivityRow::requestTreeClaim() {
  net().sendSyn(req_dragon_fortune_claim_info{}, this, &ActivityRow::onTreeClaim, Busy::no,
                IfLost::askAgain);
}

void ActivityRow::onTreeClaim(const notify_dragon_fortune_claim_info& claim) {
  Node& dot = node("treedot");
  // An earlier answer may have left the dot blinking. Unless that is stopped before the visibility
  // is set, blinks would stack up, or a running one could bring a hidden dot back.
  dot.stopAllActions();
  dot.setVisible(claim.gift_type == 1);
  if (dot.isVisible()) dot.runAction(act::repeatForever(act::blink(1, 1)));
}

}  // namespace pemo::hall
