/*
 * Drives the shop from the hall: the page of agents, the page of goods, store purchases, pay links
 * and the pop-ups that hang on them. Tests that need another agent list, session or time of day
 * set it before the shop opens, since the list is asked for and dealt out on opening. Cards are
 * found by node name and sorted by tag, and their buttons are tapped by position, because the
 * cards of a page share the names of their children. Results are read from the cards, the tips,
 * the requests received and the phone's calls.
 */
#include "sandbox/features/shop.h"

#include "base/time_ex.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "platform/input.h"
#include "services/session/user_data.h"
#include "tests/support/world_test.h"
#include "ui/ui_mgr.h"
#include "views/shop/layer_shop.h"
#include "views/shop/screens.h"

namespace pemo {
namespace {

class Shop : public WorldTest {
 protected:
  void SetUp() override {
    toHall();
    // The day is read once, so that every jump goes to the same day, the one after it, however far
    // the clock has moved since.
    today_ = Time::toDate(clock.now());
  }

  void openShop() { open("LayerShop"); }

  /// The cards of one kind, in their order.
  std::vector<Node*> cards(std::string_view name) {
    std::vector<Node*> found;
    driver().find("Panel_1")->visitAll([&](Node& node) {
      if (node.name() == name) found.push_back(&node);
      return false;
    });
    std::ranges::sort(found, {}, &Node::tag);
    return found;
  }
  std::vector<std::string> agentNames() {
    std::vector<std::string> names;
    for (Node* card : cards("agent")) names.push_back(card->findNode<Label>("Text_dl").text());
    return names;
  }
  void tapIn(Node& card, std::string_view name) {
    Node& target = card.findNode(name);
    driver().tapAt(target.toWorld(target.size().centre()));
    settle();
  }

  // Sets the clock to a time on the day after the test's first. The step is the difference from
  // now, so a test must visit its times in rising order or it would be negative.
  void jumpTo(int hour, int minute) {
    const std::int64_t target =
        Time::toSec({today_.year, today_.month, today_.day + 1, hour, minute, 0});
    clock.advance(static_cast<double>(target - clock.now()));
  }

  std::size_t agentRequests() { return server().received<req_agent_list2>().size(); }
  LayerShop& shop() { return dynamic_cast<LayerShop&>(*context().ui.getLayerByName("layer_shop")); }
  SessionRecord& session() { return context().user.getUserData(); }

