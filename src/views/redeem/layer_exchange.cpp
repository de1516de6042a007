/*
 * Sends a redeem code to the web service and shows the outcome. `confirm` posts the code; the
 * answer comes back as an event to `getExchange`, which opens the tips layer and, after a success,
 * asks the game server for fresh balances. Those reach `onBalances`, which writes them into the
 * shared role data and announces the change. Both handlers are registered in `viewEnter`, so
 * neither answer is handled before that has run.
 */
#include "base/clock.h"
#include "base/num_ex.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/label.h"
#include "protocol/records/bank.h"
#include "services/config/settings.h"
#include "services/events/msg_event.h"
#include "services/network/http_queue.h"
#include "services/network/net_event.h"
#include "services/network/net_mgr.h"
#include "services/session/request_check.h"
#include "services/session/user_data.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "views/redeem/screens.h"

namespace pemo {
namespace {

constexpr int kRedeemed = 1;
constexpr std::string_view kRedeemPath = "exchange";

/// What the web service answered to a code.
struct Redemption {
  int code = 0;
  std::string message;  ///< Not shown: the dialog has a text of its own for every refusal.
  std::string score;    ///< The coins put into the bank, in decimal; empty when not a number.
};

/// The coins of a reply, which the web service may write as a number or as a text.
std::string scoreOf(const Json& body) {
  // A missing `data`, or one that is not an object, ends in the same empty result as a missing
  // score.
  const Json* data = body.find("data");
  const Json* score = data && data->isObject() ? data->find("score") : nullptr;
  if (!score) return {};
  // A negative integer passes neither branch and gives the empty text.
  if (score->isInteger() && score->asInt64() >= 0) return std::to_string(score->asInt64());
  // The parsed number is written out again, so the dialog shows its plain decimal form and not the
  // service's own spelling.
  if (score->isString() && NumEx::parseAmount(score->asString()))
    return std::to_string(*NumEx::parseAmount(score->asString()));
  return {};
}

/// Says what a code brought.
class LayerExchangeTips final : public UIBase {
 public:
  LayerExchangeTips(Context& context, Redemption result)
      : UIBase(context), result_(std::move(result)) {}
  WidgetName getWidgetName() const override { return {"layer_exchange_tips"}; }

  void updateUI() override {
    constexpr std::uint8_t kRefusalOpacity = 230;
    regEvent("Button_1", [this] { close(); });
    Label& headline = node<Label>("Text_1");
    // The two pictures test the same code in opposite ways, so exactly one is visible. Every code
    // other than `kRedeemed` counts as a refusal, including the default 0.
    node("Image_coins").setVisible(result_.code == kRedeemed);
    node("Image_refused").setVisible(result_.code != kRedeemed);
    if (result_.code == kRedeemed) {
      headline.setText(fmt::format("成功兑换{}金币", result_.score)).setTextColor({255, 255, 255});
      setText("Text_2", "提示：兑换成功后直接存入银行");
    } else {
      headline.setText("提示：兑换码已被使用，或无效兑换码").setTextColor({255, 0, 0});
      headline.setOpacity(kRefusalOpacity);
      setText("Text_2", "");
    }
  }

 private:
  Redemption result_;
};

/// Trades a redeem code for coins, which go straight into the bank.
class LayerExchange final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_exchange"}; }

  void updateUI() override {
    // Opening counts as a press, so a confirmation within the same clock second is turned away.
    lastConfirm_ = context().clock.now();
    regEvent("button_close", [this] { close(); });
    regEvent("button_sure", [this] { confirm(); });
  }

  void viewEnter() override {
    messages().regEvent(this, &LayerExchange::onBalances);
    events().regEvent(this, &LayerExchange::getExchange);
  }

 private:
  EditBox& input() const { return editBox("image_enter_bg"); }

  void confirm() {
    const std::string code = input().text();
    // Checked before the time limit, so an empty press does not start a new wait.
    if (code.empty()) return toastText("请输入兑换码");
    const std::int64_t now = context().clock.now();
    // The clock gives whole seconds: after a press at second 10, another is refused during 10 and
    // accepted from 11.
    if (now < lastConfirm_ + 1) return toastText("请勿频繁操作");
    lastConfirm_ = now;

    const auto check = RequestCheck::fresh(settings(), context().random);
    const SessionRecord& session = user().getUserData();
    context().web.sendPostHttp({.url = settings().GAME_HTTP_URL + std::string(kRedeemPath),
                                .data = {{"aaa", check.aaa},
                                         {"bbb", check.bbb},
                                         {"user_id", session.user_id},
                                         {"token", session.token},
                                         {"code", code}},
                                .bLoadingUI = true},
                               whileAlive(*this, [this] { toastText("兑换失败，请稍后再试"); }));
  }

  void getExchange(const event::get_exchange& reply) {
    ui().pushOnTopLayer<LayerExchangeTips>(
        uiac::ac1, Redemption{reply.code, reply.message, scoreOf(reply.body)});
    if (reply.code == kRedeemed) {
      // No handler is passed here; the reply is taken by `onBalances`. A refused code changes no
      // balance, so nothing is asked for.
      net().sendSyn<notify_bank_money_refresh>(req_bank_money_refresh{}, Busy::yes);
    }
    // Emptied after a refusal too, so the next attempt starts with a new code.
    input().setText("");
  }

  void onBalances(const notify_bank_money_refresh& reply) {
    notify_roleinfo_msg& role = user().getUserData().roleInfo;
    role.money = reply.money;
    role.bank_money = reply.bank_money;
    // Sent after both balances are stored, so a listener that reads the role data finds the new
    // values.
    events().sendEvent(event::hall_coin_update{});
  }

  std::int64_t lastConfirm_ = 0;  ///< Whole seconds of the wall clock.
};

}  // namespace

void addLayerExchange(UI& ui) { ui.add<LayerExchange>("LayerExchange"); }
// `Redemption` is named as the argument type because `getExchange` passes one when it pushes this
// layer.
void addLayerExchangeTips(UI& ui) { ui.add<LayerExchangeTips, Redemption>("LayerExchangeTips"); }

}  // namespace pemo
