/*
 * Plays the bank: its password, taking and saving coins, transfers with their log, and password
 * change and recovery. Most tests pass the password with enterBank first, since the tabs with
 * coins refuse before that, then set balances on the account and push them to the client. Input
 * that a page can judge itself must be refused there, which the tests prove by finding no request
 * at the server.
 */
#include "tests/support/bank.h"

#include "engine/widgets/list_view.h"
#include "protocol/records/bank.h"
#include "protocol/records/hall.h"
#include "services/session/user_data.h"
#include "tests/support/world_test.h"

namespace pemo {
namespace {

using testing::IsEmpty;

class Bank : public WorldTest {
 protected:
  void SetUp() override { toHall(); }

  // Changes the account in the sandbox and pushes it, because the client learns of new balances
  // from the server. Settling afterwards lets the page take them in.
  void setBalances(int carried, std::uint64_t banked) {
    account().role.money = carried;
    account().role.bank_money = banked;
    server().push(account().role);
    settle();
  }

  // Types the same new password twice, so the two fields agree and the outcome depends on the
  // password alone.
  void fillPasswordChange(std::string_view wanted) {
    fill("image_last", sandbox::Accounts::kReadyBankPassword);
    fill("image_new", wanted);
    fill("image_comfirm", wanted);
  }

