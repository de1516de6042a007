/*
 * Checks the pages that save pictures to the phone's album, copy texts and send players to an
 * upload site. The phone's recorded calls show what was asked of it, and its prepared answers
 * decide whether the album accepts a picture. Toasts then tell what the player learns.
 */
#include "services/config/settings.h"
#include "services/session/user_data.h"
#include "tests/support/world_test.h"

namespace pemo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class DownloadPages : public WorldTest {
 protected:
  void SetUp() override { toHall(); }

  // Matches by prefix and keeps the order of the calls, so "openURL" does not pick up
  // "openWebView".
  std::vector<std::string> callsTo(std::string_view name) {
    std::vector<std::string> found;
    for (const std::string& call : phone.calls)
      if (call.starts_with(name)) found.push_back(call);
    return found;
  }
};

TEST_F(DownloadPages, TheDownloadPageShowsTheAddressAndTellsWhatTheAlbumDid) {
  const std::string address = context().settings.DOWNLOAD_URL;
  open("LayerHomePage");
  EXPECT_EQ(text("urlStr"), address);
  EXPECT_NE(driver().find("urlNode")->children().size(), 0);
  tap("copyBtn");
  EXPECT_EQ(toast(), "复制成功");
  EXPECT_EQ(phone.answers.clipboard, address);

  tap("urlBtn");
  EXPECT_EQ(toast(), "已保存到相册");
  phone.answers.albumAccepts = false;
  tap("urlBtn");
  EXPECT_EQ(toast(), "截图失败，无法保存，请使用手机截图!!");
  // A refused save must leave the button usable for another try.
  EXPECT_TRUE(driver().isEnabled("urlBtn"));
  EXPECT_EQ(callsTo("savePhoto").size(), 2);
}

TEST(DownloadPage, SaysNothingWhereTheAlbumGivesNoAnswer) {
  for (const Profile profile : {Profile::ios, Profile::desktop}) {
    World world({.profile = profile});
    world.toHall();
    world.open("LayerHomePage");
    world.tap("urlBtn");
    // With no answer from the album, the page may claim neither success nor failure.
    EXPECT_EQ(world.toast(), "");
    EXPECT_TRUE(world.driver().isEnabled("urlBtn"));
    EXPECT_THAT(world.faults(), IsEmpty());
  }
}

TEST_F(DownloadPages, ThePromotionPosterIsSavedAfterAMomentAndReportsTheAlbum) {
  open("GameView");
  tap("btn_copy");
  EXPECT_EQ(toast(), "文案复制成功");
  EXPECT_THAT(phone.answers.clipboard, HasSubstr("财富之门"));

  phone.answers.albumAccepts = false;
  // Tapped through the driver, with settle() as a separate step, so that the moment between the
  // tap and the save can be looked at.
  driver().tap("btn_down");
  EXPECT_THAT(callsTo("savePhoto"), IsEmpty());
  settle();
  ASSERT_EQ(callsTo("savePhoto").size(), 1);
  EXPECT_THAT(callsTo("savePhoto")[0], HasSubstr("test.png"));
  EXPECT_EQ(toast(), "截图失败，无法保存，请使用手机截图!!");

  phone.answers.albumAccepts = true;
  tap("btn_down");
  EXPECT_EQ(toast(), "已下载保存到手机相册");
}

TEST_F(DownloadPages, APromotionPageClosedBeforeTheSaveSavesNothing) {
  open("GameView");
  driver().tap("btn_down");
  driver().tap("btn_close");
  // Gives the delayed save time to happen, so an empty list means it was dropped and is not merely
  // still waiting.
  settle();
  EXPECT_THAT(callsTo("savePhoto"), IsEmpty());
  EXPECT_EQ(toast(), "");
}

TEST_F(DownloadPages, UploadsGoToTheAgentSiteOrElseToCustomerService) {
  Settings& settings = context().settings;
  const std::string id = std::to_string(context().user.getRoleID());
  open("GameView");
  tap("btn_up");
  EXPECT_THAT(phone.calls,
              Contains(fmt::format("openURL {}pic_upload.php?role_id={}", settings.AGENT_IP, id)));
  // An agent address equal to the customer service address sends uploads to customer service
  // instead. The earlier openURL call is cleared so that it can't be mistaken for a new one.
  settings.AGENT_IP = settings.CUSTOMER_SERVICE_URL;
  phone.calls.clear();
  tap("btn_up");
  EXPECT_THAT(phone.calls, Contains(HasSubstr("customer_service")));
  EXPECT_THAT(callsTo("openURL"), IsEmpty());
}

}  // namespace
}  // namespace pemo
