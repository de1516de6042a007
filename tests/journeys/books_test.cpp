#include <climits>

#include "base/clock.h"
#include "games/game_mgr.h"
#include "platform/http_client.h"
#include "protocol/records/account.h"
#include "protocol/records/bank.h"
#include "protocol/records/hall.h"
#include "protocol/records/mail.h"
#include "protocol/records/prize_wheel.h"
#include "protocol/records/queen.h"
#include "protocol/records/task.h"
#include "protocol/records/welfare.h"
#include "sandbox/features/activities.h"
#include "sandbox/features/mirror.h"
#include "sandbox/features/share_lottery.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "tests/support/queen_table.h"
#include "tests/support/rooms.h"
#include "tests/support/world_test.h"
#include "tests/support/zorav.h"

// The coins that a player sees are the coins that the sandbox keeps.

namespace pemo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::MatchesRegex;

constexpr int kFirstRoom = sandbox::ShareLottery::kFirstRoom;
constexpr std::int64_t kFirstPrize = 7'000'000;
constexpr int kQueenCard = 1;  ///< The bag's first cell: 10000 coins for the queen slot.

TEST(SandboxServer, RefusesASecondHandlerOfARequestAndNamesBothOwners) {
  const SimulatedClock clock;
  Log log;
  sandbox::Server server(0, clock, log, [](auto...) {});
  server.setOwner("Profile");
  server.on<wx_share_req>([](sandbox::Connection&, const wx_share_req&) {});
  server.setOwner("ActivityHub");
  try {
    server.on<wx_share_req>([](sandbox::Connection&, const wx_share_req&) {});
    ADD_FAILURE() << "a second handler was taken";
  } catch (const std::exception& refusal) {
    EXPECT_THAT(refusal.what(), HasSubstr("Profile and ActivityHub both answer wx_share_req"));
  }
  // A test may script a reply in place of the handler.
  server.replace<wx_share_req>(notify_wx_share{.money = 5});
}

class BooksJourney : public WorldTest {
 protected:
  void SetUp() override {
    toHall();
    context().settings.flags.SKIP_HOT_UPDATE = true;
  }

  sandbox::ShareLottery& lottery() { return sandbox.feature<sandbox::ShareLottery>(); }
  bool sawLine(std::string_view part) {
    return std::ranges::any_of(sandbox.log.history(), [part](const std::string& line) {
      return line.find(part) != std::string::npos;
    });
  }

  /// Buys one share of the first tier, makes it the lucky one and goes back to the hall.
  void holdTheLuckyShare() {
    lottery().script.buyersAway = true;
    tap("Button_snatch_treasure");
    settle();
    tap("Button_attend");
    tap("layer_buy_success/btn_confirm");
    lottery().script.luckyNumbers[kFirstRoom] = lottery().sharesOf(account(), kFirstRoom).at(0);
    tap("Button_close");
    settle();
  }
  /// Takes the bag's queen card into its game, past the game's tip.
  void playOnTheQueenCard() {
    open("LayerActivityQueen");
    tap("btn_backpack");
    tap(fmt::format("item_{}", kQueenCard));
    tap("Button_qr");
    until([this] { return context().games.isInRoom(); }, 10, "the card's game");
    settle();
    tap("Button_1");
  }
  /// Closes the card's game and goes back to the hall.
  void leaveTheCard() {
    driver().tap("Button_close");
    settle();
    tap("Button_qr");
    until([this] { return !context().games.isInRoom(); }, 3, "the hall");
    settle();
  }
  /// Lets the other buyers take the rest of the round, and waits for its draw.
  void drawTheRound() {
    const int round = lottery().roundOf(kFirstRoom);
    lottery().script.buyersAway = false;
    lottery().script.buyerSeconds = 0.1;
    lottery().script.mostByBuyer = sandbox::ShareLottery::kShares;
    until([&] { return lottery().roundOf(kFirstRoom) > round; }, 30, "the draw");
    settle();
  }
};

TEST_F(BooksJourney, AShareLotteryPrizeWonInATrialRoomIsKeptAfterLeaving) {
  holdTheLuckyShare();
  const std::int64_t carried = account().role.money;
  QueenTable table(*this, QueenTable::kExperienceRoom);
  table.enter();
  tap("Button_sure");  // The trial's tip.
  drawTheRound();
  EXPECT_EQ(account().role.money, carried + kFirstPrize);
  // The trial goes on with its play money.
  table.spin(queen_wish::blank());
  table.playOn();
  until([&] { return table.shown("myCoin") == table.balance(); }, 3, "the trial balance");
  EXPECT_LT(table.balance(), sandbox::Rooms::kPlayMoney);

  table.leave();
  settle();
  EXPECT_EQ(context().user.getMoney(), carried + kFirstPrize);
  EXPECT_EQ(account().role.money, carried + kFirstPrize);
}

