/*
 * Ranks the bettors of two periods on two tabs and lets the player claim the previous period's
 * reward. Choosing a tab runs showPeriod and then ask, which replays a fresh stored answer or
 * sends a request; either way the ranking reaches onRanking, which stores it, redraws that
 * period's list and, if its tab is shown, the player's own line. Two timers call ask as well.
 * Period also serves as the index into stored_ and templates_, so its values must stay 0 and 1.
 */
#include "base/time_ex.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/sprite.h"
#include "services/audio/audio_mgr.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "ui/common_func.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/row_list.h"
#include "ui/widgets/rules_page.h"
#include "ui/widgets/tab_strip.h"
#include "views/rank/rank_rules.h"
#include "views/rank/screens.h"

namespace pemo {
namespace {

/// The periods as the server numbers them, which are also the tabs' numbers less one.
enum Period { previous = 0, current = 1 };

constexpr float kCurrentRefresh = 120;
constexpr float kPreviousRefresh = 1200;
constexpr int kMedals = 3;
constexpr std::size_t kFirstRows = 12;
/// Beyond this the list is cut; the server ranks far fewer.
constexpr std::size_t kMostRows = 200;

// Any type but current counts as previous, so the result is a valid index into the two-slot arrays
// whatever the server sends.
Period periodOf(const notify_rank_bet& ranking) {
  return ranking.type == Period::current ? Period::current : Period::previous;
}

/// The bettors of the current and the previous period, with the player's own place and the claim
/// of the previous period's reward.
class LayerRankLh final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_rank_lh"}; }

  void updateUI() override {
    messages().regEvent(this, &LayerRankLh::onRanking);
    // The claim is sent without a handler of its own, so its reply reaches onReward through this
    // registration.
    messages().regEvent(this, &LayerRankLh::onReward);
    regEvent("closeBtn", [this] { close(); });
    regEvent("ruleBtn", [this] { ui().pushOnTopLayer("LayerRankLhInfo"); });
    regEvent("sureBtn", [this] { net().sendSyn(req_rank_getreward{}); });
    // Stays unusable until an answer for the previous period reports a has_reward of 0.
    node<Button>("sureBtn").setUsable(false);
    // The order follows Period: previous is 0 and takes template2, current is 1 and takes
    // template1.
    templates_ = {&node("template2"), &node("template1")};
    tabs_.emplace(*this, "selectBtn", 1, 2,
                  [this](int tab) { showPeriod(tab == 1 ? Period::current : Period::previous); });
    tabs_->addPages(*this, "content");
    // Must follow the setup of tabs_ and templates_: showPeriod selects a tab at once, and the
    // ranking it asks for is drawn from a template.
    showPeriod(Period::current);

    startTimer("current", kCurrentRefresh, [this] { ask(Period::current); });
    startTimer("previous", kPreviousRefresh, [this] { ask(Period::previous); });
  }

 private:
  std::int64_t& lastRequest(Period period) const {
    // The slots run opposite to Period here: current is at 0 and previous at 1.
    return user().listRequests.betRank[period == Period::current ? 0 : 1];
  }
  std::optional<notify_rank_bet>& stored(Period period) { return stored_[period]; }

  void showPeriod(Period period) {
    // Set before ask, which may call onRanking at once, and that compares the answer's period with
    // shown_.
    shown_ = period;
    const bool isCurrent = period == Period::current;
    tabs_->select(isCurrent ? 1 : 2);
    node("selectBtn1").setZOrder(isCurrent ? 1 : 0);
    node("selectBtn2").setZOrder(isCurrent ? 0 : 1);
    // Hidden on both tabs; showOwnLine brings it back for the previous period if the player has a
    // place.
    node("sureBtn").hide();
    ask(period);
  }

  void ask(Period period) {
    // A recent request is not enough. Its time is kept with the user but the lists in this screen,
    // so a newly opened screen has no list and must ask.
    if (const auto& list = stored(period);
        list && RankRules::isBetListFresh(context().time, lastRequest(period))) {
      return onRanking(*list);
    }
    lastRequest(period) = context().time.getNow();
    net().sendSyn(req_rank_bet{.type = period}, this, &LayerRankLh::onRanking, Busy::yes,
                  IfLost::askAgain);
  }

