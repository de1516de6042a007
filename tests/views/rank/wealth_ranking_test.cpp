/*
 * Checks the wealth ranking as the player sees it: the rows drawn from the server's list, when
 * opening the screen asks for a new list, and what is shown when the list is empty, forbidden or
 * unruly. The last list is kept in the session, so a test that needs a new request first moves the
 * clock with jumpTo. Rows arrive over several frames, which is why openRanking plays two seconds
 * before anything is counted. WealthPodium adds a board built in the test to that open screen and
 * drives a RankPodium on it directly.
 */
#include "base/time_ex.h"
#include "engine/layout/layout_loader.h"
#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/sprite.h"
#include "sandbox/features/rankings.h"
#include "services/session/user_data.h"
#include "tests/support/world_test.h"
#include "ui/ui_mgr.h"
#include "views/rank/rank_podium.h"

namespace pemo {
namespace {

class WealthRanking : public WorldTest {
 protected:
  void SetUp() override {
    toHall();
    // The date is taken once, so all jumps of a test land on the same tomorrow, even after the
    // clock itself has passed midnight.
    today_ = Time::toDate(clock.now());
  }

  /// Moves the clock, without playing the frames between, to a time of tomorrow.
  void jumpTo(int hour, int minute, int second = 0) {
    const std::int64_t target =
        Time::toSec({today_.year, today_.month, today_.day + 1, hour, minute, second});
    // The clock only moves forward: a target that has already passed changes nothing, so a test
    // must name its times in rising order.
    if (target > clock.now()) clock.advance(static_cast<double>(target - clock.now()));
  }

  void openRanking() {
    open("LayerRank");
    step(2);  // The rows come one a frame after the first screenful.
  }

  ListView& list() { return driver().find("ListView_rank")->as<ListView>(); }
  Node& row(std::size_t index) { return list().item(index); }
  std::string textIn(std::size_t index, std::string_view name) {
    return row(index).findNode<Label>(name).text();
  }
  std::size_t requests() { return server().received<req_rank_list>().size(); }
  SessionRecord& session() { return context().user.getUserData(); }

  DateTime today_;
};

// The sandbox's list has one repeated player, the sixth entry, and one entry without a role, named
// 系统. Both are dropped, hence two rows fewer than were sent.
TEST_F(WealthRanking, ShowsTheServersOrderWithoutRepeatsOrEntriesWithoutARole) {
  const auto sent = sandbox.feature<sandbox::Rankings>().wealthRanking().rich_list;
  openRanking();
  ASSERT_EQ(list().itemCount(), sent.size() - 2);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < list().itemCount(); ++i) names.push_back(textIn(i, "Text_cell_name"));
  EXPECT_EQ(std::ranges::count(names, sent[5].nickname), 1);
  EXPECT_EQ(std::ranges::count(names, "系统"), 0);

