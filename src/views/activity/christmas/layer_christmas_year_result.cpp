/*
 * Shows the reward kept in the session record and the ranking stored with it; the screen sends no
 * request for them. loadData fills in the amount, rankSort picks the rows, a sort by money sets
 * their order, and showRows has createListCell clone each row from the hidden cell. Ranks are
 * places in the sorted list, not numbers from the server.
 */
#include <set>

#include "base/num_ex.h"
#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/sprite.h"
#include "protocol/records/christmas.h"
#include "services/audio/audio_mgr.h"
#include "services/config/tables.h"
#include "services/session/user_data.h"
#include "ui/common_func.h"
#include "ui/name_masks.h"
#include "ui/screen_registry.h"
#include "ui/share_link.h"
#include "ui/widgets/row_list.h"
#include "views/activity/christmas/screens.h"

namespace pemo {
namespace {

constexpr std::size_t kMostRows = 99;
constexpr std::size_t kRowsAtOnce = 20;
constexpr std::size_t kMarkedRanks = 3;
constexpr float kScrollBarDelay = 1;

/// Valid rows in the server's order: none without a player, and each player once, at the first
/// place given. Only the first 99 stay.
std::vector<christmas_rank_data> rankSort(const std::vector<christmas_rank_data>& rows) {
  std::vector<christmas_rank_data> kept;
  std::set<std::uint64_t> seen;
  for (const christmas_rank_data& row : rows) {
    if (kept.size() == kMostRows) break;
    // The zero test comes first, so 0 never enters the set; insert reports false for a player
    // already there.
    if (row.role_id == 0 || !seen.insert(row.role_id).second) continue;
    kept.push_back(row);
  }
  return kept;
}

/// The player's reward from the last catch game, with the ranking that came with it.
class LayerChristmasYearResult final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_christmasYearResult2"}; }

  void updateUI() override {
    const bool portrait = isOverPortraitGame(context());
    node("Panel_portrait").setVisible(portrait);
    node("Panel_landscape").setVisible(!portrait);
    panel_ = &node(portrait ? "Panel_portrait" : "Panel_landscape");
    panel_->findNode("Panel_Cell").hide();
    panel_->findNode<ListView>("ListView_rank").setScrollBarEnabled(false);
    regEvent(panel_->findNode<Widget>("Button_return"), [this] {
      // The catch game leaves the event's music on after a hit, so the hall's is brought back
      // here.
      audio().stopBackgroundMusic();
      audio().playMusic("res/sound/bg_hall");
      close();
    });
    loadData();
  }

 private:
  void loadData() {
    if (const auto link = Share::uidLink(context())) {
      Share::createUrl(panel_->findNode("btn_qrcode"), *link);
    }
    const notify_christmas_reward& reward = user().getUserData().christmasReward;
    // Without a reward the amount and the list stay untouched; only the share link has been
    // handled by then.
    if (reward.get_money == 0) return;
    panel_->findNode<Label>("moneyTxt").setText(std::to_string(reward.get_money));
    std::vector<christmas_rank_data> rows = rankSort(reward.rank_data);
    // Largest sum first. Players with equal money may come in either order, since this sort is not
    // stable.
    std::ranges::sort(rows, std::greater{}, &christmas_rank_data::money);
    showRows(std::move(rows));
  }

  void showRows(std::vector<christmas_rank_data> rows) {
    auto& list = panel_->findNode<ListView>("ListView_rank");
    list.stopTimer(Timer::kDefaultTag);
    list.removeAllItems();
    const Node& cell = panel_->findNode("Panel_Cell");
    // Taken before the rows move into the lambda; inside the call itself size() could be read
    // after the move.
    const std::size_t count = rows.size();
    DynamicLoadListView(
        list, count,
        [this, &cell, rows = std::move(rows)](std::size_t index) {
          return createListCell(cell, index + 1, rows[index]);
        },
        kRowsAtOnce);
    after(kScrollBarDelay, [&list] { list.setScrollBarEnabled(true); });
  }

  std::unique_ptr<Node> createListCell(const Node& cell, std::size_t rank,
                                       const christmas_rank_data& entry) const {
    auto row = cell.clone();
    row->show().setName(fmt::format("rank_{}", rank));
    const bool marked = rank <= kMarkedRanks;
    row->findNode("win").setVisible(marked);
    // Rank 2 shows win2 alone. From rank 4 on no mark shows, and the number takes its place.
    for (std::size_t mark = 1; mark <= kMarkedRanks; ++mark) {
      row->findNode(fmt::format("win{}", mark)).setVisible(mark == rank);
    }
    row->findNode<Label>("Text_ranking").setText(std::to_string(rank)).setVisible(!marked);
    row->findNode("bg1").setVisible(rank % 2 == 0);
    row->findNode("bg2").setVisible(rank % 2 == 1);
    row->findNode<Label>("Text_cell_id")
        .setText("ID:" + NameMask::keepSix(std::to_string(entry.role_id)));
    // The whole name goes through shield before keepSix masks it.
    row->findNode<Label>("Text_cell_name")
        .setText(NameMask::keepSix(context().tables.shield(entry.name).text));
    // The sum is unsigned; capping it first keeps a value above INT64_MAX from turning negative in
    // the cast.
    row->findNode<Label>("Text_cell_wealth")
        .setText(NumEx::toOmit(
            static_cast<std::int64_t>(std::min<std::uint64_t>(entry.money, INT64_MAX))));
    row->findNode<Sprite>("Image_cell_head")
        .setPicture(CommonFunc::headPicture(stage(), entry.head_icon));
    return row;
  }

  Node* panel_ = nullptr;
};

}  // namespace

void addLayerChristmasYearResult(UI& ui) {
  ui.add<LayerChristmasYearResult>("LayerChristmasYearResult");
}

}  // namespace pemo
