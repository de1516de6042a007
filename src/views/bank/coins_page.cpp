/*
 * Moves coins between the carried balance and the bank, with one form that serves both directions.
 * open sets the mode, the slider or the keyboard fills amount_, and take or save checks that
 * amount against the session's balances before sending it. The replies arrive at onMoved, which
 * redraws the balances from the session.
 */
#include "views/bank/coins_page.h"

#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "protocol/wire_values.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"

namespace pemo {
namespace {

constexpr int kSliderStep = 10;
constexpr Color kCurrentStepColor{255, 88, 36};
constexpr float kAmountBoxY = 125;
constexpr float kAgentAmountBoxY = 89;

}  // namespace

// A negative balance counts as no coins, so later sums and limits never start below zero.
std::int64_t carriedCoins(const UserData& user) { return std::max(user.getRoleInfo().money, 0); }

// The comparison is made unsigned and capped at INT64_MAX, so the cast cannot turn a huge balance
// into a negative one.
std::int64_t bankCoins(const UserData& user) {
  return static_cast<std::int64_t>(
      std::min<std::uint64_t>(user.getRoleInfo().bank_money, INT64_MAX));
}

// Reads the session only, so a caller with new balances has to store them there first. The labels
// get the raw values, not the bounded ones of carriedCoins and bankCoins.
void showBalances(const UIBase& screen) {
  const notify_roleinfo_msg& role = screen.user().getRoleInfo();
  for (const char* label : {"text_3_own", "text_3_own1"})
    screen.setText(label, amountText(role.money));
  for (const char* label : {"text_3_total", "text_3_total1"})
    screen.setText(label, amountText(role.bank_money));
  screen.setText("Text_jinbi", std::to_string(role.money));
}

CoinsPage::CoinsPage(UIBase& screen)
    : ScreenPart(screen), amount_(screen.editBox("image_3_enter_bg")) {
  node("image_3_enter_bg").setY(user().isAgent() ? kAgentAmountBoxY : kAmountBoxY);
  node<Slider>("Slider_1").onChanged([this](float percent) {
    // Rounds to the nearest ten: 44 gives 49 / 10 * 10 = 40, and 45 gives 50. The fraction of the
    // percent is dropped first.
    setSliderNum((static_cast<int>(percent) + kSliderStep / 2) / kSliderStep * kSliderStep);
  });
  screen.regEvent("button_3_flush_0", [this] { slideTo(100); });
  screen.regEvent("button_3_reset", [this] { resetOutIn(); });
  screen.regEvent("button_3_out", [this] { take(); });
  screen.regEvent("button_3_in", [this] { save(); });
  messages().regEvent(this, &CoinsPage::onMoved<notify_bank_take_result>);
  messages().regEvent(this, &CoinsPage::onMoved<notify_bank_save_result>);
}

// Both modes share the slider and the amount box, so the amount goes back to zero and nothing
// chosen for one direction is carried into the other.
void CoinsPage::open(Mode mode) {
  mode_ = mode;
  node("button_3_out").setVisible(mode == Mode::take);
  node("button_3_in").setVisible(mode == Mode::save);
  screen_.setText("outInText", mode == Mode::take ? "取出:" : "存入:");
  node("Image_anget_recv").setVisible(user().isAgent() && mode == Mode::save);
  resetOutIn();
}

void CoinsPage::slideTo(int percent) {
  node<Slider>("Slider_1").setPercent(static_cast<float>(percent));
  setSliderNum(percent);
}

// Expects a multiple of ten from 0 to 100, as both callers give; with any other step no mark would
// be coloured.
void CoinsPage::setSliderNum(int step) {
  const std::int64_t carried = carriedCoins(user());
  const std::int64_t room = std::max<std::int64_t>(Bank_in_out_limit - carried, 0);
  // Taking is bounded by the bank balance and by the room left under the limit. With 1000 in the
  // bank and room for 400, step 50 gives 400 * 50 / 100 = 200. Multiplying first keeps small
  // amounts from being rounded to zero.
  amount_.set((mode_ == Mode::take ? std::min(bankCoins(user()), room) : carried) * step / 100);

  // Goes over the labels Text_0 to Text_10 and resets the colour of each one that is not current,
  // so the previous mark does not stay lit. Step 40 lights Text_4.
  for (int mark = 0; mark <= 100; mark += kSliderStep) {
    node("Image_kedu")
        .findNode<Label>(fmt::format("Text_{}", mark / kSliderStep))
        .setTextColor(mark == step ? kCurrentStepColor : kWhite);
  }
}

std::optional<std::int64_t> CoinsPage::amountOf(std::int64_t available,
                                                const std::string& whenBlank,
                                                const std::string& whenBroke) {
  const auto amount = amount_.atMost(available);
  // A blank or zero entry is ruled out first, so a zero in the last test can only mean that
  // nothing is available. Typing 500 with 300 available gives 300; with 0 available it gives the
  // whenBroke message.
  if (amount_.text().empty() || amount_.exact() == 0) {
    screen_.toastText(whenBlank);
  } else if (!amount) {
    screen_.tip("bank_tips_11");
  } else if (*amount == 0) {
    screen_.toastText(whenBroke);
  } else {
    return amount;
  }
  return std::nullopt;
}

void CoinsPage::take() {
  const auto amount =
      amountOf(std::min(bankCoins(user()), Bank_in_out_limit), "请输入取出金额!", "银行余额不足!");
  if (amount)
    net().sendSyn<notify_bank_take_result>(req_bank_take{.money = std::to_string(*amount)},
                                           Busy::yes);
}

void CoinsPage::save() {
  auto amount = amountOf(carriedCoins(user()), "请输入存入金额!", "携带余额不足!");
  if (!amount) return;
  if (*amount > Bank_in_out_limit) amount = carriedCoins(user());
  net().sendSyn<notify_bank_save_result>(req_bank_save{.money = toWireInt(*amount)}, Busy::yes);
}

// Serves both replies, as each carries is_success. The new balances are not taken from the reply
// but read from the session.
template <class Reply>
void CoinsPage::onMoved(const Reply& reply) {
  if (reply.is_success != common_result::common_success) return screen_.tip("bank_tips_10");
  showBalances(screen_);
  if (carriedCoins(user()) < Bank_in_out_limit) screen_.tip("bank_tips_12");
}

}  // namespace pemo
