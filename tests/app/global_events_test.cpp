/*
 * Pushes server records at a player in the hall and checks what they leave in the session, on the
 * screen and in the stored server list. The push helper settles after each record, so an
 * expectation sees the finished effect. The last test also looks the other way, at whether a
 * pushed role makes the client send a request.
 */
#include "platform/key_value_store.h"
#include "protocol/records/bag.h"
#include "protocol/records/crowd_funding.h"
#include "protocol/records/hall.h"
#include "protocol/records/red_packet.h"
#include "sandbox/features/login.h"
#include "services/events/msg_event.h"
#include "services/network/server_list.h"
#include "services/session/user_data.h"
#include "tests/support/seat_game.h"
#include "tests/support/world_test.h"

namespace pemo {
namespace {

using testing::ElementsAre;

class Pushes : public WorldTest, public Tracked {
 protected:
  void SetUp() override { toHall(); }

  template <Record R>
  void push(const R& record) {
    server().push(record);
    settle();
  }

  SessionRecord& session() { return context().user.getUserData(); }
};

TEST_F(Pushes, KeepEveryMailOnceWithTheNewestFirst) {
  session().emails.clear();
  push(notify_email_list{.emails = {{"c"}, {"b"}, {"a"}}, .email_readed = {"a"}});
  // Mail b comes a second time and must not be doubled, while its read mark joins that of a
  // without repeating it.
  push(notify_email_list{.emails = {{"b"}}, .email_readed = {"a", "b"}});
  push(notify_new_email{{"d"}});
  std::string ids;
  for (const email& mail : session().emails) ids += mail.email_id;
  EXPECT_EQ(ids, "dcba");
  EXPECT_THAT(session().email_readed, ElementsAre("a", "b"));
}

TEST_F(Pushes, KeepCoinsAndChallengePointsApart) {
  // Outside the challenge game the points leave gifCardAmount_show at 0. With the flag below set,
  // getMoney reads the points, 9, while the 500 coins go to the role's own money.
  push(notify_game_giftcard_remainpoints{7});
  EXPECT_EQ(session().gifCardAmount_show, 0);
  session().isFromGifCardEnterGame = true;
  push(notify_game_giftcard_remainpoints{9});
  push(notify_money_update{500});
  EXPECT_EQ(context().user.getMoney(), 9);
  EXPECT_EQ(session().roleInfo.money, 500);
}

TEST_F(Pushes, AnnounceAPrizeAndHoldBackARedPacketDuringAGame) {
  push(notify_crowd_funding_bonus{.money = 9999});
  EXPECT_EQ(toast(), "恭喜您在【中奖100%】获奖9999，请前往邮件中领取奖励!");
  seat_game::enter(*this);
  push(notify_fllm_amount{500});
  // An amount of 0 that comes later must not replace the 500.
  push(notify_fllm_amount{0});
  EXPECT_EQ(context().user.FLLM_MONEY, 500);
}

TEST_F(Pushes, PresentEachKindOfSystemMessage) {
  push(notify_sys_msg{.code = 31337});
  // An unknown code shows nothing; the joined text is empty only if both the tip and the toast
  // are.
  EXPECT_EQ(tip() + toast(), "");

  push(notify_sys_msg{.code = 1007, .Params = {"88"}});
  EXPECT_EQ(session().queenCardFinishAlert, "恭喜您已达成挑战目标，奖励88金币！");

  std::vector<std::string> amounts;
  context().events.regEvent<event::sys_broadcast_msg>(this, "note",
                                                      [&](const event::sys_broadcast_msg& line) {
                                                        if (line.params.at(0) == "甲")
                                                          amounts.push_back(line.params.back());
                                                      });
  push(notify_sys_msg{.code = 901, .Params = {"甲", "乙", "123456"}});
  push(notify_sys_msg{.code = 901, .Params = {"甲", "乙", "许多"}});
  push(notify_sys_msg{.code = 901, .Params = {"甲"}});
  // An amount in digits is shortened, 123456 to 12.3万, and one in words stays as it is. With a
  // single parameter the last is also the first, so the name comes through unchanged.
  EXPECT_THAT(amounts, ElementsAre("12.3万", "许多", "甲"));

  session().hasEnterPassword = true;
  open("LayerBankMain");
  ASSERT_TRUE(isVisible("layer_bank_main"));
  push(notify_sys_msg{.code = 1104});
  // The bank's closing and the loss of the password mark are checked once the tip is confirmed.
  confirmTip();
  EXPECT_FALSE(isVisible("layer_bank_main"));
  EXPECT_FALSE(session().hasEnterPassword);
}

TEST_F(Pushes, AskForDedicatedAddressesOnlyWhenTheCacheWillNotDo) {
  // Works on the same store as the app, so it can read the cache the app writes and plant other
  // ones.
  ServerList servers(app().settings, app().store, app().log);
  sandbox.feature<sandbox::Login>().dedicatedAddresses = {"10.0.0.1", "10.0.0.2"};
  notify_roleinfo_msg role = account().role;
  // Pushes the role with a new recharge amount and tells whether that made the client send
  // req_load_ip. Forgetting earlier requests first keeps the calls apart.
  const auto asks = [&](int recharged) {
    role.recharge_amount = recharged;
    server().forgetReceived();
    push(role);
    return !server().received<req_load_ip>().empty();
  };
  EXPECT_FALSE(asks(0));
  EXPECT_TRUE(asks(100));
  EXPECT_THAT(servers.cached()->ipList, ElementsAre("10.0.0.1", "10.0.0.2"));
  // The same amount is served from the cache, and a changed one asks again.
  EXPECT_FALSE(asks(100));
  EXPECT_TRUE(asks(200));
  role.agent_level = 1;
  // For an agent the changed amount alone does not count: the addresses fetched at 200 still serve
  // at 300.
  EXPECT_FALSE(asks(300));

  // The role stays an agent from here on. A cache of another role, an empty address list and a
  // damaged entry each lead to a request all the same.
  servers.cache({"another role", "300", {"10.0.0.1"}});
  EXPECT_TRUE(asks(300));
  servers.cache({std::to_string(role.id), "300", {}});
  EXPECT_TRUE(asks(300));
  app().store.setString("loadIp", "*damaged*");
  EXPECT_TRUE(asks(300));
}

}  // namespace
}  // namespace pemo
