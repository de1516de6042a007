/*
 * Follows a player from the hall's game tiles through the room list into a room, and checks the
 * cases where no entry request may leave the client. Games are reached by tapping a tile or by
 * sending the event that askFor wraps. The sandbox's room script decides whether the server lets
 * the player in, and the recorded entry requests show what was really asked.
 */
#include "engine/widgets/scroll_view.h"
#include "games/game_mgr.h"
#include "games/zorav/game_main.h"
#include "sandbox/features/rooms.h"
#include "services/events/msg_event.h"
#include "services/session/user_data.h"
#include "tests/support/world_test.h"

namespace pemo {
namespace {

class HallGames : public WorldTest {
 protected:
  void SetUp() override { toHall(); }

  ScrollView& list() { return driver().find("ScrollView_1")->as<ScrollView>(); }
  std::vector<req_enter_room> entries() { return server().received<req_enter_room>(); }
  void untilInRoom() {
    until([this] { return context().games.isInRoom(); });
  }
  void askFor(int gameId) {
    context().events.sendEvent(event::goGameEventy{gameId});
    settle();
  }
  // The account is changed first and then pushed, so the server and the client hold the same role.
  void changeRole(const std::function<void(notify_roleinfo_msg&)>& change) {
    change(account().role);
    server().push(account().role);
    settle();
  }
};

TEST_F(HallGames, ATileLeadsToARoomAndTheListComesBackWhereItStood) {
  tap("game_zorav");
  EXPECT_EQ(text("room_540/txt_min_bet"), "免费体验");
  EXPECT_FALSE(isVisible("room_540/btm_txt_need_chip"));
  EXPECT_EQ(text("room_544/txt_min_bet"), "底分: 500");
  EXPECT_EQ(text("room_544/btm_txt_need_chip"), "20万");
  tap("layer_hall_main_second_game/Button_close");

  EXPECT_FALSE(isVisible("Button_jt_left"));
  tap("Button_jt_right");
  EXPECT_TRUE(isVisible("Button_jt_left"));
  askFor(44);
  tap("btn_down");
  tap("room_546");
  untilInRoom();
  EXPECT_EQ(context().games.getRoomType(), 546);
  EXPECT_TRUE(context().user.getUserData().isNeedAlert);

  context().games.closeGame();
  settle();
  // The right arrow took the list to its end: 4570 of content less 1334 of view gives an offset of
  // 3236, and the list must return there after the game.
  EXPECT_FLOAT_EQ(list().offset(), 4570 - 1334);
  EXPECT_FALSE(isVisible("Button_jt_right"));
}

TEST_F(HallGames, AGameWithoutCodeIsDownloadedAndThenOnlyAnnounced) {
  tap("game_mjhl");
  // The bar disappears when the download is over. Only then does a tap announce that the game is
  // still to come.
  until([this] { return !driver().find("game_mjhl/HotUpdateBar"); });
  EXPECT_EQ(toast(), "");
  EXPECT_TRUE(isVisible("game_mjhl/coming_soon"));
  EXPECT_FALSE(isVisible("game_queen/coming_soon"));
  tap("game_mjhl");
  EXPECT_EQ(toast(), "游戏正在开发中，敬请期待!");
  askFor(42);
  askFor(999);
  // Leaves time for a late reaction to either request before checking that there was none.
  step(2);
  EXPECT_FALSE(isVisible("sLists"));
  EXPECT_TRUE(entries().empty());
}

TEST_F(HallGames, NothingIsSentForThePoorOrForAnAgent) {
  tap("game_queen");
  changeRole([](auto& role) { role.money = 1999; });
  tap("room_531");
  EXPECT_EQ(confirmTip(), "您的金币不足,请及时充值！");
  changeRole([](auto& role) { role.agent_level = 1; });
  tap("room_530");
  EXPECT_EQ(confirmTip(), "无法执行该操作");
  // The changes add up: the player is now short of coins, an agent and a guest. The offer to
  // register must win over the other two answers.
  changeRole([](auto& role) { role.mobile.clear(); });
  tap("room_531");
  EXPECT_TRUE(isVisible("layer_reg_giveAwayCoinsGame"));
  EXPECT_TRUE(entries().empty());
}

TEST_F(HallGames, ARefusedScreenIgnoresTheRepliesOfOthersAndMayTryAgain) {
  auto& script = sandbox.feature<sandbox::Rooms>().script;
  script.refusesEntry = true;
  tap("game_queen");
  tap("room_531");
  EXPECT_EQ(confirmTip(), "无法进入该房间!");
  EXPECT_FALSE(context().games.gameType);

  // A success for a room this client is not waiting for must not carry it into a game.
  server().push(notify_enter_room_result{.result = common_result::common_success, .room_id = "9"});
  settle();
  EXPECT_FALSE(context().games.isInRoom());

  script.refusesEntry = false;
  tap("room_532");
  untilInRoom();
  EXPECT_EQ(context().games.getRoomType(), 532);
}

TEST_F(HallGames, TheCandySlotGoesStraightToItsFirstRoomOrOffersTheTrial) {
  // Registers code for the game that askFor(42) asks for; without it the request would lead
  // nowhere, as in the download test.
  context().games.add<zorav::GameMain>("tgpd");
  sandbox.feature<sandbox::Rooms>().script.refusesEntry = true;
  askFor(42);
  EXPECT_TRUE(entries().empty()) << "the phone is being turned";
  confirmTip();

  changeRole([](auto& role) { role.money = 5; });
  askFor(42);
  tap("Button_tiyan_sure");
  confirmTip();
  // The full purse asked for room 521. With 5 coins the trial was offered, and accepting it asked
  // for 520.
  ASSERT_EQ(entries().size(), 2u);
  EXPECT_EQ(entries()[0].room_type_id, 521);
  EXPECT_EQ(entries()[1].room_type_id, 520);
}

}  // namespace
}  // namespace pemo
