#include "protocol/records/mail.h"

#include "sandbox/features/mail.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "tests/support/world_test.h"

namespace pemo {
namespace {

/// The sandbox's first mails for the ready account: rewards of 36000 (1), 50000 (3), 12800 (5) and
/// 8888 (7), and the notices 2, 4 and 6, of which 2 and 6 are read.
class MailJourney : public WorldTest {
 protected:
  void SetUp() override {
    toHall();
    start_ = account().role.money;
  }

  /// The coins won so far, as the client and the server see them.
  void expectGained(int coins) {
    EXPECT_EQ(account().role.money, start_ + coins);
    EXPECT_EQ(context().user.getMoney(), start_ + coins);
    EXPECT_EQ(text("Text_coin"), std::to_string(start_ + coins));
  }

  int start_ = 0;
};

TEST_F(MailJourney, TheReadyAccountReadsClaimsAndClearsItsMail) {
  EXPECT_TRUE(isVisible("btn_mail/red"));
  tap("btn_mail");
  tap("mail_4");
  EXPECT_EQ(text("Text_title_content"), "维护时间公告");
  EXPECT_EQ(text("Text_content_lab"), "游戏将于 2 点进行停服维护,预计3小时,特此告知.");
  tap("layer_mail/Button_sure");
  EXPECT_TRUE(isVisible("mail_4/Image_read"));

  tap("Button_xitong");
  tap("mail_7");
  EXPECT_EQ(text("Text_title_content"), "新手礼包");
  tap("layer_mail/Button_get");
  EXPECT_EQ(toast(), "领取成功");
  EXPECT_FALSE(isVisible("mail_7"));
  expectGained(8'888);

  tap("btn_get");
  EXPECT_EQ(confirmTip(), "您总共领取了98800金币！");
  expectGained(107'688);
  EXPECT_FALSE(isVisible("red_0"));

  tap("Button_game");
  tap("cb_selectedall");
  tap("btn_deleted");
  EXPECT_TRUE(isVisible("panel_text"));
  EXPECT_TRUE(context().user.getUserData().email_readed.empty());
  expectGained(107'688);
  tap("btn_back");
  EXPECT_FALSE(isVisible("btn_mail/red"));
  EXPECT_TRUE(sandbox.feature<sandbox::Mailbox>().mailsOf(account()).empty());

  // A player who stays gets a present now and then; a claim that comes too late is refused.
  step(601);
  EXPECT_TRUE(isVisible("btn_mail/red"));
  tap("btn_mail");
  tap("Button_xitong");
  tap("mail_8");
  const std::int64_t present =
      context().user.getUserData().emails.at(0).attachments.at(0).award_value;
  server().forgetReceived();
  tap("layer_mail/Button_get");
  expectGained(107'688 + static_cast<int>(present));
  context().net.sendSyn(req_get_email_attachments{"8"});
  settle();
  EXPECT_EQ(server().received<req_get_email_attachments>().size(), 2);
  expectGained(107'688 + static_cast<int>(present));
}

}  // namespace
}  // namespace pemo
