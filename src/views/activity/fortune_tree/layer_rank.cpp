/*
 * Shows the watering contest from a single server reply, which carries both the seconds left and
 * the ranked records. The seconds start a one-second timer that rewrites the date text until it
 * runs out, or go straight to the closing text. The records are split between the fixed row for
 * the player and the scrolling list, and both are drawn by the same row code.
 */
#include <fmt/format.h>

#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/sprite.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "ui/common_func.h"
#include "ui/day_countdown.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/row_list.h"
#include "views/activity/fortune_tree/screens.h"
#include "views/activity/fortune_tree/tree.h"

namespace pemo {
namespace {

using namespace fortune_tree;

constexpr std::string_view kTimer = "countdown";
constexpr std::string_view kOver = "活动已结束！";

// Days come first, so 90061 seconds read 01:01:01:01.
std::string leftText(const DayCountdown& left) {
  return fmt::format("剩余时间：{:02}:{:02}:{:02}:{:02}", left.days, left.hours, left.minutes,
                     left.seconds);
}

/// The players who have watered most, the player's own row, and the time the contest has left.
class LayerFortuneTreeRank final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_fortunetree_rank"}; }

  void updateUI() override {
    // Taken before any row is made: the rows bear its name.
    cell_ = &node("Panel_cell");
    regEvent("btn_close", [this] {
      // The callback holds the layer manager and not the page, so it needs nothing of the page
      // once that has closed.
      UIMgr& layers = ui();
      close(uiac::ac2, [&layers] { layers.pushOnTopLayer("layerFortuneTreeTaskWater"); });
    });
    regEvent("btn_close1", [this] { close(); });
    node<ListView>("ListView_rank").setScrollBarEnabled(false);
    net().sendSyn(req_dragon_fortune_watering_competition{}, this, &LayerFortuneTreeRank::onRanking,
                  Busy::yes, IfLost::askAgain);
  }

  void viewExit() override { stopTimer(kTimer); }

 private:
  void onRanking(const notify_dragon_fortune_watering_competition& ranking) {
    if (ranking.remain_seconds > 0) {
      countdown(ranking.remain_seconds);
    } else {
      showOver();
    }
    const auto& rows = ranking.watering_list;
    const bool empty = rows.empty();
    node("txt_none").setVisible(empty);
    auto& list = node<ListView>("ListView_rank");
    list.setVisible(!empty);
    if (empty) {
      // Without records the player's row is built from the session; rank, level and watering count
      // keep the record's defaults.
      const auto& role = user().getRoleInfo();
      return showData(node("Panel_cell_self"),
                      {.role_id = static_cast<std::int64_t>(user().getRoleID()),
                       .nickname = role.nickname,
                       .head_photo = role.head_photo});
    }
    // The first record is the player's own and stays out of the list: records P, A, B, C give the
    // list C, B, A. With P alone the list has no rows.
    showData(node("Panel_cell_self"), rows.front());
    // The others come from the last place up.
    fillRows(
        list, *cell_, std::vector(rows.rbegin(), rows.rend() - 1),
        [this](Node& row, const watering_record& entry, std::size_t) { showData(row, entry); });
  }

  void showData(Node& row, const watering_record& entry) {
    row.findNode<Label>("txt_rank").setText(std::to_string(entry.rank));
    row.findNode<Label>("txt_id").setText(fmt::format("ID:{}", entry.role_id));
    row.findNode<Label>("txt_nickname").setText(entry.nickname);
    // A level outside 0 to kTopLevel takes the nearest picture, so -1 draws fortune_rank_lv0.png.
    row.findNode<Sprite>("img_level")
        .setPicture(
            fmt::format("{}fortune_rank_lv{}.png", kFolder, std::clamp(entry.level, 0, kTopLevel)));
    row.findNode<Label>("txt_water_times").setText(fmt::format("{}次", entry.watering_count));
    row.findNode<Sprite>("img_head")
        .setPicture(CommonFunc::headPicture(context().stage, entry.head_photo));
  }

  void countdown(int seconds) {
    auto left = DayCountdown::of(seconds);
    setText("txt_date", leftText(left));
    // The closure keeps its own copy of the time left and ticks it, hence mutable.
    startTimer(kTimer, 1, [this, left]() mutable {
      left.tick();
      if (!left.isOver()) {
        setText("txt_date", leftText(left));
        return Tick::again;
      }
      showOver();
      return Tick::stop;
    });
  }

  void showOver() {
    // A reply with no seconds left also leads here, and a countdown still running would write over
    // the closing text.
    stopTimer(kTimer);
    node<Label>("txt_date").setText(std::string(kOver)).setAnchor({0.5f, 0.5f});
  }
  const Node* cell_ = nullptr;
};

}  // namespace

void addLayerFortuneTreeRank(UI& ui) { ui.add<LayerFortuneTreeRank>("layerFortuneTreeRank"); }

}  // namespace pemo
