/*
 * Shows one lottery round at a time and lets the player move between rounds. request sends round_,
 * and updateInfo stores the reply in info_ and redraws the page from it. A tap on a round sets
 * isClickFlushData_, so the next reply keeps the list of rounds; otherwise the reply rebuilds
 * entries_ and, from them, the buttons in roundCells_. A purchase or a state change puts round_
 * back to 0 and asks again.
 */
#include "base/num_ex.h"
#include "base/time_ex.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/loading_bar.h"
#include "protocol/records/crowd_funding.h"
#include "services/audio/audio_mgr.h"
#include "services/config/tables.h"
#include "services/network/net_mgr.h"
#include "ui/busy_overlay.h"
#include "ui/count_down_text.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/row_list.h"
#include "views/activity/lottery/screens.h"

namespace pemo {
namespace {

// The wait is shown and closed by this key, so both calls must use the same one.
constexpr std::string_view kWait = "funding_info";
constexpr int kWaitsForDraw = 1;
/// Far more rounds than the server keeps; a larger count is no list to show.
constexpr int kMostRounds = 200;
// Five rounds still show no arrows; the sixth brings them.
constexpr int kRoundsWithoutArrows = 5;
constexpr std::size_t kRowsAtOnce = 20;
constexpr TextOutline kChosenOutline{2, {195, 92, 0, 255}};
constexpr TextOutline kOtherOutline{2, {77, 131, 206, 255}};

struct RoundEntry {
  std::string label;
  int round;
};

/// The lottery's main page: one round at a time, with its prizes, sales, buyers and draw.
class LayerYearAwardMain final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_yearAwardMain"}; }

  void updateUI() override {
    // The countdown writes to this screen's nodes, so it stops before the screen closes.
    regEvent("closeBtn", [this] {
      stopCountDown();
      close();
    });
    // round_ is read when the button is pressed, so the next screen gets the round chosen at that
    // moment, or 0 if none was tapped.
    regEvent("btn_buy", [this] { ui().pushOnTopLayer("layerYearAwardBuy", uiac::ac1, round_); });
    regEvent("btn_ticket",
             [this] { ui().pushOnTopLayer("layerYearAwardTicket", uiac::ac1, round_); });
    regEvent("btn_money", [this] { ui().pushOnTopLayer("layerYearAwardReback"); });
    regEvent("btn_rule", [this] { ui().pushOnTopLayer("layerYearAwardRule"); });
    regEvent("btn_up", [this] { node<ListView>("btnsList").jumpToStart(); });
    regEvent("btn_down", [this] { node<ListView>("btnsList").jumpToEnd(); });
    // Both nodes are only templates: they stay hidden, and each clone is shown by its own show().
    node("btnItem").hide();
    node("listCell").hide();

    context().busy.LoadingUIMgr.show(std::string(kWait));
    request();
    messages().regEvent(this, &LayerYearAwardMain::onBought);
    messages().regEvent(this, &LayerYearAwardMain::onStateChange);
  }

  void viewExit() override {
    // The player may leave before a reply has closed the wait.
    context().busy.LoadingUIMgr.close(std::string(kWait));
    roundCells_.clear();
  }

 private:
  void request() {
    net().sendSyn(req_crowd_funding_info{.round = round_}, this, &LayerYearAwardMain::updateInfo,
                  Busy::no, IfLost::askAgain);
  }

  /// The round on sale, which "本期" stands for. Wide, as the server's two figures may not add up
  /// within an int.
  std::int64_t newestRound() const { return std::int64_t{info_->rounds} + info_->min_round - 1; }