  DateTime today_;
};

TEST_F(Shop, OpensOnEightAgentsEachUnderANicknameOfItsOwn) {
  openShop();
  const auto names = agentNames();
  ASSERT_EQ(names.size(), 8);
  EXPECT_EQ(std::set(names.begin(), names.end()).size(), 8);
  EXPECT_FALSE(driver().isEnabled("Button_dl"));
  EXPECT_TRUE(isVisible("Button_refresh"));
  EXPECT_FALSE(isVisible("Text_none"));

  // The refresh deals again from the list already held, so the count of requests stays at one.
  tap("Button_refresh");
  EXPECT_EQ(agentNames().size(), 8);
  EXPECT_EQ(agentRequests(), 1);
}

TEST_F(Shop, AListThatNobodyAskedForChangesNothing) {
  openShop();
  const auto names = agentNames();
  notify_agent_list2 other;
  for (int i = 0; i < 3; ++i)
    other.agent_list.push_back({.role_id = 90u + i, .nickname = fmt::format("不速之客{}", i)});
  // Sent on the player's own connection without a request before it; neither the cards nor the
  // list kept in the session may take it in.
  server().connectionOf(account())->send(other);
  settle();
  EXPECT_EQ(agentNames(), names);
  tap("Button_sc");
  EXPECT_EQ(cards("goods").size(), 9);
  tapIn(*cards("goods").front(), "Button_logout");
  EXPECT_EQ(toast(), "暂未开放");
  tap("Button_dl");
  EXPECT_EQ(agentNames(), names);
  EXPECT_EQ(session().weixins->agent_list.size(),
            sandbox.feature<sandbox::Shop>().agents.agent_list.size());
}

TEST_F(Shop, TheGoodsPageListsThePacksThenAnAmountOfTheirOwn) {
  openShop();
  tap("Button_sc");
  const auto goods = cards("goods");
  ASSERT_EQ(goods.size(), 9);
  EXPECT_EQ(goods[0]->findNode<Label>("Text_1").text(), "13万");
  EXPECT_EQ(goods[0]->findNode<Label>("Text_1_0").text(), "10元");
  EXPECT_EQ(goods[7]->findNode<Label>("Text_1_0").text(), "2000元");
  EXPECT_EQ(goods[8]->findNode<Label>("Text_1").text(), "请输入其他金额\n  (最低1元起充)");
  // Three cards make a row: the fourth stands under the first, and y grows upwards.
  EXPECT_FLOAT_EQ(goods[3]->position().x, goods[0]->position().x);
  EXPECT_LT(goods[3]->position().y, goods[0]->position().y);
  EXPECT_FALSE(isVisible("Button_refresh"));
  EXPECT_FALSE(isVisible("Button_jbyj"));

  tapIn(*goods[2], "Button_logout");
  EXPECT_EQ(toast(), "暂未开放");
  EXPECT_THAT(server().received<req_pay_reward>(), testing::IsEmpty());
}

TEST_F(Shop, AnAmountOfTheirOwnTakesDigitsOnly) {
  openShop();
  tap("Button_sc");
  Node& custom = *cards("goods").back();
  // The card for an amount of the player's own is the last and may lie outside the view, so it is
  // scrolled in before anything is typed.
  dynamic_cast<ScrollView&>(*custom.parent()->parent()).jumpToEnd();
  // The field is emptied first so that each case holds just what it types, whatever the one before
  // left behind.
  const auto confirm = [&](std::string_view typed) {
    custom.findNode<EditBox>("amount").setText("");
    driver().type("Panel_1/amount", typed);
    driver().key(input::Key::enter);
    settle();
  };
  confirm("");
  EXPECT_EQ(tip(), "");
  // A refused entry leaves the caption as it was; an accepted one becomes the caption and empties
  // the field.
  confirm("5a");
  EXPECT_EQ(confirmTip(), "输入错误");
  EXPECT_EQ(custom.findNode<Label>("Text_1").text(), "请输入其他金额\n  (最低1元起充)");
  confirm("50");
  EXPECT_EQ(custom.findNode<Label>("Text_1").text(), "50元");
  EXPECT_EQ(custom.findNode<EditBox>("amount").text(), "");
}

TEST_F(Shop, AsksForAgentsOnceInEachWindowOfTheClock) {
  struct Visit {
    int hour, minute;
    bool asks;
  };
  // 10:00 and 10:05 each ask anew, while 10:14 still lies in the window of 10:05 and is served
  // from the list already held.
  const Visit visits[] = {{9, 59, true}, {10, 0, true}, {10, 5, true}, {10, 14, false}};
  for (const Visit& visit : visits) {
    jumpTo(visit.hour, visit.minute);
    const std::size_t before = agentRequests();
    openShop();
    EXPECT_EQ(agentRequests() - before, visit.asks ? 1 : 0) << visit.hour << ":" << visit.minute;
    EXPECT_EQ(agentNames().size(), 8);
    tap("Button_close");
  }
}

TEST_F(Shop, WithoutLeaveToShowThemNeitherListShows) {
  session().show_rank = 0;
  openShop();
  EXPECT_TRUE(isVisible("Text_none"));
  EXPECT_FALSE(isVisible("Panel_1"));
  tap("Button_sc");
  EXPECT_FALSE(isVisible("Panel_1"));
}

TEST_F(Shop, WithoutAgentsTheAgentsPageSaysSo) {
  sandbox.feature<sandbox::Shop>().agents.agent_list.clear();
  // Starting at 10:02 puts both openings into one window, so the single request at the end shows
  // that the empty answer was kept.
  jumpTo(10, 2);
  openShop();
  EXPECT_TRUE(isVisible("Text_none"));
  tap("Button_refresh");
  EXPECT_TRUE(cards("agent").empty());
  tap("Button_sc");
  EXPECT_FALSE(isVisible("Text_none"));
  EXPECT_EQ(cards("goods").size(), 9);

  // An empty answer is an answer: it is not asked for again within the window.
  tap("Button_close");
  openShop();
  EXPECT_EQ(agentRequests(), 1);
  EXPECT_TRUE(isVisible("Text_none"));
}

TEST_F(Shop, AgentsAddedLaterGetCardsAfterThoseShown) {
  sandbox.feature<sandbox::Shop>().agents.agent_list.resize(3);
  openShop();
  ASSERT_EQ(agentNames().size(), 3);
  const std::vector<agent_item2> more{{.role_id = 41, .head_icon = "2004", .nickname = "新来的"},
                                      {.role_id = 42, .head_icon = "x", .nickname = "又一个"}};
  shop().appendAgents(more);
  const auto names = agentNames();
  ASSERT_EQ(names.size(), 5);
  EXPECT_THAT(std::vector(names.end() - 2, names.end()), testing::ElementsAre("新来的", "又一个"));
  EXPECT_FALSE(isVisible("Text_none"));
  tapIn(*cards("agent").back(), "btn_add");
  EXPECT_EQ(text("layer_player_info_other/show_nickname"), "又一个");
  tap("layer_player_info_other/btn_close");

  // Eight of the twenty are taken, so there are 5 + 8 = 13 cards. Their equal nicknames are not
  // merged here, unlike those of the list dealt on opening.
  std::vector<agent_item2> crowd(20, agent_item2{.nickname = "路人"});
  shop().appendAgents(crowd);
  EXPECT_EQ(agentNames().size(), 13);
}

TEST_F(Shop, APayLinkOpensOnlyAWebPage) {
  struct Case {
    PayLink link;
    std::string opened, tip;
  };
  const Case cases[] = {
      {{.code = 1, .data = {.payUrl = "https://pay.example/o/77"}}, "https://pay.example/o/77", ""},
      {{.code = 1, .data = {.payUrl = "file:///etc/passwd"}}, "", "支付链接无效"},
      {{.code = 4, .message = "通道维护中 %s"}, "", "通道维护中 %s"},
  };
  openShop();
  for (const Case& c : cases) {
    const std::size_t calls = phone.calls.size();
    // The cover over the screen is put up by hand, as the link is handed over without a purchase;
    // each outcome has to take it down again.
    driver().find("Panel_Touch")->show();
    shop().onPayLink(c.link);
    settle();
    // The last call counts only if the list has grown, or a link opened by an earlier case would
    // pass for this one.
    const bool opened = phone.calls.size() > calls && phone.calls.back() == "openURL " + c.opened;
    EXPECT_EQ(opened, !c.opened.empty()) << c.link.data.payUrl;
    EXPECT_EQ(c.tip.empty() ? "" : confirmTip(), c.tip);
    EXPECT_FALSE(isVisible("Panel_Touch"));
  }
}

TEST_F(Shop, AFloodOfAgentsWithBrokenNamesStillGivesEightCards) {
  auto& flood = sandbox.feature<sandbox::Shop>().agents.agent_list;
  // Two of the names are not valid UTF-8, and one is 500 letters long. As 700 is a multiple of 4,
  // the loop makes 700 different nicknames from 5000 ids, so the list also has to be thinned out
  // by nickname.
  const std::string names[] = {"\xff\xfe", "🐉🎰", std::string(500, 'M'), "半\xe4\xb8"};
  for (std::uint64_t id = 1; id <= 5000; ++id) {
    flood.push_back({.role_id = id,
                     .head_icon = "-1",
                     .nickname = fmt::format("{}{}", names[id % 4], id % 700),
                     .money = INT32_MAX});
  }
  openShop();
  EXPECT_EQ(agentNames().size(), 8);
  tap("Button_refresh");
  EXPECT_EQ(agentNames().size(), 8);
}

TEST_F(Shop, AnAgentsCardShowsHowToReachThem) {
  openShop();
  Node& first = *cards("agent").front();
  const std::string name = first.findNode<Label>("Text_dl").text();
  tapIn(first, "btn_add");
  EXPECT_TRUE(isVisible("layer_player_info_other"));
  EXPECT_EQ(text("layer_player_info_other/show_nickname"), context().tables.shield(name).text);
}

TEST_F(Shop, AStorePurchaseIsRewardedOnce) {
  openShop();
  const std::int64_t before = account().role.money;
  const std::string& product = sandbox.tables.shop_tplt.at(10003).code;
  const std::string receipt = sandbox::Shop::receiptOf(product, "T1");
  driver().host("onIapResultSuccess", {product, "T1", receipt});
  EXPECT_EQ(confirmTip(), "购买成功!");
  EXPECT_EQ(server().received<req_pay_reward>().back().order_no, receipt);
  EXPECT_EQ(account().role.money, before + 1'300'000);
  // The same receipt again, then one for a product not on sale: both are refused and the money
  // stays.
  driver().host("onIapResultSuccess", {product, "T1", receipt});
  EXPECT_EQ(confirmTip(), "购买成功, 非法订单!");
  driver().host("onIapResultSuccess", {"forged", "T2", "forged|T2"});
  EXPECT_EQ(confirmTip(), "购买成功, 非法订单!");
  EXPECT_EQ(account().role.money, before + 1'300'000);
}

TEST_F(Shop, AFailedStorePurchaseSaysWhy) {
  openShop();
  // Code 0 has a sentence of its own, 1 shows the store's words unformatted, and 7 gets the
  // general one.
  const std::pair<std::vector<std::string>, std::string> failures[] = {
      {{"0", "no product"}, "获取产品信息失败, 请重试!"},
      {{"1", "余额不足 %s {}"}, "余额不足 %s {}"},
      {{"7", "whatever"}, "购买失败!"},
  };
  for (const auto& [arguments, shown] : failures) {
    driver().host("onIapResultFail", arguments);
    EXPECT_EQ(confirmTip(), shown);
  }
}

TEST_F(Shop, TheReportPageLeadsToCustomerService) {
  openShop();
  tap("Button_jbyj");
  tap("Button_fasong");
  EXPECT_THAT(phone.calls.back(),
              testing::AllOf(testing::StartsWith("openWebView "),
                             testing::HasSubstr(fmt::format("role_id={}", account().role.id)),
                             testing::EndsWith(" 1 customer_service")));
  tap("layer_jbyj/Button_close");
  EXPECT_FALSE(isVisible("layer_jbyj"));
}

TEST_F(Shop, ThePayMethodChooserAnswersOnceAndCloses) {
  std::vector<std::string> answers;
  const PayTypeChoice choice{
      .callback = [&](const std::string& method) { answers.push_back(method); },
      .touchCall = [&] { answers.push_back("cancel"); }};
  // A choice closes the pop-up, so it is pushed afresh for each button.
  for (const char* button : {"Button_zfb", "Button_wv"}) {
    context().ui.pushLayer("LayerPayType", uiac::ac1, choice);
    settle();
    tap(button);
    EXPECT_FALSE(isVisible("layer_pay_type"));
  }
  context().ui.pushLayer("LayerPayType", uiac::ac1, choice);
  settle();
  // A tap beside the panel counts as a cancel and goes to touchCall.
  driver().tapAt({20, 20});
  settle();
  EXPECT_FALSE(isVisible("layer_pay_type"));
  EXPECT_THAT(answers, testing::ElementsAre("ALIPAY_MOBILE", "WECHAT_MOBILE", "cancel"));
}

}  // namespace
}  // namespace pemo