  SessionRecord& session() { return context().user.getUserData(); }
};

TEST_F(Bank, EveryPageWithCoinsIsBehindThePassword) {
  open("LayerBankMain");
  for (const char* tab : {"btn_3", "btn_4", "btn_5", "btn_6", "btn_7"}) {
    tap(tab);
    EXPECT_EQ(confirmTip(), "请先输入银行密码") << tab;
    EXPECT_TRUE(isVisible("panel_2"));
  }
  // One character too few, one too many, and one of a kind that is not allowed. None of them may
  // reach the server.
  for (const char* password : {"12345", "123456789", "12_456"}) {
    fill("image_2_enter_bg", password);
    tap("button_2_enter");
    EXPECT_EQ(confirmTip(), "银行密码只能由6~8位字母或数字组成~") << password;
  }
  EXPECT_THAT(server().received<req_auth_bank_password>(), IsEmpty());
  // This one has the right form, so the server judges it; a refused password is not kept in the
  // session.
  fill("image_2_enter_bg", "wrong1");
  tap("button_2_enter");
  EXPECT_EQ(confirmTip(), "密码不正确，请重新输入");
  EXPECT_EQ(session().bank_pwd, "");

  // The tab for changing the password is open to everyone. From there the refused tab must not
  // lead back to the entry panel.
  tap("btn_8");
  tap("btn_5");
  confirmTip();
  EXPECT_TRUE(isVisible("panel_6")) << "a refused tab leaves the page as it was";
}

TEST_F(Bank, TakesNoMoreThanIsThereOrAllowed) {
  struct Case {
    std::uint64_t banked;
    std::string_view typed, sent;
  };
  enterBank(*this);
  // Each attempt is refused, so the page stays open and can be used for the next case.
  server().replace<req_bank_take>(notify_bank_take_result{common_result::common_error});
  // The smallest of three numbers is sent: what was typed, what is banked, and 2000000000. The
  // twenty nines do not fit in 64 bits and still count as a large amount, so all 1500000000 are
  // taken. Leading zeros are dropped.
  for (const auto& [banked, typed, sent] : {Case{3000, "5000", "3000"},
                                            {5'000'000'000, "3000000000", "2000000000"},
                                            {1'500'000'000, "99999999999999999999", "1500000000"},
                                            {UINT64_MAX, "007", "7"}}) {
    setBalances(0, banked);
    fill("image_3_enter_bg", typed);
    tap("button_3_out");
    EXPECT_EQ(server().received<req_bank_take>().back().money, sent);
    EXPECT_EQ(confirmTip(), "操作失败");
  }
  EXPECT_EQ(text("text_3_total"), "");
}

TEST_F(Bank, RefusesToSaveWhatIsNoAmount) {
  enterBank(*this);
  tap("btn_4");
  setBalances(0, 0);
  // Nothing and zero both count as no amount, while 5 fails because the player carries no coins.
  for (const auto& [typed, said] :
       {std::pair{"", "请输入存入金额!"}, {"000", "请输入存入金额!"}, {"5", "携带余额不足!"}}) {
    fill("image_3_enter_bg", typed);
    tap("button_3_in");
    EXPECT_EQ(toast(), said) << typed;
  }
  fill("image_3_enter_bg", "12a");
  tap("button_3_in");
  EXPECT_EQ(confirmTip(), "输入错误");
  EXPECT_THAT(server().received<req_bank_save>(), IsEmpty());
}

TEST_F(Bank, TheSliderGoesInTenthsOfWhatCanStillBeCarried) {
  enterBank(*this);
  // At most 2000000000 can be carried, so there is room for 500000000, and five tenths of that are
  // 250000000.
  setBalances(1'500'000'000, 1'000'000'000);
  driver().drag("Slider_1", {-20, 0});
  EXPECT_EQ(text("image_3_enter_bg/edit"), "250000000");
  // More than the limit is carried already; the room counts as 0 and not as a negative number.
  setBalances(2'100'000'000, 1'000'000'000);
  tap("button_3_flush_0");
  EXPECT_EQ(text("image_3_enter_bg/edit"), "0");
}

TEST_F(Bank, ChecksATransferBeforeApplying) {
  enterBank(*this);
  tap("btn_5");
  // The ID is compared as a number, so zeros in front do not hide the player's own. An amount must
  // be digits that fit its type, and 49999 is one short of the smallest transfer.
  const std::array<std::string_view, 3> cases[] = {
      {"", "50000", "您输入的对方ID格式有误！"},
      {"00100286", "50000", "不能赠送给自己哦！"},
      {"100287", "5万", "金额输入有误"},
      {"100287", "99999999999999999999", "金额输入有误"},
      {"100287", "49999", "每次赠送最小额度至少为5万!"}};
  for (const auto& [id, amount, said] : cases) {
    fill("image_4_turn_bg", id);
    fill("image_4_gold_bg", amount);
    tap("button_4_turn");
    EXPECT_EQ(confirmTip(), said);
  }
  EXPECT_THAT(server().received<req_bank_transfer_apply>(), IsEmpty());

  server().replace<req_bank_transfer_apply>(
      notify_bank_transfer_apply_result{common_result::common_error});
  // The ID is still the valid one from the last case, so now the request goes out, and the
  // server's refusal must keep the next layer closed.
  fill("image_4_gold_bg", "1234567890");
  EXPECT_EQ(text("text_tishi_4"), "12亿3456万7890");
  tap("button_4_turn");
  EXPECT_FALSE(isVisible("layer_bank_turn_tip"));
}

TEST_F(Bank, AnAgentDrawsTheRebateAndConfirmsTransfers) {
  // Set before setBalances, whose push carries the level to the client along with the coins.
  account().role.agent_level = 1;
  setBalances(0, 1000);
  enterBank(*this);
  tap("btn_4");
  EXPECT_EQ(text("dongjie"), "100");
  EXPECT_EQ(text("Text_agent_recv"), "8,6400");
  tap("Button_agent_recv");
  // The 86400 of the rebate join the 1000 already banked, which makes 87400, written in groups of
  // four digits.
  EXPECT_EQ(text("text_3_total"), "8,7400");
  EXPECT_FALSE(driver().isEnabled("Button_agent_recv"));

  tap("btn_5");
  // Two presses of the same button add up in the amount field.
  tap("moneybtn_1");
  tap("moneybtn_1");
  EXPECT_EQ(text("text_tishi_4"), "32万");

  notify_bank_transfer_log log{.type = transfer_log_type::transfer_log_type_out};
  log.log_list = {{.time = {2024, 3, 5, 9, 7, 3}, .status = 15}};
  server().replace<req_bank_transfer_log>(log);
  tap("btn_6");
  EXPECT_EQ(text("listView/text_cell_id"), "体验金");
  EXPECT_EQ(text("listView/text_cell_time"), "2024.3.5 9:7:3");
  tap("listView/confirm_agent");
  // The number to confirm is taken from the log row's status, 15. After the confirmation the page
  // asks for the log again, which makes two requests.
  EXPECT_EQ(server().received<req_confirm_agent_level1_transfer>().at(0).transferId, 15);
  EXPECT_EQ(server().received<req_bank_transfer_log>().size(), 2u);
}

TEST_F(Bank, ALongLogFillsOverFramesAndAnEmptyOneEndsThat) {
  enterBank(*this);
  tap("btn_6");
  auto& list = driver().find("listView")->as<ListView>();
  server().push(notify_bank_transfer_log{.log_list = std::vector<transfer_log>(200)});
  // A moment after the reply the list is only partly filled, so the empty log arrives while rows
  // are still to come. None of them may follow it.
  step(0.1);
  EXPECT_THAT(list.itemCount(), testing::AllOf(testing::Gt(10u), testing::Lt(20u)));
  server().push(notify_bank_transfer_log{});
  settle();
  EXPECT_EQ(list.itemCount(), 0u);
  EXPECT_TRUE(isVisible("text_no"));
}

TEST_F(Bank, AChangedPasswordIsNotSentAgainByAReconnect) {
  enterBank(*this);
  // While the bank password is known, a reconnect sends it again: one request from entering and
  // one from here.
  server().dropConnections();
  step(2);
  EXPECT_EQ(server().received<req_auth_bank_password>().size(), 2u);

  tap("btn_8");
  fillPasswordChange(app().settings.defaultBankPassword);
  tap("button_modify_sure");
  EXPECT_EQ(confirmTip(), "密码重置成功");
  // The password used before has just been replaced, so this reconnect must not send it, and the
  // count stays at 2.
  server().dropConnections();
  step(2);
  EXPECT_EQ(server().received<req_auth_bank_password>().size(), 2u);
  // The new password is the default one, which the entry panel points out with a text.
  open("LayerBankMain");
  EXPECT_TRUE(isVisible("panel_2/text_mrmm"));
}

TEST_F(Bank, TheCommonErrorIsNoChangeOfPassword) {
  server().replace<req_reset_bank_password>(
      notify_reset_bank_password_result{common_result::common_error});
  open("LayerBankModify");
  fillPasswordChange("abc123");
  tap("button_sure");
  // The refusal needs its own message, and the page stays open for another try.
  EXPECT_EQ(confirmTip(), "密码重置不正确");
  EXPECT_TRUE(isVisible("layer_bank_modify_password"));
}

TEST_F(Bank, AnExpiredPasswordClosesTheBank) {
  enterBank(*this);
  // The server ends the password's validity with this code; once the message is confirmed, the
  // bank must be closed and the password asked for again.
  server().push(notify_sys_msg{.code = 1104});
  confirmTip();
  EXPECT_FALSE(isVisible("layer_bank_main"));
  EXPECT_FALSE(session().hasEnterPassword);
}

TEST_F(Bank, TheRecoveryCountdownGoesOnWhileItsScreenIsClosed) {
  open("LayerBankMain");
  tap("text_1_find_0");
  fill("image_enter_bg", "13900000000");
  tap("button_sure");
  EXPECT_EQ(confirmTip(), "手机号码不正确，请重新输入!");
  // This name passes as the phone number of the account, so the countdown starts and replaces the
  // button's text.
  fill("image_enter_bg", sandbox::Accounts::kReadyName);
  tap("button_sure");
  EXPECT_EQ(text("button_sure"), "");
  step(40);
  // During the countdown a press sends nothing, so the count of requests stays at 1.
  tap("button_sure");
  EXPECT_EQ(server().received<req_get_bank_password>().size(), 1u);
  tap("button_close");
  // 40 and 29.2 seconds have passed by now. About 50 left of two minutes shows that the countdown
  // went on while the screen was closed.
  step(29.2);
  tap("text_1_find_0");
  EXPECT_NEAR(std::stoi(text("Text_time")), 50, 1);
  step(51);
  EXPECT_EQ(text("button_sure"), "确定");
  EXPECT_TRUE(driver().isEnabled("button_sure"));
}

}  // namespace
}  // namespace pemo