  void updateInfo(const notify_crowd_funding_info& reply) {
    context().busy.LoadingUIMgr.close(std::string(kWait));
    // Stored before anything else is worked out, as newestRound and makeRoundEntries read info_
    // without checking that it is set.
    info_ = reply;
    node<Label>("txt_win1").setText(NumEx::toOmit(reply.bonus1));
    node<Label>("txt_win2").setText(NumEx::toOmit(reply.bonus2));
    node<Label>("txt_win3").setText(NumEx::toOmit(reply.bonus3));
    setText("txt_curwin1", reply.got_bonus1);
    setText("txt_curwin2", reply.got_bonus2);
    setText("txt_curwin3", reply.got_bonus3);
    showSales(reply.sold, reply.total);
    // The first result text alone decides: while it is empty, the round counts as not drawn.
    const bool drawn = !reply.got_bonus1.empty();
    node("cur_NoOpen").setVisible(!drawn);
    node("cur_con").setVisible(drawn);

    // Reads and clears the flag in one step, so a tap spares the list one rebuild only. A rebuild
    // would mark the first row as chosen again and lose the player's choice.
    const bool rebuild = !std::exchange(isClickFlushData_, false);
    if (rebuild) makeRoundEntries();
    node<Button>("btn_buy").setUsable(round_ == 0 || round_ == newestRound());
    const bool arrows = info_->rounds > kRoundsWithoutArrows;
    node("btn_up").setVisible(arrows);
    node("btn_down").setVisible(arrows);
    if (reply.status == kWaitsForDraw) {
      openOnCountDown(reply.round_time);
    } else {
      // A countdown begun for another round must not run on over this one.
      stopCountDown();
      node("btn_open").hide();
    }
    showBuyers(reply.buy_list);
    if (rebuild) showRounds();
  }

  void showSales(int sold, int total) {
    // Widened before the multiplication, which could overflow an int. 150 of 400 gives 37; 500 of
    // 400 gives 125, which the bar shows as 100; a total of 0 gives 0.
    const std::int64_t percent = total > 0 ? std::int64_t{sold} * 100 / total : 0;
    node<LoadingBar>("Slider_1")
        .setPercent(static_cast<float>(std::clamp<std::int64_t>(percent, 0, 100)));
    setText("txt_sold", std::to_string(sold));
    setText("txt_total", std::to_string(total));
    setText("txt_remain", std::to_string(std::int64_t{total} - sold));
  }

  void makeRoundEntries() {
    entries_.clear();
    roundCells_.clear();
    // The newest rounds only, should the server count more than any list can show.
    const int listed = std::clamp(info_->rounds, 0, kMostRounds);
    // Counts down from the newest round: with 3 rounds from min_round 5, newestRound is 7 and the
    // entries are 7, 6 and 5, the 7 labelled "本期".
    for (int i = 1; i <= listed; ++i) {
      const std::int64_t round = newestRound() + 1 - i;
      // A number that no round can have is a fault of the list, not a round to offer.
      if (round <= 0 || !std::in_range<int>(round)) continue;
      const int number = static_cast<int>(round);
      entries_.push_back({i == 1 ? "本期" : fmt::format("第{}期", number), number});
    }
  }

  /// Also stops the rows of an earlier reply that are still coming in.
  ListView& clearBuyers() {
    auto& list = node<ListView>("recordList");
    list.stopTimer(Timer::kDefaultTag);
    list.removeAllItems();
    return list;
  }

  void showBuyers(const std::vector<crowd_funding_buy_item>& buyers) {
    ListView& list = clearBuyers();
    if (buyers.empty()) return;
    // Reversed, so the reply's last purchase becomes the top row. The row builder keeps its own
    // copy, since rows can still be coming in after the reply is gone.
    const std::vector<crowd_funding_buy_item> rows(buyers.rbegin(), buyers.rend());
    const Tables& tables = context().tables;
    DynamicLoadListView(
        list, rows.size(),
        [&cell = node("listCell"), &tables, rows](std::size_t index) {
          auto row = cell.clone();
          const crowd_funding_buy_item& buyer = rows[index];
          row->show();
          row->findNode<Label>("txt_name").setText(tables.shield(buyer.nickname).text);
          row->findNode<Label>("txt_num").setText(fmt::format("{}份", buyer.count));
          row->findNode<Label>("txt_date").setText(lotteryDate(buyer.buytime));
          return row;
        },
        kRowsAtOnce);
  }