TEST_F(BooksJourney, AShareLotteryPrizeWonOnAChallengeCardLeavesTheCardAlone) {
  holdTheLuckyShare();
  const std::int64_t carried = account().role.money;
  playOnTheQueenCard();
  const std::int64_t card = rooms(*this).cardOf(account())->balance;

  server().forgetReceived();
  drawTheRound();
  EXPECT_EQ(rooms(*this).cardOf(account())->balance, card);
  EXPECT_EQ(context().user.getUserData().gifCardAmount_show, card);
  QueenTable table(*this, 531);
  table.spin(queen_wish::blank());
  table.playOn();
  until([&] { return table.shown("myCoin") == table.balance(); }, 3, "the card's balance");
  EXPECT_LE(table.balance(), card);
  EXPECT_EQ(account().role.money, carried + kFirstPrize);

  leaveTheCard();
  EXPECT_EQ(context().user.getMoney(), carried + kFirstPrize);
}

TEST_F(BooksJourney, APrizeBankedOnAChallengeCardIsToldOnComingBack) {
  holdTheLuckyShare();
  playOnTheQueenCard();
  const std::int64_t card = rooms(*this).cardOf(account())->balance;
  account().role.money = INT32_MAX - 1'000;
  const std::uint64_t banked = account().role.bank_money;
  const std::int64_t shown = context().user.getMoney();
  drawTheRound();
  EXPECT_EQ(account().role.bank_money, banked + kFirstPrize);
  // The role info, which would put the carried coins in place of the card's, waits.
  EXPECT_EQ(context().user.getUserData().gifCardAmount_show, card);
  EXPECT_EQ(context().user.getMoney(), shown);

  leaveTheCard();
  EXPECT_EQ(context().user.getRoleInfo().bank_money, banked + kFirstPrize);
  EXPECT_EQ(context().user.getMoney(), INT32_MAX - 1'000);
}

TEST_F(BooksJourney, APrizePastTheCoinsLimitGoesIntoTheBankAndSaysSo) {
  holdTheLuckyShare();
  account().role.money = INT32_MAX - 1'000;
  const std::uint64_t banked = account().role.bank_money;
  drawTheRound();
  EXPECT_EQ(account().role.money, INT32_MAX - 1'000);
  EXPECT_EQ(account().role.bank_money, banked + kFirstPrize);
  EXPECT_EQ(context().user.getRoleInfo().bank_money, banked + kFirstPrize);
  EXPECT_TRUE(sawLine("into the bank: the coins carried would pass their limit"));
}

TEST_F(BooksJourney, ASlotWinPastTheCoinsLimitGoesIntoTheBankAndTheCoinsShownAreThoseKept) {
  struct Slot {
    int room;
    std::string_view coins, win;
    std::function<std::int64_t()> winBig;  ///< Gives the win.
    std::function<void()> leave;
  };
  QueenTable queen(*this);
  const zorav::Player treasure(*this);
  const Slot slots[] = {
      {QueenTable::kPaidRoom, "myCoin", "winMoney",
       [&] {
         queen.spin(queen_wish::bigWin(queen::BigWin::big));
         queen.playOn();
         return queen.seat().lastDeal.outcome.total;
       },
       [&] { queen.leave(); }},
      {zorav::kBeginnersRoom, "Text_Coin", "Text_WinScore",
       [&] {
         treasure.spin(zorav::Outcome::bigWin);
         treasure.watchSpin();
         until([&] { return !isVisible("Panel_bigwin"); }, 30, "the end of the big win");
         return treasure.house().ledger.last.money;
       },
       [&] {
         tap("Button_back");
         until([&] { return !context().games.isInRoom(); }, 3, "the hall");
       }},
  };
  for (const Slot& slot : slots) {
    SCOPED_TRACE(slot.room);
    account().role.money = INT32_MAX;
    server().connectionOf(account())->sendRoleInfo();
    settle();
    const std::uint64_t banked = account().role.bank_money;
    enterRoom(*this, slot.room);
    const std::int64_t won = slot.winBig();
    settle();
    EXPECT_LT(account().role.money, INT32_MAX);  // The stake is paid.
    EXPECT_EQ(text(slot.coins), std::to_string(account().role.money));
    EXPECT_EQ(text(slot.win), std::to_string(won));
    EXPECT_EQ(account().role.bank_money, banked + won);
    EXPECT_EQ(context().user.getRoleInfo().bank_money, banked + won);
    slot.leave();
    settle();
    EXPECT_EQ(context().user.getMoney(), account().role.money);
  }
  EXPECT_TRUE(sawLine("Paid a win of"));
}

TEST_F(BooksJourney, ATrialWinPastThePlayMoneysLimitStopsThereAndTheLedgerHoldsWhatWasPaid) {
  const zorav::Player treasure(*this);
  const sandbox::Zorav::Ledger& ledger = treasure.house().ledger;
  enterRoom(*this, zorav::kExperienceRoom);
  tap("Button_sure");  // The trial's tip.
  ASSERT_TRUE(
      rooms(*this).addMoney(account(), INT32_MAX - 1'000 - rooms(*this).balance(account())));
  rooms(*this).sendBalance(*server().connectionOf(account()));
  settle();
  const std::int64_t before = rooms(*this).balance(account());
  const std::int64_t staked = ledger.staked;
  const std::int64_t won = ledger.won;
  treasure.spin(zorav::Outcome::bigWin);
  treasure.watchSpin();
  until([&] { return !isVisible("Panel_bigwin"); }, 30, "the end of the big win");
  settle();
  EXPECT_GT(ledger.last.money, ledger.won - won);  // The win was stopped at the limit.
  EXPECT_EQ(rooms(*this).balance(account()), INT32_MAX);
  EXPECT_EQ(before - (ledger.staked - staked) + (ledger.won - won), INT32_MAX);
  EXPECT_EQ(text("Text_Coin"), std::to_string(INT32_MAX));
  EXPECT_TRUE(sawLine("of a win of"));
}

TEST_F(BooksJourney, EveryRefusalSaysOnTheConsoleWhatForWhomAndWhy) {
  const std::string who = account().who();
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[this] { context().net.sendSyn(req_get_email_attachments{"99"}); },
       "Refused the attachments of mail 99 for " + who + ": there is no such mail"},
      {[this] { context().net.sendSyn(req_zhuanpan_start{}); },
       "Refused a spin of the wheel for " + who + ": the event is not open"},
      {[this] { context().net.sendSyn(req_help_money_draw{.role_id = account().role.id}); },
       "Refused relief for " + who + ": the coins carried reach the floor"},
      {[this] { context().net.sendSyn(req_read_email{"99"}); },
       "Refused reading mail 99 for " + who + ": there is no such mail"},
      {[this] { context().net.sendSyn(req_bank_save{.money = 0}); },
       "Refused saving 0 coins for " + who + ": only a positive amount is saved"},
  };
  for (const auto& [send, line] : cases) {
    send();
    settle();
    EXPECT_TRUE(sawLine(line)) << line;
  }
}

TEST_F(BooksJourney, ARequestRefusedByThrowingOrAPageThatIsNotThereSaysForWhom) {
  const std::string who = account().who();
  const auto web = [this](HttpRequest request) {
    return [this, request] {
      bool done = false;
      context().http.send(request, [&done](const HttpResponse&) { done = true; });
      until([&] { return done; }, 5, "the web reply");
    };
  };
  const std::string form = fmt::format("user_id={}&aaa=nonce&bbb=digest", account().role.id);
  struct Case {
    std::function<void()> send;
    testing::Matcher<const std::string&> line;
    bool isBadRequest;
  };
  const Case cases[] = {
      {[this] { context().net.sendSyn(req_queen_spin{.bet_beishu_index = 1, .bet_index = 9}); },
       "Refused req_queen_spin for " + who + ": the player is in no room of game 43", true},
      {[this] { context().net.sendSyn(req_help_money_draw{.role_id = 1}); },
       "Refused req_help_money_draw for " + who + ": relief drawn for another role", true},
      {[this] { context().net.sendSyn(set_newguidestate{.aaa = "nonce", .bbb = "digest"}); },
       "Refused set_newguidestate for " + who + ": wrong request check pair", true},
      {web({.url = sandbox.web.url("/exchange"),
            .method = HttpRequest::Method::post,
            .body = form}),
       "Refused POST /exchange for " + who + ": wrong request check pair", true},
      // An id without an account is named as it was given.
      {web({.url = sandbox.web.url("/nowhere?user_id=7")}),
       "Refused GET /nowhere for user 7: no page has that path", false},
      {web({.url = sandbox.feature<sandbox::Mirror>().url(1) + "res/none.png"}),
       MatchesRegex("Refused GET /mirror1/res/none\\.png for the web client at "
                    "127\\.0\\.0\\.1:[0-9]+: no such file"),
       false},
  };
  std::vector<testing::Matcher<const std::string&>> badRequests;
  for (const auto& [send, line, isBadRequest] : cases) {
    send();
    settle();
    EXPECT_THAT(sandbox.log.history(), Contains(line));
    if (isBadRequest) badRequests.push_back(line);
  }
  EXPECT_THAT(takeFaults(), ElementsAreArray(badRequests));

  // One who has not signed in is told apart by the connection.
  context().app.logoutToLoginScene();
  settle();
  context().net.sendSyn(req_add_guest{.aaa = "nonce", .bbb = "digest"});
  settle();
  EXPECT_THAT(takeFaults(), ElementsAre(MatchesRegex("Refused req_add_guest for connection "
                                                     "[0-9]+, not signed in: wrong request check "
                                                     "pair")));
}

}  // namespace
}  // namespace pemo
