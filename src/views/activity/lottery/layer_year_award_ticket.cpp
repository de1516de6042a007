/*
 * Two screens that each send one request on opening and fill their labels from the reply. The
 * ticket screen asks for the round it was opened with and lays the player's codes out in rows of
 * three. The coupon screen needs no argument and works out the remainder itself from the total and
 * the part received.
 */
#include <array>

#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "protocol/records/crowd_funding.h"
#include "services/network/net_mgr.h"
#include "ui/screen_registry.h"
#include "ui/widgets/row_list.h"
#include "views/activity/lottery/screens.h"

namespace pemo {
namespace {

using CodeRow = std::array<std::string, 3>;
constexpr std::size_t kRowsAtOnce = 20;

/// The player's lucky codes of a round, three to a row, and the round's winning codes.
class LayerYearAwardTicket final : public UIBase {
 public:
  // The round comes from the caller, which may pass 0, and goes into the request unchanged.
  LayerYearAwardTicket(Context& context, int round) : UIBase(context), round_(round) {}
  WidgetName getWidgetName() const override { return {"layer_yearAwardTicket"}; }

  void updateUI() override {
    regEvent("closeBtn", [this] { close(); });
    node("listCell").hide();
    net().sendSyn(req_crowd_funding_my_code{.round = round_}, this, &LayerYearAwardTicket::onCodes,
                  Busy::no, IfLost::askAgain);
  }

 private:
  // A new row opens at every third index, so rows.back() has a row to refer to from the first code
  // on. Seven codes make three rows, the last with one code and two empty strings; no codes make
  // no rows.
  static std::vector<CodeRow> changeData(const std::vector<int>& codes) {
    std::vector<CodeRow> rows;
    for (std::size_t i = 0; i < codes.size(); ++i) {
      if (i % 3 == 0) rows.emplace_back();
      rows.back()[i % 3] = std::to_string(codes[i]);
    }
    return rows;
  }

  void onCodes(const notify_crowd_funding_my_code& reply) {
    node("txt_noRecord").setVisible(reply.my_codes.empty());
    setText("txt_win1", std::to_string(reply.got_code1));
    setText("txt_win2", std::to_string(reply.got_code2));
    setText("txt_win3", std::to_string(reply.got_code3));
    auto& list = node<ListView>("recordList");
    list.stopTimer(Timer::kDefaultTag);
    list.removeAllItems();
    std::vector<CodeRow> rows = changeData(reply.my_codes);
    // Taken before the call, because rows is moved into the builder there and arguments have no
    // fixed order of evaluation.
    const std::size_t count = rows.size();
    DynamicLoadListView(
        list, count,
        [&cell = node("listCell"), rows = std::move(rows)](std::size_t index) {
          auto row = cell.clone();
          row->show();
          row->findNode<Label>("Text_11").setText(rows[index][0]);
          row->findNode<Label>("Text_22").setText(rows[index][1]);
          row->findNode<Label>("Text_33").setText(rows[index][2]);
          return row;
        },
        kRowsAtOnce);
  }

  int round_;
};

/// The player's return coupon: what is left of it, what has come, and until when.
class LayerYearAwardReback final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_yearAwardReback"}; }

  void updateUI() override {
    regEvent("closeBtn", [this] { close(); });
    net().sendSyn(req_crowd_funding_my_return_bonus{}, this, &LayerYearAwardReback::onCoupon,
                  Busy::no, IfLost::askAgain);
  }

 private:
  void onCoupon(const notify_crowd_funding_my_return_bonus& reply) {
    std::int64_t left = 0;
    // A total of 100 with 30 received leaves 70. With 130 received the result would be -30, so 0
    // is shown, as it is when the subtraction overflows.
    if (__builtin_sub_overflow(reply.total, reply.got, &left) || left < 0) left = 0;
    setText("txt_remain", std::to_string(left));
    setText("txt_got", std::to_string(reply.got));
    setText("txt_date", lotteryDate(reply.expire));
  }
};

}  // namespace

// The int is the round that the opener must pass along with the name.
void addLayerYearAwardTicket(UI& ui) { ui.add<LayerYearAwardTicket, int>("layerYearAwardTicket"); }
void addLayerYearAwardReback(UI& ui) { ui.add<LayerYearAwardReback>("layerYearAwardReback"); }

}  // namespace pemo
