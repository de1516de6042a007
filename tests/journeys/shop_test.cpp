/*
 * Opens the shop from several places and checks the agents' contacts, a purchase that is not open
 * yet, and a list of agents lost with the line. Tests start in the hall; the first one closes the
 * shop after each opener so that the next begins from a known screen. Cards and packs share their
 * node names, so they are picked by content or tag and tapped at their place on screen.
 */
#include "protocol/records/shop.h"

#include "engine/widgets/label.h"
#include "services/session/user_data.h"
#include "tests/support/world_test.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

class ShopJourney : public WorldTest {
 protected:
  void SetUp() override { toHall(); }

  void expectShopThenClose() {
    untilVisible("layer_shop");
    settle();
    tap("layer_shop/Button_close");
    EXPECT_FALSE(isVisible("layer_shop"));
  }

  // Gives null when the current deal has no agent of that name. The label is looked up only in
  // nodes named "agent", as the name is tested first.
  Node* agentCard(std::string_view nickname) {
    return driver().find("Panel_1")->visitAll([&](Node& node) {
      return node.name() == "agent" && node.findNode<Label>("Text_dl").text() == nickname;
    });
  }
};

TEST_F(ShopJourney, EveryOpenerLeadsToTheShop) {
  tap("btn_shop");
  expectShopThenClose();
  tap("Button_jia");
  expectShopThenClose();

  open("LayerGuide");
  tap("step1/btn_stip");
  step(1);
  tap("layer_guide/btn_shop");
  expectShopThenClose();
  // The guide is still there once the shop has closed, so it is removed before the next opener is
  // tried.
  context().ui.closeLayerByName("layer_guide");
  settle();

  open("Layer_reg_giveAwayCoinsGame");
  tap("Button_chongzhi");
  expectShopThenClose();
}

TEST_F(ShopJourney, APlayerFindsAnAgentAndIsToldWhatCannotBeDone) {
  tap("btn_shop");
  // The agent without a WeChat id is shown on one deal or another.
  for (int deal = 0; deal < 20 && !agentCard("老王充值"); ++deal) tap("Button_refresh");
  // The search may end after 20 refreshes without success, so the card is looked up again and
  // tested before use.
  Node* card = agentCard("老王充值");
  ASSERT_NE(card, nullptr);
  // Several cards can carry a button of this name, so it is taken from this very card.
  Node& contact = card->findNode("btn_add");
  driver().tapAt(contact.toWorld(contact.size().centre()));
  settle();
  EXPECT_EQ(text("layer_player_info_other/show_qq"), "76543210");
  tap("Button_weixin");
  EXPECT_EQ(toast(), "无效微信");
  tap("Button_qq");
  EXPECT_EQ(toast(), "QQ复制成功");
  EXPECT_EQ(phone.answers.clipboard, "76543210");
  tap("btn_close");

  tap("Button_sc");
  Node& firstPack = *driver().find("Panel_1")->visitAll(
      [](Node& node) { return node.name() == "goods" && node.tag() == 1; });
  Node& buy = firstPack.findNode("Button_logout");
  driver().tapAt(buy.toWorld(buy.size().centre()));
  settle();
  EXPECT_EQ(toast(), "暂未开放");
  // The toast alone is not enough: no payment request may have reached the server either.
  EXPECT_THAT(server().received<req_pay_reward>(), testing::IsEmpty());
}

TEST_F(ShopJourney, AgentsThatTheLineTookAreAskedForWhileTheShopIsOpen) {
  // Covers both ways to lose the agents; in either case the open shop must ask again by itself
  // when the line is back.
  for (const bool leaves : {false, true}) {
    SCOPED_TRACE(leaves ? "the answer is lost" : "the request never leaves");
    // As at the start of a session, the agents have yet to be asked for.
    context().user.getUserData().weixins.reset();
    if (leaves) {
      tapLosingTheReply("btn_shop");
    } else {
      tapAsTheLineDrops("btn_shop");
    }
    reconnect();
    EXPECT_TRUE(isVisible("layer_shop/agent"));
    tap("Button_sc");
    EXPECT_TRUE(isVisible("layer_shop/goods"));
    EXPECT_FALSE(isVisible("layer_shop/agent"));
    tap("layer_shop/Button_close");
    EXPECT_FALSE(isVisible("layer_shop"));
  }

  // Closed before the line is back, the shop asks for nothing.
  context().user.getUserData().weixins.reset();
  tapAsTheLineDrops("btn_shop");
  context().ui.closeLayerByName("layer_shop", uiac::none);
  // Counted after the shop has closed and before the line returns, since the passes above have
  // already sent such requests.
  const std::size_t asked = server().received<req_agent_list2>().size();
  reconnect();
  EXPECT_EQ(server().received<req_agent_list2>().size(), asked);
}

}  // namespace
}  // namespace pemo