  void onRanking(const notify_rank_bet& ranking) {
    const Period period = periodOf(ranking);
    stored(period) = ranking;
    // A timed refresh of the other period must not put its figures over those of the tab shown.
    if (period == shown_) showOwnLine(ranking);
    const bool isCurrent = period == Period::current;
    // Drawn even when the other tab is shown, since the periods have separate list views.
    fillList(node<ListView>(isCurrent ? "list1" : "list2"), *templates_[period], ranking.rank_item);
  }

  void showOwnLine(const notify_rank_bet& ranking) {
    const rank_item_bet& own = ranking.self_rank_item;
    // A rank of 0 or less means that the player has no place.
    setText("myRank", own.rank <= 0 ? "未上榜" : std::to_string(own.rank));
    setText("myScore", std::to_string(own.score));
    if (periodOf(ranking) == Period::previous) {
      // With rank 5 and has_reward 1 the button is seen but cannot be pressed; with rank 0 it is
      // not seen at all.
      node<Button>("sureBtn").setUsable(own.has_reward == 0).setVisible(own.rank > 0);
    }
  }

  /// The server lists the last place first; the player wants the first on top.
  void fillList(ListView& list, const Node& rowTemplate, const std::vector<rank_item_bet>& items) {
    std::vector<rank_item_bet> rows(items.rbegin(), items.rend());
    // Cut after the reversal, so the best 200 places stay and the lowest are dropped.
    if (rows.size() > kMostRows) rows.resize(kMostRows);
    list.stopTimer(Timer::kDefaultTag);  // Rows of an earlier answer may still be coming in.
    list.removeAllItems();
    // Taken before the lambda's capture empties the vector.
    const std::size_t count = rows.size();
    DynamicLoadListView(
        list, count,
        [this, &rowTemplate, rows = std::move(rows)](std::size_t index) {
          auto row = rowTemplate.clone();
          fillRow(row->setName("row").show(), rows[index]);
          return row;
        },
        kFirstRows);
  }

  void fillRow(Node& row, const rank_item_bet& item) const {
    // Rank 2 shows rank_2.png and rank 4 the number. A rank below 1 shows neither, as the number
    // needs a rank above 3.
    const bool medal = item.rank >= 1 && item.rank <= kMedals;
    auto& image = row.findNode<Sprite>("rankImg");
    image.setVisible(medal);
    if (medal) image.setPicture(fmt::format("res/hall/lhb/rank_{}.png", item.rank));
    row.findNode<Label>("rankNum")
        .setText(std::to_string(item.rank))
        .setVisible(item.rank > kMedals);
    row.findNode<Label>("name").setText(RankRules::starName(item.nickname));
    row.findNode<Label>("score").setText(RankRules::formatScore(item.score));
    row.findNode<Sprite>("head").setPicture(CommonFunc::headPicture(stage(), item.head_icon));
    // A row without this label is accepted, so one function can fill rows of both templates.
    if (Node* reward = row.getNode("reward")) {
      reward->as<Label>().setText(RankRules::rewardText(item.money));
    }
    // The player's own row stands out by a different background.
    if (item.role_id == user().getRoleID())
      row.as<Sprite>().setPicture("res/hall/lhb/cell_bg2.png");
  }

  void onReward(const notify_rank_getreward& reply) {
    // Dropped after a refusal too. Otherwise ask could find the old answers fresh and replay them,
    // with has_reward as it was before the claim.
    stored_ = {};
    if (reply.result == common_result::common_success) {
      audio().playEffect("res/sound/gui_victory.mp3");
      toastText(fmt::format("恭喜您在龙虎榜领取奖励{}金币!", reply.money));
      node<Button>("sureBtn").setUsable(false);
    } else {
      toastText("龙虎榜奖励领取失败：活动已结束或超过领取时间!");
    }
    ask(Period::previous);
    ask(Period::current);
  }

  std::optional<TabStrip> tabs_;
  std::array<std::optional<notify_rank_bet>, 2> stored_;  ///< By period.
  std::array<const Node*, 2> templates_{};                ///< Of the rows, by period.
  // Decides whose figures the own line shows when answers for both periods come in.
  Period shown_ = Period::current;
};

}  // namespace

void addLayerRankLh(UI& ui) {
  ui.add<LayerRankLh>("LayerRankLh");
  // Both rules pages share one class and differ in the layout name passed to it.
  ui.add<RulesPage, WidgetName>("LayerRankLhInfo", {"layer_rank_lh_info"});
  ui.add<RulesPage, WidgetName>("LayerRankLhTips", {"layer_rank_lh_tips"});
}

}  // namespace pemo