  EXPECT_TRUE(row(0).findNode("Sprite_cell_ranking").isVisible());
  EXPECT_EQ(row(2).findNode<Sprite>("Sprite_cell_ranking").picturePath(),
            "res/hall/rank/plaza_img_wg3.png");
  EXPECT_FALSE(row(2).findNode("Text_ranking").isVisible());
  EXPECT_EQ(textIn(3, "Text_ranking"), "4");
  EXPECT_EQ(textIn(0, "Text_cell_wealth"), "21.37亿");
  EXPECT_EQ(textIn(list().itemCount() - 1, "Text_cell_wealth"), "20亿");
  EXPECT_EQ(text("selfName"), account().role.nickname);
  EXPECT_FALSE(isVisible("Text_none"));
}

TEST_F(WealthRanking, TheScrollBarShowsASecondAfterTheRows) {
  open("LayerRank");
  step(0.9);
  // The content must be taller than the list, or a missing bar would prove nothing about the
  // delay.
  ASSERT_GT(list().content().size().height, list().size().height);
  EXPECT_EQ(list().scrollBarThumb(), std::nullopt);
  step(1);
  EXPECT_NE(list().scrollBarThumb(), std::nullopt);
}

TEST_F(WealthRanking, ARowOpensThatPlayersCardWithoutAsking) {
  openRanking();
  const std::size_t asked = requests();
  // The rows have no names of their own, so the tap goes to the centre of the row, turned into
  // world coordinates.
  driver().tapAt(row(3).toWorld(row(3).size().centre()));
  settle();
  EXPECT_TRUE(isVisible("layer_player_info_other"));
  EXPECT_EQ(text("show_nickname"), "小鱼儿");
  EXPECT_EQ(text("show_sign"), "");
  EXPECT_EQ(text("show_weixin"), "xiaoyu_520");
  EXPECT_EQ(text("text_take_enter"), "1654320500");
  EXPECT_EQ(requests(), asked);
}

// The visits form one sequence, each judged by the request before it. After 10:02, 10:14 is in the
// same quarter and 10:16 is past 10:15, so only the latter asks. Around the hour, 11:00:00 asks,
// 11:00:30 does not and 11:01:00 asks again.
TEST_F(WealthRanking, AsksAgainOnlyOnceAQuarterOfAnHourHasTurned) {
  struct Visit {
    int hour, minute, second;
    bool asks;
  };
  const Visit visits[] = {
      {10, 2, 0, true}, {10, 14, 0, false}, {10, 16, 0, true}, {10, 59, 0, true},
      {11, 0, 0, true}, {11, 0, 30, false}, {11, 1, 0, true},  {12, 5, 0, true},
  };
  for (const Visit& visit : visits) {
    jumpTo(visit.hour, visit.minute, visit.second);
    // Only the difference counts, because requests of earlier visits stay in the record.
    const std::size_t before = requests();
    openRanking();
    EXPECT_EQ(requests() - before, visit.asks ? 1 : 0) << visit.hour << ":" << visit.minute;
    // The rows must be there on visits that ask for nothing too, drawn from the list kept in the
    // session.
    EXPECT_GT(list().itemCount(), 20);
    tap("Button_return");
  }
}

// The permission governs the drawing, not the fetch: the list still reaches the session, the text
// for an empty list takes the place of the rows, and the loading sign must go away although no row
// is drawn.
TEST_F(WealthRanking, WithoutLeaveToShowItKeepsTheListButDrawsNoRow) {
  session().show_rank = 0;
  openRanking();
  EXPECT_TRUE(isVisible("Text_none"));
  EXPECT_EQ(list().itemCount(), 0);
  EXPECT_FALSE(session().rank.rich_list.empty());
  EXPECT_FALSE(isVisible("LoadingUIMgr"));
}

TEST_F(WealthRanking, EmptyOrUnrulyListsAreDrawnBlankOrCut) {
  server().replace<req_rank_list>(notify_rank_list{});
  openRanking();
  EXPECT_TRUE(isVisible("Text_none"));
  EXPECT_FALSE(isVisible("LoadingUIMgr"));
  tap("Button_return");

  notify_rank_list unruly;
  const std::string names[] = {"\xff\xfe\x80", "🐉🐯🎰", std::string(300, 'W'), "半个\xe4\xb8"};
  // The remainder of the id by 4 spreads the four awkward names over all rows: broken bytes,
  // emoji, 300 wide letters and a character cut short.
  for (std::uint64_t id = 1; id <= 5000; ++id) {
    unruly.rich_list.push_back(
        {.role_id = id, .head_icon = "../../x", .nickname = names[id % 4], .money = INT32_MAX});
  }
  server().replace<req_rank_list>(unruly);
  // The empty answer from the first visit is still held, so a new quarter is needed before the
  // screen asks and gets the unruly list. Of its 5000 entries 99 are drawn, which makes 98 the
  // last index.
  jumpTo(16, 0);
  openRanking();
  EXPECT_EQ(list().itemCount(), 99);
  EXPECT_EQ(textIn(98, "Text_cell_wealth"), "21.47亿");
  EXPECT_EQ(row(0).findNode<Sprite>("Image_head").picturePath(),
            "res/hall/player_info/head/head_1001.png");
}

TEST_F(WealthRanking, AnEmptyListThatComesLaterTakesTheRowsAway) {
  open("LayerRank");
  step(0.4);  // The first screenful is there, and the rest are still coming.
  ASSERT_GT(list().itemCount(), 0);
  // The empty list is pushed without a request while rows are still being added. The two seconds
  // after it would show any row that was still on its way.
  server().connectionOf(account())->send(notify_rank_list{});
  step(2);
  EXPECT_EQ(list().itemCount(), 0);
  EXPECT_TRUE(isVisible("Text_none"));
}

/// The three richest on panels of their own and the player's line, in a board of the screen.
class WealthPodium : public WealthRanking {
 protected:
  // The order matters: the screen must be open before it can be looked up, the board must hang in
  // it before the podium is made, and the podium is given both.
  void SetUp() override {
    WealthRanking::SetUp();
    openRanking();
    screen_ = context().ui.getLayerByName("layer_rank");
    std::string places;
    // Doubled braces are how fmt writes a single one. Every panel ends in a comma, so Panel_4 has
    // to follow to keep the JSON valid. The panels are 200 wide and 250 apart, so a tap on one
    // can't hit its neighbour.
    for (int i = 1; i <= 3; ++i) {
      places += fmt::format(
          R"({{"name": "Panel_{0}", "type": "panel", "size": [200, 200], "at": [{1}, 400],
               "touch": true, "children": [
                {{"name": "Text_cell_name{0}", "text": ""}}, {{"name": "Text_cell_id{0}", "text": ""}},
                {{"name": "Text_cell_wealth{0}", "text": ""}},
                {{"name": "Image_cell_head{0}", "include": "res/common/layout/head.layout"}}]}},)",
          i, 250 * i);
    }
    const std::string board = places + R"({"name": "Panel_4", "type": "panel", "children": [
        {"name": "Image_self_head", "type": "node"}, {"name": "Text_self_name", "text": ""},
        {"name": "Text_cell_wealthme", "text": ""}, {"name": "Image_no_rank", "type": "node"},
        {"name": "Text_self_ranking", "text": ""}]})";
    board_ = &screen_->addChild(context().stage.layouts().build(
        Json::parse(fmt::format(R"({{"fill": true, "children": [{}]}})", board), "podium")));
    podium_.emplace(*screen_, *board_);
  }

  std::string textOf(std::string_view name) { return board_->findNode<Label>(name).text(); }
  bool shows(std::string_view name) { return board_->findNode(name).isVisible(); }
  void becomeAgent() { context().user.getUserData().roleInfo.agent_level = 1; }

  static rank_item rich(std::uint64_t id, std::string name, int money) {
    return {.role_id = id, .head_icon = "2005", .nickname = std::move(name), .money = money};
  }

  // Both pointers and the podium are set in SetUp, because the screen doesn't exist when the
  // fixture is constructed; the podium is optional for the same reason.
  UIBase* screen_ = nullptr;
  Node* board_ = nullptr;
  std::optional<RankPodium> podium_;
};

