/*
 * Drives the two invite pages through the hall and reads back labels, toasts, server requests and
 * phone calls. A test sets the server's reply or the share address first, then opens a page and
 * presses its buttons. Copying and saving end as text entries in the phone's call list, which is
 * where the tests look for them.
 */
#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/loading_bar.h"
#include "protocol/records/task.h"
#include "protocol/records/vip.h"
#include "services/events/event_tag.h"
#include "services/events/msg_event.h"
#include "services/session/user_data.h"
#include "tests/support/world_test.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

class InvitePages : public WorldTest {
 protected:
  void SetUp() override { toHall(); }

  // The address the pages are expected to show and copy: the share address with the player's role
  // id as uid.
  std::string link() {
    return fmt::format("{}?uid={}", context().settings.SHARE_URL, context().user.getRoleID());
  }
  // The phone logs its calls in one list, copies included, so the saved photos are picked out by
  // their prefix and stay in call order.
  std::vector<std::string> photos() {
    std::vector<std::string> saved;
    std::ranges::copy_if(phone.calls, std::back_inserter(saved),
                         [](const std::string& call) { return call.starts_with("savePhoto"); });
    return saved;
  }
  int zOf(std::string_view name) { return context().ui.getCurLayer()->findNode(name).zOrder(); }
};

TEST_F(InvitePages, TheVipPageCountsFriendsAndTheirDays) {
  open("LayerActivityViptequan");
  EXPECT_EQ(text("friend_num"), "3");
  EXPECT_EQ(text("vip_time"), "21");
  tap("selectBtn3");
  EXPECT_FALSE(isVisible("txt_none"));
  const auto& rows = context().ui.getCurLayer()->findNode<ListView>("list2");
  ASSERT_EQ(rows.itemCount(), 3u);
  EXPECT_EQ(rows.item(0).findNode<Label>("name_0").text(), "阿强");
  EXPECT_EQ(rows.item(0).findNode<Label>("name").text(), "100200");

  // The page that is already open keeps the old reply, so it is closed and opened again to ask for
  // this one. The zero count must also bring up the notice for an empty list.
  server().replace<req_invite_time_out2>(notify_invite_time_out2{
      .time_out = {2024, 3, 5, 8, 7, 9}, .is_time_out = 0, .invite_count = 0});
  context().ui.closeLayer(uiac::none);
  open("LayerActivityViptequan");
  // The parts of the date are not padded: 8:7:9, not 08:07:09.
  EXPECT_EQ(text("txt_dayfinal"), "2024/3/5 8:7:9");
  tap("selectBtn3");
  EXPECT_TRUE(isVisible("txt_none"));
}

TEST_F(InvitePages, TheSelectedTabLiesOnTop) {
  open("LayerActivityViptequan");
  // The orders are those of the three tabs from first to last. The selected one has 3, as in {1,
  // 3, 2} for the second tab. The first tab comes last, so that its press is a real change of tab.
  const std::vector<std::pair<std::string, std::vector<int>>> cases{
      {"selectBtn2", {1, 3, 2}}, {"selectBtn3", {1, 2, 3}}, {"selectBtn1", {3, 2, 1}}};
  for (const auto& [tab, orders] : cases) {
    tap(tab);
    EXPECT_EQ((std::vector{zOf("selectBtn1"), zOf("selectBtn2"), zOf("selectBtn3")}), orders)
        << tab;
    // The selected tab cannot be pressed again.
    EXPECT_FALSE(driver().isEnabled(tab));
  }
}

TEST_F(InvitePages, TheShareRewardIsPaidOnceAndEachPressWaitsForItsReply) {
  open("LayerActivityViptequan");
  tap("selectBtn2");
  // Both presses go in before settle() lets the reply arrive, so the second falls into the wait
  // and must not send a request.
  driver().tap("btn_get");
  driver().tap("btn_get");
  settle();
  EXPECT_THAT(server().received<wx_share_req>(), SizeIs(1));
  EXPECT_EQ(toast(), "恭喜您获得2000金币！");
  step(2);
  // This press does reach the server, which now answers that the reward has been taken.
  tap("btn_get");
  EXPECT_EQ(toast(), "您已领取过该奖励！");

  // A claim lost with the line: the button comes back with it.
  server().replaceWithSilence<wx_share_req>();
  tap("btn_get");
  EXPECT_FALSE(driver().isEnabled("btn_get"));
  context().events.sendEvent(event::reconnect_success{});
  EXPECT_TRUE(driver().isEnabled("btn_get"));
}

TEST_F(InvitePages, BothPagesCopyTheLinkAndSaveAPosterWithIt) {
  for (const auto& [page, poster] :
       {std::pair{"LayerActivityViptequan", "Button_url"}, {"LayerInviteFriend", "Button_group"}}) {
    open(page);
    // On this page the link and the poster button belong to the second tab; the other page shows
    // them at once.
    if (std::string_view(page) == "LayerActivityViptequan") tap("selectBtn2");
    EXPECT_EQ(text("Text_url"), link());
    tap("btn_copy");
    EXPECT_EQ(phone.calls.back(), "copy " + link());
    EXPECT_EQ(toast(), fmt::format("链接地址：{} 复制成功", link()));
    step(2);
    tap(poster);
    EXPECT_THAT(photos().back(), StartsWith("savePhoto "));
    EXPECT_THAT(photos().back(), testing::EndsWith("test.png"));
    // The album is handed the path without its leading "/".
    EXPECT_THAT(photos().back(), testing::Not(HasSubstr("savePhoto /")));
    EXPECT_EQ(toast(), "已保存到手机相册,请前往微信分享。");
    step(2);
    context().ui.closeLayer(uiac::none);
  }
  // One photo for each page, so no press saved twice.
  EXPECT_THAT(photos(), SizeIs(2));
}

TEST_F(InvitePages, ThePosterToastFollowsTheAlbum) {
  phone.answers.albumAccepts = false;
  open("LayerInviteFriend");
  tap("Button_wx");
  EXPECT_EQ(toast(), "保存失败，请检查相册权限或使用手机截图!");
}

TEST_F(InvitePages, APageThatClosesBeforeTheFileIsWrittenHandsNothingOver) {
  open("LayerInviteFriend");
  // The order matters: the press starts the poster, the page closes, and only then does settle()
  // let the pending work run. Its end must find no page to report to, so there is neither a photo
  // nor a toast.
  driver().tap("Button_wx");
  context().ui.closeLayer(uiac::none);
  settle();
  EXPECT_THAT(photos(), IsEmpty());
  EXPECT_EQ(toast(), "");
}

TEST_F(InvitePages, WithoutAShareAddressNothingIsCopiedOrSaved) {
  // Cleared before the page opens, so that the page never sees an address.
  context().settings.SHARE_URL.clear();
  open("LayerInviteFriend");
  for (const std::string_view button : {"btn_copy", "Button_wx", "Button_url_0"}) {
    tap(button);
    EXPECT_EQ(toast(), "分享功能暂未就绪，请稍后再试") << button;
    step(2);
  }
  // The third button would show the code on the page itself, so a refused press must leave that
  // layer hidden.
  EXPECT_FALSE(isVisible("qrCodeLayer"));
  EXPECT_THAT(phone.calls, testing::Not(testing::Contains(StartsWith("copy"))));
  EXPECT_THAT(photos(), IsEmpty());
}

}  // namespace
}  // namespace pemo
