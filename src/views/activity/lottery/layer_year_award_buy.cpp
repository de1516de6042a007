/*
 * Lets the player set a number of shares by buttons, slider or typing, and sends the purchase.
 * buyNum_ holds the number, and setCount() brings the box and the slider into line with it. buy()
 * reads the box afresh and switches its button off until onBought() or a reconnection switches it
 * on again. Opening the page and each reconnection also ask for the player's codes of the round,
 * whose number shows how many shares are already bought.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/slider.h"
#include "protocol/records/crowd_funding.h"
#include "services/events/msg_event.h"
#include "services/network/net_mgr.h"
#include "ui/screen_registry.h"
#include "views/activity/lottery/count_entry.h"
#include "views/activity/lottery/screens.h"

namespace pemo {
namespace {

constexpr int kFewest = 1;
constexpr int kMost = 10;
constexpr float kPercentPerShare = 10;
constexpr std::string_view kTooMany = "最多只能购买10份哦！";
constexpr std::string_view kTooFew = "最少要购买1份哦！";

std::string_view refusalOf(int result) {
  switch (result) {
    case -1:
      return "活动无效或未开启或不在购买时间！";
    case -2:
      return "份额不足,无法购买！";
    case -3:
      return "已超过您本期限购数量!";
    case -4:
      return "代理无法购买!";
    case -5:
      return "金额不足!";
    default:
      // Empty means that the result has no text of its own; onBought() then shows no message.
      return {};
  }
}

/// Buys 1 to 10 shares of the round on sale.
class LayerYearAwardBuy final : public UIBase {
 public:
  LayerYearAwardBuy(Context& context, int round) : UIBase(context), round_(round) {}
  WidgetName getWidgetName() const override { return {"layer_yearAwardBuy"}; }

  void updateUI() override {
    regEvent("closeBtn", [this] { close(); });
    regEvent("Button_add", [this] { setCount(std::min(buyNum_ + 1, kMost)); });
    regEvent("Button_jian", [this] { setCount(std::max(buyNum_ - 1, kFewest)); });
    regEvent("Button_buy", [this] { buy(); });
    node<Slider>("Slider_1").onChanged([this](float percent) {
      // The fraction is cut off and the result held to at least 1: 37 percent gives 3 shares, and
      // anything under 20 gives 1. The box is set directly, since setCount() would also move the
      // slider, here back to 30.
      buyNum_ = std::max(kFewest, static_cast<int>(percent / kPercentPerShare));
      box().setText(std::to_string(buyNum_));
    });
    box().onEdit([this](EditEvent event) {
      if (event == EditEvent::ended || event == EditEvent::returned) takeTyped();
    });
    setCount(kFewest);
    askCodes();
    // A purchase lost with the connection is never answered. Once it is back the player may buy
    // again, and sees from the count of own codes whether the lost one went through.
    events().regEvent<event::reconnect_success>(this, &LayerYearAwardBuy::onReconnected);
  }

 private:
  EditBox& box() const { return editBox("Image_3_1"); }

  void setCount(int count) {
    buyNum_ = count;
    box().setText(std::to_string(count));
    // One share stands at the slider's left end rather than at 10; from two shares on the place is
    // ten times the count, up to 100 for ten.
    node<Slider>("Slider_1")
        .setPercent(count == kFewest ? 0 : static_cast<float>(count) * kPercentPerShare);
  }

  void takeTyped() {
    const std::int64_t typed = readCount(box().text());
    // Compared in 64 bits, before the cast to int below, so a huge entry counts as too many
    // instead of being cut down to some other number.
    if (typed > kMost) {
      toastText(std::string(kTooMany));
      return setCount(kMost);
    }
    if (typed < kFewest) {
      toastText(std::string(kTooFew));
      return setCount(kFewest);
    }
    setCount(static_cast<int>(typed));
  }

  void buy() {
    // The box may hold an entry that takeTyped() has not corrected yet. Here one out of range
    // stops the purchase and stays in the box, with only a message shown.
    const std::int64_t count = readCount(box().text());
    if (count < kFewest) return toastText(std::string(kTooFew));
    if (count > kMost) return toastText(std::string(kTooMany));
    buyNum_ = static_cast<int>(count);
    // One press buys once: the button waits for the reply.
    node<Button>("Button_buy").setUsable(false);
    net().sendSyn(req_crowd_funding_buy{.count = buyNum_}, this, &LayerYearAwardBuy::onBought);
  }

  void onBought(const notify_crowd_funding_buy& reply) {
    // Switched on before the result is looked at, so that a refused purchase can be tried again.
    node<Button>("Button_buy").setUsable(true);
    if (reply.result > 0) {
      toastText("已购买成功，可在我的抽奖码中查看您的幸运号码!");
      return close();
    }
    if (const std::string_view reason = refusalOf(reply.result); !reason.empty()) {
      toastText(std::string(reason));
    }
  }

  void askCodes() {
    net().sendSyn(req_crowd_funding_my_code{.round = round_}, this, &LayerYearAwardBuy::onCodes);
  }

  void onReconnected() {
    node<Button>("Button_buy").setUsable(true);
    askCodes();
  }

  void onCodes(const notify_crowd_funding_my_code& reply) {
    // Each code counts as one share, so three codes read as 3/10.
    setText("txt_remain", fmt::format("本期您已购 {}/10", reply.my_codes.size()));
  }

  int round_;
  int buyNum_ = kFewest;
};

}  // namespace

void addLayerYearAwardBuy(UI& ui) { ui.add<LayerYearAwardBuy, int>("layerYearAwardBuy"); }

}  // namespace pemo