TEST_F(WealthPodium, ThePodiumShowsTheFirstThreeAndOpensTheirCards) {
  // Two players for three places: the third panel must hide instead of showing empty texts. The
  // forbidden word 官方客服 becomes four stars, and a wealth of 5 is shown as 20亿.
  podium_->showTopThree({rich(71, "官方客服阿金", 5), rich(72, "银子", INT32_MAX)});
  EXPECT_EQ(textOf("Text_cell_name1"), "****阿金");
  EXPECT_EQ(textOf("Text_cell_id1"), "ID:71");
  EXPECT_EQ(textOf("Text_cell_wealth1"), "20亿");
  EXPECT_EQ(textOf("Text_cell_wealth2"), "21.47亿");
  EXPECT_EQ(board_->findNode("Image_cell_head2").findNode<Sprite>("Image_head").picturePath(),
            "res/hall/player_info/head/head_2005.png");
  EXPECT_FALSE(shows("Panel_3"));

  // The panel has to open the card of the player drawn on it, so the second one is tapped and the
  // nickname compared.
  Node& second = board_->findNode("Panel_2");
  driver().tapAt(second.toWorld(second.size().centre()));
  settle();
  EXPECT_EQ(text("layer_player_info_other/show_nickname"), "银子");
}

TEST_F(WealthPodium, TheOwnLineShowsThePlaceOnlyToAnAgentOnTheList) {
  const std::uint64_t own = context().user.getRoleID();
  const std::vector<rank_item> rows{rich(5, "甲", 9), rich(own, "我", 8), rich(6, "乙", 7)};
  struct Case {
    bool agent;
    std::vector<rank_item> rows;
    std::string place;
  };
  // The own line shows a place only if both conditions hold. The cases are a listed player who is
  // no agent, an agent in second place, and an agent who is not among the rows. The first case
  // must stay first, because becomeAgent is not undone between cases.
  const Case cases[] = {{false, rows, ""}, {true, rows, "2"}, {true, {rows[0]}, ""}};
  for (const Case& c : cases) {
    if (c.agent) becomeAgent();
    podium_->showOwnLine(c.rows);
    EXPECT_EQ(shows("Image_no_rank"), c.place.empty());
    EXPECT_EQ(shows("Text_self_ranking"), !c.place.empty());
    if (!c.place.empty()) EXPECT_EQ(textOf("Text_self_ranking"), c.place);
  }
  // The own name passes through the word filter, while the own wealth is the plain number from the
  // session, not the 亿 form used for the three panels.
  EXPECT_EQ(textOf("Text_self_name"), context().tables.shield(account().role.nickname).text);
  EXPECT_EQ(textOf("Text_cell_wealthme"), std::to_string(context().user.getRoleInfo().money));
  Node& head = board_->findNode("Image_self_head");
  ASSERT_EQ(head.children().size(), 1);  // Drawn again, not piled up.
  EXPECT_FLOAT_EQ(head.children().front()->scale().x, 0.48f);
}

}  // namespace
}  // namespace pemo
