/*
 * Shows the richest players, from the list kept in the session or from a new request. After a
 * short pause updateUI either asks the server, whose answer onList stores, or goes straight to
 * loadList; both ways meet there, and drawRows then has makeRow build the rows. The loading
 * overlay stays up from updateUI until the first row is built, the list proves empty or hidden, or
 * the screen is left.
 */
#include "base/time_ex.h"
#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/sprite.h"
#include "services/config/tables.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "ui/busy_overlay.h"
#include "ui/list_refresh.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/head_picture.h"
#include "ui/widgets/row_list.h"
#include "views/rank/rank_rules.h"
#include "views/rank/screens.h"

namespace pemo {
namespace {

// The key of the loading overlay; show and close must use the same one, or the overlay stays up.
constexpr std::string_view kWait = "LayerRank";
constexpr float kOpeningPause = 0.35f;  ///< Lets the screen pop in before the rows weigh on it.
constexpr std::size_t kFirstRows = 20;
constexpr float kScrollBarDelay = 1;
constexpr int kMedals = 3;

/// The richest players, as the server last listed them. The list is asked for again only once a
/// quarter of an hour has turned.
class LayerRank final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_rank"}; }

  void updateUI() override {
    cell_ = &node("Panel_Cell");
    node<Widget>("Button_return").onClick([this] { close(); }, Widget::PressEffect::off);
    node<ListView>("ListView_rank").setScrollBarEnabled(false);
    context().busy.LoadingUIMgr.show(std::string(kWait));

    auto& lastRequest = user().listRequests.rank;
    // An empty stored list is asked for again however recent the last request was.
    if (isListStale(context().time, lastRequest) || session().rank.rich_list.empty()) {
      lastRequest = context().time.getNow();
      after(kOpeningPause, [this] {
        net().sendSyn(req_rank_list{}, this, &LayerRank::onList, Busy::no, IfLost::askAgain);
      });
    } else {
      after(kOpeningPause, [this] { loadList(); });
    }

    setText("selfName", user().getRoleInfo().nickname);
    setHeadPicture(node("selfHead"), user().getRoleInfo().head_photo);
    regEvent("jbyjBtn", [this] { ui().pushOnTopLayer("LayerJbyj"); });
  }

  // Needed when the player leaves before a row has been built, since nothing else here would then
  // take the overlay down.
  void viewExit() override { context().busy.LoadingUIMgr.close(std::string(kWait)); }

 private:
  SessionRecord& session() const { return user().getUserData(); }

  const Node* cell_ = nullptr;  ///< The template of the rows.

  void onList(const notify_rank_list& reply) {
    // Kept in the session, so that the next opening can draw it without a request.
    session().rank = reply;
    loadList();
  }

  void loadList() {
    auto rows = RankRules::rankSort(session().rank.rich_list);
    // A show_rank below 1 hides the list even when it has entries, and the player sees the same
    // notice as for an empty one.
    const bool hidden = session().show_rank < 1;
    node("Text_none").setVisible(rows.empty() || hidden);
    if (rows.empty() || hidden) {
      context().busy.LoadingUIMgr.close(std::string(kWait));
      context().busy.LoadingUIMgr.closeAll();
      // An empty list still goes on to drawRows, which clears rows drawn earlier; a hidden one
      // leaves the list view untouched.
      if (hidden) return;
    }
    drawRows(std::move(rows));
  }

  void drawRows(std::vector<rank_item> rows) {
    auto& list = node<ListView>("ListView_rank");
    const Node& cell = *cell_;
    list.stopTimer(Timer::kDefaultTag);  // Rows of an earlier answer may still be coming in.
    list.removeAllItems();
    // Read before the call below, because C++ does not fix the order in which arguments are
    // evaluated, and the lambda's capture moves the rows away.
    const std::size_t count = rows.size();
    DynamicLoadListView(
        list, count,
        [this, &cell, rows = std::move(rows)](std::size_t index) {
          return makeRow(cell, rows[index], static_cast<int>(index) + 1);
        },
        kFirstRows);
    after(kScrollBarDelay, [&list] { list.setScrollBarEnabled(true); });
  }

  std::unique_ptr<Node> makeRow(const Node& cell, const rank_item& item, int place) {
    auto row = cell.clone();
    row->setName("row").show();
    // Places 1 to 3 show a picture in place of the number: place 2 loads plaza_img_wg2.png, while
    // place 4 shows "4".
    const bool medal = place <= kMedals;
    auto& sprite = row->findNode<Sprite>("Sprite_cell_ranking");
    sprite.setVisible(medal);
    if (medal) sprite.setPicture(fmt::format("res/hall/rank/plaza_img_wg{}.png", place));
    row->findNode<Label>("Text_ranking").setText(std::to_string(place)).setVisible(!medal);
    row->findNode("chat").hide();
    row->findNode<Label>("Text_cell_name").setText(context().tables.shield(item.nickname).text);
    row->findNode<Label>("Text_cell_wealth").setText(RankRules::wealthText(item.money));
    setHeadPicture(row->findNode("Image_cell_head"), item.head_icon);
    // The card is made now and held by value, so a later click does not depend on the item, which
    // belongs to the rows being loaded.
    regEvent(row->as<Widget>(), [this, card = RankRules::cardOf(item)] {
      ui().pushOnTopLayer("LayerPlayerOtherInfo", uiac::ac1, card);
    });
    context().busy.LoadingUIMgr.close(std::string(kWait));
    return row;
  }
};

}  // namespace

void addLayerRank(UI& ui) { ui.add<LayerRank>("LayerRank"); }

}  // namespace pemo
