/*
 * Checks what the red packet pop-up says for a table of money values, and how often a press may
 * ask the server. Each test starts in the hall with the pop-up open; the server's reply is
 * scripted, the button pressed, and the toast and the two lines of the pop-up compared.
 */
#include "protocol/records/red_packet.h"

#include "tests/support/world_test.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

class RedPacket : public WorldTest {
 protected:
  void SetUp() override {
    toHall();
    open("layer_hall_redpack_msg");
  }
};

TEST_F(RedPacket, EachAnswerHasItsWords) {
  struct Case {
    int money;
    const char *toast, *amount, *line;
  };
  const Case cases[] = {
      {-3, "红包已领取", "已领取", "已为您存入游戏账户中"},
      {-2, "红包已过期", "已过期", "请在规定时间内领取"},
      {-1, "红包活动已关闭", "已关闭", "红包活动已关闭"},
      {0, "", "0", "很遗憾，这个红包是空的"},
      {-9, "", "0", "很遗憾，这个红包是空的"},
      {5'000, "", "5000", "已为您存入游戏账户中"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.money);
    server().replace<req_open_red_packet>(notify_open_red_packet{test.money});
    // The button sends at most one request a second, so without this wait a case would be read
    // against the answer of the one before.
    step(2);
    tap("Button_chai");
    EXPECT_EQ(toast(), test.toast);
    EXPECT_EQ(text("Text_num"), test.amount);
    EXPECT_EQ(text("label1"), test.line);
  }
}

TEST_F(RedPacket, PressesWithinASecondSendOneRequest) {
  tap("Button_chai");
  tap("Button_chai");
  EXPECT_EQ(server().received<req_open_red_packet>().size(), 1u);
  step(1.5);
  tap("Button_chai");
  EXPECT_EQ(server().received<req_open_red_packet>().size(), 2u);
}

TEST_F(RedPacket, TheInfoPageGoesOnWithTheChainOfPopUps) {
  bool next = false;
  context().ui.popUp("layer_hall_redpack_info", uiac::ac1, [&] { next = true; });
  settle();
  tap("layer_redpack_info/closeBtn");
  EXPECT_TRUE(next);
  EXPECT_FALSE(isVisible("layer_redpack_info"));
}

}  // namespace
}  // namespace pemo
