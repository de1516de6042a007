/*
 * Shows the share numbers a player holds in two dialogs, one for a purchase just made and one for
 * an entry picked from the list. Each dialog keeps the record it was opened with, writes it into
 * the layout in updateUI and leaves the numbers to showNumberList. Registration gives each dialog
 * a filled-in record of the type it takes.
 */
#include "base/num_ex.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "ui/screen_registry.h"
#include "views/treasure/share_lottery.h"

namespace pemo {
namespace {

using namespace lottery;

// Replaces the default gap of 6 between the round's digits and sp_qi.
constexpr float kBehindRound = 17;

/// What a purchase bought. The count and the total are those of the numbers that came back.
class LayerBuySuccess final : public UIBase {
 public:
  LayerBuySuccess(Context& context, Receipt receipt)
      : UIBase(context), receipt_(std::move(receipt)) {}

  WidgetName getWidgetName() const override { return {"layer_buy_success"}; }

  void updateUI() override {
    regEvent("btn_close", [this] { close(); });
    regEvent("btn_confirm", [this] { close(); });
    const auto& numbers = receipt_.reply.buy_num_list;
    // Made signed and 64 bits wide to match bet, so the total is not worked out in unsigned
    // arithmetic. Three numbers at 10000 each give 30000.
    const auto count = static_cast<std::int64_t>(numbers.size());
    setText("Text_nper", roundText(receipt_.round));
    setText("Text_award", receipt_.name);
    // Has to follow the setting of Text_award, because the position is worked out from the width
    // of the text.
    placeBehind(node("Text_kh_1_0"), node<Label>("Text_award"));
    setText("Text_price_num", std::to_string(receipt_.bet));
    setText("Text_buy_num", std::to_string(count));
    setText("Text_amount_num", std::to_string(receipt_.bet * count));
    showNumberList(node<ScrollView>("ScrollView_numbers"), node<Label>("buying_number"), numbers);
  }

 private:
  Receipt receipt_;
};

/// One of the player's entries: its round, prize and numbers.
class LayerDetails final : public UIBase {
 public:
  LayerDetails(Context& context, self_history_item entry)
      : UIBase(context), entry_(std::move(entry)) {}

  WidgetName getWidgetName() const override { return {"layer_details"}; }

  void updateUI() override {
    regEvent("Button_close", [this] { close(); });
    regEvent("btn_confirm", [this] { close(); });
    setText("AtlasLabel_nper", std::to_string(entry_.round));
    placeBehind(node("sp_qi"), node<Label>("AtlasLabel_nper"), kBehindRound);
    setText("Text_award", NumEx::toOmit(entry_.money, 0) + "金币");
    // Counts all the numbers, while the list below shows no more than kShares of them.
    setText("Text_buy_num", fmt::format("{}份", entry_.buy_num_list.size()));
    showNumberList(node<ScrollView>("ScrollView_numbers"), node<Label>("buying_number"),
                   entry_.buy_num_list);
  }

 private:
  self_history_item entry_;
};

}  // namespace

void addLotteryReceipts(UI& ui) {
  ui.add<LayerBuySuccess, Receipt>("LayerBuySuccess",
                                   Receipt{.reply = {.buy_num_list = {305, 18, 122}, .result = 1},
                                           .round = 1248,
                                           .bet = 10'000,
                                           .name = "700万金币"});
  // The lucky number of 0 stands for an undrawn round, which this dialog does not show.
  ui.add<LayerDetails, self_history_item>(
      "LayerDetails",
      self_history_item{
          .round = 1247, .lucky_num = 0, .money = 7'000'000, .buy_num_list = {88, 7, 412, 250}});
}

}  // namespace pemo