  // The row builder looks up entries_ by index when it makes a row, so makeRoundEntries must have
  // run first.
  void showRounds() {
    auto& list = node<ListView>("btnsList");
    list.stopTimer(Timer::kDefaultTag);
    list.removeAllItems();
    DynamicLoadListView(
        list, entries_.size(),
        [this](std::size_t index) {
          const RoundEntry& entry = entries_[index];
          auto cell = node("btnItem").cloneAs<Button>();
          cell->show().setTag(entry.round);
          cell->setName(fmt::format("round_{}", entry.round));
          auto& label = cell->findNode<Label>("txt_sea").setText(entry.label);
          // A rebuilt list starts with its first row chosen, in step with the 0 that round_ holds
          // at opening, after a purchase and after a state change.
          if (index == 0) {
            cell->setUsable(false);
            label.setOutline(kChosenOutline);
          }
          // Captures the number and not the entry, which goes away when entries_ is refilled.
          cell->onRelease([this, round = entry.round] { onRoundTapped(round); });
          roundCells_.push_back(*cell);
          return cell;
        },
        kRowsAtOnce);
  }

  // Restyles the buttons at once, without waiting for the reply. After a tap on 6 among 7, 6 and
  // 5, the 6 can't be pressed and has the chosen outline, while 7 and 5 can be pressed.
  void onRoundTapped(int round) {
    isClickFlushData_ = true;
    audio().playEffect("res/sound/sound_click.mp3");
    for (const Weak<Button>& cell : roundCells_) {
      if (!cell) continue;
      const bool chosen = cell->tag() == round;
      cell->setUsable(!chosen);
      cell->findNode<Label>("txt_sea").setOutline(chosen ? kChosenOutline : kOtherOutline);
    }
    round_ = round;
    request();
  }

  void openOnCountDown(const stime& drawTime) {
    node("btn_open").show();
    stopCountDown();
    auto& text = node<Label>("Text_time");
    // Seconds until the draw: a draw at 1000 with the clock at 940 leaves 60. At 0 or less no
    // countdown starts, and the end is handled at once.
    const std::int64_t left = Time::toSec(Time::serverToTb(drawTime)) - context().time.getNow();
    if (left <= 0) {
      text.setText("0");
      return onCountDownEnd();
    }
    // A plain whole number, also for a draw that is days away.
    const auto showLeft = [&text](float seconds) { text.setText(fmt::format("{:.0f}", seconds)); };
    CountDownText(text, static_cast<float>(left), 1, showLeft, [this] { onCountDownEnd(); });
  }

  // Reached from the countdown, or straight from openOnCountDown when no time is left.
  void onCountDownEnd() {
    stopCountDown();
    node("btn_open").hide();
    node("btn_buy").show();
  }

  void stopCountDown() { node("Text_time").stopTimer("CountDown"); }

  void onBought(const notify_crowd_funding_buy& reply) {
    if (reply.result <= 0) return;
    // Returns to round 0, so the list is rebuilt and its first row matches what is shown.
    round_ = 0;
    request();
  }

  void onStateChange(const notify_crowd_funding_state_change&) {
    // The first reply may not have come yet, so info_ is checked before its status is read. The
    // old buyers go at once instead of staying until the new reply.
    if (info_ && info_->status == kWaitsForDraw) clearBuyers();
    round_ = 0;
    request();
  }

  // 0 until a round is tapped; updateInfo lets the player buy at 0 as well as in the newest round.
  int round_ = 0;
  std::optional<notify_crowd_funding_info> info_;
  std::vector<RoundEntry> entries_;
  // Weak, because a button can go away with its list row; onRoundTapped skips those that have.
  std::vector<Weak<Button>> roundCells_;
  bool isClickFlushData_ = false;
};

}  // namespace

void addLayerYearAwardMain(UI& ui) { ui.add<LayerYearAwardMain>("LayerYearAwardMain"); }

}  // namespace pemo
